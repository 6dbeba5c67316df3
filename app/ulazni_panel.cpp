/*
 * Builds the input form for one column by stacking labelled rows at fixed coordinates.
 * DodajNaslov, DodajPolje and DodajIzbor place each row at RedY and advance it, so call order is
 * top-to-bottom order; PrilagodiSirine later fits the label column and field widths to the font.
 * User edits surface as Promijenjen and, once complete, as IzmjenaZavrsena; while PostaviUlaz or
 * ElementOdabran fills fields, Postavljanje keeps those edits silent. OsvjeziPolja enables rows
 * from the picked shape, position, beta method and element, and CitajUlaz reads every row back
 * into a TUlaz. The classes beside fck and fywk are kept in step with the typed numbers.
 */
#include "app/ulazni_panel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "app/citaj_broj.h"
#include "app/kombinacije_tablica.h"
#include "app/opisi_polja.h"
#include "app/otvori_tablica.h"
#include "app/poruke_seam.h"
#include "projekt/model_projekta.h"

namespace {

// These are the starting layout values: label x, field x, field width and height. PrilagodiSirine
// may move the fields right and widen them.
constexpr int LijevoOznake = 8;
constexpr int LijevoPolja = 190;
constexpr int SirinaPolja = 130;
constexpr int VisinaPolja = 21;
// A row with a list of classes: a narrower edit, the list beside it.
constexpr int SirinaPoljaSKlasom = 62;
constexpr int RazmakKlase = 4;

// The nationally determined parameters, in the order of their rows, with the
// values EN 1992-1-1 recommends (with A1:2014 for vRd,max and kmax).
struct TNacionalniParametar {
  // Ime is the control's object name and the key passed to OpisPolja; Preporuceno is both the
  // default text and the text the reset button restores.
  const char* Ime;
  const char* Oznaka;
  const char* Preporuceno;
};
// Rows are built in this order and read back as Nacionalna[0..7], so the order must match the
// PoljegamaC … PoljevMinKoef assignments.
constexpr TNacionalniParametar NacionalniParametri[] = {
    {"gamaC", "gama,c", "1,5"},                      // 2.4.2.4
    {"gamaS", "gama,s", "1,15"},                     // 2.4.2.4
    {"alfaCC", "alfa,cc", "1,0"},                    // 3.1.6(1)
    {"CRdcKoef", "CRd,c = koef. / gama,c", "0,18"},  // 6.4.4(1)
    {"k1", "k1", "0,10"},                            // 6.4.4(1)
    {"vRdMaxKoef", "Koef. u vRd,max", "0,40"},       // 6.4.5(3)
    {"kMax", "kmax", "1,5"},                         // 6.4.5(1)
    {"vMinKoef", "Koef. u vmin", "0,035"},           // 6.4.4(1), 6.3N
};

// Strength classes of concrete, Table 3.1: the name and fck.
struct TRazredBetona {
  const char* Ime;
  int fck;
};
// In the list each class sits one index after its place here, behind the "-" item, with fck as its
// item data.
constexpr TRazredBetona RazrediBetona[] = {
    {"C12/15", 12}, {"C16/20", 16}, {"C20/25", 20}, {"C25/30", 25}, {"C30/37", 30},
    {"C35/45", 35}, {"C40/50", 40}, {"C45/55", 45}, {"C50/60", 50}, {"C55/67", 55},
    {"C60/75", 60}, {"C70/85", 70}, {"C80/95", 80}, {"C90/105", 90},
};
// Reinforcing steel of EN 10080 used for punching reinforcement: fyk 500 MPa in
// every ductility class (Annex C).
constexpr const char* RazrediCelika[] = {"B500A", "B500B", "B500C"};
constexpr int fykCelika = 500;
const QString BezRazreda = QStringLiteral("-");

template <typename TEnum>
TEnum Odabrano(const QComboBox* Izbor) {
  // An empty list reports -1, which is read as the first value; each list's item order must follow
  // its enum's values.
  return static_cast<TEnum>(std::max(0, Izbor->currentIndex()));
}

// Exactly zero as typed; an empty or bad text is not.
bool Nula(const QLineEdit* Polje) {
  const auto x = ProcitajBroj(Polje->text().toStdString());
  return x && *x == 0;
}

void PostaviBroj(QLineEdit* Polje, double x) {
  const auto sada = ProcitajBroj(Polje->text().toStdString());
  // Text that already reads as x keeps its form, so "0,40" is not rewritten; signbit tells -0 from
  // 0, which compare equal.
  if (sada && *sada == x && std::signbit(*sada) == std::signbit(x)) return;
  Polje->setText(QString::fromStdString(TekstBroja(x)));
}

}  // namespace

