// Control perimeters of a pad footing at a from the column face (6.4.4(2)).
// A perimeter that leaves the footing is cut at its edges: the length inside
// counts and the soil pressure inside is deducted, as for a loaded area near
// a free edge (Figure 6.15).
#pragma once

#include "engine/zapisi.h"

// One control perimeter at distance a (mm) from the column face.
struct TOpsegTemelja {
  double a = 0, u = 0, A = 0;
  double VEdRed = 0;  // kN, VEd less the soil pressure inside the perimeter (6.48)
  double beta = 0;    // 1 + the moment terms of 6.51, at least a typed beta
  double betaIzracunati = 0;  // beta of 6.51 alone
  // 6.51: k of Table 6.1 and W of the perimeter; a circular column cut at the
  // edges: Wx is W about the axis normal to the resultant eccentricity.
  double kx = 0, ky = 0, Wx = 0, Wy = 0;
  bool Odrezan = false;  // cut at the footing's edges
  // kNm, the moments of 6.51: MEd; for a cut perimeter that of the net soil
  // pressure outside it about the column's axes, never more than MEd
  double MxRed = 0, MyRed = 0;
  double vEd = 0, vRd = 0, Eta = 0;  // 6.51, 6.50 and their ratio
};

TOpsegTemelja OpsegNaUdaljenosti(const TUlaz& U, double d, double vRdc, double a);

// The perimeter with the largest vEd/vRd over (0, 2d].
TOpsegTemelja KriticniOpsegTemelja(const TUlaz& U, double d, double vRdc);
