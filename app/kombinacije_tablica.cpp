/*
 * Holds the load combinations as a table of text cells and turns them into numbers only on demand.
 * TModelKombinacija keeps each row as four strings and serves them to the QTableView.
 * TKombinacijeTablica places that view and two buttons, keeps the remove button disabled at one
 * row, and emits Promijenjena for typed cells and added or removed rows. Postavi fills the rows
 * from numbers formatted by Tekst, and CitajU parses them back into the input.
 */
#include "app/kombinacije_tablica.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <string>
#include <unordered_set>

#include "app/citaj_broj.h"
#include "engine/tekst/format_broj.h"
#include "projekt/model_projekta.h"

namespace {

// These indices are both the view's column numbers and the positions in each row's array and in
// the two text tables below.
enum TStupac { tkNaziv = 0, tkVEd = 1, tkMx = 2, tkMy = 3 };
const char* const NasloviStupaca[] = {"Naziv", "VEd [kN]", "Mx [kNm]", "My [kNm]"};
// What each cell holds, shown as its tooltip.
const char* const OpisiStupaca[] = {
    "Naziv kombinacije opterećenja (kao u programu za proračun ploče).",
    "VEd: proračunska reakcija stupa [kN], > 0 (6.4.3(3)).",
    "Mx: moment oko osi x prenesen u stup [kNm]; ulazi u beta samo \"Iz momenata\" (6.4.3(3)).",
    "My: moment oko osi y prenesen u stup [kNm]; ulazi u beta samo \"Iz momenata\" (6.4.3(3)).",
};

// Numbers as the user would type them: decimal comma, no trailing zeros.
QString Tekst(double x) {
  std::string s = FormatBroj(x, 3);
  // Zeros are trimmed only after a comma: "2,500" becomes "2,5" and "3,000" becomes "3", while
  // "100" keeps its zeros.
  if (s.find(',') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == ',') s.pop_back();
  }
  return QString::fromStdString(s);
}

}  // namespace

int TModelKombinacija::rowCount(const QModelIndex& Roditelj) const {
  // A flat table: a valid parent has no children.
  return Roditelj.isValid() ? 0 : static_cast<int>(Redovi_.size());
}

int TModelKombinacija::columnCount(const QModelIndex& Roditelj) const { return Roditelj.isValid() ? 0 : 4; }

QVariant TModelKombinacija::data(const QModelIndex& Indeks, int Uloga) const {
  if (!Indeks.isValid() || static_cast<std::size_t>(Indeks.row()) >= Redovi_.size()) return {};
  if (Uloga == Qt::DisplayRole || Uloga == Qt::EditRole)
    return Redovi_[static_cast<std::size_t>(Indeks.row())][static_cast<std::size_t>(Indeks.column())];
  if (Uloga == Qt::ToolTipRole) return QString::fromUtf8(OpisiStupaca[Indeks.column()]);
  return {};
}

QVariant TModelKombinacija::headerData(int Odjeljak, Qt::Orientation Smjer, int Uloga) const {
  // Row headers count from 1, so row 0 shows "1", the same number CitajU puts in its error
  // messages.
  if (Smjer == Qt::Vertical) return Uloga == Qt::DisplayRole ? QVariant(Odjeljak + 1) : QVariant();
  if (Odjeljak < 0 || Odjeljak > 3) return {};
  if (Uloga == Qt::DisplayRole) return QString::fromUtf8(NasloviStupaca[Odjeljak]);
  if (Uloga == Qt::ToolTipRole) return QString::fromUtf8(OpisiStupaca[Odjeljak]);
  return {};
}

