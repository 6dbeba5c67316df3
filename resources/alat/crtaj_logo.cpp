// Draws the two logo bitmaps of the program, LOGO (943 x 200) and LOGO_MALI (262 x 56),
// as 24-bit Windows bitmaps, and the desktop icon (the mark alone) as PNG files
// ikone/zelvarinta-<n>.png for the sizes a hicolor icon theme looks for. The mark is the plan of a punching check: a square column,
// its basic control perimeter u1 with rounded corners, and radial rails of headed studs.
//
//   cmake --build <build> --target crtaj_logo
//   QT_QPA_PLATFORM=offscreen <build>/resources/crtaj_logo <source>/resources
//
// Each size is drawn at its own scale (not scaled down) so that small details stay crisp.
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const QColor Tamna(0x1c, 0x36, 0x57);   // navy: column, word mark, studs
const QColor Naglasak(0xe0, 0x6c, 0x1f);  // orange: the control perimeter
const QColor Siva(0x5a, 0x66, 0x73);     // subtitle
const QColor Tracnica(0xa9, 0xb8, 0xc9);  // rails

struct TMjere {
  int Sirina, Visina;
  double ZnakX, ZnakY, Znak;        // mark: top-left corner and side
  double TekstX;                    // left edge of the word mark
  double NaslovPx, PodnaslovPx;     // font pixel sizes
  double NaslovBazna, PodnaslovBazna;  // baselines
  double Crta;                      // perimeter stroke width
  double Tocka;                     // stud radius
  double DebljinaTracnice;          // rail width, 0 = no rail lines
  double CrtaIspodY, CrtaIspodDebljina;  // accent rule under the word mark, 0 = none
};

void CrtajZnak(QPainter& p, const TMjere& m) {
  const double S = m.Znak;
  const QPointF O(m.ZnakX + S / 2, m.ZnakY + S / 2);
  const double a = 0.13 * S;  // half the column side
  const double r = 0.25 * S;  // distance of u1 from the column face
  const double Udaljenosti[] = {0.32 * r, 0.72 * r, 1.32 * r};

  // Rails with their studs: four from the sides, four from the corners.
  struct TSmjer { QPointF Pocetak, Smjer; };
  const double k = std::sqrt(0.5);
  const TSmjer Smjerovi[] = {
      {{a, 0}, {1, 0}},  {{-a, 0}, {-1, 0}}, {{0, a}, {0, 1}},  {{0, -a}, {0, -1}},
      {{a, a}, {k, k}},  {{-a, a}, {-k, k}}, {{a, -a}, {k, -k}}, {{-a, -a}, {-k, -k}}};
  if (m.DebljinaTracnice > 0) {
    p.setPen(QPen(Tracnica, m.DebljinaTracnice, Qt::SolidLine, Qt::RoundCap));
    for (const TSmjer& s : Smjerovi)
      p.drawLine(O + s.Pocetak, O + s.Pocetak + s.Smjer * Udaljenosti[2]);
  }

  // u1: the column outline moved out by r, corners become quarter circles.
  QPainterPath Opseg;
  Opseg.addRoundedRect(QRectF(O.x() - a - r, O.y() - a - r, 2 * (a + r), 2 * (a + r)), r, r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Naglasak, m.Crta));
  p.drawPath(Opseg);

  p.setPen(Qt::NoPen);
  p.setBrush(Tamna);
  for (const TSmjer& s : Smjerovi)
    for (double d : Udaljenosti) p.drawEllipse(O + s.Pocetak + s.Smjer * d, m.Tocka, m.Tocka);

  p.drawRect(QRectF(O.x() - a, O.y() - a, 2 * a, 2 * a));
}

