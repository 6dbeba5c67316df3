/*
 * Edits the project's eight text fields as one form. Redovi pairs each label and object name with
 * a pointer to a TPodaciProjekta member, in the same order as Polja. The constructor and Podaci
 * walk both by index: the constructor fills each edit from its member, and Podaci writes each
 * trimmed text back.
 */
#include "app/dijalog_podataka_projekta.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct TRedPodataka {
  const char* Oznaka;
  const char* Ime;  // object name of the edit
  // The string member of TPodaciProjekta that this row edits.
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
  Obrazac->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  // Wide enough for the longest text, within the screen.
  int Sirina = fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48;
  // Polja's size of 8 must equal the number of rows in Redovi, since the two are indexed together.
  for (std::size_t i = 0; i < Polja.size(); ++i) {
    Polja[i] = new QLineEdit(QString::fromStdString(Podaci.*(Redovi[i].Clan)), this);
    Polja[i]->setObjectName(QLatin1String(Redovi[i].Ime));
    // The width grows to fit the longest starting text plus 24 pixels of margin.
    Sirina = std::max(Sirina, Polja[i]->fontMetrics().horizontalAdvance(Polja[i]->text()) + 24);
    Obrazac->addRow(QString::fromUtf8(Redovi[i].Oznaka), Polja[i]);
  }
  // Example: 48 widths of a 7 px 'x' give 336; a 500 px name raises this to 524; a 600 px wide
  // screen then caps it at 450.
  if (const QScreen* Zaslon = screen()) Sirina = std::min(Sirina, Zaslon->availableGeometry().width() * 3 / 4);
  for (QLineEdit* p : Polja) p->setMinimumWidth(Sirina);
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
