#include <QStringList>
#include <iostream>

#include "aplikacija.h"
#include "engine/verzija.h"
#include "glavni_prozor.h"
#include "naredbeni_redak.h"

int main(int argc, char** argv) {
  // Help, version and a wrong command line are answered before Qt starts: they
  // need no display.
  QStringList Sve;
  for (int i = 0; i < argc; ++i) Sve << QString::fromLocal8Bit(argv[i]);
  if (const TNaredbeniRedak Prvi = ProcitajNaredbeniRedak(Sve, true); !Prvi.Greska.isEmpty()) {
    std::cerr << Prvi.Greska.toStdString() << "\n\n" << TekstPomoci().toStdString();
    return 2;
  } else if (Prvi.Pomoc || Prvi.Verzija) {
    if (Prvi.Pomoc)
      std::cout << TekstPomoci().toStdString();
    else
      std::cout << ProgramIVerzija << '\n';
    return 0;
  }
  TAplikacija Aplikacija(argc, argv);
  // Qt has taken its own options (-platform, -style...): the rest is ours.
  const TNaredbeniRedak Redak = ProcitajNaredbeniRedak(Aplikacija.arguments());
  if (!Redak.Greska.isEmpty()) {
    std::cerr << Redak.Greska.toStdString() << "\n\n" << TekstPomoci().toStdString();
    return 2;
  }
  TFrmMain FrmMain;
  FrmMain.VratiRaspored();
  FrmMain.show();
  // "zelvarinta FILE.zelvarinta" opens the project at start.
  if (!Redak.Datoteka.isEmpty()) FrmMain.OtvoriNedavnu(Redak.Datoteka);
  return Aplikacija.exec();
}