TUlazniPanel::TUlazniPanel(QWidget* Roditelj) : QWidget(Roditelj) {
  // Rows are built first, then the floor's marks, with the X, Y and Kut rows hidden until a floor
  // exists; OsvjeziPolja runs once all the controls it touches are made.
  NapraviUlaznaPolja();
  NapraviOznakeKata();
  PrikaziRedoveKata(false);
  setMinimumHeight(RedY);
  OsvjeziPolja();
}

void TUlazniPanel::NapraviUlaznaPolja() {
  // Object names are the TUlaz fields the controls feed.
  auto Polje = [this](const char* Ime, const QString& Oznaka, const QString& Zadano) {
    QLineEdit* Ed = DodajPolje(Oznaka, Zadano);
    Ed->setObjectName(QLatin1String(Ime));
    Ed->setToolTip(OpisPolja(Ime));
    return Ed;
  };
  auto Izbor = [this](const char* Ime, const QString& Oznaka, const QStringList& Stavke) {
    QComboBox* Cb = DodajIzbor(Oznaka, Stavke);
    Cb->setObjectName(QLatin1String(Ime));
    Cb->setToolTip(OpisPolja(Ime));
    return Cb;
  };

  DodajNaslov(QStringLiteral("Stup"));
  PoljeOznaka = Polje("Oznaka", QStringLiteral("Oznaka stupa"), QStringLiteral("S1"));
  NapraviPoljaKata();
  IzborOblik = Izbor("Oblik", QStringLiteral("Oblik presjeka"), {QStringLiteral("Pravokutni"), QStringLiteral("Okrugli")});
  IzborPolozaj = Izbor("Polozaj", QStringLiteral("Položaj"),
                       {QStringLiteral("U sredini ploče"), QStringLiteral("Na rubu"), QStringLiteral("U kutu")});
  Poljecx = Polje("cx", QStringLiteral("cx - okomito na rub [mm]"), QStringLiteral("400"));
  Poljecy = Polje("cy", QStringLiteral("cy - uz rub [mm]"), QStringLiteral("400"));
  PoljeD = Polje("D", QStringLiteral("Promjer D [mm]"), QStringLiteral("400"));
  Poljeax = Polje("ax", QStringLiteral("Prepust ax [mm]"), QStringLiteral("0"));
  Poljeay = Polje("ay", QStringLiteral("Prepust ay [mm]"), QStringLiteral("0"));

  DodajNaslov(QStringLiteral("Ploča"));
  Poljeh = Polje("h", QStringLiteral("Debljina h [mm]"), QStringLiteral("250"));
  Poljec = Polje("c", QStringLiteral("Zaštitni sloj c [mm]"), QStringLiteral("30"));
  Poljefix = Polje("fix", QStringLiteral("Promjer šipki x [mm]"), QStringLiteral("16"));
  Poljesx = Polje("sx", QStringLiteral("Razmak šipki x [mm]"), QStringLiteral("125"));
  Poljefiy = Polje("fiy", QStringLiteral("Promjer šipki y [mm]"), QStringLiteral("16"));
  Poljesy = Polje("sy", QStringLiteral("Razmak šipki y [mm]"), QStringLiteral("125"));

  DodajNaslov(QStringLiteral("Materijali"));
  Poljefck = Polje("fck", QStringLiteral("fck [MPa]"), QStringLiteral("30"));
  Poljefywk = Polje("fywk", QStringLiteral("fywk [MPa]"), QStringLiteral("500"));
  // Needs Poljefck and Poljefywk already in place, because the class lists take their y.
  NapraviKlase();
  PoljesigmaCp = Polje("sigmaCp", QStringLiteral("Tlak u ploči sigma,cp [MPa]"), QStringLiteral("0"));

  DodajNaslov(QStringLiteral("Opterećenje"));
  IzborBetaNacin = Izbor("BetaNacin", QStringLiteral("Koeficijent beta"),
                         {QStringLiteral("Približno (sl. 6.21N)"), QStringLiteral("Iz momenata"),
                          QStringLiteral("Ručni unos")});
  PoljeBetaRucno = Polje("BetaRucno", QStringLiteral("Beta (ručno)"), QStringLiteral("1,15"));
  TablicaKombinacija = new TKombinacijeTablica(this);
  TablicaKombinacija->move(LijevoOznake, RedY);
  // The table's own height decides where the next heading goes.
  RedY += TablicaKombinacija->height() + 4;
  PratiTablicu(TablicaKombinacija);

  DodajNaslov(QStringLiteral("Armatura za proboj"));
  IzborVrstaArmature = Izbor("VrstaArmature", QStringLiteral("Vrsta"),
                             {QStringLiteral("Moždanici s glavama"), QStringLiteral("Vertikalne vilice")});
  PoljefiSw = Polje("fiSw", QStringLiteral("Promjer [mm]"), QStringLiteral("10"));
  Poljesr = Polje("sr", QStringLiteral("Razmak sr [mm] (0 = auto)"), QStringLiteral("0"));
  Poljes0 = Polje("s0", QStringLiteral("Razmak s0 [mm] (0 = auto)"), QStringLiteral("0"));

  DodajNaslov(QStringLiteral("Nacionalni parametri"));
  // The lambda below captures this array by value, so its pointers outlive this function.
  QLineEdit* Nacionalna[std::size(NacionalniParametri)];
  for (std::size_t i = 0; i < std::size(NacionalniParametri); ++i) {
    const TNacionalniParametar& p = NacionalniParametri[i];
    Nacionalna[i] = Polje(p.Ime, QString::fromUtf8(p.Oznaka), QString::fromUtf8(p.Preporuceno));
  }
  PoljegamaC = Nacionalna[0];
  PoljegamaS = Nacionalna[1];
  PoljealfaCC = Nacionalna[2];
  PoljeCRdcKoef = Nacionalna[3];
  Poljek1 = Nacionalna[4];
  PoljevRdMaxKoef = Nacionalna[5];
  PoljekMax = Nacionalna[6];
  PoljevMinKoef = Nacionalna[7];
  auto* Preporuceno = new QPushButton(QStringLiteral("Vrati preporučene vrijednosti"), this);
  Preporuceno->setObjectName(QStringLiteral("GumbPreporuceno"));
  Preporuceno->setToolTip(QStringLiteral("Nacionalni parametri na vrijednosti koje preporučuje EN 1992-1-1."));
  Preporuceno->setGeometry(LijevoOznake, RedY + 2, LijevoPolja + SirinaPolja - LijevoOznake, 26);
  RedY += 32;
  connect(Preporuceno, &QPushButton::clicked, this, [this, Nacionalna] {
    // Promjena is decided before each setText, so Promijenjen follows only if some text differed;
    // IzmjenaZavrsena is sent either way.
    bool Promjena = false;
    for (std::size_t i = 0; i < std::size(NacionalniParametri); ++i) {
      const QString Tekst = QString::fromUtf8(NacionalniParametri[i].Preporuceno);
      Promjena = Promjena || Nacionalna[i]->text() != Tekst;
      Nacionalna[i]->setText(Tekst);
    }
    if (Promjena) emit Promijenjen();
    emit IzmjenaZavrsena();
  });

  DodajNaslov(QStringLiteral("Otvori"));
  TablicaOtvora = new TOtvoriTablica(this);
  TablicaOtvora->setToolTip(OpisPolja("Otvori"));
  TablicaOtvora->setGeometry(LijevoOznake, RedY, LijevoPolja + SirinaPolja - LijevoOznake, 170);
  RedY += 176;
  PratiTablicu(TablicaOtvora);

  // A pad footing under the column instead of a slab (6.4.2(2), 6.4.4(2)).
  DodajNaslov(QStringLiteral("Element"));
  IzborElement = Izbor("Element", QStringLiteral("Element"),
                       {QStringLiteral("Stropna ploča"), QStringLiteral("Temelj samac")});
  // Dropping both activated connections made by DodajIzbor lets ElementOdabran ask first and emit
  // only when the switch stands; currentIndexChanged still runs OsvjeziPolja.
  disconnect(IzborElement, &QComboBox::activated, this, nullptr);
  connect(IzborElement, &QComboBox::activated, this, &TUlazniPanel::ElementOdabran);
  PoljeBx = Polje("Bx", QStringLiteral("Temelj Bx [mm]"), QStringLiteral("0"));
  PoljeBy = Polje("By", QStringLiteral("Temelj By [mm]"), QStringLiteral("0"));
  // PrilagodiSirine stretches these out to the field column's right edge.
  PunaSirina = {TablicaOtvora, Preporuceno};
  PrilagodiSirine();
}

