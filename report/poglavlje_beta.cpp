// Chapter 5: how the eccentricity factor beta was obtained (EN 1992-1-1 6.4.3).
#include <string>

#include "engine/tekst/format_broj.h"
#include "report/omml.h"
#include "report/poglavlja_provjera.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

const std::string Jednako = "=";
const std::string Plus = "+";

// Small builders for recurring symbols, so that every formula writes β, π, squares, min(...) and
// u1 the same way.
std::string Beta() { return MRun("&#946;"); }
std::string Pi() { return MRun("&#960;"); }
std::string Kvadrat(const std::string& Baza) { return MSup(Baza, MBroj(2, 0)); }
std::string Min(const std::string& a, const std::string& b) {
  return MRunP("min") + MZagrade(a + MRunP(";") + b);
}
std::string U1() { return MSimbol("u", "1"); }

// u1 / u1* (6.44, 6.46) with the symbols or with the values.
std::string OmjerU1(const TRez& Rez, bool SVrijednostima) {
  // with openings the ratio keeps the full u1 (6.4.2(3))
  const double u1 = Rez.Sektori.empty() ? Rez.u1Beta : Rez.u1BetaPuni;
  // The numeric form divides by u1Red, the reduced perimeter, and prints both values as whole
  // millimetres.
  if (SVrijednostima) return MRazlomak(MBroj(u1, 0), MBroj(Rez.u1Red, 0));
  return MRazlomak(U1(), MU1Zvijezda());
}

// The approximate value of figure 6.21N for the column's position (6.4.3(6)).
double PribliznaBeta(const TUlaz& Ulaz) {
  // Edge 1.4, corner 1.5; any other position, interior included, gets 1.15.
  return Ulaz.Polozaj == poRubni ? 1.4 : Ulaz.Polozaj == poKutni ? 1.5 : 1.15;
}

// Handles both bsPriblizno and bsRucno. A manual β is checked against PribliznaBeta only for edge
// and corner columns. Example: an edge column with 1.25 entered triggers the note because 1.25 <
// 1.40; an interior column never does.
void Priblizno(const TUlaz& Ulaz, const TRez& Rez) {
  if (Rez.BetaSlucaj == bsPriblizno) {
    WTekst("Primijenjena je približna vrijednost iz slike 6.21N za ovaj položaj stupa (6.4.3(6)):");
    FormulaRed(Beta() + MRunP(Jednako) + MBroj(Rez.beta, 2), "sl. 6.21N");
    return;
  }
  WTekst("Vrijednost je zadao korisnik:");
  FormulaRed(Beta() + MRunP(Jednako) + MBroj(Rez.beta, 2), "zadan ručno");
  const double priblizna = PribliznaBeta(Ulaz);
  // The text picks "rubni" or "kutni" only; that is enough because the interior case is excluded
  // by the condition.
  if (Ulaz.Polozaj != poUnutarnji && Rez.beta < priblizna)
    WTekst(std::string("Napomena: zadani β = ") + FormatBroj(Rez.beta, 2) +
           " manji je od približne vrijednosti " + FormatBroj(priblizna, 2) + " iz slike 6.21N za " +
           (Ulaz.Polozaj == poRubni ? "rubni" : "kutni") +
           " stup (6.4.3(6)); potrebno ga je obrazložiti proračunom prema 6.4.3(3) do (5).");
}

// Rez.ex and Rez.ey are printed with one decimal before every computed case, bsBezMomenta
// included.
void Ekscentriciteti(const TRez& Rez) {
  WTekst("Ekscentriciteti sile iz zadanih momenata:");
  FormulaRed(MSimbol("e", "x") + MRunP(Jednako) + MRazlomak(MSimbol("M", "x"), MSimbol("V", "Ed")) +
                 MRunP(Jednako) + MBroj(Rez.ex, 1) + MRunP(" mm,    ") + MSimbol("e", "y") +
                 MRunP(Jednako) + MRazlomak(MSimbol("M", "y"), MSimbol("V", "Ed")) +
                 MRunP(Jednako) + MBroj(Rez.ey, 1) + MRunP(" mm"),
             "");
}

void BezMomenta() {
  WTekst("Unutarnji stup bez ekscentriciteta.");
  // β is shown as exactly 1, with two decimals.
  FormulaRed(Beta() + MRunP(Jednako) + MBroj(1, 2), "");
}

