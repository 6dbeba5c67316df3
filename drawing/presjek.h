// Section view "PRESJEK A-A" along the line of an actual rail (drawing/
// linija_presjeka.h): slab with the openings and free edges the line meets,
// bars, column stubs, the studs or stirrups of the rails on the line, the
// perimeter markers, dimensions and a summary of the reinforcement.
#pragma once

#include <string>

#include "drawing/crtez.h"
#include "drawing/linija_presjeka.h"
#include "engine/zapisi.h"

// The slab's ends along the cut (mm from the line's point nearest the column
// centre); Rub*: the end is a free edge, not a break line.
struct TGranicePresjeka {
  double xLijevo = 0, xDesno = 0;
  bool RubLijevo = false, RubDesno = false;
};

TGranicePresjeka GranicePresjeka(const TUlaz& Ulaz, const TRez& Rez);

// Marker of a perimeter at x through the slab, its label stacked by level and
// moved PomakNatpisa pixels to the right (off a stud the line falls on), or
// to the left when negative.
void CrtaOpsega(const TPogled& P, double h, TBoja Boja, TUzorak Uzorak, double x,
                const std::string& Tekst, int Razina, int PomakNatpisa = 0);

// The cut bars of a layer at x0 + i sy while x < xKraj, dots of radius r at the pixel row y.
void CrtajSipkeY(const TPogled& P, double x0, double xKraj, double sy, int y, int r);

// One stud (with both heads) or stirrup leg at x; w is the leg width in pixels.
void CrtajSipku(const TPogled& P, const TUlaz& Ulaz, double x, int w);

// "PRESJEK A-A", with the angle of a cut turned off the x axis.
std::string NaslovPresjeka(const TLinijaPresjeka& L);
// "13,8°"
std::string KutPresjeka(const TLinijaPresjeka& L);

// Bars of the layout, each rail with the rows it carries.
long long UkupnoSipki(const TRez& Rez);

// VisinaTeksta as for the plan (CrtajTlocrt).
void CrtajPresjek(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                  int VisinaTeksta = 0);
