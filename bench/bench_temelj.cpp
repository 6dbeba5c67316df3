// A pad footing: the search for the critical perimeter, and with it the search
// for the thickness that would pass.
#include <benchmark/benchmark.h>

#include "engine/proracun.h"
#include "engine/zapisi.h"

namespace {

TUlaz Temelj(double h, double VEd) {
  TUlaz u = ZadaniUlaz();
  u.Element = elTemelj;
  u.Bx = u.By = 3000;
  u.h = h;
  u.c = 50;
  u.fck = 25;
  u.fix = u.fiy = 16;
  u.sx = u.sy = 150;
  u.VEd = VEd;
  u.Mx = 120;
  u.My = 80;
  return u;
}

void Izracunaj(benchmark::State& State, const TUlaz& Ulaz) {
  TRez rez;
  for (auto _ : State) {
    Proracunaj(Ulaz, rez);
    benchmark::DoNotOptimize(rez.Temelj.EtaKrit);
  }
  State.counters["hPotrebno"] = rez.Temelj.hPotrebno;
}

// passes as it is: one search of the perimeter
void BM_TemeljZadovoljava(benchmark::State& State) { Izracunaj(State, Temelj(700, 2200)); }
BENCHMARK(BM_TemeljZadovoljava);

// 400 mm where about 600 mm is needed: about twenty thicknesses tried
void BM_TemeljPotrebnaDebljina(benchmark::State& State) { Izracunaj(State, Temelj(400, 2200)); }
BENCHMARK(BM_TemeljPotrebnaDebljina);

}  // namespace

BENCHMARK_MAIN();
