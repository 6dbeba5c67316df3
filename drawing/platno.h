// The small raster canvas the drawings are made on: pen, brush, font, lines,
// polygons, ellipses, rectangles and transparent text with its metrics.
// Coordinates are whole pixels, x to the right, y downwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/zapisi.h"

using TBoja = std::uint32_t;  // 0xRRGGBB

struct TPiksel {
  int X = 0, Y = 0;
};

struct TOlovka {
  bool Puna = true;  // false: no outline at all
  TBoja Boja = 0x000000;
  int Sirina = 1;
};

struct TCetka {
  bool Puna = true;  // false: shapes are not filled
  TBoja Boja = 0xFFFFFF;
};

struct TFont {
  std::string Ime = "Arial";
  int Visina = 11;  // pixel height of the characters, without internal leading
  bool Podebljan = false;
  TBoja Boja = 0x000000;
};

// The part of a drawing the following calls draw; a CAD canvas puts each part
// on its own layer.
enum class TSloj : std::uint8_t {
  Ostalo, Ploca, RubPloce, Stup, Osi, U1, Uout, Krakovi, Mozdanici, Vilice, Kote, Tekst, Otvori,
  U1Neucinkovit, UoutNeucinkovit, SektoriOtvora, LegendaU1, LegendaUout,
  Temelj, KriticniOpseg, Opseg2d, OptereceniDio, TlakTla,
  // the floor plan: its parts and one layer per outcome
  KatObris, KatOtvori, KatStupovi, KatOpsezi, KatArmatura, KatOznake, KatKote,
  KatZadovoljava, KatUzArmaturu, KatNeZadovoljava, KatGreska
};

// Pen, brush and font stay as set until changed; every drawing call uses
// the current ones.
class TPlatno {
 public:
  TOlovka Olovka;
  TCetka Cetka;
  TFont Font;

  virtual ~TPlatno() = default;

  virtual void Linija(int x1, int y1, int x2, int y2) = 0;
  // Closed polygon: filled with the brush, outlined with the pen.
  virtual void Poligon(const std::vector<TPiksel>& Tocke) = 0;
  // Ellipse in the box (x1, y1) to (x2, y2), right and bottom edges exclusive.
  virtual void Elipsa(int x1, int y1, int x2, int y2) = 0;
  // Rectangle (x1, y1) to (x2, y2), right and bottom edges exclusive.
  virtual void Pravokutnik(int x1, int y1, int x2, int y2) = 0;
  // Text with its top-left corner at (x, y), no background, in the font colour.
  virtual void Tekst(int x, int y, const std::string& Tekst) = 0;
  virtual int SirinaTeksta(const std::string& Tekst) = 0;
  virtual int VisinaTeksta(const std::string& Tekst) = 0;

  // For a canvas in world millimetres (CAD); a raster canvas ignores them.
  virtual void Sloj(TSloj) {}
  // How the view maps the world (mm, y up) to pixels:
  // px = x Mjerilo + PomakX, py = PomakY - y Mjerilo.
  virtual void Preslikavanje(double /*Mjerilo*/, double /*PomakX*/, double /*PomakY*/) {}
  // Exact world geometry. True when the canvas drew it itself; the caller then
  // skips the pixel calls that would draw the same.
  virtual bool KrugMm(double /*x*/, double /*y*/, double /*r*/) { return false; }
  virtual bool LinijaMm(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/) { return false; }
  // The part t0..t1 of a segment of the perimeter at distance a from the
  // column outline (engine/obris.h): a line or an arc.
  virtual bool DioOpsegaMm(const TSegment& /*S*/, double /*t0*/, double /*t1*/, double /*a*/) {
    return false;
  }
  // The whole perimeter at distance a, segment by segment.
  bool OpsegMm(const TSegment* Segmenti, int Broj, double a) {
    for (int i = 0; i < Broj; ++i)
      if (!DioOpsegaMm(Segmenti[i], 0, 1, a)) return false;
    return Broj > 0;
  }
  // An open polyline in the pen as one entity; false: the canvas has none and
  // the caller draws it line by line.
  virtual bool OtvorenaLinija(const std::vector<TPiksel>& /*Tocke*/) { return false; }
  // Text whose left end, centre or right end (Poravnanje 0, 1, 2) is at x,
  // its capitals centred on y. True when the canvas placed it itself by that
  // point (CAD alignment, whatever font the reader has); else the caller
  // places it by its top left.
  virtual bool TekstUzTocku(int /*x*/, int /*y*/, int /*Poravnanje*/, const std::string& /*Tekst*/) {
    return false;
  }
  // Whether the canvas writes the diameter sign in its texts itself ("%%c"),
  // so a label is one text, not text around a drawn sign.
  virtual bool PiseZnakPromjera() const { return false; }
};
