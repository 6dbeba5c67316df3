// The floor plan: every column's reinforcement in place and turned with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "drawing/slika_kata.h"
#include "engine/kombinacije.h"
#include "tests/izvrsi.h"
#include "kat/izvod_kata.h"

namespace {

// Corner, edge and interior columns that need studs, some turned, one round,
// one beside a circular opening.
struct TMaliKat {
  TKat Kat;
  std::vector<TUlaz> Ulazi;
  std::vector<TMjestoStupa> Mjesta;
  std::vector<TIzvodStupa> Izvodi;
  std::vector<TRez> Rez;
  std::vector<TStupTlocrtaKata> Stupovi;

  TMaliKat() {
    Kat.Obris = {{-300, -300}, {12300, -300}, {12300, 6300}, {-300, 6300}};
    Kat.Otvori.push_back({voOkrugli, {}, 6900, 3000, 300});
    Kat.h = 250;
    int n = 0;
    for (const double y : {0.0, 3000.0, 6000.0})
      for (const double x : {0.0, 6000.0, 12000.0}) {
        TUlaz u = ZadaniUlaz();
        u.Oznaka = "S" + std::to_string(++n);
        // loads that need studs at a corner, an edge and inside
        const bool rubX = x != 6000, rubY = y != 3000;
        u.VEd = rubX && rubY ? 180 : rubX || rubY ? 300 : 600;
        u.cy = 500;
        if (n == 5) {
          u.Oblik = obOkrugli;
          u.D = 450;
        }
        TMjestoStupa m;
        m.NaKatu = true;
        m.X = x;
        m.Y = y;
        m.Kut = n % 2 ? 90 : 0;
        Ulazi.push_back(u);
        Mjesta.push_back(m);
      }
    const std::vector<TDodatakKata> d = PripremiZaProracun(Kat, Ulazi, Mjesta, &Izvodi);
    Rez.resize(Ulazi.size());
    for (std::size_t i = 0; i < Ulazi.size(); ++i) {
      ProracunajSDodatkom(Ulazi[i], d[i], Rez[i]);
      Stupovi.push_back({&Ulazi[i], &Rez[i], Mjesta[i].X, Mjesta[i].Y, Izvodi[i].KutProracuna});
    }
  }
};

}  // namespace

TEST(TlocrtKata, DxfNosiArmaturuSvakogStupaNaNjegovomMjestu) {
  const TMaliKat k;
  int sArmaturom = 0;
  for (const TRez& r : k.Rez) sArmaturom += r.Izracunato && r.Stanje == stPotrebna;
  ASSERT_GE(sArmaturom, 4);
  const std::string dat = testing::TempDir() + "zv_tlocrt_kata.dxf";
  SpremiTlocrtKataDxf(dat, k.Kat, k.Stupovi);
  const std::string izlaz = zvtest::Izvrsi("/usr/bin/python3 " ZV_SOURCE_DIR
                                           "/tests/drawing/provjeri_dxf_kata.py '" + dat +
                                           "' S1 S5 S9 2>&1");
  EXPECT_EQ(izlaz, "OK\n");
  std::remove(dat.c_str());
}

TEST(TlocrtKata, KlikNaStupGaNalazi) {
  const TMaliKat k;
  const int W = 1200, H = VisinaTlocrtaKata(W, k.Kat);
  EXPECT_GT(H, W / 3);
  std::string png;
  int h = 0;
  SlikaTlocrtaKataPng(k.Kat, k.Stupovi, W, h, png);
  EXPECT_EQ(h, H);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // every column can be hit somewhere in the picture, the margin is no column
  std::vector<bool> nadjen(k.Stupovi.size());
  for (int px = 0; px < W; px += 4)
    for (int py = 0; py < H; py += 4)
      if (const int i = StupNaPikseluKata(W, H, k.Kat, k.Stupovi, px, py); i >= 0) nadjen[i] = true;
  EXPECT_EQ(std::count(nadjen.begin(), nadjen.end(), true), 9);
  EXPECT_EQ(StupNaPikseluKata(W, H, k.Kat, k.Stupovi, 2, 2), -1);
}
