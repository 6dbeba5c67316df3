// Chapter 5 of the report: one input per beta rule, sent through the engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citac_tijela.h"
#include "engine/proracun.h"
#include "report/poglavlja_provjera.h"
#include "xml_provjera.h"

namespace {

// Literal markup of the Office Math and paragraph forms, written out by hand
// so that the expected chapter does not reuse the builders under test.
std::string R(const std::string& t) { return "<m:r><m:t xml:space=\"preserve\">" + t + "</m:t></m:r>"; }
// An upright run (math style "p") for numbers, operators and units. R, with no style, gives the
// italic letters of symbols.
std::string P(const std::string& t) {
  return "<m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><m:t xml:space=\"preserve\">" + t + "</m:t></m:r>";
}
// A subscript with an italic base and an upright index: S("c", "1") is c₁.
std::string S(const std::string& b, const std::string& i) {
  return "<m:sSub><m:e>" + R(b) + "</m:e><m:sub>" + P(i) + "</m:sub></m:sSub>";
}
// Takes ready markup for both parts, so it can raise a subscript (c₁²) or a unit.
std::string Sup(const std::string& e, const std::string& s) {
  return "<m:sSup><m:e>" + e + "</m:e><m:sup>" + s + "</m:sup></m:sSup>";
}
std::string Frac(const std::string& n, const std::string& d) {
  return "<m:f><m:num>" + n + "</m:num><m:den>" + d + "</m:den></m:f>";
}
// " mm" with an upright superscript 2, that is mm².
std::string Mm2() { return Sup(P(" mm"), P("2")); }
std::string WR(const std::string& t) { return "<w:r><w:t xml:space=\"preserve\">" + t + "</w:t></w:r>"; }
std::string OMath(const std::string& m) { return "<m:oMath>" + m + "</m:oMath>"; }
std::string Par(const std::string& c) { return "<w:p>" + c + "</w:p>"; }
// One formula row: a fixed two-column table 9070 wide. The math sits left in a 7870 cell; the
// label sits right in a 1200 cell, grey, at size 18 half-points. A spacer paragraph of exactly 120
// follows. An empty label leaves an empty w:t, which the reader shows as "()".
std::string Red(const std::string& m, const std::string& Oznaka) {
  return "<w:tbl><w:tblPr><w:tblW w:w=\"9070\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/></w:tblPr>"
         "<w:tblGrid><w:gridCol w:w=\"7870\"/><w:gridCol w:w=\"1200\"/></w:tblGrid>"
         "<w:tr><w:trPr><w:cantSplit/></w:trPr>"
         "<w:tc><w:tcPr><w:tcW w:w=\"7870\" w:type=\"dxa\"/><w:vAlign w:val=\"center\"/></w:tcPr>"
         "<w:p><m:oMathPara><m:oMathParaPr><m:jc m:val=\"left\"/></m:oMathParaPr><m:oMath>" +
         m +
         "</m:oMath></m:oMathPara></w:p></w:tc>"
         "<w:tc><w:tcPr><w:tcW w:w=\"1200\" w:type=\"dxa\"/><w:vAlign w:val=\"center\"/></w:tcPr>"
         "<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:r><w:rPr><w:color w:val=\"666666\"/>"
         "<w:sz w:val=\"18\"/></w:rPr><w:t>" +
         Oznaka +
         "</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
         "<w:p><w:pPr><w:spacing w:after=\"0\" w:line=\"120\" w:lineRule=\"exact\"/></w:pPr></w:p>";
}

// Runs the engine on a fresh result; callers assert Izracunato before using it.
TRez Izracunaj(const TUlaz& Ulaz) {
  TRez Rez;
  Proracunaj(Ulaz, Rez);
  return Rez;
}

// The window's 400 x 400 interior column (d = 204 mm, VEd = 700 kN) with beta from moments.
TUlaz IzMomenata(double Mx, double My) {
  TUlaz u = ZadaniUlaz();
  u.BetaNacin = bnIzMomenata;
  u.Mx = Mx;
  u.My = My;
  return u;
}

// Returns only this chapter's markup, as the exact comparison in the first test requires.
std::string Beta(const TUlaz& Ulaz, const TRez& Rez) {
  return zvg::Izgradi([&] { PoglavljeBeta(Ulaz, Rez); });
}

// The reader shows a heading paragraph with its style name in front.
const std::string Naslov = "Heading1: 5. Koeficijent povećanja poprečne sile";
const std::string Ekscentriciteti = "Ekscentriciteti sile iz zadanih momenata:";
// Printed for round edge and corner columns, which are then handled through the equivalent square
// b.
const std::string EkvKvadrat =
    "Norma ne daje izraz za okrugli rubni ili kutni stup, pa su u izrazima u nastavku za stranice stupa "
    "primijenjene stranice ekvivalentnog kvadrata b.";

// Worked values: e_x = 50 kNm / 700 kN = 71,4 mm. W_1 = 80000 + 160000 + 326400 + 665856 + 512708
// = 1744964 mm². β = 1 + 0,600·4164/1744964·71,4 = 1,102.
TEST(PoglavljeBeta, JednoosniPrimjerCijeliZapis) {
  const TUlaz Ulaz = IzMomenata(50, 0);
  const TRez Rez = Izracunaj(Ulaz);
  ASSERT_TRUE(Rez.Izracunato) << Rez.Greske;
  ASSERT_EQ(Rez.BetaSlucaj, bsJednoosni);

  // The separator before e_y is one upright run, " mm,    ", not separate runs.
  const std::string b = R("&#946;"), d = R("d"), c1 = S("c", "1"), c2 = S("c", "2");
  const std::string Ocekivano =
      "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>" + WR("5. Koeficijent povećanja poprečne sile") +
      "</w:p>" + Par(WR("Ekscentriciteti sile iz zadanih momenata:")) +
      Red(S("e", "x") + P("=") + Frac(S("M", "x"), S("V", "Ed")) + P("=") + P("71,4") + P(" mm,    ") +
              S("e", "y") + P("=") + Frac(S("M", "y"), S("V", "Ed")) + P("=") + P("0,0") + P(" mm"),
          "") +
      Par(WR("Stranica paralelna s ekscentricitetom je ") + OMath(c1 + P("=") + P("400") + P(" mm")) +
          WR(", a okomita ") + OMath(c2 + P("=") + P("400") + P(" mm")) +
          WR(". Iz tablice 6.1 (linearna interpolacija) ") + OMath(R("k") + P("=") + P("0,600")) + WR(".")) +
      Red(S("W", "1") + P("=") + Frac(Sup(c1, P("2")), P("2")) + P("+") + c1 + c2 + P("+") + P("4") + c2 + d +
              P("+") + P("16") + Sup(d, P("2")) + P("+") + P("2") + R("&#960;") + d + c1 + P("=") +
              P("1744964") + Mm2(),
          "6.41") +
      Red(b + P("=") + P("1") + P("+") + R("k") + Frac(S("u", "1"), S("W", "1")) + R("e") + P("=") + P("1") +
              P("+") + P("0,600") + Frac(P("4164"), P("1744964")) + P("71,4") + P("=") + P("1,102"),
          "6.39");
  // An exact string match, so run splitting, row tables and spacer paragraphs are all pinned.
  EXPECT_EQ(Beta(Ulaz, Rez), Ocekivano);
}

// One case: the engine input, the beta rule the engine must choose, and the chapter's readable
// lines.
struct TSlucaj {
  const char* Ime;
  TUlaz Ulaz;
  TBetaSlucaj Slucaj;
  std::vector<std::string> Retci;  // the whole chapter as the reader sees it
};

// Takes the input by value and changes only shape and position, keeping the moments.
TUlaz Promijeni(TUlaz u, TOblik Oblik, TPolozaj Polozaj) {
  u.Oblik = Oblik;
  u.Polozaj = Polozaj;
  return u;
}

// Covers ten beta rules; all but the approximate and hand-entered ones start from moments on the
// default 400 × 400, d = 204 column.
std::vector<TSlucaj> Slucajevi() {
  TUlaz Priblizno = ZadaniUlaz();
  Priblizno.Polozaj = poRubni;
  TUlaz Rucno = ZadaniUlaz();
  Rucno.BetaNacin = bnRucno;
  // The hand value prints with two decimals, so 1.234 shows as 1,23.
  Rucno.BetaRucno = 1.234;
  // an edge column's hand beta below the 1,4 of figure 6.21N is pointed out
  TUlaz RucnoRubni = Rucno;
  RucnoRubni.Polozaj = poRubni;
  RucnoRubni.ax = 0;
  const std::string Vani1 =
      "Ekscentricitet je usmjeren prema van, pa se primjenjuje izraz (6.39) s ekscentricitetom mjerenim od "
      "težišta opsega. Otpori W su izračunati numerički po stvarnom obliku opsega; doprinosi dvaju smjerova "
      "zbrajaju se, a beta nije manji od omjera u1/u1* (na strani sigurnosti).";
  // Shared prefix of the outward-eccentricity result line; each case appends its own β.
  const std::string Vani3 =
      "(6.39) β=max(1+k_{x}{u_{1}}/{W_{1,x}}e_{x,c}+k_{y}{u_{1}}/{W_{1,y}}e_{y,c};{u_{1}}/{u_{1}^{∗}})=";
  return {
      {"priblizni rubni", Priblizno, bsPriblizno,
       {Naslov, "Primijenjena je približna vrijednost iz slike 6.21N za ovaj položaj stupa (6.4.3(6)):",
        "(sl. 6.21N) β=1,40"}},
      {"zadani", Rucno, bsRucno, {Naslov, "Vrijednost je zadao korisnik:", "(zadan ručno) β=1,23"}},
      {"zadani rubni", RucnoRubni, bsRucno,
       {Naslov, "Vrijednost je zadao korisnik:", "(zadan ručno) β=1,23",
        "Napomena: zadani β = 1,23 manji je od približne vrijednosti 1,40 iz slike 6.21N za rubni stup "
        "(6.4.3(6)); potrebno ga je obrazložiti proračunom prema 6.4.3(3) do (5)."}},
      {"bez momenata", IzMomenata(0, 0), bsBezMomenta,
       {Naslov, Ekscentriciteti, "() e_{x}={M_{x}}/{V_{Ed}}=0,0 mm,    e_{y}={M_{y}}/{V_{Ed}}=0,0 mm",
        "Unutarnji stup bez ekscentriciteta.", "() β=1,00"}},
      {"jednoosni u smjeru y, negativni moment", IzMomenata(0, -30), bsJednoosni,
       {Naslov, Ekscentriciteti, "() e_{x}={M_{x}}/{V_{Ed}}=0,0 mm,    e_{y}={M_{y}}/{V_{Ed}}=-42,9 mm",
        "Stranica paralelna s ekscentricitetom je $c_{1}=400 mm$, a okomita $c_{2}=400 mm$. Iz tablice 6.1 "
        "(linearna interpolacija) $k=0,600$.",
        "(6.41) W_{1}={c_{1}^{2}}/{2}+c_{1}c_{2}+4c_{2}d+16d^{2}+2πdc_{1}=1744964 mm^{2}",
        "(6.39) β=1+k{u_{1}}/{W_{1}}e=1+0,600{4164}/{1744964}42,9=1,061"}},
      {"dvoosni", IzMomenata(50, 30), bsDvoosni,
       {Naslov, Ekscentriciteti, "() e_{x}={M_{x}}/{V_{Ed}}=71,4 mm,    e_{y}={M_{y}}/{V_{Ed}}=42,9 mm",
        "Dimenzije kontrolnog opsega: $b_{x}=1216 mm,  b_{y}=1216 mm$",
        "(6.43) β=1+1,8√{({e_{x}}/{b_{y}})^{2}+({e_{y}}/{b_{x}})^{2}}=1,123"}},
      {"okrugli unutarnji", Promijeni(IzMomenata(50, 30), obOkrugli, poUnutarnji), bsOkrugli,
       {Naslov, Ekscentriciteti, "() e_{x}={M_{x}}/{V_{Ed}}=71,4 mm,    e_{y}={M_{y}}/{V_{Ed}}=42,9 mm",
        "(6.42) β=1+0,6π{e}/{D+4d}=1+0,6π{83,3}/{400+4·204,0}=1,129"}},
      {"rubni prema unutra", Promijeni(IzMomenata(50, 30), obPravokutni, poRubni), bsRubniPrema,
       {Naslov, Ekscentriciteti, "() e_{x}={M_{x}}/{V_{Ed}}=71,4 mm,    e_{y}={M_{y}}/{V_{Ed}}=42,9 mm",
        "Ekscentricitet okomito na rub usmjeren je prema unutrašnjosti ploče. Reducirani opseg (slika 6.20a):",
        "(sl. 6.20a) u_{1}^{∗}=c_{2}+2πd+2min(1,5d;0,5c_{1})=2082 mm",
        "Koeficijent k iz tablice 6.1 za omjer $c_{1}/(2c_{2})$: $k=0,450$.",
        "(6.45) W_{1}={c_{2}^{2}}/{4}+c_{1}c_{2}+4c_{1}d+8d^{2}+πdc_{2}=1115682 mm^{2}",
        "(6.44) β={u_{1}}/{u_{1}^{∗}}+k{u_{1}}/{W_{1}}e_{par}={2482}/{2082}+0,450{2482}/{1115682}42,9=1,235"}},
      {"rubni prema van", Promijeni(IzMomenata(-50, 30), obPravokutni, poRubni), bsRubniVan,
       {Naslov, Ekscentriciteti, "() e_{x}={M_{x}}/{V_{Ed}}=-71,4 mm,    e_{y}={M_{y}}/{V_{Ed}}=42,9 mm", Vani1,
        "() e_{x,c}=406,9 mm,  e_{y,c}=42,9 mm,  W_{1,x}=573738 mm^{2},  W_{1,y}=1115682 mm^{2}",
        Vani3 + "2,099"}},
      {"kutni prema unutra", Promijeni(IzMomenata(50, 30), obPravokutni, poKutni), bsKutniPrema,
       {Naslov, Ekscentriciteti, "() e_{x}={M_{x}}/{V_{Ed}}=71,4 mm,    e_{y}={M_{y}}/{V_{Ed}}=42,9 mm",
        "Ekscentricitet je usmjeren prema unutrašnjosti ploče. Reducirani opseg (slika 6.20b):",
        "(sl. 6.20b) u_{1}^{∗}=πd+min(1,5d;0,5c_{1})+min(1,5d;0,5c_{2})=1041 mm",
        "(6.46) β={u_{1}}/{u_{1}^{∗}}={1441}/{1041}=1,384"}},
      {"kutni prema van", Promijeni(IzMomenata(-50, 0), obPravokutni, poKutni), bsKutniVan,
       {Naslov, Ekscentriciteti, "() e_{x}={M_{x}}/{V_{Ed}}=-71,4 mm,    e_{y}={M_{y}}/{V_{Ed}}=0,0 mm", Vani1,
        "() e_{x,c}=444,7 mm,  e_{y,c}=373,3 mm,  W_{1,x}=329118 mm^{2},  W_{1,y}=329118 mm^{2}", Vani3 + "3,149"}},
      {"okrugli rubni", Promijeni(IzMomenata(50, 0), obOkrugli, poRubni), bsRubniPrema,
       {Naslov, Ekscentriciteti, "() e_{x}={M_{x}}/{V_{Ed}}=71,4 mm,    e_{y}={M_{y}}/{V_{Ed}}=0,0 mm",
        EkvKvadrat,
        "Ekscentricitet okomito na rub usmjeren je prema unutrašnjosti ploče. Reducirani opseg (slika 6.20a):",
        "(sl. 6.20a) u_{1}^{∗}=c_{2}+2πd+2min(1,5d;0,5c_{1})=1910 mm",
        "Koeficijent k iz tablice 6.1 za omjer $c_{1}/(2c_{2})$: $k=0,450$.",
        "(6.45) W_{1}={c_{2}^{2}}/{4}+c_{1}c_{2}+4c_{1}d+8d^{2}+πdc_{2}=913992 mm^{2}",
        "(6.44) β={u_{1}}/{u_{1}^{∗}}+k{u_{1}}/{W_{1}}e_{par}={2310}/{1910}+0,450{2310}/{913992}0,0=1,209"}},
      {"okrugli kutni", Promijeni(IzMomenata(50, 30), obOkrugli, poKutni), bsKutniPrema,
       {Naslov, Ekscentriciteti, "() e_{x}={M_{x}}/{V_{Ed}}=71,4 mm,    e_{y}={M_{y}}/{V_{Ed}}=42,9 mm",
        EkvKvadrat, "Ekscentricitet je usmjeren prema unutrašnjosti ploče. Reducirani opseg (slika 6.20b):",
        "(sl. 6.20b) u_{1}^{∗}=πd+min(1,5d;0,5c_{1})+min(1,5d;0,5c_{2})=955 mm", "(6.46) β={u_{1}}/{u_{1}^{∗}}={1355}/{955}=1,419"}},
  };
}

// SCOPED_TRACE puts the case name in every failure message inside the loop.
TEST(PoglavljeBeta, SvakiSlucajIzProracuna) {
  for (const TSlucaj& s : Slucajevi()) {
    SCOPED_TRACE(s.Ime);
    const TRez Rez = Izracunaj(s.Ulaz);
    ASSERT_TRUE(Rez.Izracunato) << Rez.Greske;
    // Checks that the engine picks the rule before checking the text printed for it.
    EXPECT_EQ(Rez.BetaSlucaj, s.Slucaj);
    EXPECT_EQ(zvg::Citaj(Beta(s.Ulaz, Rez)), s.Retci);
  }
}

// A rule number the chapter does not know leaves only the eccentricities.
TEST(PoglavljeBeta, NepoznatiSlucajSamoEkscentriciteti) {
  const TUlaz Ulaz = IzMomenata(0, 0);
  TRez Rez;
  // ex and ey come from Rez, not from the zero moments in Ulaz. 1.25, exact in binary, prints as
  // "1,3", so halves round away from zero here as well.
  Rez.BetaSlucaj = static_cast<TBetaSlucaj>(10);
  Rez.ex = 1.25;
  Rez.ey = -0.05;
  EXPECT_EQ(zvg::Citaj(Beta(Ulaz, Rez)),
            (std::vector<std::string>{Naslov, Ekscentriciteti,
                                      "() e_{x}={M_{x}}/{V_{Ed}}=1,3 mm,    e_{y}={M_{y}}/{V_{Ed}}=-0,1 mm"}));
}

TEST(PoglavljeBeta, SvakiSlucajValjanPremaShemi) {
  std::string Sve;
  // Every case's chapter is joined and checked in one pass.
  for (const TSlucaj& s : Slucajevi()) Sve += Beta(s.Ulaz, Izracunaj(s.Ulaz));
  ZV_OCEKUJ_VALJAN_FRAGMENT(Sve);
}

}  // namespace
