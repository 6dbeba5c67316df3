// "Tlocrt kata": the floor's outline and openings as tables of vertices (a
// circular opening by its centre and D) and the slab's thickness h. The result
// replaces the project's floor in one step of the undo stack.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "kat/kat.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableWidget;

class TDijalogKata : public QDialog {
  Q_OBJECT
 public:
  explicit TDijalogKata(const std::optional<TKat>& Kat, QWidget* Roditelj = nullptr);
  // The floor as entered; nullopt: the project has none. Valid after accept().
  const std::optional<TKat>& Kat() const { return Rezultat; }
  // Reads every table; false with Greska naming the table, row and column.
  bool Procitaj(std::optional<TKat>& Kat, QString& Greska);

 public slots:
  // OK: a number that cannot be read keeps the dialog open; a floor with
  // faults (outline crossing itself, an opening outside the slab) is kept
  // only when the user says so.
  void accept() override;

 private:
  void DodajOtvor(TVrstaOtvora Vrsta);
  void UkloniOtvor();
  // The table of the opening shown into Otvori; false with Greska on a bad number.
  bool PreuzmiOtvor(QString& Greska);
  void PrikaziOtvor(int i);
  void OsvjeziPopis();
  void Omoguci();

  QCheckBox* ImaKat = nullptr;
  QLineEdit* Polje_h = nullptr;
  QTableWidget* TablicaObrisa = nullptr;
  QListWidget* PopisOtvora = nullptr;
  QStackedWidget* UredjivacOtvora = nullptr;
  QTableWidget* TablicaOtvora = nullptr;  // vertices of a polygon opening
  QLineEdit* KrugX = nullptr;
  QLineEdit* KrugY = nullptr;
  QLineEdit* KrugD = nullptr;
  std::vector<TOtvorKata> Otvori;
  int Prikazan = -1;  // the opening in the editor
  std::optional<TKat> Rezultat;
};
