// Section view "PRESJEK A-A" along the rails that leave the
// column's right face: slab, bars, column stubs, studs or stirrups, the
// perimeter markers, dimensions and a summary of the reinforcement.
#pragma once

#include <string>

#include "drawing/crtez.h"
#include "engine/zapisi.h"

struct TGranicePresjeka {
  double xLijevo = 0, xDesno = 0;  // mm
};

TGranicePresjeka GranicePresjeka(const TUlaz& Ulaz, const TRez& Rez);

// Marker of a perimeter at x through the slab, its label stacked by level and
// moved PomakNatpisa pixels to the right (off a stud the line falls on).
void CrtaOpsega(const TPogled& P, double h, TBoja Boja, TUzorak Uzorak, double x,
                const std::string& Tekst, int Razina, int PomakNatpisa = 0);

// The cut bars of a layer at x0 + i sy while x < xKraj, dots of radius r at the pixel row y.
void CrtajSipkeY(const TPogled& P, double x0, double xKraj, double sy, int y, int r);

// One stud (with both heads) or stirrup leg at x; w is the leg width in pixels.
void CrtajSipku(const TPogled& P, const TUlaz& Ulaz, double x, int w);

// VisinaTeksta as for the plan (CrtajTlocrt).
void CrtajPresjek(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                  int VisinaTeksta = 0);
