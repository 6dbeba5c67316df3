// The input panel's floor: the column's place X, Y, Kut, and the values the
// floor derives (6.4.2(3), 6.4.2(4)) marked where they are shown.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/citaj_broj.h"
#include "app/otvori_tablica.h"
#include "app/ulazni_panel.h"
#include "engine/tekst/format_broj.h"

namespace {

// Formats the value in full, unrounded, so X, Y and Kut read back exactly as the column holds
// them.
QString TekstTocno(double x) { return QString::fromStdString(TekstBroja(x)); }

// A derived length as the field shows it: to a tenth of a millimetre.
QString TekstMjere(double x) { return TekstTocno(std::round(x * 10) / 10); }

// A field whose text is empty after Obrezi gives no value; any other text goes to CitajBroj, and
// whatever CitajBroj does with bad text reaches the caller.
std::optional<double> CitajAkoIma(const QLineEdit& Polje) {
  if (Obrezi(Polje.text().toStdString()).empty()) return std::nullopt;
  return CitajBroj(Polje);
}

// Indexed in TIzvedeno order (izPolozaj, izAx, izAy, izH, then openings) to name each mark;
// PolozajiKata is indexed by the derived position, clamped to 0..2.
const char* const ImenaIzvedenih[] = {"Polozaj", "ax", "ay", "h", "Otvori"};
const char* const PolozajiKata[] = {"unutarnji", "rubni", "kutni"};

}  // namespace

// VrhKata and VisinaKata bracket the rows added here, so PrikaziRedoveKata can shift everything
// below them by exactly that height.
void TUlazniPanel::NapraviPoljaKata() {
  VrhKata = RedY;
  auto Polje = [this](const char* Ime, const QString& Oznaka, const QString& Opis) {
    QLineEdit* Ed = DodajPolje(Oznaka, QString());
    Ed->setObjectName(QLatin1String(Ime));
    Ed->setToolTip(Opis);
    return Ed;
  };
  PoljeX = Polje("X", QStringLiteral("X na tlocrtu kata [mm]"),
                 QStringLiteral("Središte stupa u koordinatama kata. Prazni X i Y: stup se zadaje ručno, "
                                "izvan tlocrta."));
  // Y shares X's tooltip because the two are read as a pair: both given or both empty.
  PoljeY = Polje("Y", QStringLiteral("Y na tlocrtu kata [mm]"), PoljeX->toolTip());
  PoljeKut = Polje("Kut", QStringLiteral("Kut osi x stupa [°]"),
                   QStringLiteral("Kut od osi x kata do osi x stupa (cx), u stupnjevima, suprotno od "
                                  "kazaljke sata; prazno: 0."));
  KutProracuna = new QLabel(this);
  KutProracuna->setObjectName(QStringLiteral("KutProracuna"));
  KutProracuna->setToolTip(
      QStringLiteral("Kut od osi x kata do osi x proračuna: osi stupa zakrenute tako da slobodni rub "
                     "bude na strani koju proračun očekuje. Prepusti ax, ay i otvori iz tlocrta su u "
                     "osima proračuna."));
  VisinaKata = RedY - VrhKata;
}

