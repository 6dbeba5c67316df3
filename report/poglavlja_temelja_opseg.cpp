// Chapter 5 of a footing's report: the control perimeters within 2d and the
// critical one with (6.48)-(6.51) written out.
#include <string>
#include <vector>

#include "engine/tekst/format_broj.h"
#include "engine/temelj/temelj.h"
#include "report/omml.h"
#include "report/poglavlja_provjera.h"
#include "report/poglavlja_temelja.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

const char* const Puta = "&#183;";
const char* const Pi = "&#960;";

// The same short aliases as in the other footing chapters.
std::string P(const std::string& Tekst) { return MRunP(Tekst); }
std::string Broj(double Vrijednost, int Decimala) { return FormatBroj(Vrijednost, Decimala); }

// One row of the perimeter table. A is converted from mm² to m² (/1e6) and a/d is printed to two
// decimals. The critical row is bold with an asterisk, and a cut perimeter marks u with a dagger;
// the notes after the table explain both.
void RedOpsega(const TOpsegTemelja& o, double d, bool Kriticni) {
  const auto c = [Kriticni](const std::string& t) { return Kriticni ? WRunB(t) : WRun(t); };
  TablicaRed({c(Broj(o.a / d, 2) + (Kriticni ? " *" : "")), c(Broj(o.a, 0)),
              c(Broj(o.u, 0) + (o.Odrezan ? " †" : "")),
              c(Broj(o.A / 1e6, 3)), c(Broj(o.VEdRed, 1)), c(Broj(o.beta, 3)), c(Broj(o.vEd, 3)),
              c(Broj(o.vRd, 3)), c(Broj(o.Eta, 2))},
             false);
}

// u, A of the perimeter at a, written for the column's shape.
void FormuleOpsega(const TUlaz& U, const TOpsegTemelja& o) {
  // The cut case is tested first, so a cut perimeter gets only its numbers whatever the column
  // shape. Circular follows, then the rectangular form.
  const std::string a = MBroj(o.a, 1), Dva = MBroj(2, 0), pi = MRun(Pi), Sa = MRun("a");
  if (o.Odrezan) {
    // no closed form: the lengths and the area inside the footing's edges
    WTekst("Opseg izlazi izvan temelja: uzima se njegov dio unutar rubova temelja i površina unutar "
           "njega (kao uz slobodni rub, sl. 6.15).");
    FormulaRed(MRun("u") + P("=") + MBroj(o.u, 0) + P(" mm,   ") + MRun("A") + P("=") + MBroj(o.A, 0) + MMm2(),
               "");
    return;
  }
  if (U.Oblik == obOkrugli) {
    // Circular: u = π(D+2a), A = π(D/2+a)², with the values taken from o.
    FormulaRed(MRun("u") + P("=") + pi + MZagrade(MRun("D") + P("+") + Dva + Sa) + P("=") + pi +
                   MZagrade(MBroj(U.D, 0) + P("+") + Dva + P(Puta) + a) + P("=") + MBroj(o.u, 0) + P(" mm"),
               "");
    FormulaRed(MRun("A") + P("=") + pi + MSup(MZagrade(MRazlomak(MRun("D"), Dva) + P("+") + Sa), MBroj(2, 0)) +
                   P("=") + MBroj(o.A, 0) + MMm2(),
               "");
    return;
  }
  const std::string cx = MSimbol("c", "x"), cy = MSimbol("c", "y");
  // Rectangular: u = 2(cx+cy) + 2πa, A = cx·cy + 2a(cx+cy) + πa². For example, cx = cy = 400 and a
  // = 450 give u ≈ 4427 mm and A ≈ 1 516 173 mm².
  FormulaRed(MRun("u") + P("=") + Dva + MZagrade(cx + P("+") + cy) + P("+") + Dva + pi + Sa + P("=") + Dva +
                 MZagrade(MBroj(U.cx, 0) + P("+") + MBroj(U.cy, 0)) + P("+") + Dva + pi + P(Puta) + a + P("=") +
                 MBroj(o.u, 0) + P(" mm"),
             "");
  FormulaRed(MRun("A") + P("=") + cx + cy + P("+") + Dva + Sa + MZagrade(cx + P("+") + cy) + P("+") + pi +
                 MSup(Sa, MBroj(2, 0)) + P("=") + MBroj(o.A, 0) + MMm2(),
             "");
}

