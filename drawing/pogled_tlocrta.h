// The plan of a column's element: the slab's or the footing's.
#pragma once

#include "drawing/platno.h"
#include "drawing/tlocrt_zajednicko.h"
#include "engine/zapisi.h"

// What the plan draws: the column, the outermost perimeter and the free edges,
// or the footing.
TGraniceTlocrta GraniceTlocrta(const TRez& Rez, const TUlaz& Ulaz);

// VisinaTeksta: text size in pixels; 0 scales it with the width (the report's
// pictures), the screen passes its form's font size so texts keep their size.
void CrtajTlocrt(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                 int VisinaTeksta = 0);
