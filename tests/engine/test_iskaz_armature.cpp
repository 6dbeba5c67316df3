#include <gtest/gtest.h>

#include <functional>

#include "engine/proracun.h"
#include "engine/ploca/iskaz_armature.h"
#include "engine/zapisi.h"

namespace {

TUlaz Ulaz(const std::function<void(TUlaz&)>& Izmjena = {}) {
  TUlaz u = ZadaniUlaz();
  if (Izmjena) Izmjena(u);
  return u;
}

TRez Izracunaj(const TUlaz& u) {
  TRez r;
  Proracunaj(u, r);
  return r;
}

// Worked example: 16 rails x 3 studs of fi 10, h - 2c = 250 - 60 = 190 mm.
// Mass by hand: 48 x (pi/4 x 10^2 = 78.54 mm2) x 190 mm = 716 283 mm3;
// x 7850 kg/m3 = 5.623 kg. Rail: 150/2 before the first stud, 2 x 150 between
// the first and the last, 30 beyond it = 405 mm.
TEST(Specifikacija, ZadaniPrimjerMozdanici) {
  const TUlaz u = Ulaz();
  const TSpecifikacija s = Specifikacija(u, Izracunaj(u));
  ASSERT_TRUE(s.Postoji);
  EXPECT_EQ(s.Vrsta, vaMozdanici);
  EXPECT_EQ(s.Promjer, 10);
  EXPECT_EQ(s.Visina, 190);
  ASSERT_EQ(s.Tipovi.size(), 1u);
  EXPECT_EQ(s.Tipovi[0].Sipki, 3);
  EXPECT_EQ(s.Tipovi[0].Komada, 16);
  EXPECT_NEAR(s.Tipovi[0].s0, 100, 1e-9);
  EXPECT_NEAR(s.Tipovi[0].sr, 150, 1e-9);
  EXPECT_NEAR(s.Tipovi[0].Duljina, 405, 1e-9);
  EXPECT_EQ(s.Ukupno, 48);
  EXPECT_NEAR(s.Masa, 5.623, 0.0005);
}

TEST(Specifikacija, ViliceKrakoviPutaRedovi) {
  const TUlaz u = Ulaz([](TUlaz& u) { u.VrstaArmature = vaVilice; });
  const TRez r = Izracunaj(u);
  const TSpecifikacija s = Specifikacija(u, r);
  ASSERT_TRUE(s.Postoji);
  EXPECT_TRUE(s.Tipovi.empty());
  EXPECT_EQ(s.KrakovaURedu, r.BrojKrakova);
  EXPECT_EQ(s.Redova, r.BrojOpsega);
  EXPECT_EQ(s.Ukupno, static_cast<std::int64_t>(r.BrojKrakova) * r.BrojOpsega);
  EXPECT_NEAR(s.Masa, Specifikacija(Ulaz(), Izracunaj(Ulaz())).Masa * s.Ukupno / 48, 1e-9);
}

// The counts are rails x rows for every column shape and position.
TEST(Specifikacija, BrojeviZaOblikeIPolozaje) {
  const std::function<void(TUlaz&)> Slucajevi[] = {
      [](TUlaz& u) { u.Oblik = obOkrugli; u.D = 400; },
      [](TUlaz& u) { u.Polozaj = poRubni; u.ax = 300; u.VEd = 400; },
      [](TUlaz& u) { u.Polozaj = poKutni; u.ax = 300; u.ay = 300; u.VEd = 250; },
      [](TUlaz& u) { u.cx = 600; u.cy = 300; },
  };
  for (const auto& Izmjena : Slucajevi) {
    TUlaz u = Ulaz(Izmjena);
    u.kMax = 2.0;  // the D 400 column needs 1.506 vRd,c
    const TRez r = Izracunaj(u);
    ASSERT_EQ(r.Stanje, stPotrebna);
    const TSpecifikacija s = Specifikacija(u, r);
    ASSERT_TRUE(s.Postoji);
    std::int64_t krakova = 0, sipki = 0;
    for (const TTipKraka& t : s.Tipovi) {
      krakova += t.Komada;
      sipki += std::int64_t{t.Komada} * t.Sipki;
      EXPECT_GT(t.Duljina, (t.Sipki - 1) * t.sr);
    }
    EXPECT_EQ(krakova, r.BrojKrakova);
    EXPECT_EQ(sipki, s.Ukupno);
    EXPECT_EQ(s.Ukupno, std::int64_t{r.BrojKrakova} * r.BrojOpsega);
  }
}

TEST(Specifikacija, BezRasporedaPrazna) {
  const std::function<void(TUlaz&)> Slucajevi[] = {
      [](TUlaz& u) { u.VEd = 100; },                        // not needed
      [](TUlaz& u) { u.VEd = 5000; },                       // VRd,max exceeded
      [](TUlaz& u) { u.fck = 90; u.fywk = 200; u.fiSw = 6; u.h = 300; u.VEd = 1500; },  // no layout
  };
  for (const auto& Izmjena : Slucajevi) {
    TUlaz u = Ulaz(Izmjena);
    u.kMax = 2.0;  // the D 400 column needs 1.506 vRd,c
    const TSpecifikacija s = Specifikacija(u, Izracunaj(u));
    EXPECT_FALSE(s.Postoji);
    EXPECT_EQ(s.Ukupno, 0);
    EXPECT_EQ(s.Masa, 0);
  }
  EXPECT_FALSE(Specifikacija(Ulaz(), TRez{}).Postoji);
}

}  // namespace