void TUlazniPanel::PrilagodiSirine() {
  // The field column starts at the larger of LijevoPolja and the widest label plus 16, so a 200 px
  // label gives x 216. Fields widen for the widest list and for a class list placed beside a 62 px
  // edit.
  int Oznake = 0, Polja = SirinaPolja;
  for (const auto& [Natpis, Polje] : Redovi) {
    Oznake = std::max(Oznake, Natpis->sizeHint().width());
    // Only lists' size hints count, since an edit's hint does not follow its text.
    if (qobject_cast<QComboBox*>(Polje)) Polja = std::max(Polja, Polje->sizeHint().width());
  }
  int Klasa = 0;
  for (const QComboBox* k : {IzborRazredBetona, IzborRazredCelika}) Klasa = std::max(Klasa, k->sizeHint().width());
  Polja = std::max(Polja, SirinaPoljaSKlasom + RazmakKlase + Klasa);
  const int x = std::max(LijevoPolja, LijevoOznake + Oznake + 8);
  for (const auto& [Natpis, Polje] : Redovi) {
    Natpis->adjustSize();
    // fck, fywk and Kut keep the narrow edit, with their list or label beside it at x + 66.
    const bool SKlasom = Polje == Poljefck || Polje == Poljefywk || Polje == PoljeKut;
    Polje->setGeometry(x, Polje->y(), SKlasom ? SirinaPoljaSKlasom : Polja, VisinaPolja);
  }
  if (KutProracuna) KutProracuna->setGeometry(x + SirinaPoljaSKlasom + RazmakKlase, PoljeKut->y() + 3,
                                             Polja - SirinaPoljaSKlasom - RazmakKlase, VisinaPolja - 3);
  for (QComboBox* k : {IzborRazredBetona, IzborRazredCelika}) {
    const int xk = x + SirinaPoljaSKlasom + RazmakKlase;
    k->setGeometry(xk, k->y(), x + Polja - xk, VisinaPolja);
  }
  for (QWidget* w : PunaSirina) w->setGeometry(LijevoOznake, w->y(), x + Polja - LijevoOznake, w->height());
  // The panel can't shrink past the fields' right edge plus the left margin.
  setMinimumWidth(x + Polja + LijevoOznake);
  XPolja_ = x;
  SirinaPolja_ = Polja;
  // The floor's marks are placed from XPolja_ and SirinaPolja_, so those must be set first.
  RasporediOznakeKata();
}

