#include "projekt/model_projekta.h"

#include <algorithm>

#include "engine/format_broj.h"
#include "engine/poruke.h"
#include "engine/kombinacije.h"
#include "engine/proracun.h"
#include "engine/radnici.h"
#include "report/sazetak.h"

namespace {

TStupProjekta NoviStup(TUlaz Ulaz) {
  TStupProjekta s;
  s.Ulaz = std::move(Ulaz);
  return s;
}

}  // namespace

TIshodStupa IshodStupa(const TStupProjekta& Stup) {
  if (!Stup.Greska.empty()) return TIshodStupa::Greska;
  if (!Stup.ImaRezultat) return TIshodStupa::NijeProracunat;
  switch (Stup.Rez.Stanje) {
    case stNijePotrebna: return TIshodStupa::Zadovoljava;
    case stPotrebna: return TIshodStupa::PotrebnaArmatura;
    default: return TIshodStupa::NeZadovoljava;
  }
}

std::string OpisStupa(const TStupProjekta& Stup) {
  const std::string oznaka = Stup.Ulaz.Oznaka.empty() ? "(bez oznake)" : Stup.Ulaz.Oznaka;
  switch (IshodStupa(Stup)) {
    case TIshodStupa::NijeProracunat: return oznaka;
    case TIshodStupa::Zadovoljava:
      return oznaka + "  zadovoljava  " + FormatBroj(Iskoristenost(Stup.Rez), 2);
    case TIshodStupa::PotrebnaArmatura:
    case TIshodStupa::NeZadovoljava: return oznaka + "  " + IshodTekst(Stup.Rez);
    case TIshodStupa::Greska: return oznaka + "  greška u podacima";
  }
  return oznaka;
}

void TModelProjekta::Novi() {
  Podaci_ = {};
  Stupovi.assign(1, NoviStup(ZadaniUlaz()));
  Odabran_ = 0;
  Datoteka_.clear();
  Promijenjeno_ = false;
}

void TModelProjekta::Otvori(const std::string& Datoteka) {
  TProjekt projekt = UcitajProjekt(Datoteka);
  std::vector<TStupProjekta> stupovi;
  stupovi.reserve(std::max<std::size_t>(projekt.Stupovi.size(), 1));
  for (TUlaz& u : projekt.Stupovi) stupovi.push_back(NoviStup(std::move(u)));
  // A project always has a column to edit.
  if (stupovi.empty()) stupovi.push_back(NoviStup(ZadaniUlaz()));
  Podaci_ = std::move(projekt.Podaci);
  Stupovi = std::move(stupovi);
  Odabran_ = 0;
  Datoteka_ = Datoteka;
  Promijenjeno_ = false;
}

void TModelProjekta::Spremi(const std::string& Datoteka) {
  SpremiProjekt(Datoteka, Projekt());
  Datoteka_ = Datoteka;
  Promijenjeno_ = false;
}

void TModelProjekta::PostaviPodatke(const TPodaciProjekta& Podaci) {
  if (Podaci == Podaci_) return;
  Podaci_ = Podaci;
  Promijenjeno_ = true;
}

void TModelProjekta::Odaberi(std::size_t i) {
  if (i < Stupovi.size()) Odabran_ = i;
}

std::string TModelProjekta::SlobodnaOznaka() const {
  for (std::size_t n = Stupovi.size() + 1;; ++n) {
    std::string oznaka = "S";  // appended, not operator+: GCC 12 -Wrestrict false positive
    oznaka += std::to_string(n);
    if (std::none_of(Stupovi.begin(), Stupovi.end(),
                     [&](const TStupProjekta& s) { return s.Ulaz.Oznaka == oznaka; }))
      return oznaka;
  }
}

void TModelProjekta::Dodaj() {
  TStupProjekta novi = NoviStup(ZadaniUlaz());
  novi.Ulaz.Oznaka = SlobodnaOznaka();
  Stupovi.push_back(std::move(novi));
  Odabran_ = Stupovi.size() - 1;
  Promijenjeno_ = true;
}

