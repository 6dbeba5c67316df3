// Punching of a pad footing under a centric column (EN 1992-1-1, 6.4.2(2), 6.4.4(2)):
// control perimeters at a <= 2d, cut at the footing's edges, the soil pressure
// inside one reduces VEd; and the one-way shear at d from the column face (6.2.2).
#pragma once

#include <string>
#include <vector>

#include "engine/temelj/temelj_opseg.h"
#include "engine/zapisi.h"

// Largest thickness the search for hPotrebno tries (mm).
inline constexpr double NajvecaDebljinaTemelja = 3000;
// Largest plan dimension of a pad footing (mm).
inline constexpr double NajvecaDimenzijaTemelja = 30000;

// Footing-only checks of the input (plan, thickness, position, openings,
// punching reinforcement, a typed beta), appended to Greske.
void ProvjeriTemelj(const TUlaz& Ulaz, std::string& Greske);

// The whole check of a footing with hPotrebno; Proracunaj calls it for elTemelj.
void ProracunajTemelj(const TUlaz& Ulaz, TRez& Rez);

// The perimeter at distance a of a calculated footing (d and vRd,c of Rez).
TOpsegTemelja OpsegTemelja(const TUlaz& Ulaz, const TRez& Rez, double a);

// The checks a calculated footing fails, named: "vRd,max uz rub stupa",
// "kritični opseg (a = 1,08d)", "posmik na d od lica stupa (6.2.2)".
std::vector<std::string> NeuspjeleProvjereTemelja(const TRez& Rez);
// Their names in one list, for the summary's verdict; empty when it passes.
std::string PopisNeuspjelihTemelja(const TRez& Rez);
