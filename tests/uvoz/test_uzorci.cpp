// Public models beside the project (never in it): what each one gives, with the
// positions their own placements put the columns at. Skipped where they are absent.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "uvoz/ifc_model.h"

namespace {

// Tries the two folders in order and returns the first existing path, or "" when neither has the
// file.
std::string Uzorak(const std::string& Ime) {
  for (const std::string& mapa : {std::string(ZV_SOURCE_DIR) + "/../shared/ifc-samples",
                                 std::string("/work/shared/ifc-samples")}) {
    const std::string put = mapa + "/" + Ime;
    if (std::filesystem::exists(put)) return put;
  }
  return "";
}

#define UZORAK(varijabla, ime)               \
  const std::string varijabla = Uzorak(ime); \
  if (varijabla.empty()) GTEST_SKIP() << ime << " nije ovdje"

// Linear search by instance number; nullptr when no slab has it.
const TIfcPloca* Ploca(const TIfcModel& m, std::uint64_t Broj) {
  for (const TIfcPloca& p : m.Ploce)
    if (p.Broj == Broj) return &p;
  return nullptr;
}

struct TOcekivani {
  double x, y, a, b;  // b = 0: a circle of diameter a
};

// The columns under a slab, in file order, against positions and sizes.
void ProvjeriStupce(const TIfcModel& m, const TIfcPloca& p, const std::vector<TOcekivani>& o,
                    bool Priblizno = false) {
  // pod holds indices into m.Stupci. Positions must match within 1 mm and sizes within 0.5 mm, and
  // rectangles must not be rotated.
  const auto pod = StupciPodPlocom(m, p);
  ASSERT_EQ(pod.size(), o.size());
  for (std::size_t i = 0; i < o.size(); ++i) {
    const TIfcStup& s = m.Stupci[pod[i]];
    SCOPED_TRACE(s.Ime + " #" + std::to_string(s.Broj));
    EXPECT_NEAR(s.Polozaj.x, o[i].x, 1);
    EXPECT_NEAR(s.Polozaj.y, o[i].y, 1);
    EXPECT_EQ(s.Priblizno, Priblizno);
    if (o[i].b == 0) {
      EXPECT_EQ(s.Oblik, ioKruzni);
      EXPECT_NEAR(s.D, o[i].a, 0.5);
    } else {
      EXPECT_EQ(s.Oblik, ioPravokutni);
      EXPECT_NEAR(s.cx, o[i].a, 0.5);
      EXPECT_NEAR(s.cy, o[i].b, 0.5);
      EXPECT_NEAR(s.Kut, 0, 1e-6);
    }
  }
}

// The schema is the IFC4x3 one. The slab is 200 thick with its top at 0, one round opening is 100
// wide at (100, 300), and the recess outline covers 1000 × 500 mm².
TEST(IfcUzorci, PlocaSOtvoromIUdubljenjemIfc4x3) {
  UZORAK(put, "slab-openings.ifc");
  const TIfcModel m = UcitajIfc(put);
  EXPECT_EQ(m.Shema, "IFC4X3_ADD2");
  ASSERT_EQ(m.Ploce.size(), 1u);
  const TIfcPloca& p = m.Ploce[0];
  EXPECT_NEAR(p.h, 200, 1e-9);
  EXPECT_NEAR(p.Vrh, 0, 1e-9);
  ASSERT_EQ(p.Otvori.size(), 1u);
  EXPECT_TRUE(p.Otvori[0].Krug);
  EXPECT_NEAR(p.Otvori[0].Sredina.x, 100, 1e-9);
  EXPECT_NEAR(p.Otvori[0].Sredina.y, 300, 1e-9);
  EXPECT_NEAR(p.Otvori[0].D, 100, 1e-9);
  ASSERT_EQ(p.Udubljenja.size(), 1u);  // 50 of 200 mm deep
  EXPECT_NEAR(std::abs(Povrsina(p.Udubljenja[0].Obris)), 1000.0 * 500, 1e-6);
  double xmin = 1e9, xmax = -1e9;
  for (const TT2& t : p.Obris) xmin = std::min(xmin, t.x), xmax = std::max(xmax, t.x);
  EXPECT_NEAR(xmin, -400, 1e-6);  // the arcs' middle points
  EXPECT_NEAR(xmax, 1400, 1e-6);
}

TEST(IfcUzorci, IstaZgradaIzDvaProgramaDajeIsteStupce) {
  // ArchiCAD 16 with extrusions, Revit 2014 with mapped items: the first floor's
  // slab carries the four 500 × 500 columns of the ground floor.
  const std::vector<TOcekivani> prizemlje{{3028.3277, 9998.7132, 500, 500},
                                          {11002.8, 9998.7, 500, 500},
                                          {3005.5, 1978.5, 500, 500},
                                          {11002.8, 2001.4, 500, 500}};
  // Each pair gives a model and the number of its slab above the ground floor. Both models must
  // give the same four columns within 1 mm and skip nothing.
  for (const auto& [ime, ploca] : {std::pair<const char*, std::uint64_t>{"ac16_unicode.ifc", 2088},
                                   {"revit2014_unicode.ifc", 1501}}) {
    SCOPED_TRACE(ime);
    UZORAK(put, ime);
    const TIfcModel m = UcitajIfc(put);
    EXPECT_TRUE(m.Preskoceno.empty());
    const TIfcPloca* p = Ploca(m, ploca);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Etaza, "2階");
    EXPECT_NEAR(p->Vrh, 3000, 1e-6);
    EXPECT_NEAR(p->h, 200, 1e-6);
    ProvjeriStupce(m, *p, prizemlje);
  }
}

