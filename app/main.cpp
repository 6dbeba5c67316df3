#include <cstring>
#include <iostream>

#include "aplikacija.h"
#include "engine/verzija.h"
#include "glavni_prozor.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so it needs no display.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << ProgramIVerzija << '\n';
      return 0;
    }
  TAplikacija Aplikacija(argc, argv);
  TFrmMain FrmMain;
  FrmMain.VratiRaspored();
  FrmMain.show();
  // "zelvarinta FILE.zelvarinta" opens the project at start.
  if (const QStringList Argumenti = Aplikacija.arguments(); Argumenti.size() > 1)
    FrmMain.OtvoriNedavnu(Argumenti.at(1));
  return Aplikacija.exec();
}
