// The section of a column's element: the slab's along a rail, or the footing's.
#pragma once

#include "drawing/platno.h"
#include "drawing/presjek_zajednicko.h"
#include "engine/zapisi.h"

TGranicePresjeka GranicePresjeka(const TUlaz& Ulaz, const TRez& Rez);

// VisinaTeksta as for the plan (CrtajTlocrt).
void CrtajPresjek(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                  int VisinaTeksta = 0);
