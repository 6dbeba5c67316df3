// PNG encoding of a report drawing: our encoder against libpng/zlib at levels 1 and 6.
// Throughput is MB of raw pixels per second; "izlaz" is the file size in bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "codec/png.h"

#ifdef ZV_IMA_LIBPNG
#include <png.h>
#endif

namespace {

constexpr int Sirina = 2400;
constexpr int Visina = 2500;

void Tocka(TRaster& r, int x, int y, std::uint8_t b, std::uint8_t g, std::uint8_t c) {
  if (x < 0 || y < 0 || x >= r.Sirina || y >= r.Visina) return;
  std::uint8_t* p = r.Red(y) + 3 * x;
  p[0] = b;
  p[1] = g;
  p[2] = c;
}

void Linija(TRaster& r, int x0, int y0, int x1, int y1, int debljina, std::uint8_t b,
            std::uint8_t g, std::uint8_t c, int crtica = 0) {
  const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= n; ++i) {
    if (crtica > 0 && (i / crtica) % 2 == 1) continue;
    const int x = x0 + (x1 - x0) * i / std::max(n, 1), y = y0 + (y1 - y0) * i / std::max(n, 1);
    for (int d = 0; d < debljina; ++d) {
      Tocka(r, x + d, y, b, g, c);
      Tocka(r, x, y + d, b, g, c);
    }
  }
}

// A plan drawing as the report has it: white ground, grey fills, thin coloured lines
// (solid and dashed, straight and slanted), round studs and rows of text-sized specks.
const TRaster& Crtez() {
  static const TRaster r = [] {
    TRaster r(Sirina, Visina);
    std::fill(r.Pikseli.begin(), r.Pikseli.end(), std::uint8_t{255});
    std::mt19937 gen(2024);
    auto slucajno = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    // slab and column fills
    for (int y = 300; y < 2200; ++y)
      for (int x = 200; x < 2200; ++x) Tocka(r, x, y, 235, 235, 235);
    for (int y = 1050; y < 1450; ++y)
      for (int x = 1000; x < 1400; ++x) Tocka(r, x, y, 160, 160, 160);
    // perimeters and rails
    for (int k = 0; k < 8; ++k) {
      const int x = 700 + 40 * k, y = 550 + 40 * k;
      Linija(r, x, y, 2400 - 700 - 40 * k, y, 2, 0, 0, 220, 20 * (k % 2));
      Linija(r, x, y, x, 2500 - 550 - 40 * k, 2, 0, 160, 0, 20 * (k % 2));
    }
    for (int k = 0; k < 16; ++k) {
      const int dx = slucajno(1600) - 800;
      Linija(r, 1200, 1250, 1200 + dx, 1250 + (k % 2 ? 800 : -800), 3, 200, 60, 0);
    }
    // dimension lines
    for (int k = 0; k < 10; ++k) {
      const int y = 2250 + 20 * k;
      Linija(r, 200, y, 2200, y, 1, 0, 0, 0);
    }
    // studs
    for (int k = 0; k < 200; ++k) {
      const int cx = 400 + slucajno(1600), cy = 400 + slucajno(1700), rad = 4 + slucajno(5);
      for (int dy = -rad; dy <= rad; ++dy)
        for (int dx = -rad; dx <= rad; ++dx)
          if (dx * dx + dy * dy <= rad * rad) Tocka(r, cx + dx, cy + dy, 0, 0, 180);
    }
    // labels: rows of 9 x 14 glyph cells with random ink
    for (int k = 0; k < 120; ++k) {
      const int x0 = slucajno(2200), y0 = slucajno(2450), znakova = 4 + slucajno(20);
      for (int z = 0; z < znakova; ++z)
        for (int dy = 0; dy < 14; ++dy)
          for (int dx = 0; dx < 9; ++dx)
            if (slucajno(4) == 0) Tocka(r, x0 + 11 * z + dx, y0 + dy, 20, 20, 20);
    }
    return r;
  }();
  return r;
}

void Zapisi(benchmark::State& s, std::size_t velicina) {
  s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations()) * 3 * Sirina * Visina);
  s.counters["izlaz"] = static_cast<double>(velicina);
}

void BM_BitmapUPng(benchmark::State& s) {
  const TRaster& r = Crtez();
  std::string png;
  for (auto _ : s) {
    BitmapUPng(r, png);
    benchmark::DoNotOptimize(png.data());
  }
  Zapisi(s, png.size());
}
BENCHMARK(BM_BitmapUPng)->Unit(benchmark::kMillisecond);

#ifdef ZV_IMA_LIBPNG
void Dodaj(png_structp p, png_bytep d, png_size_t n) {
  static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(d), n);
}
void Nista(png_structp) {}

// libpng at a zlib level; filtar: PNG_FILTER_UP (as ours) or PNG_ALL_FILTERS (its default
// adaptive choice).
std::string LibPng(const TRaster& r, int razina, int filtar) {
  std::string izlaz;
  png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(p);
  if (setjmp(png_jmpbuf(p))) {
    png_destroy_write_struct(&p, &info);
    return {};
  }
  png_set_write_fn(p, &izlaz, Dodaj, Nista);
  png_set_IHDR(p, info, static_cast<png_uint_32>(r.Sirina), static_cast<png_uint_32>(r.Visina), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(p, razina);
  png_set_filter(p, PNG_FILTER_TYPE_BASE, filtar);
  png_write_info(p, info);
  png_set_bgr(p);
  std::vector<png_bytep> redovi(static_cast<std::size_t>(r.Visina));
  for (int y = 0; y < r.Visina; ++y) redovi[static_cast<std::size_t>(y)] = const_cast<png_bytep>(r.Red(y));
  png_write_image(p, redovi.data());
  png_write_end(p, nullptr);
  png_destroy_write_struct(&p, &info);
  return izlaz;
}

void BM_LibPng(benchmark::State& s) {
  const TRaster& r = Crtez();
  const int razina = static_cast<int>(s.range(0));
  const int filtar = s.range(1) ? PNG_ALL_FILTERS : PNG_FILTER_UP;
  std::string png;
  for (auto _ : s) {
    png = LibPng(r, razina, filtar);
    benchmark::DoNotOptimize(png.data());
  }
  Zapisi(s, png.size());
}
// Second argument: 0 = Up filter on every row, 1 = libpng's adaptive filters.
BENCHMARK(BM_LibPng)
    ->ArgNames({"razina", "adaptivno"})
    ->Args({1, 0})
    ->Args({6, 0})
    ->Args({1, 1})
    ->Args({6, 1})
    ->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