// 6.42: circular interior column, with D itself rather than the equivalent square.
void Okrugli(const TUlaz& Ulaz, const TRez& Rez, const std::string& dTekst) {
  // The prefix 1 + 0.6π is shared by the symbolic and substituted halves. Example: e 50, D 400, d
  // 200 give 1 + 1.885·50/1200 ≈ 1.079.
  const std::string Pocetak = MBroj(1, 0) + MRunP(Plus) + MBroj(0.6, 1) + Pi();
  FormulaRed(Beta() + MRunP(Jednako) + Pocetak +
                 MRazlomak(MRun("e"), MRun("D") + MRunP(Plus) + MBroj(4, 0) + MRun("d")) +
                 MRunP(Jednako) + Pocetak +
                 MRazlomak(MBroj(Rez.eBeta, 1),
                           MBroj(Ulaz.D, 0) + MRunP(Plus) + MBroj(4, 0) + MRunP("&#183;") + dTekst) +
                 MRunP(Jednako) + MBroj(Rez.beta, 3),
             "6.42");
}

// 6.43: b_x, b_y are the widths of the control perimeter; e_x pairs with b_y.
void Dvoosni(const TRez& Rez) {
  // bx and by are printed from Rez.c1 and Rez.c2. The formula row shows only symbols before
  // Rez.beta. Example: ex/by = 50/1000 and ey = 0 give 1 + 1.8·0.05 = 1.09.
  WOdlomak(WRun("Dimenzije kontrolnog opsega: ") +
               MOMath(MSimbol("b", "x") + MRunP(Jednako) + MBroj(Rez.c1, 0) + MRunP(" mm,  ") +
                      MSimbol("b", "y") + MRunP(Jednako) + MBroj(Rez.c2, 0) + MRunP(" mm")),
           "");
  const std::string Korijen =
      MKorijen(Kvadrat(MZagrade(MRazlomak(MSimbol("e", "x"), MSimbol("b", "y")))) + MRunP(Plus) +
               Kvadrat(MZagrade(MRazlomak(MSimbol("e", "y"), MSimbol("b", "x")))));
  FormulaRed(Beta() + MRunP(Jednako) + MBroj(1, 0) + MRunP(Plus) + MBroj(1.8, 1) + Korijen +
                 MRunP(Jednako) + MBroj(Rez.beta, 3),
             "6.43");
}

// With openings W1 and u1 of the moment term are integrated along the effective
// parts of u1 instead of the closed forms 6.41 and 6.45. Returns whether it said so.
bool W1UcinkovitogOpsega(const TRez& Rez) {
  // Writes nothing and returns false when there are no openings or when the no-opening β was kept.
  // Callers then print the closed-form W1 row instead.
  if (Rez.Sektori.empty() || Rez.BetaBezOtvora) return false;
  WOdlomak(WRun("Zbog otvora uz stup (6.4.2(3)) ") + MOMath(MSimbol("W", "1")) + WRun(" i ") +
               MOMath(U1()) + WRun(" određeni su numeričkom integracijom po učinkovitim dijelovima "
                                  "kontrolnog opsega: ") +
               MOMath(MSimbol("W", "1") + MRunP(Jednako) + MBroj(Rez.W1, 0) + MMm2()) + WRun(", ") +
               MOMath(U1() + MRunP(Jednako) + MBroj(Rez.u1Beta, 0) + MRunP(" mm")) + WRun("."),
           "");
  return true;
}

// 6.39 with W1 of 6.41.
void Jednoosni(const TRez& Rez) {
  // c1, c2 and k all come from Rez; table 6.1 is not looked up here.
  WOdlomak(WRun("Stranica paralelna s ekscentricitetom je ") +
               MOMath(MSimbol("c", "1") + MRunP(Jednako) + MBroj(Rez.c1, 0) + MRunP(" mm")) +
               WRun(", a okomita ") +
               MOMath(MSimbol("c", "2") + MRunP(Jednako) + MBroj(Rez.c2, 0) + MRunP(" mm")) +
               WRun(". Iz tablice 6.1 (linearna interpolacija) ") +
               MOMath(MRun("k") + MRunP(Jednako) + MBroj(Rez.kBeta, 3)) + WRun("."),
           "");
  const std::string c1 = MSimbol("c", "1"), c2 = MSimbol("c", "2"), d = MRun("d");
  if (!W1UcinkovitogOpsega(Rez))
    FormulaRed(MSimbol("W", "1") + MRunP(Jednako) + MRazlomak(Kvadrat(c1), MBroj(2, 0)) + MRunP(Plus) +
                   c1 + c2 + MRunP(Plus) + MBroj(4, 0) + c2 + d + MRunP(Plus) + MBroj(16, 0) +
                   Kvadrat(d) + MRunP(Plus) + MBroj(2, 0) + Pi() + d + c1 + MRunP(Jednako) +
                   MBroj(Rez.W1, 0) + MMm2(),
               "6.41");
  // Example: k 0.6, u1 4000, W1 2 000 000 and e 100 give 1 + 0.6·0.002·100 = 1.12.
  FormulaRed(Beta() + MRunP(Jednako) + MBroj(1, 0) + MRunP(Plus) + MRun("k") +
                 MRazlomak(U1(), MSimbol("W", "1")) + MRun("e") + MRunP(Jednako) + MBroj(1, 0) +
                 MRunP(Plus) + MBroj(Rez.kBeta, 3) + MRazlomak(MBroj(Rez.u1Beta, 0), MBroj(Rez.W1, 0)) +
                 MBroj(Rez.eBeta, 1) + MRunP(Jednako) + MBroj(Rez.beta, 3),
             "6.39");
}

