/*
 * Builds the input table of openings near a column, one row each, with a combo box for the type
 * and four text cells for x, y, a or D, and b. DodajRed and UkloniRed add and remove rows up to
 * MaxOtvora, and each ends in OsvjeziGumbe so the two buttons follow the row count. Otvori reads
 * the rows back as TOtvor values through CitajBroj. PostaviOtvore clears the table and rebuilds it
 * from such values through DodajRed. The type column keeps the width of its longest entry and is
 * measured again when the font changes.
 */
#include "app/otvori_tablica.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>
#include <string>

#include "app/citaj_broj.h"
#include "engine/tekst/format_broj.h"

namespace {

// Column indices of the table; scA holds a for a rectangle and D for a circle, so both shapes
// share one column.
enum TStupac { scVrsta = 0, scX = 1, scY = 2, scA = 3, scB = 4 };
// Single-line names used only in Otvori's error labels: row index 1, column y gives "otvor 2, y
// [mm]".
const char* const ImenaStupaca[] = {"Vrsta", "x [mm]", "y [mm]", "a / D [mm]", "b [mm]"};
// The headings in two lines, the unit under the name: whole in a narrow panel.
const char* const NasloviStupaca[] = {"Vrsta", "x\n[mm]", "y\n[mm]", "a / D\n[mm]", "b\n[mm]"};
// Index 0 is the rectangle and 1 the circle; Otvori and PostaviOtvore both rely on that order.
const QStringList VrsteOtvora = {QStringLiteral("pravokutni"), QStringLiteral("okrugli")};

// A number as cell text, through FormatBroj with 0 as its second argument.
QString Tekst(double v) { return QString::fromStdString(FormatBroj(v, 0)); }

}  // namespace

TOtvoriTablica::TOtvoriTablica(QWidget* Roditelj) : QWidget(Roditelj) {
  setObjectName(QStringLiteral("Otvori"));
  Tablica = new QTableWidget(0, 5, this);
  QStringList Zaglavlja;
  for (const char* Ime : NasloviStupaca) Zaglavlja << QString::fromUtf8(Ime);
  Tablica->setHorizontalHeaderLabels(Zaglavlja);
  Tablica->verticalHeader()->setDefaultSectionSize(22);
  Tablica->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Fixed, so the stretch of the other sections leaves the width that PrilagodiStupce sets.
  Tablica->horizontalHeader()->setSectionResizeMode(scVrsta, QHeaderView::Fixed);
  PrilagodiStupce();
  GumbDodaj = new QPushButton(QStringLiteral("Dodaj otvor"), this);
  GumbUkloni = new QPushButton(QStringLiteral("Ukloni otvor"), this);
  auto* Gumbi = new QHBoxLayout;
  Gumbi->addWidget(GumbDodaj);
  Gumbi->addWidget(GumbUkloni);
  auto* Raspored = new QVBoxLayout(this);
  Raspored->setContentsMargins(0, 0, 0, 0);
  Raspored->addWidget(Tablica);
  Raspored->addLayout(Gumbi);
  connect(GumbDodaj, &QPushButton::clicked, this, &TOtvoriTablica::DodajRed);
  connect(GumbUkloni, &QPushButton::clicked, this, &TOtvoriTablica::UkloniRed);
  OsvjeziGumbe();
}

void TOtvoriTablica::DodajRed() {
  // A full table takes no more rows even when the slot is called directly rather than through the
  // disabled button.
  if (Tablica->rowCount() >= MaxOtvora) return;
  const int r = Tablica->rowCount();
  Tablica->insertRow(r);
  auto* Vrsta = new QComboBox(Tablica);
  Vrsta->addItems(VrsteOtvora);
  Tablica->setCellWidget(r, scVrsta, Vrsta);
  // a 200 x 200 opening clear of any column the window accepts
  const QString Zadano[] = {QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("200"),
                            QStringLiteral("200")};
  // s - scX maps columns 1..4 to Zadano 0..3: x 1000, y 0, a 200, b 200.
  for (int s = scX; s <= scB; ++s) Tablica->setItem(r, s, new QTableWidgetItem(Zadano[s - scX]));
  OsvjeziGumbe();
}

