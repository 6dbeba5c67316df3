// Control perimeters beside openings and the openings on the plan
// (EN 1992-1-1 6.4.2(3), Figure 6.14).
#pragma once

#include <vector>

#include "drawing/crtez.h"

// A part t0..t1 of one segment of a perimeter, kept or removed by an opening.
struct TDioOpsega {
  int Segment = 0;
  double t0 = 0, t1 = 0;
  bool Ucinkovit = true;
};
// Every segment of the perimeter at distance a split at the sectors'
// boundaries, as the engine splits it (6.4.2(3)).
std::vector<TDioOpsega> DijeloviOpsega(const TRez& Rez, double a);
// The points of a part, arcs in short chords.
TTocke TockeDijela(const TRez& Rez, const TDioOpsega& d, double a);

// The perimeter at distance a from the column face in the parts the engine
// keeps (dashed, Boja, on layer Sloj) and the parts it removes (thin grey
// dashes on layer SlojNeucinkovit); labels keep off both.
void CrtajOpseg(const TPogled& P, const TRez& Rez, double a, TSloj Sloj, TSloj SlojNeucinkovit,
                TBoja Boja, TUzorak Uzorak, TPrepreke& Prep);

// Each opening hatched, the sector lines of a counted one dashed from the
// column centre and "otvor izvan 6d" beside an ignored one; labels keep off
// the openings and the sector lines.
void CrtajOtvore(const TPogled& P, const TUlaz& Ulaz, const TRez& Rez, TPrepreke& Prep);
