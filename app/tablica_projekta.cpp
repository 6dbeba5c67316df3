/*
 * Builds the project table, a sorting and filtering proxy over it, and the status-line summary.
 * The model holds only a reference to TModelProjekta and reads each cell from Model.Stup when a
 * view asks. Views learn of changes only through Preuredi, Osvjezi and OsvjeziRed. Sorting goes
 * through UlogaRedoslijeda, which gives numbers as numbers and ranks outcomes by Tezina before η.
 * The proxy hides rows by label text and by outcome, and Zadrzi can keep one row visible in spite
 * of both filters.
 */
#include "app/tablica_projekta.h"

#include <algorithm>

#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "app/duljina_oznake.h"
#include "engine/tekst/format_broj.h"
#include "engine/provjera.h"
#include "engine/tekst/sklonidba.h"

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

// A column not calculated, and any value not listed, falls back to grey.
QColor BojaIshoda(TIshodStupa Ishod) {
  switch (Ishod) {
    case TIshodStupa::Zadovoljava: return {0x2e, 0x9e, 0x44};
    case TIshodStupa::PotrebnaArmatura: return {0xc0, 0x80, 0x00};
    case TIshodStupa::NeZadovoljava: return {0xd0, 0x20, 0x20};
    case TIshodStupa::Greska: return {0x70, 0x30, 0x90};
    case TIshodStupa::NijeProracunat: break;
  }
  return {0x80, 0x80, 0x80};
}

// A round mark of the outcome's colour.
QIcon Oznaka(TIshodStupa Ishod) {
  // Each icon is drawn once, on first request, and kept for the life of the program; the outcome's
  // integer value indexes the array.
  static QIcon Ikone[5];
  QIcon& ikona = Ikone[static_cast<int>(Ishod)];
  if (ikona.isNull()) {
    QPixmap Slika(12, 12);
    Slika.fill(Qt::transparent);
    QPainter p(&Slika);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(BojaIshoda(Ishod));
    p.drawEllipse(1, 1, 10, 10);
    // The painter is ended before the pixmap is copied into the icon, so the drawing is complete
    // when it is copied.
    p.end();
    ikona = QIcon(Slika);
  }
  return ikona;
}

// Worst first when sorted descending.
int Tezina(TIshodStupa Ishod) {
  switch (Ishod) {
    case TIshodStupa::NijeProracunat: return 0;
    case TIshodStupa::Zadovoljava: return 1;
    case TIshodStupa::PotrebnaArmatura: return 2;
    case TIshodStupa::NeZadovoljava: return 3;
    case TIshodStupa::Greska: return 4;
  }
  return 0;
}

// The deciding combination, or nullptr when there is no result or Rez.Mjerodavna is negative or
// past the end of Kombinacije.
const TRezKombinacije* Mjerodavna(const TStupProjekta& s) {
  if (!s.ImaRezultat || s.Rez.Mjerodavna < 0 ||
      static_cast<std::size_t>(s.Rez.Mjerodavna) >= s.Rez.Kombinacije.size())
    return nullptr;
  return &s.Rez.Kombinacije[static_cast<std::size_t>(s.Rez.Mjerodavna)];
}

// Both arrays follow the order of TStupacProjekta, so a section number indexes them directly.
const char* const Naslovi[BrojStupacaProjekta] = {
    "Oznaka", "Ishod", "η max", "Provjera", "Element", "h [mm]", "Mjerodavna", "VEd [kN]", "β"};
const char* const Opisi[BrojStupacaProjekta] = {
    "Oznaka stupa.",
    "Ishod proračuna stupa.",
    "Najveća iskorištenost provjera o kojima ishod ovisi.",
    "Provjera koja je mjerodavna.",
    "Položaj i presjek stupa.",
    "Debljina ploče.",
    "Kombinacija opterećenja s najvećim β·VEd.",
    "VEd mjerodavne kombinacije.",
    "Koeficijent β mjerodavne kombinacije (6.4.3).",
};

}  // namespace

TTablicaProjekta::TTablicaProjekta(const TModelProjekta& Model, QObject* Roditelj)
    : QAbstractTableModel(Roditelj), Model(Model) {}

