#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/tekst/format_broj.h"
#include "engine/proracun.h"
#include "engine/provjera.h"
#include "engine/polja_ulaza.h"
#include "engine/zapisi.h"

// Every number of a TRez in record order (test_fuzz.cpp).
std::vector<double> SviBrojeviRezultata(const TRez& Rez);

namespace {

const char* const NapomenaPriblizno =
    "Približne vrijednosti beta vrijede samo za pridržane sustave kod kojih se susjedni rasponi "
    "ne razlikuju više od 25 % (6.4.3(6)).";
const char* const NapomenaKMax =
    "Naprezanje vEd,1 veće je od kmax · vRd,c (6.4.5(1)): armatura za proboj ne može preuzeti "
    "toliku silu; povećajte debljinu ploče ili razred betona.";
const char* const NapomenaVRdMax =
    "Prekoračena je najveća nosivost uz rub stupa: povećajte debljinu ploče, razred betona ili "
    "dimenzije stupa.";

TRez Izracunaj(const std::function<void(TUlaz&)>& Izmjena = {}) {
  TUlaz u = ZadaniUlaz();
  if (Izmjena) Izmjena(u);
  TRez r;
  Proracunaj(u, r);
  return r;
}

// Slab 260 / cover 30 / bars 16 gives d = 214 mm: 0.75d = 160.5 mm.
void D214(TUlaz& u) { u.h = 260; }

TEST(Proracun, ZadaniPrimjerPoljePoPolje) {
  const TRez r = Izracunaj();
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  EXPECT_EQ(r.Greske, "");
  EXPECT_EQ(r.Napomene, NapomenaPriblizno);
  EXPECT_EQ(r.Stanje, stPotrebna);

  EXPECT_DOUBLE_EQ(r.VEdN, 700000);
  EXPECT_DOUBLE_EQ(r.PolaX, 200);
  EXPECT_DOUBLE_EQ(r.PolaY, 200);
  EXPECT_DOUBLE_EQ(r.bEkv, 0);
  EXPECT_DOUBLE_EQ(r.dx, 212);
  EXPECT_DOUBLE_EQ(r.dy, 196);
  EXPECT_DOUBLE_EQ(r.d, 204);
  EXPECT_NEAR(r.asx, 1608.5, 0.05);
  EXPECT_NEAR(r.asy, 1608.5, 0.05);
  EXPECT_NEAR(r.rhoL, 0.00789, 0.000005);
  EXPECT_DOUBLE_EQ(r.fcd, 20);
  EXPECT_NEAR(r.fywd, 434.78, 0.005);
  EXPECT_DOUBLE_EQ(r.fywdEf, 301);
  EXPECT_DOUBLE_EQ(r.ni, 0.528);
  EXPECT_DOUBLE_EQ(r.u0, 1600);
  EXPECT_NEAR(r.u1, 4163.5, 0.05);
  EXPECT_DOUBLE_EQ(r.beta, 1.15);
  EXPECT_NEAR(r.vEd0, 2.466, 0.0005);
  EXPECT_NEAR(r.vEd1, 0.948, 0.0005);
  EXPECT_NEAR(r.vRdMax, 4.224, 1e-12);
  EXPECT_NEAR(r.k, 1.990, 0.0005);
  EXPECT_NEAR(r.CRdc, 0.12, 1e-15);
  EXPECT_NEAR(r.vMin, 0.538, 0.0005);
  EXPECT_NEAR(r.vRdcRho, 0.686, 0.0005);
  EXPECT_DOUBLE_EQ(r.vRdc, r.vRdcRho);
  EXPECT_NEAR(r.uoutEf, 5754.6, 0.05);
  EXPECT_NEAR(r.rOut, 661.2, 0.05);
  EXPECT_DOUBLE_EQ(r.sr, 150);
  EXPECT_DOUBLE_EQ(r.s0, 100);
  EXPECT_NEAR(r.AswPot, 599.6, 0.05);
  EXPECT_NEAR(r.rZadnjiMin, 355.2, 0.05);
  EXPECT_EQ(r.BrojOpsega, 3);
  EXPECT_EQ(r.Opsezi, (TDoubles{100, 250, 400}));
  EXPECT_DOUBLE_EQ(r.rZadnji, 400);
  EXPECT_DOUBLE_EQ(r.stInMax, 306);
  EXPECT_DOUBLE_EQ(r.stOutMax, 408);
  EXPECT_DOUBLE_EQ(r.aRub, 50);
  EXPECT_DOUBLE_EQ(r.VisinaSipke, 190);
}

TEST(Proracun, MaterijaliIVisina) {
  // fck 12: nu = 0.6 (1 - 12/250)
  EXPECT_DOUBLE_EQ(Izracunaj([](TUlaz& u) { u.fck = 12; }).ni, 0.5712);
  // h 246 gives d = 200: k = 1 + sqrt(1) reaches the cap exactly
  const TRez d200 = Izracunaj([](TUlaz& u) { u.h = 246; });
  EXPECT_DOUBLE_EQ(d200.d, 200);
  EXPECT_DOUBLE_EQ(d200.k, 2.0);
  const TRez d201 = Izracunaj([](TUlaz& u) { u.h = 247; });
  EXPECT_GT(d201.d, 200);
  EXPECT_LT(d201.k, 2.0);
  // fywd,ef = 250 + 0.25d when fywd is larger, fywd when it is smaller
  EXPECT_DOUBLE_EQ(Izracunaj([](TUlaz& u) {
                     u.fywk = 400;
                     u.gamaS = 2.0;
                   }).fywdEf,
                   200);
}

TEST(Proracun, RhoLJeOgranicen) {
  const TRez r = Izracunaj([](TUlaz& u) {
    u.fix = u.fiy = 32;
    u.sx = u.sy = 50;
  });
  ASSERT_GT(r.rhoLx * r.rhoLy, 0.0004);
  EXPECT_EQ(r.rhoL, 0.02);
}

// 400 kN with beta given by hand; kmax at its top so that only vRd,max limits.
TRez RucniBeta(double Beta) {
  return Izracunaj([&](TUlaz& u) {
    u.VEd = 400;
    u.kMax = 2.5;
    u.BetaNacin = bnRucno;
    u.BetaRucno = Beta;
  });
}

// Beta nudged ulp by ulp until the stress equals the resistance exactly.
double BetaZaJednakost(double TRez::*Naprezanje, double TRez::*Otpornost) {
  const TRez r0 = RucniBeta(1);
  double beta = r0.*Otpornost / r0.*Naprezanje;
  for (int i = 0; i < 64; ++i) {
    const TRez r = RucniBeta(beta);
    if (r.*Naprezanje == r.*Otpornost) return beta;
    beta = std::nextafter(beta, r.*Naprezanje < r.*Otpornost ? 1e9 : 0.0);
  }
  return 0;
}

TEST(Proracun, IshodPriJednakosti) {
  // vEd1 equal to vRd,c needs no reinforcement
  const double b1 = BetaZaJednakost(&TRez::vEd1, &TRez::vRdc);
  ASSERT_GT(b1, 1);
  TRez r = RucniBeta(b1);
  ASSERT_EQ(r.vEd1, r.vRdc);
  EXPECT_TRUE(r.Izracunato) << r.Greske;
  EXPECT_EQ(r.Stanje, stNijePotrebna);
  EXPECT_EQ(r.sr, 0);
  EXPECT_TRUE(r.Opsezi.empty());
  EXPECT_GT(r.rOut, 0);
  EXPECT_DOUBLE_EQ(r.VisinaSipke, 190);
  EXPECT_EQ(RucniBeta(b1 * (1 + 1e-12)).Stanje, stPotrebna);

  // vEd0 equal to vRd,max is still within the resistance at the column face
  const double b0 = BetaZaJednakost(&TRez::vEd0, &TRez::vRdMax);
  ASSERT_GT(b0, 1);
  r = RucniBeta(b0);
  ASSERT_EQ(r.vEd0, r.vRdMax);
  EXPECT_TRUE(r.Stanje == stPotrebna || r.Stanje == stNemaRasporeda);
  EXPECT_EQ(r.Napomene.find(NapomenaVRdMax), std::string::npos);
  EXPECT_EQ(RucniBeta(b0 * (1 + 1e-12)).Stanje, stPrekoracenVRdMax);
}

// vEd,0/vRd,max 1,67 governs over vEd,1/(kmax·vRd,c) 1,58 with kmax 2,5; both
// fail and both are noted.
TEST(Proracun, PrekoracenVRdMax) {
  const TRez r = Izracunaj([](TUlaz& u) { u.VEd = 2000; u.kMax = 2.5; });
  ASSERT_TRUE(r.Izracunato);
  EXPECT_EQ(r.Stanje, stPrekoracenVRdMax);
  EXPECT_EQ(r.MjerodavnaProvjera, pvRdMax);
  EXPECT_NEAR(r.Iskoristenost, 1.668, 0.0005);
  EXPECT_EQ(r.Napomene,
            std::string(NapomenaPriblizno) + "\r\n" + NapomenaVRdMax + "\r\n" + NapomenaKMax);
  EXPECT_GT(r.uoutEf, 0);
  EXPECT_GT(r.rOut, 0);
  EXPECT_DOUBLE_EQ(r.VisinaSipke, 190);
  EXPECT_EQ(r.sr, 0);
  EXPECT_EQ(r.s0, 0);
  EXPECT_EQ(r.BrojOpsega, 0);
  EXPECT_TRUE(r.Opsezi.empty());
  EXPECT_TRUE(r.Krakovi.empty());
}

// 6.4.5(1) with A1:2014: vEd,1 of the worked example is 1.3821 vRd,c.
TEST(Proracun, KMaxOgranicavaNosivostSArmaturom) {
  const TRez zadani = Izracunaj();
  EXPECT_DOUBLE_EQ(zadani.kMaxVRdc, 1.5 * zadani.vRdc);
  const double omjer = zadani.vEd1 / zadani.vRdc;
  struct Slucaj {
    double kMax;
    TStanje Stanje;
  };
  for (const Slucaj& s : {Slucaj{omjer * (1 + 1e-12), stPotrebna},
                          Slucaj{omjer * (1 - 1e-12), stPrekoracenKMax}}) {
    const TRez r = Izracunaj([&](TUlaz& u) { u.kMax = s.kMax; });
    SCOPED_TRACE(s.kMax);
    EXPECT_TRUE(r.Izracunato) << r.Greske;
    EXPECT_EQ(r.Stanje, s.Stanje);
    EXPECT_EQ(r.Napomene.find(NapomenaVRdMax), std::string::npos);
    EXPECT_EQ(r.Napomene.find(NapomenaKMax) != std::string::npos, s.Stanje == stPrekoracenKMax);
  }
  // failed like vRd,max: no spacing, rows or rails, but uout is there
  const TRez r = Izracunaj([&](TUlaz& u) { u.kMax = 1.3; });
  EXPECT_EQ(r.Napomene, std::string(NapomenaPriblizno) + "\r\n" + NapomenaKMax);
  EXPECT_LT(r.vEd0, r.vRdMax);
  EXPECT_NEAR(r.kMaxVRdc, 1.3 * 0.686, 0.0005);
  EXPECT_GT(r.rOut, 0);
  EXPECT_EQ(r.sr, 0);
  EXPECT_TRUE(r.Opsezi.empty());
  EXPECT_TRUE(r.Krakovi.empty());
  // reinforcement not needed: kmax plays no part
  EXPECT_EQ(Izracunaj([](TUlaz& u) { u.VEd = 400; u.kMax = 1.0; }).Stanje, stNijePotrebna);
}

TEST(Proracun, VMinKoeficijent) {
  const TRez r = Izracunaj([](TUlaz& u) { u.vMinKoef = 0.05; });
  EXPECT_NEAR(r.vMin, 0.05 * std::pow(r.k, 1.5) * std::sqrt(30.0), 1e-12);
  EXPECT_NEAR(r.vMin, 0.538 / 0.035 * 0.05, 0.001);
  // vmin now governs vRd,c
  EXPECT_DOUBLE_EQ(r.vRdc, r.vMin);
}

// 9.3.2(1): h 400 kN needs reinforcement at 1.12 vRd,c in both slabs.
TEST(Proracun, NajmanjaDebljinaSArmaturom) {
  const std::string Napomena =
      "Ploča s armaturom za proboj mora biti debljine najmanje 200 mm (9.3.2(1)).";
  EXPECT_EQ(NapomenaPretankaPloca, Napomena);
  struct Slucaj {
    double h;
    TStanje Stanje;
  };
  for (const Slucaj& s : {Slucaj{199, stNemaRasporeda}, Slucaj{200, stPotrebna}}) {
    const TRez r = Izracunaj([&](TUlaz& u) {
      u.h = s.h;
      u.VEd = 400;
    });
    SCOPED_TRACE(s.h);
    EXPECT_TRUE(r.Izracunato) << r.Greske;
    EXPECT_EQ(r.Stanje, s.Stanje);
    EXPECT_EQ(r.PretankaPloca, s.Stanje == stNemaRasporeda);
    EXPECT_EQ(r.Napomene.find(Napomena) != std::string::npos, s.Stanje == stNemaRasporeda);
    // the rows and the required area stay for the report
    EXPECT_EQ(r.BrojOpsega, 2);
    EXPECT_GT(r.AswPot, 0);
    EXPECT_EQ(r.Krakovi.empty(), s.Stanje == stNemaRasporeda);
  }
  // h 160 with VEd 420 used to get a layout; by default it now fails kmax
  const TRez r = Izracunaj([](TUlaz& u) { u.h = 160; u.VEd = 420; });
  EXPECT_EQ(r.Stanje, stPrekoracenKMax);
  EXPECT_EQ(Izracunaj([](TUlaz& u) { u.h = 160; u.VEd = 420; u.kMax = 2; }).PretankaPloca, true);
  // no reinforcement needed: a thin slab is fine
  EXPECT_EQ(Izracunaj([](TUlaz& u) { u.h = 150; u.VEd = 100; }).Stanje, stNijePotrebna);
}

// Tension lowers vRd,c by k1 sigma_cp: 0.686 - 0.1 * 6.86 is at 0.
TEST(Proracun, VRdcNijePozitivan) {
  for (const double sigma : {-6.86, -10.0}) {
    const TRez r = Izracunaj([&](TUlaz& u) { u.sigmaCp = sigma; });
    EXPECT_FALSE(r.Izracunato);
    EXPECT_EQ(r.Greske, "Vlačno naprezanje u ploči sigma,cp = " + FormatBroj(sigma, 2) +
                            " MPa toliko je veliko da nosivost vRd,c nije veća od 0 (6.47).");
    EXPECT_EQ(r.uoutEf, 0);
  }
  EXPECT_TRUE(Izracunaj([](TUlaz& u) { u.sigmaCp = -6.8; }).Izracunato);
}

TEST(Proracun, ZadaniRadijalniRazmak) {
  // exactly 0.75d passes
  TRez r = Izracunaj([](TUlaz& u) { u.sr = 153; });
  EXPECT_TRUE(r.Izracunato) << r.Greske;
  EXPECT_DOUBLE_EQ(r.sr, 153);

  r = Izracunaj([](TUlaz& u) { u.sr = 153.01; });
  EXPECT_FALSE(r.Izracunato);
  EXPECT_EQ(r.Stanje, stPotrebna);
  EXPECT_EQ(r.Greske, "Zadani radijalni razmak sr ne smije biti veći od 0,75 d = 153 mm (9.4.3).");
  // the values up to the spacing stay for the caller
  EXPECT_DOUBLE_EQ(r.sr, 153.01);
  EXPECT_DOUBLE_EQ(r.s0, 100);
  EXPECT_NEAR(r.rOut, 661.2, 0.05);
  EXPECT_TRUE(r.Opsezi.empty());

  // 0.75 * 214 = 160.5 is shown as 161
  r = Izracunaj([](TUlaz& u) {
    D214(u);
    u.sr = 160.51;
  });
  EXPECT_EQ(r.Greske, "Zadani radijalni razmak sr ne smije biti veći od 0,75 d = 161 mm (9.4.3).");
}

TEST(Proracun, ZadaniPrviRed) {
  TRez r = Izracunaj([](TUlaz& u) { u.s0 = 61.2; });  // 0.3d
  EXPECT_TRUE(r.Izracunato) << r.Greske;
  r = Izracunaj([](TUlaz& u) { u.s0 = 102; });  // 0.5d
  EXPECT_TRUE(r.Izracunato) << r.Greske;

  for (const double s0 : {61.1, 102.01}) {
    r = Izracunaj([&](TUlaz& u) { u.s0 = s0; });
    EXPECT_FALSE(r.Izracunato);
    EXPECT_EQ(r.Greske, "Zadani razmak s0 mora biti između 0,3 d = 61 mm i 0,5 d = 102 mm (9.4.3).");
  }

  // both errors, in order
  r = Izracunaj([](TUlaz& u) {
    u.sr = 200;
    u.s0 = 20;
  });
  EXPECT_EQ(r.Greske,
            "Zadani radijalni razmak sr ne smije biti veći od 0,75 d = 153 mm (9.4.3).\r\n"
            "Zadani razmak s0 mora biti između 0,3 d = 61 mm i 0,5 d = 102 mm (9.4.3).");
  EXPECT_EQ(r.Stanje, stPotrebna);
}

TEST(Proracun, AutomatskiRazmaci) {
  // d = 214: 160.5 -> 160, 107 -> 105
  const TRez r = Izracunaj(D214);
  EXPECT_DOUBLE_EQ(r.sr, 160);
  EXPECT_DOUBLE_EQ(r.s0, 105);
  EXPECT_DOUBLE_EQ(r.Opsezi.front(), 105);
}

TEST(Proracun, DvaRedaKadJeUoutBlizu) {
  // rOut - 1.5d falls below s0 + sr
  const TRez r = Izracunaj([](TUlaz& u) { u.VEd = 560; });
  ASSERT_EQ(r.Stanje, stPotrebna);
  ASSERT_LT(r.rOut - 1.5 * r.d, r.s0 + r.sr);
  EXPECT_DOUBLE_EQ(r.rZadnjiMin, 250);
  EXPECT_EQ(r.BrojOpsega, 2);
  EXPECT_EQ(r.Opsezi, (TDoubles{100, 250}));
  EXPECT_DOUBLE_EQ(r.rZadnji, 250);
}

TEST(Proracun, RezultatSeBriseNaPocetku) {
  TRez r;
  Proracunaj(ZadaniUlaz(), r);
  ASSERT_FALSE(r.Krakovi.empty());

  TUlaz los = ZadaniUlaz();
  los.h = 50;
  los.c = 60;
  Proracunaj(los, r);
  EXPECT_FALSE(r.Izracunato);
  EXPECT_EQ(r.Greske,
            "Debljina ploče mora biti najmanje 100 mm.\r\n"
            "Statička visina nije pozitivna: provjerite h, c i promjere šipki.");
  EXPECT_EQ(r.Napomene, "");
  EXPECT_EQ(r.Stanje, stNijePotrebna);
  EXPECT_TRUE(r.Opsezi.empty());
  EXPECT_TRUE(r.Krakovi.empty());
  for (const double x : SviBrojeviRezultata(r)) EXPECT_EQ(x, 0);
}

// d = 6 mm: 0.75d = 4.5 mm leaves no 5 mm step for sr.
TEST(Proracun, PremalaStatickaVisinaZaAutomatskiSr) {
  const TRez r = Izracunaj([](TUlaz& u) {
    u.h = 100;
    u.c = 92;
    u.fix = u.fiy = 2;
    u.VEd = 10;  // vEd,1 = 2.04 vRd,c
    u.kMax = 2.5;
    u.s0 = 2.5;
  });
  ASSERT_DOUBLE_EQ(r.d, 6);
  EXPECT_FALSE(r.Izracunato);
  EXPECT_EQ(r.Stanje, stPotrebna);
  EXPECT_EQ(r.Greske,
            "Statička visina je premala za automatski radijalni razmak sr (0,75 d < 5 mm).");
  EXPECT_TRUE(r.Opsezi.empty());
}

TEST(Proracun, NajviseDvijestoOpsega) {
  // (355.23 - 100) / sr rows beyond the first
  TRez r = Izracunaj([](TUlaz& u) { u.sr = 1; });
  EXPECT_FALSE(r.Izracunato);
  EXPECT_EQ(r.Stanje, stPotrebna);
  EXPECT_EQ(r.Greske, "Broj opsega armature bio bi veći od 200: povećajte radijalni razmak sr.");
  EXPECT_EQ(r.BrojOpsega, 0);
  EXPECT_TRUE(r.Opsezi.empty());

  // a tiny given sr fails the same way instead of allocating
  r = Izracunaj([](TUlaz& u) { u.sr = 1e-300; });
  EXPECT_EQ(r.Greske, "Broj opsega armature bio bi veći od 200: povećajte radijalni razmak sr.");

  // 198.5 spacings round up to 199: exactly 200 rows
  r = Izracunaj([](TUlaz& u) { u.sr = 255.23 / 198.5; });
  EXPECT_TRUE(r.Izracunato) << r.Greske;
  EXPECT_EQ(r.BrojOpsega, 200);
  EXPECT_EQ(r.Opsezi.size(), 200u);
}

TEST(Proracun, NekonacanRezultatJeGreska) {
  // Mx * 10^6 / VEdN overflows although every input is finite
  TRez r = Izracunaj([](TUlaz& u) {
    u.Mx = 1e308;
    u.VEd = 0.001;
  });
  EXPECT_FALSE(r.Izracunato);
  EXPECT_EQ(r.Greske, "Rezultat proračuna nije konačan broj: provjerite ulazne vrijednosti (ex).");

  // NaN in an unchecked national parameter
  r = Izracunaj([](TUlaz& u) { u.sigmaCp = std::nan(""); });
  EXPECT_FALSE(r.Izracunato);
  EXPECT_NE(r.Greske.find("Rezultat proračuna nije konačan broj"), std::string::npos);
  EXPECT_NE(r.Greske.find("vRdc"), std::string::npos);

  // an infinite column side passes validation but has no finite perimeter
  r = Izracunaj([](TUlaz& u) { u.cx = INFINITY; });
  EXPECT_FALSE(r.Izracunato);
  EXPECT_NE(r.Greske.find("u1"), std::string::npos);
}

TEST(Proracun, VelikeKonacneVrijednosti) {
  for (const TPolozaj polozaj : {poUnutarnji, poRubni, poKutni})
    for (const TPoljeUlaza& polje : PoljaUlaza)
      for (const double v : {1e300, -1e300, 1.7e308}) {
        const TRez r = Izracunaj([&](TUlaz& u) {
          u.Polozaj = polozaj;
          u.BetaNacin = bnIzMomenata;
          u.*polje.Clan = v;
        });
        EXPECT_EQ(r.Izracunato, r.Greske.empty());
        if (r.Izracunato) {
          for (const double x : SviBrojeviRezultata(r)) ASSERT_TRUE(std::isfinite(x));
        }
      }
}

}  // namespace

