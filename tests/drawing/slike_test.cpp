/*
 * Tests of the report pictures: the heights chosen for plan and section, the PNG bytes from
 * SlikaPng decoding to exactly the raster drawn directly on a QImage through TPlatnoQt, degenerate
 * results still giving a readable PNG, and the reusable TRadnoSlike buffers not changing any
 * picture.
 */
#include "drawing/slike.h"

#include <gtest/gtest.h>

#include <QImage>

#include "drawing/crtez.h"
#include "drawing/platno_qt.h"
#include "drawing/pogled_presjeka.h"
#include "drawing/pogled_tlocrta.h"
#include "pomocni.h"

namespace {

// A result whose plan bounds are the column box alone: no outline segments.
TRez Kutija(double PolaX, double PolaY) {
  // Only the flag and the half extents are set; everything else keeps TRez defaults.
  TRez r;
  r.Izracunato = true;
  r.PolaX = PolaX;
  r.PolaY = PolaY;
  return r;
}

TEST(VisinaSlike, TlocrtPremaOmjeruSGornjomGranicom) {
  const TUlaz u = ZadaniUlaz();
  EXPECT_EQ(VisinaSlikeTlocrta(2400, u, Kutija(1000, 1000)), 2458);
  EXPECT_EQ(VisinaSlikeTlocrta(2400, u, Kutija(1000, 5000)), 2760);  // round(1.15 W)
}

TEST(VisinaSlike, PresjekPremaSadrzaju) {
  TUlaz u = ZadaniUlaz();
  u.h = 250;
  TRez r = Kutija(350, 350);
  r.d = 200;  // xRight = 350 + 400 + 250 = 1000, the width 2000 mm
  EXPECT_EQ(VisinaSlikePresjeka(2400, u, r), 1309);
  u.h = 100;
  r.PolaX = 5000;
  // 3.8 * 100 * (2400 - 15 t) / 11300 + 11.2 t, t = 2400 / 58: no floor of 0.42 W.
  EXPECT_EQ(VisinaSlikePresjeka(2400, u, r), 523);
}

// Reference raster; Zavrsi is called before returning so the painting is complete in the image.
QImage Nacrtaj(bool Tlocrt, const TUlaz& u, const TRez& r, int w, int h) {
  QImage slika(w, h, QImage::Format_RGB32);
  TPlatnoQt qt(slika);
  if (Tlocrt)
    CrtajTlocrt(qt, w, h, u, r);
  else
    CrtajPresjek(qt, w, h, u, r);
  qt.Zavrsi();
  return slika;
}

TEST(SlikaPng, CitacPngaDajeNacrtaniRaster) {
  const TUlaz ulazi[] = {ZadaniUlaz(), UlazKutni()};
  for (const TUlaz& u : ulazi) {
    const TRez r = Izracunaj(u);
    ASSERT_TRUE(r.Izracunato);
    for (bool tlocrt : {true, false}) {
      SCOPED_TRACE(tlocrt ? "tlocrt" : "presjek");
      int w = 0, h = 0;
      std::string png;
      SlikaPng(tlocrt, u, r, w, h, png);
      EXPECT_EQ(w, 2400);
      EXPECT_EQ(h, tlocrt ? VisinaSlikeTlocrta(2400, u, r) : VisinaSlikePresjeka(2400, u, r));
      QImage procitana;
      ASSERT_TRUE(procitana.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                         static_cast<int>(png.size()), "PNG"));
      ASSERT_EQ(procitana.width(), w);
      ASSERT_EQ(procitana.height(), h);
      const QImage ocekivana = Nacrtaj(tlocrt, u, r, w, h);
      // Pixel-for-pixel equality after bringing the decoded image to the same format.
      EXPECT_TRUE(procitana.convertToFormat(QImage::Format_RGB32) == ocekivana);
      // White background, and the slab drawn on it.
      EXPECT_EQ(procitana.pixel(0, h - 1) & 0xFFFFFF, 0xFFFFFFu);
      int ploce = 0;
      // Every 7th pixel each way: a 2400 x 2458 picture gives about 120,000 samples, of which over
      // 1000 must be slab colour.
      for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 7) {
          const QRgb b = procitana.pixel(x, y) & 0xFFFFFF;
          ploce += b == BojaPloceTlocrt || b == BojaPlocePresjek;
        }
      EXPECT_GT(ploce, 1000);
    }
  }
}

TEST(SlikaPng, IzrodjeniRezultatDajeIspravanPng) {
  TRez r = Kutija(200, 200);
  // The plan's height stops at the same 2760 cap even for an absurd extent.
  r.PolaY = 1e9;  // a tall plan is capped
  int w = 0, h = 0;
  std::string png;
  SlikaPng(true, ZadaniUlaz(), r, w, h, png);
  EXPECT_EQ(h, 2760);
  // A NaN extent must still give a height of at least 1 and decodable PNG bytes.
  r.PolaX = std::numeric_limits<double>::quiet_NaN();
  SlikaPng(false, ZadaniUlaz(), r, w, h, png);
  EXPECT_GE(h, 1);
  QImage procitana;
  EXPECT_TRUE(procitana.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                     static_cast<int>(png.size()), "PNG"));
}

// One surface and encoder through pictures of different heights: each comes out as
// if drawn on its own, nothing of a taller picture before it shows.
TEST(SlikaPng, RadniMeduspremniciNeMijenjajuSlike) {
  const TUlaz ulazi[] = {ZadaniUlaz(), UlazKutni()};
  TRadnoSlike radno;
  std::string png, sam;
  int w = 0, h = 0;
  for (int krug = 0; krug < 2; ++krug)
    for (const TUlaz& u : ulazi)
      for (bool tlocrt : {true, false}) {
        const TRez r = Izracunaj(u);
        // Output built with the shared buffers is compared byte for byte with a fresh build; the
        // second round also follows taller pictures.
        SlikaPng(tlocrt, u, r, w, h, png, radno);
        SlikaPng(tlocrt, u, r, w, h, sam);
        EXPECT_TRUE(png == sam) << krug << (tlocrt ? " tlocrt" : " presjek");
      }
  // The surface has grown to at least 2400 x 2400 pixels and is kept between calls.
  EXPECT_GE(radno.Povrsina.size(), static_cast<std::size_t>(2400) * 2400);
}

}  // namespace
