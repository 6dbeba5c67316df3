// The project: the report of 50 columns and its compact form (with the files' sizes),
// of 100 columns on one thread and on every core, and
// "Proračunaj sve" of 200 and of 2,000 columns. Wall time is what the user waits
// for; the counter cpu_s is the process's CPU time (all threads) per iteration.
#include "zajednicko.h"

#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/kombinacije.h"
#include "engine/proracun.h"
#include "engine/radnici.h"
#include "projekt/model_projekta.h"
#include "report/izvjestaj_projekta.h"

namespace {

// A floor of columns: both shapes, every position, loads from little to a layout.
TUlaz Stup(std::size_t i) {
  TUlaz u = ZadaniUlaz();
  std::string oznaka = "S";  // appended, not operator+: GCC 12 -Wrestrict false positive
  oznaka += std::to_string(i + 1);
  u.Oznaka = std::move(oznaka);
  u.VEd = 200 + static_cast<double>(i * 37 % 900);
  u.Polozaj = static_cast<TPolozaj>(i % 3);
  if (i % 4 == 3) u.Oblik = obOkrugli, u.D = 450;
  return u;
}

struct TProjektStupova {
  std::vector<TUlaz> Ulazi;
  std::vector<TRez> Rezultati;
  std::vector<TStupIzvjestaja> Stupovi;
  explicit TProjektStupova(std::size_t Broj) : Ulazi(Broj), Rezultati(Broj) {
    for (std::size_t i = 0; i < Broj; ++i) {
      Ulazi[i] = Stup(i);
      ProracunajKombinacije(Ulazi[i], Rezultati[i]);
      Stupovi.push_back({&Ulazi[i], &Rezultati[i], ""});
    }
  }
};

TModelProjekta Model(std::size_t Broj) {
  TModelProjekta m;
  for (std::size_t i = 0; i < Broj; ++i) {
    if (i > 0) m.Dodaj();
    m.PostaviUlaz(Stup(i));
  }
  return m;
}

void ProcesorskoVrijeme(benchmark::State& s, std::clock_t Pocetak) {
  s.counters["cpu_s"] = benchmark::Counter(
      static_cast<double>(std::clock() - Pocetak) / CLOCKS_PER_SEC / static_cast<double>(s.iterations()));
}

// Arguments: columns, threads (0 = every core). The 400 columns show that memory does
// not grow with the project (run under /usr/bin/time -v for the peak).
void BM_IzvjestajProjekta(benchmark::State& s) {
  static std::map<std::size_t, TProjektStupova> projekti;
  const auto broj = static_cast<std::size_t>(s.range(0));
  const TProjektStupova& p = projekti.try_emplace(broj, broj).first->second;
  const std::string datoteka =
      (std::filesystem::temp_directory_path() / "zv_bench_projekt.docx").string();
  TTijekIzvjestaja tijek;
  tijek.Poslova = static_cast<unsigned>(s.range(1));
  const std::clock_t pocetak = std::clock();
  for (auto _ : s) SpremiIzvjestajProjekta(datoteka, TPodaciProjekta{}, p.Stupovi, 0, nullptr, tijek);
  ProcesorskoVrijeme(s, pocetak);
  s.counters["niti"] = tijek.Poslova ? tijek.Poslova : BrojJezgri();
  s.counters["MB"] = static_cast<double>(std::filesystem::file_size(datoteka)) / 1e6;
  std::filesystem::remove(datoteka);
}

// The compact form of as many columns on every core; MB: the file's size.
void BM_SazetiIzvjestajProjekta(benchmark::State& s) {
  const TProjektStupova p(static_cast<std::size_t>(s.range(0)));
  const std::string datoteka =
      (std::filesystem::temp_directory_path() / "zv_bench_sazeti.docx").string();
  const std::clock_t pocetak = std::clock();
  for (auto _ : s) SpremiSazetiIzvjestajProjekta(datoteka, TPodaciProjekta{}, p.Stupovi, 0);
  ProcesorskoVrijeme(s, pocetak);
  s.counters["MB"] = static_cast<double>(std::filesystem::file_size(datoteka)) / 1e6;
  std::filesystem::remove(datoteka);
}

// Argument: columns. Below NajmanjeZaParalelniProracun on one thread, else on every core.
void BM_ProracunajSve(benchmark::State& s) {
  TModelProjekta m = Model(static_cast<std::size_t>(s.range(0)));
  const std::clock_t pocetak = std::clock();
  for (auto _ : s) m.ProracunajSve();
  ProcesorskoVrijeme(s, pocetak);
}

// The same columns one after another on one thread: what ProracunajSve did before.
void BM_ProracunajSveSerijski(benchmark::State& s) {
  std::vector<TUlaz> ulazi;
  for (std::size_t i = 0; i < static_cast<std::size_t>(s.range(0)); ++i) ulazi.push_back(Stup(i));
  std::vector<TRez> rez(ulazi.size());
  const std::clock_t pocetak = std::clock();
  for (auto _ : s)
    for (std::size_t i = 0; i < ulazi.size(); ++i) ProracunajKombinacije(ulazi[i], rez[i]);
  ProcesorskoVrijeme(s, pocetak);
}

BENCHMARK(BM_IzvjestajProjekta)
    ->Args({50, 0})
    ->Args({100, 1})
    ->Args({100, 0})
    ->Args({400, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SazetiIzvjestajProjekta)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProracunajSve)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProracunajSveSerijski)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return PokreniSQtom(argc, argv); }
