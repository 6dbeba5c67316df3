// A floor of 200 columns with 20 load combinations each, every combination
// calculated as a single column and the governing one kept.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/kombinacije.h"
#include "engine/zapisi.h"

namespace {

// Varied sizes, positions and moments, so that some need reinforcement and
// the governing combination is not always the largest VEd.
std::vector<TUlaz> Kat(int Stupaca, int Kombinacija) {
  std::vector<TUlaz> kat;
  for (int s = 0; s < Stupaca; ++s) {
    TUlaz u = ZadaniUlaz();
    u.Oznaka = "S" + std::to_string(s + 1);
    u.Polozaj = TPolozaj(s % 3);
    u.BetaNacin = bnIzMomenata;
    u.cx = 300 + 10 * (s % 20);
    u.cy = 300 + 15 * (s % 13);
    u.h = 220 + 10 * (s % 8);
    for (int k = 0; k < Kombinacija; ++k)
      u.Kombinacije.push_back({"ULS" + std::to_string(k + 1), 250.0 + 17 * ((s + 3 * k) % 25),
                               double((s * k) % 90 - 45), double((s + 7 * k) % 70 - 35)});
    kat.push_back(std::move(u));
  }
  return kat;
}

void BM_Kat200x20(benchmark::State& State) {
  const std::vector<TUlaz> kat = Kat(200, 20);
  TRez rez;
  int izracunato = 0;
  for (auto _ : State) {
    izracunato = 0;
    for (const TUlaz& u : kat) {
      ProracunajKombinacije(u, rez);
      izracunato += rez.Izracunato;
    }
    benchmark::DoNotOptimize(izracunato);
  }
  State.counters["izracunato"] = izracunato;
}
BENCHMARK(BM_Kat200x20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
