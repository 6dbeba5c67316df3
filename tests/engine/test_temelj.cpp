#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/kombinacije.h"
#include "engine/proracun.h"
#include "engine/provjera.h"
#include "engine/temelj/temelj.h"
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
      {"opsezi izlaze iz temelja", Temelj(400, 400, 1200, 1300, 600, 16, 150, 30, 900), 534, 0.39235, 1068,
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
  // one-way shear at d from the face governs: 215,8 kPa · 2,9 m · 0,798 m = 499,4 kN,
  // vEd = 0,381 MPa against vRd,c = 0,520 MPa
  EXPECT_EQ(r.MjerodavnaProvjera, pvPosmik);
  EXPECT_NEAR(r.Temelj.PosmikX.VEd, 499.44, 0.005);
  EXPECT_NEAR(NajvecaIskoristenost(r), 0.73309, 5e-5);
  EXPECT_EQ(NazivProvjere(r), "posmik (6.2.2)");
  // the perimeter is named by its distance, not as the slab's vRd,c
  const std::vector<TProvjera> p = ProvjereRezultata(r);
  ASSERT_GE(p.size(), 2u);
  EXPECT_EQ(p[1].Vrsta, pvRdc);
  EXPECT_EQ(p[1].Naziv, "vRd (a = 1,08d)");
}

