#include "app/dijalog_podataka_projekta.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

struct TRedPodataka {
  const char* Oznaka;
  const char* Ime;  // object name of the edit
  std::string TPodaciProjekta::*Clan;
};

const TRedPodataka Redovi[] = {
    {"Naziv projekta", "Naziv", &TPodaciProjekta::Naziv},
    {"Lokacija", "Lokacija", &TPodaciProjekta::Lokacija},
    {"Naručitelj", "Narucitelj", &TPodaciProjekta::Narucitelj},
    {"Projektant", "Projektant", &TPodaciProjekta::Projektant},
    {"Kontrolor", "Kontrolor", &TPodaciProjekta::Kontrolor},
    {"Tvrtka", "Tvrtka", &TPodaciProjekta::Tvrtka},
    {"Broj projekta", "BrojProjekta", &TPodaciProjekta::BrojProjekta},
    {"Revizija", "Revizija", &TPodaciProjekta::Revizija},
};

}  // namespace

TDijalogPodatakaProjekta::TDijalogPodatakaProjekta(const TPodaciProjekta& Podaci, QWidget* Roditelj)
    : QDialog(Roditelj) {
  setWindowTitle(QStringLiteral("Podaci o projektu"));
  auto* Raspored = new QVBoxLayout(this);
  auto* Obrazac = new QFormLayout;
  for (std::size_t i = 0; i < Polja.size(); ++i) {
    Polja[i] = new QLineEdit(QString::fromStdString(Podaci.*(Redovi[i].Clan)), this);
    Polja[i]->setObjectName(QLatin1String(Redovi[i].Ime));
    Polja[i]->setMinimumWidth(280);
    Obrazac->addRow(QString::fromUtf8(Redovi[i].Oznaka), Polja[i]);
  }
  Raspored->addLayout(Obrazac);
  auto* Gumbi = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Gumbi->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Odustani"));
  connect(Gumbi, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Gumbi, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Raspored->addWidget(Gumbi);
}

TPodaciProjekta TDijalogPodatakaProjekta::Podaci() const {
  TPodaciProjekta p;
  for (std::size_t i = 0; i < Polja.size(); ++i)
    p.*(Redovi[i].Clan) = Polja[i]->text().trimmed().toStdString();
  return p;
}
