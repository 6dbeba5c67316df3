#include "drawing/slike.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

#include "codec/png.h"
#include "drawing/crtez.h"
#include "drawing/platno_qt.h"
#include "drawing/pogled_presjeka.h"
#include "drawing/pogled_tlocrta.h"

int VisinaSlikeTlocrta(int W, const TUlaz& Ulaz, const TRez& Rez, int VisinaTeksta) {
  const TGraniceTlocrta g = GraniceTlocrta(Rez, Ulaz);
  // The plan's world margins, 150 mm on each side; the text size unrounded.
  const double t = VisinaTeksta > 0 ? VisinaTeksta : W / 58.0;
  const double s = (W - 9 * t) / (g.xMax - g.xMin + 300);
  return std::min(UCijeli(1.15 * W), UCijeli((g.yMax - g.yMin + 300) * s + 10.4 * t));
}

int VisinaSlikePresjeka(int W, const TUlaz& Ulaz, const TRez& Rez, int VisinaTeksta) {
  const TGranicePresjeka g = GranicePresjeka(Ulaz, Rez);
  const double t = VisinaTeksta > 0 ? VisinaTeksta : W / 58.0;
  const double s = (W - 15 * t) / (g.xDesno - g.xLijevo);
  // Exactly the content: the world height 3.8 h at the scale the width allows,
  // and the text margins; no white band under a wide, thin section.
  return UCijeli(3.8 * Ulaz.h * s + 11.2 * t);
}

void SlikaPng(bool Tlocrt, const TUlaz& Ulaz, const TRez& Rez, int& Sirina, int& Visina,
              std::string& Png, TRadnoSlike& Radno, const TOblikSlike& Oblik) {
  Sirina = std::clamp(Oblik.Sirina, 64, 8000);
  Visina = Tlocrt ? VisinaSlikeTlocrta(Sirina, Ulaz, Rez) : VisinaSlikePresjeka(Sirina, Ulaz, Rez);
  // A degenerate result must not ask for an empty or gigantic raster; the
  // drawing fits itself to whatever height it gets.
  Visina = std::clamp(Visina, 1, 3 * Sirina);
  const std::size_t pikseli = static_cast<std::size_t>(Sirina) * static_cast<std::size_t>(Visina);
  try {
    if (Radno.Povrsina.size() < pikseli) Radno.Povrsina.resize(pikseli);
  } catch (const std::bad_alloc&) {
    throw std::runtime_error("Nema dovoljno memorije za sliku crteža.");
  }
  // The image paints on the kept surface; the drawing starts by filling all of it.
  QImage Slika(reinterpret_cast<uchar*>(Radno.Povrsina.data()), Sirina, Visina,
               static_cast<qsizetype>(Sirina) * 4, QImage::Format_RGB32);
  {
    TPlatnoQt Platno(Slika);
    if (Tlocrt)
      CrtajTlocrt(Platno, Sirina, Visina, Ulaz, Rez);
    else
      CrtajPresjek(Platno, Sirina, Visina, Ulaz, Rez);
  }
  const auto red = [&](int y, std::uint8_t* Meduspremnik) {
    RedSlike(Slika, y, Meduspremnik);
    return static_cast<const std::uint8_t*>(Meduspremnik);
  };
  if (Oblik.Paleta)
    RedoviUPngPaleta(Sirina, Visina, red, Png, Radno.Png);
  else
    RedoviUPng(Sirina, Visina, red, Png, Radno.Png);
}
