/*
 * Tests ProracunajKombinacije, which runs one column for each load combination and reports the
 * governing one. Jedan builds the reference run for a single combination, and OcekujIsti compares
 * two results field by field through SviBrojeviRezultata from test_fuzz.cpp. The cases check that
 * an empty list gives the plain Proracunaj result and that the governing combination is the first
 * with the largest BetaVEd. They also check that one bad combination rejects the whole column,
 * and, over 3000 random columns, that the governing result equals its own run and covers every
 * other combination.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/kombinacije.h"
#include "engine/proracun.h"
#include "engine/zapisi.h"

// Every number of a TRez in record order (test_fuzz.cpp).
std::vector<double> SviBrojeviRezultata(const TRez& Rez);

namespace {

// u is a copy, so clearing its list and moving the combination's VEd, Mx and My onto the column
// leaves the caller's input untouched.
TRez Jedan(TUlaz u, const TKombinacija& k) {
  u.Kombinacije.clear();
  u.VEd = k.VEd;
  u.Mx = k.Mx;
  u.My = k.My;
  TRez r;
  Proracunaj(u, r);
  return r;
}

void OcekujIsti(const TRez& a, const TRez& b) {
  EXPECT_EQ(a.Izracunato, b.Izracunato);
  EXPECT_EQ(a.Greske, b.Greske);
  EXPECT_EQ(a.Napomene, b.Napomene);
  EXPECT_EQ(SviBrojeviRezultata(a), SviBrojeviRezultata(b));
}

// Without a list, one unnamed entry stands for the column's own forces and governs at index 0.
TEST(Kombinacije, BezPopisaJeStupKakavJeBio) {
  const TUlaz u = ZadaniUlaz();
  TRez r, s;
  ProracunajKombinacije(u, r);
  Proracunaj(u, s);
  OcekujIsti(r, s);
  ASSERT_EQ(r.Kombinacije.size(), 1u);
  EXPECT_EQ(r.Mjerodavna, 0);
  const TRezKombinacije& k = r.Kombinacije[0];
  EXPECT_EQ(k.Naziv, "");
  // Beta of this input is 1,15, so BetaVEd is 1,15 × 700 = 805.
  EXPECT_DOUBLE_EQ(k.BetaVEd, 1.15 * 700);
  EXPECT_DOUBLE_EQ(k.vEd0, s.vEd0);
  // the worked example: vEd,0 2,466 / vRd,max 4,224; reinforced, vEd,1 within vRd,cs
  EXPECT_NEAR(k.Iskoristenost0, 0.584, 0.0005);
  // For a reinforced column Iskoristenost1 is vEd1 over vRd,cs.
  EXPECT_DOUBLE_EQ(k.Iskoristenost1, s.vEd1 / s.vRdcs);
  EXPECT_LE(k.Iskoristenost1, 1.0);
}

// beta from the moments: the largest VEd is not the governing combination.
TEST(Kombinacije, MjerodavnaJeNajvecaBetaVEdNeNajvecaSila) {
  TUlaz u = ZadaniUlaz();
  // Beta from the moments makes BetaVEd differ from VEd; ULS2 and ULS3 are identical to force a
  // tie.
  u.BetaNacin = bnIzMomenata;
  u.Kombinacije = {{"ULS1", 700, 0, 0}, {"ULS2", 600, 150, 0}, {"ULS3", 600, 150, 0},
                   {"ULS4", 300, 0, 40}};
  TRez r;
  ProracunajKombinacije(u, r);
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  ASSERT_EQ(r.Kombinacije.size(), 4u);
  // ULS3 ties with ULS2: the first of equals governs
  EXPECT_EQ(r.Mjerodavna, 1);
  EXPECT_GT(r.Kombinacije[1].BetaVEd, r.Kombinacije[0].BetaVEd);
  EXPECT_DOUBLE_EQ(r.Kombinacije[1].BetaVEd, r.Kombinacije[2].BetaVEd);
  OcekujIsti(r, Jedan(u, u.Kombinacije[1]));
  // beta of ULS1 is 1,0 (no moment), its own run's numbers are listed
  const TRez prvi = Jedan(u, u.Kombinacije[0]);
  EXPECT_DOUBLE_EQ(r.Kombinacije[0].beta, 1.0);
  EXPECT_DOUBLE_EQ(r.Kombinacije[0].vEd1, prvi.vEd1);
  // No combination may exceed the governing one in either utilisation.
  for (const TRezKombinacije& k : r.Kombinacije) {
    EXPECT_LE(k.Iskoristenost0, r.Kombinacije[1].Iskoristenost0);
    EXPECT_LE(k.Iskoristenost1, r.Kombinacije[1].Iskoristenost1);
  }
}

TEST(Kombinacije, OdbijenaKombinacijaOdbijaStup) {
  const double nan = std::nan("");
  struct TSlucaj {
    const char* Opis;
    std::vector<TKombinacija> Lista;
    std::string Greske;
  };
  // With several combinations each error is prefixed by the combination's name, a missing name is
  // reported by its position counted from 1, and a lone combination's error has no prefix.
  const TSlucaj slucajevi[] = {
      {"sila nula", {{"ULS1", 700, 0, 0}, {"ULS2", 0, 0, 0}},
       "Kombinacija \"ULS2\": Sila VEd mora biti veća od 0."},
      {"negativna sila", {{"A", -5, 0, 0}, {"B", 700, 0, 0}},
       "Kombinacija \"A\": Sila VEd mora biti veća od 0."},
      {"moment nije broj", {{"ULS1", 700, 0, 0}, {"ULS2", 700, 0, nan}},
       "Kombinacija \"ULS2\": Momenti Mx i My moraju biti konačni brojevi."},
      {"isti naziv", {{"ULS1", 700, 0, 0}, {"ULS1", 600, 0, 0}},
       "Naziv kombinacije \"ULS1\" se ponavlja."},
      {"bez naziva", {{"ULS1", 700, 0, 0}, {"", 600, 0, 0}}, "Kombinacija br. 2 nema naziv."},
      {"jedna, bez predmetka", {{"ULS1", 0, 0, 0}}, "Sila VEd mora biti veća od 0."},
  };
  for (const TSlucaj& s : slucajevi) {
    SCOPED_TRACE(s.Opis);
    TUlaz u = ZadaniUlaz();
    u.Kombinacije = s.Lista;
    TRez r;
    ProracunajKombinacije(u, r);
    EXPECT_FALSE(r.Izracunato);
    EXPECT_EQ(r.Greske, s.Greske);
    // On rejection nothing governs, yet the list keeps one entry per combination; the first keeps
    // its name and a zero BetaVEd.
    EXPECT_EQ(r.Mjerodavna, -1);
    ASSERT_EQ(r.Kombinacije.size(), s.Lista.size());
    EXPECT_EQ(r.Kombinacije[0].Naziv, s.Lista[0].Naziv);
    EXPECT_EQ(r.Kombinacije[0].BetaVEd, 0);
  }

  // an error of the column itself is said once, without a combination's name
  TUlaz u = ZadaniUlaz();
  // Both column errors appear once, joined by CR LF, though two combinations are listed.
  u.h = 90;
  u.fck = 5;
  u.Kombinacije = {{"G+Q", 700, 0, 0}, {"G", 500, 0, 0}};
  TRez r;
  ProracunajKombinacije(u, r);
  EXPECT_EQ(r.Greske,
            "Debljina ploče mora biti najmanje 100 mm.\r\n"
            "fck mora biti u rasponu od 12 do 90 MPa.");
}

// A sound column of any shape, position, beta method and reinforcement, with
// two to six combinations, some of them repeated to make exact ties.
struct TGeneratorStupova {
  // Public members let the test seed the engine by aggregate initialisation.
  std::mt19937 g;
  double U(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }
  int I(int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); }

  TUlaz Stup() {
    TUlaz u = ZadaniUlaz();
    u.Oblik = TOblik(I(2));
    u.Polozaj = TPolozaj(I(3));
    u.BetaNacin = TBetaNacin(I(3));
    u.VrstaArmature = TVrstaArmature(I(2));
    u.cx = U(200, 700);
    u.cy = U(200, 700);
    u.D = U(200, 700);
    u.ax = I(3) == 0 ? U(0, 300) : 0;
    u.ay = I(3) == 0 ? U(0, 300) : 0;
    u.h = U(200, 400);  // thinner slabs take no punching reinforcement (9.3.2(1))
    u.fck = U(20, 50);
    u.sigmaCp = I(3) == 0 ? U(0, 2) : 0;
    u.BetaRucno = U(1, 1.6);
    u.fiSw = U(8, 16);
    u.kMax = U(1.5, 2.5);  // enough columns reach a layout
    const int n = 2 + I(5);
    for (int i = 0; i < n; ++i) {
      // From the second combination on, one in five copies an earlier one, picked among indices 0
      // to i - 1, under a fresh name, giving an exact BetaVEd tie without a repeated-name error.
      if (i > 0 && I(5) == 0) {
        TKombinacija k = u.Kombinacije[I(i)];
        k.Naziv = "K" + std::to_string(i + 1);
        u.Kombinacije.push_back(k);
        continue;
      }
      // Each moment is zero one time in four.
      u.Kombinacije.push_back({"K" + std::to_string(i + 1), U(100, 1600),
                               I(4) == 0 ? 0 : U(-200, 200), I(4) == 0 ? 0 : U(-200, 200)});
    }
    return u;
  }
};

TEST(Kombinacije, MjerodavnaJeStupSvojomKombinacijomINosiOstale) {
  TGeneratorStupova gen{std::mt19937(1216)};
  int izracunato = 0, armatura = 0, nijePrva = 0;
  for (int i = 0; i < 3000; ++i) {
    const TUlaz u = gen.Stup();
    SCOPED_TRACE(testing::Message() << "stup " << i);
    TRez r;
    ProracunajKombinacije(u, r);
    ASSERT_EQ(r.Kombinacije.size(), u.Kombinacije.size());
    if (!r.Izracunato) {
      // geometry only (a large overhang): the column's error, named once without a combination
      EXPECT_EQ(r.Mjerodavna, -1);
      EXPECT_EQ(r.Greske.find("Kombinacija \""), std::string::npos) << r.Greske;
      continue;
    }
    ++izracunato;
    const int g = r.Mjerodavna;
    ASSERT_GE(g, 0);
    ASSERT_LT(g, static_cast<int>(u.Kombinacije.size()));
    nijePrva += g > 0;
    armatura += r.Stanje == stPotrebna;
    OcekujIsti(r, Jedan(u, u.Kombinacije[g]));
    // Ends the sweep at the first failing column instead of repeating failures for the rest.
    if (HasFailure()) return;

    const TRezKombinacije& m = r.Kombinacije[g];
    EXPECT_EQ(m.Naziv, u.Kombinacije[g].Naziv);
    for (int j = 0; j < static_cast<int>(u.Kombinacije.size()); ++j) {
      const TRezKombinacije& k = r.Kombinacije[j];
      // Strict before g and non-strict after encodes first-of-equals: BetaVEd 800, 900, 900 gives
      // g 1, with 800 < 900 before it and 900 <= 900 after.
      if (j < g) {
        EXPECT_LT(k.BetaVEd, m.BetaVEd);
      } else {
        EXPECT_LE(k.BetaVEd, m.BetaVEd);
      }
      EXPECT_LE(k.Iskoristenost0, m.Iskoristenost0);
      EXPECT_LE(k.Iskoristenost1, m.Iskoristenost1);
      // every third column: each combination's own run, under the adopted layout
      if (i % 3 != 0) continue;
      const TRez s = Jedan(u, u.Kombinacije[j]);
      ASSERT_TRUE(s.Izracunato);
      EXPECT_EQ(k.beta, s.beta);
      EXPECT_EQ(k.vEd0, s.vEd0);
      EXPECT_EQ(k.vEd1, s.vEd1);
      // Exact equality requires BetaVEd to be computed as beta times the combination's own VEd.
      EXPECT_EQ(k.BetaVEd, s.beta * u.Kombinacije[j].VEd);
      // Each combination's own stresses are checked against the governing run's resistances; the
      // 1e-12 relative slack covers rounding.
      if (r.Stanje == stPotrebna) {
        EXPECT_LE(s.vEd1, r.vRdcs * (1 + 1e-12));
      } else if (r.Stanje == stNijePotrebna) {
        EXPECT_LE(s.vEd1, r.vRdc);
        EXPECT_LE(s.vEd0, r.vRdMax);
      }
    }
    if (r.Stanje == stPotrebna) {
      EXPECT_LE(m.Iskoristenost1, 1 + 1e-12);
    } else if (r.Stanje == stPrekoracenVRdMax) {
      // over vRd,max, or with reinforcement over kmax · vRd,c (6.4.5(1))
      EXPECT_TRUE(m.Iskoristenost0 > 1 || m.vEd1 > r.kMaxVRdc) << m.Iskoristenost0;
    }
    if (HasFailure()) return;
  }
  // These floors show the generator reaches computed, reinforced and non-first governing cases.
  EXPECT_GT(izracunato, 2000);
  EXPECT_GT(armatura, 500);
  EXPECT_GT(nijePrva, 1000);
}

}  // namespace
