// A pad footing's plan and section: the DXF read back by ezdxf (own layers, the
// critical perimeter's and the 2d perimeter's lengths) and both views drawn on a raster.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "drawing/platno_dxf.h"
#include "drawing/slike.h"
#include "engine/proracun.h"
#include "engine/temelj/temelj.h"
#include "tests/izvrsi.h"

namespace fs = std::filesystem;

namespace {

TUlaz Temelj() {
  TUlaz u = ZadaniUlaz();
  u.Element = elTemelj;
  u.Bx = u.By = 2900;
  u.h = 520;
  u.c = 50;
  u.fix = u.fiy = 18;
  u.sx = u.sy = 80;
  u.fck = 25;
  u.VEd = 1815;
  u.Mx = 150;
  return u;
}

// Sums of the lengths of LINE and ARC entities per layer, and the texts.
const char* const Citac = R"(
import ezdxf, math, sys
d = ezdxf.readfile(sys.argv[1])
assert not d.audit().has_errors
s = {}
for e in d.modelspace():
    t = e.dxftype()
    if t == 'LINE': L = math.hypot(e.dxf.end.x - e.dxf.start.x, e.dxf.end.y - e.dxf.start.y)
    elif t == 'ARC': L = math.radians((e.dxf.end_angle - e.dxf.start_angle) % 360) * e.dxf.radius
    else: continue
    s[e.dxf.layer] = s.get(e.dxf.layer, 0) + L
print('%.3f %.3f' % (s.get('KRITICNI_OPSEG', 0), s.get('OPSEG_2D', 0)))
print('|'.join(e.dxf.text for e in d.modelspace() if e.dxftype() == 'TEXT'))
h = [e for e in d.modelspace() if e.dxf.layer == 'OPTERECENI_DIO']
v = [p for e in h if e.dxftype() == 'POLYLINE' for p in e.points()]
print('%d %d %.3f' % (len(h), len(v), max((max(abs(p[0]), abs(p[1])) for p in v), default=0)))
)";

TEST(TemeljCrtez, DxfNaVlastitimSlojevimaIDuljineOpsega) {
  const TUlaz u = Temelj();
  TRez r;
  Proracunaj(u, r);
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  const fs::path mapa = fs::temp_directory_path() / ("zv_temelj_dxf_" + std::to_string(::getpid()));
  fs::create_directories(mapa);
  SpremiDxf((mapa / "t.dxf").string(), u, r);
  std::ofstream(mapa / "citaj.py") << Citac;
  int kod = -1;
  const std::string izlaz = zvtest::Izvrsi(
      "/usr/bin/python3 '" + (mapa / "citaj.py").string() + "' '" + (mapa / "t.dxf").string() + "' 2>&1", &kod);
  ASSERT_EQ(kod, 0) << izlaz;
  double kriticni = 0, u2d = 0;
  ASSERT_EQ(std::sscanf(izlaz.c_str(), "%lf %lf", &kriticni, &u2d), 2) << izlaz;
  EXPECT_NEAR(kriticni, r.Temelj.uKrit, 0.01);
  EXPECT_NEAR(u2d, OpsegTemelja(u, r, 2 * r.d).u, 0.01);
  // the loaded area's hatch is one polyline inside the critical perimeter
  int srafura = 0, vrhova = 0;
  double doseg = 0;
  ASSERT_EQ(std::sscanf(izlaz.substr(izlaz.rfind('\n', izlaz.size() - 2) + 1).c_str(), "%d %d %lf",
                        &srafura, &vrhova, &doseg), 3) << izlaz;
  EXPECT_EQ(srafura, 1);
  EXPECT_GT(vrhova, 40);
  EXPECT_LE(doseg, r.PolaX + r.Temelj.aKrit + 0.05);
  for (const char* t : {"TLOCRT TEMELJA", "u (a = ", "u1 (2d)", "Bx=2900", "Temelj zadovoljava"})
    EXPECT_NE(izlaz.find(t), std::string::npos) << t << "\n" << izlaz;
  fs::remove_all(mapa);
}

// Both views fill a raster of the report's size; a failing footing names its outcome.
TEST(TemeljCrtez, TlocrtIPresjekNaSlici) {
  TUlaz u = Temelj();
  u.h = 420;
  TRez r;
  Proracunaj(u, r);
  ASSERT_TRUE(r.Izracunato);
  ASSERT_NE(r.Stanje, stNijePotrebna);
  for (const bool tlocrt : {true, false}) {
    int w = 0, h = 0;
    std::string png;
    SlikaPng(tlocrt, u, r, w, h, png);
    QImage slika;
    ASSERT_TRUE(slika.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size())));
    EXPECT_EQ(slika.width(), 2400);
    EXPECT_GT(slika.height(), 800);
    // the critical perimeter's red is on the picture
    int crvenih = 0;
    for (int y = 0; y < slika.height(); y += 2)
      for (int x = 0; x < slika.width(); x += 2) crvenih += slika.pixel(x, y) == 0xFFC80000u;
    EXPECT_GT(crvenih, 200) << tlocrt;
  }
}

}  // namespace
