// The load combinations of the column in the input panel: a small table of
// name, VEd, Mx, My with buttons to add and remove rows; at least one row.
#pragma once

#include <QWidget>
#include <vector>

#include "engine/zapisi.h"

class QPushButton;
class QTableWidget;

class TKombinacijeTablica : public QWidget {
  Q_OBJECT
 public:
  explicit TKombinacijeTablica(QWidget* Roditelj = nullptr);

  // Writes the rows into Ulaz: the first row's VEd, Mx, My, and with more than
  // one row the whole list. Throws std::runtime_error naming the row and field.
  void CitajU(TUlaz& Ulaz) const;
  // Replaces the rows; an empty list leaves one default row.
  void Postavi(const std::vector<TKombinacija>& Lista);
  // Mx and My are typed only when beta comes from the moments; their text stays.
  void OmoguciMomente(bool Omoguci);
  int BrojRedova() const;

 private:
  void DodajRed(const TKombinacija& k);
  void OsvjeziGumbe();

  QTableWidget* Tablica = nullptr;
  QPushButton* GumbDodaj = nullptr;
  QPushButton* GumbUkloni = nullptr;
  bool Momenti = false;
};
