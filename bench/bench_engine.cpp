// The design engine: one calculation of the window's default column, and the
// costliest rail layout search found for a rectangular interior column.
#include <benchmark/benchmark.h>

#include "engine/proracun.h"
#include "engine/zapisi.h"

namespace {

void Izracunaj(benchmark::State& State, const TUlaz& Ulaz) {
  TRez rez;
  for (auto _ : State) {
    Proracunaj(Ulaz, rez);
    benchmark::DoNotOptimize(rez.BrojKrakova);
  }
  State.counters["opsega"] = rez.BrojOpsega;
  State.counters["krakova"] = rez.BrojKrakova;
}

void BM_ZadaniPrimjer(benchmark::State& State) { Izracunaj(State, ZadaniUlaz()); }
BENCHMARK(BM_ZadaniPrimjer);

// 800 x 170 column, 21 rows at the largest kmax 2.5 and the thinnest slab
// that may carry punching reinforcement (9.3.2(1)): 26 rails (1, 4, 4).
void BM_SporaPretraga(benchmark::State& State) {
  TUlaz u = ZadaniUlaz();
  u.cx = 800;
  u.cy = 170;
  u.h = 210;
  u.fck = 77;
  u.fywk = 570;
  u.VEd = 1200;
  u.fiSw = 12;
  u.sr = 35.25;
  u.kMax = 2.5;
  Izracunaj(State, u);
}
BENCHMARK(BM_SporaPretraga);

}  // namespace

BENCHMARK_MAIN();
