/*
 * Checks the step from a read model to a floor. NadjiPlocu finds the slab by name, GUID or
 * "#number" and throws otherwise. UvozKata returns the floor, its columns with their places, and
 * review lines, and IzvediKat must take them all without a fault. OznakeStupaca is checked on its
 * own for how labels are chosen.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/uvoz/sinteticki_ifc.h"
#include "uvoz/ifc_kat.h"
#include "kat/izvod_kata.h"

namespace {

// True when any line contains Dio.
bool Sadrzi(const std::vector<std::string>& Retci, const std::string& Dio) {
  for (const std::string& r : Retci)
    if (r.find(Dio) != std::string::npos) return true;
  return false;
}

// The synthetic floor becomes a floor the derivation takes without a fault: every
// column on it at its place, the openings through it, the recess left out.
TEST(IfcKat, SintetickiKatPostajeKat) {
  TSintKat k;
  k.Jedinice = TSintKat::Metri;
  using S = TSintStup;
  k.Stupci = {{S::Pravokutni, "A1", 3000, 2000, 0, 400, 400, 0},
              {S::Pravokutni, "A2", 6000, 2000, 30, 300, 600, 0},
              {S::Kruzni, "A3", 9000, 2000, 0, 0, 0, 450},
              {S::Mreza, "B2", 6000, 6000, 10, 400, 300, 0},
              {S::Pravokutni, "A1", 9000, 6000, 0, 400, 400, 0}};  // a repeated tag
  k.Otvori = {{false, 4500, 4000, 600, 400, 0, false},
              {true, 7500, 4000, 0, 0, 300, false},
              {false, 1500, 4000, 500, 500, 0, true}};
  const TIfcModel m = ProcitajIfc(SintetickiIfc(k), "sint.ifc");
  const TIfcPloca& p = NadjiPlocu(m, "Ploča 1");
  EXPECT_EQ(&NadjiPlocu(m, p.Guid), &p);
  EXPECT_EQ(&NadjiPlocu(m, "#" + std::to_string(p.Broj)), &p);
  EXPECT_THROW(NadjiPlocu(m, "Ploča 2"), std::runtime_error);

  const TUvozKata u = UvozKata(m, p);
  // The thickness comes back in millimetres, though the file is in metres.
  EXPECT_EQ(u.Kat.h, 250);
  // The recess is not among the floor's openings.
  ASSERT_EQ(u.Kat.Otvori.size(), 2u);
  ASSERT_EQ(u.Stupci.size(), 5u);
  // The repeated tag A1 gets the suffix "-2"; the others keep their tags, in the model's order.
  const std::vector<std::string> oznake{"A1", "A2", "A3", "B2", "A1-2"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(u.Stupci[i].Oznaka, oznake[i]);
    EXPECT_NEAR(u.Mjesta[i].X, k.Stupci[i].X + 1000, 1e-6);
    EXPECT_NEAR(u.Mjesta[i].Y, k.Stupci[i].Y - 2000, 1e-6);
  }
  EXPECT_EQ(u.Stupci[2].Oblik, obOkrugli);
  EXPECT_NEAR(u.Stupci[2].D, 450, 1e-6);
  EXPECT_NEAR(u.Mjesta[1].Kut, 30, 1e-6);

  const auto izvodi = IzvediKat(u.Kat, u.Stupci, u.Mjesta);
  ASSERT_EQ(izvodi.size(), 5u);
  for (const TIzvodStupa& i : izvodi) {
    EXPECT_TRUE(i.NaKatu);
    EXPECT_EQ(i.Greske, "");
  }
  EXPECT_TRUE(Sadrzi(u.Pregled, "Stup B2"));
  EXPECT_TRUE(Sadrzi(u.Pregled, "približno"));
  EXPECT_TRUE(Sadrzi(u.Pregled, "Udubljenje"));
  EXPECT_TRUE(Sadrzi(u.Pregled, "krug D = 300 mm"));
  const auto popis = PopisModela(m);
  EXPECT_TRUE(Sadrzi(popis, "Ploča \"Ploča 1\""));
  EXPECT_TRUE(Sadrzi(popis, "stupova ispod 5, otvora 2"));
}

TEST(IfcKat, OznakeIzTagaIliImena) {
  TIfcModel m;
  const char* tag[][2] = {{"EA69D26C-9F81-401F-8CB4-B511235C4B2A", "C1"},
                          {"208902", "C2"},
                          {"Z/5", "KOLOM"},
                          {"Z/5", "KOLOM"},
                          {"", ""},
                          {" B-3 ", "x"}};
  for (const auto& t : tag) {
    TIfcStup s;
    s.Oznaka = t[0];
    s.Ime = t[1];
    m.Stupci.push_back(s);
  }
  // A GUID-like or numeric tag gives way to the name, and "Z/5" is kept while its repeat becomes
  // "Z/5-2". With tag and name both empty, the fifth entry gets "S5", and the spaces around " B-3
  // " are trimmed.
  EXPECT_EQ(OznakeStupaca(m, {0, 1, 2, 3, 4, 5}),
            (std::vector<std::string>{"C1", "C2", "Z/5", "Z/5-2", "S5", "B-3"}));
}

}  // namespace
