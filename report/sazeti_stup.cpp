// The compact form's page of one column: what a checker compares with the drawings.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/format_broj.h"
#include "engine/kombinacije.h"
#include "engine/provjera.h"
#include "report/izvjestaj_stupa.h"
#include "report/poglavlja_temelja.h"
#include "report/poglavlja_ulaz.h"
#include "report/sazetak.h"
#include "report/sazetak_temelja.h"
#include "report/tablice.h"
#include "report/visina_bloka.h"
#include "report/xml_tekst.h"

namespace {

// The key values beside the plan: names, values, and the plan's column, in twips of
// the 9070 of the text column.
constexpr int SirinaNaziva = 2350, SirinaVrijednosti = 2650;
constexpr int SirinaTlocrta = 9070 - SirinaNaziva - SirinaVrijednosti;
// Below the estimate, for what a word processor lays out differently (twips).
constexpr double Pricuva = 300;
// The plan never printed smaller than 2,5 cm (twips).
constexpr double NajmanjaVisina = 1417;

std::string Mpa(double v) { return FormatBroj(v, 3) + " MPa"; }

// "0,812 / 1,207 MPa (η = 0,67)"
std::string Omjer(double Djelovanje, double Nosivost) {
  return FormatBroj(Djelovanje, 3) + " / " + Mpa(Nosivost) + " (&#951; = " +
         FormatBroj(OmjerIskoristenosti(Djelovanje, Nosivost), 2) + ")";
}

// The table of key values; its heading stays outside, above the plan's row.
void KljucneVrijednosti(const TUlaz& Ulaz, const TRez& Rez) {
  TablicaPocetak({SirinaNaziva, SirinaVrijednosti});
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
  const TMjerodavnaProvjera m = Rez.MjerodavnaProvjera;
  if (m != pvDebljina && m != pvRaspored)
    red("Najveća iskorištenost &#951;",
        FormatBroj(IskoristenostProvjere(Rez, m), 2) + " (" + NazivProvjere(Rez) + ")");
  const std::string razlog = RazlogNeuspjeha(Rez);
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

void SazetiStup(const TUlaz& UlazStupa, const TRez& Rez, const TSlikeStupa& Slike) {
  const TUlaz Ulaz = UlazMjerodavne(UlazStupa, Rez);
  if (Ulaz.Element == elTemelj)
    PoglavljeUlazTemelja(Ulaz);
  else
    PoglavljeUlaz(Ulaz);
  WNaslov1("2. Ključne vrijednosti");
  // The key values and the plan side by side, the plan as tall as the rest of the
  // page allows: input, key values, plan and caption on one A4 page whatever the
  // input table's length (openings, an edge's overhang, a governing combination).
  const double iznad = VisinaBloka(Tijelo, 9070);
  std::string stranica = std::move(Tijelo);
  Tijelo.clear();
  KljucneVrijednosti(Ulaz, Rez);
  const std::string vrijednosti = std::move(Tijelo);
  Tijelo.clear();
  const std::string natpis = Ulaz.Element == elTemelj ? NatpisTlocrtaTemelja(Rez)
                             : Rez.Stanje == stPotrebna
                                 ? "Tlocrt stupa, kontrolni opsezi i raspored armature za proboj (mm)"
                                 : "Tlocrt stupa i kontrolni opsezi (mm)";
  const double omjer = Slike.W1 > 0 && Slike.H1 > 0 ? double(Slike.H1) / Slike.W1 : 1.0;
  // the caption's height: the block with a plan of no height
  WSlika(Slike.RelTlocrt, 1, Slike.W1, Slike.H1, natpis, Slike.IdTlocrt, 1.0);
  const double ispodSlike = VisinaBloka(Tijelo, SirinaTlocrta);
  Tijelo.clear();
  const double slobodno = VisinaStraniceEmu / 635.0 - iznad - Pricuva;
  const double visina = std::min(std::max(slobodno - ispodSlike, NajmanjaVisina), SirinaTlocrta * omjer);
  WSlika(Slike.RelTlocrt, 1, Slike.W1, Slike.H1, natpis, Slike.IdTlocrt, visina / omjer * 635.0);
  const std::string tlocrt = std::move(Tijelo);

  Tijelo = std::move(stranica);
  Tijelo += RasporedPocetak({SirinaNaziva + SirinaVrijednosti, SirinaTlocrta});
  Tijelo += "<w:tr><w:trPr><w:cantSplit/></w:trPr><w:tc><w:tcPr><w:tcW w:w=\"" +
            std::to_string(SirinaNaziva + SirinaVrijednosti) + "\" w:type=\"dxa\"/></w:tcPr>" + vrijednosti +
            "</w:tc><w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(SirinaTlocrta) +
            "\" w:type=\"dxa\"/></w:tcPr>" + tlocrt + "</w:tc></w:tr></w:tbl>";
}
