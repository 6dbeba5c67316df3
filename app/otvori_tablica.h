// The "Otvori" table of the input panel: openings near the column, one per row
// (type, x, y, a, b or D), with add and remove.
#pragma once

#include <QWidget>
#include <vector>

#include "engine/zapisi.h"

class QPushButton;
class QTableWidget;

// The same openings in the same order, value for value.
bool IstiOtvori(const std::vector<TOtvor>& A, const std::vector<TOtvor>& B);

class TOtvoriTablica : public QWidget {
  Q_OBJECT
 public:
  explicit TOtvoriTablica(QWidget* Roditelj = nullptr);

  // The rows as openings; a circle takes its D from the "a / D" column. Throws
  // std::runtime_error naming the opening and the column of a bad number.
  std::vector<TOtvor> Otvori() const;
  void PostaviOtvore(const std::vector<TOtvor>& Otvori);
  int BrojOtvora() const;

 public slots:
  void DodajRed();
  void UkloniRed();

 protected:
  void changeEvent(QEvent* Dogadjaj) override;

 private:
  void OsvjeziGumbe();
  void PrilagodiStupce();

  QTableWidget* Tablica = nullptr;
  QPushButton* GumbDodaj = nullptr;
  QPushButton* GumbUkloni = nullptr;
};
