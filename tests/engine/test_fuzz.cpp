/*
 * Drives Proracunaj with 2000 inputs drawn from a fixed seed and checks rules that must hold on
 * every result, whatever the input. TGenerator fills each field of a TUlaz from a plausible range,
 * then for about half the inputs overwrites one to three fields, picked through the PoljaUlaza
 * member table, with an extreme value from Cudna. ProvjeriInvarijante checks the message texts and
 * that a result is computed exactly when it has no errors. For computed results it then checks
 * that every number is finite and that the segment, row and rail counts agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/proracun.h"
#include "engine/polja_ulaza.h"
#include "engine/zapisi.h"

// Every number of a TRez in record order: the scalar fields, the used part of
// the outline, the rows and the rails. Also used by test_proracun.cpp.
std::vector<double> SviBrojeviRezultata(const TRez& r) {
  // Enums, counts and flags are widened to double so one vector holds the whole record; EXPECT_EQ
  // on two such vectors then compares every listed field exactly, and a NaN in either makes them
  // unequal.
  std::vector<double> v = {
      double(r.Stanje), r.PolaX,  r.PolaY,  r.dx,     r.dy,     r.d,       r.rhoLx, r.rhoLy,
      r.rhoL,           r.asx,    r.asy,    double(r.BrojSegmenata),        double(r.Zatvoren),
      r.bEkv,           r.u0,     r.u1,     r.uoutEf, r.rOut,   r.fcd,     r.fywd,  r.fywdEf,
      r.ni,             double(r.BetaSlucaj),         r.beta,   r.ex,      r.ey,    r.eBeta,
      r.kBeta,          r.kBeta2, r.W1,     r.W1y,    r.u1Beta, r.u1Red,   r.c1,    r.c2,
      r.xT,             r.yT,     r.exT,    r.eyT,    r.lRedX,  r.lRedY,   r.VEdN,  r.vEd0,
      r.vEd1,           r.vRdMax, r.k,      r.CRdc,   r.vMin,   r.vRdcRho, r.vRdc,  r.kMaxVRdc, r.sr,
      r.s0,             double(r.BrojOpsega),         double(r.BrojKrakova),
      double(r.BrojKrakova0),     double(r.BrojKrakova1),     double(r.BrojKrakova2),
      r.Asw1,           r.AswPot, r.AswMin, r.AswUsv, r.vRdcs,  r.stIn,    r.stOut, r.stInMax,
      r.stOutMax,       r.stMin,  r.sMozdanika, r.rZadnji,          r.rZadnjiMin,        r.aRub,  r.VisinaSipke};
  // Both bounds are checked so Obris is never read past its size, and only the segments in use are
  // listed, so entries beyond the count do not affect a comparison.
  for (int i = 0; i < r.BrojSegmenata && i < MaxSegmenata; ++i) {
    const TSegment& s = r.Obris[i];
    v.insert(v.end(), {s.X1, s.Y1, s.X2, s.Y2, s.Nx, s.Ny, s.Xc, s.Yc, s.R, s.Kut1, s.Kut2});
  }
  v.insert(v.end(), r.Opsezi.begin(), r.Opsezi.end());
  // Of each rail only Param is listed; its Segment is not part of the vector.
  for (const TKrak& k : r.Krakovi) v.push_back(k.Param);
  return v;
}

namespace {

// Message text: lines joined by CR LF, none empty, none leading or trailing.
void ProvjeriPoruke(const std::string& t) {
  // An empty text means no messages and passes.
  if (t.empty()) return;
  EXPECT_NE(t.substr(0, 2), "\r\n");
  EXPECT_NE(t.substr(t.size() - 2), "\r\n");
  EXPECT_EQ(t.find("\r\n\r\n"), std::string::npos);
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == '\n') {
      // A bare LF, without a CR before it, fails.
      EXPECT_TRUE(i > 0 && t[i - 1] == '\r');
    }
}

void ProvjeriInvarijante(const TUlaz& u, const TRez& r) {
  ProvjeriPoruke(r.Greske);
  ProvjeriPoruke(r.Napomene);
  // The ASSERT returns only from this helper, which is why the caller checks HasFatalFailure after
  // it.
  ASSERT_EQ(r.Izracunato, r.Greske.empty()) << r.Greske;
  if (!r.Izracunato) return;

  for (const double x : SviBrojeviRezultata(r)) ASSERT_TRUE(std::isfinite(x));

  // Rows are indexed by Oblik and columns by Polozaj, so the table follows the enums' declared
  // order; Oblik 1 with Polozaj 2, for instance, expects 3 segments.
  const int segmenata[2][3] = {{8, 5, 3}, {1, 3, 3}};
  EXPECT_EQ(r.BrojSegmenata, segmenata[u.Oblik][u.Polozaj]);
  EXPECT_EQ(r.Zatvoren, u.Polozaj == poUnutarnji);

  // Both states in which reinforcement was needed count, including the one where no layout was
  // adopted.
  const bool armatura = r.Stanje == stPotrebna || r.Stanje == stNemaRasporeda;
  // with reinforcement: vEd,1 <= kmax vRd,c (6.4.5(1)) and h >= 200 mm (9.3.2(1))
  if (armatura) {
    EXPECT_LE(r.vEd1, r.kMaxVRdc);
  }
  EXPECT_EQ(r.PretankaPloca, armatura && u.h < 200);
  if (r.Stanje == stPotrebna) {
    EXPECT_GE(u.h, 200);
  }
  if (!armatura) {
    EXPECT_EQ(r.sr, 0);
    EXPECT_TRUE(r.Opsezi.empty());
    EXPECT_TRUE(r.Krakovi.empty());
    return;
  }
  ASSERT_GE(r.BrojOpsega, 2);
  ASSERT_LE(r.BrojOpsega, 200);
  ASSERT_EQ(r.Opsezi.size(), static_cast<size_t>(r.BrojOpsega));
  for (int i = 0; i < r.BrojOpsega; ++i) {
    // Exact equality holds because each radius is expected as s0 + i sr; with s0 100 and sr 150
    // the rows are 100, 250, 400.
    EXPECT_EQ(r.Opsezi[i], r.s0 + i * r.sr);
    if (i > 0) {
      EXPECT_LE(r.Opsezi[i - 1], r.Opsezi[i]);
    }
  }
  EXPECT_EQ(r.rZadnji, r.Opsezi.back());

  ASSERT_EQ(r.Krakovi.size(), static_cast<size_t>(r.BrojKrakova));
  // Rails are counted per kind of segment: each segment adds the count of its Grupa, 0, 1, or 2
  // for any other value.
  int poGrupama = 0;
  for (int i = 0; i < r.BrojSegmenata; ++i) {
    const int g = r.Obris[i].Grupa;
    poGrupama += g == 0 ? r.BrojKrakova0 : g == 1 ? r.BrojKrakova1 : r.BrojKrakova2;
  }
  // Without a layout the rows remain but no rails or stud area are kept, so the per-group sum is
  // not compared.
  if (r.Stanje == stNemaRasporeda) {
    EXPECT_EQ(r.BrojKrakova, 0);
    EXPECT_EQ(r.Asw1, 0);
    return;
  }
  EXPECT_EQ(r.BrojKrakova, poGrupama);
  EXPECT_GT(r.BrojKrakova, 0);
  // Rails must be sorted by segment and, within a segment, by Param, which lies in 0..1.
  for (size_t j = 0; j < r.Krakovi.size(); ++j) {
    const TKrak& k = r.Krakovi[j];
    EXPECT_GE(k.Segment, 0);
    EXPECT_LT(k.Segment, r.BrojSegmenata);
    EXPECT_GE(k.Param, 0);
    EXPECT_LE(k.Param, 1);
    if (j > 0) {
      const TKrak& p = r.Krakovi[j - 1];
      EXPECT_LE(p.Segment, k.Segment);
      if (p.Segment == k.Segment) {
        EXPECT_LE(p.Param, k.Param);
      }
    }
  }
  EXPECT_GE(r.AswUsv, r.AswPot - 1e-6);
  EXPECT_LE(r.stIn, r.stInMax + 1e-6);
  EXPECT_LE(r.stOut, r.stOutMax + 1e-6);
}

class TGenerator {
 public:
  // A fixed seed draws the same 2000 inputs on every run, so the traced index of a failure
  // reproduces it.
  explicit TGenerator(unsigned Sjeme) : g_(Sjeme) {}

  double U(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }
  int I(int n) { return std::uniform_int_distribution<int>(0, n - 1)(g_); }

  // A value no engineer would type: zero, negative, at a bound, huge, tiny, NaN or infinite.
  double Cudna() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double vrijednosti[] = {0,      -1,    -250,  100,     12,     90,
                                  1e-9,   1e300, -1e300, 1.7e308, 1e-300, std::nan(""),
                                  inf,    -inf,  99.999, 5e-324};
    return vrijednosti[I(std::size(vrijednosti))];
  }

  TUlaz Ulaz() {
    TUlaz u;
    u.Oblik = TOblik(I(2));
    u.Polozaj = TPolozaj(I(3));
    u.BetaNacin = TBetaNacin(I(3));
    u.VrstaArmature = TVrstaArmature(I(2));
    u.cx = U(100, 1000);
    u.cy = U(100, 1000);
    u.D = U(100, 1000);
    u.ax = I(4) == 0 ? 0 : U(0, 800);
    u.ay = I(4) == 0 ? 0 : U(0, 800);
    u.h = U(150, 500);
    u.c = U(15, 50);
    u.fix = U(8, 25);
    u.fiy = U(8, 25);
    u.sx = U(75, 300);
    u.sy = U(75, 300);
    u.fck = U(12, 90);
    u.fywk = U(400, 600);
    u.gamaC = U(1, 1.6);
    u.gamaS = U(1, 1.2);
    u.alfaCC = U(0.85, 1);
    u.CRdcKoef = U(0.12, 0.18);
    u.k1 = 0.1;
    u.vRdMaxKoef = U(0.3, 0.5);
    u.sigmaCp = U(-1, 3);
    u.kMax = U(1.5, 2.5);
    u.vMinKoef = U(0.02, 0.05);
    u.VEd = U(50, 2500);
    u.Mx = U(-150, 150);
    u.My = U(-150, 150);
    u.BetaRucno = U(1, 2);
    u.fiSw = U(6, 25);
    u.sr = I(3) == 0 ? U(10, 200) : 0;
    u.s0 = I(3) == 0 ? U(30, 150) : 0;

    // half of the inputs are sound; the rest get one to three odd fields
    if (I(2) == 0) {
      // Each PoljaUlaza entry's Clan is a pointer to a double member of TUlaz; the same field can
      // be picked twice, leaving fewer distinct odd fields.
      for (int n = 1 + I(3); n > 0; --n) u.*PoljaUlaza[I(PoljaUlaza.size())].Clan = Cudna();
    }
    return u;
  }

 private:
  std::mt19937 g_;
};

TEST(ProracunFuzz, InvarijanteNaSlucajnimUlazima) {
  TGenerator gen(20261216);
  // One TRez is reused across inputs, so anything Proracunaj left from the previous input would
  // show up in the checks.
  TRez r;
  int izracunato = 0, armatura = 0;
  for (int i = 0; i < 2000; ++i) {
    const TUlaz u = gen.Ulaz();
    Proracunaj(u, r);
    SCOPED_TRACE(testing::Message() << "ulaz " << i);
    ProvjeriInvarijante(u, r);
    // Stops at the first fatal failure, which an ASSERT inside the helper cannot do by itself.
    if (HasFatalFailure()) return;
    izracunato += r.Izracunato;
    armatura += r.Izracunato && r.Stanje == stPotrebna;
  }
  // the generator must reach the deep paths, not only the input errors (since no
  // layout whose heads clash is adopted, some 150 of the 2000 find one)
  EXPECT_GT(izracunato, 400);
  EXPECT_GT(armatura, 120);
}

}  // namespace
