// The section's depth, longitudinal reinforcement and concrete resistances,
// common to a slab and a footing.
#pragma once

#include "engine/zapisi.h"

// dx, dy, d, as and rho_l of the two bar layers; the x bars are the outer layer (6.4.4(1)).
void IzracunajStatickuVisinu(const TUlaz& Ulaz, TRez& Rez);

// fcd, nu, vRd,max (6.4.5(3)) and vRd,c without reinforcement (6.47, 6.3N) for Rez.d, Rez.rhoL.
void IzracunajNosivostBetona(const TUlaz& Ulaz, TRez& Rez);
