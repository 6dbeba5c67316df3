// Reading what the user brings: a project file of 200,000 columns, a reactions
// table of 160,000 rows (one label each) applied to a project, and one column
// with 100,000 load combinations. Each grows linearly with its size.
//
// CPU time on 2 shared cores (load 10-17, so wall time was 6-9 times longer):
//                            before (callback DOM,    after (own SAX builder,
//                            find_if, O(n^2) names)   hashes, one name set)
//   project 50,000 columns         2,6 s                    1,8 s
//   project 200,000 columns       28,8 s                    7,0 s
//   reactions 160,000 rows        77,7 s                    1,1 s
//   160,000 rows, 40,000 columns  not run                   1,6 s
//   100,000 combinations          36,7 s                    4,9 s (the calculations)
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/kombinacije.h"
#include "uvoz/reakcije.h"
#include "projekt/datoteka_projekta.h"
#include "projekt/ulazi.h"

namespace {

std::string Oznaka(std::size_t i) {
  std::string s = "S";  // appended, not operator+: GCC 12 -Wrestrict false positive
  s += std::to_string(i + 1);
  return s;
}

std::string TekstProjekta(std::size_t Stupaca) {
  TProjekt p;
  p.Podaci.Naziv = "Garaža";
  for (std::size_t i = 0; i < Stupaca; ++i) {
    TUlaz u = ZadaniUlaz();
    u.Oznaka = Oznaka(i);
    u.VEd = 200 + static_cast<double>(i * 37 % 900);
    u.Polozaj = static_cast<TPolozaj>(i % 3);
    p.Stupovi.push_back(std::move(u));
  }
  return ProjektUTekst(p);
}

// Argument: columns of the project.
void BM_UcitajProjekt(benchmark::State& State) {
  const std::string tekst = TekstProjekta(static_cast<std::size_t>(State.range(0)));
  for (auto _ : State) benchmark::DoNotOptimize(UcitajUlaze(tekst));
  State.counters["MB"] = static_cast<double>(tekst.size()) / 1e6;
}
BENCHMARK(BM_UcitajProjekt)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(1);

std::string TekstReakcija(std::size_t Redaka) {
  std::string t = "Stup;Kombinacija;VEd;Mx;My\n";
  for (std::size_t i = 0; i < Redaka; ++i)
    t += Oznaka(i) + ";ULS1;" + std::to_string(300 + i % 500) + ",5;12,5;-8,25\n";
  return t;
}

// Arguments: rows of the table (one label each), columns already in the project
// (the first labels of the table).
void BM_Reakcije(benchmark::State& State) {
  const std::size_t redaka = static_cast<std::size_t>(State.range(0));
  const std::string tekst = TekstReakcija(redaka);
  std::vector<TUlaz> postojeci(static_cast<std::size_t>(State.range(1)));
  for (std::size_t i = 0; i < postojeci.size(); ++i) postojeci[i].Oznaka = Oznaka(i);
  for (auto _ : State) {
    std::vector<TUlaz> stupci = postojeci;
    benchmark::DoNotOptimize(PrimijeniReakcije(stupci, ProcitajReakcije(tekst, "r.csv")));
  }
}
BENCHMARK(BM_Reakcije)->Args({160'000, 0})->Args({160'000, 40'000})->Unit(benchmark::kMillisecond)->Iterations(1);

// Argument: combinations of one edge column with beta from the moments.
void BM_KombinacijeStupa(benchmark::State& State) {
  TUlaz u = ZadaniUlaz();
  u.Polozaj = poRubni;
  u.BetaNacin = bnIzMomenata;
  for (int k = 0; k < State.range(0); ++k)
    u.Kombinacije.push_back({"ULS" + std::to_string(k + 1), 250.0 + 17 * (k % 25),
                             double(k % 90 - 45), double(k % 70 - 35)});
  TRez rez;
  for (auto _ : State) ProracunajKombinacije(u, rez);
}
BENCHMARK(BM_KombinacijeStupa)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
