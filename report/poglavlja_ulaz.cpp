/*
 * Writes the first four report chapters: input tables, design strengths, effective depth with
 * reinforcement ratio, and control perimeters. Each chapter opens with a level-one heading and
 * then adds table or formula rows built from the OMML helpers. A formula row shows the symbolic
 * form, the inputs from TUlaz substituted in, and the result read from TRez. Only a few
 * intermediate figures are worked out here, such as 2d and 250 + 0.25d. The column's shape
 * (obPravokutni or other) and its position (poUnutarnji, poRubni, poKutni) decide which rows
 * appear. Chapters 1 and 4 end by passing control to the opening helpers OtvoriUlaz and
 * OtvoriOpsezi.
 */
#include "report/poglavlja_ulaz.h"

#include <string>
#include <vector>

#include "engine/tekst/format_broj.h"
#include "report/omml.h"
#include "report/poglavlje_otvori.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

// Shared symbols kept as character references. Puta is the dot between substituted numbers, and
// Promjer prefixes every bar diameter.
const char* const Puta = "&#183;";
const char* const Pi = "&#960;";
const char* const Promjer = "&#216;";

// Shorthand for MRunP, used for operators, separators and units in the long formula chains.
std::string P(const std::string& Tekst) { return MRunP(Tekst); }

// Label, value, label, value: 9070 twips, the text column. The value columns hold
// the longest single word of a value ("pravokutni", "krakovima") without a break.
const std::vector<int> SirineUlaza = {2735, 1800, 2735, 1800};

// Every table value passes through here, so the decimals argument alone sets the shown precision:
// VEd uses 1 decimal, the partial factors use 2.
std::string Broj(double Vrijednost, int Decimala) { return FormatBroj(Vrijednost, Decimala); }

// Bars as the drawings write them: Ø16/125.
std::string Sipke(double Fi, double Razmak) { return std::string(Promjer) + Broj(Fi, 0) + "/" + Broj(Razmak, 0); }

// One body row of label, value, label, value, matching the four SirineUlaza widths. false marks it
// as not a header. Empty strings leave cells blank, as in the circular column's second row.
void Red(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
  TablicaRed({WRun(a), WRun(b), WRun(c), WRun(d)}, false);
}

}  // namespace

