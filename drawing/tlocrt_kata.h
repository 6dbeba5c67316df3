// Floor plan "TLOCRT KATA": the slab with its openings hatched, every column
// on the floor at its place in its shape, filled with the colour of its
// outcome and its largest utilisation beside it, its control perimeter u1 as
// calculated and its punching reinforcement turned with it; the overall
// dimensions, the legend and the scale. World coordinates are the floor's (mm).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/platno.h"
#include "kat/kat.h"

enum class TIshodKata : std::uint8_t { NijeProracunat, Zadovoljava, UzArmaturu, NeZadovoljava, Greska };

// One column as the floor plan draws it.
struct TStupTlocrtaKata {
  const TUlaz* Ulaz = nullptr;  // what the engine calculated, in the calculation axes
  const TRez* Rez = nullptr;    // nullptr: not calculated
  double X = 0, Y = 0;          // centre on the floor, mm
  double KutProracuna = 0;      // degrees, from the floor's x to the calculation's x
};

TIshodKata IshodKata(const TRez* Rez);
// The table's colour of an outcome.
TBoja BojaIshodaKata(TIshodKata Ishod);

// Height of the picture W pixels wide: the floor at the scale its width allows,
// with the title, dimensions and legend; between a third and one and a half W.
int VisinaTlocrtaKata(int W, const TKat& Kat);

// A view of the drawing on screen: the picture fitted to W x H, enlarged Zum
// times about its origin and moved by (PomakX, PomakY) pixels. Texts and line
// widths keep their size.
struct TPogledKata {
  double Zum = 1;
  double PomakX = 0, PomakY = 0;
};

// VisinaTeksta: text size in pixels, 0: from the width. Odabran: the column
// marked as selected (-1: none).
void CrtajTlocrtKata(TPlatno& Platno, int W, int H, const TKat& Kat,
                     const std::vector<TStupTlocrtaKata>& Stupovi, int VisinaTeksta = 0,
                     int Odabran = -1, const TPogledKata& Pogled = {});

// The column under the pixel (x, y) of a drawing made by CrtajTlocrtKata at
// W x H (its footprint, or a few pixels around a small one); -1: none.
int StupNaPikseluKata(int W, int H, const TKat& Kat, const std::vector<TStupTlocrtaKata>& Stupovi,
                      int x, int y, int VisinaTeksta = 0, const TPogledKata& Pogled = {});
