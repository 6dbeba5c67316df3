// Chapter 8: outer control perimeter, spacings, required area and the chosen
// rail layout (EN 1992-1-1 6.4.5, 9.4.3).
#include <cstdint>
#include <string>

#include "engine/ploca/raspored.h"
#include "engine/tekst/format_broj.h"
#include "engine/proracun.h"
#include "report/omml.h"
#include "report/poglavlja_provjera.h"
#include "report/sazetak.h"
#include "report/tablica_iskaza.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

// Manje and Vece are the fixed relational signs placed between computed values and their limits.
const std::string Jednako = "=";
const std::string Puta = "&#183;";
const std::string Manje = "&#8804;";
const std::string Vece = "&#8805;";

// Counts go through std::to_string, which gives plain integers and not FormatBroj output.
std::string Cijeli(std::int64_t n) { return std::to_string(n); }

// Shows uout = β·VEd/(vRd,c·d) with substituted values, then rOut and the bound on the last row.
// Example: rOut 900 and d 200 give r_pot ≥ 900 − 300 = 600 mm.
void VanjskiOpseg(const TRez& Rez, const std::string& dTekst) {
  WNaslov2("8.1 Vanjski kontrolni opseg");
  FormulaRed(MSimbol("u", "out") + MRunP(Jednako) +
                 MRazlomak(MRun("&#946;") + MSimbol("V", "Ed"), MSimbol("v", "Rd,c") + MRun("d")) +
                 MRunP(Jednako) +
                 MRazlomak(MBroj(Rez.beta, 3) + MRunP(Puta) + MBroj(Rez.VEdN, 0),
                           MBroj(Rez.vRdc, 3) + MRunP(Puta) + dTekst) +
                 MRunP(Jednako) + MBroj(Rez.uoutEf, 0) + MRunP(" mm"),
             "6.54");
  // rOut is read from Rez as found from the perimeter geometry of figure BrojSlike(1); it is not
  // derived from uout here.
  WOdlomak(WRun("Udaljenost vanjskog opsega od lica stupa (iz geometrije opsega na slici " + BrojSlike(1) + "): ") +
               MOMath(MSimbol("r", "out") + MRunP(Jednako) + MBroj(Rez.rOut, 0) + MRunP(" mm")) +
               WRun("."),
           "");
  WTekst("Zadnji red armature smije biti najviše 1,5 d unutar vanjskog opsega (6.4.5(4)):");
  FormulaRed(MSimbol("r", "pot") + MRunP(Vece) + MSimbol("r", "out") + MRunP("-") + MBroj(1.5, 1) +
                 MRun("d") + MRunP(Jednako) + MBroj(Rez.rOut - 1.5 * Rez.d, 0) + MRunP(" mm"),
             "6.4.5(4)");
}

// The limits are computed here from Rez.d. Example: d = 200 gives sr ≤ 150 and 60 ≤ s0 ≤ 100 mm.
void Razmaci(const TRez& Rez) {
  WNaslov2("8.2 Razmaci");
  WTekst("Radijalni razmak i udaljenost prvog reda od lica stupa (9.4.3): ");
  FormulaRed(MSimbol("s", "r") + MRunP(Jednako) + MBroj(Rez.sr, 0) + MRunP(" mm") + MRunP(Manje) +
                 MBroj(0.75, 2) + MRun("d") + MRunP(Jednako) + MBroj(0.75 * Rez.d, 0) + MRunP(" mm"),
             "9.4.3(1)");
  FormulaRed(MBroj(0.3, 1) + MRun("d") + MRunP(Jednako) + MBroj(0.3 * Rez.d, 0) + MRunP(Manje) +
                 MSimbol("s", "0") + MRunP(Jednako) + MBroj(Rez.s0, 0) + MRunP(Manje) + MBroj(0.5, 1) +
                 MRun("d") + MRunP(Jednako) + MBroj(0.5 * Rez.d, 0) + MRunP(" mm"),
             "sl. 9.10");
}

