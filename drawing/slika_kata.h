// The floor plan as a PNG picture and as a DXF drawing in the floor's
// millimetres, 1:1, each part and each outcome on its own layer.
#pragma once

#include <string>
#include <vector>

#include "drawing/tlocrt_kata.h"

// Sirina in pixels (64 to 8000); Visina receives the height.
void SlikaTlocrtaKataPng(const TKat& Kat, const std::vector<TStupTlocrtaKata>& Stupovi, int Sirina,
                         int& Visina, std::string& Png);
std::string DxfTlocrtaKata(const TKat& Kat, const std::vector<TStupTlocrtaKata>& Stupovi);
// Both written atomically (SpremiDatoteku); a failure throws std::runtime_error.
void SpremiTlocrtKataPng(const std::string& Datoteka, const TKat& Kat,
                         const std::vector<TStupTlocrtaKata>& Stupovi);
void SpremiTlocrtKataDxf(const std::string& Datoteka, const TKat& Kat,
                         const std::vector<TStupTlocrtaKata>& Stupovi);
