// Chapters 6 and 7: the column-face check (6.4.5(3)) and the punching
// resistance without punching reinforcement (6.4.4).
#include <string>

#include "report/omml.h"
#include "report/poglavlja_provjera.h"
#include "report/redovi_sazetka.h"
#include "report/sazetak.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

// Placed between a symbol and its value and between a value and its result, so each formula line
// reads symbol = numbers = result.
const std::string Jednako = "=";
// Written only between numeric factors in the value lines; symbols in the symbolic lines are set
// side by side without it.
const std::string Puta = "&#183;";

std::string Beta() { return MRun("&#946;"); }

}  // namespace

// Builds one comparison for a verdict: action = vEd MPa, sign, resistance = vRd MPa, then the
// utilisation in brackets. For example, vEd = 0,812 and vRd = 1,207 print the not-greater sign and
// η = 0,67. η comes from OmjerIskoristenosti, so a resistance of zero or less shows η = 0.
std::string Usporedba(const std::string& Djelovanje, double vEd, const std::string& Nosivost,
                      double vRd) {
  // Only a strict excess prints the greater-than sign, so a stress equal to the resistance shows
  // as passing, matching the pass on equality in the callers.
  const std::string Znak = vEd > vRd ? "&#62;" : "&#8804;";
  return Djelovanje + MRunP(Jednako) + MBroj(vEd, 3) + MRunP(" MPa") + MRunP(Znak) + Nosivost +
         MRunP(Jednako) + MBroj(vRd, 3) + MRunP(" MPa ") +
         MZagrade(MRun("&#951;") + MRunP(Jednako) + MBroj(OmjerIskoristenosti(vEd, vRd), 2));
}

// Writes the two formula lines of the column-face resistance. Every number comes from Rez or Ulaz
// as the engine computed it; nothing is recomputed here. For example, fck = 30 gives ν = 0,6·(1 −
// 30/250) = 0,528.
void FormuleVRdMax(const TUlaz& Ulaz, const TRez& Rez) {
  const std::string Ni = MRun("&#957;");
  FormulaRed(Ni + MRunP(Jednako) + MBroj(0.6, 1) +
                 MZagrade(MBroj(1, 0) + MRunP("-") + MRazlomak(MSimbol("f", "ck"), MBroj(250, 0))) +
                 MRunP(Jednako) + MBroj(Rez.ni, 3),
             "6.6N");
  // The coefficient is printed twice: once beside the symbols and once among the values, so the
  // line shows coefficient·ν·fcd and then its numbers.
  FormulaRed(MSimbol("v", "Rd,max") + MRunP(Jednako) + MBroj(Ulaz.vRdMaxKoef, 2) + Ni +
                 MSimbol("f", "cd") + MRunP(Jednako) + MBroj(Ulaz.vRdMaxKoef, 2) + MRunP(Puta) +
                 MBroj(Rez.ni, 3) + MRunP(Puta) + MBroj(Rez.fcd, 2) + MRunP(Jednako) +
                 MBroj(Rez.vRdMax, 3) + MRunP(" MPa"),
             "6.4.5(3)");
}

// Writes k, C_Rd,c and v_min, the inputs that FormuleVRdc then uses. For example, d = 250 mm gives
// k = 1 + √0,8 = 1,894. A d of 200 mm or less reaches the cap of 2,0.
void FormuleKVMin(const TUlaz& Ulaz, const TRez& Rez) {
  FormulaRed(MRun("k") + MRunP(Jednako) + MRunP("min") +
                 MZagrade(MBroj(1, 0) + MRunP("+") + MKorijen(MRazlomak(MBroj(200, 0), MRun("d"))) +
                          MRunP(";") + MBroj(2.0, 1)) +
                 MRunP(Jednako) + MBroj(Rez.k, 3),
             "6.4.4(1)");
  // C_Rd,c is shown as the entered coefficient over γc and tagged as a national choice rather than
  // a clause number.
  FormulaRed(MSimbol("C", "Rd,c") + MRunP(Jednako) +
                 MRazlomak(MBroj(Ulaz.CRdcKoef, 2), MSimbol("&#947;", "c")) + MRunP(Jednako) +
                 MBroj(Rez.CRdc, 3),
             "NA");
  // The factor of 6.3N as entered (nationally determined).
  FormulaRed(MSimbol("v", "min") + MRunP(Jednako) + MBroj(Ulaz.vMinKoef, 3) + MSup(MRun("k"), MBroj(1.5, 1)) +
                 MKorijen(MSimbol("f", "ck")) + MRunP(Jednako) + MBroj(Ulaz.vMinKoef, 3) + MRunP(Puta) +
                 MSup(MBroj(Rez.k, 3), MBroj(1.5, 1)) + MRunP(Puta) + MKorijen(MBroj(Ulaz.fck, 0)) +
                 MRunP(Jednako) + MBroj(Rez.vMin, 3) + MRunP(" MPa"),
             "6.3N");
}