// 6.51's row with its values in N and mm: the moments the perimeter carries.
void RedBetaSVrijednostima(const TOpsegTemelja& o, const char* Oznaka) {
  // One term k·|M|·u/(VEd,red·W). M goes from kNm to Nmm (×1e6) and VEd,red from kN to N (×1000),
  // so with u in mm and W in mm² the term has no unit.
  const auto clan = [&](double k, double M, double W) {
    return MBroj(k, 3) + P(Puta) +
           MRazlomak(MBroj(M < 0 ? -M * 1e6 : M * 1e6, 0) + P(Puta) + MBroj(o.u, 0),
                     MBroj(o.VEdRed * 1000, 0) + P(Puta) + MBroj(W, 0));
  };
  // Shows betaIzracunati, the value before any manual lower bound.
  FormulaRed(MRun("&#946;") + P("=") + MBroj(1, 0) + P("+") + clan(o.kx, o.MxRed, o.Wx) + P("+") +
                 clan(o.ky, o.MyRed, o.Wy) + P("=") + MBroj(o.betaIzracunati, 3),
             Oznaka);
}

// beta of a perimeter cut at the edges: the moments of the soil pressure
// outside it, W of its part inside the footing.
void FormuleBetaOdrezanog(const TUlaz& U, const TOpsegTemelja& o) {
  // For a cut perimeter W comes from the engine, not a closed form. The circular branch shows one
  // W and the resultant eccentricity. The rectangular branch shows Wx, Wy and kx, ky, then the
  // valued row.
  const std::string VRed = MSimbol("V", "Ed,red"), u = MRun("u");
  WTekst("Odrezani opseg prenosi samo moment neto tlaka tla izvan njega (oko osi stupa), najviše MEd; "
         "W je integral udaljenosti od osi po dijelu opsega unutar temelja.");
  FormulaRed(MSimbol("M", "x,red") + P("=") + MBroj(o.MxRed, 1) + P(" kNm,   ") + MSimbol("M", "y,red") +
                 P("=") + MBroj(o.MyRed, 1) + P(" kNm"),
             "");
  if (U.Oblik == obOkrugli) {
    FormulaRed(MRun("W") + P("=") + MBroj(o.Wx, 0) + MMm2() + P(",   ") + MRun("e") + P("=") +
                   MRazlomak(MKorijen(MSup(MSimbol("M", "x,red"), MBroj(2, 0)) + P("+") +
                                      MSup(MSimbol("M", "y,red"), MBroj(2, 0))),
                             VRed) +
                   P("&#8658;") + MRun("&#946;") + P("=") + MBroj(1, 0) + P("+") + MBroj(0.6, 1) +
                   MRazlomak(MRun("e") + u, MRun("W")) + P("=") + MBroj(o.betaIzracunati, 3),
               "6.51");
    return;
  }
  FormulaRed(MSimbol("W", "x") + P("=") + MBroj(o.Wx, 0) + MMm2() + P(",   ") + MSimbol("W", "y") + P("=") +
                 MBroj(o.Wy, 0) + MMm2() + P(",   ") + MSimbol("k", "x") + P("=") + MBroj(o.kx, 3) + P(",   ") +
                 MSimbol("k", "y") + P("=") + MBroj(o.ky, 3),
             "tabl. 6.1");
  RedBetaSVrijednostima(o, "6.51");
}

