/*
 * Sets one input field to one value across several selected columns. The field combo lists the
 * PoljaUlaza fields except the loads, followed by the four lists from Izbori, and each entry
 * carries its name as data. PoljePromijenjeno switches a stacked widget between a number edit and
 * an item combo, and fills it from Izvor. accept checks only a number typed on the number page.
 * Primijeni writes the chosen field into each TUlaz it is given: by member pointer for a number,
 * and through Pisi for a list.
 */
#include "app/dijalog_promjene.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <charconv>

#include "app/citaj_broj.h"
#include "app/opisi_polja.h"
#include "app/poruke_seam.h"
#include "engine/polja_ulaza.h"
#include "engine/tekst/sklonidba.h"

namespace {

// The lists of the panel that several columns may share, with their items.
struct TIzborPolja {
  const char* Ime;
  const char* Naziv;
  // Citaj and Pisi convert between the enum member and a combo index, so the order of Stavke must
  // follow the enum's values.
  int (*Citaj)(const TUlaz&);
  void (*Pisi)(TUlaz&, int);
  // Up to three item labels; a nullptr ends a shorter list.
  const char* Stavke[3];
};

// Expands to two captureless lambdas, which convert to the Citaj and Pisi function pointers.
#define ZV_ENUM(Clan, Tip) \
  [](const TUlaz& u) { return static_cast<int>(u.Clan); }, [](TUlaz& u, int i) { u.Clan = static_cast<Tip>(i); }

const TIzborPolja* Izbori() {
  static const TIzborPolja t[] = {
      {"Oblik", "Oblik presjeka", ZV_ENUM(Oblik, TOblik), {"Pravokutni", "Okrugli", nullptr}},
      {"Polozaj", "Položaj", ZV_ENUM(Polozaj, TPolozaj), {"U sredini ploče", "Na rubu", "U kutu"}},
      {"BetaNacin", "Koeficijent beta", ZV_ENUM(BetaNacin, TBetaNacin), {"Približno (sl. 6.21N)", "Iz momenata", "Ručni unos"}},
      {"VrstaArmature", "Vrsta armature", ZV_ENUM(VrstaArmature, TVrstaArmature), {"Moždanici s glavama", "Vertikalne vilice", nullptr}},
  };
  return t;
}
#undef ZV_ENUM
// Must equal the number of entries in the table Izbori returns, since the loops index it up to
// this count.
constexpr int BrojIzbora = 4;

bool JeOpterecenje(std::string_view Ime) { return Ime == "VEd" || Ime == "Mx" || Ime == "My"; }

QString TekstBroja(double x) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  // A conversion error gives an empty text rather than partial characters.
  QString t = QString::fromLatin1(buf, r.ec == std::errc() ? static_cast<int>(r.ptr - buf) : 0);
  return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

TDijalogPromjene::TDijalogPromjene(const TUlaz& Ulaz, int BrojStupova, QWidget* Roditelj)
    : QDialog(Roditelj), Izvor(Ulaz) {
  setObjectName(QStringLiteral("DijalogPromjene"));
  setWindowTitle(QStringLiteral("Promijeni odabrane"));
  auto* Raspored = new QVBoxLayout(this);
  Raspored->addWidget(new QLabel(
      QStringLiteral("Postavlja jedno polje na %1 odjednom (Uredi > Poništi vraća).")
          .arg(QString::fromStdString(BrojIImenica(BrojStupova, {"odabrani stup", "odabrana stupa", "odabranih stupova"}))),
      this));
  auto* Obrazac = new QFormLayout;
  IzborPolja = new QComboBox(this);
  IzborPolja->setObjectName(QStringLiteral("IzborPolja"));
  for (const TPoljeUlaza& p : PoljaUlaza) {
    if (JeOpterecenje(p.Ime)) continue;  // loads belong to each column's combinations
    const QString Ime = QString::fromLatin1(p.Ime.data(), static_cast<int>(p.Ime.size()));
    // Only the description's first sentence, up to its first point, follows the name in the list.
    QString Opis = OpisPolja(p.Ime).section(QLatin1Char('.'), 0, 0);
    IzborPolja->addItem(Opis.isEmpty() ? Ime : Ime + QStringLiteral(" - ") + Opis, Ime);
  }
  for (int i = 0; i < BrojIzbora; ++i)
    IzborPolja->addItem(QString::fromUtf8(Izbori()[i].Naziv), QLatin1String(Izbori()[i].Ime));
  // h is the field selected on opening; findData gives -1 if no entry carries it, which leaves no
  // selection.
  IzborPolja->setCurrentIndex(IzborPolja->findData(QStringLiteral("h")));
  Vrijednosti = new QStackedWidget(this);
  Broj = new QLineEdit(this);
  Broj->setObjectName(QStringLiteral("VrijednostPolja"));
  Izbor = new QComboBox(this);
  Izbor->setObjectName(QStringLiteral("VrijednostIzbora"));
  Vrijednosti->addWidget(Broj);
  Vrijednosti->addWidget(Izbor);
  auto* NatpisPolja = new QLabel(QStringLiteral("&Polje"), this);
  NatpisPolja->setBuddy(IzborPolja);
  auto* NatpisVrijednosti = new QLabel(QStringLiteral("&Vrijednost"), this);
  NatpisVrijednosti->setBuddy(Broj);
  Obrazac->addRow(NatpisPolja, IzborPolja);
  Obrazac->addRow(NatpisVrijednosti, Vrijednosti);
  Raspored->addLayout(Obrazac);
  auto* Gumbi = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Gumbi->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Promijeni"));
  Gumbi->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Odustani"));
  connect(Gumbi, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Gumbi, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Raspored->addWidget(Gumbi);
  connect(IzborPolja, &QComboBox::currentIndexChanged, this, &TDijalogPromjene::PoljePromijenjeno);
  // Called once here, because the selection above was made before the signal was connected.
  PoljePromijenjeno();
  setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 70);
}

QString TDijalogPromjene::ImePolja() const { return IzborPolja->currentData().toString(); }

void TDijalogPromjene::PoljePromijenjeno() {
  const QString Ime = ImePolja();
  for (int i = 0; i < BrojIzbora; ++i)
    if (Ime == QLatin1String(Izbori()[i].Ime)) {
      Izbor->clear();
      for (const char* s : Izbori()[i].Stavke)
        if (s) Izbor->addItem(QString::fromUtf8(s));
      // The list opens on the value Izvor holds for that field.
      Izbor->setCurrentIndex(Izbori()[i].Citaj(Izvor));
      Vrijednosti->setCurrentWidget(Izbor);
      return;
    }
  for (const TPoljeUlaza& p : PoljaUlaza)
    if (Ime == QLatin1String(p.Ime.data(), static_cast<int>(p.Ime.size()))) Broj->setText(TekstBroja(Izvor.*p.Clan));
  Vrijednosti->setCurrentWidget(Broj);
}

void TDijalogPromjene::Postavi(const QString& Ime, const QString& Vrijednost) {
  IzborPolja->setCurrentIndex(IzborPolja->findData(Ime));
  // A list value is matched by item text; findText gives -1 when no item has that text.
  if (Vrijednosti->currentWidget() == Izbor)
    Izbor->setCurrentIndex(Izbor->findText(Vrijednost));
  else
    Broj->setText(Vrijednost);
}

void TDijalogPromjene::accept() {
  // Only the number page is checked here; on a list page, Primijeni skips writing when no item is
  // selected.
  if (Vrijednosti->currentWidget() == Broj && !ProcitajBroj(Broj->text().toStdString())) {
    PrikaziGreskuAplikacije(this, QStringLiteral("Neispravan broj u polju: %1").arg(ImePolja()));
    Broj->setFocus();
    Broj->selectAll();
    return;
  }
  QDialog::accept();
}

void TDijalogPromjene::Primijeni(TUlaz& Ulaz) const {
  const QString Ime = ImePolja();
  for (int i = 0; i < BrojIzbora; ++i)
    if (Ime == QLatin1String(Izbori()[i].Ime) && Izbor->currentIndex() >= 0)
      Izbori()[i].Pisi(Ulaz, Izbor->currentIndex());
  // The number is read again from the text, and matching the name limits the write to the one
  // field chosen.
  if (const auto x = ProcitajBroj(Broj->text().toStdString()))
    for (const TPoljeUlaza& p : PoljaUlaza)
      if (Ime == QLatin1String(p.Ime.data(), static_cast<int>(p.Ime.size()))) Ulaz.*p.Clan = *x;
}
