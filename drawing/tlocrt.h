// Plan view "TLOCRT": slab, free edges, column, u1, uout, rails and studs,
// dimensions, the outcome message and the legend.
#pragma once

#include "drawing/platno.h"
#include "engine/zapisi.h"

struct TGraniceTlocrta {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // mm
};

// The column, the outermost perimeter drawn and the free edges.
TGraniceTlocrta GraniceTlocrta(const TRez& Rez, const TUlaz& Ulaz);

// VisinaTeksta: text size in pixels; 0 scales it with the width (the report's
// pictures), the screen passes its form's font size so texts keep their size.
void CrtajTlocrt(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                 int VisinaTeksta = 0);