void TModelProjekta::Udvostruci() {
  TStupProjekta kopija = NoviStup(Stupovi[Odabran_].Ulaz);
  kopija.Ulaz.Oznaka = SlobodnaOznaka();
  Stupovi.insert(Stupovi.begin() + static_cast<std::ptrdiff_t>(Odabran_) + 1, std::move(kopija));
  ++Odabran_;
  Promijenjeno_ = true;
}

bool TModelProjekta::Obrisi() {
  if (Stupovi.size() <= 1) return false;
  Stupovi.erase(Stupovi.begin() + static_cast<std::ptrdiff_t>(Odabran_));
  Odabran_ = std::min(Odabran_, Stupovi.size() - 1);
  Promijenjeno_ = true;
  return true;
}

void TModelProjekta::PostaviUlaz(const TUlaz& Ulaz) {
  TStupProjekta& s = Stupovi[Odabran_];
  if (IstiUlaz(s.Ulaz, Ulaz) && !s.UlazNeispravan) return;
  s = NoviStup(Ulaz);
  Promijenjeno_ = true;
}

void TModelProjekta::OznaciGreskuUlaza(const std::string& Poruka) {
  TStupProjekta& s = Stupovi[Odabran_];
  s.ImaRezultat = false;
  s.Rez = TRez{};
  s.Greska = Poruka.empty() ? "neispravan ulaz" : Poruka;
  s.UlazNeispravan = true;
}

void TModelProjekta::Izracunaj(TStupProjekta& Stup) {
  if (Stup.UlazNeispravan) return;  // its message stays until the input is corrected
  ProracunajKombinacije(Stup.Ulaz, Stup.Rez);
  Stup.ImaRezultat = Stup.Rez.Izracunato;
  Stup.Greska.clear();
  if (!Stup.ImaRezultat) {
    for (const std::string& red : RedoviPoruka(Stup.Rez.Greske))
      Stup.Greska += (Stup.Greska.empty() ? "" : " ") + red;
    if (Stup.Greska.empty()) Stup.Greska = "proračun nije završen";
  }
}

int TModelProjekta::UveziReakcije(const TReakcije& Reakcije) {
  std::vector<TUlaz> ulazi;
  ulazi.reserve(Stupovi.size());
  for (const TStupProjekta& s : Stupovi) ulazi.push_back(s.Ulaz);
  const int novih = PrimijeniReakcije(ulazi, Reakcije);
  for (std::size_t i = 0; i < ulazi.size(); ++i) {
    if (i < Stupovi.size()) {
      if (IstiUlaz(Stupovi[i].Ulaz, ulazi[i])) continue;
      Stupovi[i] = NoviStup(std::move(ulazi[i]));
    } else {
      Stupovi.push_back(NoviStup(std::move(ulazi[i])));
    }
    Promijenjeno_ = true;
  }
  return novih;
}

void TModelProjekta::Proracunaj() { Izracunaj(Stupovi[Odabran_]); }

void TModelProjekta::ProracunajSve() {
  // Each column's calculation is a pure function of its own input, written to its own
  // element: the threads share nothing, and the results are those of one thread. A
  // column takes microseconds, so the threads take blocks of them.
  constexpr std::size_t Blok = 64;
  const std::size_t blokova = (Stupovi.size() + Blok - 1) / Blok;
  const unsigned radnika = Stupovi.size() < NajmanjeZaParalelniProracun ? 1 : BrojJezgri();
  ParalelnoRedom(
      blokova, radnika, blokova,
      [&](std::size_t b, unsigned) {
        for (std::size_t i = b * Blok; i < std::min(Stupovi.size(), (b + 1) * Blok); ++i)
          Izracunaj(Stupovi[i]);
      },
      [](std::size_t) {});
}

TProjekt TModelProjekta::Projekt() const {
  TProjekt p;
  p.Podaci = Podaci_;
  p.Stupovi.reserve(Stupovi.size());
  for (const TStupProjekta& s : Stupovi) p.Stupovi.push_back(s.Ulaz);
  return p;
}