// The check that governs: the one with the largest η of the checks that apply;
// the outcome of a failing design is that check's.
TEST(Proracun, MjerodavnaProvjera) {
  struct Slucaj {
    const char* Opis;
    std::function<void(TUlaz&)> Izmjena;
    TStanje Stanje;
    TMjerodavnaProvjera Provjera;
  };
  const Slucaj slucajevi[] = {
      // both fail: vRd,max at 1,67 over kmax·vRd,c at 1,58
      {"vRd,max", [](TUlaz& u) { u.VEd = 2000; u.kMax = 2.5; }, stPrekoracenVRdMax, pvRdMax},
      // both fail: kmax·vRd,c at 2,63 over vRd,max at 1,67
      {"vRd,max i kmax", [](TUlaz& u) { u.VEd = 2000; }, stPrekoracenKMax, pvKMax},
      {"kmax", [](TUlaz& u) { u.kMax = 1.3; }, stPrekoracenKMax, pvKMax},
      // passes vRd,max (eta 0,73), fails only kmax·vRd,c
      {"S7", [](TUlaz& u) { u.h = 200; u.VEd = 900; }, stPrekoracenKMax, pvKMax},
      {"9.3.2(1)", [](TUlaz& u) { u.h = 199; u.VEd = 400; }, stNemaRasporeda, pvDebljina},
      {"bez armature", [](TUlaz& u) { u.VEd = 100; }, stNijePotrebna, pvRdc},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.Opis);
    const TRez r = Izracunaj(s.Izmjena);
    ASSERT_TRUE(r.Izracunato) << r.Greske;
    EXPECT_EQ(r.Stanje, s.Stanje);
    EXPECT_EQ(r.MjerodavnaProvjera, s.Provjera);
    EXPECT_EQ(r.Iskoristenost, NajvecaIskoristenost(r));
    EXPECT_EQ(NajvecaIskoristenost(r), IskoristenostProvjere(r, s.Provjera) > 0
                                           ? IskoristenostProvjere(r, s.Provjera)
                                           : std::numeric_limits<double>::infinity());
  }
  const TRez s7 = Izracunaj([](TUlaz& u) { u.h = 200; u.VEd = 900; });
  EXPECT_LT(s7.vEd0, s7.vRdMax);
  EXPECT_EQ(RazlogNeuspjeha(s7).find("vRd,max"), std::string::npos);

  // a reinforced design: the governing check carries the largest eta
  const TRez r = Izracunaj();
  ASSERT_EQ(r.Stanje, stPotrebna);
  EXPECT_TRUE(r.MjerodavnaProvjera == pvKMax || r.MjerodavnaProvjera == pvRdcs ||
              r.MjerodavnaProvjera == pvRdMax);
  EXPECT_DOUBLE_EQ(IskoristenostProvjere(r, r.MjerodavnaProvjera), NajvecaIskoristenost(r));
  EXPECT_NEAR(NajvecaIskoristenost(r), 1.3821 / 1.5, 0.0005);
  EXPECT_EQ(r.MjerodavnaProvjera, pvKMax);
}