void TUlazniPanel::NapraviOznakeKata() {
  // One mark per derived value, hidden until OsvjeziOznakeKata decides whether it is shown.
  for (int k = 0; k < BrojIzvedenih; ++k) {
    auto* g = new QToolButton(this);
    g->setObjectName(QStringLiteral("IzTlocrta_") + QLatin1String(ImenaIzvedenih[k]));
    g->setAutoRaise(true);
    // NoFocus keeps the marks out of the tab order between the fields.
    g->setFocusPolicy(Qt::NoFocus);
    g->hide();
    Oznake[k] = g;
    const auto Koje = static_cast<TIzvedeno>(k);
    connect(g, &QToolButton::clicked, this, [this, Koje] {
      // While the floor derives nothing, a click does nothing.
      if (!Izvodi()) return;
      // Clearing the Zadan flag makes ZadanoUMjestu false, and writing the derived text makes the
      // field equal Prikazano, so Rucno then reports the value as derived.
      if (Rucno(Koje)) {
        // back to the floor's value
        switch (Koje) {
          case izPolozaj: Mjesto_.ZadanPolozaj = false; break;
          case izAx: Mjesto_.ZadanAx = false; break;
          case izAy: Mjesto_.ZadanAy = false; break;
          case izH: Mjesto_.ZadanH = false; break;
          default: Mjesto_.ZadaniOtvori = false; break;
        }
        PrikaziIzvedeno(Koje);
        OsvjeziPolja();
        OsvjeziOznakeKata();
        // a step of its own, never merged with the typing it undoes
        emit IzmjenaZavrsena();
        emit Promijenjen();
        emit IzmjenaZavrsena();
        return;
      }
      // to give it by hand: the field, ready for typing
      QWidget* Polje = Koje == izPolozaj ? static_cast<QWidget*>(IzborPolozaj)
                       : Koje == izAx    ? Poljeax
                       : Koje == izAy    ? Poljeay
                       : Koje == izH     ? Poljeh
                                         : static_cast<QWidget*>(TablicaOtvora);
      Polje->setFocus();
      // Only a line edit is selected for overtyping; the position combo and the openings table
      // just take focus.
      if (auto* e = qobject_cast<QLineEdit*>(Polje)) e->selectAll();
    });
  }
  // The marks switch between "ručno" and "iz tlocrta" after every panel change, including typing.
  connect(this, &TUlazniPanel::Promijenjen, this, &TUlazniPanel::OsvjeziOznakeKata);
}

// Does nothing if the state is already the requested one or the fields are not built yet. The
// label and field of X, Y and Kut, plus KutProracuna, are shown or hidden. Every other direct
// child at or below VrhKata moves: with VisinaKata 75, hiding moves the rows below up 75 px and
// shrinks RedY by 75.
void TUlazniPanel::PrikaziRedoveKata(bool Da) {
  if (Da == RedoviKata || !PoljeX) return;
  std::vector<QWidget*> Redovi_;
  for (const auto& [Natpis, Polje] : Redovi)
    if (Polje == PoljeX || Polje == PoljeY || Polje == PoljeKut) Redovi_.insert(Redovi_.end(), {Natpis, Polje});
  Redovi_.push_back(KutProracuna);
  const int Pomak = Da ? VisinaKata : -VisinaKata;
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (std::find(Redovi_.begin(), Redovi_.end(), w) == Redovi_.end() && w->y() >= VrhKata) w->move(w->x(), w->y() + Pomak);
  for (QWidget* w : Redovi_) w->setVisible(Da);
  RedoviKata = Da;
  RedY += Pomak;
  setMinimumHeight(RedY);
  // The marks sit beside fields that may just have moved.
  RasporediOznakeKata();
}

bool TUlazniPanel::Izvodi() const {
  // A value counts as derived only when a floor exists, the column is placed on it in both the
  // place and the derivation, and the derivation has no errors.
  return ImaKat_ && Mjesto_.NaKatu && Izvod_.NaKatu && Izvod_.Greske.empty();
}

bool TUlazniPanel::ZadanoUMjestu(TIzvedeno Koje) const {
  switch (Koje) {
    case izPolozaj: return Mjesto_.ZadanPolozaj;
    case izAx: return Mjesto_.ZadanAx;
    case izAy: return Mjesto_.ZadanAy;
    // A derived h that is zero, negative or NaN counts as given, so it never overwrites the field.
    case izH: return Mjesto_.ZadanH || !(Izvod_.h > 0);
    default: return Mjesto_.ZadaniOtvori;
  }
}

// Given by hand: so in the column, or typed over what the floor gave.
bool TUlazniPanel::Rucno(TIzvedeno Koje) const {
  // Otherwise the field is compared with the text last written by PrikaziIzvedeno: a derived ax of
  // 312.46 was shown as the text of 312.5, and retyping that same text keeps it derived.
  if (!Izvodi() || ZadanoUMjestu(Koje)) return true;
  switch (Koje) {
    case izPolozaj: return IzborPolozaj->currentIndex() != Izvod_.Polozaj;
    case izAx: return Poljeax->text() != Prikazano[izAx];
    case izAy: return Poljeay->text() != Prikazano[izAy];
    case izH: return Poljeh->text() != Prikazano[izH];
    default: break;
  }
  try {
    return !IstiOtvori(TablicaOtvora->Otvori(), PrikazaniOtvori);
  } catch (const std::exception&) {
    return true;  // a cell that cannot be read is the user's
  }
}

