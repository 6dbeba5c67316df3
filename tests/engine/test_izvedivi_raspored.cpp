// A layout is only adopted when it can be built: the studs it places keep
// clear of the openings and the heads of neighbouring rails keep clear of
// each other; what the schedule counts is what it places.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/ploca/iskaz_armature.h"
#include "engine/proracun.h"
#include "engine/ploca/raspored.h"
#include "engine/ploca/razmak_mozdanika.h"
#include "engine/zapisi.h"

namespace {

TRez Izracunaj(const TUlaz& u) {
  TRez r;
  Proracunaj(u, r);
  return r;
}

TOtvor Pravokutni(double x, double y, double a, double b) { return {voPravokutni, x, y, a, b, 0}; }
TOtvor Okrugli(double x, double y, double D) { return {voOkrugli, x, y, 0, 0, D}; }

// Smallest distance between centres of studs on different rails, every pair.
double NajmanjiRazmak(const std::vector<TSipka>& s) {
  double m = INFINITY;
  for (std::size_t i = 0; i < s.size(); ++i)
    for (std::size_t j = i + 1; j < s.size(); ++j)
      if (s[i].Krak != s[j].Krak) m = std::min(m, std::hypot(s[i].T.X - s[j].T.X, s[i].T.Y - s[j].T.Y));
  return m;
}

// Everything the drawings and the schedule rely on, for one adopted layout.
void OcekujIzvedivo(const TUlaz& u, const TRez& r) {
  const std::vector<TSipka> sipke = SipkeRasporeda(r);
  const TSpecifikacija s = Specifikacija(u, r);
  EXPECT_EQ(static_cast<long long>(sipke.size()), BrojSipki(r));
  EXPECT_EQ(s.Ukupno, BrojSipki(r));
  long long poTipovima = 0, krakova = 0;
  for (const TTipKraka& t : s.Tipovi) {
    poTipovima += static_cast<long long>(t.Sipki) * t.Komada;
    krakova += t.Komada;
  }
  if (u.VrstaArmature == vaMozdanici) {
    EXPECT_EQ(poTipovima, s.Ukupno);
    EXPECT_EQ(krakova, r.BrojKrakova);
  }
  const TIzostavljeneSipke bez = IzostavljeneSipke(r);
  EXPECT_EQ(static_cast<long long>(r.BrojKrakova) * r.BrojOpsega - bez.UzOtvor - bez.UzKut, BrojSipki(r));
  // every rail keeps at least one bar
  std::vector<int> naKraku(r.Krakovi.size(), 0);
  for (const TSipka& t : sipke) ++naKraku[t.Krak];
  for (const int n : naKraku) EXPECT_GT(n, 0);
  // a head (3 fiSw) or a leg keeps the cover c from every opening's face
  const double glava = (u.VrstaArmature == vaMozdanici ? 1.5 : 0.5) * u.fiSw;
  for (const TSipka& t : sipke)
    for (const TOtvor& o : u.Otvori) {
      EXPECT_GT(UdaljenostOdOtvora(o, t.T.X, t.T.Y), 0) << "u otvoru";
      EXPECT_GE(UdaljenostOdOtvora(o, t.T.X, t.T.Y), glava + u.c - 1e-6);
    }
  if (u.VrstaArmature == vaMozdanici && r.Krakovi.size() > 1) {
    EXPECT_GE(NajmanjiRazmak(sipke), PotrebniRazmakMozdanika(u) - 1e-6);
    EXPECT_NEAR(r.sMozdanika, NajmanjiRazmak(sipke), 1e-9);
  }
  EXPECT_GE(r.AswUsv, r.AswPot - 1e-6);
}

// The reviewers' cases: a rail shortened beside an opening, an opening near a
// corner, an edge column with an opening, the worked example with Ø20.
TEST(IzvediviRaspored, Slucajevi) {
  struct TSlucaj {
    const char* Ime;
    std::function<void(TUlaz&)> Izmjena;
    int NajviseKrakova;     // the layout of a buildable search
    long long Izostavljeno; // bars short of BrojKrakova × BrojOpsega
  };
  const TSlucaj slucajevi[] = {
      {"dva otvora, krak skraćen",
       [](TUlaz& u) {
         u.VEd = 650;
         u.Otvori = {Pravokutni(0, 560, 300, 150), Okrugli(-560, -300, 160)};
       },
       17, 3},
      // the counts are per kind of segment, so the rails the corner's sector
      // takes are made up on every corner: many rails, but none clashing
      {"otvor uz kut",
       [](TUlaz& u) {
         u.VEd = 620;
         u.Otvori = {Pravokutni(620, 560, 220, 160)};
       },
       44, 21},
      // the corner studs were 39 mm apart, below 3 · 10 + 10
      {"rubni 500 x 500 s otvorom",
       [](TUlaz& u) {
         u.Polozaj = poRubni;
         u.cx = u.cy = 500;
         u.h = 250;
         u.ax = 100;
         u.VEd = 350;
         u.Otvori = {Pravokutni(300, 500, 200, 150)};
       },
       17, 3},
      {"zadani, Ø20", [](TUlaz& u) { u.fiSw = 20; }, 16, 4},
  };
  for (const TSlucaj& sl : slucajevi) {
    SCOPED_TRACE(sl.Ime);
    TUlaz u = ZadaniUlaz();
    sl.Izmjena(u);
    const TRez r = Izracunaj(u);
    ASSERT_EQ(r.Stanje, stPotrebna) << r.Napomene;
    EXPECT_LE(r.BrojKrakova, sl.NajviseKrakova);
    if (sl.Izostavljeno >= 0) {
      EXPECT_EQ(static_cast<long long>(r.BrojKrakova) * r.BrojOpsega - BrojSipki(r), sl.Izostavljeno);
    }
    EXPECT_EQ(r.Napomene.find("glave bi se mogle dodirivati"), std::string::npos);
    OcekujIzvedivo(u, r);
  }
}

// Ø20 on the worked example: the same 16 rails, but the middle rail of each
// corner starts at the second row (its first head 51,8 mm from its
// neighbours'), so the first perimeter holds 12 bars; the note says why.
TEST(IzvediviRaspored, KrakoviUzKutPocinjuDalje) {
  TUlaz u = ZadaniUlaz();
  u.fiSw = 20;
  const TRez r = Izracunaj(u);
  ASSERT_EQ(r.Stanje, stPotrebna);
  EXPECT_EQ(r.BrojKrakova, 16);
  int kasnijih = 0;
  for (const TKrak& k : r.Krakovi) {
    const bool srednjiUKutu = r.Obris[k.Segment].Luk && std::fabs(k.Param - 0.5) < 1e-9;
    EXPECT_EQ(PrviRedKraka(r, k), srednjiUKutu ? 1 : 0);
    kasnijih += PrviRedKraka(r, k) > 0;
  }
  EXPECT_EQ(kasnijih, 4);
  EXPECT_EQ(BrojSipki(r), 44);
  EXPECT_EQ(SipkiUNajslabijemOpsegu(r), 12);
  EXPECT_NEAR(r.AswUsv, 12 * std::numbers::pi * 100, 0.05);
  EXPECT_EQ(OpisBrojaSipki(r), "16 krakova × 3 opsega − 4 uz kutove stupa");
  EXPECT_NE(r.Napomene.find("Krakovi uz kutove stupa (4 kraka) počinju dalje od stupa (9.4.3)"),
            std::string::npos);
  const TSpecifikacija s = Specifikacija(u, r);
  ASSERT_EQ(s.Tipovi.size(), 2u);
  EXPECT_EQ(s.Tipovi[0].Sipki + s.Tipovi[1].Sipki, 5);
  for (const TTipKraka& t : s.Tipovi)
    if (t.Sipki == 2) {
      EXPECT_EQ(t.Komada, 4);
      EXPECT_DOUBLE_EQ(t.s0, r.Opsezi[1]);
    }
}

// Parallel rails on a face cannot be saved by starting farther out: with a
// head wider than their spacing on every row, no layout is adopted and the
// outcome says why.
TEST(IzvediviRaspored, NistaIzvedivoKazeZasto) {
  TUlaz u = ZadaniUlaz();
  u.fiSw = 40;  // heads 120 mm, 130 mm apart at least
  const TRez r = Izracunaj(u);
  ASSERT_EQ(r.Stanje, stNemaRasporeda) << r.Napomene;
  EXPECT_TRUE(r.Krakovi.empty());
  EXPECT_NE(r.Napomene.find("pa se glave ne mogu smjestiti"), std::string::npos) << r.Napomene;
  EXPECT_NE(r.Napomene.find("3 Ø + 10 mm = 130 mm"), std::string::npos);
}

// Random columns with openings: every adopted layout is buildable and counted
// as placed.
TEST(IzvediviRaspored, SvojstvaSlucajnihStupova) {
  std::mt19937 g(20261217);
  auto jednoliko = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  int usvojenih = 0, kasnijih = 0, kracih = 0;
  for (int n = 0; n < 60; ++n) {
    TUlaz u = ZadaniUlaz();
    u.Oblik = g() % 4 == 0 ? obOkrugli : obPravokutni;
    u.Polozaj = static_cast<TPolozaj>(g() % 3);
    u.cx = std::round(jednoliko(250, 700));
    u.cy = std::round(jednoliko(250, 700));
    u.D = std::round(jednoliko(300, 700));
    u.ax = u.Polozaj == poUnutarnji ? 0 : std::round(jednoliko(0, 300));
    u.ay = u.Polozaj == poKutni ? std::round(jednoliko(0, 300)) : 0;
    u.h = std::round(jednoliko(220, 350));
    u.fiSw = std::vector<double>{8, 10, 12, 14, 16, 20}[g() % 6];
    u.VrstaArmature = g() % 5 == 0 ? vaVilice : vaMozdanici;
    // about 1,1 to 1,7 times what the slab carries without reinforcement
    const double d = u.h - 46, u1 = (u.Oblik == obOkrugli ? 3.14 * u.D : 2 * (u.cx + u.cy)) + 4 * 3.14 * d;
    const double dio = u.Polozaj == poUnutarnji ? 1.0 : u.Polozaj == poRubni ? 0.45 : 0.25;
    u.VEd = std::round(jednoliko(1.1, 1.7) * 0.5 * dio * u1 * d / 1000);
    u.kMax = 2;
    const int otvora = 1 + static_cast<int>(g() % 2);
    for (int k = 0; k < otvora; ++k) {
      const double x = std::round(jednoliko(-900, 900)), y = std::round(jednoliko(-900, 900));
      if (g() % 2)
        u.Otvori.push_back(Okrugli(x, y, std::round(jednoliko(80, 300))));
      else
        u.Otvori.push_back(Pravokutni(x, y, std::round(jednoliko(80, 350)), std::round(jednoliko(80, 350))));
    }
    const TRez r = Izracunaj(u);
    if (r.Stanje != stPotrebna) continue;
    SCOPED_TRACE("slučaj " + std::to_string(n));
    ++usvojenih;
    const TIzostavljeneSipke bez = IzostavljeneSipke(r);
    kasnijih += bez.UzKut > 0;
    kracih += bez.UzOtvor > 0;
    OcekujIzvedivo(u, r);
  }
  // the sample reaches the rules it is meant to test
  EXPECT_GT(usvojenih, 15);
  EXPECT_GT(kracih, 0) << usvojenih;
  EXPECT_GT(kasnijih, 0) << usvojenih;
}

}  // namespace
