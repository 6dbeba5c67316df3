// PNG encoder: 8-bit truecolour with the Up filter on every row, or 8-bit indexed
// colour; one zlib stream in one IDAT (PNG, ISO/IEC 15948).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/deflate.h"
#include "codec/raster.h"

// Row y of a picture as 3 * width bytes, blue, green, red. Rows are asked for once
// each, top to bottom. The source returns its own memory, or fills Meduspremnik
// (3 * width bytes) and returns that; a returned row must stay as it is until the
// row after it has been asked for (the encoder alternates two buffers).
using TIzvorReda = std::function<const std::uint8_t*(int y, std::uint8_t* Meduspremnik)>;

// What an encoder allocates, kept from picture to picture: the two row buffers and
// the deflate window. One per thread.
struct TPngRadno {
  std::vector<std::uint8_t> Redovi;
  TDeflatePotok Deflate;
};

// The bytes of a complete PNG file of a Sirina x Visina picture read a row at a time:
// nothing of picture size is allocated besides Png itself. Throws
// std::invalid_argument for a picture without pixels.
void RedoviUPng(int Sirina, int Visina, const TIzvorReda& Izvor, std::string& Png,
                TPngRadno& Radno);

// The same picture as indexed colour (colour type 3), a third of the samples: a drawing
// of flat colours. Every row is asked for twice, top to bottom: once to count the
// colours, once to encode. A picture of at most 256 colours is kept exactly (returns
// true); with more, the palette holds the most frequent distinct ones (shades within a
// few levels of an entry merge into it) and every pixel takes its nearest entry
// (returns false).
bool RedoviUPngPaleta(int Sirina, int Visina, const TIzvorReda& Izvor, std::string& Png,
                      TPngRadno& Radno);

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
