#include "projekt/tlocrt_projekta.h"

#include <algorithm>

TTlocrtModela TlocrtModela(const TModelProjekta& Model) {
  TTlocrtModela t;
  if (!Model.Kat()) return t;
  for (std::size_t i = 0; i < Model.BrojStupova(); ++i) {
    const TStupProjekta& s = Model.Stup(i);
    if (!s.Mjesto.NaKatu) continue;
    const bool racunat = s.ImaRezultat || !s.Greska.empty();
    // A column whose floor was derived is drawn in its calculation axes; one the
    // floor rejected, or not yet calculated, in its own axes at its own angle.
    if (racunat && s.Izvod.NaKatu && s.Izvod.Greske.empty())
      t.Stupovi.push_back({&s.UlazProracuna, &s.Rez, s.Mjesto.X, s.Mjesto.Y, s.KutProracuna});
    else
      t.Stupovi.push_back({&s.Ulaz, racunat ? &s.Rez : nullptr, s.Mjesto.X, s.Mjesto.Y, s.Mjesto.Kut});
    t.Redovi.push_back(i);
  }
  return t;
}

int IndeksNaTlocrtu(const TTlocrtModela& Tlocrt, std::size_t Red) {
  const auto it = std::lower_bound(Tlocrt.Redovi.begin(), Tlocrt.Redovi.end(), Red);
  if (it == Tlocrt.Redovi.end() || *it != Red) return -1;
  return static_cast<int>(it - Tlocrt.Redovi.begin());
}
