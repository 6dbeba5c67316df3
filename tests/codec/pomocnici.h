// Shared by the codec tests: a temporary folder, running outside readers, test rasters.
#pragma once


#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "codec/raster.h"
#include "tests/izvrsi.h"

// A fresh folder under the system's temporary folder, removed with everything in it.
class TPrivremenaMapa {
 public:
  TPrivremenaMapa() {
    std::random_device rd;
    Put = std::filesystem::temp_directory_path() /
          ("zv_codec_" + std::to_string(rd()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(Put);
  }
  ~TPrivremenaMapa() {
    std::error_code ec;
    std::filesystem::remove_all(Put, ec);
  }
  TPrivremenaMapa(const TPrivremenaMapa&) = delete;
  TPrivremenaMapa& operator=(const TPrivremenaMapa&) = delete;

  std::filesystem::path Datoteka(const std::string& Ime) const { return Put / Ime; }
  std::string Spremi(const std::string& Ime, const std::string& Sadrzaj) const {
    const auto p = Datoteka(Ime);
    std::ofstream(p, std::ios::binary) << Sadrzaj;
    return p.string();
  }

  std::filesystem::path Put;
};

struct TIzlazNaredbe {
  int Kod = -1;
  std::string Tekst;  // standard output and error
};

inline TIzlazNaredbe Izvrsi(const std::string& Naredba) {
  TIzlazNaredbe r;
  r.Tekst = zvtest::Izvrsi(Naredba + " 2>&1", &r.Kod);
  return r;
}

inline bool ImaProgram(const std::string& Put) { return std::filesystem::exists(Put); }

inline void Pikselj(TRaster& R, int X, int Y, std::uint8_t B, std::uint8_t G, std::uint8_t Rd) {
  if (X < 0 || Y < 0 || X >= R.Sirina || Y >= R.Visina) return;
  std::uint8_t* p = R.Red(Y) + 3 * X;
  p[0] = B;
  p[1] = G;
  p[2] = Rd;
}

inline TRaster BijeliRaster(int W, int H) {
  TRaster r(W, H);
  std::fill(r.Pikseli.begin(), r.Pikseli.end(), std::uint8_t{255});
  return r;
}

inline TRaster SumRaster(int W, int H, unsigned Sjeme) {
  TRaster r(W, H);
  std::mt19937 gen(Sjeme);
  for (auto& b : r.Pikseli) b = static_cast<std::uint8_t>(gen());
  return r;
}

// What a plan drawing looks like: white ground, a grey fill, thin coloured lines in three
// directions, round dots and text-sized specks.
inline TRaster CrtezRaster(int W, int H, unsigned Sjeme) {
  TRaster r = BijeliRaster(W, H);
  std::mt19937 gen(Sjeme);
  for (int y = H / 4; y < H / 2; ++y)
    for (int x = W / 5; x < W / 2; ++x) Pikselj(r, x, y, 200, 200, 200);
  for (int k = 0; k < 12; ++k) {
    const int x0 = static_cast<int>(gen() % W), y0 = static_cast<int>(gen() % H);
    const auto b = static_cast<std::uint8_t>(gen()), g = static_cast<std::uint8_t>(gen());
    for (int t = 0; t < std::max(W, H); ++t) {
      Pikselj(r, x0 + t, y0, b, g, 0);        // horizontal
      Pikselj(r, x0, y0 + t, 0, g, b);        // vertical
      Pikselj(r, x0 + t, y0 + t / 2, b, 0, g);  // slanted
    }
  }
  for (int k = 0; k < 40; ++k) {
    const int cx = static_cast<int>(gen() % W), cy = static_cast<int>(gen() % H);
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx)
        if (dx * dx + dy * dy <= 9) Pikselj(r, cx + dx, cy + dy, 0, 0, 200);
  }
  for (int k = 0; k < 60; ++k) {  // "letters": 6 x 9 cells of random ink
    const int x0 = static_cast<int>(gen() % W), y0 = static_cast<int>(gen() % H);
    for (int dy = 0; dy < 9; ++dy)
      for (int dx = 0; dx < 6; ++dx)
        if (gen() % 3 == 0) Pikselj(r, x0 + dx, y0 + dy, 0, 0, 0);
  }
  return r;
}
