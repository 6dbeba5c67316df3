#include "aplikacija.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>

#include "ikona_programa.h"
#include "poruke_seam.h"

TAplikacija::TAplikacija(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(NaslovAplikacije);
  setDesktopFileName(QStringLiteral("zelvarinta"));
  setWindowIcon(IkonaPrograma());
  UcitajPrijevodQt(*this);
}

bool UcitajPrijevodQt(QCoreApplication& Aplikacija) {
  auto* Prijevod = new QTranslator(&Aplikacija);
  if (Prijevod->load(QLocale(QLocale::Croatian, QLocale::Croatia), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    Aplikacija.installTranslator(Prijevod);
    return true;
  }
  delete Prijevod;
  return false;
}

// Commands catch their own errors; this catches what a paint or other handler lets out.
// A handler that fails again while its box is open (a repaint behind the box) is not
// reported twice.
bool TAplikacija::notify(QObject* Primatelj, QEvent* Dogadjaj) {
  static bool Prikazujem = false;
  QString Poruka;
  try {
    return QApplication::notify(Primatelj, Dogadjaj);
  } catch (const std::exception& e) {
    Poruka = QString::fromUtf8(e.what());
  } catch (...) {
    Poruka = QStringLiteral("Nepoznata greška.");
  }
  if (!Prikazujem) {
    Prikazujem = true;
    PrikaziGreskuAplikacije(activeWindow(), Poruka);
    Prikazujem = false;
  }
  return false;
}