void TUlazniPanel::PrikaziIzvedeno(TIzvedeno Koje) {
  // The flag is restored to its earlier value, so it stays raised when PostaviKat calls this
  // inside its own raised section.
  const bool Prije = Postavljanje;
  Postavljanje = true;
  switch (Koje) {
    case izPolozaj: IzborPolozaj->setCurrentIndex(Izvod_.Polozaj); break;
    // Prikazano is set together with the field, so Rucno compares against exactly the shown text.
    case izAx: Poljeax->setText(Prikazano[izAx] = TekstMjere(Izvod_.ax)); break;
    case izAy: Poljeay->setText(Prikazano[izAy] = TekstMjere(Izvod_.ay)); break;
    case izH: Poljeh->setText(Prikazano[izH] = TekstMjere(Izvod_.h)); break;
    default:
      TablicaOtvora->PostaviOtvore(Izvod_.Otvori);
      PrikazaniOtvori = TablicaOtvora->Otvori();  // as the table shows them, to the millimetre
      break;
  }
  Postavljanje = Prije;
}

void TUlazniPanel::PostaviKat(bool ImaKat, const TMjestoStupa& Mjesto, const TIzvodStupa& Izvod,
                              bool PostaviPolja) {
  // Signals are blocked for the whole update and restored to their earlier state before the
  // refresh at the end.
  const bool Blokirano = blockSignals(true);
  // the fields that show the floor's value now follow its new one
  bool Prikazuje[BrojIzvedenih];
  // Which fields follow the floor is decided before the new state is assigned, because Izvodi and
  // Rucno must see the old one. If nothing was derived before, every field takes the new value.
  for (int k = 0; k < BrojIzvedenih; ++k) Prikazuje[k] = !Izvodi() || !Rucno(static_cast<TIzvedeno>(k));
  ImaKat_ = ImaKat;
  Mjesto_ = Mjesto;
  Izvod_ = Izvod;
  PrikaziRedoveKata(ImaKat);
  if (PostaviPolja) {
    const bool Prije = Postavljanje;
    Postavljanje = true;
    // A column not on the floor shows empty X, Y and Kut.
    PoljeX->setText(Mjesto.NaKatu ? TekstTocno(Mjesto.X) : QString());
    PoljeY->setText(Mjesto.NaKatu ? TekstTocno(Mjesto.Y) : QString());
    PoljeKut->setText(Mjesto.NaKatu ? TekstTocno(Mjesto.Kut) : QString());
    Postavljanje = Prije;
  }
  if (Izvodi())
    for (int k = 0; k < BrojIzvedenih; ++k) {
      const auto Koje = static_cast<TIzvedeno>(k);
      // A value marked as given in the column is never overwritten, even when the whole panel is
      // set.
      if ((PostaviPolja || Prikazuje[k]) && !ZadanoUMjestu(Koje)) PrikaziIzvedeno(Koje);
    }
  // whole degrees as such: the label has half a field's width
  const double Kut = Izvod.KutProracuna;
  // For example, 90 shows as "proračun 90°", and 22.5 shows with one decimal.
  KutProracuna->setText(Izvodi() ? QStringLiteral("proračun %1°").arg(QString::fromStdString(
                                       FormatBroj(Kut, std::round(Kut) == Kut ? 0 : 1)))
                                 : QString());
  blockSignals(Blokirano);
  OsvjeziPolja();
  OsvjeziOznakeKata();
}

void TUlazniPanel::CitajMjesto(TMjestoStupa& Mjesto) const {
  // Without a floor, nothing in Mjesto is touched.
  if (!ImaKat_) return;
  const auto x = CitajAkoIma(*PoljeX), y = CitajAkoIma(*PoljeY);
  // The error points at the empty field of the pair: with X given and Y empty, it is PoljeY.
  if (x.has_value() != y.has_value())
    throw TGreskaPolja("Stup na tlocrtu kata treba i X i Y (oba prazna: stup se zadaje ručno, izvan tlocrta).",
                       x ? PoljeY : PoljeX);
  Mjesto.NaKatu = x.has_value();
  if (x) {
    Mjesto.X = *x;
    Mjesto.Y = *y;
  }
  Mjesto.Kut = CitajAkoIma(*PoljeKut).value_or(0);
  // The Zadan flags are written only while the floor derives values.
  if (!Izvodi()) return;
  Mjesto.ZadanPolozaj = Rucno(izPolozaj);
  Mjesto.ZadanAx = Rucno(izAx);
  Mjesto.ZadanAy = Rucno(izAy);
  Mjesto.ZadaniOtvori = Rucno(izOtvori);
  // ZadanH keeps its previous value when the floor gives no positive h.
  if (Izvod_.h > 0) Mjesto.ZadanH = Rucno(izH);
}

