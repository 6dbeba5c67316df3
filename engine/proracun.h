// The one entry of the design engine.
#pragma once

#include "engine/zapisi.h"

// Validates Ulaz and fills Rez with every value of the punching check.
// Never throws for bad input: problems go to Rez.Greske and Rez.Napomene.
void Proracunaj(const TUlaz& Ulaz, TRez& Rez);

// Note and report text when punching reinforcement is needed in a slab
// thinner than 200 mm (9.3.2(1)).
inline constexpr const char* NapomenaPretankaPloca =
    "Ploča s armaturom za proboj mora biti debljine najmanje 200 mm (9.3.2(1)).";
