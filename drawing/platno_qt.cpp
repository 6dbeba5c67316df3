/*
 * Draws on a QImage through one QPainter that stays active until Zavrsi or destruction. Each
 * drawing call first passes the canvas's public Olovka, Cetka and Font to the painter through
 * PrimijeniOlovku, PrimijeniCetku or PrimijeniFont, which compare them with the copies last
 * applied and skip unchanged settings. Integer coordinates are moved to pixel centres for
 * anti-aliased geometry. RedSlike and URaster read the finished image back as blue, green, red
 * bytes.
 */
#include "drawing/platno_qt.h"

#include <QFontMetrics>
#include <QPen>
#include <QPolygonF>
#include <algorithm>

namespace {

// TBoja packs red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xFF8000 gives (255,
// 128, 0).
QColor UBoju(TBoja b) { return QColor((b >> 16) & 0xFF, (b >> 8) & 0xFF, b & 0xFF); }

// Whole pixel coordinates address pixel centres, as on a raster device;
// QPainter's anti-aliased geometry puts pixel centres at +0.5.
QPointF Sredina(int x, int y) { return QPointF(x + 0.5, y + 0.5); }

}  // namespace

TPlatnoQt::TPlatnoQt(QImage& Slika) : Slikar_(&Slika) {
  Slikar_.setRenderHint(QPainter::Antialiasing, true);
  Slikar_.setRenderHint(QPainter::TextAntialiasing, true);
}

TPlatnoQt::~TPlatnoQt() { Zavrsi(); }

void TPlatnoQt::Zavrsi() {
  if (Slikar_.isActive()) Slikar_.end();
}

// ImaOlovku_ false forces the pen to be set again even when Olovka matches Olovka_, as after Tekst
// has put the text colour in the pen.
void TPlatnoQt::PrimijeniOlovku() {
  if (ImaOlovku_ && Olovka.Puna == Olovka_.Puna && Olovka.Boja == Olovka_.Boja &&
      Olovka.Sirina == Olovka_.Sirina)
    return;
  ImaOlovku_ = true;
  Olovka_ = Olovka;
  if (!Olovka.Puna) {
    Slikar_.setPen(Qt::NoPen);
    return;
  }
  // Round caps and joins, like the geometric pens of a raster canvas.
  Slikar_.setPen(QPen(UBoju(Olovka.Boja), std::clamp(Olovka.Sirina, 1, 10000), Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
}

void TPlatnoQt::PrimijeniCetku() {
  if (Cetka.Puna == Cetka_.Puna && Cetka.Boja == Cetka_.Boja) return;
  Cetka_ = Cetka;
  Slikar_.setBrush(Cetka.Puna ? QBrush(UBoju(Cetka.Boja)) : QBrush(Qt::NoBrush));
}

void TPlatnoQt::PrimijeniFont() {
  // The height is clamped before the comparison, so it is compared with the clamped value stored
  // in Font_.
  const int visina = std::clamp(Font.Visina, 1, 10000);
  if (ImaFont_ && Font.Ime == Font_.Ime && visina == Font_.Visina &&
      Font.Podebljan == Font_.Podebljan)
    return;
  ImaFont_ = true;
  Font_ = Font;
  Font_.Visina = visina;
  QFont f(QString::fromStdString(Font.Ime));
  f.setPixelSize(visina);  // the em height, i.e. without internal leading
  f.setBold(Font.Podebljan);
  f.setStyleStrategy(QFont::PreferAntialias);
  Slikar_.setFont(f);
}

void TPlatnoQt::Linija(int x1, int y1, int x2, int y2) {
  // With an empty pen a line has nothing to draw, so it returns before touching the painter.
  if (!Olovka.Puna) return;
  PrimijeniOlovku();
  Slikar_.drawLine(Sredina(x1, y1), Sredina(x2, y2));
}

void TPlatnoQt::Poligon(const std::vector<TPiksel>& Tocke) {
  if (Tocke.empty()) return;
  PrimijeniOlovku();
  PrimijeniCetku();
  QPolygonF p;
  p.reserve(static_cast<qsizetype>(Tocke.size()));
  for (const TPiksel& t : Tocke) p << Sredina(t.X, t.Y);
  // Odd-even filling leaves as holes any regions that the outline encloses twice.
  Slikar_.drawPolygon(p, Qt::OddEvenFill);
}

void TPlatnoQt::Elipsa(int x1, int y1, int x2, int y2) {
  PrimijeniOlovku();
  PrimijeniCetku();
  // The box's right and bottom edges are exclusive: the outline runs through
  // the centres of the first and last pixel inside it.
  Slikar_.drawEllipse(QRectF(Sredina(x1, y1), Sredina(x2 - 1, y2 - 1)));
}

void TPlatnoQt::Pravokutnik(int x1, int y1, int x2, int y2) {
  // An empty or inverted box draws nothing.
  if (x2 <= x1 || y2 <= y1) return;
  // The fill covers whole pixels x1 to x2 - 1 directly, bypassing the brush, while the outline
  // runs through the centres of the edge pixels: for x1 = 0 and x2 = 10 the fill spans pixels 0 to
  // 9 and the outline runs from 0.5 to 9.5.
  if (Cetka.Puna) Slikar_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), UBoju(Cetka.Boja));
  if (Olovka.Puna) {
    PrimijeniOlovku();
    const QBrush stara = Slikar_.brush();
    // Without clearing the brush, drawRect would fill the box a second time.
    Slikar_.setBrush(Qt::NoBrush);
    Slikar_.drawRect(QRectF(Sredina(x1, y1), Sredina(x2 - 1, y2 - 1)));
    Slikar_.setBrush(stara);
  }
}

void TPlatnoQt::Tekst(int x, int y, const std::string& Tekst) {
  PrimijeniFont();
  ImaOlovku_ = false;  // the text colour goes through the pen
  Slikar_.setPen(UBoju(Font.Boja));
  // y is the top of the text, but drawText takes the baseline, so the font's ascent is added.
  Slikar_.drawText(QPointF(x, y + Slikar_.fontMetrics().ascent()), QString::fromUtf8(Tekst));
}

int TPlatnoQt::SirinaTeksta(const std::string& Tekst) {
  PrimijeniFont();
  return Slikar_.fontMetrics().horizontalAdvance(QString::fromUtf8(Tekst));
}

int TPlatnoQt::VisinaTeksta(const std::string&) {
  PrimijeniFont();
  // One line's height from the font, whatever the text.
  return Slikar_.fontMetrics().height();
}

// Reads 4 bytes per pixel, so Slika must be Format_RGB32, and Cilj must hold 3 * width bytes.
void RedSlike(const QImage& Slika, int y, std::uint8_t* Cilj) {
  const QRgb* izvor = reinterpret_cast<const QRgb*>(Slika.constScanLine(y));
  for (int x = 0, w = Slika.width(); x < w; ++x) {
    Cilj[3 * x] = static_cast<std::uint8_t>(qBlue(izvor[x]));
    Cilj[3 * x + 1] = static_cast<std::uint8_t>(qGreen(izvor[x]));
    Cilj[3 * x + 2] = static_cast<std::uint8_t>(qRed(izvor[x]));
  }
}

TRaster URaster(const QImage& Slika) {
  // Converts only when the format differs, so an RGB32 image is read as it is.
  const QImage rgb = Slika.format() == QImage::Format_RGB32
                         ? Slika
                         : Slika.convertToFormat(QImage::Format_RGB32);
  TRaster r(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) RedSlike(rgb, y, r.Red(y));
  return r;
}
