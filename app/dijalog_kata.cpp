/*
 * Edits an optional floor plan: a checkbox for whether it exists, the slab thickness h, the
 * outline's vertex table, and a list of openings whose selected entry is shown in a shared editor
 * (a vertex table for a polygon, three fields for a circle). Otvori holds the openings and
 * Prikazan the one in the editor. Before the editor is reused for another opening, or a new one is
 * added, or everything is read, PreuzmiOtvor writes the editor's fields back into Otvori, and a
 * bad number keeps the current opening in place. OsvjeziPopis and PrikaziOtvor set the list with
 * its signals blocked, so the selection handler runs only for the user's own changes of selection.
 * accept reads everything through Procitaj, then asks before keeping a floor that GreskeKata finds
 * faulty.
 */
#include "app/dijalog_kata.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "app/citaj_broj.h"
#include "app/poruke_seam.h"
#include "engine/tekst/format_broj.h"
#include "kat/izvod_kata.h"

namespace {

QString Tekst(double x) { return QString::fromStdString(TekstBroja(x)); }

// Lines of two numbers, X and Y, split by a tab, a semicolon or blanks (a
// comma is the decimal one); a line of anything else is left out.
void ZalijepiVrhove(QTableWidget& t, const QString& Tekst) {
  // Pasting starts at the current row, or at row 0 when none is current; existing rows are
  // overwritten and the table grows as needed. Example: at row 2, "10\t20\n30;40,5\nX Y" fills
  // rows 2 and 3 and skips the last line. The cells keep the text as pasted.
  int r = std::max(t.currentRow(), 0);
  for (const QString& Linija : Tekst.split(QLatin1Char('\n'))) {
    const QStringList Dijelovi =
        Linija.trimmed().split(QRegularExpression(QStringLiteral("[\\t;\\s]+")), Qt::SkipEmptyParts);
    // Only the first two tokens count; a third on the same line is ignored.
    if (Dijelovi.size() < 2 || !ProcitajBroj(Dijelovi[0].toStdString()) || !ProcitajBroj(Dijelovi[1].toStdString()))
      continue;
    if (r >= t.rowCount()) t.setRowCount(r + 1);
    t.setItem(r, 0, new QTableWidgetItem(Dijelovi[0]));
    t.setItem(r, 1, new QTableWidgetItem(Dijelovi[1]));
    ++r;
  }
}

// A table of a polygon's vertices, X and Y in mm, with its add and remove buttons under it.
QTableWidget* TablicaVrhova(QWidget* Roditelj, QVBoxLayout* Raspored, const QString& Ime) {
  auto* t = new QTableWidget(0, 2, Roditelj);
  t->setObjectName(Ime);
  t->setHorizontalHeaderLabels({QStringLiteral("X [mm]"), QStringLiteral("Y [mm]")});
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  t->verticalHeader()->setDefaultSectionSize(20);
  Raspored->addWidget(t, 1);
  auto* Red = new QHBoxLayout;
  auto* Dodaj = new QPushButton(QStringLiteral("Dodaj vrh"), Roditelj);
  auto* Ukloni = new QPushButton(QStringLiteral("Ukloni vrh"), Roditelj);
  Dodaj->setObjectName(Ime + QStringLiteral("Dodaj"));
  Ukloni->setObjectName(Ime + QStringLiteral("Ukloni"));
  Red->addWidget(Dodaj);
  Red->addWidget(Ukloni);
  Red->addStretch(1);
  Raspored->addLayout(Red);
  QObject::connect(Dodaj, &QPushButton::clicked, t, [t] {
    // after the current vertex, or at the end
    const int r = t->currentRow() >= 0 ? t->currentRow() + 1 : t->rowCount();
    t->insertRow(r);
    t->setCurrentCell(r, 0);
  });
  QObject::connect(Ukloni, &QPushButton::clicked, t, [t] {
    if (t->currentRow() >= 0) t->removeRow(t->currentRow());
  });
  // vertices copied from a spreadsheet or a CAD list go in from the current row on
  auto* Zalijepi = new QAction(QStringLiteral("Zalijepi vrhove"), t);
  Zalijepi->setObjectName(Ime + QStringLiteral("Zalijepi"));
  // The Paste shortcut fires only while focus is in this table or its children, so each of the
  // dialog's two tables pastes into itself.
  Zalijepi->setShortcut(QKeySequence::Paste);
  Zalijepi->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  t->addAction(Zalijepi);
  // The context menu lists the table's actions, here the paste action.
  t->setContextMenuPolicy(Qt::ActionsContextMenu);
  QObject::connect(Zalijepi, &QAction::triggered, t, [t] { ZalijepiVrhove(*t, QGuiApplication::clipboard()->text()); });
  return t;
}

void PostaviVrhove(QTableWidget* t, const TPoligonKata& P) {
  // The row count is set to the polygon's size first, which drops rows left over from an opening
  // shown earlier in the same table.
  t->setRowCount(static_cast<int>(P.size()));
  for (int r = 0; r < t->rowCount(); ++r) {
    const TTockaKata& v = P[static_cast<std::size_t>(r)];
    t->setItem(r, 0, new QTableWidgetItem(Tekst(v.X)));
    t->setItem(r, 1, new QTableWidgetItem(Tekst(v.Y)));
  }
}

QString Celija(const QTableWidget* t, int r, int s) {
  const QTableWidgetItem* c = t->item(r, s);
  // A cell that was never edited has no item and reads as empty.
  return c ? c->text().trimmed() : QString();
}

// Rows left empty are skipped; a row with one number, or a bad one, is an error.
bool CitajVrhove(const QTableWidget* t, const QString& Ime, TPoligonKata& P, QString& Greska) {
  P.clear();
  for (int r = 0; r < t->rowCount(); ++r) {
    const QString x = Celija(t, r, 0), y = Celija(t, r, 1);
    // A row blank in both columns is skipped, so blank rows left for typing do not count.
    if (x.isEmpty() && y.isEmpty()) continue;
    const auto vx = ProcitajBroj(x.toStdString()), vy = ProcitajBroj(y.toStdString());
    if (!vx || !vy) {
      // Rows are numbered from 1, as the user sees them; X is named when both cells are bad.
      Greska = QStringLiteral("%1, vrh %2: neispravan broj u stupcu %3.")
                   .arg(Ime)
                   .arg(r + 1)
                   .arg(!vx ? QStringLiteral("X") : QStringLiteral("Y"));
      return false;
    }
    P.push_back({*vx, *vy});
  }
  return true;
}

QString OpisOtvora(const TOtvorKata& o, std::size_t i) {
  if (o.Vrsta == voOkrugli)
    return QStringLiteral("Otvor %1: krug D %2").arg(i + 1).arg(QString::fromStdString(FormatBroj(o.D, 0)));
  return QStringLiteral("Otvor %1: poligon, vrhova %2").arg(i + 1).arg(o.Obris.size());
}

}  // namespace

