// The compact form's page of one column: what a checker compares with the drawings.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/tekst/format_broj.h"
#include "engine/kombinacije.h"
#include "engine/provjera.h"
#include "report/izvjestaj_stupa.h"
#include "report/poglavlja_temelja.h"
#include "report/poglavlja_ulaz.h"
#include "report/redovi_sazetka.h"
#include "report/sazetak.h"
#include "report/sazetak_temelja.h"
#include "report/tablice.h"
#include "report/visina_bloka.h"
#include "report/xml_tekst.h"

namespace {

// Beside the plan the key values take at least 6,35 cm and the plan at least 7,2 cm of
// the 9070 twips of the text column, names 47 % of the key values' width; with the
// plan below them, names and values across the column.
constexpr int NajuziKljucne = 3600, NajuziTlocrt = 4070;
constexpr double UdioNaziva = 0.47;
constexpr int SirinaNazivaIspod = 3400, SirinaVrijednostiIspod = 9070 - SirinaNazivaIspod;
// Below the estimate, for what a word processor lays out differently (twips).
constexpr double Pricuva = 300;
// The plan never printed smaller than 2,5 cm (twips).
constexpr double NajmanjaVisina = 1417;

std::string Mpa(double v) { return FormatBroj(v, 3) + " MPa"; }

// "0,812 / 1,207 MPa (η = 0,67)", the bracket kept on one line
std::string Omjer(double Djelovanje, double Nosivost) {
  return FormatBroj(Djelovanje, 3) + " / " + Mpa(Nosivost) + " (&#951;&#160;=&#160;" +
         FormatBroj(OmjerIskoristenosti(Djelovanje, Nosivost), 2) + ")";
}

// The table of key values; its heading stays outside, above the plan's row.
void KljucneVrijednosti(const TUlaz& Ulaz, const TRez& Rez, int Nazivi, int Vrijednosti) {
  TablicaPocetak({Nazivi, Vrijednosti});
  const auto red = [](const std::string& Naziv, const std::string& Vrijednost) {
    TablicaRed({WRun(Naziv), WRun(Vrijednost)}, false);
  };
  if (Rez.Kombinacije.size() > 1 && Rez.Mjerodavna >= 0 &&
      static_cast<std::size_t>(Rez.Mjerodavna) < Rez.Kombinacije.size())
    red("Mjerodavna kombinacija", Rez.Kombinacije[static_cast<std::size_t>(Rez.Mjerodavna)].Naziv);
  red("Statička visina d", FormatBroj(Rez.d, 1) + " mm");
  if (Rez.Temelj.Postoji) {
    // a footing: the critical perimeter at a from the face (6.50), no u1
    const TRezTemelja& t = Rez.Temelj;
    red("Opsezi u0 / u (a = " + FormatBroj(t.aKrit / Rez.d, 2) + "d)",
        FormatBroj(Rez.u0, 0) + " / " + FormatBroj(t.uKrit, 0) + " mm");
    red("&#946;", FormatBroj(t.betaKrit, 3));
    red("vEd,0 / vRd,max", Omjer(Rez.vEd0, Rez.vRdMax));
    red("vEd / vRd = vRd,c·2d/a", Omjer(t.vEdKrit, t.vRdKrit));
    const TPosmikTemelja& p = t.PosmikX.Eta >= t.PosmikY.Eta ? t.PosmikX : t.PosmikY;
    if (p.l > 0) red("Posmik na d od lica: vEd / vRd,c", Omjer(p.vEd, Rez.vRdc));
  } else {
    red("Opsezi u0 / u1", FormatBroj(Rez.u0, 0) + " / " + FormatBroj(Rez.u1, 0) + " mm");
    red("&#946;", FormatBroj(Rez.beta, 3));
    red("vEd,0 / vRd,max", Omjer(Rez.vEd0, Rez.vRdMax));
    if (Rez.Stanje == stPotrebna) {
      red("vEd,1 / vRd,cs", Omjer(Rez.vEd1, Rez.vRdcs));
      red("vEd,1 / kmax·vRd,c", Omjer(Rez.vEd1, Rez.kMaxVRdc));
    } else {
      red("vEd,1 / vRd,c", Omjer(Rez.vEd1, Rez.vRdc));
      // kmax·vRd,c decides only once reinforcement is needed (6.4.5(1))
      if (Rez.vEd1 > Rez.vRdc) red("vEd,1 / kmax·vRd,c", Omjer(Rez.vEd1, Rez.kMaxVRdc));
    }
  }
  // η and the governing check as every output gives them; a rule without a ratio has none
  const TProvjera m = MjerodavnaProvjeraRezultata(Rez);
  if (ImaOmjer(m)) red("Najveća iskorištenost &#951;", EtaTekst(m.Eta) + " (" + m.Naziv + ")");
  std::string razlog = RazlogNeuspjeha(Rez);
  for (const std::string& ostali : OstaliNeuspjesi(Rez)) razlog += " " + ostali;
  TablicaRed({WRunB("Ishod"), WRunB(IshodTekst(Rez)) + (razlog.empty() ? "" : WRun(": " + razlog))},
             false);
  if (Rez.Stanje == stPotrebna) red("Usvojeno", RasporedTekst(Ulaz, Rez));
  if (Rez.Temelj.Postoji && Rez.Stanje != stNijePotrebna) red("Potrebna debljina", PotrebnaDebljinaTekst(Rez));
  TablicaKraj();
}

}  // namespace

