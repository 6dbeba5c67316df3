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

// 800 x 170 column, 41 rows: the 46 rails (1, 4, 9) are found only at nine
// rails per corner, so every count of the straight sides is tried for one to
// eight corner rails first.
void BM_SporaPretraga(benchmark::State& State) {
  TUlaz u = ZadaniUlaz();
  u.cx = 800;
  u.cy = 170;
  u.h = 180;
  u.fck = 77;
  u.fywk = 570;
  u.VEd = 1570;
  u.fiSw = 12;
  u.sr = 35.25;
  Izracunaj(State, u);
}
BENCHMARK(BM_SporaPretraga);

}  // namespace

BENCHMARK_MAIN();
