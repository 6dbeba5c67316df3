// What the section of a slab and that of a footing both draw: the ends of the
// cut, a perimeter's marker through the thickness and the cut bars of a layer.
#pragma once

#include <string>

#include "drawing/crtez.h"

// The slab's ends along the cut (mm from the line's point nearest the column
// centre); Rub*: the end is a free edge, not a break line.
struct TGranicePresjeka {
  double xLijevo = 0, xDesno = 0;
  bool RubLijevo = false, RubDesno = false;
};

// Marker of a perimeter at x through the slab, its label stacked by level and
// moved PomakNatpisa pixels to the right (off a stud the line falls on), or
// to the left when negative.
void CrtaOpsega(const TPogled& P, double h, TBoja Boja, TUzorak Uzorak, double x,
                const std::string& Tekst, int Razina, int PomakNatpisa = 0);

// The cut bars of a layer at x0 + i sy while x < xKraj, dots of radius r at the pixel row y.
void CrtajSipkeY(const TPogled& P, double x0, double xKraj, double sy, int y, int r);
