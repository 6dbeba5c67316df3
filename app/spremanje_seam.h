// The save dialog and the system's "open" behind one seam, so tests choose the
// file name and see what would be opened without a modal loop or another program.
#pragma once

#include <QString>
#include <functional>

class QWidget;

struct TSpremanje {
  // The chosen file name, or an empty text when the user cancelled.
  std::function<QString(QWidget* Vlasnik, const QString& Predlozeno)> PitajIme;
  std::function<void(const QString& Datoteka)> Otvori;
  // The chosen file to read, or an empty text when the user cancelled.
  std::function<QString(QWidget* Vlasnik)> PitajUcitavanje;
  // The project file to save (Spremanje true) or to open; empty when cancelled.
  std::function<QString(QWidget* Vlasnik, bool Spremanje, const QString& Predlozeno)> PitajProjekt;
};

// Replaces the dialog and the open request; empty functions restore the real ones.
TSpremanje PostaviSpremanje(TSpremanje Novo);

// "Spremi izvještaj": filter "Word dokument (*.docx)", default extension "docx",
// confirmation before an existing file is replaced.
QString PitajImeIzvjestaja(QWidget* Vlasnik, const QString& Predlozeno);

// "Izvoz u DXF": filter "DXF crtež (*.dxf)", default extension "dxf", the same confirmation.
QString PitajImeDxf(QWidget* Vlasnik, const QString& Predlozeno);
// "Uvoz reakcija": an existing CSV table to read.
QString PitajDatotekuReakcija(QWidget* Vlasnik);
// "Uvoz iz IFC-a": an existing building model to read.
QString PitajDatotekuIfc(QWidget* Vlasnik);

// Opens the file with the program the system associates with it; the outcome is not examined.
void OtvoriDatoteku(const QString& Datoteka);

// "Spremi projekt" / "Otvori projekt": filter "Zelvarinta projekt (*.zelvarinta)".
QString PitajImeProjekta(QWidget* Vlasnik, bool Spremanje, const QString& Predlozeno);