int TTablicaProjekta::rowCount(const QModelIndex& Roditelj) const {
  return Roditelj.isValid() ? 0 : static_cast<int>(Model.BrojStupova());
}

int TTablicaProjekta::columnCount(const QModelIndex& Roditelj) const {
  return Roditelj.isValid() ? 0 : BrojStupacaProjekta;
}

QVariant TTablicaProjekta::headerData(int Odjeljak, Qt::Orientation Smjer, int Uloga) const {
  if (Smjer != Qt::Horizontal || Odjeljak < 0 || Odjeljak >= BrojStupacaProjekta) return {};
  if (Uloga == Qt::DisplayRole) return QString::fromUtf8(Naslovi[Odjeljak]);
  if (Uloga == Qt::ToolTipRole) return QString::fromUtf8(Opisi[Odjeljak]);
  return {};
}

QVariant TTablicaProjekta::data(const QModelIndex& Indeks, int Uloga) const {
  if (!Indeks.isValid() || static_cast<std::size_t>(Indeks.row()) >= Model.BrojStupova()) return {};
  const TStupProjekta& s = Model.Stup(static_cast<std::size_t>(Indeks.row()));
  const TIshodStupa Ishod = IshodStupa(s);
  const TRezKombinacije* k = Mjerodavna(s);
  // Numeric columns are right aligned, the others left.
  const bool Broj = Indeks.column() == sph || Indeks.column() == spVEd || Indeks.column() == spBeta ||
                    Indeks.column() == spEta;
  switch (Uloga) {
    case Qt::DisplayRole:
      switch (Indeks.column()) {
        case spOznaka: return PrikazOznake(s.Ulaz.Oznaka);
        case spElement: return Tekst(OpisElementa(s.Ulaz));
        case sph: return Tekst(FormatBroj(s.Ulaz.h, 0));
        // A combination without a name is shown as K1.
        case spKombinacija: return k ? Tekst(k->Naziv.empty() ? std::string("K1") : k->Naziv) : QString();
        case spVEd: return k ? Tekst(FormatBroj(k->VEd, 1)) : QString();
        case spBeta: return s.ImaRezultat ? Tekst(FormatBroj(s.Rez.beta, 3)) : QString();
        case spEta: return s.ImaRezultat ? Tekst(EtaTekst(s.Rez)) : QString();
        case spProvjera: return s.ImaRezultat ? Tekst(NazivProvjere(s.Rez)) : QString();
        case spIshod: return Tekst(TekstIshoda(Ishod));
      }
      return {};
    // Sort keys: a missing value is -1.0, so rows without a result gather at one end.
    case UlogaRedoslijeda:
      // For spIshod the key is Tezina times 1e6 plus η capped at 1e5. A failed column with η 1.35
      // gives 3000001.35, and one with an error and no result gives 4000000. The cap keeps each
      // outcome inside its own band of 1e6.
      switch (Indeks.column()) {
        case sph: return s.Ulaz.h;
        case spVEd: return k ? k->VEd : -1.0;
        case spBeta: return s.ImaRezultat ? s.Rez.beta : -1.0;
        case spEta: return s.ImaRezultat ? NajvecaIskoristenost(s.Rez) : -1.0;
        // a rule without a ratio (η infinite) sorts as the worst of its outcome
        case spIshod: return Tezina(Ishod) * 1e6 + (s.ImaRezultat ? std::min(NajvecaIskoristenost(s.Rez), 1e5) : 0.0);
        // Other columns sort by their display text, compared without regard to case as the proxy
        // sets.
        default: return data(Indeks, Qt::DisplayRole);
      }
    case Qt::TextAlignmentRole:
      return Broj ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      if (Indeks.column() == spIshod) return QBrush(BojaIshoda(Ishod));
      return {};
    case Qt::DecorationRole:
      if (Indeks.column() == spIshod) return Oznaka(Ishod);
      return {};
    case Qt::ToolTipRole:
      // Every cell of a column with an error shows the error text as its tooltip.
      if (!s.Greska.empty()) return Tekst(s.Greska);
      return {};
  }
  return {};
}

void TTablicaProjekta::Preuredi() {
  // Nothing changes between begin and end: the model holds no rows of its own, so the reset makes
  // views read the row count and every cell again.
  beginResetModel();
  endResetModel();
}

