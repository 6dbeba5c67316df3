// The window at project scale: selecting and showing each column of a 200-column
// project, one field edit with live recalculation, and a column of 20,000
// load combinations shown in its table. One frame is 16 ms.
#include "zajednicko.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/glavni_prozor.h"
#include "app/kombinacije_tablica.h"
#include "projekt/datoteka_projekta.h"

namespace {

// A floor of 200 columns, both shapes, every position, a few with three combinations.
std::string ProjektOd200(const QTemporaryDir& Mapa) {
  TProjekt p;
  for (std::size_t i = 0; i < 200; ++i) {
    TUlaz u = ZadaniUlaz();
    std::string Oznaka = "S";  // appended, not operator+: GCC 12 -Wrestrict false positive
    Oznaka += std::to_string(i + 1);
    u.Oznaka = std::move(Oznaka);
    u.VEd = 200 + static_cast<double>(i * 37 % 900);
    u.Polozaj = static_cast<TPolozaj>(i % 3);
    if (i % 4 == 3) u.Oblik = obOkrugli, u.D = 450;
    if (i % 10 == 0) {
      u.BetaNacin = bnIzMomenata;
      u.Kombinacije = {{"ULS1", u.VEd, 20, -10}, {"ULS2", u.VEd * 0.9, -40, 15}, {"ULS3", u.VEd * 0.8, 5, 60}};
    }
    p.Stupovi.push_back(std::move(u));
  }
  const std::string Datoteka = Mapa.filePath(QStringLiteral("kat200.zelvarinta")).toStdString();
  SpremiProjekt(Datoteka, p);
  return Datoteka;
}

struct TOkno {
  QTemporaryDir Mapa;
  TFrmMain Prozor;
  TOkno() {
    Prozor.resize(1920, 1080);
    Prozor.show();
    Prozor.OtvoriNedavnu(QString::fromStdString(ProjektOd200(Mapa)));
    Prozor.ProracunajSveKlik();
  }
};

TOkno& Okno() {
  static TOkno o;
  return o;
}

// A click on a row: the panel, the summary, the plan and section of that column.
void BM_OdabirStupa(benchmark::State& State) {
  TOkno& o = Okno();
  std::size_t i = 0;
  for (auto _ : State) {
    o.Prozor.OdaberiStup(i);
    QApplication::processEvents();  // the drawings paint
    i = (i + 1) % 200;
  }
}
BENCHMARK(BM_OdabirStupa)->Unit(benchmark::kMillisecond);

// A keystroke in h: read the panel, an undo step, the engine, the tabs and the row.
void BM_UnosPolja(benchmark::State& State) {
  TOkno& o = Okno();
  o.Prozor.OdaberiStup(7);
  auto* h = o.Prozor.findChild<QLineEdit*>(QStringLiteral("h"));
  bool Drugi = false;
  for (auto _ : State) {
    h->setText(Drugi ? QStringLiteral("260") : QStringLiteral("250"));
    QApplication::processEvents();
    Drugi = !Drugi;
  }
}
BENCHMARK(BM_UnosPolja)->Unit(benchmark::kMillisecond);

// The combinations table alone: show a list and read it back.
void BM_TablicaKombinacija(benchmark::State& State) {
  const auto n = static_cast<std::size_t>(State.range(0));
  std::vector<TKombinacija> Lista(n);
  for (std::size_t i = 0; i < n; ++i) {
    Lista[i] = {"K", 300.0 + static_cast<double>(i % 500), 10, -5};
    Lista[i].Naziv += std::to_string(i + 1);
  }
  TKombinacijeTablica t;
  t.show();
  TUlaz u = ZadaniUlaz();
  for (auto _ : State) {
    t.Postavi(Lista);
    QApplication::processEvents();
    t.CitajU(u);
    benchmark::DoNotOptimize(u.Kombinacije.data());
  }
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_TablicaKombinacija)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) { return PokreniSQtom<QApplication>(argc, argv); }
