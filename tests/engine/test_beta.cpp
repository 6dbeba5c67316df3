/*
 * Checks IzracunajBeta and its helpers on one 400 mm column with d 204 mm and VEd 700 kN, over
 * interior, edge and corner positions, square and round shapes, and the moment-based, approximate
 * and given modes. The Beta helper sets r.d and r.VEdN directly, plus bEkv for a round column,
 * instead of running the full calculation, so each case feeds IzracunajBeta only those fields and
 * the input. Each test reads back the chosen BetaSlucaj case, the eccentricities, the sides c1 and
 * c2, kBeta, W1, the perimeters and beta. TezisteIW1 is tested apart, on a perimeter built by
 * IzgradiObris.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/zajednicko/beta.h"
#include "engine/zajednicko/obris.h"

namespace {

constexpr double Pi = std::numbers::pi;

// 400 x 400 column (or D 400), d 204, VEd 700 kN, no overhang.
TRez Beta(TOblik Oblik, TPolozaj Polozaj, double Mx, double My,
          TBetaNacin Nacin = bnIzMomenata) {
  TUlaz u = ZadaniUlaz();
  u.Oblik = Oblik;
  u.Polozaj = Polozaj;
  u.BetaNacin = Nacin;
  u.Mx = Mx;
  u.My = My;
  TRez r;
  r.d = 204;
  r.VEdN = 700000;
  // For D 400 this makes the equivalent square's side π·400/4 = 314.16 mm, the c1 seen in the
  // round edge-column test.
  if (Oblik == obOkrugli) r.bEkv = Pi * u.D / 4;
  IzracunajBeta(u, r);
  return r;
}

}  // namespace

// Interpolated between the table's points and held flat outside them: 0.2 and 0.5 both give 0.45,
// 0.75 lies halfway to 1 and gives 0.525, 10 stays at 0.8.
TEST(KIzTablice, Table61) {
  const struct {
    double x, k;
  } tablica[] = {{0.2, 0.45}, {0.5, 0.45}, {0.75, 0.525}, {1, 0.6},   {1.5, 0.65},
                 {2, 0.7},    {2.5, 0.75}, {3, 0.8},      {10, 0.8}};
  for (const auto& t : tablica) EXPECT_NEAR(KIzTablice(t.x), t.k, 1e-12) << t.x;
}

TEST(IzracunajBeta, InteriorUniaxialAlongX) {
  const TRez r = Beta(obPravokutni, poUnutarnji, 50, 0);
  EXPECT_EQ(r.BetaSlucaj, bsJednoosni);
  // ex = M / VEd = 50·10⁶ Nmm / 700000 N = 71.43 mm.
  EXPECT_NEAR(r.ex, 71.43, 0.005);
  EXPECT_EQ(r.ey, 0);
  EXPECT_EQ(r.c1, 400);
  EXPECT_EQ(r.c2, 400);
  EXPECT_NEAR(r.kBeta, 0.60, 1e-12);
  // 80000 + 160000 + 4·400·204 + 16·204² + 2π·204·400 = 1744964, and u1Beta = 1600 + 2π·408 =
  // 4163.5.
  EXPECT_NEAR(r.W1, 1744964, 0.5);
  EXPECT_NEAR(r.u1Beta, 4163.5, 0.05);
  EXPECT_NEAR(r.eBeta, 71.43, 0.005);
  // 1 + 0.60 · 4163.5 / 1744964 · 71.43 = 1.1023.
  EXPECT_NEAR(r.beta, 1.1023, 0.00005);
  EXPECT_EQ(r.u1Red, 0);
  EXPECT_EQ(r.xT, 0);
}

TEST(IzracunajBeta, InteriorUniaxialAlongYSwapsSides) {
  TUlaz u = ZadaniUlaz();
  u.BetaNacin = bnIzMomenata;
  u.cx = 600;
  u.My = 30;
  TRez r;
  r.d = 204;
  r.VEdN = 700000;
  IzracunajBeta(u, r);
  EXPECT_EQ(r.BetaSlucaj, bsJednoosni);
  EXPECT_EQ(r.c1, 400);  // cy
  EXPECT_EQ(r.c2, 600);  // cx
  // 400 / 600 = 0.667 falls between the 0.5 and 1 rows and gives 0.50.
  EXPECT_NEAR(r.kBeta, KIzTablice(400.0 / 600), 1e-15);

  const TRez s = Beta(obPravokutni, poUnutarnji, 0, 30);
  EXPECT_EQ(s.BetaSlucaj, bsJednoosni);
  // ey = 30·10⁶ / 700000 = 42.86 mm, and 1 + 0.6 · 4163.5 / 1744964 · 42.86 = 1.0614.
  EXPECT_NEAR(s.eBeta, 42.86, 0.005);
  EXPECT_NEAR(s.beta, 1.0614, 0.00005);
}

TEST(IzracunajBeta, InteriorRules) {
  const TRez dvo = Beta(obPravokutni, poUnutarnji, 50, 30);
  EXPECT_EQ(dvo.BetaSlucaj, bsDvoosni);
  EXPECT_EQ(dvo.c1, 400 + 4 * 204);
  EXPECT_EQ(dvo.c2, 400 + 4 * 204);
  // 1 + 1.8 · √(71.43² + 42.86²) / 1216 = 1 + 1.8 · 83.30 / 1216 = 1.1233.
  EXPECT_NEAR(dvo.beta, 1.1233, 0.00005);
  EXPECT_NEAR(dvo.u1Beta, 4163.5, 0.05);

  const TRez okr = Beta(obOkrugli, poUnutarnji, 50, 30);
  EXPECT_EQ(okr.BetaSlucaj, bsOkrugli);
  EXPECT_NEAR(okr.eBeta, 83.30, 0.005);
  // 1 + 0.6π · 83.30 / (400 + 4·204) = 1.1291.
  EXPECT_NEAR(okr.beta, 1.1291, 0.00005);
  // u1Beta is the equivalent square's perimeter, not the circle's
  EXPECT_NEAR(okr.u1Beta, 4 * Pi * 100 + 4 * Pi * 204, 1e-9);

  const TRez nula = Beta(obPravokutni, poUnutarnji, 0, 0);
  EXPECT_EQ(nula.BetaSlucaj, bsBezMomenta);
  EXPECT_EQ(nula.beta, 1.0);
  EXPECT_EQ(Beta(obOkrugli, poUnutarnji, 0, 0).BetaSlucaj, bsBezMomenta);
}

// Tolerances of 1e-9 mm: strictly below for no moment, at most for one direction.
TEST(IzracunajBeta, ZeroEccentricityTolerances) {
  // The helper's VEdN is 700000 N, so this Mx in kNm is about 7·10⁻¹⁰, and halving or doubling it
  // puts the eccentricity just below or above the tolerance.
  const double tik = 1e-9 * 700000 / 1e6;  // Mx giving ex of about 1e-9 mm
  EXPECT_EQ(Beta(obPravokutni, poUnutarnji, tik * 0.5, 0).BetaSlucaj, bsBezMomenta);
  EXPECT_EQ(Beta(obPravokutni, poUnutarnji, tik * 2, 0).BetaSlucaj, bsJednoosni);
  EXPECT_EQ(Beta(obPravokutni, poUnutarnji, 50, tik * 0.5).BetaSlucaj, bsJednoosni);
  EXPECT_EQ(Beta(obPravokutni, poUnutarnji, 50, tik * 2).BetaSlucaj, bsDvoosni);
  // At an edge column a negative Mx switches to the towards-the-edge case only past the tolerance.
  EXPECT_EQ(Beta(obPravokutni, poRubni, -tik * 0.5, 0).BetaSlucaj, bsRubniPrema);
  EXPECT_EQ(Beta(obPravokutni, poRubni, -tik * 2, 0).BetaSlucaj, bsRubniVan);
  EXPECT_EQ(Beta(obPravokutni, poKutni, 0, -tik * 2).BetaSlucaj, bsKutniVan);
}

TEST(IzracunajBeta, EdgeColumnAwayFromEdge) {
  const TRez r = Beta(obPravokutni, poRubni, 50, 30);
  EXPECT_EQ(r.BetaSlucaj, bsRubniPrema);
  // 400 + 2·400 + π·408 = 2481.8; removing lRedX twice (400) gives u1Red.
  EXPECT_NEAR(r.u1Beta, 2481.8, 0.05);
  EXPECT_EQ(r.lRedX, 200);
  EXPECT_NEAR(r.u1Red, 2081.8, 0.05);
  EXPECT_NEAR(r.kBeta, 0.45, 1e-12);
  EXPECT_NEAR(r.W1, 1115682, 0.5);
  // Only ey enters here: 2481.8 / 2081.8 + 0.45 · 2481.8 / 1115682 · 42.86 = 1.1921 + 0.0429 =
  // 1.2350, and with no moment beta is the ratio alone.
  EXPECT_NEAR(r.beta, 1.2350, 0.00005);
  EXPECT_EQ(r.c1, 400);
  EXPECT_EQ(r.c2, 400);
  EXPECT_EQ(r.W1y, 0);

  const TRez nula = Beta(obPravokutni, poRubni, 0, 0);
  EXPECT_EQ(nula.BetaSlucaj, bsRubniPrema);
  EXPECT_NEAR(nula.beta, 1.1921, 0.00005);
  EXPECT_EQ(nula.beta, nula.u1Beta / nula.u1Red);
}

TEST(IzracunajBeta, EdgeColumnTowardsEdge) {
  const TRez r = Beta(obPravokutni, poRubni, -50, 30);
  EXPECT_EQ(r.BetaSlucaj, bsRubniVan);
  EXPECT_NEAR(r.xT, 335.44, 0.005);
  EXPECT_NEAR(r.yT, 0, 1e-6);
  EXPECT_NEAR(r.W1, 573738, 1);
  EXPECT_NEAR(r.W1y, 1115682, 1);
  // exT adds ex to the perimeter centroid's offset xT.
  EXPECT_NEAR(r.exT, 335.44 + 71.43, 0.01);
  EXPECT_NEAR(r.eyT, 42.86, 0.005);
  EXPECT_NEAR(r.kBeta, 0.60, 1e-12);
  EXPECT_NEAR(r.kBeta2, 0.45, 1e-12);
  EXPECT_NEAR(r.beta, 2.099, 0.0005);
  EXPECT_EQ(r.eBeta, 0);
  EXPECT_EQ(r.c1, 0);
}

TEST(IzracunajBeta, CornerColumn) {
  for (double M : {0.0, 50.0}) {
    const TRez r = Beta(obPravokutni, poKutni, M, M);
    EXPECT_EQ(r.BetaSlucaj, bsKutniPrema);
    // 400 + 400 + π·204 = 1440.9, less 2·200 for u1Red; beta 1440.9 / 1040.9 is the same for M 0
    // and 50.
    EXPECT_NEAR(r.u1Beta, 1440.9, 0.05);
    EXPECT_NEAR(r.u1Red, 1040.9, 0.05);
    EXPECT_EQ(r.lRedX, 200);
    EXPECT_EQ(r.lRedY, 200);
    EXPECT_NEAR(r.beta, 1.3843, 0.00005);
  }

  const TRez r = Beta(obPravokutni, poKutni, -50, 0);
  EXPECT_EQ(r.BetaSlucaj, bsKutniVan);
  EXPECT_NEAR(r.xT, 373.27, 0.005);
  EXPECT_NEAR(r.yT, 373.27, 0.005);
  EXPECT_NEAR(r.eyT, r.yT, 1e-12);  // |yT - ey| with ey = 0
  EXPECT_NEAR(r.W1, r.W1y, 1e-6);
  EXPECT_NEAR(r.beta, 3.149, 0.0005);
}

TEST(IzracunajBeta, CircularEdgeColumnUsesEquivalentSquare) {
  const TRez r = Beta(obOkrugli, poRubni, 50, 0);
  EXPECT_EQ(r.BetaSlucaj, bsRubniPrema);
  EXPECT_NEAR(r.c1, 314.16, 0.005);
  // lRedX is half of the equivalent side 314.16.
  EXPECT_NEAR(r.lRedX, 157.08, 0.005);
  // a_x = 42.92: the square's outline at 2d runs 2 (a_x + side) + side + 2 pi d
  EXPECT_NEAR(r.u1Beta, 2 * (42.92 + 314.16) + 314.16 + 2 * Pi * 204, 0.02);
  EXPECT_NEAR(r.beta, 1.2094, 0.00005);
}

TEST(IzracunajBeta, ApproximateAndGivenBetaStillFillEccentricities) {
  const struct {
    TPolozaj Polozaj;
    double beta;
  } priblizno[] = {{poUnutarnji, 1.15}, {poRubni, 1.4}, {poKutni, 1.5}};
  for (const auto& p : priblizno) {
    const TRez r = Beta(obPravokutni, p.Polozaj, 50, -30, bnPriblizno);
    EXPECT_EQ(r.BetaSlucaj, bsPriblizno);
    EXPECT_EQ(r.beta, p.beta);
    // A fixed beta still gets ex and ey from the moments, but no perimeter or W1.
    EXPECT_EQ(r.ex, 50 * 1e6 / 700000);
    EXPECT_EQ(r.ey, -30 * 1e6 / 700000);
    EXPECT_EQ(r.u1Beta, 0);
  }

  TUlaz u = ZadaniUlaz();
  u.BetaNacin = bnRucno;
  u.BetaRucno = 1.37;
  u.Mx = -20;
  TRez r;
  r.d = 204;
  r.VEdN = 700000;
  IzracunajBeta(u, r);
  EXPECT_EQ(r.BetaSlucaj, bsRucno);
  EXPECT_EQ(r.beta, 1.37);
  EXPECT_EQ(r.ex, -20 * 1e6 / 700000);
  EXPECT_EQ(r.u1Beta, 0);
  EXPECT_EQ(r.W1, 0);
}

// The numerical W1 of a closed perimeter matches 6.41 for a square column.
TEST(TezisteIW1, InteriorSquareMatchesClosedForm) {
  TObris o{};
  int n = 0;
  bool z = false;
  // IzgradiObris fills o with n segments, which TezisteIW1 then offsets by 2d = 408 mm.
  IzgradiObris(obPravokutni, poUnutarnji, 400, 400, 0, 0, 0, o, n, z);
  double xT = 1, yT = 1, W1 = 0, W1y = 0;
  TezisteIW1(o.data(), n, 2 * 204, xT, yT, W1, W1y);
  EXPECT_NEAR(xT, 0, 1e-9);
  EXPECT_NEAR(yT, 0, 1e-9);
  EXPECT_NEAR(W1, 1744964, 1);
  EXPECT_NEAR(W1y, W1, 1e-6);

  // With zero segments every output is zero, overwriting the 1 left in xT.
  TezisteIW1(o.data(), 0, 408, xT, yT, W1, W1y);
  EXPECT_EQ(xT, 0);
  EXPECT_EQ(W1, 0);
}
