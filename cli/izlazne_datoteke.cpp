#include "izlazne_datoteke.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "codec/datoteka.h"
#include "drawing/slike.h"

void OsigurajQt() {
  if (QGuiApplication::instance()) return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char ime[] = "zelvarinta-cli";
  static char* argv[] = {ime, nullptr};
  // Lives until the process ends; the drawings may run at any point of a batch.
  static QGuiApplication* aplikacija = new QGuiApplication(argc, argv);
  (void)aplikacija;
  // The font libraries set up their caches lazily, published with atomics of their
  // own: the first text is shaped here, before any worker thread draws.
  QImage slika(64, 16, QImage::Format_RGB32);
  QPainter slikar(&slika);
  for (bool podebljan : {false, true}) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(podebljan);
    slikar.setFont(f);
    slikar.drawText(QPointF(0, 12), QStringLiteral("Ag 1,5 čć"));
  }
}

void PisiSliku(bool Tlocrt, const std::string& Datoteka, const TUlaz& Ulaz, const TRez& Rez) {
  OsigurajQt();
  int sirina = 0, visina = 0;
  std::string png;
  SlikaPng(Tlocrt, Ulaz, Rez, sirina, visina, png);
  SpremiDatoteku(Datoteka, png);
}
