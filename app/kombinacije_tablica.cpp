#include "app/kombinacije_tablica.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <string>

#include "app/citaj_broj.h"
#include "engine/format_broj.h"

namespace {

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
  if (s.find(',') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == ',') s.pop_back();
  }
  return QString::fromStdString(s);
}

}  // namespace

TKombinacijeTablica::TKombinacijeTablica(QWidget* Roditelj) : QWidget(Roditelj) {
  setObjectName(QStringLiteral("Kombinacije"));
  Tablica = new QTableWidget(0, 4, this);
  Tablica->setObjectName(QStringLiteral("TablicaKombinacija"));
  QStringList Naslovi;
  for (const char* n : NasloviStupaca) Naslovi << QString::fromUtf8(n);
  Tablica->setHorizontalHeaderLabels(Naslovi);
  for (int s = tkNaziv; s <= tkMy; ++s)
    Tablica->horizontalHeaderItem(s)->setToolTip(QString::fromUtf8(OpisiStupaca[s]));
  Tablica->verticalHeader()->setDefaultSectionSize(20);
  Tablica->verticalHeader()->setFixedWidth(22);
  Tablica->horizontalHeader()->setFixedHeight(20);
  Tablica->setColumnWidth(tkNaziv, 86);
  for (int s = tkVEd; s <= tkMy; ++s) Tablica->setColumnWidth(s, 62);
  Tablica->setGeometry(0, 0, 312, 104);

  GumbDodaj = new QPushButton(QStringLiteral("Dodaj kombinaciju"), this);
  GumbDodaj->setObjectName(QStringLiteral("GumbDodajKombinaciju"));
  GumbDodaj->setGeometry(0, 108, 150, 22);
  GumbUkloni = new QPushButton(QStringLiteral("Ukloni kombinaciju"), this);
  GumbUkloni->setObjectName(QStringLiteral("GumbUkloniKombinaciju"));
  GumbUkloni->setGeometry(162, 108, 150, 22);
  setFixedSize(312, 130);

  connect(GumbDodaj, &QPushButton::clicked, this, [this] {
    std::string naziv = "K";  // appended, not operator+: GCC 12 -Wrestrict false positive
    naziv += std::to_string(Tablica->rowCount() + 1);
    DodajRed({naziv, 0, 0, 0});
    Tablica->setCurrentCell(Tablica->rowCount() - 1, tkVEd);
  });
  connect(GumbUkloni, &QPushButton::clicked, this, [this] {
    if (Tablica->rowCount() <= 1) return;
    const int Red = Tablica->currentRow();
    Tablica->removeRow(Red >= 0 ? Red : Tablica->rowCount() - 1);
    OsvjeziGumbe();
  });

  Postavi({});
}

int TKombinacijeTablica::BrojRedova() const { return Tablica->rowCount(); }

void TKombinacijeTablica::DodajRed(const TKombinacija& k) {
  const int Red = Tablica->rowCount();
  Tablica->insertRow(Red);
  Tablica->setItem(Red, tkNaziv, new QTableWidgetItem(QString::fromStdString(k.Naziv)));
  Tablica->setItem(Red, tkVEd, new QTableWidgetItem(Tekst(k.VEd)));
  Tablica->setItem(Red, tkMx, new QTableWidgetItem(Tekst(k.Mx)));
  Tablica->setItem(Red, tkMy, new QTableWidgetItem(Tekst(k.My)));
  for (int s = tkNaziv; s <= tkMy; ++s) Tablica->item(Red, s)->setToolTip(QString::fromUtf8(OpisiStupaca[s]));
  OmoguciMomente(Momenti);
  OsvjeziGumbe();
}

void TKombinacijeTablica::OsvjeziGumbe() { GumbUkloni->setEnabled(Tablica->rowCount() > 1); }

void TKombinacijeTablica::Postavi(const std::vector<TKombinacija>& Lista) {
  Tablica->setRowCount(0);
  if (Lista.empty()) {
    const TUlaz z = ZadaniUlaz();
    DodajRed({"K1", z.VEd, z.Mx, z.My});
  }
  for (const TKombinacija& k : Lista) DodajRed(k);
}

void TKombinacijeTablica::OmoguciMomente(bool Omoguci) {
  Momenti = Omoguci;
  for (int r = 0; r < Tablica->rowCount(); ++r)
    for (const int s : {tkMx, tkMy})
      if (QTableWidgetItem* c = Tablica->item(r, s))
        c->setFlags(Omoguci ? c->flags() | Qt::ItemIsEnabled : c->flags() & ~Qt::ItemIsEnabled);
}

void TKombinacijeTablica::CitajU(TUlaz& Ulaz) const {
  std::vector<TKombinacija> Lista;
  for (int r = 0; r < Tablica->rowCount(); ++r) {
    const auto Celija = [&](int s) {
      const QTableWidgetItem* c = Tablica->item(r, s);
      return c ? c->text().toStdString() : std::string();
    };
    // "Neispravan broj u polju: kombinacija 2, Mx [kNm]"
    const auto Broj = [&](int s) {
      return CitajBroj(Celija(s), "kombinacija " + std::to_string(r + 1) + ", " + NasloviStupaca[s]);
    };
    TKombinacija k;
    k.Naziv = Obrezi(Celija(tkNaziv));
    k.VEd = Broj(tkVEd);
    k.Mx = Broj(tkMx);
    k.My = Broj(tkMy);
    Lista.push_back(std::move(k));
  }
  if (Lista.empty()) return;
  Ulaz.VEd = Lista.front().VEd;
  Ulaz.Mx = Lista.front().Mx;
  Ulaz.My = Lista.front().My;
  // one row is the single column of old, whatever its name
  if (Lista.size() > 1)
    Ulaz.Kombinacije = std::move(Lista);
  else
    Ulaz.Kombinacije.clear();
}