// beta of 6.51: both moment terms with W of the perimeter at a (6.41 at a = 2d).
void FormuleBeta(const TUlaz& U, const TOpsegTemelja& o) {
  const std::string VRed = MSimbol("V", "Ed,red");
  // Branch order: circular columns first, then the beta = 1 shortcut for no moments, then cut
  // perimeters, then the full 6.41 form.
  if (U.Oblik == obOkrugli) {
    FormulaRed(MRun("&#946;") + P("=") + MBroj(1, 0) + P("+") + MBroj(0.6, 1) + MRun(Pi) +
                   MRazlomak(MRun("e"), MRun("D") + P("+") + MBroj(2, 0) + MRun("a")) + P(",   ") + MRun("e") +
                   P("=") + MRazlomak(MKorijen(MSup(MSimbol("M", "x"), MBroj(2, 0)) + P("+") +
                                               MSup(MSimbol("M", "y"), MBroj(2, 0))),
                                      VRed) +
                   P("&#8658;") + MRun("&#946;") + P("=") + MBroj(o.betaIzracunati, 3),
               "6.51, 6.42");
    return;
  }
  if (U.Mx == 0 && U.My == 0) {
    FormulaRed(MRun("&#946;") + P("=") + MBroj(1, 0) + P(" (bez momenata)"), "");
    return;
  }
  if (o.Odrezan) {
    FormuleBetaOdrezanog(U, o);
    return;
  }
  // 6.41 generalised to distance a: c1²/2 + c1c2 + 2c2a + 4a² + πac1. For example, 400, 400 and a
  // = 450 give 80000 + 160000 + 360000 + 810000 + 565487 ≈ 1 975 487 mm².
  const auto W = [&](const char* c1, const char* c2, double w) {
    const std::string C1 = MSimbol("c", c1), C2 = MSimbol("c", c2), Sa = MRun("a");
    return MRazlomak(MSup(C1, MBroj(2, 0)), MBroj(2, 0)) + P("+") + C1 + C2 + P("+") + MBroj(2, 0) + C2 + Sa +
           P("+") + MBroj(4, 0) + MSup(Sa, MBroj(2, 0)) + P("+") + MRun(Pi) + Sa + C1 + P("=") + MBroj(w, 0) +
           MMm2();
  };
  FormulaRed(MSimbol("W", "x") + P("=") + W("x", "y", o.Wx), "6.41");
  // The arguments are swapped so Wy has cy in the role of c1.
  FormulaRed(MSimbol("W", "y") + P("=") + W("y", "x", o.Wy), "6.41");
  FormulaRed(MSimbol("k", "x") + P("=") + MBroj(o.kx, 3) + P(",   ") + MSimbol("k", "y") + P("=") +
                 MBroj(o.ky, 3),
             "tabl. 6.1");
  const std::string u = MRun("u");
  FormulaRed(MRun("&#946;") + P("=") + MBroj(1, 0) + P("+") + MSimbol("k", "x") +
                 MRazlomak(P("&#8739;") + MSimbol("M", "x") + P("&#8739;") + u, VRed + MSimbol("W", "x")) + P("+") +
                 MSimbol("k", "y") + MRazlomak(P("&#8739;") + MSimbol("M", "y") + P("&#8739;") + u, VRed + MSimbol("W", "y")) +
                 P("=") + MBroj(o.betaIzracunati, 3),
             "6.51");
  RedBetaSVrijednostima(o, "");
}

}  // namespace

