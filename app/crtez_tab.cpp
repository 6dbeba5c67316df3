#include "crtez_tab.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "drawing/crtez.h"
#include "drawing/platno_qt.h"
#include "drawing/pogled_presjeka.h"
#include "drawing/pogled_tlocrta.h"

TCrtezTab::TCrtezTab(TVrsta Vrsta, QWidget* Roditelj) : QWidget(Roditelj), Vrsta_(Vrsta) {
  // Every pixel is painted: the tab page behind it need not be.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCrtezTab::PostaviRezultat(const TUlaz* Ulaz, const TRez* Rez, bool ImaRezultat) {
  Ulaz_ = Ulaz;
  Rez_ = Rez;
  ImaRezultat_ = ImaRezultat;
  SlikaVrijedi_ = false;
  update();
}

void TCrtezTab::paintEvent(QPaintEvent* Dogadjaj) {
  if (!SlikaVrijedi_ || Slika_.size() != size()) {
    if (Vrsta_ == TVrsta::Tlocrt)
      TlocrtPaint();
    else
      PresjekPaint();
  }
  QPainter Zaslon(this);
  if (!SlikaVrijedi_) {
    // too small for a drawing: the tab's own background, as an empty page
    Zaslon.fillRect(Dogadjaj->rect(), palette().window());
    return;
  }
  Zaslon.drawImage(Dogadjaj->rect(), Slika_, Dogadjaj->rect());
}

void TCrtezTab::changeEvent(QEvent* Dogadjaj) {
  if (Dogadjaj->type() == QEvent::FontChange || Dogadjaj->type() == QEvent::StyleChange) SlikaVrijedi_ = false;
  QWidget::changeEvent(Dogadjaj);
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
// never flicker; the image is kept for the next paint of the same result.
void TCrtezTab::CrtajPogled(bool Tlocrt) {
  const int W = width(), H = height();
  SlikaVrijedi_ = false;
  if (W < 50 || H < 50) return;
  if (Slika_.size() != size()) Slika_ = QImage(W, H, QImage::Format_RGB32);
  if (Slika_.isNull()) return;
  {
    TPlatnoQt Platno(Slika_);
    if (ImaRezultat_ && Ulaz_ && Rez_) {
      if (Tlocrt)
        CrtajTlocrt(Platno, W, H, *Ulaz_, *Rez_, VisinaTekstaCrteza());
      else
        CrtajPresjek(Platno, W, H, *Ulaz_, *Rez_, VisinaTekstaCrteza());
    } else {
      OcistiPlatno(Platno, W, H);
    }
  }
  SlikaVrijedi_ = true;
}