// Writes two tables, geometry first and then materials and loads, and then hands over to
// OtvoriUlaz for opening input. The row count varies: a rectangular column gets cx and cy rows, a
// circular one gets D plus a row holding only the y bars, an edge column adds ax, and a corner
// column adds ax and ay.
void PoglavljeUlaz(const TUlaz& U) {
  WNaslov1("1. Ulazni podaci");

  TablicaPocetak(SirineUlaza);
  // Header row: bold group titles in columns one and three, value columns empty, and true marks it
  // as a header.
  TablicaRed({WRunB("Stup"), WRun(""), WRunB("Ploča"), WRun("")}, true);
  Red("Oblik presjeka", OblikTekst(U), "Debljina h [mm]", Broj(U.h, 0));
  Red("Položaj", PolozajTekst(U), "Zaštitni sloj c [mm]", Broj(U.c, 0));
  if (U.Oblik == obPravokutni) {
    // only an edge or corner column has an edge to name the directions by
    const bool rub = U.Polozaj != poUnutarnji;
    // rub is true for any position other than poUnutarnji, so both edge and corner columns get the
    // direction hints.
    Red(rub ? "cx [mm] (okomito na rub)" : "cx [mm]", Broj(U.cx, 0), "Armatura x (vanjski sloj)",
        Sipke(U.fix, U.sx));
    Red(rub ? "cy [mm] (uz rub)" : "cy [mm]", Broj(U.cy, 0), "Armatura y", Sipke(U.fiy, U.sy));
  } else {
    Red("Promjer D [mm]", Broj(U.D, 0), "Armatura x (vanjski sloj)", Sipke(U.fix, U.sx));
    Red("", "", "Armatura y", Sipke(U.fiy, U.sy));
  }
  // Corner columns show both overhangs in one cell, for example ax 150 and ay 200 give "150 /
  // 200". Edge columns show ax only, and interior columns get no overhang row.
  if (U.Polozaj == poKutni)
    Red("Prepust ax / ay [mm]", Broj(U.ax, 0) + " / " + Broj(U.ay, 0), "", "");
  else if (U.Polozaj != poUnutarnji)
    Red("Prepust ax [mm]", Broj(U.ax, 0), "", "");
  TablicaKraj();

  // Reuses the same widths so the second table's columns line up with the first.
  TablicaPocetak(SirineUlaza);
  TablicaRed({WRunB("Materijali i koeficijenti"), WRun(""), WRunB("Opterećenje i armatura"), WRun("")}, true);
  Red("fck [MPa]", Broj(U.fck, 0), "VEd [kN]", Broj(U.VEd, 1));
  Red("fywk [MPa]", Broj(U.fywk, 0), "Mx [kNm] (ekscentricitet u smjeru x)", Broj(U.Mx, 1));
  // Both partial factors share one cell, each with two decimals.
  Red("&#947;c / &#947;s", Broj(U.gamaC, 2) + " / " + Broj(U.gamaS, 2), "My [kNm] (ekscentricitet u smjeru y)",
      Broj(U.My, 1));
  Red("&#945;cc", Broj(U.alfaCC, 2), "&#963;cp [MPa]", Broj(U.sigmaCp, 2));
  // The entered numerator is shown, not the divided value.
  Red("CRd,c = koef. / &#947;c", Broj(U.CRdcKoef, 2) + " / &#947;c", "Vrsta armature", VrstaArmatureTekst(U));
  Red("k1 / koef. vRd,max", Broj(U.k1, 2) + " / " + Broj(U.vRdMaxKoef, 2), "Promjer armature za proboj [mm]",
      std::string(Promjer) + Broj(U.fiSw, 0));
  // vMinKoef gets three decimals while the other coefficients get two; the right-hand cells are
  // left empty.
  Red("kmax / koef. vmin", Broj(U.kMax, 2) + " / " + Broj(U.vMinKoef, 3), "", "");
  TablicaKraj();
  // Opening input follows the two tables and still belongs to chapter 1.
  OtvoriUlaz(U);
}

// The final figure is R.fcd as computed elsewhere; it is not recalculated from the substituted
// alfaCC, fck and gamaC. Example: 1.00·30/1.50 gives 20.00 MPa.
void FormulaFcd(const TUlaz& U, const TRez& R) {
  // 3.1.6(1), eq. 3.15
  FormulaRed(MSimbol("f", "cd") + P("=") +
                 MRazlomak(MSimbol("&#945;", "cc") + P(Puta) + MSimbol("f", "ck"), MSimbol("&#947;", "c")) + P("=") +
                 MRazlomak(MBroj(U.alfaCC, 2) + P(Puta) + MBroj(U.fck, 0), MBroj(U.gamaC, 2)) + P("=") +
                 MBroj(R.fcd, 2) + P(" MPa"),
             "3.15");
}