void TUlazniPanel::changeEvent(QEvent* Dogadjaj) {
  QWidget::changeEvent(Dogadjaj);
  // Skipped before any row exists; later, a new font can widen labels and lists.
  if (Dogadjaj->type() == QEvent::FontChange && !Redovi.empty()) PrilagodiSirine();
}

// Beside fck the classes of Table 3.1, beside fywk the B500 steels: a pick fills the
// number; a number typed by hand shows "-" unless it is exactly a concrete class.
void TUlazniPanel::NapraviKlase() {
  auto Klasa = [this](QLineEdit* Polje, const char* Ime, const QString& Opis) {
    // The edit shrinks to 62 px and the list takes the rest of the field's width at the same y;
    // PrilagodiSirine lays them out again later.
    Polje->resize(SirinaPoljaSKlasom, Polje->height());
    auto* Cb = new QComboBox(this);
    Cb->setObjectName(QLatin1String(Ime));
    Cb->setToolTip(Opis);
    Cb->addItem(BezRazreda);
    const int x = LijevoPolja + SirinaPoljaSKlasom + RazmakKlase;
    Cb->setGeometry(x, Polje->y(), LijevoPolja + SirinaPolja - x, VisinaPolja);
    return Cb;
  };
  IzborRazredBetona = Klasa(Poljefck, "RazredBetona",
                            QStringLiteral("Razred čvrstoće betona prema tablici 3.1: upisuje fck."));
  for (const TRazredBetona& r : RazrediBetona) IzborRazredBetona->addItem(QLatin1String(r.Ime), r.fck);
  IzborRazredCelika = Klasa(Poljefywk, "RazredCelika",
                            QStringLiteral("Čelik za armaturu B500A/B/C (fyk = 500 MPa): upisuje fywk."));
  for (const char* r : RazrediCelika) IzborRazredCelika->addItem(QLatin1String(r), fykCelika);

  connect(IzborRazredBetona, &QComboBox::activated, this, [this](int i) {
    // Index 0 is "-", so picking it changes no number.
    if (i <= 0) return;
    // This setText also reruns OsvjeziKlase through textChanged, which finds the same class again.
    Poljefck->setText(QString::number(IzborRazredBetona->itemData(i).toInt()));
    emit Promijenjen();
    emit IzmjenaZavrsena();
  });
  connect(IzborRazredCelika, &QComboBox::activated, this, [this](int i) {
    if (i <= 0) return;
    Poljefywk->setText(QString::number(IzborRazredCelika->itemData(i).toInt()));
    emit Promijenjen();
    emit IzmjenaZavrsena();
  });
  // fck follows any text change, set or typed. fywk listens only to typing, so the steel pick's
  // own setText keeps the chosen steel shown.
  connect(Poljefck, &QLineEdit::textChanged, this, &TUlazniPanel::OsvjeziKlase);
  // Which ductility class a typed 500 means is not known: the list says "-".
  connect(Poljefywk, &QLineEdit::textEdited, this, [this] { IzborRazredCelika->setCurrentIndex(0); });
  OsvjeziKlase();
}