TEST(Temelj, PotrebnaDebljinaIDesetManje) {
  const TUlaz u = Temelj(400, 400, 3000, 3000, 400, 16, 150, 25, 2200);
  const TRez r = Izracunaj(u);
  ASSERT_TRUE(r.Izracunato);
  // hand: punching 0,972 at 580 and 1,0008 at 570; one-way shear at d from the
  // face 0,979 at 600 (561,7 kN) and 1,0045 at 590 (569,1 kN)
  EXPECT_EQ(r.Temelj.hPotrebno, 600);

  TUlaz v = u;
  v.h = r.Temelj.hPotrebno;
  const TRez s = Izracunaj(v);
  EXPECT_EQ(s.Stanje, stNijePotrebna);
  EXPECT_NEAR(s.Temelj.Eta, 0.97901, 5e-5);
  EXPECT_EQ(s.Temelj.hPotrebno, 600);
  v.h -= 10;
  const TRez m = Izracunaj(v);
  EXPECT_EQ(m.Stanje, stPovecatiDebljinu);
  EXPECT_NEAR(m.Temelj.Eta, 1.00455, 5e-5);
  EXPECT_EQ(m.MjerodavnaProvjera, pvPosmik);
  EXPECT_FALSE(RazlogNeuspjeha(m).empty());
  v.h = 580;
  EXPECT_NEAR(Izracunaj(v).Temelj.EtaKrit, 0.97225, 5e-5);
  v.h = 570;
  EXPECT_NEAR(Izracunaj(v).Temelj.EtaKrit, 1.00082, 5e-5);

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
      {"Bx ne smije biti veća od 30000 mm", [](TUlaz& u) { u.Bx = 1e9; }},
      {"By ne smije biti veća od 30000 mm", [](TUlaz& u) { u.By = INFINITY; }},
      {"Ručno zadani beta mora biti najmanje 1,0", [](TUlaz& u) { u.BetaNacin = bnRucno, u.BetaRucno = 0.9; }},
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

// The review's footings: a long cantilever passed at 0,99 with perimeters kept
// inside the nearer edge; a typed beta was dropped. Hand values from an
// independent scan with dense polygons clipped at the footing's edges.
TEST(Temelj, DugaKonzolaRucniBetaIJednaIskoristenost) {
  // 2,0 x 3,95 m under 600 x 600, 315 kPa, bars 16/150, C30: d = 434, vRd,c = 0,42316
  const TUlaz duga = Temelj(600, 600, 2000, 3950, 500, 16, 150, 30, 315 * 2.0 * 3.95);
  TUlaz rucni = Objavljeni();
  rucni.BetaNacin = bnRucno;
  rucni.BetaRucno = 3;
  TUlaz rucniJedan = rucni;
  rucniJedan.BetaRucno = 1;
  struct TSlucaj {
    const char* Naziv;
    TUlaz Ulaz;
    double Eta2d, EtaKrit, Eta;
    TMjerodavnaProvjera Mjerodavna;
    TStanje Stanje;
  } slucajevi[] = {
      {"duga konzola", duga, 1.35692, 1.35692, 2.12856, pvPosmik, stPovecatiDebljinu},
      // the typed 3,0 over the calculated 1,0 everywhere: three times the ratios
      {"beta 3,0", rucni, 3 * 0.53457, 3 * 0.71430, 3 * 0.71430, pvRdc, stPovecatiDebljinu},
      {"beta 1,0", rucniJedan, 0.53457, 0.71430, 0.73309, pvPosmik, stNijePotrebna},
  };
  for (const TSlucaj& s : slucajevi) {
    SCOPED_TRACE(s.Naziv);
    const TRez r = Izracunaj(s.Ulaz);
    ASSERT_TRUE(r.Izracunato) << r.Greske;
    EXPECT_NEAR(OpsegTemelja(s.Ulaz, r, 2 * r.d).Eta, s.Eta2d, 5e-5);
    EXPECT_NEAR(r.Temelj.EtaKrit, s.EtaKrit, 2e-4);
    EXPECT_NEAR(r.Temelj.Eta, s.Eta, 2e-4);
    EXPECT_EQ(r.MjerodavnaProvjera, s.Mjerodavna);
    EXPECT_EQ(r.Stanje, s.Stanje);
    // one number for the footing wherever it is read
    EXPECT_EQ(NajvecaIskoristenost(r), r.Temelj.Eta);
    EXPECT_EQ(IskoristenostProvjere(r, r.MjerodavnaProvjera), r.Temelj.Eta);
  }
  const TRez r = Izracunaj(duga);
  // the long cantilever's section at d: 315 kPa · 2,0 m · 1,241 m = 781,8 kN against 367,3 kN
  EXPECT_NEAR(r.Temelj.PosmikY.l, 1241, 1e-9);
  EXPECT_NEAR(r.Temelj.PosmikY.VEd, 781.83, 0.005);
  EXPECT_NEAR(r.vRdc * r.Temelj.PosmikY.b * r.d / 1000, 367.30, 0.005);
  EXPECT_NEAR(r.Temelj.PosmikX.VEd, 330.97, 0.005);
  // the shear governs; the perimeter's failure is named beside it
  EXPECT_EQ(RazlogNeuspjeha(r),
            "Prekoračena nosivost temelja: posmik na d od lica, presjek okomit na y (6.2.2).");
  ASSERT_EQ(OstaliNeuspjesi(r).size(), 1u);
  EXPECT_EQ(OstaliNeuspjesi(r)[0], "Ne zadovoljava ni provjera kritični opseg (a = 2,00d) (η = 1,36).");
  // the thickness found passes every check, 10 mm less does not
  ASSERT_GT(r.Temelj.hPotrebno, 500);
  TUlaz v = duga;
  v.h = r.Temelj.hPotrebno;
  EXPECT_EQ(Izracunaj(v).Stanje, stNijePotrebna);
  v.h -= 10;
  EXPECT_NE(Izracunaj(v).Stanje, stNijePotrebna);
  // a square footing whose perimeters stay inside keeps its numbers (the table above)
  EXPECT_FALSE(Izracunaj(Objavljeni()).Temelj.Odrezan);
}

// A footing that fails at the column face and at its perimeter: one eta, the
// largest, from the check that gives it, and both named.
TEST(Temelj, PadaNaViseProvjera) {
  const TRez r = Izracunaj(Temelj(400, 400, 3000, 3000, 400, 16, 150, 25, 2200));
  ASSERT_TRUE(r.Izracunato);
  // the state follows the governing check, as for a slab
  EXPECT_EQ(r.Stanje, stPovecatiDebljinu);
  const double eta0 = r.vEd0 / r.vRdMax;
  EXPECT_GT(eta0, 1);
  EXPECT_GT(r.Temelj.EtaKrit, eta0);
  EXPECT_GE(r.Temelj.Eta, r.Temelj.EtaKrit);
  EXPECT_NE(r.MjerodavnaProvjera, pvRdMax);
  EXPECT_EQ(NajvecaIskoristenost(r), r.Temelj.Eta);
  std::string razlog = RazlogNeuspjeha(r);
  for (const std::string& o : OstaliNeuspjesi(r)) razlog += " " + o;
  EXPECT_NE(razlog.find("vRd,max"), std::string::npos) << razlog;
  EXPECT_NE(razlog.find("kritični opseg (a = "), std::string::npos) << razlog;
  EXPECT_EQ(razlog.find("nedozvoljeno"), std::string::npos) << razlog;
  EXPECT_EQ(PopisNeuspjelihTemelja(r).rfind("vRd,max uz rub stupa, kritični opseg", 0), 0u)
      << PopisNeuspjelihTemelja(r);
}

// Bar spacings no footing can have: closer than 8.2(2) allows, or so close
// that the reinforcement is infinite.
TEST(Temelj, RazmakSipki) {
  for (const double s : {5e-324, 1.0, 37.9}) {
    TUlaz u = Objavljeni();  // bars 18
    u.sx = s;
    const TRez r = Izracunaj(u);
    EXPECT_FALSE(r.Izracunato) << s;
    EXPECT_NE(r.Greske.find("Razmak šipki sx"), std::string::npos) << r.Greske;
    EXPECT_NE(r.Greske.find("38 mm (8.2(2))"), std::string::npos) << r.Greske;
  }
  TUlaz u = Objavljeni();
  u.sy = 38;
  EXPECT_TRUE(Izracunaj(u).Izracunato);
}

// u, A and the integral of |x| along the perimeter at a, clipped to the footing,
// from a dense polygon: each edge clipped to the rectangle (Liang-Barsky).
struct TGusto {
  double u = 0, A = 0, Wx = 0, Jx = 0, Jy = 0;  // Jx, Jy: integrals of x² and y² over A
};
TGusto GustiOpseg(const TUlaz& U, double a) {
  const double pi = std::numbers::pi, bx = U.Bx / 2, by = U.By / 2;
  std::vector<std::pair<double, double>> t;
  const int n = 3000;
  for (int q = 0; q < 4; ++q) {
    const double sx = q == 0 || q == 3 ? 1 : -1, sy = q < 2 ? 1 : -1;
    const double px = U.Oblik == obOkrugli ? 0 : U.cx / 2, py = U.Oblik == obOkrugli ? 0 : U.cy / 2;
    const double R = U.Oblik == obOkrugli ? U.D / 2 + a : a;
    for (int i = 0; i <= n; ++i) {
      const double k = q * pi / 2 + pi / 2 * i / n;
      t.push_back({sx * px + R * std::cos(k), sy * py + R * std::sin(k)});
    }
  }
  TGusto g;
  std::vector<std::pair<double, double>> poligon = t;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto [x0, y0] = t[i];
    const auto [x1, y1] = t[(i + 1) % t.size()];
    double lo = 0, hi = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[] = {-dx, dx, -dy, dy}, q[] = {x0 + bx, bx - x0, y0 + by, by - y0};
    bool van = false;
    for (int k = 0; k < 4; ++k) {
      if (p[k] == 0) {
        van = van || q[k] < 0;
        continue;
      }
      const double r = q[k] / p[k];
      if (p[k] < 0) lo = std::max(lo, r);
      else hi = std::min(hi, r);
    }
    if (van || hi <= lo) continue;
    const double l = std::hypot(dx, dy) * (hi - lo);
    // a side lying on an edge is not inside
    const double xm = x0 + dx * (lo + hi) / 2, ym = y0 + dy * (lo + hi) / 2;
    if (std::fabs(std::fabs(xm) - bx) < 1e-9 || std::fabs(std::fabs(ym) - by) < 1e-9) continue;
    g.u += l;
    // |x| along the piece, split where it crosses x = 0 (a side across the column)
    const double xa = x0 + dx * lo, xb = x0 + dx * hi;
    g.Wx += xa * xb >= 0 ? std::fabs(xm) * l : l * (xa * xa + xb * xb) / (2 * std::fabs(xb - xa));
  }
  // the area: the polygon clipped by each edge in turn
  for (int k = 0; k < 4; ++k) {
    const auto v = [&](const std::pair<double, double>& p) {
      return k == 0 ? p.first - bx : k == 1 ? -p.first - bx : k == 2 ? p.second - by : -p.second - by;
    };
    std::vector<std::pair<double, double>> izlaz;
    for (std::size_t i = 0; i < poligon.size(); ++i) {
      const auto& A = poligon[i];
      const auto& B = poligon[(i + 1) % poligon.size()];
      if (v(A) <= 0) izlaz.push_back(A);
      if ((v(A) <= 0) != (v(B) <= 0)) {
        const double m = v(A) / (v(A) - v(B));
        izlaz.push_back({A.first + m * (B.first - A.first), A.second + m * (B.second - A.second)});
      }
    }
    poligon = izlaz;
  }
  for (std::size_t i = 0; i < poligon.size(); ++i) {
    const auto& A = poligon[i];
    const auto& B = poligon[(i + 1) % poligon.size()];
    const double k = A.first * B.second - B.first * A.second;
    g.A += k / 2;
    g.Jx += k * (A.first * A.first + A.first * B.first + B.first * B.first) / 12;
    g.Jy += k * (A.second * A.second + A.second * B.second + B.second * B.second) / 12;
  }
  return g;
}