// Writes 6.47 in three lines: the symbolic form, the reinforcement term with its values, and the
// final max with the optional axial term. When SigmaCp is true, the k1σcp term is appended both to
// the symbolic line and to the value line, so the two always agree.
void FormuleVRdc(const TUlaz& Ulaz, const TRez& Rez, bool SigmaCp) {
  // Empty when SigmaCp is false, so the symbolic formula then ends at the closing bracket of the
  // max.
  const std::string clanCp = SigmaCp ? MRunP("+") + MSimbol("k", "1") + MSimbol("&#963;", "cp") : "";
  FormulaRed(MSimbol("v", "Rd,c") + MRunP(Jednako) + MRunP("max") +
                 MZagrade(MSimbol("C", "Rd,c") + MRun("k") +
                          MSup(MZagrade(MBroj(100, 0) + MSimbol("&#961;", "l") + MSimbol("f", "ck")),
                               MRunP("1/3")) +
                          MRunP(";") + MSimbol("v", "min")) +
                 clanCp,
             "6.47");
  // the first term with its values: 0,12·1,990·(100·0,00789·30)^(1/3) = 0,686 MPa
  FormulaRed(MSimbol("C", "Rd,c") + MRun("k") +
                 MSup(MZagrade(MBroj(100, 0) + MSimbol("&#961;", "l") + MSimbol("f", "ck")), MRunP("1/3")) +
                 MRunP(Jednako) + MBroj(Rez.CRdc, 3) + MRunP(Puta) + MBroj(Rez.k, 3) + MRunP(Puta) +
                 MSup(MZagrade(MBroj(100, 0) + MRunP(Puta) + MBroj(Rez.rhoL, 5) + MRunP(Puta) +
                               MBroj(Ulaz.fck, 0)),
                      MRunP("1/3")) +
                 MRunP(Jednako) + MBroj(Rez.vRdcRho, 3) + MRunP(" MPa"),
             "");
  const std::string vrijednostCp =
      SigmaCp ? MRunP("+") + MBroj(Ulaz.k1, 2) + MRunP(Puta) + MBroj(Ulaz.sigmaCp, 2) : "";
  // The max is shown over the engine's vRdcRho and vMin rather than being taken here. For example,
  // 0,686 and 0,542 plus 0,10·0,00 give vRd,c = 0,686.
  FormulaRed(MSimbol("v", "Rd,c") + MRunP(Jednako) + MRunP("max") +
                 MZagrade(MBroj(Rez.vRdcRho, 3) + MRunP(";") + MBroj(Rez.vMin, 3)) + vrijednostCp +
                 MRunP(Jednako) + MBroj(Rez.vRdc, 3) + MRunP(" MPa"),
             "");
}

