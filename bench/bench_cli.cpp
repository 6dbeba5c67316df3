// The headless command on a batch of random columns: JSON in, summaries out.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/naredba.h"

namespace {

// A mix of shapes, positions and beta rules over plausible ranges; a few
// columns fail validation or need no reinforcement, as in real batches.
std::string NasumicniStupci(int Broj) {
  std::mt19937 gen(20240611);
  auto iz = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
  auto jedan = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
  nlohmann::json niz = nlohmann::json::array();
  for (int i = 0; i < Broj; ++i) {
    nlohmann::json s;
    s["Oznaka"] = std::to_string(i + 1).insert(0, 1, 'S');
    s["Oblik"] = jedan(2);
    s["Polozaj"] = jedan(3);
    s["BetaNacin"] = jedan(3);
    s["cx"] = iz(200, 800);
    s["cy"] = iz(200, 800);
    s["D"] = iz(200, 800);
    s["ax"] = iz(0, 600);
    s["ay"] = iz(0, 600);
    s["h"] = iz(180, 400);
    s["fix"] = 12 + 2 * jedan(5);
    s["fiy"] = 12 + 2 * jedan(5);
    s["sx"] = iz(75, 250);
    s["sy"] = iz(75, 250);
    s["fck"] = iz(20, 50);
    s["VEd"] = iz(200, 1500);
    s["Mx"] = iz(-80, 80);
    s["My"] = iz(-80, 80);
    s["BetaRucno"] = iz(1.0, 1.6);
    s["fiSw"] = 8 + 2 * jedan(4);
    niz.push_back(std::move(s));
  }
  return niz.dump();
}

void BM_Cli10000Stupaca(benchmark::State& stanje) {
  const std::string ulaz = NasumicniStupci(10000);
  std::size_t bajtova = 0;
  for (auto _ : stanje) {
    std::istringstream tok(ulaz);
    std::ostringstream izlaz, greske;
    benchmark::DoNotOptimize(PokreniCli({}, tok, izlaz, greske));
    bajtova = izlaz.str().size();
  }
  stanje.counters["stupaca/s"] =
      benchmark::Counter(10000.0 * stanje.iterations(), benchmark::Counter::kIsRate);
  stanje.counters["izlaz_kB"] = bajtova / 1024.0;
}
// The same batch on one thread: what the parallel calculation is measured against.
void BM_Cli10000StupacaJedanPosao(benchmark::State& stanje) {
  const std::string ulaz = NasumicniStupci(10000);
  for (auto _ : stanje) {
    std::istringstream tok(ulaz);
    std::ostringstream izlaz, greske;
    benchmark::DoNotOptimize(PokreniCli({"-j", "1"}, tok, izlaz, greske));
  }
  stanje.counters["stupaca/s"] =
      benchmark::Counter(10000.0 * stanje.iterations(), benchmark::Counter::kIsRate);
}

// 100 reports into a folder on Arg threads (0: one per core). Peak memory is measured
// on the command itself (/usr/bin/time -v), one run per setting.
void BM_Cli100Izvjestaja(benchmark::State& stanje) {
  const std::string ulaz = NasumicniStupci(100);
  const auto mapa = std::filesystem::temp_directory_path() / "zv_bench_izvjestaji";
  std::vector<std::string> argumenti = {"--docx", mapa.string()};
  if (stanje.range(0) > 0) {
    argumenti.push_back("-j");
    argumenti.push_back(std::to_string(stanje.range(0)));
  }
  for (auto _ : stanje) {
    std::istringstream tok(ulaz);
    std::ostringstream izlaz, greske;
    benchmark::DoNotOptimize(PokreniCli(argumenti, tok, izlaz, greske));
  }
  std::filesystem::remove_all(mapa);
}

BENCHMARK(BM_Cli10000Stupaca)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cli10000StupacaJedanPosao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cli100Izvjestaja)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
