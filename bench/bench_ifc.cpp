// Reading IFC models: the largest public sample beside the project (skipped where
// it is absent) and a synthetic floor of about 100 MB. Bytes per second count the
// whole reading (file, index, units, placements, slabs, openings, columns);
// "memorija" is the peak of the heap during one reading over the file's size.
// Targets: at least 50 MB/s, memory under 3 times the file.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "tests/uvoz/sinteticki_ifc.h"
#include "uvoz/ifc_model.h"

namespace {

// The heap in use and its peak, counted by the global operator new below.
std::atomic<std::size_t> Zauzeto{0}, Vrh{0};

// Out of line, so that GCC does not take the block for one of operator new's.
[[gnu::noinline]] void Oslobodi(void* Blok) { std::free(Blok); }

}  // namespace

void* operator new(std::size_t n) {
  auto* p = static_cast<std::size_t*>(std::malloc(n + sizeof(std::max_align_t)));
  if (!p) throw std::bad_alloc();
  *p = n;
  const std::size_t sada = Zauzeto += n;
  std::size_t v = Vrh.load();
  while (sada > v && !Vrh.compare_exchange_weak(v, sada)) {
  }
  return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}
void operator delete(void* p) noexcept {
  if (!p) return;
  char* b = static_cast<char*>(p) - sizeof(std::max_align_t);
  Zauzeto -= *reinterpret_cast<std::size_t*>(b);
  Oslobodi(b);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

void Citaj(benchmark::State& Stanje, const std::string& Put) {
  const auto velicina = std::filesystem::file_size(Put);
  double memorija = 0;
  std::size_t stupaca = 0;
  for (auto _ : Stanje) {
    Vrh = Zauzeto.load();
    const std::size_t prije = Zauzeto;
    const TIfcModel m = UcitajIfc(Put);
    stupaca = m.Stupci.size();
    memorija = static_cast<double>(Vrh - prije) / static_cast<double>(velicina);
    benchmark::DoNotOptimize(m.Ploce.data());
  }
  Stanje.SetBytesProcessed(static_cast<std::int64_t>(Stanje.iterations() * velicina));
  Stanje.counters["MB"] = static_cast<double>(velicina) / 1e6;
  Stanje.counters["memorija"] = memorija;
  Stanje.counters["stupaca"] = static_cast<double>(stupaca);
}

void NajveciUzorak(benchmark::State& Stanje) {
  const std::string put =
      std::string(ZV_SOURCE_DIR) + "/../shared/ifc-samples/ISSUE_021_Mini_Project.ifc";
  if (std::filesystem::exists(put)) return Citaj(Stanje, put);
  Stanje.SkipWithError("uzorak ISSUE_021_Mini_Project.ifc nije ovdje");
}

// A grid of columns of every kind under one slab with an opening by every tenth:
// about 100 MB of IFC4.
const std::string& SintetickiModel() {
  static const std::string put = [] {
    TSintKat k;
    const int n = 330;  // columns a side
    k.Obris = {{0, 0}, {n * 6000.0, 0}, {n * 6000.0, n * 6000.0}, {0, n * 6000.0}};
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        TSintStup s;
        s.Vrsta = static_cast<TSintStup::TVrsta>((i + j) % 6);
        s.Oznaka = "S" + std::to_string(i * n + j + 1);
        s.X = 3000 + 6000.0 * i;
        s.Y = 3000 + 6000.0 * j;
        s.Kut = (i * 7 + j) % 40;
        k.Stupci.push_back(s);
        if ((i + j) % 10 == 0) k.Otvori.push_back({(i + j) % 20 == 0, s.X + 1500, s.Y + 1500});
      }
    const std::string p =
        (std::filesystem::temp_directory_path() / "zelvarinta_bench_100mb.ifc").string();
    std::ofstream(p, std::ios::binary) << SintetickiIfc(k);
    return p;
  }();
  return put;
}

void Sinteticki100MB(benchmark::State& Stanje) { Citaj(Stanje, SintetickiModel()); }

BENCHMARK(NajveciUzorak)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Sinteticki100MB)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove(std::filesystem::temp_directory_path() / "zelvarinta_bench_100mb.ifc",
                          ec);
  return 0;
}
