/*
 * Handles the file dialogs and the system's open request, each with a replacement held in one
 * function-local TSpremanje. PostaviSpremanje swaps the whole struct with std::exchange and
 * returns the old one. Each call uses the matching member when it is set, otherwise a QFileDialog
 * or QDesktopServices. PitajIme serves both the report and the DXF names, and PitajUcitavanje
 * serves both imports, so one test hook answers each pair.
 */
#include "spremanje_seam.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>
#include <utility>

namespace {

TSpremanje& Spremanje() {
  static TSpremanje s;
  return s;
}

QString PitajIme(QWidget* Vlasnik, const QString& Predlozeno, const QString& Naslov,
                const QString& Filtar, const QString& Nastavak) {
  // The hook sees only the owner and the suggested name, not the title, filter or extension.
  if (Spremanje().PitajIme) return Spremanje().PitajIme(Vlasnik, Predlozeno);
  QFileDialog Dijalog(Vlasnik, Naslov);
  Dijalog.setAcceptMode(QFileDialog::AcceptSave);
  Dijalog.setFileMode(QFileDialog::AnyFile);
  Dijalog.setNameFilter(Filtar);
  // The dialog appends this extension when the typed name has none.
  Dijalog.setDefaultSuffix(Nastavak);
  Dijalog.selectFile(Predlozeno);
  // A cancelled dialog, or an accepted one with no file selected, gives an empty text.
  if (Dijalog.exec() != QDialog::Accepted || Dijalog.selectedFiles().isEmpty()) return {};
  return Dijalog.selectedFiles().constFirst();
}

}  // namespace

TSpremanje PostaviSpremanje(TSpremanje Novo) { return std::exchange(Spremanje(), std::move(Novo)); }

QString PitajImeIzvjestaja(QWidget* Vlasnik, const QString& Predlozeno) {
  return PitajIme(Vlasnik, Predlozeno, QStringLiteral("Spremi izvještaj"),
                  QStringLiteral("Word dokument (*.docx)"), QStringLiteral("docx"));
}

QString PitajImeDxf(QWidget* Vlasnik, const QString& Predlozeno) {
  return PitajIme(Vlasnik, Predlozeno, QStringLiteral("Izvoz u DXF"),
                  QStringLiteral("DXF crtež (*.dxf)"), QStringLiteral("dxf"));
}

QString PitajDatotekuReakcija(QWidget* Vlasnik) {
  if (Spremanje().PitajUcitavanje) return Spremanje().PitajUcitavanje(Vlasnik);
  return QFileDialog::getOpenFileName(Vlasnik, QStringLiteral("Uvoz reakcija"), QString(),
                                      QStringLiteral("Tablica reakcija (*.csv *.txt)"));
}

QString PitajDatotekuIfc(QWidget* Vlasnik) {
  if (Spremanje().PitajUcitavanje) return Spremanje().PitajUcitavanje(Vlasnik);
  return QFileDialog::getOpenFileName(Vlasnik, QStringLiteral("Uvoz iz IFC-a"), QString(),
                                      QStringLiteral("Model zgrade IFC (*.ifc)"));
}

void OtvoriDatoteku(const QString& Datoteka) {
  if (Spremanje().Otvori) {
    Spremanje().Otvori(Datoteka);
    return;
  }
  // The local path becomes a file URL before the system is asked to open it.
  QDesktopServices::openUrl(QUrl::fromLocalFile(Datoteka));
}

QString PitajImeProjekta(QWidget* Vlasnik, bool Spremi, const QString& Predlozeno) {
  if (Spremanje().PitajProjekt) return Spremanje().PitajProjekt(Vlasnik, Spremi, Predlozeno);
  QFileDialog Dijalog(Vlasnik, Spremi ? QStringLiteral("Spremi projekt") : QStringLiteral("Otvori projekt"));
  Dijalog.setAcceptMode(Spremi ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Opening accepts only an existing file; saving accepts any name.
  Dijalog.setFileMode(Spremi ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  Dijalog.setNameFilter(QStringLiteral("Zelvarinta projekt (*.zelvarinta)"));
  Dijalog.setDefaultSuffix(QStringLiteral("zelvarinta"));
  // Without a suggestion the dialog keeps its own starting selection.
  if (!Predlozeno.isEmpty()) Dijalog.selectFile(Predlozeno);
  if (Dijalog.exec() != QDialog::Accepted || Dijalog.selectedFiles().isEmpty()) return {};
  return Dijalog.selectedFiles().constFirst();
}
