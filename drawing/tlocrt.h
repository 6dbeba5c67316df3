// Plan view "TLOCRT" of a slab: slab, free edges, column, u1, uout, rails and
// studs, dimensions, the outcome message and the legend.
#pragma once

#include "drawing/platno.h"
#include "drawing/tlocrt_zajednicko.h"
#include "engine/zapisi.h"

// The column, the outermost perimeter drawn and the free edges.
TGraniceTlocrta GraniceTlocrtaPloce(const TRez& Rez, const TUlaz& Ulaz);

void CrtajTlocrtPloce(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                      int VisinaTeksta);