// 6.44 with u1* of figure 6.20a and W1 of 6.45.
void RubniPrema(const TRez& Rez) {
  const std::string c1 = MSimbol("c", "1"), c2 = MSimbol("c", "2"), d = MRun("d");
  WTekst("Ekscentricitet okomito na rub usmjeren je prema unutrašnjosti ploče. Reducirani opseg (slika 6.20a):");
  FormulaRed(MU1Zvijezda() + MRunP(Jednako) + c2 + MRunP(Plus) + MBroj(2, 0) + Pi() + d + MRunP(Plus) +
                 MBroj(2, 0) + Min(MBroj(1.5, 1) + d, MBroj(0.5, 1) + c1) + MRunP(Jednako) +
                 MBroj(Rez.u1Red, 0) + MRunP(" mm"),
             "sl. 6.20a");
  // k is looked up for c1/(2c2) here, whereas Jednoosni takes it for the c1 and c2 it states.
  WOdlomak(WRun("Koeficijent k iz tablice 6.1 za omjer ") +
               MOMath(c1 + MRunP("/") + MZagrade(MBroj(2, 0) + c2)) + WRun(": ") +
               MOMath(MRun("k") + MRunP(Jednako) + MBroj(Rez.kBeta, 3)) + WRun("."),
           "");
  if (!W1UcinkovitogOpsega(Rez))
    FormulaRed(MSimbol("W", "1") + MRunP(Jednako) + MRazlomak(Kvadrat(c2), MBroj(4, 0)) + MRunP(Plus) +
                   c1 + c2 + MRunP(Plus) + MBroj(4, 0) + c1 + d + MRunP(Plus) + MBroj(8, 0) +
                   Kvadrat(d) + MRunP(Plus) + Pi() + d + c2 + MRunP(Jednako) + MBroj(Rez.W1, 0) + MMm2(),
               "6.45");
  // The first term is u1/u1* from OmjerU1, followed by the same k·u1/W1·e term as 6.39, with e_par
  // taken from Rez.eBeta.
  FormulaRed(Beta() + MRunP(Jednako) + OmjerU1(Rez, false) + MRunP(Plus) + MRun("k") +
                 MRazlomak(U1(), MSimbol("W", "1")) + MSimbol("e", "par") + MRunP(Jednako) +
                 OmjerU1(Rez, true) + MRunP(Plus) + MBroj(Rez.kBeta, 3) +
                 MRazlomak(MBroj(Rez.u1Beta, 0), MBroj(Rez.W1, 0)) + MBroj(Rez.eBeta, 1) +
                 MRunP(Jednako) + MBroj(Rez.beta, 3),
             "6.44");
}

// 6.46 with u1* of figure 6.20b.
void KutniPrema(const TRez& Rez) {
  const std::string d = MRun("d");
  WTekst("Ekscentricitet je usmjeren prema unutrašnjosti ploče. Reducirani opseg (slika 6.20b):");
  // Example: d 200 and c1 = c2 = 400 give π·200 + 200 + 200 ≈ 1028 mm.
  FormulaRed(MU1Zvijezda() + MRunP(Jednako) + Pi() + d + MRunP(Plus) +
                 Min(MBroj(1.5, 1) + d, MBroj(0.5, 1) + MSimbol("c", "1")) + MRunP(Plus) +
                 Min(MBroj(1.5, 1) + d, MBroj(0.5, 1) + MSimbol("c", "2")) + MRunP(Jednako) +
                 MBroj(Rez.u1Red, 0) + MRunP(" mm"),
             "sl. 6.20b");
  // For a corner column with eccentricity towards the inside, β is just u1/u1*, shown symbolic and
  // then substituted.
  FormulaRed(Beta() + MRunP(Jednako) + OmjerU1(Rez, false) + MRunP(Jednako) + OmjerU1(Rez, true) +
                 MRunP(Jednako) + MBroj(Rez.beta, 3),
             "6.46");
}