void TUlazniPanel::OsvjeziKlase() {
  const auto fck = ProcitajBroj(Poljefck->text().toStdString());
  int Indeks = 0;
  for (std::size_t i = 0; i < std::size(RazrediBetona); ++i)
    if (fck && *fck == RazrediBetona[i].fck) Indeks = static_cast<int>(i) + 1;
  IzborRazredBetona->setCurrentIndex(Indeks);
}

// Edits of the tables: their cells and their add and remove buttons.
void TUlazniPanel::PratiTablicu(QWidget* Tablica) {
  // Tab moves on to the next control; the arrows move between cells.
  for (auto* t : Tablica->findChildren<QAbstractItemView*>()) t->setTabKeyNavigation(false);
  // The load table reports its own edits through Promijenjena.
  if (auto* k = qobject_cast<TKombinacijeTablica*>(Tablica)) {
    connect(k, &TKombinacijeTablica::Promijenjena, this, [this] {
      if (!Postavljanje) emit Promijenjen();
    });
    return;
  }
  // Texts only: enabling the moment cells changes flags, which is no edit.
  for (auto* t : Tablica->findChildren<QTableWidget*>())
    connect(t->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& Uloge) {
              // Changes that carry neither text role, such as flag changes, are not counted as
              // edits.
              if (!Postavljanje && (Uloge.contains(Qt::EditRole) || Uloge.contains(Qt::DisplayRole)))
                emit Promijenjen();
            });
  for (auto* g : Tablica->findChildren<QPushButton*>())
    connect(g, &QPushButton::clicked, this, [this] {
      // Adding or removing a row can change the opening count, which decides whether the openings
      // table stays enabled for a footing.
      OsvjeziPolja();
      emit Promijenjen();
      emit IzmjenaZavrsena();
    });
}

void TUlazniPanel::DodajNaslov(const QString& Tekst) {
  // Leaves a 6 px gap above the bold heading and 20 px for the heading itself.
  RedY += 6;
  auto* Oznaka = new QLabel(Tekst, this);
  QFont Font = Oznaka->font();
  Font.setBold(true);
  Oznaka->setFont(Font);
  Oznaka->move(LijevoOznake, RedY);
  Oznaka->adjustSize();
  RedY += 20;
}