TEST(IfcUzorci, OkrugliStupoviArchiCad11) {
  UZORAK(put, "AC11-Institute-Var-2-IFC.ifc");
  const TIfcModel m = UcitajIfc(put);
  // A factor of 1000 mm per unit means the file's lengths are in metres.
  EXPECT_EQ(m.MmPoJedinici, 1000);
  const TIfcPloca* p = Ploca(m, 89339);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Etaza, "1. Obergeschoss");
  EXPECT_NEAR(p->h, 300, 1e-6);
  EXPECT_EQ(p->Otvori.size(), 1u);
  ProvjeriStupce(m, *p, {{18100, -1400, 200, 0}, {23900, -1400, 200, 0}});
  // the pitched roof's pieces are not slabs to check
  int kosih = 0;
  // The pitched roof must add at least one entry to Preskoceno whose reason says it is not
  // horizontal.
  for (const TIfcPreskoceno& s : m.Preskoceno)
    kosih += s.Razlog.find("nije vodoravna") != std::string::npos;
  EXPECT_GT(kosih, 0);
}

TEST(IfcUzorci, TeklaStupoviKaoMreze) {
  UZORAK(put, "ISSUE_021_Mini_Project.ifc");
  const TIfcModel m = UcitajIfc(put);
  // Of the 26 columns, only the approximate ones are checked here, and every one of them must come
  // out as a rectangle. Two come from L-profile steel sections, taken as their box; the other 18
  // come from meshes and must be 400 wide in x.
  EXPECT_EQ(m.Stupci.size(), 26u);
  ASSERT_EQ(m.Preskoceno.size(), 4u);  // four pitched brackets
  int mreza = 0, celicnih = 0;
  for (const TIfcStup& s : m.Stupci) {
    if (!s.Priblizno) continue;
    EXPECT_EQ(s.Oblik, ioPravokutni);
    if (s.Izvor.find("IFCLSHAPEPROFILEDEF") != std::string::npos) {
      ++celicnih;
      continue;
    }
    ++mreza;
    EXPECT_NEAR(s.cx, 400, 0.5);
  }
  EXPECT_EQ(mreza, 18);
  EXPECT_EQ(celicnih, 2);
  // Column #35828 is checked for its plan position, its y size and the level of its top.
  for (const TIfcStup& s : m.Stupci)
    if (s.Broj == 35828) {
      EXPECT_NEAR(s.Polozaj.x, 17800, 1);
      EXPECT_NEAR(s.Polozaj.y, 285, 1);
      EXPECT_NEAR(s.cy, 450, 0.5);
      EXPECT_NEAR(s.Vrh, 4356.3, 0.1);
    }
}

TEST(IfcUzorci, KucaArchiCad20) {
  UZORAK(put, "AC20-FZK-Haus.ifc");
  const TIfcModel m = UcitajIfc(put);
  EXPECT_EQ(m.Shema, "IFC4");
  const TIfcPloca* p = Ploca(m, 59290);
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->Vrh, 2700, 1e-6);
  ASSERT_EQ(p->Otvori.size(), 1u);  // the stair
  // The stair opening is 15.804 m², which is 15.804e6 mm², within a tolerance of 1000 mm².
  EXPECT_NEAR(std::abs(Povrsina(p->Otvori[0].Obris)), 15.804e6, 1e3);
  // No column stands under this slab.
  EXPECT_TRUE(StupciPodPlocom(m, *p).empty());
}

}  // namespace
