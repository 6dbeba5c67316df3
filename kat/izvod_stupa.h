// One column's case derived from the floor (internal to the floor's files).
#pragma once

#include <vector>

#include "kat/geometrija_kata.h"

// The floor prepared once for every column: its outline as a closed line and
// the polygons of its openings.
struct TPripremljeniKat {
  const TKat* Kat = nullptr;
  TPoligonBg Ploca;
  TLinijaBg Rub;
  std::vector<TPoligonBg> Otvori;
  double Daleko = 0;  // longer than any distance on the floor
};

TPripremljeniKat PripremiKat(const TKat& Kat);

// Position, ax, ay, calculation axes, openings (of Blizu, indices into the
// floor's openings) and h of a column that stands inside the slab.
void IzvediStup(const TPripremljeniKat& Kat, const TUlaz& Ulaz, const TMjestoStupa& Mjesto,
                const std::vector<int>& Blizu, TIzvodStupa& Izvod);
