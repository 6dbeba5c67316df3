// The list of the project's columns: label, and after a calculation its outcome
// and largest utilisation, with a colour per outcome.
#pragma once

#include <QListWidget>

class TModelProjekta;

class TPopisStupova : public QListWidget {
  Q_OBJECT
 public:
  explicit TPopisStupova(QWidget* Roditelj = nullptr);
  // Rebuilds the rows from the model and selects its selected column, without
  // emitting a change of the current row.
  void Osvjezi(const TModelProjekta& Model);
};