QLineEdit* TUlazniPanel::DodajPolje(const QString& Oznaka, const QString& Zadano) {
  auto* Natpis = new QLabel(Oznaka, this);
  // The label sits 3 px lower than its edit, and edit rows are 24 px apart.
  Natpis->move(LijevoOznake, RedY + 3);
  Natpis->adjustSize();
  auto* Ed = new QLineEdit(Zadano, this);
  Ed->setGeometry(LijevoPolja, RedY, SirinaPolja, VisinaPolja);
  // The label text is kept on the edit so ElementOdabran can name the field in its question.
  Ed->setProperty(SvojstvoImePolja, Oznaka);
  Natpis->setBuddy(Ed);
  Redovi.emplace_back(Natpis, Ed);
  // Any new text, typed or set: the results follow what the field shows.
  connect(Ed, &QLineEdit::textChanged, this, [this] {
    if (!Postavljanje) emit Promijenjen();
  });
  connect(Ed, &QLineEdit::editingFinished, this, &TUlazniPanel::IzmjenaZavrsena);
  // eventFilter keeps the undo and redo keys away from the edit.
  Ed->installEventFilter(this);
  RedY += 24;
  return Ed;
}

QComboBox* TUlazniPanel::DodajIzbor(const QString& Oznaka, const QStringList& Stavke) {
  auto* Natpis = new QLabel(Oznaka, this);
  Natpis->move(LijevoOznake, RedY + 3);
  Natpis->adjustSize();
  auto* Cb = new QComboBox(this);  // not editable: pick only
  Cb->addItems(Stavke);
  Cb->setCurrentIndex(0);
  Cb->setGeometry(LijevoPolja, RedY, SirinaPolja, VisinaPolja);
  Natpis->setBuddy(Cb);
  Redovi.emplace_back(Natpis, Cb);
  // currentIndexChanged also fires when code sets the index, so OsvjeziPolja follows PostaviUlaz
  // too. activated fires only on the user's pick, so only that counts as an edit.
  connect(Cb, &QComboBox::currentIndexChanged, this, &TUlazniPanel::OsvjeziPolja);
  connect(Cb, &QComboBox::activated, this, &TUlazniPanel::Promijenjen);
  connect(Cb, &QComboBox::activated, this, &TUlazniPanel::IzmjenaZavrsena);
  // List rows are 25 px apart, one more than edit rows.
  RedY += 25;
  return Cb;
}

void TUlazniPanel::OsvjeziPolja() {
  const bool Pravokutni = Odabrano<TOblik>(IzborOblik) == obPravokutni;
  const TPolozaj Polozaj = Odabrano<TPolozaj>(IzborPolozaj);
  const TBetaNacin BetaNacin = Odabrano<TBetaNacin>(IzborBetaNacin);
  // a footing stands under an interior column, without openings or punching reinforcement
  const bool Temelj = IzborElement && Odabrano<TElement>(IzborElement) == elTemelj;
  // This setCurrentIndex reruns OsvjeziPolja, which then sees poUnutarnji. This call's stale
  // Polozaj only reaches ax and ay, which a footing disables anyway.
  if (Temelj && Polozaj != poUnutarnji) IzborPolozaj->setCurrentIndex(poUnutarnji);
  IzborPolozaj->setEnabled(!Temelj);
  if (PoljeBx) PoljeBx->setEnabled(Temelj);
  if (PoljeBy) PoljeBy->setEnabled(Temelj);
  IzborVrstaArmature->setEnabled(!Temelj);
  PoljefiSw->setEnabled(!Temelj);
  // What a footing refuses stays editable while it is set, so it can be cleared.
  for (QLineEdit* Polje : {Poljesr, Poljes0, PoljesigmaCp}) Polje->setEnabled(!Temelj || !Nula(Polje));
  if (TablicaOtvora) TablicaOtvora->setEnabled(!Temelj || TablicaOtvora->BrojOtvora() > 0);
  Poljecx->setEnabled(Pravokutni);
  Poljecy->setEnabled(Pravokutni);
  PoljeD->setEnabled(!Pravokutni);
  Poljeax->setEnabled(!Temelj && Polozaj != poUnutarnji);
  Poljeay->setEnabled(!Temelj && Polozaj == poKutni);
  // Moment cells are editable only when beta comes from moments.
  TablicaKombinacija->OmoguciMomente(BetaNacin == bnIzMomenata);
  PoljeBetaRucno->setEnabled(BetaNacin == bnRucno);
}

