// The project's columns as a table: a model over TModelProjekta (no widgets per
// row), a proxy that sorts and filters it, and the counts of the status line.
#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include "projekt/model_projekta.h"

// The outcome and η right after the label: a narrow window still shows them.
enum TStupacProjekta {
  spOznaka,
  spIshod,
  spEta,
  spProvjera,
  spElement,
  sph,
  spKombinacija,
  spVEd,
  spBeta,
  BrojStupacaProjekta
};

class TTablicaProjekta : public QAbstractTableModel {
  Q_OBJECT
 public:
  // Sorts numbers as numbers and outcomes by severity.
  static constexpr int UlogaRedoslijeda = Qt::UserRole + 1;

  explicit TTablicaProjekta(const TModelProjekta& Model, QObject* Roditelj = nullptr);

  int rowCount(const QModelIndex& Roditelj = {}) const override;
  int columnCount(const QModelIndex& Roditelj = {}) const override;
  QVariant data(const QModelIndex& Indeks, int Uloga) const override;
  QVariant headerData(int Odjeljak, Qt::Orientation Smjer, int Uloga) const override;

  // After columns were added or removed: the rows anew.
  void Preuredi();
  // After inputs or results changed: every row repainted, the selection stays.
  void Osvjezi();
  void OsvjeziRed(std::size_t i);

 private:
  const TModelProjekta& Model;
};

class TFilterProjekta : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit TFilterProjekta(const TModelProjekta& Model, QObject* Roditelj = nullptr);
  // Labels that contain Tekst, without regard to case.
  void PostaviTekst(const QString& Tekst);
  // Only "NE ZADOVOLJAVA" and "greška u podacima".
  void PostaviSamoNeispravne(bool Da);
  // The column on screen stays listed whatever an edit makes of it, until another
  // is chosen (-1: none); the one kept before leaves the list after this event.
  void Zadrzi(long Red);

 protected:
  bool filterAcceptsRow(int Red, const QModelIndex& Roditelj) const override;

 private:
  const TModelProjekta& Model;
  QString Tekst;
  bool SamoNeispravni = false;
  long Zadrzan = -1;
};

// "50 stupova: 31 zadovoljava, 12 uz armaturu, 6 NE ZADOVOLJAVA, 1 greška".
QString StatusProjekta(const TModelProjekta& Model);