// Eccentricity towards a free edge: 6.39 in both directions about the centroid
// of u1, with W1 integrated along the real perimeter.
void PremaVan(const TRez& Rez) {
  // Serves both bsRubniVan and bsKutniVan.
  WOdlomak(WRun("Ekscentricitet je usmjeren prema van, pa se primjenjuje izraz (6.39) s ekscentricitetom "
                "mjerenim od težišta opsega. ") +
               WRun("Otpori W su izračunati numerički po stvarnom obliku opsega; doprinosi dvaju smjerova "
                    "zbrajaju se, ") +
               WRun("a beta nije manji od omjera u1/u1* (na strani sigurnosti)."),
           "");
  // Rez.W1 is printed as the x-direction modulus and Rez.W1y as the y one.
  FormulaRed(MSimbol("e", "x,c") + MRunP(Jednako) + MBroj(Rez.exT, 1) + MRunP(" mm,  ") +
                 MSimbol("e", "y,c") + MRunP(Jednako) + MBroj(Rez.eyT, 1) + MRunP(" mm,  ") +
                 MSimbol("W", "1,x") + MRunP(Jednako) + MBroj(Rez.W1, 0) + MMm2() + MRunP(",  ") +
                 MSimbol("W", "1,y") + MRunP(Jednako) + MBroj(Rez.W1y, 0) + MMm2(),
             "");
  const std::string Zbroj = MBroj(1, 0) + MRunP(Plus) + MSimbol("k", "x") +
                            MRazlomak(U1(), MSimbol("W", "1,x")) + MSimbol("e", "x,c") + MRunP(Plus) +
                            MSimbol("k", "y") + MRazlomak(U1(), MSimbol("W", "1,y")) + MSimbol("e", "y,c");
  // Only the symbolic max(...) is shown, followed by Rez.beta; neither part inside max is
  // substituted.
  FormulaRed(Beta() + MRunP(Jednako) + MRunP("max") +
                 MZagrade(Zbroj + MRunP(";") + OmjerU1(Rez, false)) + MRunP(Jednako) +
                 MBroj(Rez.beta, 3),
             "6.39");
}

}  // namespace

void PoglavljeBeta(const TUlaz& Ulaz, const TRez& Rez) {
  const std::string dTekst = MBroj(Rez.d, 1);
  WNaslov1("5. Koeficijent povećanja poprečne sile");
  // A manual or approximate β skips the eccentricity rows and every later note.
  if (Rez.BetaSlucaj == bsPriblizno || Rez.BetaSlucaj == bsRucno) {
    Priblizno(Ulaz, Rez);
    return;
  }
  Ekscentriciteti(Rez);
  // This note explains the b that later formulas use for circular edge and corner columns.
  if (Ulaz.Oblik == obOkrugli && Ulaz.Polozaj != poUnutarnji)
    WOdlomak(WRun("Norma ne daje izraz za okrugli rubni ili kutni stup, pa su u izrazima u nastavku ") +
                 WRun("za stranice stupa primijenjene stranice ekvivalentnog kvadrata b."),
             "");
  if (Rez.BetaBezOtvora)
    WTekst("Učinkoviti opseg uz otvore (6.4.2(3)) dao bi manji beta nego isti stup bez otvora; na "
           "strani sigurnosti uzet je beta stupa bez otvora.");
  switch (Rez.BetaSlucaj) {
    case bsBezMomenta: BezMomenta(); break;
    case bsOkrugli: Okrugli(Ulaz, Rez, dTekst); break;
    case bsDvoosni: Dvoosni(Rez); break;
    case bsJednoosni: Jednoosni(Rez); break;
    case bsRubniPrema: RubniPrema(Rez); break;
    case bsKutniPrema: KutniPrema(Rez); break;
    case bsRubniVan:
    case bsKutniVan: PremaVan(Rez); break;
    // Any other case leaves the chapter with only the rows written above.
    default: break;
  }
}
