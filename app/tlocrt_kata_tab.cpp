/*
 * Paints the project's floor into an off-screen image and copies that image to the screen.
 * Anything that can change the picture clears SlikaVrijedi_: a new model, Osvjezi, a resize, a
 * font, style or palette change, a zoom or a pan. The next paintEvent then redraws through
 * Nacrtaj. Drawing and hit testing share Pogled_, so a click finds the column painted under it. A
 * left press that moves at least 4 px pans; otherwise its release emits the column's model row.
 */
#include "app/tlocrt_kata_tab.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/crtez_tab.h"
#include "drawing/crtez.h"
#include "drawing/platno_qt.h"
#include "projekt/tlocrt_projekta.h"

namespace {

// Enough to read one column of a large floor, never so far the floor is lost.
constexpr double NajmanjiZum = 0.25, NajveciZum = 60;
// A press that moves less than this is a click, not a drag.
constexpr int PragVucenja = 4;

}  // namespace

TTlocrtKataTab::TTlocrtKataTab(QWidget* Roditelj) : QWidget(Roditelj) {
  // Nacrtaj covers every pixel, so Qt need not clear the background before each paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  GumbPrilagodi_ = new QToolButton(this);
  GumbPrilagodi_->setObjectName(QStringLiteral("GumbPrilagodiKat"));
  GumbPrilagodi_->setText(QStringLiteral("Cijeli tlocrt"));
  GumbPrilagodi_->setToolTip(
      QStringLiteral("Cijeli tlocrt kata u prozoru (i dvoklik). Kotačić miša povećava, povlačenje pomiče."));
  connect(GumbPrilagodi_, &QToolButton::clicked, this, &TTlocrtKataTab::PrilagodiProzoru);
}

void TTlocrtKataTab::PostaviModel(const TModelProjekta* Model) {
  Model_ = Model;
  Osvjezi();
}

void TTlocrtKataTab::Osvjezi() {
  SlikaVrijedi_ = false;
  // Hidden while the message is shown: without a floor there is nothing to fit.
  GumbPrilagodi_->setVisible(Poruka().isEmpty());
  update();
}

void TTlocrtKataTab::PrilagodiProzoru() {
  Pogled_ = {};
  Osvjezi();
}

QString TTlocrtKataTab::Poruka() const {
  if (Model_ && Model_->Kat()) return {};
  return QStringLiteral("Projekt nema tlocrt kata: zadaje se naredbom Projekt > Tlocrt kata...");
}

long TTlocrtKataTab::StupNa(const QPoint& Tocka) const {
  if (!Poruka().isEmpty()) return -1;
  const TTlocrtModela t = TlocrtModela(*Model_);
  // Uses the same size, text height and view that Nacrtaj uses, so the pixel maps to the column
  // drawn there; t.Redovi turns its index in t.Stupovi into the model row.
  const int i = StupNaPikseluKata(width(), height(), *Model_->Kat(), t.Stupovi, Tocka.x(), Tocka.y(),
                                  VisinaTekstaCrteza(*this), Pogled_);
  return i < 0 ? -1 : static_cast<long>(t.Redovi[static_cast<std::size_t>(i)]);
}

void TTlocrtKataTab::Nacrtaj() {
  const int W = width(), H = height();
  if (Slika_.size() != size()) Slika_ = QImage(std::max(W, 1), std::max(H, 1), QImage::Format_RGB32);
  if (Slika_.isNull()) return;
  // Under 50 px either way only the background is drawn, with the message if there is no floor.
  if (!Poruka().isEmpty() || W < 50 || H < 50) {
    Slika_.fill(palette().window().color());
    QPainter p(&Slika_);
    p.setFont(font());
    p.drawText(Slika_.rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, Poruka());
  } else {
    const TTlocrtModela t = TlocrtModela(*Model_);
    TPlatnoQt Platno(Slika_);
    CrtajTlocrtKata(Platno, W, H, *Model_->Kat(), t.Stupovi, VisinaTekstaCrteza(*this),
                    IndeksNaTlocrtu(t, Model_->Odabran()), Pogled_);
  }
  SlikaVrijedi_ = true;
}

void TTlocrtKataTab::paintEvent(QPaintEvent*) {
  if (!SlikaVrijedi_ || Slika_.size() != size()) Nacrtaj();
  QPainter Zaslon(this);
  Zaslon.drawImage(0, 0, Slika_);
}

