/*
 * Builds an ASCII DXF file as text. Entity methods of TDxfPisac append group-code/value line pairs
 * to Entiteti_ through Kod and Tocka, and Tocka widens the running extents as it goes. Each entity
 * method notes where its text starts and ends with BezPonavljanja, which removes the entity again
 * if the same text was already written. Dokument is const: it wraps the stored entities in a
 * header with those extents, tables of line types, layers and one text style, and empty blocks, so
 * it can be called any number of times.
 */
#include "drawing/dxf.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/tekst/utf8.h"

namespace {

// A coordinate far outside any plan, so nothing absurd reaches a CAD program.
constexpr double GranicaKoordinate = 1e9;

// The group code is right-aligned in three characters, e.g. 8 gives "  8" and 100 stays "100"; the
// value follows on its own line.
void Dodaj(std::string& Izlaz, int Kod, const std::string& Vrijednost) {
  std::string k = std::to_string(Kod);
  if (k.size() < 3) Izlaz.append(3 - k.size(), ' ');
  Izlaz += k;
  Izlaz += '\n';
  Izlaz += Vrijednost;
  Izlaz += '\n';
}

}  // namespace

std::string DxfBroj(double Vrijednost) {
  if (!std::isfinite(Vrijednost)) Vrijednost = 0;
  // The clamp bounds the printed length to at most 18 characters (sign, ten digits, point, six
  // decimals), well inside buf.
  Vrijednost = std::clamp(Vrijednost, -GranicaKoordinate, GranicaKoordinate);
  char buf[64];
  auto [kraj, ec] = std::to_chars(buf, buf + sizeof buf, Vrijednost, std::chars_format::fixed, 6);
  if (ec != std::errc()) return "0";
  std::string s(buf, kraj);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.0000001 prints as "-0.000000", which trims to "-0" and is written
  // as "0".
  if (s == "-0" || s.empty()) s.assign(1, '0');  // not = "0": GCC 12 -Wrestrict false positive
  return s;
}

std::string DxfTekst(const std::string& Utf8) {
  std::string r;
  for (std::size_t i = 0; i < Utf8.size();) {
    char32_t z = SljedeciZnakUtf8(Utf8, i);
    if (z == U'\uFFFD' || z > 0xFFFF) z = U'?';  // a malformed byte; \U+ takes four digits
    // A newline inside a value would start a new group code, so every control character becomes a
    // blank.
    if (z < 0x20 || z == 0x7F) {
      r += ' ';
    } else if (z < 0x80 && z != U'\\') {
      r += static_cast<char>(z);
    } else {
      // Every reader decodes \U+XXXX, whatever code page it assumes (or ignores);
      // a backslash too, so that no text of the user's reads as an escape.
      constexpr char Hex[] = "0123456789ABCDEF";
      r += "\\U+";
      // Four hex digits, high nibble first: a backslash becomes \U+005C.
      for (int pomak = 12; pomak >= 0; pomak -= 4) r += Hex[(z >> pomak) & 0xF];
    }
  }
  return r;
}

void TDxfPisac::Kod(int Kod, const std::string& Vrijednost) { Dodaj(Entiteti_, Kod, Vrijednost); }

void TDxfPisac::Kod(int Kod, double Vrijednost) { Dodaj(Entiteti_, Kod, DxfBroj(Vrijednost)); }

// Group Kod holds x, Kod+10 holds y and Kod+20 a zero z, so 10 gives 10/20/30 and 11 gives
// 11/21/31.
void TDxfPisac::Tocka(int Kod, double x, double y) {
  this->Kod(Kod, x);
  this->Kod(Kod + 10, y);
  this->Kod(Kod + 20, 0.0);
  ProsiriGranice(x, y);
}

void TDxfPisac::ProsiriGranice(double x, double y) {
  // DxfBroj writes a non-finite coordinate as 0, but such a point never widens the extents.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  x = std::clamp(x, -GranicaKoordinate, GranicaKoordinate);
  y = std::clamp(y, -GranicaKoordinate, GranicaKoordinate);
  // The first point seeds all four bounds; the min/max below then leave them unchanged.
  if (Prazno_) {
    xMin_ = xMax_ = x;
    yMin_ = yMax_ = y;
    Prazno_ = false;
  }
  xMin_ = std::min(xMin_, x);
  xMax_ = std::max(xMax_, x);
  yMin_ = std::min(yMin_, y);
  yMax_ = std::max(yMax_, y);
}