void TOtvoriTablica::UkloniRed() {
  // With no current row the last row goes; with no rows r stays -1 and nothing is removed.
  int r = Tablica->currentRow();
  if (r < 0) r = Tablica->rowCount() - 1;
  if (r >= 0) Tablica->removeRow(r);
  OsvjeziGumbe();
}

// The type's list as wide as its longest name in the font it is shown in; the
// numbers share the rest.
void TOtvoriTablica::PrilagodiStupce() {
  // A throwaway combo box with the same font and items gives the width a real one in the table
  // needs.
  QComboBox Uzorak;
  Uzorak.setFont(font());
  Uzorak.addItems(VrsteOtvora);
  Tablica->horizontalHeader()->resizeSection(scVrsta, Uzorak.sizeHint().width());
}

void TOtvoriTablica::changeEvent(QEvent* Dogadjaj) {
  QWidget::changeEvent(Dogadjaj);
  // The width depends on the font, so a font change measures the column again.
  if (Dogadjaj->type() == QEvent::FontChange) PrilagodiStupce();
}

int TOtvoriTablica::BrojOtvora() const { return Tablica->rowCount(); }

void TOtvoriTablica::OsvjeziGumbe() {
  GumbDodaj->setEnabled(Tablica->rowCount() < MaxOtvora);
  GumbUkloni->setEnabled(Tablica->rowCount() > 0);
}

std::vector<TOtvor> TOtvoriTablica::Otvori() const {
  std::vector<TOtvor> r;
  for (int i = 0; i < Tablica->rowCount(); ++i) {
    const auto* Vrsta = qobject_cast<const QComboBox*>(Tablica->cellWidget(i, scVrsta));
    TOtvor o;
    // A missing combo box, or any index other than 1, reads as a rectangle.
    o.Vrsta = Vrsta && Vrsta->currentIndex() == 1 ? voOkrugli : voPravokutni;
    auto broj = [&](int s) {
      const QTableWidgetItem* c = Tablica->item(i, s);
      // A cell without an item reads as empty text, which CitajBroj then judges like any other.
      const std::string t = c ? c->text().toStdString() : std::string();
      return CitajBroj(t, "otvor " + std::to_string(i + 1) + ", " + ImenaStupaca[s]);
    };
    o.x = broj(scX);
    o.y = broj(scY);
    // A circle reads only D from the a / D column and ignores its b cell; a rectangle sets only a
    // and b.
    if (o.Vrsta == voOkrugli) {
      o.D = broj(scA);
    } else {
      o.a = broj(scA);
      o.b = broj(scB);
    }
    r.push_back(o);
  }
  return r;
}

void TOtvoriTablica::PostaviOtvore(const std::vector<TOtvor>& Otvori) {
  // Cleared first; openings past MaxOtvora are then dropped by the break below, without notice.
  Tablica->setRowCount(0);
  for (const TOtvor& o : Otvori) {
    if (Tablica->rowCount() >= MaxOtvora) break;
    DodajRed();
    const int r = Tablica->rowCount() - 1;
    const bool okrugli = o.Vrsta == voOkrugli;
    // DodajRed has just put a combo box in this row, so the cast finds one.
    qobject_cast<QComboBox*>(Tablica->cellWidget(r, scVrsta))->setCurrentIndex(okrugli ? 1 : 0);
    Tablica->item(r, scX)->setText(Tekst(o.x));
    Tablica->item(r, scY)->setText(Tekst(o.y));
    Tablica->item(r, scA)->setText(Tekst(okrugli ? o.D : o.a));
    // A circle's b cell is left empty.
    Tablica->item(r, scB)->setText(okrugli ? QString() : Tekst(o.b));
  }
  OsvjeziGumbe();
}