// Prints the base vRd,c, then the table of sampled perimeters with the critical one, then the
// formulas of the critical perimeter alone.
void PoglavljeKriticniOpseg(const TUlaz& U, const TRez& R) {
  const TRezTemelja& t = R.Temelj;
  WNaslov1("5. Kritični kontrolni opseg");
  WTekst("Osnovna nosivost betona bez armature za proboj, s " + std::string("&#961;") +
         "l iz poglavlja 3 (prije povećanja 2d/a):");
  FormuleVRdc(U, R, false);
  WOdlomak(WRun("Za temelj samac provjeravaju se kontrolni opsezi na udaljenosti ") +
               MOMath(P("0 <") + MRun("a") + P("&#8804;") + MBroj(2, 0) + MRun("d") + P("=") +
                      MBroj(t.aMax, 0) + P(" mm")) +
               WRun(" od lica stupa (6.4.4(2)); mjerodavan je onaj s najvećim omjerom ") +
               MOMath(MSimbol("v", "Ed") + P("/") + MSimbol("v", "Rd")) +
               WRun(". Opseg koji izlazi izvan temelja odrezan je njegovim rubovima: računa se njegov dio "
                    "unutar temelja i tlak tla unutar tog dijela, kao uz slobodni rub (sl. 6.15)."),
           "");

  TablicaPocetak({820, 800, 900, 950, 1100, 800, 900, 900, 900});
  TablicaRed({WRunB("a/d"), WRunB("a [mm]"), WRunB("u [mm]"), WRunB("A [m²]"), WRunB("VEd,red [kN]"),
              WRunB("&#946;"), WRunB("vEd [MPa]"), WRunB("vRd [MPa]"), WRunB("&#951;")},
             true);
  // The critical perimeter is evaluated once, then reused for the table row, the notes and every
  // formula below.
  const TOpsegTemelja k = OpsegTemelja(U, R, t.aKrit);
  bool upisan = false;
  // Samples at fixed fractions of d. The 1e-9 tolerance keeps a = 2d from being dropped when it
  // equals aMax up to rounding.
  for (const double omjer : {0.25, 0.5, 1.0, 1.5, 2.0}) {
    const double a = omjer * R.d;
    if (a > t.aMax + 1e-9) continue;
    // The critical row is placed before the first sample with larger a, so rows stay in ascending
    // a. For example, aKrit = 300 and d = 450 give 112.5, 225, then 300*, then 450, 675, 900.
    if (!upisan && t.aKrit < a) {
      RedOpsega(k, R.d, true);
      upisan = true;
    }
    RedOpsega(OpsegTemelja(U, R, a), R.d, false);
  }
  // Covers an aKrit at or beyond every sample, which goes last.
  if (!upisan) RedOpsega(k, R.d, true);
  TablicaKraj();
  WTekst("* kritični opseg, nađen pretraživanjem udaljenosti a do 0,1 mm.");
  // The dagger note is written when the critical perimeter or the one at aMax is cut.
  if (k.Odrezan || OpsegTemelja(U, R, t.aMax).Odrezan) WTekst("† opseg odrezan rubovima temelja.");

  WNaslov2("Kritični opseg a = " + Broj(t.aKrit, 1) + " mm = " + Broj(t.aKrit / R.d, 2) + "d");
  FormuleOpsega(U, k);
  const std::string VEd = MSimbol("V", "Ed"), VRed = MSimbol("V", "Ed,red");
  // The printed result is VEd − VEd,red from the engine. For example, 1000 kN with A = 1 516 173
  // mm² on 5 000 000 mm² gives about 303.2 kN, leaving 696.8 kN.
  FormulaRed(MRun("&#916;") + VEd + P("=") + VEd + MRazlomak(MRun("A"), MSimbol("B", "x") + MSimbol("B", "y")) +
                 P("=") + MBroj(U.VEd, 1) + P(Puta) +
                 MRazlomak(MBroj(k.A, 0), MBroj(U.Bx, 0) + P(Puta) + MBroj(U.By, 0)) + P("=") +
                 MBroj(U.VEd - k.VEdRed, 1) + P(" kN"),
             "");
  FormulaRed(VRed + P("=") + VEd + P("-") + MRun("&#916;") + VEd + P("=") + MBroj(U.VEd, 1) + P("-") +
                 MBroj(U.VEd - k.VEdRed, 1) + P("=") + MBroj(k.VEdRed, 1) + P(" kN"),
             "6.48");
  FormuleBeta(U, k);
  // A manual beta acts as a lower bound, and k.beta is the larger of the two.
  if (U.BetaNacin == bnRucno)
    FormulaRed(MRun("&#946;") + P("=") + P("max") +
                   MZagrade(MRun("&#946;") + P(";") + MSimbol("&#946;", "ručno")) + P("=") + P("max") +
                   MZagrade(MBroj(k.betaIzracunati, 3) + P(";") + MBroj(U.BetaRucno, 3)) + P("=") +
                   MBroj(k.beta, 3) + P(" (ručno zadani ") + MRun("&#946;") + P(" je donja granica)"),
               "");
  // beta appears in the formula, and the equation tag switches to 6.51, when there are moments or
  // a manual beta.
  const bool momenti = U.Mx != 0 || U.My != 0 || U.BetaNacin == bnRucno;
  FormulaRed(MSimbol("v", "Ed") + P("=") + (momenti ? MRun("&#946;") : std::string()) +
                 MRazlomak(VRed, MRun("u") + MRun("d")) + P("=") +
                 (momenti ? MBroj(k.beta, 3) + P(Puta) : std::string()) +
                 MRazlomak(MBroj(k.VEdRed * 1000, 0), MBroj(k.u, 0) + P(Puta) + MBroj(R.d, 1)) + P("=") +
                 MBroj(k.vEd, 3) + P(" MPa"),
             momenti ? "6.51" : "6.49");
  // For example, vRd,c = 0.500, d = 450 and a = 300 give 0.500·900/300 = 1.500 MPa.
  FormulaRed(MSimbol("v", "Rd") + P("=") + MSimbol("v", "Rd,c") +
                 MRazlomak(MBroj(2, 0) + MRun("d"), MRun("a")) + P("=") + MBroj(R.vRdc, 3) + P(Puta) +
                 MRazlomak(MBroj(2, 0) + P(Puta) + MBroj(R.d, 1), MBroj(k.a, 1)) + P("=") + MBroj(k.vRd, 3) +
                 P(" MPa"),
             "6.50");
  // The inequality text is chosen from the stored k.Eta.
  FormulaRed(MRun("&#951;") + P("=") + MRazlomak(MSimbol("v", "Ed"), MSimbol("v", "Rd")) + P("=") +
                 MRazlomak(MBroj(k.vEd, 3), MBroj(k.vRd, 3)) + P("=") + MBroj(k.Eta, 2) +
                 P(k.Eta > 1 ? " > 1" : " &#8804; 1"),
             "");
}
