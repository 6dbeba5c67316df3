#include <QSettings>
#include <QTemporaryDir>

#include "app/aplikacija.h"
#include "app/poruke_seam.h"
#include "testovi.h"

int main(int argc, char** argv) {
  TAplikacija Aplikacija(argc, argv);
  // The tests' settings (recent files, the window's layout) never touch the user's.
  const QTemporaryDir Postavke;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Postavke.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Postavke.path());
  // No question box may wait for a click in a test: the default answer.
  PostaviPitanjeDaNe([](QWidget*, const QString&) { return true; });
  int Neuspjeh = 0;
  Neuspjeh |= TestoviCitajBroj(argc, argv);
  Neuspjeh |= TestoviLogo(argc, argv);
  Neuspjeh |= TestoviGlavniProzor(argc, argv);
  Neuspjeh |= TestoviAplikacija(argc, argv);
  Neuspjeh |= TestoviIzvjestajKlik(argc, argv);
  Neuspjeh |= TestoviOtvoriTablica(argc, argv);
  Neuspjeh |= TestoviKombinacijeTablica(argc, argv);
  Neuspjeh |= TestoviProjektProzor(argc, argv);
  Neuspjeh |= TestoviRadniStol(argc, argv);
  Neuspjeh |= TestoviUnosUTablici(argc, argv);
  Neuspjeh |= TestoviTlocrtKataProzor(argc, argv);
  Neuspjeh |= TestoviUvozIfc(argc, argv);
  return Neuspjeh;
}
