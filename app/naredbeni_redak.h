// The window's command line: "zelvarinta [projekt.zelvarinta]", --help and --version.
// Read before Qt starts, so help and version need no display.
#pragma once

#include <QString>
#include <QStringList>

struct TNaredbeniRedak {
  bool Pomoc = false;
  bool Verzija = false;
  QString Datoteka;  // the project to open at start; empty: none
  QString Greska;    // an unknown option or a second file; empty: none
};

// Argumenti as QCoreApplication::arguments() gives them, the program first.
// PrijeQt: the raw command line, before Qt took its own options (-platform, -style...),
// which are then accepted and left to Qt; so a wrong one is refused without a display.
TNaredbeniRedak ProcitajNaredbeniRedak(const QStringList& Argumenti, bool PrijeQt = false);
// The text of --help, in Croatian.
QString TekstPomoci();
