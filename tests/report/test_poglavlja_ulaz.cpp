/*
 * Tests the first four report chapters: input data, material strengths, effective depth and
 * control perimeters. Each chapter builder writes into the shared body string Tijelo from
 * zvtest::TijeloTest. The body is then read back as readable rows, or compared with markup made by
 * calling the builders directly. SetUp runs the engine once on the default input, so U and R hold
 * a consistent example (d = 204 mm). Some tests instead fill a TRez by hand to pin one formula
 * path. Loops clear Tijelo before each build, because builders add to whatever the body already
 * holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/proracun.h"
#include "report/omml.h"
#include "report/poglavlja_ulaz.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"
#include "xml_provjera.h"

namespace {

using Redovi = std::vector<std::string>;

// Removes every space, so formula rows compare independently of the spacing the reader puts
// between math runs: "f_cd = α" becomes "f_cd=α".
std::string BezRazmaka(std::string s) {
  std::erase(s, ' ');
  return s;
}

// Counts matches of Uzorak. The search resumes at i + 1, not i + Uzorak.size(), so overlapping
// matches are counted too. An empty pattern matches at every position, including the end.
std::size_t Broj(const std::string& Tekst, const std::string& Uzorak) {
  std::size_t n = 0;
  for (std::size_t i = Tekst.find(Uzorak); i != std::string::npos; i = Tekst.find(Uzorak, i + 1)) ++n;
  return n;
}

// SetUp leaves U as the default input and R as its engine result, ready for each chapter builder.
class Poglavlja : public zvtest::TijeloTest {
 protected:
  void SetUp() override {
    zvtest::TijeloTest::SetUp();
    U = ZadaniUlaz();
    Proracunaj(U, R);
    // A fatal failure in SetUp skips the test body, so no chapter is built from a result the
    // engine marked as not computed; R.Greske is printed.
    ASSERT_TRUE(R.Izracunato) << R.Greske;
  }
  // Rows as the reader sees them; table cells are joined with " | ", as the expectations show.
  Redovi Citaj() const { return zvtest::CitljiviRedovi(Tijelo); }
  // Formula rows of a chapter: the math as a reader sees it, spaces left out, and the label.
  Redovi Formule() const {
    Redovi Izlaz;
    for (const std::string& r : Citaj()) {
      // rfind takes the last separator, so only the label column is split off. Rows with no
      // separator, such as headings and prose, are dropped.
      const std::size_t Crta = r.rfind(" | ");
      // "u_1 = ... | sl. 6.13" becomes "u_1=...[sl. 6.13]"; an empty label gives " []". The + 3
      // skips the three-character separator.
      if (Crta != std::string::npos) Izlaz.push_back(BezRazmaka(r.substr(0, Crta)) + " [" + r.substr(Crta + 3) + "]");
    }
    return Izlaz;
  }
  TUlaz U;
  TRez R;
};

}  // namespace

// ---- Chapter 1 ----

TEST_F(Poglavlja, UlazPrimjer) {
  // The input chapter takes only U, so it needs no engine result.
  PoglavljeUlaz(U);
  // A heading and two four-column tables of seven rows each: 1 + 7 + 7 = 15 rows minus nothing,
  // since every table row, header included, is read as one line.
  EXPECT_EQ(Citaj(), (Redovi{
                         "1. Ulazni podaci",
                         "Stup |  | Ploča | ",
                         "Oblik presjeka | pravokutni | Debljina h [mm] | 250",
                         "Položaj | unutarnji (u polju ploče) | Zaštitni sloj c [mm] | 30",
                         "cx [mm] | 400 | Armatura x (vanjski sloj) | Ø16/125",
                         "cy [mm] | 400 | Armatura y | Ø16/125",
                         "Materijali i koeficijenti |  | Opterećenje i armatura | ",
                         "fck [MPa] | 30 | VEd [kN] | 700,0",
                         "fywk [MPa] | 500 | Mx [kNm] (ekscentricitet u smjeru x) | 0,0",
                         "γc / γs | 1,50 / 1,15 | My [kNm] (ekscentricitet u smjeru y) | 0,0",
                         "αcc | 1,00 | σcp [MPa] | 0,00",
                         "CRd,c = koef. / γc | 0,18 / γc | Vrsta armature | moždanici s glavama na krakovima",
                         "k1 / koef. vRd,max | 0,10 / 0,40 | Promjer armature za proboj [mm] | Ø10",
                         "kmax / koef. vmin | 1,50 / 0,035 |  | ",
                     }));
  // rfind with position 0 works as a starts-with test: the body must open with the Heading1
  // paragraph.
  EXPECT_EQ(Tijelo.rfind("<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>", 0), 0u);
  // Both tables have the same full width, 9070 in twentieths of a point.
  EXPECT_EQ(Broj(Tijelo, "<w:tblW w:w=\"9070\" w:type=\"dxa\"/>"), 2u);
  // Each table's first row repeats as a header and is kept from splitting across pages.
  EXPECT_EQ(Broj(Tijelo, "<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>"), 2u);
  // Eight shaded cells, as many as the two four-column header rows hold.
  EXPECT_EQ(Broj(Tijelo, "w:fill=\"E7EDF3\""), 8u);
  // Header texts go through WRunB, while body cells below use plain WRun.
  for (const char* Zaglavlje : {"Stup", "Ploča", "Materijali i koeficijenti", "Opterećenje i armatura"})
    EXPECT_NE(Tijelo.find(WRunB(Zaglavlje)), std::string::npos) << Zaglavlje;
  // Body cells are plain runs; the Greek letters stay references in the markup.
  EXPECT_NE(Tijelo.find(WRun("&#216;16/125")), std::string::npos);
  EXPECT_NE(Tijelo.find(WRun("&#947;c / &#947;s")), std::string::npos);
  ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);
}

// Shape and position change only the column rows of the first table; the rest of the chapter must
// stay fixed.
TEST_F(Poglavlja, UlazVarijante) {
  struct Slucaj {
    TOblik Oblik;
    TPolozaj Polozaj;
    Redovi Stup;  // rows 3 to 5 of the first table
  };
  // Overhangs and diameter are set once; each case shows only the ones its shape and position use.
  U.ax = 150;
  U.ay = 100;
  U.D = 450;
  const std::vector<Slucaj> Slucajevi = {
      {obPravokutni, poRubni,
       {"cx [mm] (okomito na rub) | 400 | Armatura x (vanjski sloj) | Ø16/125",
        "cy [mm] (uz rub) | 400 | Armatura y | Ø16/125", "Prepust ax [mm] | 150 |  | "}},
      {obPravokutni, poKutni,
       {"cx [mm] (okomito na rub) | 400 | Armatura x (vanjski sloj) | Ø16/125",
        "cy [mm] (uz rub) | 400 | Armatura y | Ø16/125", "Prepust ax / ay [mm] | 150 / 100 |  | "}},
      {obOkrugli, poUnutarnji,
       {"Promjer D [mm] | 450 | Armatura x (vanjski sloj) | Ø16/125", " |  | Armatura y | Ø16/125"}},
      {obOkrugli, poKutni,
       {"Promjer D [mm] | 450 | Armatura x (vanjski sloj) | Ø16/125", " |  | Armatura y | Ø16/125",
        "Prepust ax / ay [mm] | 150 / 100 |  | "}},
  };
  for (const Slucaj& s : Slucajevi) {
    // Cleared per case, because the builder adds to the body instead of replacing it.
    Tijelo.clear();
    U.Oblik = s.Oblik;
    U.Polozaj = s.Polozaj;
    PoglavljeUlaz(U);
    const Redovi r = Citaj();
    // Twelve fixed rows plus the case's column rows. The default example has two column rows (cx,
    // cy), giving the 14 rows of UlazPrimjer. A round column still keeps a second row, with empty
    // left cells, for the y reinforcement.
    ASSERT_EQ(r.size(), 12 + s.Stup.size());
    EXPECT_EQ(Redovi(r.begin() + 4, r.begin() + 4 + s.Stup.size()), s.Stup) << int(s.Oblik) << int(s.Polozaj);
    // The second table's header follows the variable rows directly, so no extra row slips in
    // between.
    EXPECT_EQ(r[4 + s.Stup.size()], "Materijali i koeficijenti |  | Opterećenje i armatura | ");
    ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);
  }
}

// Values exact in binary show how halves round: 12.5 prints as Ø13 and 512.25 as "512,3", both
// away from zero rather than to even. -12.34 prints as "-12,3" with a decimal comma.
TEST_F(Poglavlja, UlazZaokruzivanjeIVilice) {
  U.fix = 12.5;
  U.sx = 150;
  U.VrstaArmature = vaVilice;
  U.Mx = -12.34;
  U.VEd = 512.25;
  PoglavljeUlaz(U);
  const Redovi r = Citaj();
  EXPECT_EQ(r[4], "cx [mm] | 400 | Armatura x (vanjski sloj) | Ø13/150");
  EXPECT_EQ(r[7], "fck [MPa] | 30 | VEd [kN] | 512,3");
  EXPECT_EQ(r[8], "fywk [MPa] | 500 | Mx [kNm] (ekscentricitet u smjeru x) | -12,3");
  EXPECT_EQ(r[11], "CRd,c = koef. / γc | 0,18 / γc | Vrsta armature | vertikalne vilice");
}

// ---- Chapter 2 ----

TEST_F(Poglavlja, CvrstocePrimjer) {
  // Uses the engine result from SetUp, so f_ywd,ef takes d = 204: min(250 + 0,25·204; 434,8) =
  // min(301,0; 434,8) = 301,0.
  PoglavljeCvrstoce(U, R);
  EXPECT_EQ(Citaj()[0], "2. Proračunske čvrstoće materijala");
  EXPECT_EQ(Formule(), (Redovi{
                           BezRazmaka("f_cd = α_cc·f_ck / γ_c = 1,00·30 / 1,50 = 20,00 MPa") + " [3.15]",
                           BezRazmaka("f_ywd = f_ywk / γ_s = 500 / 1,15 = 434,8 MPa") + " []",
                           BezRazmaka("f_ywd,ef = min(250 + 0,25 d; f_ywd) = min(301,0; 434,8) = 301,0 MPa") +
                               " [6.4.5(1)]",
                       }));
  // The whole chapter as the builders lay it out.
  const auto P = MRunP;
  // The expected body is rebuilt from WNaslov1, FormulaRed and the math builders. Any change in
  // how the chapter splits runs, orders arguments or labels rows fails the comparison, even if the
  // readable text is unchanged.
  std::string Ocekivano = Tijelo;
  Tijelo.clear();
  WNaslov1("2. Proračunske čvrstoće materijala");
  FormulaRed(MSimbol("f", "cd") + P("=") +
                 MRazlomak(MSimbol("&#945;", "cc") + P("&#183;") + MSimbol("f", "ck"), MSimbol("&#947;", "c")) +
                 P("=") + MRazlomak(P("1,00") + P("&#183;") + P("30"), P("1,50")) + P("=") + P("20,00") + P(" MPa"),
             "3.15");
  FormulaRed(MSimbol("f", "ywd") + P("=") + MRazlomak(MSimbol("f", "ywk"), MSimbol("&#947;", "s")) + P("=") +
                 MRazlomak(P("500"), P("1,15")) + P("=") + P("434,8") + P(" MPa"),
             "");
  FormulaRed(MSimbol("f", "ywd,ef") + P("=") + P("min") +
                 MZagrade(P("250") + P("+") + P("0,25") + MRun("d") + P(";") + MSimbol("f", "ywd")) + P("=") +
                 P("min") + MZagrade(P("301,0") + P(";") + P("434,8")) + P("=") + P("301,0") + P(" MPa"),
             "6.4.5(1)");
  EXPECT_EQ(Ocekivano, Tijelo);
  ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);
}

// When 250 + 0,25 d exceeds fywd the minimum is fywd; the line keeps its form.
TEST_F(Poglavlja, CvrstoceOgranicenaFywd) {
  // Only the fields the chapter prints are set by hand, without the engine. fywd = 300 / 1,15 =
  // 260,87 is below 301,0, so the minimum and the final value are both 260,9.
  U.fywk = 300;
  TRez Rez;
  Rez.d = 204;
  Rez.fcd = 20;
  Rez.fywd = 300 / 1.15;
  Rez.fywdEf = Rez.fywd;
  PoglavljeCvrstoce(U, Rez);
  const Redovi f = Formule();
  // The quotient's numerator comes from U.fywk; the results come from Rez.
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[1], BezRazmaka("f_ywd = f_ywk / γ_s = 300 / 1,15 = 260,9 MPa") + " []");
  EXPECT_EQ(f[2], BezRazmaka("f_ywd,ef = min(250 + 0,25 d; f_ywd) = min(301,0; 260,9) = 260,9 MPa") + " [6.4.5(1)]");
}

// ---- Chapter 3 ----

TEST_F(Poglavlja, VisinaPrimjer) {
  // Worked values: d_x = 250 − 30 − 16/2 = 212. d_y = 250 − 30 − 16 − 8 = 196, one bar deeper
  // because y is the inner layer. d = 204. Ø16/125 gives 201,1·8 ≈ 1608 mm² per metre. ρ_l =
  // √(0,00759·0,00821) = 0,00789.
  PoglavljeVisina(U, R);
  EXPECT_EQ(Citaj()[0], "3. Statička visina i koeficijent armiranja");
  EXPECT_EQ(Formule(),
            (Redovi{
                BezRazmaka("d_x = h - c - Ø_x/2 = 250 - 30 - 16/2 = 212,0 mm") + " []",
                BezRazmaka("d_y = h - c - Ø_x - Ø_y/2 = 250 - 30 - 16 - 16/2 = 196,0 mm") + " []",
                BezRazmaka("d = (d_x + d_y)/2 = (212,0 + 196,0)/2 = 204,0 mm") + " [6.32]",
                BezRazmaka("ρ_l,x = A_s,x/(1000 d_x) = 1608/(1000·212,0) = 0,00759, ρ_l,y = 1608/(1000·196,0) = 0,00821") +
                    " []",
                BezRazmaka("ρ_l = min(√(ρ_l,x·ρ_l,y); 0,02) = 0,00789") + " [6.4.4(1)]",
            }));
  // The separator of line 4 is one upright run of a comma and four spaces;
  // 1000 stands directly before d_x in the symbol, with a dot in the numbers.
  EXPECT_NE(Tijelo.find(MRunP(",    ") + MSimbol("&#961;", "l,y")), std::string::npos);
  EXPECT_NE(Tijelo.find(MRazlomak(MSimbol("A", "s,x"), MRunP("1000") + MSimbol("d", "x"))), std::string::npos);
  EXPECT_NE(Tijelo.find(MRazlomak(MRunP("1608"), MRunP("1000") + MRunP("&#183;") + MRunP("212,0"))),
            std::string::npos);
  ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);
}

TEST_F(Poglavlja, VisinaOgranicenOmjer) {
  // Ø32 at 50 mm gives about 16085 mm² per metre. With d_x = 204, ρ_l,x ≈ 0,079, well past 0,02,
  // so the engine caps ρ_l, as the assert checks.
  U.fix = U.fiy = 32;
  U.sx = U.sy = 50;
  TRez Rez;
  Proracunaj(U, Rez);
  ASSERT_DOUBLE_EQ(Rez.rhoL, 0.02);
  PoglavljeVisina(U, Rez);
  const Redovi f = Formule();
  ASSERT_EQ(f.size(), 5u);
  EXPECT_EQ(f[0], BezRazmaka("d_x = h - c - Ø_x/2 = 250 - 30 - 32/2 = 204,0 mm") + " []");
  // The capped value still prints with five decimals.
  EXPECT_EQ(f[4], BezRazmaka("ρ_l = min(√(ρ_l,x·ρ_l,y); 0,02) = 0,02000") + " [6.4.4(1)]");
}

// ---- Chapter 4 ----

TEST_F(Poglavlja, OpseziPrimjer) {
  // 2d = 408. u_1 = 2(400 + 400) + 4π·204 = 1600 + 2563,5, printed as 4164 with no decimals.
  PoglavljeOpsezi(U, R);
  EXPECT_EQ(Citaj(), (Redovi{
                         "4. Kontrolni opsezi",
                         "Osnovni kontrolni opseg u_1 nalazi se na udaljenosti 2d=408 mm od lica stupa.",
                         "u_1=2(c_x+c_y)+4πd=2(400+400)+4π·204,0=4164 mm | sl. 6.13",
                         "Opseg uz rub stupa:",
                         "u_0=2(c_x+c_y)=1600 mm | 6.4.5(3)",
                     }));
  // The opening paragraph: text runs and two inline formulas.
  EXPECT_NE(Tijelo.find("<w:p>" + WRun("Osnovni kontrolni opseg ") + MOMath(MSimbol("u", "1")) +
                        WRun(" nalazi se na udaljenosti ") +
                        MOMath(MRunP("2") + MRun("d") + MRunP("=") + MRunP("408") + MRunP(" mm")) +
                        WRun(" od lica stupa.") + "</w:p>"),
            std::string::npos);
  ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);
}

// Every case uses the same hand-filled u1, u0 and bEkv, so each prints 4542 and 1400 whatever the
// geometry. The test checks which formula text each shape and position selects, not the
// arithmetic.
TEST_F(Poglavlja, OpseziVarijante) {
  struct Slucaj {
    TOblik Oblik;
    TPolozaj Polozaj;
    Redovi Ocekivano;  // everything after the opening paragraph
  };
  const std::vector<Slucaj> Slucajevi = {
      {obPravokutni, poUnutarnji,
       {"u_1=2(c_x+c_y)+4πd=2(400+300)+4π·250,0=4542 mm | sl. 6.13", "Opseg uz rub stupa:",
        "u_0=2(c_x+c_y)=1400 mm | 6.4.5(3)"}},
      {obPravokutni, poRubni,
       {"u_1=c_y+2πd+2(c_x+a_x)=300+2π·250,0+2(400+150)=4542 mm | sl. 6.15", "Opseg uz rub stupa:",
        "u_0=min(c_y+3d;c_y+2c_x)=1400 mm | 6.4.5(3)"}},
      {obPravokutni, poKutni,
       {"u_1=πd+(c_x+a_x)+(c_y+a_y)=π·250,0+550+400=4542 mm | sl. 6.15", "Opseg uz rub stupa:",
        "u_0=min(3d;c_x+c_y)=min(3·250,0;700)=1400 mm | 6.4.5(3)"}},
      {obOkrugli, poUnutarnji,
       {"u_1=π(D+4d)=π(450+4·250,0)=4542 mm | sl. 6.13", "Opseg uz rub stupa:", "u_0=πD=1400 mm | 6.4.5(3)"}},
      {obOkrugli, poRubni,
       {"u_1=π(D/2+2d)+2(a_x+D/2)=4542 mm | sl. 6.15",
        "Stranica ekvivalentnog kvadrata jednakog opsega: b=πD/4=353,4 mm", "Opseg uz rub stupa:",
        "u_0=min(b+3d;b+2b)=1400 mm | 6.4.5(3)"}},
      {obOkrugli, poKutni,
       {"u_1=π/2(D/2+2d)+a_x+a_y+D=4542 mm | sl. 6.15",
        "Stranica ekvivalentnog kvadrata jednakog opsega: b=πD/4=353,4 mm", "Opseg uz rub stupa:",
        "u_0=min(3d;b+b)=min(3·250,0;707)=1400 mm | 6.4.5(3)"}},
  };
  U.cx = 400;
  U.cy = 300;
  U.ax = 150;
  U.ay = 100;
  U.D = 450;
  TRez Rez;
  Rez.d = 250;
  Rez.u1 = 4541.6;
  Rez.u0 = 1400;
  // For round edge and corner columns, b = πD/4 = π·450/4 = 353,43, shown as 353,4. The corner
  // case prints b + b = 706,86 as 707.
  Rez.bEkv = 353.43;
  for (const Slucaj& s : Slucajevi) {
    Tijelo.clear();
    U.Oblik = s.Oblik;
    U.Polozaj = s.Polozaj;
    PoglavljeOpsezi(U, Rez);
    const Redovi r = Citaj();
    // Guards the r[1] access below.
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[1], "Osnovni kontrolni opseg u_1 nalazi se na udaljenosti 2d=500 mm od lica stupa.");
    EXPECT_EQ(Redovi(r.begin() + 2, r.end()), s.Ocekivano) << int(s.Oblik) << int(s.Polozaj);
    ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);
  }
}

TEST_F(Poglavlja, OpseziRubniSlucajevi) {
  TRez Rez;
  // Rounding d first would give 2·250 = 500 instead.
  Rez.d = 250.4;  // 2d = 500,8 is rounded once, after the product
  Rez.u1 = 4000;
  Rez.u0 = 1600;
  PoglavljeOpsezi(U, Rez);
  EXPECT_EQ(Citaj()[1], "Osnovni kontrolni opseg u_1 nalazi se na udaljenosti 2d=501 mm od lica stupa.");
  // A position outside the three writes neither formula row.
  Tijelo.clear();
  // A value outside the enumerated positions picks no formula branch.
  U.Polozaj = static_cast<TPolozaj>(7);
  PoglavljeOpsezi(U, Rez);
  // Only the heading, the opening paragraph and the "Opseg uz rub stupa:" line remain.
  EXPECT_EQ(Citaj().size(), 3u);
  EXPECT_EQ(Citaj()[2], "Opseg uz rub stupa:");
  // Each formula row is a table, so no "<w:tbl>" means neither formula row was written.
  EXPECT_EQ(Tijelo.find("<w:tbl>"), std::string::npos);
}

// The accumulators live for one report: the same chapters built again from an
// empty body give the same markup.
TEST_F(Poglavlja, PonovljenaIzgradnjaJednaka) {
  // Clears the body, builds chapters 1 to 4 in report order and returns a copy of the result.
  auto Izgradi = [&] {
    Tijelo.clear();
    PoglavljeUlaz(U);
    PoglavljeCvrstoce(U, R);
    PoglavljeVisina(U, R);
    PoglavljeOpsezi(U, R);
    return Tijelo;
  };
  const std::string Prvi = Izgradi();
  // State carried over from the first build would make the second body differ.
  EXPECT_EQ(Izgradi(), Prvi);
  ZV_OCEKUJ_VALJAN_FRAGMENT(Prvi);
}
