#include "izlazne_datoteke.h"

#include <QGuiApplication>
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
}

void PisiSliku(bool Tlocrt, const std::string& Datoteka, const TUlaz& Ulaz, const TRez& Rez) {
  OsigurajQt();
  int sirina = 0, visina = 0;
  std::string png;
  SlikaPng(Tlocrt, Ulaz, Rez, sirina, visina, png);
  SpremiDatoteku(Datoteka, png);
}
