// "Podaci o projektu": the project's name, site, client, designer, checker,
// firm, number and revision.
#pragma once

#include <QDialog>
#include <array>

#include "engine/projekt.h"

class QLineEdit;

class TDijalogPodatakaProjekta : public QDialog {
  Q_OBJECT
 public:
  explicit TDijalogPodatakaProjekta(const TPodaciProjekta& Podaci, QWidget* Roditelj = nullptr);
  TPodaciProjekta Podaci() const;

 private:
  std::array<QLineEdit*, 8> Polja{};
};
