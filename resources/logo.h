// The logo bitmaps compiled into the program.
#pragma once

#include <string>

#include "codec/raster.h"

// Loads the bitmap resource of that name ("LOGO", "LOGO_MALI") into Slika.
// Returns false, and leaves Slika empty, when there is no such resource. Never throws.
bool UcitajBitmapu(const std::string& Ime, TRaster& Slika);
