/*
 * Writes section 8.5, the schedule of the adopted punching reinforcement, through the table
 * builders of tablice.h. The per-type table appears only when Tipovi has entries. The totals table
 * always follows, with labels and an extra rows-per-line row that depend on whether Vrsta is
 * vaVilice.
 */
#include "report/tablica_iskaza.h"

#include <string>

#include "engine/tekst/format_broj.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

void TablicaSpecifikacije(const TSpecifikacija& s) {
  if (!s.Postoji) return;
  const bool Vilice = s.Vrsta == vaVilice;
  WNaslov2("8.5 Specifikacija armature za proboj");
  if (!s.Tipovi.empty()) {
    // There are five equal columns of 1814 twips, 9070 in all.
    TablicaPocetak({1814, 1814, 1814, 1814, 1814});
    TablicaRed({WRunB("Krakova [kom]"), WRunB("Moždanika na kraku"), WRunB("s0 [mm]"),
                WRunB("sr [mm]"), WRunB("Duljina kraka [mm]")},
               true);
    for (const TTipKraka& t : s.Tipovi)
      TablicaRed({WRun(std::to_string(t.Komada)), WRun(std::to_string(t.Sipki)),
                  WRun(FormatBroj(t.s0, 0)), WRun(FormatBroj(t.sr, 0)),
                  WRun(FormatBroj(t.Duljina, 0))},
                 false);
    TablicaKraj();
  }
  TablicaPocetak({6070, 3000});
  TablicaRed({WRunB("Stavka"), WRunB("Količina")}, true);
  // &#216; writes the diameter sign as a character reference.
  TablicaRed({WRun(Vilice ? "Vilice, promjer / visina kraka" : "Moždanici, promjer / visina"),
              WRun("&#216;" + FormatBroj(s.Promjer, 0) + " / " + FormatBroj(s.Visina, 0) + " mm")},
             false);
  if (Vilice)
    TablicaRed({WRun("Krakova u redu / redova"),
                WRun(std::to_string(s.KrakovaURedu) + " / " + std::to_string(s.Redova))},
               false);
  TablicaRed({WRun(Vilice ? "Ukupno krakova vilica" : "Ukupno moždanika"),
              WRun(std::to_string(s.Ukupno) + " kom")},
             false);
  TablicaRed({WRun("Masa (čelik 7850 kg/m&#179;, samo tijelo šipke)"),
              WRun(FormatBroj(s.Masa, 2) + " kg")},
             false);
  TablicaKraj();
}
