/*
 * Reports the openings near the column in three places: the input table of chapter 1, the chapter
 * 4 table of each opening's sector and the perimeter lengths it removes, and one summary line per
 * opening. Each function returns at once when there are no openings. Input openings
 * (TUlaz::Otvori) and result openings (TRez::Otvori) are paired by index. Angles are held in
 * radians and printed in degrees. Both tables use column widths that sum to 9070, the width of the
 * text column.
 */
#include "report/poglavlje_otvori.h"

#include <numbers>
#include <string>
#include <vector>

#include "engine/tekst/format_broj.h"
#include "report/omml.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

std::string Broj(double Vrijednost, int Decimala) { return FormatBroj(Vrijednost, Decimala); }

// Converts radians to degrees with one decimal; for example, π/2 prints as 90,0.
std::string Stupnjevi(double Kut) { return Broj(Kut * 180 / std::numbers::pi, 1); }

// Sector width in degrees, counter-clockwise from Kut1 to Kut2.
double SirinaSektora(const TRezOtvora& o) {
  // Returns the sector width in radians, going counter-clockwise. A sector crossing zero wraps:
  // from 350° to 10° the difference is −340°, and adding 2π gives 20°.
  double w = o.Kut2 - o.Kut1;
  if (w < 0) w += 2 * std::numbers::pi;
  return w;
}

}  // namespace

void OtvoriUlaz(const TUlaz& U) {
  if (U.Otvori.empty()) return;
  TablicaPocetak({1300, 1900, 2935, 2935});
  TablicaRed({WRunB("Otvor"), WRunB("Oblik"), WRunB("Središte x / y [mm]"),
              WRunB("a &#215; b ili D [mm]")},
             true);
  // Openings are numbered from 1 in the order they were entered, the same numbering the later
  // table and the summary use.
  for (std::size_t i = 0; i < U.Otvori.size(); ++i) {
    const TOtvor& o = U.Otvori[i];
    const bool okrugli = o.Vrsta == voOkrugli;
    TablicaRed({WRun(std::to_string(i + 1)), WRun(okrugli ? "okrugli" : "pravokutni"),
                WRun(Broj(o.x, 0) + " / " + Broj(o.y, 0)),
                WRun(okrugli ? "D = " + Broj(o.D, 0) : Broj(o.a, 0) + " &#215; " + Broj(o.b, 0))},
               false);
  }
  TablicaKraj();
}

void OtvoriOpsezi(const TUlaz& U, const TRez& R) {
  if (R.Otvori.empty()) return;
  WTekst("Otvori uz stup (HRN EN 1992-1-1, 6.4.2(3), slika 6.14): dio kontrolnog opsega unutar sektora "
         "omeđenog pravcima iz središta stupa prema otvoru nije učinkovit. Uzimaju se otvori kojima je "
         "najbliža točka nije dalje od 6d = " + Broj(6 * R.d, 0) + " mm od lica stupa. Pravokutni otvor kojemu je "
         "duljina l1 u smjeru prema stupu veća od širine l2 proširuje se na širinu &#8730;(l1 &#183; l2) "
         "(slika 6.14 b). Opseg uz rub stupa u0 umanjen je za dio lica stupa unutar sektora.");
  // The Δuout column is filled only in the two states where an outer perimeter applies; in every
  // other row it shows "-".
  const bool uOut = R.Stanje == stPotrebna || R.Stanje == stNemaRasporeda;
  TablicaPocetak({830, 1030, 1030, 1130, 1530, 1130, 1130, 1260});
  TablicaRed({WRunB("Otvor"), WRunB("l1 [mm]"), WRunB("l2 [mm]"), WRunB("Širina [mm]"),
              WRunB("Kut sektora [°]"), WRunB("&#916;u0 [mm]"), WRunB("&#916;u1 [mm]"),
              WRunB("&#916;uout [mm]")},
             true);
  for (std::size_t i = 0; i < R.Otvori.size(); ++i) {
    const TRezOtvora& o = R.Otvori[i];
    const std::string n = std::to_string(i + 1);
    // An opening that was not taken still gets a row of eight cells, with its distance, so the
    // numbering and the columns stay aligned with the header.
    if (!o.Uzet) {
      TablicaRed({WRun(n), WRun("izvan 6d (" + Broj(o.Udaljenost, 0) + " mm), nije uzet"), WRun(""), WRun(""),
                  WRun(""), WRun(""), WRun(""), WRun("")},
                 false);
      continue;
    }
    // A widened width is shown only for a rectangular input opening whose width exceeds l2 beyond
    // rounding noise. The index check keeps the lookup inside U.Otvori.
    const bool prosiren = o.Sirina > o.l2 + 1e-9 && i < U.Otvori.size() && U.Otvori[i].Vrsta == voPravokutni;
    TablicaRed({WRun(n), WRun(Broj(o.l1, 0)), WRun(Broj(o.l2, 0)), WRun(prosiren ? Broj(o.Sirina, 0) : "-"),
                WRun(Stupnjevi(o.Kut1) + " do " + Stupnjevi(o.Kut2) + " (" + Stupnjevi(SirinaSektora(o)) + ")"),
                WRun(Broj(o.du0, 0)), WRun(Broj(o.du1, 0)), WRun(uOut ? Broj(o.duOut, 0) : "-")},
               false);
  }
  TablicaKraj();
  if (R.Sektori.empty()) return;
  std::size_t uzetih = 0;
  for (const TRezOtvora& o : R.Otvori) uzetih += o.Uzet ? 1 : 0;
  // Fewer sectors than taken openings means overlapping sectors were merged, so the per-opening
  // Δu1 values do not add up to the total reduction.
  if (R.Sektori.size() < uzetih)
    WTekst("Sektori koji se preklapaju spojeni su, pa je ukupno umanjenje opsega manje od zbroja po otvorima.");
  const std::string M = "&#8722;";
  // The reduction is printed as full minus effective, so the line always balances; for example,
  // 4000 − 350 = 3650 mm.
  FormulaRed(MSimbol("u", "1") + MRunP("=") + MBroj(R.u1Puni, 0) + MRunP(M) + MBroj(R.u1Puni - R.u1, 0) +
                 MRunP("=") + MBroj(R.u1, 0) + MRunP(" mm"),
             "6.4.2(3)");
  FormulaRed(MSimbol("u", "0") + MRunP("=") + MBroj(R.u0Puni, 0) + MRunP(M) + MBroj(R.u0Puni - R.u0, 0) +
                 MRunP("=") + MBroj(R.u0, 0) + MRunP(" mm"),
             "6.4.2(3)");
}

void OtvoriUSazetku(const TRez& R, std::vector<std::string>& Redovi) {
  if (R.Otvori.empty()) return;
  for (std::size_t i = 0; i < R.Otvori.size(); ++i) {
    const TRezOtvora& o = R.Otvori[i];
    std::string red = "Otvor " + std::to_string(i + 1);
    red += o.Uzet ? ": u1 manji za " + Broj(o.du1, 0) + " mm" : ": izvan 6d, nije uzet";
    Redovi.push_back(std::move(red));
  }
}
