#include "engine/kombinacije.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/poruke.h"
#include "engine/proracun.h"
#include "engine/provjera.h"

namespace {

// Names must tell the combinations apart in the summary, the report and the errors.
void ProvjeriNazive(const std::vector<TKombinacija>& Lista, std::string& Greske) {
  std::unordered_set<std::string_view> vidjeni;
  vidjeni.reserve(Lista.size());
  for (std::size_t i = 0; i < Lista.size(); ++i) {
    if (Lista[i].Naziv.empty()) {
      DodajPoruku(Greske, "Kombinacija br. " + std::to_string(i + 1) + " nema naziv.");
      continue;
    }
    if (!vidjeni.insert(Lista[i].Naziv).second)
      DodajPoruku(Greske, "Naziv kombinacije \"" + Lista[i].Naziv + "\" se ponavlja.");
  }
}

std::string Predmetak(const TKombinacija& k, bool Vise) {
  return Vise ? "Kombinacija \"" + k.Naziv + "\": " : std::string();
}

}  // namespace

std::vector<TKombinacija> KombinacijeStupa(const TUlaz& Ulaz) {
  if (!Ulaz.Kombinacije.empty()) return Ulaz.Kombinacije;
  return {TKombinacija{"", Ulaz.VEd, Ulaz.Mx, Ulaz.My}};
}

TUlaz UlazMjerodavne(const TUlaz& Ulaz, const TRez& Rez) {
  TUlaz u = Ulaz;
  if (Rez.Mjerodavna < 0 || static_cast<std::size_t>(Rez.Mjerodavna) >= Rez.Kombinacije.size())
    return u;
  const TRezKombinacije& k = Rez.Kombinacije[static_cast<std::size_t>(Rez.Mjerodavna)];
  u.Kombinacije.clear();
  u.VEd = k.VEd;
  u.Mx = k.Mx;
  u.My = k.My;
  return u;
}

void ProracunajKombinacije(const TUlaz& Ulaz, TRez& Rez) {
  Rez = TRez{};
  const std::vector<TKombinacija> lista = KombinacijeStupa(Ulaz);
  const bool vise = lista.size() > 1;

  std::vector<TRezKombinacije> stavke(lista.size());
  for (std::size_t i = 0; i < lista.size(); ++i) {
    stavke[i].Naziv = lista[i].Naziv;
    stavke[i].VEd = lista[i].VEd;
    stavke[i].Mx = lista[i].Mx;
    stavke[i].My = lista[i].My;
  }

  std::string greske;
  if (!Ulaz.Kombinacije.empty()) ProvjeriNazive(lista, greske);
  for (const TKombinacija& k : lista)
    // With the approximate or a typed beta the moments are not used, but a
    // non-finite one is still a broken reaction table.
    if (!std::isfinite(k.Mx) || !std::isfinite(k.My))
      DodajPoruku(greske, Predmetak(k, vise) + "Momenti Mx i My moraju biti konačni brojevi.");
  if (!greske.empty()) {
    Rez.Greske = std::move(greske);
    Rez.Kombinacije = std::move(stavke);
    return;
  }

  TUlaz u = Ulaz;
  u.Kombinacije.clear();
  TRez tren;
  int mjerodavna = -1;
  // A footing's reduction and critical perimeter change with the load: the
  // combination with the largest utilisation governs.
  const bool temelj = Ulaz.Element == elTemelj;
  double hPotrebno = 0;
  bool bezDebljine = false;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    u.VEd = lista[i].VEd;
    u.Mx = lista[i].Mx;
    u.My = lista[i].My;
    Proracunaj(u, tren);
    if (!tren.Izracunato) {
      Rez = std::move(tren);
      if (vise) {
        // An error the column meets under any load (its geometry, materials) is the
        // column's, said once; only the others belong to the combination.
        TUlaz bez = u;
        bez.VEd = 1;
        bez.Mx = bez.My = 0;
        TRez stupa;
        Proracunaj(bez, stupa);
        const std::vector<std::string> zajednicke = RedoviPoruka(stupa.Greske);
        std::string s;
        for (const std::string& red : RedoviPoruka(Rez.Greske)) {
          const bool zajednicka = std::find(zajednicke.begin(), zajednicke.end(), red) != zajednicke.end();
          DodajPoruku(s, (zajednicka ? std::string() : Predmetak(lista[i], vise)) + red);
        }
        Rez.Greske = std::move(s);
      }
      for (TRezKombinacije& st : stavke) st = {st.Naziv, st.VEd, st.Mx, st.My};
      Rez.Kombinacije = std::move(stavke);
      Rez.Mjerodavna = -1;
      return;
    }
    TRezKombinacije& st = stavke[i];
    st.beta = tren.beta;
    st.BetaVEd = tren.beta * lista[i].VEd;
    st.vEd0 = tren.vEd0;
    st.vEd1 = tren.vEd1;
    if (temelj) {
      // each combination with its own perimeter and reduction
      st.vEd1 = tren.Temelj.vEdKrit;
      st.Iskoristenost0 = tren.vRdMax > 0 ? tren.vEd0 / tren.vRdMax : 0;
      st.Iskoristenost1 = tren.Temelj.EtaKrit;
      st.Iskoristenost = NajvecaIskoristenost(tren);
      hPotrebno = std::max(hPotrebno, tren.Temelj.hPotrebno);
      bezDebljine = bezDebljine || tren.Temelj.hPotrebno == 0;
    }
    if (mjerodavna < 0 ||
        (temelj ? NajvecaIskoristenost(tren) > NajvecaIskoristenost(Rez)
                : st.BetaVEd > stavke[mjerodavna].BetaVEd)) {
      mjerodavna = static_cast<int>(i);
      std::swap(Rez, tren);
    }
  }

  if (temelj) {
    // the thickness with which every combination passes
    Rez.Temelj.hPotrebno = bezDebljine ? 0 : hPotrebno;
    Rez.Kombinacije = std::move(stavke);
    Rez.Mjerodavna = mjerodavna;
    return;
  }
  // Utilisations under the adopted layout: vRd,max and vRd,c do not depend on the
  // load, vRd,cs is that of the governing combination's reinforcement.
  // A resistance that is not positive carries nothing: the utilisation is infinite.
  const auto omjer = [](double v, double vRd) {
    return vRd > 0 ? v / vRd : std::numeric_limits<double>::infinity();
  };
  const double vRd1 = Rez.Stanje == stPotrebna ? Rez.vRdcs : Rez.vRdc;
  for (TRezKombinacije& st : stavke) {
    st.Iskoristenost0 = omjer(st.vEd0, Rez.vRdMax);
    st.Iskoristenost1 = omjer(st.vEd1, vRd1);
    st.Iskoristenost = EtaProvjere(MjerodavnaMedu(ProvjereRezultata(Rez, st.vEd0, st.vEd1)));
  }
  Rez.Kombinacije = std::move(stavke);
  Rez.Mjerodavna = mjerodavna;
}
