#include <gtest/gtest.h>

#include <string>

#include "tests/uvoz/sinteticki_ifc.h"
#include "uvoz/ifc_kat.h"
#include "uvoz/ifc_mreza.h"

namespace {

// Labels by the nearest grid intersection, lettered axis first, made unique; the
// grid sits in the building's coordinates like the columns, so a wrong placement
// of the grid shows as a wrong label or distance.
TEST(IfcMreza, OznakePoSjecistuOsi) {
  for (const bool ifc4 : {false, true}) {
    SCOPED_TRACE(ifc4 ? "IFC4" : "IFC2X3");
    TSintKat k;
    k.Ifc4 = ifc4;
    k.Jedinice = TSintKat::Metri;
    k.OsiX = {{"1", 3000}, {"2", 6000}, {"3", 9000}};
    k.OsiY = {{"A", 2000}, {"B", 6000}};
    using S = TSintStup;
    k.Stupci = {{S::Pravokutni, "S1", 3000, 2000, 0, 400, 400, 0},
                {S::Kruzni, "S2", 9050, 5980, 0, 0, 0, 450},
                {S::Pravokutni, "S3", 6000, 2000, 0, 400, 400, 0},
                {S::Pravokutni, "S4", 5600, 2100, 0, 300, 300, 0}};  // beside A-2
    const TIfcModel m = ProcitajIfc(SintetickiIfc(k), "mreza.ifc");
    ASSERT_EQ(m.Mreze.size(), 1u);
    ASSERT_EQ(m.Mreze[0].U.size(), 3u);
    ASSERT_EQ(m.Mreze[0].V.size(), 2u);

    const TSjeciste sj = NajblizeSjeciste(m, {9050 + 1000, 5980 - 2000});
    EXPECT_EQ(sj.Oznaka, "B-3");
    EXPECT_NEAR(sj.Tocka.x, 10000, 1e-6);
    EXPECT_NEAR(sj.Tocka.y, 4000, 1e-6);
    EXPECT_NEAR(sj.Udaljenost, std::hypot(50, 20), 1e-6);

    const TUvozKata mreza = UvozKata(m, NadjiPlocu(m, "Ploča 1"), true);
    ASSERT_EQ(mreza.Stupci.size(), 4u);
    const char* oznake[] = {"A-1", "B-3", "A-2", "A-2-2"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(mreza.Stupci[i].Oznaka, oznake[i]);
    bool udaljenost = false;
    for (const std::string& r : mreza.Pregled)
      udaljenost |= r.find("sjecištu osi A-2 u (7000; 0), udaljenom 412 mm") != std::string::npos;
    EXPECT_TRUE(udaljenost);

    const TUvozKata bez = UvozKata(m, NadjiPlocu(m, "Ploča 1"));
    EXPECT_EQ(bez.Stupci[1].Oznaka, "S2");
  }
}

// Without a grid the model's own labels stay, and the review says why.
TEST(IfcMreza, BezMrezeOznakeIzModela) {
  TSintKat k;
  k.Stupci = {{TSintStup::Pravokutni, "S1", 3000, 2000, 0, 400, 400, 0}};
  const TIfcModel m = ProcitajIfc(SintetickiIfc(k), "bez.ifc");
  EXPECT_TRUE(m.Mreze.empty());
  const TUvozKata u = UvozKata(m, NadjiPlocu(m, "Ploča 1"), true);
  ASSERT_EQ(u.Stupci.size(), 1u);
  EXPECT_EQ(u.Stupci[0].Oznaka, "S1");
  EXPECT_EQ(NajblizeSjeciste(m, {0, 0}).Udaljenost, -1);
  bool receno = false;
  for (const std::string& r : u.Pregled) receno |= r.find("nema mrežu osi") != std::string::npos;
  EXPECT_TRUE(receno);
}

}  // namespace