// Three rows: fcd, fywd, then fywd,ef. In the last row this function computes the middle value 250
// + 0.25·R.d itself, for example d = 200 gives 300.0. It is then shown in min(...) beside fywd,
// with R.fywdEf as the result.
void PoglavljeCvrstoce(const TUlaz& U, const TRez& R) {
  WNaslov1("2. Proračunske čvrstoće materijala");
  FormulaFcd(U, R);

  // An empty reference string leaves the row without a clause label.
  FormulaRed(MSimbol("f", "ywd") + P("=") + MRazlomak(MSimbol("f", "ywk"), MSimbol("&#947;", "s")) + P("=") +
                 MRazlomak(MBroj(U.fywk, 0), MBroj(U.gamaS, 2)) + P("=") + MBroj(R.fywd, 1) + P(" MPa"),
             "");

  // 6.4.5(1): fywd,ef = 250 + 0,25 d <= fywd, d in mm.
  FormulaRed(MSimbol("f", "ywd,ef") + P("=") + P("min") +
                 MZagrade(MBroj(250, 0) + P("+") + MBroj(0.25, 2) + MRun("d") + P(";") + MSimbol("f", "ywd")) +
                 P("=") + P("min") + MZagrade(MBroj(250 + 0.25 * R.d, 1) + P(";") + MBroj(R.fywd, 1)) + P("=") +
                 MBroj(R.fywdEf, 1) + P(" MPa"),
             "6.4.5(1)");
}

void PoglavljeVisina(const TUlaz& U, const TRez& R) {
  WNaslov1("3. Statička visina i koeficijent armiranja");

  // Symbol fragments built once and reused in both the symbolic and the substituted halves of the
  // rows below.
  const std::string Fi_x = MSimbol(Promjer, "x");
  const std::string Fi_y = MSimbol(Promjer, "y");
  const std::string d_x = MSimbol("d", "x");
  const std::string d_y = MSimbol("d", "y");
  const std::string Dva = MBroj(2, 0);
  const std::string Tisucu = MBroj(1000, 0);

  // The x layer is the outer one.
  FormulaRed(d_x + P("=") + MRun("h") + P("-") + MRun("c") + P("-") + MRazlomak(Fi_x, Dva) + P("=") +
                 MBroj(U.h, 0) + P("-") + MBroj(U.c, 0) + P("-") + MRazlomak(MBroj(U.fix, 0), Dva) + P("=") +
                 MBroj(R.dx, 1) + P(" mm"),
             "");

  // dy takes off the whole x bar diameter because the y layer lies on the x layer. Example: h 250,
  // c 30, x bars 16, y bars 12 give dx = 250 − 30 − 8 = 212 and dy = 250 − 30 − 16 − 6 = 198.
  FormulaRed(d_y + P("=") + MRun("h") + P("-") + MRun("c") + P("-") + Fi_x + P("-") + MRazlomak(Fi_y, Dva) +
                 P("=") + MBroj(U.h, 0) + P("-") + MBroj(U.c, 0) + P("-") + MBroj(U.fix, 0) + P("-") +
                 MRazlomak(MBroj(U.fiy, 0), Dva) + P("=") + MBroj(R.dy, 1) + P(" mm"),
             "");

  // With the figures above, d = (212 + 198)/2 = 205.0 mm.
  FormulaRed(MRun("d") + P("=") + MRazlomak(d_x + P("+") + d_y, Dva) + P("=") +
                 MRazlomak(MBroj(R.dx, 1) + P("+") + MBroj(R.dy, 1), Dva) + P("=") + MBroj(R.d, 1) + P(" mm"),
             "6.32");

  // As in mm² per metre, so 1000 turns the depth into an area per metre.
  FormulaRed(MSimbol("&#961;", "l,x") + P("=") + MRazlomak(MSimbol("A", "s,x"), Tisucu + d_x) + P("=") +
                 MRazlomak(MBroj(R.asx, 0), Tisucu + P(Puta) + MBroj(R.dx, 1)) + P("=") + MBroj(R.rhoLx, 5) +
                 P(",    ") + MSimbol("&#961;", "l,y") + P("=") +
                 MRazlomak(MBroj(R.asy, 0), Tisucu + P(Puta) + MBroj(R.dy, 1)) + P("=") + MBroj(R.rhoLy, 5),
             "");

  // Example: rho_l,x 0.004 and rho_l,y 0.009 give sqrt(0.000036) = 0.006, which is below the 0.02
  // cap. Five decimals keep such small ratios readable.
  FormulaRed(MSimbol("&#961;", "l") + P("=") + P("min") +
                 MZagrade(MKorijen(MSimbol("&#961;", "l,x") + P(Puta) + MSimbol("&#961;", "l,y")) + P(";") +
                          MBroj(0.02, 2)) +
                 P("=") + MBroj(R.rhoL, 5),
             "6.4.4(1)");
}

