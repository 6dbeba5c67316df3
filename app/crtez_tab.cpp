#include "crtez_tab.h"

#include <QPainter>

TCrtezTab::TCrtezTab(TVrsta Vrsta, QWidget* Roditelj) : QWidget(Roditelj), Vrsta_(Vrsta) {}

void TCrtezTab::PostaviRezultat(const TUlaz* Ulaz, const TRez* Rez, bool ImaRezultat) {
  Ulaz_ = Ulaz;
  Rez_ = Rez;
  ImaRezultat_ = ImaRezultat;
  update();
}

// White until the drawings exist.
void TCrtezTab::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
}