// Random rectangular footings, long ones among them: no perimeter up to 2d (cut
// at the edges) and no section at d from a face gives a larger eta than the one
// reported, and the cut perimeters' u, A and W agree with a dense polygon.
TEST(Temelj, NijednaProvjeraNijeGoraOdIskazane) {
  std::mt19937 gen(6202);
  auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
  int odrezanih = 0;
  for (int i = 0; i < 100; ++i) {
    TUlaz u = Temelj(U(200, 900), U(200, 900), 0, 0, U(250, 1500), 16, U(80, 250), U(20, 50),
                     U(100, 6000));
    if (i % 5 == 4) u = Okrugli(u, U(200, 900));
    const double sx = u.Oblik == obOkrugli ? u.D : u.cx, sy = u.Oblik == obOkrugli ? u.D : u.cy;
    u.Bx = sx + U(100, 3000);
    u.By = sy + U(100, 6000);
    const double ex = U(-1, 1) * u.Bx / 12, ey = U(-1, 1) * u.By / 12;
    u.Mx = ex * u.VEd / 1000;
    u.My = ey * u.VEd / 1000;
    const TRez r = Izracunaj(u);
    ASSERT_TRUE(r.Izracunato) << r.Greske;
    const double eta = r.Temelj.Eta;
    ASSERT_EQ(NajvecaIskoristenost(r), eta);
    ASSERT_EQ(IskoristenostProvjere(r, r.MjerodavnaProvjera), eta);
    ASSERT_LE(r.vEd0 / r.vRdMax, eta * (1 + 1e-12));
    for (int j = 1; j <= 800; ++j) {
      const double a = 2 * r.d * j / 800;
      const TOpsegTemelja o = OpsegTemelja(u, r, a);
      ASSERT_LE(o.Eta, eta * (1 + 1e-9)) << "a = " << a << ", primjer " << i;
      if (j % 80 == 0 && o.Odrezan) {
        ++odrezanih;
        const TGusto g = GustiOpseg(u, a);
        EXPECT_NEAR(o.u, g.u, 1e-5 * g.u + 0.01) << "a = " << a << ", primjer " << i;
        EXPECT_NEAR(o.A, g.A, 1e-5 * g.A) << "a = " << a << ", primjer " << i;
        if (u.Oblik != obOkrugli) {
          EXPECT_NEAR(o.Wx, g.Wx, 1e-5 * g.Wx + 1) << "primjer " << i;
        }
        // the moments of the soil pressure outside the cut perimeter
        const double ux = 1 - g.Jx / (u.By * u.Bx * u.Bx * u.Bx / 12);
        const double uy = 1 - g.Jy / (u.Bx * u.By * u.By * u.By / 12);
        EXPECT_NEAR(o.MxRed, u.Mx * ux, 1e-4 * std::fabs(u.Mx) + 1e-6) << "primjer " << i;
        EXPECT_NEAR(o.MyRed, u.My * uy, 1e-4 * std::fabs(u.My) + 1e-6) << "primjer " << i;
      }
    }
    // one-way shear at d from each face under the linear pressure, summed in strips
    const double s0 = u.VEd * 1e6 / (u.Bx * u.By);
    for (const bool poX : {true, false})
      for (const double strana : {-1.0, 1.0}) {
        const double B = poX ? u.Bx : u.By, b = poX ? u.By : u.Bx, e = poX ? r.ex : r.ey;
        const double x0 = (poX ? sx : sy) / 2 + r.d;
        if (!(x0 < B / 2)) continue;
        double V = 0;
        const int k = 400;
        for (int m = 0; m < k; ++m) {
          const double x = x0 + (B / 2 - x0) * (m + 0.5) / k;
          V += s0 * (1 + 12 * e * strana * x / (B * B)) * b * (B / 2 - x0) / k * 1e-3;
        }
        ASSERT_LE(V / (b * r.d) / r.vRdc, eta * (1 + 1e-9)) << "primjer " << i;
      }
  }
  EXPECT_GT(odrezanih, 60);
}

// The search for hPotrebno ends at 3000 mm, also from a thickness that is no
// multiple of 10 below it.
TEST(Temelj, PotrebnaDebljinaDo3000) {
  const TUlaz u = Temelj(400, 400, 9000, 9000, 2995, 20, 100, 30, 19770);
  const TRez r = Izracunaj(u);
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  ASSERT_NE(r.Stanje, stNijePotrebna);
  EXPECT_EQ(r.Temelj.hPotrebno, 3000);
}

}  // namespace