// Chooses one of six rows by shape and position; a Polozaj outside the three known values writes
// nothing. The rectangular rows substitute cx, cy, ax, ay and d. The circular edge and corner rows
// show only the symbols, followed by the result.
void FormulaU1(const TUlaz& U, const TRez& R) {
  const std::string d = MBroj(R.d, 1);
  const std::string u1 = MSimbol("u", "1");
  // with openings the formula gives the full length; the effective one follows
  const std::string Rezultat = P("=") + MBroj(R.Sektori.empty() ? R.u1 : R.u1Puni, 0) + P(" mm");
  const std::string c_x = MSimbol("c", "x"), c_y = MSimbol("c", "y");
  const std::string a_x = MSimbol("a", "x"), a_y = MSimbol("a", "y");
  const std::string Dva = MBroj(2, 0), Cetiri = MBroj(4, 0);
  const std::string pi = MRun(Pi), Sd = MRun("d"), SD = MRun("D");
  const std::string Dpola = MRazlomak(SD, Dva);

  // The edge row keeps cx + ax inside parentheses. The corner row adds cx + ax and cy + ay before
  // printing them.
  if (U.Oblik == obPravokutni) {
    // Example: cx = cy = 400 and d = 200 give 2·800 + 4π·200 ≈ 1600 + 2513 = 4113 mm.
    if (U.Polozaj == poUnutarnji)  // Figure 6.13
      FormulaRed(u1 + P("=") + Dva + MZagrade(c_x + P("+") + c_y) + P("+") + Cetiri + pi + Sd + P("=") + Dva +
                     MZagrade(MBroj(U.cx, 0) + P("+") + MBroj(U.cy, 0)) + P("+") + Cetiri + pi + P(Puta) + d +
                     Rezultat,
                 "sl. 6.13");
    else if (U.Polozaj == poRubni)  // Figure 6.15
      FormulaRed(u1 + P("=") + c_y + P("+") + Dva + pi + Sd + P("+") + Dva + MZagrade(c_x + P("+") + a_x) + P("=") +
                     MBroj(U.cy, 0) + P("+") + Dva + pi + P(Puta) + d + P("+") + Dva +
                     MZagrade(MBroj(U.cx, 0) + P("+") + MBroj(U.ax, 0)) + Rezultat,
                 "sl. 6.15");
    else if (U.Polozaj == poKutni)
      FormulaRed(u1 + P("=") + pi + Sd + P("+") + MZagrade(c_x + P("+") + a_x) + P("+") +
                     MZagrade(c_y + P("+") + a_y) + P("=") + pi + P(Puta) + d + P("+") + MBroj(U.cx + U.ax, 0) +
                     P("+") + MBroj(U.cy + U.ay, 0) + Rezultat,
                 "sl. 6.15");
  } else {
    // Example: D = 400 and d = 200 give π·1200 ≈ 3770 mm.
    if (U.Polozaj == poUnutarnji)
      FormulaRed(u1 + P("=") + pi + MZagrade(SD + P("+") + Cetiri + Sd) + P("=") + pi +
                     MZagrade(MBroj(U.D, 0) + P("+") + Cetiri + P(Puta) + d) + Rezultat,
                 "sl. 6.13");
    else if (U.Polozaj == poRubni)
      FormulaRed(u1 + P("=") + pi + MZagrade(Dpola + P("+") + Dva + Sd) + P("+") + Dva +
                     MZagrade(a_x + P("+") + Dpola) + Rezultat,
                 "sl. 6.15");
    else if (U.Polozaj == poKutni)
      FormulaRed(u1 + P("=") + MRazlomak(pi, Dva) + MZagrade(Dpola + P("+") + Dva + Sd) + P("+") + a_x + P("+") +
                     a_y + P("+") + SD + Rezultat,
                 "sl. 6.15");
  }
}

