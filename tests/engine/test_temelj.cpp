#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/kombinacije.h"
#include "engine/proracun.h"
#include "engine/provjera.h"
#include "engine/temelj.h"
#include "engine/zapisi.h"

namespace {

TUlaz Temelj(double cx, double cy, double Bx, double By, double h, double fi, double s,
             double fck, double VEd, double Mx = 0, double My = 0) {
  TUlaz u = ZadaniUlaz();
  u.Element = elTemelj;
  u.cx = cx;
  u.cy = cy;
  u.Bx = Bx;
  u.By = By;
  u.h = h;
  u.c = 50;
  u.fix = u.fiy = fi;
  u.sx = u.sy = s;
  u.fck = fck;
  u.VEd = VEd;
  u.Mx = Mx;
  u.My = My;
  return u;
}

TUlaz Okrugli(TUlaz u, double D) {
  u.Oblik = obOkrugli;
  u.D = D;
  return u;
}

// The published footing: 2,9 m square, 400 x 400 column, d = 452 mm (h 520, c 50, bars 18),
// VEd = 1815 kN; C25/30 with bars 18/80 give eta = 0,53 at 2d.
TUlaz Objavljeni() { return Temelj(400, 400, 2900, 2900, 520, 18, 80, 25, 1815); }

TRez Izracunaj(const TUlaz& u) {
  TRez r;
  Proracunaj(u, r);
  return r;
}

// Hand values from an independent scan of (0, aMax] in steps of aMax/20000.
struct TSlucaj {
  const char* Naziv;
  TUlaz Ulaz;
  double d, vRdc, aMax, aKrit, uKrit, AKrit, VEdRed, beta, vEd, vRd, Eta, vEd0;
  TStanje Stanje;
};

TEST(Temelj, TablicaRucnihProracuna) {
  const TSlucaj slucajevi[] = {
      {"objavljeni", Objavljeni(), 452, 0.51974, 904, 490.19, 4679.98, 1699204, 1448.287, 1.0,
       0.68466, 0.95849, 0.71430, 2.50968, stNijePotrebna},
      {"600x400 s Mx i My", Temelj(600, 400, 3000, 2600, 600, 16, 100, 30, 2000, 150, 100), 534,
       0.43404, 1068, 458.01, 4877.77, 1815051, 1534.602, 1.19409, 0.70351, 1.01210, 0.69510,
       2.23613, stNijePotrebna},
      {"okrugli", Okrugli(Temelj(0, 0, 2600, 2600, 550, 16, 125, 30, 1500, 100, 80), 500), 484,
       0.42432, 968, 421.85, 4221.39, 1418078, 1185.338, 1.15156, 0.66808, 0.97365, 0.68616,
       2.27202, stNijePotrebna},
      {"aMax < 2d", Temelj(400, 400, 1200, 1300, 600, 16, 150, 30, 900), 534, 0.39235, 400,
       194.64, 2822.96, 590442, 559.360, 1.0, 0.37106, 2.15284, 0.17236, 1.05337,
       stNijePotrebna},
      // vRd,max fails too (vEd,0 4,117 over 3,600), but the perimeter at 1,83 governs
      {"pada", Temelj(400, 400, 3000, 3000, 400, 16, 150, 25, 2200), 334, 0.45914, 668, 506.08,
       4779.77, 1774328, 1766.275, 1.0, 1.10638, 0.60604, 1.82558, 4.11677, stPovecatiDebljinu},
  };
  for (const TSlucaj& s : slucajevi) {
    SCOPED_TRACE(s.Naziv);
    const TRez r = Izracunaj(s.Ulaz);
    ASSERT_TRUE(r.Izracunato) << r.Greske;
    const TRezTemelja& t = r.Temelj;
    ASSERT_TRUE(t.Postoji);
    EXPECT_NEAR(r.d, s.d, 1e-9);
    EXPECT_NEAR(r.vRdc, s.vRdc, 5e-6);
    EXPECT_NEAR(t.aMax, s.aMax, 1e-9);
    EXPECT_NEAR(t.aKrit, s.aKrit, 0.1);  // the search's resolution
    EXPECT_NEAR(t.uKrit, s.uKrit, 0.7);
    EXPECT_NEAR(t.AKrit, s.AKrit, 300);
    EXPECT_NEAR(t.VEdRed, s.VEdRed, 0.05);
    EXPECT_NEAR(t.betaKrit, s.beta, 5e-5);
    EXPECT_NEAR(t.vEdKrit, s.vEd, 5e-5);
    EXPECT_NEAR(t.vRdKrit, s.vRd, 2e-4);
    EXPECT_NEAR(t.EtaKrit, s.Eta, 5e-6);
    EXPECT_NEAR(r.vEd0, s.vEd0, 5e-5);
    EXPECT_NEAR(r.beta, t.betaKrit, 0);
    EXPECT_EQ(r.Stanje, s.Stanje);
    EXPECT_NEAR(t.sigmaTla, s.Ulaz.VEd * 1e6 / (s.Ulaz.Bx * s.Ulaz.By), 1e-9);
  }
}

// The check at u1 alone under-reports the published footing: 0,53 at 2d, 0,71 at 1,08d.
TEST(Temelj, ObjavljeniPrimjerNa2dINaKriticnom) {
  const TUlaz u = Objavljeni();
  const TRez r = Izracunaj(u);
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  EXPECT_NEAR(OpsegTemelja(u, r, 2 * r.d).Eta, 0.53, 0.005);
  EXPECT_NEAR(r.Temelj.EtaKrit, 0.71, 0.005);
  EXPECT_NEAR(r.Temelj.aKrit / r.d, 1.08, 0.005);
  EXPECT_EQ(r.Temelj.hPotrebno, 520);
  EXPECT_EQ(r.MjerodavnaProvjera, pvRdc);
  EXPECT_NEAR(NajvecaIskoristenost(r), 0.7143, 5e-5);
  // the tables name the footing's check by its perimeter, not the slab's vRd,c
  EXPECT_EQ(NazivProvjere(r), "vRd (a = 1,08d)");
}

TEST(Temelj, PotrebnaDebljinaIDesetManje) {
  const TUlaz u = Temelj(400, 400, 3000, 3000, 400, 16, 150, 25, 2200);
  const TRez r = Izracunaj(u);
  ASSERT_TRUE(r.Izracunato);
  EXPECT_EQ(r.Temelj.hPotrebno, 580);  // hand: eta 0,972 at 580, 1,0008 at 570

  TUlaz v = u;
  v.h = r.Temelj.hPotrebno;
  const TRez s = Izracunaj(v);
  EXPECT_EQ(s.Stanje, stNijePotrebna);
  EXPECT_NEAR(s.Temelj.EtaKrit, 0.97225, 5e-5);
  EXPECT_EQ(s.Temelj.hPotrebno, 580);
  v.h -= 10;
  const TRez m = Izracunaj(v);
  EXPECT_EQ(m.Stanje, stPovecatiDebljinu);
  EXPECT_NEAR(m.Temelj.EtaKrit, 1.00082, 5e-5);
  EXPECT_EQ(m.MjerodavnaProvjera, pvRdc);
  EXPECT_FALSE(RazlogNeuspjeha(m).empty());

  // no thickness up to 3000 mm passes a column this small under this load
  TUlaz n = Temelj(100, 100, 6000, 6000, 400, 16, 150, 25, 12000);
  const TRez z = Izracunaj(n);
  ASSERT_TRUE(z.Izracunato) << z.Greske;
  EXPECT_NE(z.Stanje, stNijePotrebna);
  EXPECT_EQ(z.Temelj.hPotrebno, 0);
}

TEST(Temelj, JezgraPresjeka) {
  // |ex|/Bx + |ey|/By = 300/3000 + 200/3000 = 1/6: in full contact
  TUlaz u = Temelj(400, 400, 3000, 3000, 600, 16, 150, 30, 1000, 300, -200);
  TRez r = Izracunaj(u);
  EXPECT_TRUE(r.Izracunato) << r.Greske;
  u.My = -201;
  r = Izracunaj(u);
  EXPECT_FALSE(r.Izracunato);
  EXPECT_NE(r.Greske.find("ex = 300 mm"), std::string::npos) << r.Greske;
  EXPECT_NE(r.Greske.find("ey = -201 mm"), std::string::npos) << r.Greske;
  EXPECT_NE(r.Greske.find("1/6"), std::string::npos) << r.Greske;
}

TEST(Temelj, ProvjeraUlaza) {
  struct TPogreska {
    const char* Trazi;
    void (*Izmjena)(TUlaz&);
  };
  const TPogreska pogreske[] = {
      {"Bx ≥ 500 mm", [](TUlaz& u) { u.Bx = 499; }},
      {"By ≥ 500 mm", [](TUlaz& u) { u.By = NAN; }},
      {"Bx ≥ 700 mm", [](TUlaz& u) { u.Oblik = obOkrugli, u.D = 600, u.Bx = 650; }},
      {"od 200 do 3000 mm", [](TUlaz& u) { u.h = 190; }},
      {"od 200 do 3000 mm", [](TUlaz& u) { u.h = 3010; }},
      {"unutarnji (6.4.4(2))", [](TUlaz& u) { u.Polozaj = poRubni; }},
      {"otvori", [](TUlaz& u) { u.Otvori.push_back({voOkrugli, 800, 0, 0, 0, 100}); }},
      {"sr i s0", [](TUlaz& u) { u.sr = 100; }},
      {"sr i s0", [](TUlaz& u) { u.s0 = 100; }},
      {"sigma,cp", [](TUlaz& u) { u.sigmaCp = 1; }},
      {"VEd mora biti veća od 0", [](TUlaz& u) { u.VEd = 0; }},
  };
  for (const TPogreska& p : pogreske) {
    TUlaz u = Objavljeni();
    p.Izmjena(u);
    const TRez r = Izracunaj(u);
    EXPECT_FALSE(r.Izracunato) << p.Trazi;
    EXPECT_NE(r.Greske.find(p.Trazi), std::string::npos) << r.Greske;
  }
  // 500 mm is allowed: 50 mm each side
  TUlaz u = Objavljeni();
  u.Bx = u.By = 500;
  u.h = 300;
  EXPECT_TRUE(Izracunaj(u).Izracunato);
}

// The search never misses a perimeter: no a in (0, aMax] gives a larger ratio.
TEST(Temelj, NijedanOpsegNijeGori) {
  std::mt19937 gen(2026);
  auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
  for (int i = 0; i < 300; ++i) {
    TUlaz u = Temelj(U(200, 900), U(200, 900), 0, 0, U(250, 1500), 16, U(80, 250), U(20, 50),
                     U(100, 6000));
    if (i % 3 == 0) u = Okrugli(u, U(200, 900));
    const double sx = u.Oblik == obOkrugli ? u.D : u.cx, sy = u.Oblik == obOkrugli ? u.D : u.cy;
    u.Bx = sx + U(100, 5000);
    u.By = sy + U(100, 5000);
    // moments anywhere within the kern
    const double ex = U(-1, 1) * u.Bx / 12, ey = U(-1, 1) * u.By / 12;
    u.Mx = ex * u.VEd / 1000;
    u.My = ey * u.VEd / 1000;
    const TRez r = Izracunaj(u);
    ASSERT_TRUE(r.Izracunato) << r.Greske;
    const double eta = r.Temelj.EtaKrit;
    EXPECT_NEAR(OpsegTemelja(u, r, r.Temelj.aKrit).Eta, eta, 1e-12);
    ASSERT_GT(r.Temelj.aKrit, 0);
    ASSERT_LE(r.Temelj.aKrit, r.Temelj.aMax);
    for (int j = 1; j <= 2000; ++j) {
      const double a = r.Temelj.aMax * j / 2000;
      ASSERT_LE(OpsegTemelja(u, r, a).Eta, eta * (1 + 1e-9)) << "a = " << a << ", primjer " << i;
    }
  }
}

TEST(Temelj, KombinacijeMjerodavnaJeNajvecaIskoristenost) {
  TUlaz u = Temelj(600, 400, 3000, 2600, 600, 16, 100, 30, 0);
  u.Kombinacije = {{"G", 2000, 150, 100}, {"Q", 2250, 0, 0}, {"S", 3600, 0, 0}};
  TRez r;
  ProracunajKombinacije(u, r);
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  ASSERT_EQ(r.Kombinacije.size(), 3u);
  EXPECT_NEAR(r.Kombinacije[0].Iskoristenost1, 0.69510, 5e-5);
  EXPECT_NEAR(r.Kombinacije[1].Iskoristenost1, 0.65532, 5e-5);
  EXPECT_EQ(r.Mjerodavna, 2);
  EXPECT_NEAR(r.Temelj.EtaKrit, r.Kombinacije[2].Iskoristenost1, 0);
  // "S" fails; the thickness that passes it passes the others
  EXPECT_EQ(r.Stanje, stPovecatiDebljinu);
  TUlaz s = u;
  s.Kombinacije.clear();
  s.VEd = 3600;
  EXPECT_EQ(r.Temelj.hPotrebno, Izracunaj(s).Temelj.hPotrebno);
  EXPECT_GT(r.Temelj.hPotrebno, 600);
}

}  // namespace
