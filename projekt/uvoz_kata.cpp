/*
 * Merges an imported floor's columns into a copy of the project that carries the new floor. Each
 * imported column overwrites shape, size and place of the first unclaimed project column with the
 * same label key, or is appended. Every label lands in exactly one of Azurirani, Novi or Ostali.
 */
#include "projekt/uvoz_kata.h"

#include <unordered_map>

#include "engine/tekst/oznake.h"

TIshodUvozaKata SpojiUvozKata(const TStanjeKata& Projekt, const TKat& Kat,
                              const std::vector<TUlaz>& Stupci,
                              const std::vector<TMjestoStupa>& Mjesta) {
  TIshodUvozaKata r;
  r.Stanje = Projekt;
  r.Stanje.Kat = Kat;
  // Pads places to the column count so appended columns stay parallel.
  r.Stanje.Mjesta.resize(r.Stanje.Ulazi.size());
  std::unordered_map<std::string, std::size_t> poOznaci;
  for (std::size_t i = 0; i < Projekt.Ulazi.size(); ++i)
    poOznaci.try_emplace(KljucSlicnosti(Projekt.Ulazi[i].Oznaka), i);
  std::vector<bool> uzet(Projekt.Ulazi.size(), false);
  for (std::size_t k = 0; k < Stupci.size(); ++k) {
    const TUlaz& s = Stupci[k];
    // A column without a place gets a default one.
    const TMjestoStupa m = k < Mjesta.size() ? Mjesta[k] : TMjestoStupa{};
    const auto it = poOznaci.find(KljucSlicnosti(s.Oznaka));
    if (it == poOznaci.end() || uzet[it->second]) {
      r.Stanje.Ulazi.push_back(s);
      r.Stanje.Mjesta.push_back(m);
      r.Novi.push_back(s.Oznaka);
      continue;
    }
    const std::size_t i = it->second;
    uzet[i] = true;
    TUlaz& u = r.Stanje.Ulazi[i];
    u.Oblik = s.Oblik;
    u.cx = s.cx;
    u.cy = s.cy;
    u.D = s.D;
    r.Stanje.Mjesta[i] = m;
    r.Azurirani.push_back(u.Oznaka);
  }
  for (std::size_t i = 0; i < Projekt.Ulazi.size(); ++i)
    if (!uzet[i]) r.Ostali.push_back(Projekt.Ulazi[i].Oznaka);
  return r;
}
