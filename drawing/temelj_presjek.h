// Section A-A of a pad footing along x: the footing, the column stub, the bottom
// bars, d, the line from the column face to the critical perimeter with a and
// its angle, and the soil pressure under the footing.
#pragma once

#include "drawing/platno.h"
#include "drawing/presjek_zajednicko.h"
#include "engine/zapisi.h"

TGranicePresjeka GranicePresjekaTemelja(const TUlaz& Ulaz, const TRez& Rez);

void CrtajPresjekTemelja(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                         int VisinaTeksta);
