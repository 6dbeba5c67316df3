#include "aplikacija.h"
#include "glavni_prozor.h"

int main(int argc, char** argv) {
  TAplikacija Aplikacija(argc, argv);
  TFrmMain FrmMain;
  FrmMain.VratiRaspored();
  FrmMain.show();
  // "zelvarinta FILE.zelvarinta" opens the project at start.
  if (const QStringList Argumenti = Aplikacija.arguments(); Argumenti.size() > 1)
    FrmMain.OtvoriNedavnu(Argumenti.at(1));
  return Aplikacija.exec();
}
