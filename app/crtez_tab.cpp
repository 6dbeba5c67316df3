#include "crtez_tab.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "drawing/crtez.h"
#include "drawing/platno_qt.h"
#include "drawing/presjek.h"
#include "drawing/tlocrt.h"

TCrtezTab::TCrtezTab(TVrsta Vrsta, QWidget* Roditelj) : QWidget(Roditelj), Vrsta_(Vrsta) {
}

void TCrtezTab::PostaviRezultat(const TUlaz* Ulaz, const TRez* Rez, bool ImaRezultat) {
  Ulaz_ = Ulaz;
  Rez_ = Rez;
  ImaRezultat_ = ImaRezultat;
  update();
}

void TCrtezTab::paintEvent(QPaintEvent*) {
  if (Vrsta_ == TVrsta::Tlocrt)
    TlocrtPaint();
  else
    PresjekPaint();
}

void TCrtezTab::TlocrtPaint() { CrtajPogled(true); }

void TCrtezTab::PresjekPaint() { CrtajPogled(false); }

int TCrtezTab::VisinaTekstaCrteza() const {
  const QFont& f = font();
  if (f.pixelSize() > 0) return f.pixelSize();
  // Points to pixels at the screen's resolution (8 pt is 11 px at 96 dpi).
  return std::max(1, static_cast<int>(std::lround(f.pointSizeF() * logicalDpiY() / 72.0)));
}

// Drawn off screen and copied in one operation, so the many lines and texts
// never flicker. The image is released on every path by its destructor.
void TCrtezTab::CrtajPogled(bool Tlocrt) {
  const int W = width(), H = height();
  if (W < 50 || H < 50) return;
  QImage Slika(W, H, QImage::Format_RGB32);
  if (Slika.isNull()) return;
  {
    TPlatnoQt Platno(Slika);
    if (ImaRezultat_ && Ulaz_ && Rez_) {
      if (Tlocrt)
        CrtajTlocrt(Platno, W, H, *Ulaz_, *Rez_, VisinaTekstaCrteza());
      else
        CrtajPresjek(Platno, W, H, *Ulaz_, *Rez_, VisinaTekstaCrteza());
    } else {
      OcistiPlatno(Platno, W, H);
    }
  }
  QPainter Zaslon(this);
  Zaslon.drawImage(0, 0, Slika);
}
