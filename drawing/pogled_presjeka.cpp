/*
 * Chooses the footing's section when the result has a footing and the slab's otherwise, by the
 * same test for extents and drawing, so they always match.
 */
#include "drawing/pogled_presjeka.h"

#include "drawing/presjek.h"
#include "drawing/temelj_presjek.h"

TGranicePresjeka GranicePresjeka(const TUlaz& Ulaz, const TRez& Rez) {
  return Rez.Temelj.Postoji ? GranicePresjekaTemelja(Ulaz, Rez) : GranicePresjekaPloce(Ulaz, Rez);
}

void CrtajPresjek(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                  int VisinaTeksta) {
  if (Rez.Temelj.Postoji)
    CrtajPresjekTemelja(Platno, W, H, Ulaz, Rez, VisinaTeksta);
  else
    CrtajPresjekPloce(Platno, W, H, Ulaz, Rez, VisinaTeksta);
}
