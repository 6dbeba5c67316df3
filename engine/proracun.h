// The one entry of the design engine.
#pragma once

#include "zapisi.h"

// Validates Ulaz and fills Rez with every value of the punching check.
// Never throws for bad input: problems go to Rez.Greske and Rez.Napomene.
void Proracunaj(const TUlaz& Ulaz, TRez& Rez);
