/*
 * Sums the columns' reinforcement schedules into project bill lines and rail types, then writes
 * both as tables into the document body. IskazProjekta and KrakoviProjekta only build data;
 * TablicaIskazaProjekta and TablicaKrakovaProjekta only render it and add the total row, each
 * between TablicaPocetak and TablicaKraj.
 */
#include "report/iskaz_projekta.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/tekst/format_broj.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

std::vector<TStavkaIskaza> IskazProjekta(const std::vector<TSpecifikacija>& Specifikacije) {
  std::vector<TStavkaIskaza> stavke;
  for (const TSpecifikacija& s : Specifikacije) {
    if (!s.Postoji) continue;
    const bool vilice = s.Vrsta == vaVilice;
    // Stirrups group by kind and diameter alone, so stirrups of heights 200 and 250 with one
    // diameter fall on a single line.
    const double visina = vilice ? 0.0 : s.Visina;
    auto it = std::find_if(stavke.begin(), stavke.end(), [&](const TStavkaIskaza& t) {
      // Exact double equality: heights that differ only below the shown precision make separate
      // lines.
      return t.Vrsta == s.Vrsta && t.Promjer == s.Promjer && t.Visina == visina;
    });
    if (it == stavke.end()) it = stavke.insert(stavke.end(), {s.Vrsta, s.Promjer, visina, 0, 0, 0});
    // Krakova counts rails, the sum of each rail type's pieces, while Komada takes the schedule's
    // total pieces.
    for (const TTipKraka& t : s.Tipovi) it->Krakova += t.Komada;
    it->Komada += s.Ukupno;
    it->Masa += s.Masa;
  }
  // Orders by the kind's enum value first, then diameter and height.
  std::sort(stavke.begin(), stavke.end(), [](const TStavkaIskaza& a, const TStavkaIskaza& b) {
    return std::tie(a.Vrsta, a.Promjer, a.Visina) < std::tie(b.Vrsta, b.Promjer, b.Visina);
  });
  return stavke;
}

std::vector<TKrakIskaza> KrakoviProjekta(const std::vector<TSpecifikacija>& Specifikacije) {
  std::vector<TKrakIskaza> r;
  auto kljuc = [](const TKrakIskaza& k) {
    // Used only for sorting. Grouping below compares the rounded text instead, so a merged entry
    // keeps the unrounded values of the first one seen.
    return std::tie(k.Promjer, k.Visina, k.Tip.Sipki, k.Tip.s0, k.Tip.sr, k.Tip.Duljina);
  };
  for (const TSpecifikacija& s : Specifikacije) {
    if (!s.Postoji || s.Vrsta != vaMozdanici) continue;
    for (const TTipKraka& t : s.Tipovi) {
      const TKrakIskaza k{s.Promjer, s.Visina, t};
      // equal as the schedule shows them, to the millimetre
      auto it = std::find_if(r.begin(), r.end(), [&](const TKrakIskaza& p) {
        // Diameters 12.4 and 12.0 both format as "12" and merge into one type; the pieces add up
        // under the first's values.
        return FormatBroj(p.Promjer, 0) == FormatBroj(k.Promjer, 0) &&
               FormatBroj(p.Visina, 0) == FormatBroj(k.Visina, 0) && p.Tip.Sipki == k.Tip.Sipki &&
               FormatBroj(p.Tip.s0, 0) == FormatBroj(k.Tip.s0, 0) &&
               FormatBroj(p.Tip.sr, 0) == FormatBroj(k.Tip.sr, 0) &&
               FormatBroj(p.Tip.Duljina, 0) == FormatBroj(k.Tip.Duljina, 0);
      });
      if (it == r.end())
        r.push_back(k);
      else
        it->Tip.Komada += t.Komada;
    }
  }
  std::sort(r.begin(), r.end(), [&](const TKrakIskaza& a, const TKrakIskaza& b) { return kljuc(a) < kljuc(b); });
  return r;
}

void TablicaKrakovaProjekta(const std::vector<TKrakIskaza>& Krakovi) {
  // Without studs nothing is written, not even the heading line.
  if (Krakovi.empty()) return;
  WTekst("Krakovi moždanika po tipu:");
  // diameter, height, studs, s0, sr, length, rails: 9070 twips
  TablicaPocetak({1000, 1200, 1770, 1100, 1100, 1600, 1300});
  TablicaRed({WRunB("&#216; [mm]"), WRunB("Visina [mm]"), WRunB("Moždanika na kraku"), WRunB("s0 [mm]"),
              WRunB("sr [mm]"), WRunB("Duljina kraka [mm]"), WRunB("Krakova")},
             true);
  std::int64_t krakova = 0;
  for (const TKrakIskaza& k : Krakovi) {
    TablicaRed({WRun(FormatBroj(k.Promjer, 0)), WRun(FormatBroj(k.Visina, 0)),
                WRun(std::to_string(k.Tip.Sipki)), WRun(FormatBroj(k.Tip.s0, 0)),
                WRun(FormatBroj(k.Tip.sr, 0)), WRun(FormatBroj(k.Tip.Duljina, 0)),
                WRun(std::to_string(k.Tip.Komada))},
               false);
    krakova += k.Tip.Komada;
  }
  // Only the rails column is totalled; the other cells stay empty.
  TablicaRed({WRunB("Ukupno"), WRun(""), WRun(""), WRun(""), WRun(""), WRun(""),
              WRunB(std::to_string(krakova))},
             false);
  TablicaKraj();
}

void TablicaIskazaProjekta(const std::vector<TStavkaIskaza>& Stavke) {
  if (Stavke.empty()) {
    // Empty when no schedule has a layout.
    WTekst("Nijedan stup ne treba armaturu za proboj.");
    return;
  }
  // kind, diameter, height, rails, pieces, mass: 9070 twips
  TablicaPocetak({2870, 1100, 1300, 1200, 1300, 1300});
  TablicaRed({WRunB("Vrsta"), WRunB("&#216; [mm]"), WRunB("Visina [mm]"), WRunB("Krakova"),
              WRunB("Komada"), WRunB("Masa [kg]")},
             true);
  std::int64_t krakova = 0, komada = 0;
  double masa = 0;
  for (const TStavkaIskaza& s : Stavke) {
    // Stirrups have no height or rails, shown as "-", though their pieces still count in the
    // totals.
    const bool vilice = s.Vrsta == vaVilice;
    TablicaRed({WRun(vilice ? "vilice (kraci)" : "moždanici"), WRun(FormatBroj(s.Promjer, 0)),
                WRun(vilice ? "-" : FormatBroj(s.Visina, 0)),
                WRun(vilice ? "-" : std::to_string(s.Krakova)), WRun(std::to_string(s.Komada)),
                WRun(FormatBroj(s.Masa, 2))},
               false);
    krakova += s.Krakova;
    komada += s.Komada;
    // The total mass adds the unrounded masses: two lines of 1.004 kg each show 1,00, yet the
    // total shows 2,01.
    masa += s.Masa;
  }
  TablicaRed({WRunB("Ukupno"), WRun(""), WRun(""), WRunB(std::to_string(krakova)),
              WRunB(std::to_string(komada)), WRunB(FormatBroj(masa, 2))},
             false);
  TablicaKraj();
  WTekst("Masa: čelik 7850 kg/m&#179;, samo tijelo šipke.");
}
