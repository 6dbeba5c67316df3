// The canvas over QPainter on a QImage: the screen tabs draw off screen on
// one, the report pictures are encoded from one row by row.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>

#include "codec/raster.h"
#include "drawing/platno.h"

class TPlatnoQt : public TPlatno {
 public:
  // Paints on Slika until Zavrsi or destruction; Slika must outlive the canvas.
  explicit TPlatnoQt(QImage& Slika);
  ~TPlatnoQt() override;
  TPlatnoQt(const TPlatnoQt&) = delete;
  TPlatnoQt& operator=(const TPlatnoQt&) = delete;

  void Zavrsi();

  void Linija(int x1, int y1, int x2, int y2) override;
  void Poligon(const std::vector<TPiksel>& Tocke) override;
  void Elipsa(int x1, int y1, int x2, int y2) override;
  void Pravokutnik(int x1, int y1, int x2, int y2) override;
  void Tekst(int x, int y, const std::string& Tekst) override;
  int SirinaTeksta(const std::string& Tekst) override;
  int VisinaTeksta(const std::string& Tekst) override;

 private:
  void PrimijeniOlovku();
  void PrimijeniCetku();
  void PrimijeniFont();

  QPainter Slikar_;
  // What the painter holds now, so unchanged settings are not re-applied.
  TOlovka Olovka_{false, 0, 0};
  TCetka Cetka_{false, 0};
  TFont Font_{"", 0, false, 0};
  bool ImaOlovku_ = false;
  bool ImaFont_ = false;
};

// Row y of a Format_RGB32 image as 3 * width bytes blue, green, red: what the PNG
// encoder reads, one row at a time, without a copy of the whole image.
void RedSlike(const QImage& Slika, int y, std::uint8_t* Cilj);

// A 24-bit raster (blue, green, red) of the image's pixels.
TRaster URaster(const QImage& Slika);
