// The load combinations of the column in the input panel: a table of name, VEd,
// Mx, My (a model and a view, so a long list shows at once) with buttons to add
// and remove rows; at least one row.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <array>
#include <vector>

#include "engine/zapisi.h"

class QPushButton;
class QTableView;

// The rows as typed: the text of each cell, read only by CitajU.
class TModelKombinacija : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex& Roditelj = {}) const override;
  int columnCount(const QModelIndex& Roditelj = {}) const override;
  QVariant data(const QModelIndex& Indeks, int Uloga) const override;
  QVariant headerData(int Odjeljak, Qt::Orientation Smjer, int Uloga) const override;
  bool setData(const QModelIndex& Indeks, const QVariant& Vrijednost, int Uloga) override;
  Qt::ItemFlags flags(const QModelIndex& Indeks) const override;

  void Postavi(std::vector<std::array<QString, 4>> Novi);
  // A copy of the last row named after the row count ("K2", "K3"...), at the end.
  void DodajKopiju();
  void Ukloni(int Red);
  void OmoguciMomente(bool Omoguci);
  const std::vector<std::array<QString, 4>>& Redovi() const { return Redovi_; }

 private:
  std::vector<std::array<QString, 4>> Redovi_;
  bool Momenti = false;
};

class TKombinacijeTablica : public QWidget {
  Q_OBJECT
 public:
  explicit TKombinacijeTablica(QWidget* Roditelj = nullptr);

  // Writes the rows into Ulaz (UskladiOpterecenje: every row and its name).
  // Throws std::runtime_error naming the row and field.
  void CitajU(TUlaz& Ulaz) const;
  // Replaces the rows; an empty list leaves one default row.
  void Postavi(const std::vector<TKombinacija>& Lista);
  // Mx and My are typed only when beta comes from the moments; their text stays.
  void OmoguciMomente(bool Omoguci);
  int BrojRedova() const;
  TModelKombinacija* Model() const { return Model_; }

 signals:
  // A cell was typed into or a row added or removed.
  void Promijenjena();

 protected:
  void changeEvent(QEvent* Dogadjaj) override;

 private:
  void OsvjeziGumbe();
  void PrilagodiStupce();

  TModelKombinacija* Model_ = nullptr;
  QTableView* Tablica = nullptr;
  QPushButton* GumbDodaj = nullptr;
  QPushButton* GumbUkloni = nullptr;
};