void TDxfPisac::Linija(const std::string& Sloj, double x1, double y1, double x2, double y2) {
  // If the entity is dropped as a repeat, its points have already widened the extents, which
  // changes nothing because an identical entity had the same points.
  const std::size_t pocetak = Entiteti_.size();
  Kod(0, "LINE");
  Kod(8, Sloj);
  Tocka(10, x1, y1);
  Tocka(11, x2, y2);
  BezPonavljanja(pocetak);
}

void TDxfPisac::Krug(const std::string& Sloj, double x, double y, double r) {
  const std::size_t pocetak = Entiteti_.size();
  Kod(0, "CIRCLE");
  Kod(8, Sloj);
  Tocka(10, x, y);
  Kod(40, r);
  BezPonavljanja(pocetak);
}

void TDxfPisac::Luk(const std::string& Sloj, double x, double y, double r, double Kut1,
                    double Kut2) {
  const std::size_t pocetak = Entiteti_.size();
  Kod(0, "ARC");
  Kod(8, Sloj);
  Tocka(10, x, y);
  Kod(40, r);
  Kod(50, Kut1);
  Kod(51, Kut2);
  BezPonavljanja(pocetak);
}

void TDxfPisac::Polilinija(const std::string& Sloj, const std::vector<TDxfVrh>& Vrhovi,
                           bool Zatvorena) {
  // An empty vertex list writes nothing at all.
  if (Vrhovi.empty()) return;
  const std::size_t pocetak = Entiteti_.size();
  Kod(0, "POLYLINE");
  Kod(8, Sloj);
  // Group 66 of 1 announces the VERTEX entities that follow up to SEQEND; the POLYLINE's own point
  // is a dummy zero.
  Kod(66, "1");
  Kod(10, 0.0);
  Kod(20, 0.0);
  Kod(30, 0.0);
  Kod(70, Zatvorena ? "1" : "0");
  for (const TDxfVrh& v : Vrhovi) {
    Kod(0, "VERTEX");
    Kod(8, Sloj);
    Tocka(10, v.X, v.Y);
  }
  Kod(0, "SEQEND");
  Kod(8, Sloj);
  BezPonavljanja(pocetak);
}

void TDxfPisac::Tekst(const std::string& Sloj, double x, double y, double Visina,
                      const std::string& Tekst) {
  TekstPoravnat(Sloj, x, y, 0, 0, x, y, Visina, Tekst);
}

void TDxfPisac::TekstPoravnat(const std::string& Sloj, double x, double y, int Vodoravno,
                              int Okomito, double x0, double y0, double Visina,
                              const std::string& Tekst, double Sirina) {
  const std::size_t pocetak = Entiteti_.size();
  Vodoravno = std::clamp(Vodoravno, 0, 2);
  Okomito = std::clamp(Okomito, 0, 3);
  // When aligned, group 10 gets the baseline's left end (x0, y0) and group 11 the alignment point.
  // Without alignment only (x, y) is written.
  const bool poravnat = Vodoravno != 0 || Okomito != 0;
  Kod(0, "TEXT");
  Kod(8, Sloj);
  Tocka(10, poravnat ? x0 : x, poravnat ? y0 : y);
  Kod(40, Visina);
  Kod(1, DxfTekst(Tekst));
  Kod(7, "STANDARD");
  if (poravnat) {
    Kod(72, std::to_string(Vodoravno));
    Tocka(11, x, y);
    Kod(73, std::to_string(Okomito));
  }
  if (Sirina > 0) {
    // The text's box by its alignment point, a tenth wider for a reader whose
    // substitute font sets the capitals a little smaller than Arial's.
    const double w = 1.1 * Sirina, xa = poravnat ? x : x0;
    // With Sirina 100, centred (1) and x = 500: w = 110, lijevo = 445, and the box is 445..555
    // wide, from y0 to y0 + Visina.
    const double lijevo = xa - w * Vodoravno / 2;
    ProsiriGranice(lijevo, y0);
    ProsiriGranice(lijevo + w, y0 + Visina);
  }
  BezPonavljanja(pocetak);
}

void TDxfPisac::BezPonavljanja(std::size_t Pocetak) {
  // The key is the entity's whole text, layer included, so the same geometry on two layers is kept
  // twice. Zapisani_ keeps every distinct entity for the writer's lifetime.
  if (!Zapisani_.insert(Entiteti_.substr(Pocetak)).second) Entiteti_.resize(Pocetak);
}