void TUlazniPanel::ZadrziIzvedeno(const TUlaz& Prije, TUlaz& Ulaz) const {
  // For each value whose field still shows the floor's text, the value from Prije replaces the one
  // read from that field, whose text was rounded to a tenth of a millimetre.
  if (!Izvodi()) return;
  if (!Rucno(izPolozaj)) Ulaz.Polozaj = Prije.Polozaj;
  if (!Rucno(izAx)) Ulaz.ax = Prije.ax;
  if (!Rucno(izAy)) Ulaz.ay = Prije.ay;
  if (!Rucno(izH)) Ulaz.h = Prije.h;
  if (!Rucno(izOtvori)) Ulaz.Otvori = Prije.Otvori;
}

// Each mark just left of its field, in the labels' column; the openings' at the
// right end of their heading.
void TUlazniPanel::RasporediOznakeKata() {
  // Oznake[0] is null until NapraviOznakeKata has run. Polja covers the four single fields,
  // indexed by k below izOtvori.
  if (!Oznake[0]) return;
  QWidget* Polja[] = {IzborPolozaj, Poljeax, Poljeay, Poljeh};
  for (int k = 0; k < BrojIzvedenih; ++k) {
    QToolButton* g = Oznake[k];
    g->adjustSize();
    // A mark is at most 21 px tall. Field marks end 2 px left of XPolja_; the openings mark is
    // right-aligned 3 px above the table.
    const int h = std::min(g->height(), 21);
    if (k < izOtvori)
      g->setGeometry(XPolja_ - g->width() - 2, Polja[k]->y(), g->width(), h);
    else
      g->setGeometry(TablicaOtvora->x() + TablicaOtvora->width() - g->width(), TablicaOtvora->y() - h - 3,
                     g->width(), h);
  }
}

void TUlazniPanel::OsvjeziOznakeKata() {
  if (!Oznake[0]) return;
  const bool Da = Izvodi();
  for (int k = 0; k < BrojIzvedenih; ++k) {
    const auto Koje = static_cast<TIzvedeno>(k);
    QToolButton* g = Oznake[k];
    // The h mark also stays hidden when the derived h is not positive, matching ZadanoUMjestu.
    const bool Vidljiv = Da && (Koje != izH || Izvod_.h > 0);
    g->setVisible(Vidljiv);
    if (!Vidljiv) continue;
    QString Vrijednost;
    switch (Koje) {
      case izPolozaj: Vrijednost = QLatin1String(PolozajiKata[std::clamp<int>(Izvod_.Polozaj, 0, 2)]); break;
      case izAx: Vrijednost = QString::fromStdString(FormatBroj(Izvod_.ax, 0)) + QStringLiteral(" mm"); break;
      case izAy: Vrijednost = QString::fromStdString(FormatBroj(Izvod_.ay, 0)) + QStringLiteral(" mm"); break;
      case izH: Vrijednost = QString::fromStdString(FormatBroj(Izvod_.h, 0)) + QStringLiteral(" mm"); break;
      default: Vrijednost = QStringLiteral("%1 u dosegu 6d").arg(Izvod_.Otvori.size()); break;
    }
    if (Rucno(Koje)) {
      g->setText(QStringLiteral("ručno ↺"));
      g->setToolTip(QStringLiteral("Zadano ručno; iz tlocrta: %1. Klik vraća vrijednost iz tlocrta.").arg(Vrijednost));
    } else {
      g->setText(QStringLiteral("iz tlocrta"));
      g->setToolTip(QStringLiteral("Iz tlocrta kata: %1. Upisana druga vrijednost zadaje se ručno.").arg(Vrijednost));
    }
  }
  // Changing the text changes the buttons' widths, and RasporediOznakeKata refits them with
  // adjustSize.
  RasporediOznakeKata();
}
