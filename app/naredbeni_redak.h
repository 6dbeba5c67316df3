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
TNaredbeniRedak ProcitajNaredbeniRedak(const QStringList& Argumenti);
// The text of --help, in Croatian.
QString TekstPomoci();