std::string TDxfPisac::Dokument(const std::vector<TDxfTipLinije>& TipoviLinija,
                                const std::vector<TDxfSloj>& Slojevi) const {
  std::string d;
  auto kod = [&](int k, const std::string& v) { Dodaj(d, k, v); };
  auto broj = [&](int k, double v) { Dodaj(d, k, DxfBroj(v)); };
  auto tocka = [&](int k, double x, double y) {
    broj(k, x);
    broj(k + 10, y);
    broj(k + 20, 0);
  };

  kod(0, "SECTION");
  kod(2, "HEADER");
  kod(9, "$ACADVER");
  kod(1, "AC1009");
  kod(9, "$DWGCODEPAGE");
  kod(3, "ANSI_1250");
  kod(9, "$INSBASE");
  tocka(10, 0, 0);
  kod(9, "$EXTMIN");
  // When nothing was written, the extents stay at their initial zeros.
  tocka(10, xMin_, yMin_);
  kod(9, "$EXTMAX");
  tocka(10, xMax_, yMax_);
  kod(9, "$LIMMIN");
  broj(10, xMin_);
  broj(20, yMin_);
  kod(9, "$LIMMAX");
  broj(10, xMax_);
  broj(20, yMax_);
  kod(9, "$LTSCALE");
  broj(40, 1);
  kod(9, "$TEXTSTYLE");
  kod(7, "STANDARD");
  kod(9, "$CLAYER");
  kod(8, "0");
  kod(0, "ENDSEC");

  kod(0, "SECTION");
  kod(2, "TABLES");
  kod(0, "TABLE");
  kod(2, "LTYPE");
  // Each count includes the built-in entry written first: CONTINUOUS here and layer "0" below.
  kod(70, std::to_string(TipoviLinija.size() + 1));
  auto tipLinije = [&](const std::string& Ime, const std::string& Opis,
                       const std::vector<double>& Uzorak) {
    double ukupno = 0;
    // Group 40 is the total pattern length, the sum of absolute dash and gap lengths, e.g. {5,
    // -2.5} gives 7.5.
    for (double u : Uzorak) ukupno += std::fabs(u);
    kod(0, "LTYPE");
    kod(2, Ime);
    kod(70, "0");
    kod(3, Opis);
    kod(72, "65");
    kod(73, std::to_string(Uzorak.size()));
    broj(40, ukupno);
    for (double u : Uzorak) broj(49, u);
  };
  tipLinije("CONTINUOUS", "Solid line", {});
  for (const TDxfTipLinije& t : TipoviLinija) tipLinije(t.Ime, t.Opis, t.Uzorak);
  kod(0, "ENDTAB");

  kod(0, "TABLE");
  kod(2, "LAYER");
  kod(70, std::to_string(Slojevi.size() + 1));
  auto sloj = [&](const std::string& Ime, int Boja, const std::string& Tip) {
    kod(0, "LAYER");
    kod(2, Ime);
    kod(70, "0");
    kod(62, std::to_string(Boja));
    kod(6, Tip);
  };
  sloj("0", 7, "CONTINUOUS");
  for (const TDxfSloj& s : Slojevi) sloj(s.Ime, s.Boja, s.TipLinije);
  kod(0, "ENDTAB");

  kod(0, "TABLE");
  kod(2, "STYLE");
  kod(70, "1");
  kod(0, "STYLE");
  kod(2, "STANDARD");
  kod(70, "0");
  // A fixed height of 0 lets each TEXT carry its own height in group 40.
  broj(40, 0);
  broj(41, 1);
  broj(50, 0);
  kod(71, "0");
  broj(42, 2.5);
  kod(3, "arial.ttf");  // the plan's font, so texts keep the proportions they were placed by
  kod(4, "");
  kod(0, "ENDTAB");
  kod(0, "ENDSEC");

  kod(0, "SECTION");
  kod(2, "BLOCKS");
  kod(0, "ENDSEC");

  kod(0, "SECTION");
  kod(2, "ENTITIES");
  // The entities are appended verbatim; they were already formatted pair by pair.
  d += Entiteti_;
  kod(0, "ENDSEC");
  kod(0, "EOF");
  return d;
}
