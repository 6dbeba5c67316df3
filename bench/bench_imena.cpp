// Unique file names for a batch: a batch of one label repeated (the worst case of
// numbering) and a batch of distinct labels.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "report/imena_datoteka.h"

namespace {

void BM_ImenaIsteOznake(benchmark::State& stanje) {
  const std::vector<std::string> oznake(static_cast<std::size_t>(stanje.range(0)), "S1");
  for (auto _ : stanje) benchmark::DoNotOptimize(ImenaDatoteka(oznake));
  stanje.SetComplexityN(stanje.range(0));
}
BENCHMARK(BM_ImenaIsteOznake)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ImenaRazliciteOznake(benchmark::State& stanje) {
  std::vector<std::string> oznake;
  for (int i = 0; i < stanje.range(0); ++i) oznake.push_back("S" + std::to_string(i));
  for (auto _ : stanje) benchmark::DoNotOptimize(ImenaDatoteka(oznake));
}
BENCHMARK(BM_ImenaRazliciteOznake)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
