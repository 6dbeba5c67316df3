/*
 * Checks ProcitajIfc, which reads STEP text into a TIfcModel. The synthetic floor is read in both
 * schemas and all three units, and must come back in millimetres with the same world geometry.
 * Hand-written models, each with one faulty element, must list exactly that element as skipped,
 * with its reason. Arcs and trimmed circles must become outlines of the right area. Text of
 * another schema and a missing file must throw std::runtime_error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tests/uvoz/sinteticki_ifc.h"
#include "uvoz/ifc_model.h"

namespace {

// A floor with a column of every kind, two openings through the slab and a recess.
TSintKat Kat(bool Ifc4, decltype(TSintKat::Jedinice) Jedinice) {
  TSintKat k;
  k.Ifc4 = Ifc4;
  k.Jedinice = Jedinice;
  using S = TSintStup;
  // Fields in order are Vrsta, Oznaka, X, Y, Kut, cx, cy, D. A2, B1, B2 and B3 are turned, and
  // B1's mapped body brings in the operator's offset.
  k.Stupci = {
      {S::Pravokutni, "A1", 3000, 2000, 0, 400, 400, 0},
      {S::Pravokutni, "A2", 6000, 2000, 30, 300, 600, 0},
      {S::Kruzni, "A3", 9000, 2000, 0, 0, 0, 450},
      {S::Preslikani, "B1", 3000, 6000, 15, 350, 500, 0},
      {S::Mreza, "B2", 6000, 6000, 10, 400, 300, 0},
      {S::Poligon, "B3", 9000, 6000, 20, 300, 500, 0},
      {S::LPoligon, "C1", 10500, 4000, 0, 600, 400, 0},
  };
  // Fields in order are Krug, X, Y, a, b, D, Udubljenje: a 600 × 400 rectangle, a circle of D 300
  // and a 500 × 500 recess.
  k.Otvori = {{false, 4500, 4000, 600, 400, 0, false},
              {true, 7500, 4000, 0, 0, 300, false},
              {false, 1500, 4000, 500, 500, 0, true}};
  return k;
}

// Returns the first column with that tag, or nullptr; the pointer stays valid only while m lives.
const TIfcStup* Stup(const TIfcModel& m, const std::string& Oznaka) {
  for (const TIfcStup& s : m.Stupci)
    if (s.Oznaka == Oznaka) return &s;
  return nullptr;
}

TEST(Ifc, SintetickiKatUSvimShemamaIJedinicama) {
  for (const bool ifc4 : {false, true}) {
    for (const auto jed : {TSintKat::Milimetri, TSintKat::Metri, TSintKat::Stope}) {
      // The unit shows as its enumerator's number, 0, 1 or 2.
      SCOPED_TRACE(std::string(ifc4 ? "IFC4 " : "IFC2X3 ") + std::to_string(jed));
      const TSintKat k = Kat(ifc4, jed);
      const TIfcModel m = ProcitajIfc(SintetickiIfc(k), "sint.ifc");
      const double tol = 1e-6;
      EXPECT_EQ(m.Shema, ifc4 ? "IFC4" : "IFC2X3");
      // The message is streamed only on failure, when the list has an element to show.
      EXPECT_TRUE(m.Preskoceno.empty()) << m.Preskoceno[0].Sto << ": " << m.Preskoceno[0].Razlog;
      ASSERT_EQ(m.Etaze.size(), 2u);
      EXPECT_EQ(m.Etaze[1].Ime, "Kat 1");
      // The storey's level comes back in millimetres whatever unit the file used.
      EXPECT_NEAR(m.Etaze[1].Kota, 3000, tol);

      ASSERT_EQ(m.Ploce.size(), 1u);
      const TIfcPloca& p = m.Ploce[0];
      EXPECT_EQ(p.Ime, "Ploča 1");
      EXPECT_EQ(p.Vrsta, "FLOOR");
      EXPECT_EQ(p.Etaza, "Kat 1");
      EXPECT_NEAR(p.h, 250, tol);
      EXPECT_NEAR(p.Vrh, 3000, tol);
      ASSERT_EQ(p.Obris.size(), 4u);
      EXPECT_NEAR(Povrsina(p.Obris), 12000.0 * 8000, 1e-3);
      for (const TT2& t : p.Obris) {  // the site's placement moved the floor by (1000, -2000)
        // So the corners lie at x 1000 or 13000 and at y −2000 or 6000.
        EXPECT_TRUE(std::abs(t.x - 1000) < tol || std::abs(t.x - 13000) < tol) << t.x;
        EXPECT_TRUE(std::abs(t.y + 2000) < tol || std::abs(t.y - 6000) < tol) << t.y;
      }
      ASSERT_EQ(p.Otvori.size(), 2u);
      ASSERT_EQ(p.Udubljenja.size(), 1u);
      // The reader's order of openings is not assumed; the two are told apart by Krug.
      const TIfcOtvor& pol = p.Otvori[0].Krug ? p.Otvori[1] : p.Otvori[0];
      const TIfcOtvor& krug = p.Otvori[0].Krug ? p.Otvori[0] : p.Otvori[1];
      EXPECT_TRUE(krug.Krug);
      // The circle's centre (7500, 4000), shifted by the site, becomes (8500, 2000).
      EXPECT_NEAR(krug.Sredina.x, 8500, tol);
      EXPECT_NEAR(krug.Sredina.y, 2000, tol);
      EXPECT_NEAR(krug.D, 300, tol);
      ASSERT_EQ(pol.Obris.size(), 4u);
      EXPECT_NEAR(Povrsina(pol.Obris), 600.0 * 400, 1e-3);
      for (const TT2& t : pol.Obris) {
        // The rectangle's centre (4500, 4000) shifts to (5500, 2000), and each corner lies 300 and
        // 200 away from it.
        EXPECT_NEAR(std::abs(t.x - 5500), 300, tol);
        EXPECT_NEAR(std::abs(t.y - 2000), 200, tol);
      }
      // The recess is kept apart from the openings, with its 500 × 500 outline.
      EXPECT_NEAR(Povrsina(p.Udubljenja[0].Obris), 500.0 * 500, 1e-3);

      // every column under the slab, none of the storey above
      const auto pod = StupciPodPlocom(m, p);
      ASSERT_EQ(pod.size(), k.Stupci.size());
      // GORE stands right over A1, so this checks that the storeys are told apart, not just the
      // places.
      for (const std::size_t i : pod) EXPECT_NE(m.Stupci[i].Oznaka, "GORE");
      ASSERT_NE(Stup(m, "GORE"), nullptr);
      for (const TSintStup& o : k.Stupci) {
        SCOPED_TRACE(o.Oznaka);
        const TIfcStup* s = Stup(m, o.Oznaka);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->Polozaj.x, o.X + 1000, tol);
        EXPECT_NEAR(s->Polozaj.y, o.Y - 2000, tol);
        // The columns reach the slab's underside, Kota − h = 2750, from the lower storey's level
        // 0.
        EXPECT_NEAR(s->Vrh, 2750, tol);
        EXPECT_NEAR(s->Dno, 0, tol);
        EXPECT_EQ(s->Etaza, "Prizemlje");
        // Only the mesh and the L-shaped polygon are expected to be marked approximate. The mapped
        // and polygon columns must come back as exact rectangles.
        const bool priblizno = o.Vrsta == TSintStup::Mreza || o.Vrsta == TSintStup::LPoligon;
        EXPECT_EQ(s->Priblizno, priblizno);
        if (o.Vrsta == TSintStup::Kruzni) {
          EXPECT_EQ(s->Oblik, ioKruzni);
          EXPECT_NEAR(s->D, o.D, tol);
          continue;
        }
        EXPECT_EQ(s->Oblik, ioPravokutni);
        // Kut is compared in degrees, as written in the synthetic model, e.g. 30 for A2.
        EXPECT_NEAR(s->Kut, o.Kut, 1e-6);
        EXPECT_NEAR(s->cx, o.cx, tol);
        EXPECT_NEAR(s->cy, o.cy, tol);
      }
    }
  }
}

// A small model written by hand around one column or slab.
std::string Model(const std::string& Podaci) {
  // Wraps Podaci in a fixed header, millimetre and radian units, and a shared 400 × 400 column
  // body: profile #7, +Z direction #8, the 3000 deep solid #9 and shape #11. Podaci adds entities
  // from #20 on, and these may refer to the shared ones.
  return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','',''"
         ");\n"
         "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n"
         "#1=IFCPROJECT('p',$,$,$,$,$,$,$,#2);\n#2=IFCUNITASSIGNMENT((#3,#4));\n"
         "#3=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#4=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN."
         ");\n"
         "#5=IFCCARTESIANPOINT((0.,0.,0.));\n#6=IFCAXIS2PLACEMENT3D(#5,$,$);\n"
         "#7=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,400.,400.);\n#8=IFCDIRECTION((0.,0.,1.));\n"
         "#9=IFCEXTRUDEDAREASOLID(#7,#6,#8,3000.);\n#10=IFCSHAPEREPRESENTATION($,'Body','"
         "SweptSolid',(#9));\n"
         "#11=IFCPRODUCTDEFINITIONSHAPE($,$,(#10));\n" +
         Podaci + "ENDSEC;\nEND-ISO-10303-21;\n";
}

// Faults inside an element skip that element with the reason; the rest is read.
TEST(Ifc, NeispravniElementiSeNavodeSRazlogom) {
  // Each case holds one product #30 with one fault. The faults are a cycle of placements, a
  // reference to a missing #99, a point where a placement is expected, an ellipse profile, a
  // column or slab without a body, a zero extrusion depth, and a line index 7 past a three-point
  // list.
  const struct {
    const char* Podaci;
    const char* Razlog;
  } slucajevi[] = {
      {"#20=IFCLOCALPLACEMENT(#21,#6);\n#21=IFCLOCALPLACEMENT(#22,#6);\n#22=IFCLOCALPLACEMENT(#20,#"
       "6);\n"
       "#30=IFCCOLUMN('g',$,'S',$,$,#20,#11,'S',$);\n",
       "postave čine ciklus: #20 → #21 → #22 → #20"},
      {"#20=IFCLOCALPLACEMENT($,#99);\n#30=IFCCOLUMN('g',$,'S',$,$,#20,#11,'S',$);\n",
       "#99, a takve instance nema"},
      {"#30=IFCCOLUMN('g',$,'S',$,$,#5,#11,'S',$);\n", "očekuje se IFCLOCALPLACEMENT"},
      {"#20=IFCLOCALPLACEMENT($,#6);\n#21=IFCELLIPSEPROFILEDEF(.AREA.,$,$,200.,300.);\n"
       "#22=IFCEXTRUDEDAREASOLID(#21,#6,#8,3000.);\n#23=IFCSHAPEREPRESENTATION($,'Body','"
       "SweptSolid',(#22));\n"
       "#24=IFCPRODUCTDEFINITIONSHAPE($,$,(#23));\n#30=IFCCOLUMN('g',$,'S',$,$,#20,#24,'S',$);\n",
       "ova vrsta profila se ne čita"},
      {"#20=IFCLOCALPLACEMENT($,#6);\n#30=IFCCOLUMN('g',$,'S',$,$,#20,$,'S',$);\n",
       "stup nema tijela"},
      {"#20=IFCLOCALPLACEMENT($,#6);\n#21=IFCEXTRUDEDAREASOLID(#7,#6,#8,0.);\n"
       "#23=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#21));\n#24=IFCPRODUCTDEFINITIONSHAPE($,$"
       ",(#23));\n"
       "#30=IFCCOLUMN('g',$,'S',$,$,#20,#24,'S',$);\n",
       "dubina istiskivanja"},
      {"#20=IFCLOCALPLACEMENT($,#6);\n#30=IFCSLAB('g',$,'P',$,$,#20,$,$,.FLOOR.);\n",
       "ploča nema tijela"},
      {"#20=IFCLOCALPLACEMENT($,#6);\n#21=IFCCARTESIANPOINTLIST2D(((0.,0.),(1.,0.),(1.,1.)));\n"
       "#22=IFCINDEXEDPOLYCURVE(#21,(IFCLINEINDEX((1,2,7))),.F.);\n#23="
       "IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#22);\n"
       "#24=IFCEXTRUDEDAREASOLID(#23,#6,#8,200.);\n#25=IFCSHAPEREPRESENTATION($,'Body','SweptSolid'"
       ",(#24));\n"
       "#26=IFCPRODUCTDEFINITIONSHAPE($,$,(#25));\n#30=IFCSLAB('g',$,'P',$,$,#20,#26,$,.FLOOR.);\n",
       "indeks točke 7"},
  };
  for (const auto& s : slucajevi) {
    const TIfcModel m = ProcitajIfc(Model(s.Podaci), "m.ifc");
    // Exactly one element is skipped; its reason must contain the expected text and its
    // description must name #30.
    ASSERT_EQ(m.Preskoceno.size(), 1u) << s.Podaci;
    EXPECT_NE(m.Preskoceno[0].Razlog.find(s.Razlog), std::string::npos) << m.Preskoceno[0].Razlog;
    EXPECT_NE(m.Preskoceno[0].Sto.find("#30"), std::string::npos) << m.Preskoceno[0].Sto;
  }
}

TEST(Ifc, LukoviIIndeksiraneKrivulje) {
  // 4000 × 2000 with a half circle of radius 1000 at each end, drawn by arcs
  // through three points; and a circle of two trimmed halves, trims in degrees.
  const TIfcModel m = ProcitajIfc(
      Model(
          "#20=IFCLOCALPLACEMENT($,#6);\n"
          "#21=IFCCARTESIANPOINTLIST2D(((0.,0.),(4000.,0.),(5000.,1000.),(4000.,2000.),(0.,2000.),("
          "-1000.,1000.)));\n"
          "#22=IFCINDEXEDPOLYCURVE(#21,(IFCLINEINDEX((1,2)),IFCARCINDEX((2,3,4)),IFCLINEINDEX((4,5)"
          "),"
          "IFCARCINDEX((5,6,1))),.F.);\n#23=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#22);\n"
          "#24=IFCEXTRUDEDAREASOLID(#23,#6,#8,200.);\n#25=IFCSHAPEREPRESENTATION($,'Body','"
          "SweptSolid',(#24));\n"
          "#26=IFCPRODUCTDEFINITIONSHAPE($,$,(#25));\n#30=IFCSLAB('g',$,'P',$,$,#20,#26,$,.FLOOR.);"
          "\n"
          "#40=IFCCARTESIANPOINT((2000.,500.));\n#41=IFCAXIS2PLACEMENT2D(#40,$);\n#42=IFCCIRCLE(#"
          "41,300.);\n"
          "#43=IFCTRIMMEDCURVE(#42,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(3.14159265358979)),."
          "T.,.PARAMETER.);\n"
          "#44=IFCTRIMMEDCURVE(#42,(IFCPARAMETERVALUE(3.14159265358979)),(IFCPARAMETERVALUE(0.)),."
          "T.,.PARAMETER.);\n"
          "#45=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#43);\n#46=IFCCOMPOSITECURVESEGMENT(."
          "CONTINUOUS.,.T.,#44);\n"
          "#47=IFCCOMPOSITECURVE((#45,#46),.F.);\n#48=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#47);\n"
          "#49=IFCEXTRUDEDAREASOLID(#48,#6,#8,400.);\n#50=IFCSHAPEREPRESENTATION($,'Body','"
          "SweptSolid',(#49));\n"
          "#51=IFCPRODUCTDEFINITIONSHAPE($,$,(#50));\n#52=IFCOPENINGELEMENT('o',$,$,$,$,#20,#51,$,$"
          ");\n"
          "#53=IFCRELVOIDSELEMENT('v',$,$,$,#30,#52);\n"),
      "m.ifc");
  ASSERT_EQ(m.Ploce.size(), 1u);
  const TIfcPloca& p = m.Ploce[0];
  const double pi = std::numbers::pi;
  // A rectangle plus two half circles of radius 1000 make one full circle's extra area. The
  // tolerance of 0.2 % of the circle's area allows the arcs to be drawn by segments.
  EXPECT_NEAR(Povrsina(p.Obris), 4000.0 * 2000 + pi * 1000 * 1000, 0.002 * pi * 1e6);
  double xmin = 1e9, xmax = -1e9;
  for (const TT2& t : p.Obris) xmin = std::min(xmin, t.x), xmax = std::max(xmax, t.x);
  // The arcs' middle points (−1000, 1000) and (5000, 1000) must be kept exactly.
  EXPECT_NEAR(xmin, -1000, 1e-6);
  EXPECT_NEAR(xmax, 5000, 1e-6);
  ASSERT_EQ(p.Otvori.size(), 1u);
  // The opening is built from two trimmed half circles centred at (2000, 500) with radius 300;
  // every outline point must lie on that circle.
  EXPECT_NEAR(Povrsina(p.Otvori[0].Obris), pi * 300 * 300, 0.002 * pi * 300 * 300);
  for (const TT2& t : p.Otvori[0].Obris) EXPECT_NEAR(std::hypot(t.x - 2000, t.y - 500), 300, 1e-6);
}

TEST(Ifc, DatotekaKojaNijeIfc) {
  // A schema other than IFC must be refused.
  EXPECT_THROW(ProcitajIfc("ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('AP214'));\nENDSEC;\nDATA;"
                           "\nENDSEC;\nEND-ISO-10303-21;\n",
                           "a.stp"),
               std::runtime_error);
  // UcitajIfc must throw for a missing file, with the expected message; FAIL catches the case
  // where nothing is thrown.
  try {
    UcitajIfc("/nema/takve/datoteke.ifc");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("ne može otvoriti"), std::string::npos);
  }
}

}  // namespace