bool TModelKombinacija::setData(const QModelIndex& Indeks, const QVariant& Vrijednost, int Uloga) {
  if (!Indeks.isValid() || Uloga != Qt::EditRole || static_cast<std::size_t>(Indeks.row()) >= Redovi_.size())
    return false;
  QString& Celija = Redovi_[static_cast<std::size_t>(Indeks.row())][static_cast<std::size_t>(Indeks.column())];
  const QString Novo = Vrijednost.toString();
  // An unchanged text emits no dataChanged, so retyping a cell's own value is not reported as an
  // edit.
  if (Celija == Novo) return true;
  Celija = Novo;
  // The roles include EditRole, which is what the widget's dataChanged handler treats as an edit.
  emit dataChanged(Indeks, Indeks, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags TModelKombinacija::flags(const QModelIndex& Indeks) const {
  if (!Indeks.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEditable;
  // Without Momenti the moment cells lose ItemIsEnabled, so they show greyed and cannot be edited,
  // but their text is kept.
  if ((Indeks.column() == tkMx || Indeks.column() == tkMy) && !Momenti) return f;
  return f | Qt::ItemIsEnabled;
}

void TModelKombinacija::Postavi(std::vector<std::array<QString, 4>> Novi) {
  beginResetModel();
  Redovi_ = std::move(Novi);
  endResetModel();
}

void TModelKombinacija::DodajKopiju() {
  // An empty table starts from a blank name and zeros; otherwise the last row's numbers are
  // copied.
  std::array<QString, 4> Red = Redovi_.empty() ? std::array<QString, 4>{{{}, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}}
                                               : Redovi_.back();
  std::unordered_set<QString> Nazivi;
  for (const auto& r : Redovi_) Nazivi.insert(r[tkNaziv].trimmed());
  // The name search starts at the row count plus one. With rows K1 and K3, K3 is tried and taken,
  // so the new row is named K4.
  for (std::size_t n = Redovi_.size() + 1;; ++n) {
    Red[tkNaziv] = QStringLiteral("K%1").arg(n);
    if (!Nazivi.count(Red[tkNaziv])) break;
  }
  const int r = rowCount();
  beginInsertRows({}, r, r);
  Redovi_.push_back(std::move(Red));
  endInsertRows();
}

void TModelKombinacija::Ukloni(int Red) {
  if (Red < 0 || Red >= rowCount()) return;
  beginRemoveRows({}, Red, Red);
  Redovi_.erase(Redovi_.begin() + Red);
  endRemoveRows();
}

void TModelKombinacija::OmoguciMomente(bool Omoguci) {
  if (Momenti == Omoguci) return;
  Momenti = Omoguci;
  // The empty role list makes the view re-read the flags of the Mx and My cells. It carries no
  // EditRole, so Promijenjena is not emitted.
  if (!Redovi_.empty()) emit dataChanged(index(0, tkMx), index(rowCount() - 1, tkMy), {});
}

// The number columns as wide as their headings in the header's own font (a
// style may make it bold); the name takes what is left.
void TKombinacijeTablica::PrilagodiStupce() {
  // Each number column is at least 62 pixels wide, even when its heading needs less.
  for (int s = tkVEd; s <= tkMy; ++s)
    Tablica->setColumnWidth(s, std::max(62, Tablica->horizontalHeader()->sectionSizeHint(s)));
}

void TKombinacijeTablica::changeEvent(QEvent* Dogadjaj) {
  // The header's size hint depends on its font, so the widths are measured again after a font or
  // style change.
  if (Dogadjaj->type() == QEvent::FontChange || Dogadjaj->type() == QEvent::StyleChange) PrilagodiStupce();
  QWidget::changeEvent(Dogadjaj);
}

TKombinacijeTablica::TKombinacijeTablica(QWidget* Roditelj) : QWidget(Roditelj) {
  setObjectName(QStringLiteral("Kombinacije"));
  Model_ = new TModelKombinacija(this);
  Tablica = new QTableView(this);
  Tablica->setObjectName(QStringLiteral("TablicaKombinacija"));
  Tablica->setModel(Model_);
  // Tab moves on to the next control; the arrows move between cells.
  Tablica->setTabKeyNavigation(false);
  Tablica->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Tablica->verticalHeader()->setDefaultSectionSize(20);
  Tablica->verticalHeader()->setMinimumWidth(22);
  Tablica->horizontalHeader()->setFixedHeight(20);
  Tablica->horizontalHeader()->setSectionResizeMode(tkNaziv, QHeaderView::Stretch);
  PrilagodiStupce();
  // The layout is fixed: a 104-pixel table, then buttons 22 pixels high at y 108, for a height of
  // 130 in all.
  Tablica->setGeometry(0, 0, 312, 104);

  GumbDodaj = new QPushButton(QStringLiteral("Dodaj kombinaciju"), this);
  GumbDodaj->setObjectName(QStringLiteral("GumbDodajKombinaciju"));
  GumbDodaj->setGeometry(0, 108, 150, 22);
  GumbUkloni = new QPushButton(QStringLiteral("Ukloni kombinaciju"), this);
  GumbUkloni->setObjectName(QStringLiteral("GumbUkloniKombinaciju"));
  GumbUkloni->setGeometry(162, 108, 150, 22);
  setFixedSize(312, 130);

  connect(GumbDodaj, &QPushButton::clicked, this, [this] {
    Model_->DodajKopiju();
    OsvjeziGumbe();
    // The cursor moves to the VEd cell of the new row.
    Tablica->setCurrentIndex(Model_->index(Model_->rowCount() - 1, tkVEd));
    emit Promijenjena();
  });
  connect(GumbUkloni, &QPushButton::clicked, this, [this] {
    if (Model_->rowCount() <= 1) return;
    const int Red = Tablica->currentIndex().row();
    // The current row is removed, or the last row when no cell is current.
    Model_->Ukloni(Red >= 0 ? Red : Model_->rowCount() - 1);
    OsvjeziGumbe();
    emit Promijenjena();
  });
  connect(Model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& Uloge) {
            // enabling the moment cells changes flags only, which is no edit
            if (Uloge.contains(Qt::EditRole)) emit Promijenjena();
          });

  // Starts with one default row, so the table is never empty.
  Postavi({});
}

int TKombinacijeTablica::BrojRedova() const { return Model_->rowCount(); }

void TKombinacijeTablica::OsvjeziGumbe() { GumbUkloni->setEnabled(Model_->rowCount() > 1); }

void TKombinacijeTablica::Postavi(const std::vector<TKombinacija>& Lista) {
  std::vector<std::array<QString, 4>> Redovi;
  Redovi.reserve(std::max<std::size_t>(Lista.size(), 1));
  if (Lista.empty()) {
    const TUlaz z = ZadaniUlaz();
    Redovi.push_back({QStringLiteral("K1"), Tekst(z.VEd), Tekst(z.Mx), Tekst(z.My)});
  }
  for (const TKombinacija& k : Lista)
    Redovi.push_back({QString::fromStdString(k.Naziv), Tekst(k.VEd), Tekst(k.Mx), Tekst(k.My)});
  Model_->Postavi(std::move(Redovi));
  OsvjeziGumbe();
}

void TKombinacijeTablica::OmoguciMomente(bool Omoguci) { Model_->OmoguciMomente(Omoguci); }

void TKombinacijeTablica::CitajU(TUlaz& Ulaz) const {
  std::vector<TKombinacija> Lista;
  Lista.reserve(Model_->Redovi().size());
  // A 1-based row number, used only to name the row in an error message.
  int r = 0;
  for (const auto& Red : Model_->Redovi()) {
    ++r;
    // "Neispravan broj u polju: kombinacija 2, Mx [kNm]"
    const auto Broj = [&](int s) {
      return CitajBroj(Red[static_cast<std::size_t>(s)].toStdString(),
                       "kombinacija " + std::to_string(r) + ", " + NasloviStupaca[s]);
    };
    TKombinacija k;
    k.Naziv = Obrezi(Red[tkNaziv].toStdString());
    k.VEd = Broj(tkVEd);
    k.Mx = Broj(tkMx);
    k.My = Broj(tkMy);
    Lista.push_back(std::move(k));
  }
  // Every cell is read before Ulaz is touched, so a bad number throws and leaves Ulaz unchanged,
  // and an empty table changes nothing.
  if (Lista.empty()) return;
  Ulaz.Kombinacije = std::move(Lista);
  UskladiOpterecenje(Ulaz);
}
