// The floor's derivation for every column on it: the floor checked, each
// column's case derived and turned into the engine's input.
#pragma once

#include <string>
#include <vector>

#include "engine/zapisi.h"
#include "kat/kat.h"

// The outline and the polygon openings turned counter-clockwise, whatever
// order their vertices were given in.
void NormalizirajKat(TKat& Kat);

// The floor's own faults (outline crossing itself, too few vertices, an opening
// outside the slab or crossing its edge), one Croatian message a line; empty when sound.
std::string GreskeKata(const TKat& Kat);

// Every column's derivation, Mjesta parallel to Ulazi. Columns not on the
// floor get an empty record (NaKatu false). Errors of the floor, of a column's
// place (outside the slab, across its edge, in an opening, overlapping another
// column) go to the columns on the floor and name them.
std::vector<TIzvodStupa> IzvediKat(const TKat& Kat, const std::vector<TUlaz>& Ulazi,
                                   const std::vector<TMjestoStupa>& Mjesta);

// The engine's input of a column on the floor: the derived position, ax, ay,
// openings and h where the column gives none of its own, and its loads (given
// in the floor's axes) turned into the calculation axes. Ulaz itself for a
// column not on the floor.
TUlaz UlazZaProracun(const TUlaz& Ulaz, const TMjestoStupa& Mjesto, const TIzvodStupa& Izvod);

// Lines for the summary and the report: which way the calculation's x axis
// points on the floor, and for each value given by hand "zadano ručno; iz
// tlocrta: ..." with the derived value beside it.
std::string NapomeneKata(const TUlaz& Ulaz, const TMjestoStupa& Mjesto, const TIzvodStupa& Izvod);

// What the floor adds to a column's calculation: errors that stop it, notes
// that join the engine's.
struct TDodatakKata {
  std::string Greske, Napomene;
  double KutProracuna = 0;  // as TIzvodStupa's, for the floor plan
};

// The columns prepared for the engine: each one on the floor is replaced by
// its engine input (UlazZaProracun) and gets the floor's errors and notes;
// the others stay as they are. Izvodi, when given, receives the derivations.
std::vector<TDodatakKata> PripremiZaProracun(const TKat& Kat, std::vector<TUlaz>& Ulazi,
                                             const std::vector<TMjestoStupa>& Mjesta,
                                             std::vector<TIzvodStupa>* Izvodi = nullptr);

// ProracunajKombinacije of a column prepared by PripremiZaProracun: its floor's
// errors reject it as the engine's own would, its notes follow the engine's.
void ProracunajSDodatkom(const TUlaz& Ulaz, const TDodatakKata& Dodatak, TRez& Rez);
