// The project's columns as the floor plan draws them, and a column's input and
// place set together.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "projekt/datoteka_projekta.h"
#include "projekt/model_projekta.h"
#include "projekt/tlocrt_projekta.h"

namespace {

// An 8 m x 6 m slab: A at (3000, 3000) turned 90 degrees, 300 x 500; B 4 m to
// its right; R entered by hand.
TModelProjekta ModelSKatom() {
  TProjekt p;
  TKat k;
  k.Obris = {{0, 0}, {8000, 0}, {8000, 6000}, {0, 6000}};
  k.h = 240;
  p.Kat = k;
  TUlaz a = ZadaniUlaz();
  a.Oznaka = "A";
  a.cx = 300;
  a.cy = 500;
  TUlaz b = ZadaniUlaz();
  b.Oznaka = "B";
  TUlaz r = ZadaniUlaz();
  r.Oznaka = "R";
  p.Stupovi = {a, b, r};
  TMjestoStupa ma;
  ma.NaKatu = true;
  ma.X = 3000;
  ma.Y = 3000;
  ma.Kut = 90;
  TMjestoStupa mb = ma;
  mb.X = 7000;
  mb.Kut = 0;
  p.Mjesta = {ma, mb, {}};
  const std::string dat = testing::TempDir() + "zv_tlocrt_projekta.zelvarinta";
  SpremiProjekt(dat, p);
  TModelProjekta m;
  m.Otvori(dat);
  std::remove(dat.c_str());
  return m;
}

}  // namespace

TEST(TlocrtProjekta, StupoviKakoIhJeProracunUzeoIliKakoSuZadani) {
  TModelProjekta m = ModelSKatom();
  // not calculated: each in its own axes at its own angle, no outcome
  TTlocrtModela t = TlocrtModela(m);
  ASSERT_EQ(t.Redovi, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(t.Stupovi[0].Rez, nullptr);
  EXPECT_EQ(t.Stupovi[0].KutProracuna, 90);
  EXPECT_EQ(t.Stupovi[0].Ulaz->cx, 300);
  EXPECT_EQ(IndeksNaTlocrtu(t, 1), 1);
  EXPECT_EQ(IndeksNaTlocrtu(t, 2), -1);

  m.ProracunajSve();
  t = TlocrtModela(m);
  ASSERT_TRUE(m.Stup(0).ImaRezultat) << m.Stup(0).Greska;
  EXPECT_EQ(t.Stupovi[0].Ulaz, &m.Stup(0).UlazProracuna);
  EXPECT_EQ(t.Stupovi[0].Rez, &m.Stup(0).Rez);
  EXPECT_EQ(t.Stupovi[0].KutProracuna, m.Stup(0).KutProracuna);
  EXPECT_TRUE(m.Stup(0).Izvod.NaKatu);
  EXPECT_EQ(m.Stup(0).UlazProracuna.h, 240);

  // B moved onto A: both rejected by the floor, each still drawn at its own
  // place and angle in its own axes, never turned by a derivation that did not happen
  TUlaz b = m.Stup(1).Ulaz;
  TMjestoStupa mb = m.Stup(1).Mjesto;
  mb.X = 3100;
  mb.Kut = 45;
  b.h = 260;
  m.PostaviStup(1, b, mb);
  EXPECT_EQ(m.Stup(1).Ulaz.h, 260);
  EXPECT_EQ(m.Stup(1).Mjesto.X, 3100);
  ASSERT_FALSE(m.Stup(0).Greska.empty());
  ASSERT_FALSE(m.Stup(1).Greska.empty());
  t = TlocrtModela(m);
  EXPECT_EQ(t.Stupovi[0].Ulaz, &m.Stup(0).Ulaz);
  EXPECT_EQ(t.Stupovi[0].KutProracuna, 90);
  EXPECT_EQ(t.Stupovi[1].KutProracuna, 45);
  EXPECT_EQ(t.Stupovi[1].Rez, &m.Stup(1).Rez);  // drawn as "greška"

  // no floor: nothing on it
  m.PostaviKat(std::nullopt);
  EXPECT_TRUE(TlocrtModela(m).Stupovi.empty());
  EXPECT_FALSE(m.Stup(0).Izvod.NaKatu);
  EXPECT_TRUE(m.Projekt().Mjesta.empty());
}
