/*
 * Shows the slabs of a loaded IFC model in a list and, for the chosen slab, a table of the columns
 * taken from the model above a text review, so the engineer can check them before the import. The
 * constructor fills the list and picks a slab. Osvjezi then rebuilds the table, the review and
 * Uvoz_ each time the slab or the grid-label box changes, and the caller reads Uvoz_ after the
 * dialog closes. UcitajIfcSNapretkom reads the file before the dialog exists and handles events
 * from the loader's progress callback, so its cancel button can stop the read.
 */
#include "dijalog_uvoza_ifc.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "engine/tekst/format_broj.h"
#include "kat/izvod_kata.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Millimetre values are shown without decimals.
QString Mm(double v) { return Q(FormatBroj(v, 0)); }

// Indexed by TIzvodStupa::Polozaj; Osvjezi clamps the index to 2, so any larger value shows as
// "kutni".
const char* const ImenaPolozaja[] = {"unutarnji", "rubni", "kutni"};

}  // namespace

TDijalogUvozaIfc::TDijalogUvozaIfc(TIfcModel Model, QWidget* Roditelj)
    : QDialog(Roditelj), M(std::move(Model)) {
  setWindowTitle(QStringLiteral("Uvoz iz IFC-a"));
  setObjectName(QStringLiteral("DijalogUvozaIfc"));
  resize(1000, 640);
  auto* raspored = new QVBoxLayout(this);
  raspored->addWidget(new QLabel(QStringLiteral("Model: %1 (%2). Odaberite ploču:")
                                     .arg(Q(M.Datoteka).toHtmlEscaped(), Q(M.Shema)), this));
  Ploce = new QListWidget(this);
  Ploce->setObjectName(QStringLiteral("PopisPloca"));
  Ploce->setMaximumHeight(120);
  std::size_t i = 0;
  for (const TIfcPloca& p : M.Ploce) {
    const auto ispod = StupciPodPlocom(M, p).size();
    // A slab with an empty name is listed as "#" followed by its number, so every row has a
    // visible label.
    Ploce->addItem(QStringLiteral("%1  (%2, etaža \"%3\", vrh %4 mm, debljina %5 mm, stupova %6, otvora %7)")
                       .arg(Q(p.Ime.empty() ? "#" + std::to_string(p.Broj) : p.Ime), Q(p.Guid),
                            Q(p.Etaza), Mm(p.Vrh), Mm(p.h))
                       .arg(ispod)
                       .arg(p.Otvori.size()));
    // the first slab of type FLOOR with columns under it is the likely one
    if (Ploce->currentRow() < 0 && p.Vrsta == "FLOOR" && ispod > 0) Ploce->setCurrentRow(static_cast<int>(i));
    ++i;
  }
  // When no FLOOR slab has columns under it, the first slab is taken; with no slabs the row stays
  // -1 and Osvjezi reports an empty model.
  if (Ploce->currentRow() < 0 && Ploce->count() > 0) Ploce->setCurrentRow(0);
  raspored->addWidget(Ploce);
  Mreza = new QCheckBox(QStringLiteral("Oznake stupova po najbližem sjecištu osi mreže (npr. \"B-3\")"), this);
  Mreza->setObjectName(QStringLiteral("OznakePoMrezi"));
  // Without a grid in the model the box stays disabled, so Osvjezi always passes false for the
  // grid labels.
  Mreza->setEnabled(!M.Mreze.empty());
  if (M.Mreze.empty()) Mreza->setToolTip(QStringLiteral("Model nema mrežu osi (IfcGrid)."));
  raspored->addWidget(Mreza);

  auto* dijelovi = new QSplitter(Qt::Vertical, this);
  Tablica = new QTableWidget(0, 6, dijelovi);
  Tablica->setObjectName(QStringLiteral("TablicaPregleda"));
  Tablica->setHorizontalHeaderLabels({QStringLiteral("Oznaka"), QStringLiteral("Oblik i mjera"),
                                      QStringLiteral("Izvor"), QStringLiteral("Položaj na katu"),
                                      QStringLiteral("Otvori do 6d"), QStringLiteral("Napomene")});
  Tablica->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tablica->horizontalHeader()->setStretchLastSection(true);
  Tablica->verticalHeader()->hide();
  Pregled = new QPlainTextEdit(dijelovi);
  Pregled->setObjectName(QStringLiteral("PregledPloce"));
  Pregled->setReadOnly(true);
  dijelovi->setStretchFactor(0, 3);
  dijelovi->setStretchFactor(1, 1);
  raspored->addWidget(dijelovi, 1);
  raspored->addWidget(new QLabel(
      QStringLiteral("Stupovi istih oznaka u otvorenom projektu zadržavaju opterećenje, materijale i armaturu, a "
                     "dobivaju oblik, mjeru i položaj iz modela; ostali se dodaju bez opterećenja."),
      this));
  auto* gumbi = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Uvezi = gumbi->button(QDialogButtonBox::Ok);
  Uvezi->setText(QStringLiteral("Uvezi"));
  gumbi->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Odustani"));
  connect(gumbi, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(gumbi, &QDialogButtonBox::rejected, this, &QDialog::reject);
  raspored->addWidget(gumbi);
  connect(Ploce, &QListWidget::currentRowChanged, this, [this] { Osvjezi(); });
  connect(Mreza, &QCheckBox::toggled, this, [this] { Osvjezi(); });
  // Builds the table for the slab picked above and sets whether Uvezi is enabled.
  Osvjezi();
}

void TDijalogUvozaIfc::Osvjezi() {
  const int r = Ploce->currentRow();
  // Cleared before the range check, so a dialog with no slab offers no stale import through
  // Uvoz().
  Uvoz_.reset();
  Tablica->setRowCount(0);
  Pregled->clear();
  if (r < 0 || r >= static_cast<int>(M.Ploce.size())) {
    Pregled->setPlainText(QStringLiteral("Model nema nijednu ploču."));
    Uvezi->setEnabled(false);
    return;
  }
  Uvoz_ = UvozKata(M, M.Ploce[static_cast<std::size_t>(r)], Mreza->isChecked());
  const TUvozKata& u = *Uvoz_;
  // The derived results are read by the same index i as u.Stupci and u.Mjesta, and u.Izvori[i]
  // points into M.Stupci, so these vectors are taken as parallel.
  const std::vector<TIzvodStupa> izvodi = IzvediKat(u.Kat, u.Stupci, u.Mjesta);
  Tablica->setRowCount(static_cast<int>(u.Stupci.size()));
  for (std::size_t i = 0; i < u.Stupci.size(); ++i) {
    const TUlaz& z = u.Stupci[i];
    const TIfcStup& s = M.Stupci[u.Izvori[i]];
    const TIzvodStupa& iz = izvodi[i];
    const QString oblik = z.Oblik == obOkrugli
                              ? QStringLiteral("okrugli D %1").arg(Mm(z.D))
                              : QStringLiteral("pravokutni %1 × %2, %3°")
                                    .arg(Mm(z.cx), Mm(z.cy), Q(FormatBroj(u.Mjesta[i].Kut, 1)));
    QStringList napomene;
    if (s.Priblizno) napomene << QStringLiteral("približno");
    for (const std::string& n : s.Napomene) napomene << Q(n);
    // Multi-line error text is joined with spaces so it stays on one line of its table cell.
    if (!iz.Greske.empty()) napomene << Q(iz.Greske).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const QString polozaj = QStringLiteral("(%1; %2) %3")
                                .arg(Mm(u.Mjesta[i].X), Mm(u.Mjesta[i].Y),
                                     QLatin1String(ImenaPolozaja[std::min<unsigned>(iz.Polozaj, 2)]));
    const QString stavke[] = {Q(z.Oznaka),
                              oblik,
                              Q(s.Izvor) + (s.Priblizno ? QStringLiteral(" (približno)") : QString()),
                              iz.Greske.empty() ? polozaj : QStringLiteral("(%1; %2) greška").arg(Mm(u.Mjesta[i].X), Mm(u.Mjesta[i].Y)),
                              QString::number(iz.Otvori.size()),
                              napomene.join(QStringLiteral("; "))};
    for (int k = 0; k < 6; ++k) Tablica->setItem(static_cast<int>(i), k, new QTableWidgetItem(stavke[k]));
  }
  Tablica->resizeColumnsToContents();
  QStringList redovi;
  for (const std::string& red : u.Pregled)
    if (!red.starts_with("Stup ") && !red.starts_with("  ")) redovi << Q(red);
  for (const std::string& n : M.Napomene) redovi << QStringLiteral("Model: ") + Q(n);
  Pregled->setPlainText(redovi.join(QLatin1Char('\n')));
  Uvezi->setEnabled(true);
}

std::optional<TIfcModel> UcitajIfcSNapretkom(QWidget* Vlasnik, const QString& Datoteka) {
  QProgressDialog napredak(QStringLiteral("Čitanje modela %1...").arg(Datoteka), QStringLiteral("Odustani"), 0,
                           1000, Vlasnik);
  napredak.setWindowTitle(QStringLiteral("Uvoz iz IFC-a"));
  napredak.setObjectName(QStringLiteral("NapredakIfc"));
  napredak.setWindowModality(Qt::WindowModal);
  // A read shorter than this never shows the dialog.
  napredak.setMinimumDuration(300);
  bool prekinut = false;
  try {
    TIfcModel m = UcitajIfc(Datoteka.toStdString(), [&](double Udio) {
      // The loader reports a fraction, scaled here to the dialog's range of 0 to 1000; 0.42
      // becomes 420.
      napredak.setValue(static_cast<int>(Udio * 1000));
      // Without handling events here the click on "Odustani" would not be seen until the read
      // ends.
      QApplication::processEvents();
      prekinut = napredak.wasCanceled();
      // Returning false asks the loader to stop.
      return !prekinut;
    });
    return m;
  } catch (const std::runtime_error&) {
    // A runtime_error thrown after the user cancelled means the read was stopped and becomes an
    // empty result; any other read error goes on to the caller.
    if (prekinut) return std::nullopt;
    throw;
  }
}
