// "Uvoz iz IFC-a": the slab picked from the model's list, its columns reviewed in
// a table (label, shape and size, where they came from, position on the floor,
// openings near it, remarks) above the lines on the slab, its openings and what
// was skipped; the engineer confirms.
#pragma once

#include <QDialog>
#include <optional>

#include "uvoz/ifc_kat.h"
#include "uvoz/ifc_model.h"

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TDijalogUvozaIfc : public QDialog {
  Q_OBJECT
 public:
  explicit TDijalogUvozaIfc(TIfcModel Model, QWidget* Roditelj = nullptr);
  // The review of the selected slab; nothing when the model has no slab.
  const std::optional<TUvozKata>& Uvoz() const { return Uvoz_; }

 private:
  void Osvjezi();
  TIfcModel M;
  QListWidget* Ploce = nullptr;
  QCheckBox* Mreza = nullptr;
  QTableWidget* Tablica = nullptr;
  QPlainTextEdit* Pregled = nullptr;
  QPushButton* Uvezi = nullptr;
  std::optional<TUvozKata> Uvoz_;
};

// Reads the model with a progress bar that can cancel; nothing when cancelled.
// A file that cannot be read throws std::runtime_error.
std::optional<TIfcModel> UcitajIfcSNapretkom(QWidget* Vlasnik, const QString& Datoteka);
