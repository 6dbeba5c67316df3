/*
 * Chooses the footing's plan when the result has a footing and the slab's otherwise, by the same
 * test for extents and drawing, so they always match.
 */
#include "drawing/pogled_tlocrta.h"

#include "drawing/temelj_tlocrt.h"
#include "drawing/tlocrt.h"

TGraniceTlocrta GraniceTlocrta(const TRez& Rez, const TUlaz& Ulaz) {
  return Rez.Temelj.Postoji ? GraniceTlocrtaTemelja(Ulaz, Rez) : GraniceTlocrtaPloce(Rez, Ulaz);
}

void CrtajTlocrt(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                 int VisinaTeksta) {
  if (Rez.Temelj.Postoji)
    CrtajTlocrtTemelja(Platno, W, H, Ulaz, Rez, VisinaTeksta);
  else
    CrtajTlocrtPloce(Platno, W, H, Ulaz, Rez, VisinaTeksta);
}
