#include "izlazne_datoteke.h"

#include <QFont>
#include <QGuiApplication>
#include <cstdio>
#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "codec/datoteka.h"
#include "drawing/slike.h"

namespace {

QtMessageHandler PrethodniRukovatelj = nullptr;

// Without a desktop session Qt says on every run that XDG_RUNTIME_DIR is not set and
// goes on with a folder of its own, which the command never uses. Only that line is
// dropped; every other message goes where it went before.
void BezUpozorenjaSesije(QtMsgType Vrsta, const QMessageLogContext& Kontekst,
                         const QString& Poruka) {
  if (Vrsta == QtWarningMsg &&
      Poruka.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
    return;
  if (PrethodniRukovatelj) {
    PrethodniRukovatelj(Vrsta, Kontekst, Poruka);
  } else {
    std::fputs(qPrintable(qFormatLogMessage(Vrsta, Kontekst, Poruka) + QLatin1Char('\n')), stderr);
  }
}

}  // namespace

void OsigurajQt() {
  if (QGuiApplication::instance()) return;
  if (!PrethodniRukovatelj) PrethodniRukovatelj = qInstallMessageHandler(BezUpozorenjaSesije);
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
