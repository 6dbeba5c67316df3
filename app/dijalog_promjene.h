// "Promijeni odabrane...": one input field of the panel (slab, materials,
// reinforcement, national parameters, shape and size) set on several columns.
#pragma once

#include <QDialog>
#include <string>

#include "engine/zapisi.h"

class QComboBox;
class QLineEdit;
class QStackedWidget;

class TDijalogPromjene : public QDialog {
  Q_OBJECT
 public:
  // Polje: the field offered first; the values shown are those of Ulaz.
  TDijalogPromjene(const TUlaz& Ulaz, int BrojStupova, QWidget* Roditelj = nullptr);
  // Sets the chosen field of Ulaz to the chosen value.
  void Primijeni(TUlaz& Ulaz) const;
  // The field's key ("h", "fck", "Polozaj").
  QString ImePolja() const;
  // Chooses the field and the text of its value (tests and keyboard users alike).
  void Postavi(const QString& Ime, const QString& Vrijednost);

  void accept() override;

 private:
  void PoljePromijenjeno();

  const TUlaz Izvor;
  QComboBox* IzborPolja = nullptr;
  QStackedWidget* Vrijednosti = nullptr;
  QLineEdit* Broj = nullptr;
  QComboBox* Izbor = nullptr;
};
