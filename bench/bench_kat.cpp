// A large floor: 2,000 columns on a 6 m grid with 200 openings. The derivation
// of every column's case, and the floor plan drawn as a 2400 px PNG.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/zajednicko.h"
#include "drawing/slika_kata.h"
#include "engine/kombinacije.h"
#include "kat/izvod_kata.h"

namespace {

// Ulazi[i] and Mjesta[i] describe the same column; the two vectors are filled together and must
// stay index-aligned.
struct TVelikiKat {
  TKat Kat;
  std::vector<TUlaz> Ulazi;
  std::vector<TMjestoStupa> Mjesta;
};

// 50 x 40 columns, 300 mm of slab past the outer axes; every tenth bay has an
// opening beside a column, rectangles and circles in turn.
TVelikiKat VelikiKat() {
  TVelikiKat k;
  constexpr int nx = 50, ny = 40;
  constexpr double raster = 6000;
  // The outline reaches 300 mm past the outer axes: x runs from -300 to 49 * 6000 + 300 = 294300.
  k.Kat.Obris = {{-300, -300}, {(nx - 1) * raster + 300, -300},
                 {(nx - 1) * raster + 300, (ny - 1) * raster + 300}, {-300, (ny - 1) * raster + 300}};
  k.Kat.h = 260;
  // Numbering is row by row: i = 2, j = 1 gives S53 and VEd 500 + (74 + 11) % 600 = 585.
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      TUlaz u = ZadaniUlaz();
      u.Oznaka = "S" + std::to_string(j * nx + i + 1);
      u.VEd = 500 + (i * 37 + j * 11) % 600;
      u.BetaNacin = bnIzMomenata;
      u.Mx = (i % 7) * 10.0;
      u.My = (j % 5) * 12.0;
      TMjestoStupa m;
      m.NaKatu = true;
      m.X = i * raster;
      m.Y = j * raster;
      // Every fourth diagonal is turned 90 degrees.
      m.Kut = (i + j) % 4 == 0 ? 90 : 0;
      k.Ulazi.push_back(u);
      k.Mjesta.push_back(m);
      // An opening is added when the index ends in 3, but only where a column follows in both x
      // and y. Rectangles and circles alternate by the parity of the count so far.
      if ((j * nx + i) % 10 == 3 && i + 1 < nx && j + 1 < ny) {
        const double x = m.X + 900, y = m.Y + 400;
        if (k.Kat.Otvori.size() % 2 == 0)
          k.Kat.Otvori.push_back({voPravokutni, {{x, y}, {x + 600, y}, {x + 600, y + 400}, {x, y + 400}}, 0, 0, 0});
        else
          k.Kat.Otvori.push_back({voOkrugli, {}, x + 200, y + 200, 300});
      }
    }
  return k;
}

// Built once on the first call and shared by both benchmarks, so the setup is never timed.
const TVelikiKat& Kat() {
  static const TVelikiKat k = VelikiKat();
  return k;
}

void BM_IzvodKata(benchmark::State& State) {
  const TVelikiKat& k = Kat();
  for (auto _ : State) benchmark::DoNotOptimize(IzvediKat(k.Kat, k.Ulazi, k.Mjesta));
  State.counters["stupova"] = static_cast<double>(k.Ulazi.size());
  State.counters["otvora"] = static_cast<double>(k.Kat.Otvori.size());
}
BENCHMARK(BM_IzvodKata)->Unit(benchmark::kMillisecond);

void BM_TlocrtKataPng(benchmark::State& State) {
  const TVelikiKat& k = Kat();
  // The engine runs once, on a copy of the inputs, so Kat() stays as built. The static keeps the
  // inputs, derivations and results alive for the pointers taken below.
  static const auto pripremljeno = [&] {
    std::vector<TUlaz> ulazi = k.Ulazi;
    std::vector<TIzvodStupa> izvodi;
    const std::vector<TDodatakKata> d = PripremiZaProracun(k.Kat, ulazi, k.Mjesta, &izvodi);
    std::vector<TRez> rez(ulazi.size());
    for (std::size_t i = 0; i < ulazi.size(); ++i) ProracunajSDodatkom(ulazi[i], d[i], rez[i]);
    return std::pair{std::move(ulazi), std::pair{std::move(izvodi), std::move(rez)}};
  }();
  // Each entry points into pripremljeno; it takes its position from Mjesta and its angle from the
  // derivation's KutProracuna.
  std::vector<TStupTlocrtaKata> stupovi;
  for (std::size_t i = 0; i < pripremljeno.first.size(); ++i)
    stupovi.push_back({&pripremljeno.first[i], &pripremljeno.second.second[i], k.Mjesta[i].X,
                       k.Mjesta[i].Y, pripremljeno.second.first[i].KutProracuna});
  std::string png;
  int visina = 0;
  for (auto _ : State) {
    // png and visina are reused across iterations; the counter reports the last image's size.
    SlikaTlocrtaKataPng(k.Kat, stupovi, 2400, visina, png);
    benchmark::DoNotOptimize(png.data());
  }
  State.counters["bajtova"] = static_cast<double>(png.size());
}
BENCHMARK(BM_TlocrtKataPng)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return PokreniSQtom(argc, argv); }
