// A plain 24-bit raster: rows top to bottom, each pixel blue, green, red.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct TRaster {
  int Sirina = 0;
  int Visina = 0;
  std::vector<std::uint8_t> Pikseli;  // Visina rows of 3 * Sirina bytes, no padding

  TRaster() = default;
  TRaster(int sirina, int visina)
      : Sirina(sirina), Visina(visina),
        Pikseli(static_cast<std::size_t>(sirina) * static_cast<std::size_t>(visina) * 3, 0) {}

  std::uint8_t* Red(int y) { return Pikseli.data() + static_cast<std::size_t>(y) * Sirina * 3; }
  const std::uint8_t* Red(int y) const {
    return Pikseli.data() + static_cast<std::size_t>(y) * Sirina * 3;
  }
};
