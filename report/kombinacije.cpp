/*
 * Turns a column's load combinations into two forms: plain text lines for the results summary, and
 * a Word table with a closing sentence for the report. Both first ask ImaKombinacije and produce
 * nothing unless there are at least two combinations and Mjerodavna indexes one of them. That lets
 * both read Kombinacije[Mjerodavna] without further checks. Both label the second utilisation
 * through VRd1 and mark the governing row.
 */
#include "report/kombinacije.h"

#include <string>
#include <vector>

#include "engine/tekst/format_broj.h"
#include "engine/provjera.h"
#include "report/redovi_sazetka.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

// More than one combination and a governing one: only then is there a list to show.
bool ImaKombinacije(const TRez& Rez) {
  // The bounds check keeps the later Kombinacije[Mjerodavna] lookups inside the vector even when
  // Mjerodavna is negative or too large.
  return Rez.Kombinacije.size() > 1 && Rez.Mjerodavna >= 0 &&
         static_cast<std::size_t>(Rez.Mjerodavna) < Rez.Kombinacije.size();
}

// The resistance the second utilisation is measured against.
std::string VRd1(const TRez& Rez) {
  // The footing is tested first, so its label wins whatever Stanje holds; otherwise stPotrebna
  // gives vRd,cs and any other state vRd,c.
  if (Rez.Temelj.Postoji) return "vRd(a)";
  return Rez.Stanje == stPotrebna ? "vRd,cs" : "vRd,c";
}

}  // namespace

std::vector<std::string> RedoviKombinacija(const TRez& Rez) {
  std::vector<std::string> r;
  if (!ImaKombinacije(Rez)) return r;
  // columns line up by characters: a name may hold "š"
  std::string zaglavlje = "  Kombinacija";
  // Header and rows share the widths 20, 13, 13, 13 and 6, which is what keeps the columns
  // aligned.
  DopuniDo(zaglavlje, 20);
  DodajDesno(zaglavlje, "β·VEd [kN]", 13);
  DodajDesno(zaglavlje, "vEd,0/vRd,max", 13);
  DodajDesno(zaglavlje, "vEd,1/" + VRd1(Rez), 13);
  DodajDesno(zaglavlje, "η", 6);
  r.push_back(zaglavlje);
  for (std::size_t i = 0; i < Rez.Kombinacije.size(); ++i) {
    const TRezKombinacije& k = Rez.Kombinacije[i];
    // The governing row starts with "* " and the rest with two spaces, so all names begin in the
    // same column; with Mjerodavna 1 of three, only the second row is starred.
    std::string red = (static_cast<int>(i) == Rez.Mjerodavna ? "* " : "  ") + k.Naziv;
    DopuniDo(red, 20);
    DodajDesno(red, FormatBroj(k.BetaVEd, 1), 13);
    DodajDesno(red, FormatBroj(k.Iskoristenost0, 3), 13);
    DodajDesno(red, FormatBroj(k.Iskoristenost1, 3), 13);
    DodajDesno(red, EtaTekst(k.Iskoristenost), 6);
    r.push_back(std::move(red));
  }
  // In range here because ImaKombinacije returned true.
  r.push_back("* mjerodavna kombinacija: " + Rez.Kombinacije[Rez.Mjerodavna].Naziv);
  r.emplace_back();
  return r;
}

void TablicaKombinacija(const TRez& Rez) {
  if (!ImaKombinacije(Rez)) return;
  const auto& lista = Rez.Kombinacije;
  const int g = Rez.Mjerodavna;

  WNaslov2("Kombinacije opterećenja");
  // name, VEd, Mx, My, beta, vEd,0, vEd,1, two utilisations and η: 9070 twips
  TablicaPocetak({1480, 800, 820, 820, 680, 850, 850, 1035, 1035, 700});
  const std::string vRd1 = VRd1(Rez);
  TablicaRed({WRunB("Naziv"), WRunB("VEd [kN]"), WRunB("Mx [kNm]"), WRunB("My [kNm]"),
              WRunB("&#946;"), WRunB("vEd,0 [MPa]"), WRunB("vEd,1 [MPa]"),
              WRunB("vEd,0 / vRd,max"), WRunB("vEd,1 / " + vRd1), WRunB("&#951;")},
             true);
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const TRezKombinacije& k = lista[i];
    const bool m = static_cast<int>(i) == g;
    // Every cell of the governing row is bold; the other rows stay plain.
    const auto celija = [m](const std::string& t) { return m ? WRunB(t) : WRun(t); };
    TablicaRed({celija(k.Naziv + (m ? " *" : "")), celija(FormatBroj(k.VEd, 1)),
                celija(FormatBroj(k.Mx, 1)), celija(FormatBroj(k.My, 1)),
                celija(FormatBroj(k.beta, 3)), celija(FormatBroj(k.vEd0, 3)),
                celija(FormatBroj(k.vEd1, 3)), celija(FormatBroj(k.Iskoristenost0, 3)),
                celija(FormatBroj(k.Iskoristenost1, 3)), celija(EtaTekst(k.Iskoristenost))},
               false);
  }
  TablicaKraj();
  // a footing's own perimeter and reduction change with the load
  if (Rez.Temelj.Postoji) {
    WOdlomak(WRun("* Mjerodavna je kombinacija " + lista[g].Naziv +
                  " s najvećom iskorištenošću; za svaku kombinaciju vEd,1 i vEd,1 / vRd(a) odnose se na "
                  "njen kritični opseg, a &#951; je najveća iskorištenost njenih provjera. Proračun u nastavku "
                  "slijedi mjerodavnu kombinaciju."));
    return;
  }
  // Names the governing combination by its largest β·VEd, printed with one decimal.
  WOdlomak(WRun("* Mjerodavna je kombinacija " + lista[g].Naziv +
                " s najvećim umnoškom &#946;·VEd = " + FormatBroj(lista[g].BetaVEd, 1) +
                " kN; proračun u nastavku slijedi nju, a njen raspored armature nosi i ostale "
                "kombinacije. &#951; je najveća iskorištenost provjera svake kombinacije uz taj raspored."));
}