// The first row states 6.52 with symbols only. The second rearranges it for Asw,pot, substitutes
// vEd1, vRdc, sr, u1 and fywdEf, and prints Rez.AswPot as the result.
void PotrebnaPovrsina(const TRez& Rez) {
  WNaslov2("8.3 Potrebna površina po opsegu");
  const std::string d = MRun("d");
  FormulaRed(MSimbol("v", "Rd,cs") + MRunP(Jednako) + MBroj(0.75, 2) + MSimbol("v", "Rd,c") + MRunP("+") +
                 MBroj(1.5, 1) + MRazlomak(d, MSimbol("s", "r")) + MSimbol("A", "sw") +
                 MSimbol("f", "ywd,ef") + MRazlomak(MBroj(1, 0), MSimbol("u", "1") + d) + MRunP("sin") +
                 MRun("&#945;") + MRunP(Vece) + MSimbol("v", "Ed,1"),
             "6.52");
  FormulaRed(
      MSimbol("A", "sw,pot") + MRunP(Jednako) +
          MRazlomak(MZagrade(MSimbol("v", "Ed,1") + MRunP("-") + MBroj(0.75, 2) + MSimbol("v", "Rd,c")) +
                        MSimbol("s", "r") + MSimbol("u", "1"),
                    MBroj(1.5, 1) + MSimbol("f", "ywd,ef")) +
          MRunP(Jednako) +
          MRazlomak(MZagrade(MBroj(Rez.vEd1, 3) + MRunP("-") + MBroj(0.75, 2) + MRunP(Puta) +
                             MBroj(Rez.vRdc, 3)) +
                        MRunP(Puta) + MBroj(Rez.sr, 0) + MRunP(Puta) + MBroj(Rez.u1, 0),
                    MBroj(1.5, 1) + MRunP(Puta) + MBroj(Rez.fywdEf, 1)) +
          MRunP(Jednako) + MBroj(Rez.AswPot, 0) + MMm2(),
      "");
}

// A two-column summary of the chosen layout. The row count per rail is a single figure when
// neither KraciKraci nor KasnijiKraci returns anything. Otherwise the figure is followed by the
// exceptions in parentheses, joined by "; " when both exist, for example "kraći kraci uz otvor: A;
// uz kutove stupa B".
void TablicaRasporeda(const TUlaz& Ulaz, const TRez& Rez) {
  // rails shortened beside an opening carry fewer rows
  const std::int64_t Ukupno = BrojSipki(Rez);
  TablicaPocetak({6070, 3000});
  TablicaRed({WRunB("Veličina"), WRunB("Vrijednost")}, true);
  TablicaRed({WRun("Vrsta armature"), WRun(VrstaArmatureTekst(Ulaz))}, false);
  TablicaRed({WRun("Promjer šipke / površina jedne šipke"),
              WRun("&#216;" + FormatBroj(Ulaz.fiSw, 0) + " / " + FormatBroj(Rez.Asw1, 1) + " mm&#178;")},
             false);
  TablicaRed({WRun("Broj radijalnih krakova"), WRun(Cijeli(Rez.BrojKrakova))}, false);
  const std::string kraci = KraciKraci(Rez), kasniji = KasnijiKraci(Rez);
  if (kraci.empty() && kasniji.empty()) {
    TablicaRed({WRun("Broj opsega (redova) na svakom kraku"), WRun(Cijeli(Rez.BrojOpsega))}, false);
  } else {
    std::string iznimke = kraci.empty() ? "" : "kraći kraci uz otvor: " + kraci;
    if (!kasniji.empty()) iznimke += (iznimke.empty() ? "" : "; ") + ("uz kutove stupa " + kasniji);
    TablicaRed({WRun("Broj opsega (redova) na kraku"), WRun(Cijeli(Rez.BrojOpsega) + " (" + iznimke + ")")},
               false);
  }
  TablicaRed({WRun("Ukupno šipki"), WRun(Cijeli(Ukupno) + " kom")}, false);
  // The first and last row distances share one cell, separated by " / ".
  TablicaRed({WRun("Udaljenost prvog i zadnjeg reda od lica stupa"),
              WRun(FormatBroj(Rez.s0, 0) + " / " + FormatBroj(Rez.rZadnji, 0) + " mm")},
             false);
  TablicaRed({WRun("Visina šipke (približno h - 2c)"), WRun(FormatBroj(Rez.VisinaSipke, 0) + " mm")}, false);
  TablicaKraj();
}

