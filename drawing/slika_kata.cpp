/*
 * Draws a floor plan with CrtajTlocrtKata either onto a Qt RGB32 image that uses a local pixel
 * vector as its memory, then encodes that image row by row into PNG bytes, or onto a DXF canvas
 * whose document text is returned. The two Spremi functions build those bytes and hand them to
 * SpremiDatoteku.
 */
#include "drawing/slika_kata.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>

#include "codec/datoteka.h"
#include "codec/png.h"
#include "drawing/platno_dxf.h"
#include "drawing/platno_qt.h"
#include "drawing/crtez.h"

void SlikaTlocrtaKataPng(const TKat& Kat, const std::vector<TStupTlocrtaKata>& Stupovi, int Sirina,
                         int& Visina, std::string& Png) {
  // The width is clamped first, so the height is derived from the width actually used.
  Sirina = std::clamp(Sirina, 64, 8000);
  Visina = VisinaTlocrtaKata(Sirina, Kat);
  std::vector<std::uint32_t> povrsina;
  try {
    // The product is taken in size_t, so a large width times height cannot overflow int.
    povrsina.resize(static_cast<std::size_t>(Sirina) * static_cast<std::size_t>(Visina));
  } catch (const std::bad_alloc&) {
    throw std::runtime_error("Nema dovoljno memorije za sliku tlocrta kata.");
  }
  // The image paints straight into the vector's memory, with Sirina * 4 bytes per RGB32 row, so
  // the vector must outlive the encoding below.
  QImage slika(reinterpret_cast<uchar*>(povrsina.data()), Sirina, Visina,
               static_cast<qsizetype>(Sirina) * 4, QImage::Format_RGB32);
  {
    // The canvas exists only inside this block, so it is gone before the rows are read.
    TPlatnoQt platno(slika);
    CrtajTlocrtKata(platno, Sirina, Visina, Kat, Stupovi);
  }
  TPngRadno radno;
  RedoviUPng(
      Sirina, Visina,
      [&](int y, std::uint8_t* Meduspremnik) {
        // RedSlike fills the encoder's buffer with row y, and the lambda hands that same buffer
        // back.
        RedSlike(slika, y, Meduspremnik);
        return static_cast<const std::uint8_t*>(Meduspremnik);
      },
      Png, radno);
}

std::string DxfTlocrtaKata(const TKat& Kat, const std::vector<TStupTlocrtaKata>& Stupovi) {
  // pixels within the drawing's clamps; what CAD takes exactly (outlines,
  // rails, studs, perimeters) comes through the canvas's world calls
  constexpr int Sirina = 400000;
  TPlatnoDxf platno(Sirina);
  platno.PlanKata();
  // labels 2,5 mm tall on a floor plotted at 1:100
  platno.VelicinaTeksta(VisinaTekstaZa(Sirina), 250);
  CrtajTlocrtKata(platno, Sirina, VisinaTlocrtaKata(Sirina, Kat), Kat, Stupovi);
  return platno.Dokument();
}

void SpremiTlocrtKataPng(const std::string& Datoteka, const TKat& Kat,
                         const std::vector<TStupTlocrtaKata>& Stupovi) {
  int visina = 0;
  std::string png;
  // The saved picture is always 2400 px wide; its height is computed and then discarded.
  SlikaTlocrtaKataPng(Kat, Stupovi, 2400, visina, png);
  SpremiDatoteku(Datoteka, png);
}

void SpremiTlocrtKataDxf(const std::string& Datoteka, const TKat& Kat,
                         const std::vector<TStupTlocrtaKata>& Stupovi) {
  SpremiDatoteku(Datoteka, DxfTlocrtaKata(Kat, Stupovi));
}