void TTlocrtKataTab::resizeEvent(QResizeEvent* Dogadjaj) {
  QWidget::resizeEvent(Dogadjaj);
  GumbPrilagodi_->adjustSize();
  GumbPrilagodi_->move(width() - GumbPrilagodi_->width() - 6, 6);
  SlikaVrijedi_ = false;
}

void TTlocrtKataTab::changeEvent(QEvent* Dogadjaj) {
  // Text height comes from the font and the background from the palette, so after these changes
  // the cached image is stale.
  if (Dogadjaj->type() == QEvent::FontChange || Dogadjaj->type() == QEvent::StyleChange ||
      Dogadjaj->type() == QEvent::PaletteChange)
    SlikaVrijedi_ = false;
  QWidget::changeEvent(Dogadjaj);
}

// Zoom about the point under the cursor: it stays where it is.
void TTlocrtKataTab::Zumiraj(double Faktor, const QPointF& Oko) {
  // Example: zoom 1, offset 100, cursor x 300 and factor 1.25 give zoom 1.25 and offset 300 + (100
  // − 300)·1.25 = 50, which keeps the cursor's point fixed. At zoom 60 the clamp makes f 1 and
  // nothing is redrawn.
  const double Novi = std::clamp(Pogled_.Zum * Faktor, NajmanjiZum, NajveciZum);
  const double f = Novi / Pogled_.Zum;
  if (!(f > 0) || f == 1) return;
  Pogled_.Zum = Novi;
  Pogled_.PomakX = Oko.x() + (Pogled_.PomakX - Oko.x()) * f;
  Pogled_.PomakY = Oko.y() + (Pogled_.PomakY - Oko.y()) * f;
  Osvjezi();
}

void TTlocrtKataTab::wheelEvent(QWheelEvent* Dogadjaj) {
  if (!Poruka().isEmpty()) return QWidget::wheelEvent(Dogadjaj);
  // A standard wheel notch reports 120, so one notch forward zooms by 1.25 and one back by 0.8.
  const double Koraka = Dogadjaj->angleDelta().y() / 120.0;
  if (Koraka != 0) Zumiraj(std::pow(1.25, Koraka), Dogadjaj->position());
  Dogadjaj->accept();
}

void TTlocrtKataTab::mousePressEvent(QMouseEvent* Dogadjaj) {
  if (Dogadjaj->button() != Qt::LeftButton) return QWidget::mousePressEvent(Dogadjaj);
  Pritisak_ = Zadnja_ = Dogadjaj->position().toPoint();
  Pritisnut_ = true;
  Vucem_ = false;
}

void TTlocrtKataTab::mouseMoveEvent(QMouseEvent* Dogadjaj) {
  if (!Pritisnut_) return;
  const QPoint Sada = Dogadjaj->position().toPoint();
  // The first accepted move still measures from the press point held in Zadnja_, so the drawing
  // catches up with the pointer.
  if (!Vucem_ && (Sada - Pritisak_).manhattanLength() < PragVucenja) return;
  if (!Vucem_) setCursor(Qt::ClosedHandCursor);
  Vucem_ = true;
  Pogled_.PomakX += Sada.x() - Zadnja_.x();
  Pogled_.PomakY += Sada.y() - Zadnja_.y();
  Zadnja_ = Sada;
  Osvjezi();
}

void TTlocrtKataTab::mouseReleaseEvent(QMouseEvent* Dogadjaj) {
  if (Dogadjaj->button() != Qt::LeftButton || !Pritisnut_) return QWidget::mouseReleaseEvent(Dogadjaj);
  Pritisnut_ = false;
  if (Vucem_) {
    Vucem_ = false;
    unsetCursor();
    return;
  }
  if (const long Red = StupNa(Dogadjaj->position().toPoint()); Red >= 0)
    emit StupKliknut(static_cast<std::size_t>(Red));
}

void TTlocrtKataTab::mouseDoubleClickEvent(QMouseEvent* Dogadjaj) {
  // The second press of a double click arrives here instead of mousePressEvent, so Pritisnut_
  // stays false and the release after it emits no click.
  if (Dogadjaj->button() == Qt::LeftButton) PrilagodiProzoru();
}
