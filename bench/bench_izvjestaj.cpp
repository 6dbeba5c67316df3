// The Word report of the worked example end to end, and its four stages:
// drawing the pictures, PNG encoding, building the XML, writing the ZIP.
#include "zajednicko.h"

#include <QImage>
#include <filesystem>
#include <sstream>

#include "codec/png.h"
#include "codec/zip_pisac.h"
#include "drawing/platno_qt.h"
#include "drawing/pogled_presjeka.h"
#include "drawing/slike.h"
#include "drawing/pogled_tlocrta.h"
#include "engine/proracun.h"
#include "report/izvjestaj.h"
#include "report/paket.h"
#include "report/poglavlja_provjera.h"
#include "report/poglavlja_ulaz.h"
#include "report/stilovi.h"
#include "report/xml_tekst.h"

namespace {

// Draws the worked example's plan (Tlocrt true) or section at 2400 px wide; the height comes from
// the matching VisinaSlike function, so the image is sized to its drawing.
TRaster Nacrtaj(bool Tlocrt) {
  const TPrimjer& p = Primjer();
  const int W = 2400;
  const int H = Tlocrt ? VisinaSlikeTlocrta(W, p.Ulaz, p.Rez) : VisinaSlikePresjeka(W, p.Ulaz, p.Rez);
  QImage slika(W, H, QImage::Format_RGB32);
  {
    // The braces end qt's life before URaster reads slika, so the canvas has finished with the
    // image before it is converted.
    TPlatnoQt qt(slika);
    if (Tlocrt)
      CrtajTlocrt(qt, W, H, p.Ulaz, p.Rez);
    else
      CrtajPresjek(qt, W, H, p.Ulaz, p.Rez);
  }
  return URaster(slika);
}

// Builds the document body from the eight chapters in a fixed order. Tijelo is shared state: it is
// cleared before, so nothing from an earlier call leaks in, and after, so later callers do not see
// these chapters.
std::string Tijelo8() {
  const TPrimjer& p = Primjer();
  Tijelo.clear();
  PoglavljeUlaz(p.Ulaz);
  PoglavljeCvrstoce(p.Ulaz, p.Rez);
  PoglavljeVisina(p.Ulaz, p.Rez);
  PoglavljeOpsezi(p.Ulaz, p.Rez);
  PoglavljeBeta(p.Ulaz, p.Rez);
  PoglavljeNosivost(p.Ulaz, p.Rez);
  PoglavljeArmatura(p.Ulaz, p.Rez);
  PoglavljeZakljucak(p.Ulaz, p.Rez);
  std::string d = DokumentXml(Tijelo);
  Tijelo.clear();
  return d;
}

// Times drawing only: both pictures are drawn and rasterised in every iteration.
void BM_Slike(benchmark::State& s) {
  for (auto _ : s) {
    TRaster a = Nacrtaj(true), b = Nacrtaj(false);
    benchmark::DoNotOptimize(a.Pikseli.data());
    benchmark::DoNotOptimize(b.Pikseli.data());
  }
}

// The two rasters are drawn once before the loop, so only the PNG encoding is timed.
void BM_PngKodiranje(benchmark::State& s) {
  const TRaster a = Nacrtaj(true), b = Nacrtaj(false);
  for (auto _ : s) {
    std::string pa = BitmapUPng(a), pb = BitmapUPng(b);
    benchmark::DoNotOptimize(pa.data());
    benchmark::DoNotOptimize(pb.data());
  }
}

// Only the XML strings of the package are timed: the body, the styles, the footer, the content
// types and the two relationship parts, with the two image ids. No ZIP is written.
void BM_XmlDijelovi(benchmark::State& s) {
  for (auto _ : s) {
    std::string d = Tijelo8() + StiloviXml() + PodnozjeXml() + SadrzajTipovaXml() +
                    PaketVezeXml() +
                    DokumentVezeXml({{"rId10", "media/image1.png"}, {"rId11", "media/image2.png"}});
    benchmark::DoNotOptimize(d.data());
  }
}

// The body and both PNGs are prepared once. Each iteration writes four entries to a memory stream,
// and Zavrsi completes the archive.
void BM_ZipPisanje(benchmark::State& s) {
  const std::string dokument = Tijelo8();
  const std::string pa = BitmapUPng(Nacrtaj(true)), pb = BitmapUPng(Nacrtaj(false));
  for (auto _ : s) {
    std::ostringstream izlaz;
    TZipPisac zip(izlaz);
    zip.Dodaj("word/document.xml", dokument);
    zip.Dodaj("word/styles.xml", StiloviXml());
    zip.Dodaj("word/media/image1.png", pa);
    zip.Dodaj("word/media/image2.png", pb);
    zip.Zavrsi();
    benchmark::DoNotOptimize(izlaz.str().data());
  }
}

// Each iteration overwrites one temporary file, which is removed after the run.
void BM_SpremiIzvjestaj(benchmark::State& s) {
  const std::string datoteka =
      (std::filesystem::temp_directory_path() / "zv_bench_izvjestaj.docx").string();
  for (auto _ : s) SpremiIzvjestaj(datoteka, Primjer().Ulaz, Primjer().Rez);
  std::filesystem::remove(datoteka);
}

// As in a batch: one set of buffers through every report (the target: at most 1.5 times
// the sum of the four stages above).
void BM_SpremiIzvjestajRadno(benchmark::State& s) {
  const std::string datoteka =
      (std::filesystem::temp_directory_path() / "zv_bench_izvjestaj_r.docx").string();
  // One radno lives across every iteration, so its buffers carry from one report to the next;
  // compare with BM_SpremiIzvjestaj, which passes none.
  TRadnoIzvjestaja radno;
  for (auto _ : s) SpremiIzvjestaj(datoteka, Primjer().Ulaz, Primjer().Rez, 0, nullptr, &radno);
  std::filesystem::remove(datoteka);
}

BENCHMARK(BM_Slike)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngKodiranje)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlDijelovi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZipPisanje)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpremiIzvjestaj)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpremiIzvjestajRadno)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return PokreniSQtom(argc, argv); }