// The signs are fixed text: the layout search already guaranteed each check.
void OdabraniRaspored(const TUlaz& Ulaz, const TRez& Rez, const std::string& dTekst) {
  WNaslov2("8.4 Odabrani raspored");
  TablicaRasporeda(Ulaz, Rez);
  // The provided area uses the bar count in the weakest perimeter, not BrojKrakova. The intro text
  // distinguishes three cases: fewer bars because of rails shortened at an opening only, fewer
  // bars because some rails are not in every perimeter, and every rail present.
  const int uOpsegu = SipkiUNajslabijemOpsegu(Rez);
  if (uOpsegu < Rez.BrojKrakova && KasnijiKraci(Rez).empty())
    WTekst("Provedena površina po opsegu, u vanjskom opsegu, koji zbog krakova skraćenih uz otvor "
           "ima najmanje šipki (" + std::to_string(uOpsegu) + " od " + std::to_string(Rez.BrojKrakova) +
           "):");
  else if (uOpsegu < Rez.BrojKrakova)
    WTekst("Provedena površina po opsegu, u opsegu s najmanje šipki (" + std::to_string(uOpsegu) +
           " od " + std::to_string(Rez.BrojKrakova) + "), jer neki krakovi ne sežu u sve opsege:");
  else
    WTekst("Provedena površina po opsegu:");
  // Example: 10 bars of 78.5 mm² show 785. The printed total is Rez.AswUsv, not this product
  // recalculated.
  FormulaRed(MSimbol("A", "sw,prov") + MRunP(Jednako) + MBroj(uOpsegu, 0) + MRunP(Puta) +
                 MBroj(Rez.Asw1, 1) + MRunP(Jednako) + MBroj(Rez.AswUsv, 0) + MMm2() + MRunP(Vece) +
                 MBroj(Rez.AswPot, 0) + MMm2(),
             "");
  // 6.52 with sin(alpha) = 1 for vertical legs.
  FormulaRed(MSimbol("v", "Rd,cs") + MRunP(Jednako) + MBroj(0.75, 2) + MRunP(Puta) + MBroj(Rez.vRdc, 3) +
                 MRunP("+") + MBroj(1.5, 1) + MRazlomak(dTekst, MBroj(Rez.sr, 0)) + MBroj(Rez.AswUsv, 0) +
                 MRunP(Puta) + MBroj(Rez.fywdEf, 1) +
                 MRazlomak(MBroj(1, 0), MBroj(Rez.u1, 0) + MRunP(Puta) + dTekst) + MRunP(Jednako) +
                 MBroj(Rez.vRdcs, 3) + MRunP(" MPa") + MRunP(Vece) + MBroj(Rez.vEd1, 3) + MRunP(" MPa"),
             "6.52");
  WTekst("Provjera tangencijalnog razmaka (9.4.3(1)):");
  FormulaRed(MSimbol("s", "t,max") + MRunP(Jednako) + MBroj(Rez.stIn, 0) + MRunP(" mm") + MRunP(Manje) +
                 MBroj(1.5, 1) + MRun("d") + MRunP(Jednako) + MBroj(Rez.stInMax, 0) +
                 MRunP(" mm (unutar 2d)"),
             "9.4.3(1)");
  // The row beyond 2d is printed only when Rez.stOut is positive; zero or less skips it.
  if (Rez.stOut > 0)
    FormulaRed(MSimbol("s", "t,max") + MRunP(Jednako) + MBroj(Rez.stOut, 0) + MRunP(" mm") +
                   MRunP(Manje) + MBroj(2.0, 1) + MRun("d") + MRunP(Jednako) + MBroj(Rez.stOutMax, 0) +
                   MRunP(" mm (izvan 2d)"),
               "9.4.3(1)");
  WTekst("Najmanja površina jedne šipke:");
  const std::string Alfa = MRun("&#945;");
  // Compares Rez.AswMin with the area of a single bar, Asw1, not with the total per perimeter.
  FormulaRed(MSimbol("A", "sw,min") + MRunP(Jednako) +
                 MRazlomak(MBroj(0.08, 2) + MKorijen(MSimbol("f", "ck")), MSimbol("f", "yk")) +
                 MRazlomak(MSimbol("s", "r") + MSimbol("s", "t"),
                           MBroj(1.5, 1) + MRunP("sin") + Alfa + MRunP("+") + MRunP("cos") + Alfa) +
                 MRunP(Jednako) + MBroj(Rez.AswMin, 1) + MMm2() + MRunP(Manje) + MBroj(Rez.Asw1, 1) +
                 MMm2(),
             "9.11");
}

}  // namespace

// Only stPotrebna and stNemaRasporeda produce chapter 8; any other state leaves it out.
bool ImaPoglavljeArmatura(const TRez& Rez) {
  return Rez.Stanje == stPotrebna || Rez.Stanje == stNemaRasporeda;
}

void PoglavljeArmatura(const TUlaz& Ulaz, const TRez& Rez) {
  if (!ImaPoglavljeArmatura(Rez)) return;
  // d is formatted once with one decimal so every helper prints the same figure.
  const std::string dTekst = MBroj(Rez.d, 1);
  WNaslov1("8. Armatura za proboj");
  VanjskiOpseg(Rez, dTekst);
  Razmaci(Rez);
  PotrebnaPovrsina(Rez);
  // The thin-slab note is checked before the general no-layout message. Both branches stop after
  // section 8.3, so no layout table or specification follows.
  if (Rez.Stanje == stNemaRasporeda && Rez.PretankaPloca) {
    WOdlomak(WRunB(std::string(NapomenaPretankaPloca) + " ") + WRun("Povećajte debljinu ploče."), "");
    return;
  }
  if (Rez.Stanje == stNemaRasporeda) {
    WOdlomak(WRunB("Nije pronađen raspored koji zadovoljava uvjete iz 9.4.3. ") +
                 WRun("Povećajte promjer armature ili smanjite radijalni razmak."),
             "");
    return;
  }
  // Only stPotrebna reaches this point; the bar specification table follows the layout section.
  OdabraniRaspored(Ulaz, Rez, dTekst);
  TablicaSpecifikacije(Specifikacija(Ulaz, Rez));
}