QImage Nacrtaj(const TMjere& m) {
  QImage Slika(m.Sirina, m.Visina, QImage::Format_RGB32);
  Slika.fill(Qt::white);
  QPainter p(&Slika);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  CrtajZnak(p, m);

  QFont Naslov(QStringLiteral("Liberation Sans"));
  Naslov.setBold(true);
  Naslov.setPixelSize(static_cast<int>(m.NaslovPx));
  Naslov.setLetterSpacing(QFont::PercentageSpacing, 98);
  p.setFont(Naslov);
  p.setPen(Tamna);
  p.drawText(QPointF(m.TekstX, m.NaslovBazna), QStringLiteral("Zelvarinta"));
  const double SirinaNaslova = QFontMetricsF(Naslov).horizontalAdvance(QStringLiteral("Zelvarinta"));

  if (m.CrtaIspodDebljina > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(Naglasak);
    p.drawRect(QRectF(m.TekstX + 2, m.CrtaIspodY, SirinaNaslova * 0.22, m.CrtaIspodDebljina));
  }

  QFont Podnaslov(QStringLiteral("Liberation Sans"));
  Podnaslov.setPixelSize(static_cast<int>(m.PodnaslovPx));
  p.setFont(Podnaslov);
  p.setPen(Siva);
  p.drawText(QPointF(m.TekstX + 1, m.PodnaslovBazna), QStringLiteral("Proboj ploče · EN 1992-1-1"));
  p.end();
  return Slika;
}

// The mark on a white rounded tile, so it reads on light and dark panels alike.
QImage NacrtajIkonu(int Velicina) {
  QImage Slika(Velicina, Velicina, QImage::Format_ARGB32);
  Slika.fill(Qt::transparent);
  QPainter p(&Slika);
  p.setRenderHint(QPainter::Antialiasing);
  const double v = Velicina;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(0.5, 0.5, v - 1, v - 1), 0.16 * v, 0.16 * v);
  const double Rub = 0.04 * v;
  const TMjere m{Velicina, Velicina, Rub, Rub, v - 2 * Rub, 0, 0, 0, 0, 0,
                 std::max(1.0, 0.022 * v), std::max(1.0, 0.026 * v),
                 v >= 96 ? 0.012 * v : 0, 0, 0};
  CrtajZnak(p, m);
  p.end();
  return Slika;
}

// 24 bits per pixel, BITMAPINFOHEADER, rows bottom-up and padded to 4 bytes.
bool SpremiBmp(const QImage& Slika, const QString& Putanja) {
  const int w = Slika.width(), h = Slika.height();
  const int Korak = (w * 3 + 3) / 4 * 4;
  const quint32 VelicinaPiksela = static_cast<quint32>(Korak) * static_cast<quint32>(h);
  QByteArray b;
  auto u16 = [&b](quint32 v) { b.append(char(v & 0xff)); b.append(char((v >> 8) & 0xff)); };
  auto u32 = [&u16](quint32 v) { u16(v & 0xffff); u16(v >> 16); };
  b.append("BM");
  u32(54 + VelicinaPiksela); u32(0); u32(54);
  u32(40); u32(static_cast<quint32>(w)); u32(static_cast<quint32>(h)); u16(1); u16(24); u32(0);
  u32(VelicinaPiksela); u32(3780); u32(3780); u32(0); u32(0);  // 96 dpi
  for (int y = h - 1; y >= 0; --y) {
    const auto* Red = reinterpret_cast<const QRgb*>(Slika.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      b.append(char(qBlue(Red[x])));
      b.append(char(qGreen(Red[x])));
      b.append(char(qRed(Red[x])));
    }
    for (int i = w * 3; i < Korak; ++i) b.append('\0');
  }
  QFile f(Putanja);
  return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication Aplikacija(argc, argv);
  const QString Mapa = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

  const TMjere Veliki{943, 200, 18, 14, 172, 222, 96, 34, 112, 164, 4.5, 6.2, 3.2, 0, 0};
  const TMjere Mali{262, 56, 3, 3, 50, 62, 27, 11, 30, 47, 1.6, 1.9, 0, 0, 0};

  bool Uspjeh = SpremiBmp(Nacrtaj(Veliki), Mapa + QStringLiteral("/LOGO.bmp"));
  Uspjeh = SpremiBmp(Nacrtaj(Mali), Mapa + QStringLiteral("/LOGO_MALI.bmp")) && Uspjeh;
  for (int n : {48, 64, 128, 256})
    Uspjeh = NacrtajIkonu(n).save(Mapa + QStringLiteral("/ikone/zelvarinta-%1.png").arg(n)) &&
             Uspjeh;
  if (!Uspjeh) std::fprintf(stderr, "crtaj_logo: cannot write the bitmaps\n");
  return Uspjeh ? 0 : 1;
}