void TTablicaProjekta::Osvjezi() {
  // With no rows index(-1, …) would be invalid, so no signal is sent.
  if (Model.BrojStupova() == 0) return;
  emit dataChanged(index(0, 0), index(rowCount() - 1, BrojStupacaProjekta - 1));
}

void TTablicaProjekta::OsvjeziRed(std::size_t i) {
  // A row index past the model's columns is ignored.
  if (i >= Model.BrojStupova()) return;
  const int r = static_cast<int>(i);
  emit dataChanged(index(r, 0), index(r, BrojStupacaProjekta - 1));
}

TFilterProjekta::TFilterProjekta(const TModelProjekta& Model, QObject* Roditelj)
    : QSortFilterProxyModel(Roditelj), Model(Model) {
  // Sorting uses the numeric keys of data rather than the display text.
  setSortRole(TTablicaProjekta::UlogaRedoslijeda);
  setSortCaseSensitivity(Qt::CaseInsensitive);
  setSortLocaleAware(false);
  // Rows are filtered and sorted again whenever the source reports changed data.
  setDynamicSortFilter(true);
}

// A new filter is the user's choice: the column on screen keeps no place in it.
void TFilterProjekta::PostaviTekst(const QString& Novi) {
  // Surrounding spaces are ignored, so " S1 " finds the same labels as "S1".
  Tekst = Novi.trimmed();
  Zadrzan = -1;
  invalidateRowsFilter();
}

void TFilterProjekta::PostaviSamoNeispravne(bool Da) {
  SamoNeispravni = Da;
  Zadrzan = -1;
  invalidateRowsFilter();
}

// Filtered at once, the row under a click would move while the view still
// finishes that click: the previous one goes after the event.
void TFilterProjekta::Zadrzi(long Red) {
  if (Red == Zadrzan) return;
  Zadrzan = Red;
  // Queued, so the filter runs after the current event; a repeated Red returns early above and
  // schedules nothing.
  QMetaObject::invokeMethod(this, [this] { invalidateRowsFilter(); }, Qt::QueuedConnection);
}

bool TFilterProjekta::filterAcceptsRow(int Red, const QModelIndex&) const {
  if (Red < 0 || static_cast<std::size_t>(Red) >= Model.BrojStupova()) return false;
  // The kept row passes before either filter is checked.
  if (Red == Zadrzan) return true;
  const TStupProjekta& s = Model.Stup(static_cast<std::size_t>(Red));
  if (SamoNeispravni) {
    const TIshodStupa i = IshodStupa(s);
    // When SamoNeispravni is set, only failed columns and columns with an error pass.
    if (i != TIshodStupa::NeZadovoljava && i != TIshodStupa::Greska) return false;
  }
  // An empty text lets every label through.
  return Tekst.isEmpty() || QString::fromStdString(s.Ulaz.Oznaka).contains(Tekst, Qt::CaseInsensitive);
}

QString StatusProjekta(const TModelProjekta& Model) {
  // One counter per outcome, indexed by its integer value.
  long long Broj[5] = {};
  for (std::size_t i = 0; i < Model.BrojStupova(); ++i) ++Broj[static_cast<int>(IshodStupa(Model.Stup(i)))];
  QStringList Dijelovi;
  const auto Dodaj = [&](TIshodStupa i, const char* Opis) {
    // Only non-zero counts are listed, in this fixed order: 2 satisfied and 1 not calculated give
    // "2 zadovoljava, 1 nije proračunato".
    if (const long long n = Broj[static_cast<int>(i)]) Dijelovi << QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(Opis));
  };
  Dodaj(TIshodStupa::Zadovoljava, "zadovoljava");
  Dodaj(TIshodStupa::PotrebnaArmatura, "uz armaturu");
  Dodaj(TIshodStupa::NeZadovoljava, "NE ZADOVOLJAVA");
  Dodaj(TIshodStupa::Greska, "greška");
  Dodaj(TIshodStupa::NijeProracunat, "nije proračunato");
  // With no columns the list of parts is empty and nothing follows the colon.
  return Tekst(BrojIImenica(static_cast<long long>(Model.BrojStupova()), ImStup)) + QStringLiteral(": ") +
         Dijelovi.join(QStringLiteral(", "));
}