TDijalogKata::TDijalogKata(const std::optional<TKat>& Kat, QWidget* Roditelj) : QDialog(Roditelj) {
  setWindowTitle(QStringLiteral("Tlocrt kata"));
  // With no floor, the fields start from a default TKat, but ImaKat starts unchecked.
  const TKat k = Kat.value_or(TKat{});
  auto* Raspored = new QVBoxLayout(this);
  ImaKat = new QCheckBox(QStringLiteral("Projekt ima tlocrt kata"), this);
  ImaKat->setObjectName(QStringLiteral("ImaKat"));
  ImaKat->setChecked(Kat.has_value());
  ImaKat->setToolTip(QStringLiteral("Bez tlocrta svi se stupovi računaju kako su zadani ručno, a njihovi X, Y i kut ne "
                                   "spremaju se u datoteku."));
  Raspored->addWidget(ImaKat);

  auto* Obrazac = new QFormLayout;
  // An h of zero or less shows as an empty field, which Procitaj leaves at the value a default
  // TKat holds.
  Polje_h = new QLineEdit(k.h > 0 ? Tekst(k.h) : QString(), this);
  Polje_h->setObjectName(QStringLiteral("KatH"));
  Polje_h->setPlaceholderText(QStringLiteral("prazno: svaki stup svoju"));
  Polje_h->setToolTip(QStringLiteral("Debljina ploče za svaki stup na tlocrtu koji ne zadaje svoju."));
  Obrazac->addRow(QStringLiteral("Debljina ploče h [mm]"), Polje_h);
  Raspored->addLayout(Obrazac);

  auto* Stupci = new QHBoxLayout;
  auto* GrupaObrisa = new QGroupBox(QStringLiteral("Obris ploče (slobodni rubovi)"), this);
  auto* RasporedObrisa = new QVBoxLayout(GrupaObrisa);
  TablicaObrisa = TablicaVrhova(GrupaObrisa, RasporedObrisa, QStringLiteral("TablicaObrisa"));
  PostaviVrhove(TablicaObrisa, k.Obris);
  // An empty outline gets four blank rows to type into; blank rows are skipped when read.
  if (k.Obris.empty()) TablicaObrisa->setRowCount(4);
  Stupci->addWidget(GrupaObrisa, 1);

  auto* GrupaOtvora = new QGroupBox(QStringLiteral("Otvori u ploči"), this);
  auto* RasporedOtvora = new QVBoxLayout(GrupaOtvora);
  PopisOtvora = new QListWidget(GrupaOtvora);
  PopisOtvora->setObjectName(QStringLiteral("PopisOtvora"));
  PopisOtvora->setMaximumHeight(110);
  RasporedOtvora->addWidget(PopisOtvora);
  auto* Gumbi = new QHBoxLayout;
  auto* Poligon = new QPushButton(QStringLiteral("Dodaj poligon"), GrupaOtvora);
  auto* Krug = new QPushButton(QStringLiteral("Dodaj krug"), GrupaOtvora);
  auto* Ukloni = new QPushButton(QStringLiteral("Ukloni otvor"), GrupaOtvora);
  Poligon->setObjectName(QStringLiteral("DodajPoligon"));
  Krug->setObjectName(QStringLiteral("DodajKrug"));
  Ukloni->setObjectName(QStringLiteral("UkloniOtvor"));
  for (QPushButton* g : {Poligon, Krug, Ukloni}) Gumbi->addWidget(g);
  RasporedOtvora->addLayout(Gumbi);
  UredjivacOtvora = new QStackedWidget(GrupaOtvora);
  auto* StranaPoligona = new QWidget;
  auto* RasporedPoligona = new QVBoxLayout(StranaPoligona);
  RasporedPoligona->setContentsMargins(0, 0, 0, 0);
  TablicaOtvora = TablicaVrhova(StranaPoligona, RasporedPoligona, QStringLiteral("TablicaOtvora"));
  auto* StranaKruga = new QWidget;
  auto* RasporedKruga = new QFormLayout(StranaKruga);
  KrugX = new QLineEdit(StranaKruga);
  KrugY = new QLineEdit(StranaKruga);
  KrugD = new QLineEdit(StranaKruga);
  KrugX->setObjectName(QStringLiteral("KrugX"));
  KrugY->setObjectName(QStringLiteral("KrugY"));
  KrugD->setObjectName(QStringLiteral("KrugD"));
  RasporedKruga->addRow(QStringLiteral("Središte x [mm]"), KrugX);
  RasporedKruga->addRow(QStringLiteral("Središte y [mm]"), KrugY);
  RasporedKruga->addRow(QStringLiteral("Promjer D [mm]"), KrugD);
  auto* Prazno = new QLabel(QStringLiteral("Odaberite otvor ili dodajte novi."));
  Prazno->setAlignment(Qt::AlignCenter);
  // Page order matters: PrikaziOtvor selects page 0 for no opening, 1 for a polygon and 2 for a
  // circle.
  UredjivacOtvora->addWidget(Prazno);
  UredjivacOtvora->addWidget(StranaPoligona);
  UredjivacOtvora->addWidget(StranaKruga);
  RasporedOtvora->addWidget(UredjivacOtvora, 1);
  Stupci->addWidget(GrupaOtvora, 1);
  Raspored->addLayout(Stupci, 1);

  auto* Potvrda = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Potvrda->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Odustani"));
  connect(Potvrda, &QDialogButtonBox::accepted, this, &TDijalogKata::accept);
  connect(Potvrda, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Raspored->addWidget(Potvrda);

  Otvori = k.Otvori;
  OsvjeziPopis();
  connect(PopisOtvora, &QListWidget::currentRowChanged, this, [this](int i) {
    // Picking the row already in the editor needs no take-back.
    if (i == Prikazan) return;
    QString Greska;
    if (!PreuzmiOtvor(Greska)) {
      // the opening with the bad number stays in the editor
      const QSignalBlocker b(PopisOtvora);
      // The old row is restored with signals blocked, so this handler is not re-entered by its own
      // change.
      PopisOtvora->setCurrentRow(Prikazan);
      PrikaziGreskuAplikacije(this, Greska);
      return;
    }
    // The list is rebuilt before moving, so the description of the opening just taken reflects its
    // new values.
    OsvjeziPopis();
    PrikaziOtvor(i);
  });
  // Any kind other than voOkrugli is edited as a polygon by PrikaziOtvor and PreuzmiOtvor.
  connect(Poligon, &QPushButton::clicked, this, [this] { DodajOtvor(voPravokutni); });
  connect(Krug, &QPushButton::clicked, this, [this] { DodajOtvor(voOkrugli); });
  connect(Ukloni, &QPushButton::clicked, this, &TDijalogKata::UkloniOtvor);
  connect(ImaKat, &QCheckBox::toggled, this, &TDijalogKata::Omoguci);
  PrikaziOtvor(Otvori.empty() ? -1 : 0);
  // Sets the enabled state once; after that, the checkbox's toggled signal keeps it current.
  Omoguci();
  resize(760, 520);
}

void TDijalogKata::Omoguci() {
  // The group boxes hold the outline and opening editors, so disabling them disables everything
  // inside; h sits outside any group and is handled on its own.
  for (QWidget* w : findChildren<QWidget*>())
    if (w != ImaKat && qobject_cast<QGroupBox*>(w)) w->setEnabled(ImaKat->isChecked());
  Polje_h->setEnabled(ImaKat->isChecked());
}

void TDijalogKata::OsvjeziPopis() {
  // Clearing and refilling would otherwise emit currentRowChanged and run the selection handler,
  // which would take the editor's fields in the middle of the rebuild.
  const QSignalBlocker b(PopisOtvora);
  PopisOtvora->clear();
  for (std::size_t i = 0; i < Otvori.size(); ++i) PopisOtvora->addItem(OpisOtvora(Otvori[i], i));
  // The selection returns to Prikazan; with -1, no row is selected.
  PopisOtvora->setCurrentRow(Prikazan);
}

void TDijalogKata::PrikaziOtvor(int i) {
  // Any index out of range, such as -1 after the last opening is removed, shows the empty page.
  Prikazan = i >= 0 && i < static_cast<int>(Otvori.size()) ? i : -1;
  {
    const QSignalBlocker b(PopisOtvora);
    PopisOtvora->setCurrentRow(Prikazan);
  }
  if (Prikazan < 0) {
    UredjivacOtvora->setCurrentIndex(0);
    return;
  }
  const TOtvorKata& o = Otvori[static_cast<std::size_t>(Prikazan)];
  if (o.Vrsta == voOkrugli) {
    KrugX->setText(Tekst(o.x));
    KrugY->setText(Tekst(o.y));
    // A diameter of zero or less shows as an empty field.
    KrugD->setText(o.D > 0 ? Tekst(o.D) : QString());
    UredjivacOtvora->setCurrentIndex(2);
  } else {
    PostaviVrhove(TablicaOtvora, o.Obris);
    // A polygon with no vertices yet gets four blank rows.
    if (o.Obris.empty()) TablicaOtvora->setRowCount(4);
    UredjivacOtvora->setCurrentIndex(1);
  }
}

bool TDijalogKata::PreuzmiOtvor(QString& Greska) {
  // With no opening in the editor there is nothing to take, which UkloniOtvor relies on after
  // erasing.
  if (Prikazan < 0 || Prikazan >= static_cast<int>(Otvori.size())) return true;
  TOtvorKata& o = Otvori[static_cast<std::size_t>(Prikazan)];
  const QString Ime = QStringLiteral("Otvor %1").arg(Prikazan + 1);
  if (o.Vrsta != voOkrugli) return CitajVrhove(TablicaOtvora, Ime, o.Obris, Greska);
  const std::pair<QLineEdit*, double*> Polja[] = {{KrugX, &o.x}, {KrugY, &o.y}, {KrugD, &o.D}};
  const char* const Imena[] = {"x", "y", "D"};
  // Fields are read in the order x, y, D; the first bad one names the error, and the fields before
  // it are already stored in o.
  for (std::size_t k = 0; k < 3; ++k) {
    const auto v = ProcitajBroj(Polja[k].first->text().toStdString());
    if (!v) {
      Greska = QStringLiteral("%1: neispravan broj u polju %2.").arg(Ime, QLatin1String(Imena[k]));
      return false;
    }
    *Polja[k].second = *v;
  }
  return true;
}

void TDijalogKata::DodajOtvor(TVrstaOtvora Vrsta) {
  QString Greska;
  // The current opening is taken first, so its edits are not lost when the editor switches to the
  // new one.
  if (!PreuzmiOtvor(Greska)) {
    PrikaziGreskuAplikacije(this, Greska);
    return;
  }
  TOtvorKata o;
  o.Vrsta = Vrsta;
  Otvori.push_back(o);
  Prikazan = static_cast<int>(Otvori.size()) - 1;
  OsvjeziPopis();
  PrikaziOtvor(Prikazan);
}

void TDijalogKata::UkloniOtvor() {
  if (Prikazan < 0) return;
  Otvori.erase(Otvori.begin() + Prikazan);
  // The opening shown next keeps the same index, or falls back to the new last one: removing index
  // 2 of 3 shows index 1, and removing the only opening shows none.
  const int Sljedeci = std::min(Prikazan, static_cast<int>(Otvori.size()) - 1);
  Prikazan = -1;  // nothing in the editor to take
  OsvjeziPopis();
  PrikaziOtvor(Sljedeci);
}

bool TDijalogKata::Procitaj(std::optional<TKat>& Kat, QString& Greska) {
  // The opening in the editor is taken even when the floor is switched off, so a bad number there
  // still blocks OK.
  if (!PreuzmiOtvor(Greska)) return false;
  OsvjeziPopis();
  if (!ImaKat->isChecked()) {
    Kat.reset();
    return true;
  }
  TKat k;
  if (!CitajVrhove(TablicaObrisa, QStringLiteral("Obris ploče"), k.Obris, Greska)) return false;
  k.Otvori = Otvori;
  if (!Polje_h->text().trimmed().isEmpty()) {
    const auto h = ProcitajBroj(Polje_h->text().toStdString());
    // Only an h of zero or more is accepted; a field left blank keeps the value of a default TKat.
    if (!h || !(*h >= 0)) {
      Greska = QStringLiteral("Neispravan broj u polju: Debljina ploče h [mm]");
      return false;
    }
    k.h = *h;
  }
  NormalizirajKat(k);
  Kat = std::move(k);
  return true;
}

void TDijalogKata::accept() {
  std::optional<TKat> k;
  QString Greska;
  if (!Procitaj(k, Greska)) {
    PrikaziGreskuAplikacije(this, Greska);
    return;
  }
  // Only an existing floor is checked; with the checkbox off, Rezultat becomes nullopt.
  if (k)
    if (const std::string g = GreskeKata(*k); !g.empty()) {
      QString Redovi = QString::fromStdString(g);
      // Line endings from GreskeKata become plain newlines for the message box.
      Redovi.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      // Choosing "Ispravi" returns without accepting, which leaves the dialog open for correction.
      if (!PitajDaNe(this,
                     QStringLiteral("Tlocrt kata nije ispravan:\n%1\n\nStupovi na njemu ne računaju se dok "
                                    "se ne ispravi. Prihvatiti ga ovakvog?")
                         .arg(Redovi.trimmed()),
                     QStringLiteral("Prihvati"), QStringLiteral("Ispravi")))
        return;
    }
  Rezultat = std::move(k);
  QDialog::accept();
}
