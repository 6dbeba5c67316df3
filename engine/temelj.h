// Punching of a pad footing under a centric column (EN 1992-1-1, 6.4.2(2), 6.4.4(2)):
// control perimeters at a <= 2d, the soil pressure inside one reduces VEd.
#pragma once

#include <string>

#include "zapisi.h"

// Largest thickness the search for hPotrebno tries (mm).
inline constexpr double NajvecaDebljinaTemelja = 3000;

// One control perimeter at distance a (mm) from the column face.
struct TOpsegTemelja {
  double a = 0, u = 0, A = 0;
  double VEdRed = 0;  // kN, VEd less the soil pressure inside the perimeter (6.48)
  double beta = 0;    // 1 + the moment terms of 6.51
  double kx = 0, ky = 0, Wx = 0, Wy = 0;
  double vEd = 0, vRd = 0, Eta = 0;  // 6.51, 6.50 and their ratio
};

// Footing-only checks of the input (plan, thickness, position, openings and
// punching reinforcement), appended to Greske.
void ProvjeriTemelj(const TUlaz& Ulaz, std::string& Greske);

// The whole check of a footing with hPotrebno; Proracunaj calls it for elTemelj.
void ProracunajTemelj(const TUlaz& Ulaz, TRez& Rez);

// The perimeter at distance a of a calculated footing (d and vRd,c of Rez).
TOpsegTemelja OpsegTemelja(const TUlaz& Ulaz, const TRez& Rez, double a);