// S1 and S2 stand for the two column sides. A circular column uses b for both, and its interior
// case uses πD instead. The edge row shows symbols only, while the corner row also substitutes 3d
// and X. Every row carries the same 6.4.5(3) label.
void FormulaU0(const TUlaz& U, const TRez& R) {
  const std::string d = MBroj(R.d, 1);
  const std::string u0 = MSimbol("u", "0");
  const std::string Rezultat = P("=") + MBroj(R.Sektori.empty() ? R.u0 : R.u0Puni, 0) + P(" mm");
  const bool Pravokutni = U.Oblik == obPravokutni;
  // A circular column is taken as the square of equal perimeter, side b.
  const std::string S1 = Pravokutni ? MSimbol("c", "x") : MRun("b");
  const std::string S2 = Pravokutni ? MSimbol("c", "y") : MRun("b");
  // X is the sum of the sides: cx + cy, or 2b for a circle. Only the corner row uses it, for
  // example d = 180 and cx = cy = 300 give min(3·180.0; 600).
  const double X = Pravokutni ? U.cx + U.cy : 2 * R.bEkv;
  const std::string Tri = MBroj(3, 0), Sd = MRun("d");
  const char* const Oznaka = "6.4.5(3)";

  if (U.Polozaj == poUnutarnji) {
    if (Pravokutni)
      FormulaRed(u0 + P("=") + MBroj(2, 0) + MZagrade(S1 + P("+") + S2) + Rezultat, Oznaka);
    else
      FormulaRed(u0 + P("=") + MRun(Pi) + MRun("D") + Rezultat, Oznaka);
  } else if (U.Polozaj == poRubni) {
    FormulaRed(u0 + P("=") + P("min") +
                   MZagrade(S2 + P("+") + Tri + Sd + P(";") + S2 + P("+") + MBroj(2, 0) + S1) + Rezultat,
               Oznaka);
  } else if (U.Polozaj == poKutni) {
    FormulaRed(u0 + P("=") + P("min") + MZagrade(Tri + Sd + P(";") + S1 + P("+") + S2) + P("=") + P("min") +
                   MZagrade(Tri + P(Puta) + d + P(";") + MBroj(X, 0)) + Rezultat,
               Oznaka);
  }
}

// Writes an intro sentence, the u1 row, a b paragraph for circular edge and corner columns, the u0
// row, and then opening content. The distance 2d is computed here and printed without decimals,
// for example d = 205.0 gives 410 mm.
void PoglavljeOpsezi(const TUlaz& U, const TRez& R) {
  WNaslov1("4. Kontrolni opsezi");

  WOdlomak(WRun("Osnovni kontrolni opseg ") + MOMath(MSimbol("u", "1")) + WRun(" nalazi se na udaljenosti ") +
               MOMath(MBroj(2, 0) + MRun("d") + P("=") + MBroj(2 * R.d, 0) + P(" mm")) + WRun(" od lica stupa."),
           "");

  FormulaU1(U, R);

  // Only these cases print b, because only their u0 row uses b; the circular interior rows use D.
  if (U.Oblik == obOkrugli && U.Polozaj != poUnutarnji)
    WOdlomak(WRun("Stranica ekvivalentnog kvadrata jednakog opsega: ") +
                 MOMath(MRun("b") + P("=") + MRun(Pi) + MRun("D") + P("/") + MBroj(4, 0) + P("=") +
                        MBroj(R.bEkv, 1) + P(" mm")),
             "");

  WTekst("Opseg uz rub stupa:");
  FormulaU0(U, R);
  // Opening-related perimeter content comes last, after both full-perimeter rows.
  OtvoriOpsezi(U, R);
}
