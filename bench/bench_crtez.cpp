// Repaint cost of the plan and the section: at the size of a drawing tab, on a
// 2400 px report raster, and the report picture end to end (drawing + PNG).
#include "zajednicko.h"

#include <QImage>

#include "drawing/platno_qt.h"
#include "drawing/pogled_presjeka.h"
#include "drawing/slike.h"
#include "drawing/pogled_tlocrta.h"
#include "engine/proracun.h"

namespace {

// As a drawing tab repaints: a fresh off-screen image, the whole view drawn.
void Crtaj(benchmark::State& Stanje, bool Tlocrt, int W, int H) {
  const TPrimjer& p = Primjer();
  for (auto _ : Stanje) {
    QImage slika(W, H, QImage::Format_RGB32);
    TPlatnoQt qt(slika);
    if (Tlocrt)
      CrtajTlocrt(qt, W, H, p.Ulaz, p.Rez);
    else
      CrtajPresjek(qt, W, H, p.Ulaz, p.Rez);
    qt.Zavrsi();
    benchmark::DoNotOptimize(slika.constBits());
  }
}

void BM_TlocrtEkran(benchmark::State& s) { Crtaj(s, true, 770, 680); }
void BM_PresjekEkran(benchmark::State& s) { Crtaj(s, false, 770, 680); }
void BM_Tlocrt2400(benchmark::State& s) {
  Crtaj(s, true, 2400, VisinaSlikeTlocrta(2400, Primjer().Ulaz, Primjer().Rez));
}
void BM_Presjek2400(benchmark::State& s) {
  Crtaj(s, false, 2400, VisinaSlikePresjeka(2400, Primjer().Ulaz, Primjer().Rez));
}

void SlikaUPng(benchmark::State& Stanje, bool Tlocrt) {
  const TPrimjer& p = Primjer();
  for (auto _ : Stanje) {
    int w = 0, h = 0;
    std::string png;
    SlikaPng(Tlocrt, p.Ulaz, p.Rez, w, h, png);
    benchmark::DoNotOptimize(png.data());
    Stanje.counters["bajtova"] = static_cast<double>(png.size());
  }
}

void BM_SlikaPngTlocrt(benchmark::State& s) { SlikaUPng(s, true); }
void BM_SlikaPngPresjek(benchmark::State& s) { SlikaUPng(s, false); }

BENCHMARK(BM_TlocrtEkran)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresjekEkran)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tlocrt2400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Presjek2400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlikaPngTlocrt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlikaPngPresjek)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return PokreniSQtom(argc, argv); }