namespace {

// v = beta VEd / (u d), once with the symbols and once with the values (6.53, 6.38).
std::string Naprezanje(const TRez& Rez, const std::string& Indeks, const std::string& Opseg,
                       double u, double v, const std::string& dTekst) {
  // Rez.VEdN is in newtons and u and d are in millimetres, so the quotient is in MPa. For example,
  // 1,150·500000 / (4000·200) = 0,719 MPa.
  return MSimbol("v", Indeks) + MRunP(Jednako) +
         MRazlomak(Beta() + MSimbol("V", "Ed"), MSimbol("u", Opseg) + MRun("d")) + MRunP(Jednako) +
         MRazlomak(MBroj(Rez.beta, 3) + MRunP(Puta) + MBroj(Rez.VEdN, 0),
                   MBroj(u, 0) + MRunP(Puta) + dTekst) +
         MRunP(Jednako) + MBroj(v, 3) + MRunP(" MPa");
}

// Chapter 6: the stress on u0 against vRd,max, with a sentence asking for a thicker slab, a
// stronger concrete or a larger column when the check fails.
void RubStupa(const TUlaz& Ulaz, const TRez& Rez, const std::string& dTekst) {
  WNaslov1("6. Provjera uz rub stupa");
  FormulaRed(Naprezanje(Rez, "Ed,0", "0", Rez.u0, Rez.vEd0, dTekst), "6.53");
  FormuleVRdMax(Ulaz, Rez);
  // Equality passes, as in the engine's outcome.
  const std::string Presuda =
      MOMath(Usporedba(MSimbol("v", "Ed,0"), Rez.vEd0, MSimbol("v", "Rd,max"), Rez.vRdMax));
  // Uses the same strict comparison as the sign chosen in Usporedba, so the verdict word and the
  // printed sign agree.
  if (Rez.vEd0 > Rez.vRdMax)
    WOdlomak(Presuda +
                 WRunB(" - NE ZADOVOLJAVA. Potrebno je povećati debljinu ploče, razred betona ili "
                       "dimenzije stupa."),
             "");
  else
    WOdlomak(Presuda + WRun(" - zadovoljava."), "");
}

// 6.4.5(1) with A1:2014: with punching reinforcement vEd,1 <= kmax vRd,c.
void KMax(const TUlaz& Ulaz, const TRez& Rez) {
  // The limit line is written before the verdict either way; only the sentence after the
  // comparison depends on this flag.
  const bool Prekoraceno = Rez.vEd1 > Rez.kMaxVRdc;
  const std::string Granica = MSimbol("k", "max") + MSimbol("v", "Rd,c");
  // the limit here, the comparison once, in the verdict below
  FormulaRed(Granica + MRunP(Jednako) + MBroj(Ulaz.kMax, 2) + MRunP(Puta) + MBroj(Rez.vRdc, 3) +
                 MRunP(Jednako) + MBroj(Rez.kMaxVRdc, 3) + MRunP(" MPa"),
             "6.4.5(1)");
  const std::string Presuda =
      MOMath(Usporedba(MSimbol("v", "Ed,1"), Rez.vEd1, Granica, Rez.kMaxVRdc));
  if (Prekoraceno)
    WOdlomak(Presuda +
                 WRunB(" - NE ZADOVOLJAVA. Armatura za proboj ne može preuzeti ovo naprezanje; "
                       "potrebno je povećati debljinu ploče ili razred betona."),
             "");
  else
    WOdlomak(Presuda + WRun(" - zadovoljava."), "");
}

// Chapter 7: the stress on u1, the chain k, v_min and vRd,c, then whether punching reinforcement
// is needed.
void BezArmature(const TUlaz& Ulaz, const TRez& Rez, const std::string& dTekst) {
  WNaslov1("7. Nosivost bez armature za proboj");
  FormulaRed(Naprezanje(Rez, "Ed,1", "1", Rez.u1, Rez.vEd1, dTekst), "6.38");
  FormuleKVMin(Ulaz, Rez);
  // Always called with true here, so the k1σcp term appears in this chapter even when σcp is zero.
  FormuleVRdc(Ulaz, Rez, true);
  const std::string Presuda =
      MOMath(Usporedba(MSimbol("v", "Ed,1"), Rez.vEd1, MSimbol("v", "Rd,c"), Rez.vRdc));
  // The kmax limit matters only when reinforcement is needed, so it is written only in this
  // branch.
  if (Rez.vEd1 > Rez.vRdc) {
    WOdlomak(Presuda + WRun(" - potrebna je armatura za proboj."), "");
    KMax(Ulaz, Rez);
  } else
    WOdlomak(Presuda + WRun(" - armatura za proboj nije potrebna."), "");
}

}  // namespace

void PoglavljeNosivost(const TUlaz& Ulaz, const TRez& Rez) {
  // d is formatted once, to one decimal, and shared by the stress lines of both chapters.
  const std::string dTekst = MBroj(Rez.d, 1);
  RubStupa(Ulaz, Rez, dTekst);
  // Written also when the column face fails: the reader still sees vRd,c.
  BezArmature(Ulaz, Rez, dTekst);
}
