// The compact form's page of one column: what a checker compares with the drawings.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/format_broj.h"
#include "engine/kombinacije.h"
#include "engine/provjera.h"
#include "report/izvjestaj_stupa.h"
#include "report/poglavlja_ulaz.h"
#include "report/sazetak.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

std::string Mpa(double v) { return FormatBroj(v, 3) + " MPa"; }

// "0,812 / 1,207 MPa (η = 0,67)"
std::string Omjer(double Djelovanje, double Nosivost) {
  return FormatBroj(Djelovanje, 3) + " / " + Mpa(Nosivost) + " (&#951; = " +
         FormatBroj(OmjerIskoristenosti(Djelovanje, Nosivost), 2) + ")";
}

void KljucneVrijednosti(const TUlaz& Ulaz, const TRez& Rez) {
  WNaslov1("2. Ključne vrijednosti");
  TablicaPocetak({3570, 5500});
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
  PoglavljeUlaz(Ulaz);
  KljucneVrijednosti(Ulaz, Rez);
  // the plan takes the rest of the page: at most 5,6 cm tall, room left for an edge
  // column's longer input table or a governing combination's row
  constexpr double NajvecaVisina = 2016000.0;
  const double omjer = Slike.W1 > 0 && Slike.H1 > 0 ? double(Slike.H1) / Slike.W1 : 0.0;
  const double sirina = omjer > 0 ? std::min(SirinaSlikeEmu, NajvecaVisina / omjer) : SirinaSlikeEmu;
  WSlika(Slike.RelTlocrt, 1, Slike.W1, Slike.H1,
         Rez.Stanje == stPotrebna
             ? "Tlocrt stupa, kontrolni opsezi i raspored armature za proboj (mm)"
             : "Tlocrt stupa i kontrolni opsezi (mm)",
         Slike.IdTlocrt, sirina);
}