void TUlazniPanel::ElementOdabran() {
  if (Odabrano<TElement>(IzborElement) == elTemelj) {
    // Lists what must go: "otvor" for one opening or "otvore (n)" for more. It then adds the label
    // of each of sr, s0 and sigma,cp that is not exactly 0, bad text included.
    QStringList Ukloniti;
    if (const int n = TablicaOtvora->BrojOtvora(); n > 0)
      Ukloniti << (n == 1 ? QStringLiteral("otvor") : QStringLiteral("otvore (%1)").arg(n));
    for (QLineEdit* Polje : {Poljesr, Poljes0, PoljesigmaCp})
      if (!Nula(Polje)) Ukloniti << Polje->property(SvojstvoImePolja).toString();
    if (!Ukloniti.isEmpty()) {
      const bool Da = PitajDaNe(this,
                                QStringLiteral("Temelj samac računa se bez otvora, bez armature za proboj i "
                                               "bez tlaka sigma,cp. Ukloniti: %1?")
                                    .arg(Ukloniti.join(QStringLiteral(", "))),
                                QStringLiteral("Ukloni i prijeđi na temelj"), QStringLiteral("Zadrži ploču"));
      // Declining puts the slab back and returns without a signal, since nothing has changed.
      if (!Da) {
        IzborElement->setCurrentIndex(elPloca);
        return;
      }
      // cleared with the switch: one step
      Postavljanje = true;
      TablicaOtvora->PostaviOtvore({});
      for (QLineEdit* Polje : {Poljesr, Poljes0, PoljesigmaCp}) Polje->setText(QStringLiteral("0"));
      Postavljanje = false;
      // Disables the now-zero fields and the empty openings table.
      OsvjeziPolja();
    }
  }
  // Also reached when there was nothing to remove, or when a slab was picked.
  emit Promijenjen();
  emit IzmjenaZavrsena();
}

// Undo and redo in a field are the project's: the window's "Poništi" and "Ponovi"
// take the keys, never the field's own text history.
bool TUlazniPanel::eventFilter(QObject* Objekt, QEvent* Dogadjaj) {
  // QLineEdit claims its undo and redo keys through ShortcutOverride. Ignoring the event and
  // filtering it out lets the shortcut reach the window's actions instead.
  if (Dogadjaj->type() == QEvent::ShortcutOverride) {
    const auto* Tipka = static_cast<QKeyEvent*>(Dogadjaj);
    if (Tipka->matches(QKeySequence::Undo) || Tipka->matches(QKeySequence::Redo) ||
        Tipka->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
      Dogadjaj->ignore();
      return true;
    }
  }
  return QWidget::eventFilter(Objekt, Dogadjaj);
}

std::string TUlazniPanel::Oznaka() const { return Obrezi(PoljeOznaka->text().toStdString()); }

// Disabled edits are read as well: their text is kept and must still be a number.
void TUlazniPanel::CitajUlaz(TUlaz& Ulaz) const {
  // The copy lets ZadrziIzvedeno put back the values the fields show from the floor.
  const TUlaz Prije = Ulaz;
  Ulaz.Oznaka = Oznaka();
  // Lists are read by index, in their enums' order.
  Ulaz.Element = Odabrano<TElement>(IzborElement);
  Ulaz.Oblik = Odabrano<TOblik>(IzborOblik);
  Ulaz.Polozaj = Odabrano<TPolozaj>(IzborPolozaj);
  Ulaz.BetaNacin = Odabrano<TBetaNacin>(IzborBetaNacin);
  Ulaz.VrstaArmature = Odabrano<TVrstaArmature>(IzborVrstaArmature);
  Ulaz.cx = CitajBroj(*Poljecx);
  Ulaz.cy = CitajBroj(*Poljecy);
  Ulaz.D = CitajBroj(*PoljeD);
  Ulaz.ax = CitajBroj(*Poljeax);
  Ulaz.ay = CitajBroj(*Poljeay);
  Ulaz.Bx = CitajBroj(*PoljeBx);
  Ulaz.By = CitajBroj(*PoljeBy);
  Ulaz.h = CitajBroj(*Poljeh);
  Ulaz.c = CitajBroj(*Poljec);
  Ulaz.fix = CitajBroj(*Poljefix);
  Ulaz.sx = CitajBroj(*Poljesx);
  Ulaz.fiy = CitajBroj(*Poljefiy);
  Ulaz.sy = CitajBroj(*Poljesy);
  Ulaz.fck = CitajBroj(*Poljefck);
  Ulaz.fywk = CitajBroj(*Poljefywk);
  Ulaz.sigmaCp = CitajBroj(*PoljesigmaCp);
  Ulaz.BetaRucno = CitajBroj(*PoljeBetaRucno);
  TablicaKombinacija->CitajU(Ulaz);
  Ulaz.fiSw = CitajBroj(*PoljefiSw);
  Ulaz.sr = CitajBroj(*Poljesr);
  Ulaz.s0 = CitajBroj(*Poljes0);
  Ulaz.gamaC = CitajBroj(*PoljegamaC);
  Ulaz.gamaS = CitajBroj(*PoljegamaS);
  Ulaz.alfaCC = CitajBroj(*PoljealfaCC);
  Ulaz.CRdcKoef = CitajBroj(*PoljeCRdcKoef);
  Ulaz.k1 = CitajBroj(*Poljek1);
  Ulaz.vRdMaxKoef = CitajBroj(*PoljevRdMaxKoef);
  Ulaz.kMax = CitajBroj(*PoljekMax);
  Ulaz.vMinKoef = CitajBroj(*PoljevMinKoef);
  Ulaz.Otvori = TablicaOtvora->Otvori();
  ZadrziIzvedeno(Prije, Ulaz);
}

