#include "report/iskaz_projekta.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/format_broj.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

std::vector<TStavkaIskaza> IskazProjekta(const std::vector<TSpecifikacija>& Specifikacije) {
  std::vector<TStavkaIskaza> stavke;
  for (const TSpecifikacija& s : Specifikacije) {
    if (!s.Postoji) continue;
    const bool vilice = s.Vrsta == vaVilice;
    const double visina = vilice ? 0.0 : s.Visina;
    auto it = std::find_if(stavke.begin(), stavke.end(), [&](const TStavkaIskaza& t) {
      return t.Vrsta == s.Vrsta && t.Promjer == s.Promjer && t.Visina == visina;
    });
    if (it == stavke.end()) it = stavke.insert(stavke.end(), {s.Vrsta, s.Promjer, visina, 0, 0, 0});
    for (const TTipKraka& t : s.Tipovi) it->Krakova += t.Komada;
    it->Komada += s.Ukupno;
    it->Masa += s.Masa;
  }
  std::sort(stavke.begin(), stavke.end(), [](const TStavkaIskaza& a, const TStavkaIskaza& b) {
    return std::tie(a.Vrsta, a.Promjer, a.Visina) < std::tie(b.Vrsta, b.Promjer, b.Visina);
  });
  return stavke;
}

void TablicaIskazaProjekta(const std::vector<TStavkaIskaza>& Stavke) {
  if (Stavke.empty()) {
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
    const bool vilice = s.Vrsta == vaVilice;
    TablicaRed({WRun(vilice ? "vilice (kraci)" : "moždanici"), WRun(FormatBroj(s.Promjer, 0)),
                WRun(vilice ? "-" : FormatBroj(s.Visina, 0)),
                WRun(vilice ? "-" : std::to_string(s.Krakova)), WRun(std::to_string(s.Komada)),
                WRun(FormatBroj(s.Masa, 2))},
               false);
    krakova += s.Krakova;
    komada += s.Komada;
    masa += s.Masa;
  }
  TablicaRed({WRunB("Ukupno"), WRun(""), WRun(""), WRunB(std::to_string(krakova)),
              WRunB(std::to_string(komada)), WRunB(FormatBroj(masa, 2))},
             false);
  TablicaKraj();
  WTekst("Masa: čelik 7850 kg/m&#179;, samo tijelo šipke.");
}
