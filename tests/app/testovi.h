// Each test file runs its own Qt Test class; main runs them all.
#pragma once

int TestoviCitajBroj(int argc, char** argv);
int TestoviLogo(int argc, char** argv);
int TestoviGlavniProzor(int argc, char** argv);
int TestoviAplikacija(int argc, char** argv);
int TestoviIzvjestajKlik(int argc, char** argv);
int TestoviOtvoriTablica(int argc, char** argv);
int TestoviKombinacijeTablica(int argc, char** argv);
int TestoviProjektProzor(int argc, char** argv);
int TestoviRadniStol(int argc, char** argv);
int TestoviUnosUTablici(int argc, char** argv);
int TestoviTlocrtKataProzor(int argc, char** argv);
int TestoviUvozIfc(int argc, char** argv);

#include <QAbstractItemModel>
#include <QTableView>
#include <QWidget>

// The cells of a table view of the window, by its object name.
inline QAbstractItemModel* ModelTablice(const QWidget* Prozor, const char* Ime) {
  auto* t = Prozor->findChild<QTableView*>(QLatin1String(Ime));
  return t ? t->model() : nullptr;
}
inline QString Celija(const QAbstractItemModel* m, int Red, int Stupac) {
  return m->data(m->index(Red, Stupac)).toString();
}
// As typing into the cell does.
inline void Upisi(QAbstractItemModel* m, int Red, int Stupac, const QString& Tekst) {
  m->setData(m->index(Red, Stupac), Tekst, Qt::EditRole);
}
