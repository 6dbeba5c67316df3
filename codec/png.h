// PNG encoder: 8-bit truecolour, Up filter on every row, one zlib stream in one IDAT
// (PNG, ISO/IEC 15948).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "codec/raster.h"

// The bytes of a complete PNG file of the raster. Throws std::invalid_argument for a raster
// without pixels or whose pixel buffer does not match its size.
void BitmapUPng(const TRaster& Bitmapa, std::string& Png);
inline std::string BitmapUPng(const TRaster& Bitmapa) {
  std::string png;
  BitmapUPng(Bitmapa, png);
  return png;
}

// The four bytes of Vrijednost, most significant first (PNG 7.1).
std::string BigEndian32(std::uint32_t Vrijednost);

// One chunk: length, type, data, CRC of type and data (PNG 5.3).
std::string PngBlok(std::string_view Tip, std::string_view Podaci);