void NacrtajTlocrtSazetog(const TUlaz& Ulaz, const TRez& Rez, TSlikeStupa& Slike,
                          TRadnoSlike& Radno) {
  SlikaPng(true, Ulaz, Rez, Slike.W1, Slike.H1, Slike.PngTlocrt, Radno,
           SlikaSazetog);
}

namespace {

// The plan and its caption SirinaTw wide at most, as tall as Visina twips allow;
// the printed width in twips.
double TlocrtUStupcu(const TSlikeStupa& Slike, const std::string& Natpis, double SirinaTw,
                     double Visina) {
  const double omjer = Slike.W1 > 0 && Slike.H1 > 0 ? double(Slike.H1) / Slike.W1 : 1.0;
  // the caption's height: the block with a plan of no height
  std::string vani = std::move(Tijelo);
  Tijelo.clear();
  WSlika(Slike.RelTlocrt, 1, Slike.W1, Slike.H1, Natpis, Slike.IdTlocrt, 1.0);
  const double natpis = VisinaBloka(Tijelo, SirinaTw);
  Tijelo = std::move(vani);
  return std::min(std::max(Visina - natpis, NajmanjaVisina), SirinaTw * omjer) / omjer;
}

}  // namespace

void SazetiStup(const TUlaz& UlazStupa, const TRez& Rez, const TSlikeStupa& Slike) {
  const TUlaz Ulaz = UlazMjerodavne(UlazStupa, Rez);
  if (Ulaz.Element == elTemelj)
    PoglavljeUlazTemelja(Ulaz);
  else
    PoglavljeUlaz(Ulaz);
  WNaslov1("2. Ključne vrijednosti");
  // Input, key values, plan and caption on one A4 page whatever the input table's
  // length (openings, an edge's overhang, a governing combination), the plan as
  // large as the rest of the page allows: beside the key values, or below them
  // across the text column where that prints it larger.
  const double slobodno = VisinaStraniceEmu / 635.0 - VisinaBloka(Tijelo, 9070) - Pricuva;
  std::string stranica = std::move(Tijelo);
  const auto kljucne = [&](int Nazivi, int Vrijednosti) {
    Tijelo.clear();
    KljucneVrijednosti(Ulaz, Rez, Nazivi, Vrijednosti);
    return std::move(Tijelo);
  };
  const std::string natpis = Ulaz.Element == elTemelj ? NatpisTlocrtaTemelja(Rez)
                             : Rez.Stanje == stPotrebna
                                 ? "Tlocrt stupa, kontrolni opsezi i raspored armature za proboj (mm)"
                                 : "Tlocrt stupa i kontrolni opsezi (mm)";
  // Beside: the plan's column as wide as the free height lets the plan grow, the key
  // values in the rest, narrower where they would grow taller than the page allows.
  int stupac = std::clamp(static_cast<int>(TlocrtUStupcu(Slike, natpis, 9070 - NajuziKljucne, slobodno)),
                          NajuziTlocrt, 9070 - NajuziKljucne);
  const auto uzTlocrt = [&](int Stupac) {
    const int nazivi = static_cast<int>(std::lround(UdioNaziva * (9070 - Stupac)));
    return kljucne(nazivi, 9070 - Stupac - nazivi);
  };
  std::string uz = uzTlocrt(stupac);
  while (stupac > NajuziTlocrt && VisinaBloka(uz, 9070 - stupac) > slobodno) {
    stupac = std::max(NajuziTlocrt, stupac - 150);
    uz = uzTlocrt(stupac);
  }
  const double sirinaUz = TlocrtUStupcu(Slike, natpis, stupac, slobodno);
  const std::string iznad = kljucne(SirinaNazivaIspod, SirinaVrijednostiIspod);
  const double sirinaIspod = TlocrtUStupcu(Slike, natpis, 9070, slobodno - VisinaBloka(iznad, 9070));
  Tijelo.clear();
  if (sirinaIspod > sirinaUz) {
    Tijelo = std::move(stranica) + iznad;
    WSlika(Slike.RelTlocrt, 1, Slike.W1, Slike.H1, natpis, Slike.IdTlocrt, sirinaIspod * 635.0);
    return;
  }
  WSlika(Slike.RelTlocrt, 1, Slike.W1, Slike.H1, natpis, Slike.IdTlocrt, sirinaUz * 635.0);
  const std::string tlocrt = std::move(Tijelo);
  Tijelo = std::move(stranica);
  Tijelo += RasporedPocetak({9070 - stupac, stupac});
  Tijelo += "<w:tr><w:trPr><w:cantSplit/></w:trPr><w:tc><w:tcPr><w:tcW w:w=\"" +
            std::to_string(9070 - stupac) + "\" w:type=\"dxa\"/></w:tcPr>" + uz +
            "</w:tc><w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(stupac) +
            "\" w:type=\"dxa\"/></w:tcPr>" + tlocrt + "</w:tc></w:tr></w:tbl>";
}
