// A small writer of ASCII DXF (AutoCAD R12, AC1009): line types, layers, one
// text style (Arial) and the entities LINE, CIRCLE, ARC, POLYLINE and TEXT, in drawing
// units of millimetres. An entity identical to one already written is dropped
// (two dimensions sharing an extension line give it once).
#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

struct TDxfTipLinije {
  std::string Ime;
  std::string Opis;
  std::vector<double> Uzorak;  // mm: positive drawn, negative skipped, 0 a dot
};

struct TDxfSloj {
  std::string Ime;
  int Boja = 7;  // AutoCAD colour index
  std::string TipLinije = "CONTINUOUS";
};

struct TDxfVrh {
  double X = 0, Y = 0;
};

class TDxfPisac {
 public:
  void Linija(const std::string& Sloj, double x1, double y1, double x2, double y2);
  void Krug(const std::string& Sloj, double x, double y, double r);
  // Counter-clockwise from Kut1 to Kut2, degrees.
  void Luk(const std::string& Sloj, double x, double y, double r, double Kut1, double Kut2);
  void Polilinija(const std::string& Sloj, const std::vector<TDxfVrh>& Vrhovi, bool Zatvorena);
  // Left end of the baseline at (x, y); Tekst in UTF-8, written as DxfTekst.
  void Tekst(const std::string& Sloj, double x, double y, double Visina, const std::string& Tekst);
  // Placed by its alignment point (x, y): Vodoravno 0 left, 1 centre, 2 right;
  // Okomito 0 baseline, 1 bottom, 2 middle, 3 top (DXF 72 and 73). (x0, y0):
  // the left end of the baseline, where a reader that ignores alignment puts it;
  // Sirina its width, so the extents hold the whole text in any reader's font.
  void TekstPoravnat(const std::string& Sloj, double x, double y, int Vodoravno, int Okomito,
                     double x0, double y0, double Visina, const std::string& Tekst,
                     double Sirina = 0);

  // Extents of what was written so far; false when nothing was.
  bool Granice(double& xMin, double& yMin, double& xMax, double& yMax) const {
    xMin = xMin_;
    yMin = yMin_;
    xMax = xMax_;
    yMax = yMax_;
    return !Prazno_;
  }

  // The whole file: header (with the extents of what was written), tables, entities.
  std::string Dokument(const std::vector<TDxfTipLinije>& TipoviLinija,
                       const std::vector<TDxfSloj>& Slojevi) const;

 private:
  void Kod(int Kod, const std::string& Vrijednost);
  void Kod(int Kod, double Vrijednost);
  void Tocka(int Kod, double x, double y);
  void ProsiriGranice(double x, double y);
  // Drops the entity written since Pocetak when the same one is already there.
  void BezPonavljanja(std::size_t Pocetak);

  std::string Entiteti_;
  std::unordered_set<std::string> Zapisani_;
  double xMin_ = 0, yMin_ = 0, xMax_ = 0, yMax_ = 0;
  bool Prazno_ = true;
};

// A real number as DXF wants it: a decimal point whatever the locale, at most
// six decimals, no trailing zeros; a non-finite value becomes 0.
std::string DxfBroj(double Vrijednost);
// UTF-8 to the ASCII a DXF text holds: every other character (the Croatian
// letters, ×, °, Ø, Greek) and the backslash as \U+XXXX, which every reader
// decodes whatever code page it assumes; control characters a blank, a
// character beyond U+FFFF "?".
std::string DxfTekst(const std::string& Utf8);