void TUlazniPanel::PostaviUlaz(const TUlaz& Ulaz) {
  // blockSignals silences only the panel's own signals. Child controls still emit, so OsvjeziPolja
  // and OsvjeziKlase run as values land, while Postavljanje stops the edit lambdas from emitting.
  // The old blocking state is restored afterwards, not simply cleared.
  const bool Blokirano = blockSignals(true);
  Postavljanje = true;
  PoljeOznaka->setText(QString::fromStdString(Ulaz.Oznaka));
  // setCurrentIndex never emits activated, so ElementOdabran asks nothing when a footing column is
  // shown.
  IzborElement->setCurrentIndex(Ulaz.Element);
  IzborOblik->setCurrentIndex(Ulaz.Oblik);
  IzborPolozaj->setCurrentIndex(Ulaz.Polozaj);
  IzborBetaNacin->setCurrentIndex(Ulaz.BetaNacin);
  IzborVrstaArmature->setCurrentIndex(Ulaz.VrstaArmature);
  const std::pair<QLineEdit*, double> Brojevi[] = {
      {Poljecx, Ulaz.cx},           {Poljecy, Ulaz.cy},           {PoljeD, Ulaz.D},
      {Poljeax, Ulaz.ax},           {Poljeay, Ulaz.ay},           {Poljeh, Ulaz.h},
      {PoljeBx, Ulaz.Bx},           {PoljeBy, Ulaz.By},
      {Poljec, Ulaz.c},             {Poljefix, Ulaz.fix},         {Poljesx, Ulaz.sx},
      {Poljefiy, Ulaz.fiy},         {Poljesy, Ulaz.sy},           {Poljefck, Ulaz.fck},
      {Poljefywk, Ulaz.fywk},       {PoljesigmaCp, Ulaz.sigmaCp}, {PoljeBetaRucno, Ulaz.BetaRucno},
      {PoljefiSw, Ulaz.fiSw},       {Poljesr, Ulaz.sr},           {Poljes0, Ulaz.s0},
      {PoljegamaC, Ulaz.gamaC},     {PoljegamaS, Ulaz.gamaS},     {PoljealfaCC, Ulaz.alfaCC},
      {PoljeCRdcKoef, Ulaz.CRdcKoef}, {Poljek1, Ulaz.k1},         {PoljevRdMaxKoef, Ulaz.vRdMaxKoef},
      {PoljekMax, Ulaz.kMax},       {PoljevMinKoef, Ulaz.vMinKoef},
  };
  for (const auto& [Polje, x] : Brojevi) PostaviBroj(Polje, x);
  TablicaKombinacija->Postavi(RedoviOpterecenja(Ulaz));
  TablicaOtvora->PostaviOtvore(Ulaz.Otvori);
  // The ductility class is no column data: a column shown anew says "-".
  IzborRazredCelika->setCurrentIndex(0);
  // The fck text may be unchanged, in which case textChanged never fired, so the concrete list is
  // matched here anyway.
  OsvjeziKlase();
  Postavljanje = false;
  blockSignals(Blokirano);
  // Runs once more with signals restored, on the final combination of picks.
  OsvjeziPolja();
}
