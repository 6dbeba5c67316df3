// Drawing work is bounded by the picture, not by the numbers: extreme inputs
// that the engine accepts draw as few primitives as an ordinary column.
#include <gtest/gtest.h>

#include <QImage>

#include "drawing/platno_qt.h"
#include "drawing/pogled_presjeka.h"
#include "drawing/pogled_tlocrta.h"
#include "platno_snimac.h"
#include "pomocni.h"

namespace {

TUlaz Ekstremni(const char* Ime) {
  TUlaz u = ZadaniUlaz();
  const std::string ime = Ime;
  if (ime == "tanki razmak, golema ploca") {
    // A 1 km slab, bars every millionth of a millimetre.
    u.cx = 100; u.cy = 100; u.Polozaj = poRubni; u.ax = 0;
    u.h = 1e6; u.c = 1; u.fix = 1; u.fiy = 999997; u.sy = 1e-6; u.sx = 1; u.VEd = 1;
  } else if (ime == "tanki razmak") {
    u.sy = 1e-6;
  } else if (ime == "kutni, gusti razmak") {
    u.Polozaj = poKutni; u.ax = 50; u.ay = 50; u.sy = 0.01; u.VEd = 900;
  } else if (ime == "mnogo redova") {
    u.VEd = 1100; u.sr = 20; u.s0 = 75; u.fiSw = 16;
  } else if (ime == "sicusni stup") {
    u.cx = 100; u.cy = 1e5; u.h = 3000; u.VEd = 5e4;
  }
  return u;
}

TEST(OgranicenoCrtanje, EkstremniUlaziCrtajuMaloElemenata) {
  const char* imena[] = {"obicni",       "tanki razmak, golema ploca", "tanki razmak",
                         "kutni, gusti razmak", "mnogo redova",  "sicusni stup"};
  const int velicine[][2] = {{770, 680}, {2400, 1400}};
  for (const char* ime : imena) {
    const TUlaz u = Ekstremni(ime);
    const TRez r = Izracunaj(u);
    ASSERT_TRUE(r.Izracunato) << ime << ": " << r.Greske;
    for (const auto& v : velicine)
      for (bool tlocrt : {true, false}) {
        SCOPED_TRACE(std::string(ime) + (tlocrt ? " tlocrt " : " presjek ") +
                     std::to_string(v[0]));
        TPlatnoSnimac s;
        if (tlocrt)
          CrtajTlocrt(s, v[0], v[1], u, r);
        else
          CrtajPresjek(s, v[0], v[1], u, r);
        // An ordinary column draws some 100 to 400 primitives, 42 rows of 20 rails 1200.
        EXPECT_LT(s.Zapisi.size(), 2000u);
      }
    // And on the raster the tabs use, which took most of a minute for one section.
    QImage slika(770, 680, QImage::Format_RGB32);
    TPlatnoQt qt(slika);
    CrtajPresjek(qt, 770, 680, u, r);
    CrtajTlocrt(qt, 770, 680, u, r);
  }
}

}  // namespace
