// Projects: "Proračunaj sve" of 200 columns and the project report of 100.
#include "zajednicko.h"

#include <filesystem>
#include <vector>

#include "projekt/model_projekta.h"
#include "report/izvjestaj_projekta.h"

namespace {

// Columns of a floor: the worked example with loads and sizes varied, so the
// outcomes mix (no reinforcement, a layout, over vRd,max).
TModelProjekta Kat(int Broj) {
  TModelProjekta m;
  for (int i = 1; i < Broj; ++i) m.Dodaj();
  for (int i = 0; i < Broj; ++i) {
    m.Odaberi(static_cast<std::size_t>(i));
    TUlaz u = m.Stup(static_cast<std::size_t>(i)).Ulaz;
    u.VEd = 200 + 7.5 * i;
    u.cx = 300 + 10 * (i % 20);
    u.Polozaj = static_cast<TPolozaj>(i % 3);
    m.PostaviUlaz(u);
  }
  return m;
}

void BM_ProracunajSve200(benchmark::State& s) {
  TModelProjekta m = Kat(200);
  for (auto _ : s) {
    m.ProracunajSve();
    benchmark::DoNotOptimize(m.Stup(199).Rez.vEd1);
  }
}

void BM_IzvjestajProjekta100(benchmark::State& s) {
  TModelProjekta m = Kat(100);
  m.ProracunajSve();
  std::vector<TStupIzvjestaja> stupovi;
  for (std::size_t i = 0; i < m.BrojStupova(); ++i)
    stupovi.push_back({&m.Stup(i).Ulaz, &m.Stup(i).Rez, ""});
  const std::string datoteka =
      (std::filesystem::temp_directory_path() / "zv_bench_projekt.docx").string();
  for (auto _ : s) SpremiIzvjestajProjekta(datoteka, m.Podaci(), stupovi);
  s.counters["MB"] = static_cast<double>(std::filesystem::file_size(datoteka)) / 1e6;
  std::filesystem::remove(datoteka);
}

BENCHMARK(BM_ProracunajSve200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IzvjestajProjekta100)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return PokreniSQtom(argc, argv); }
