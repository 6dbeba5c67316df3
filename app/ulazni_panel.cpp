#include "app/ulazni_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "app/citaj_broj.h"

namespace {

constexpr int LijevoOznake = 8;
constexpr int LijevoPolja = 190;
constexpr int SirinaPolja = 130;
constexpr int VisinaPolja = 21;

template <typename TEnum>
TEnum Odabrano(const QComboBox* Izbor) {
  return static_cast<TEnum>(std::max(0, Izbor->currentIndex()));
}

// The shortest text that reads back as exactly this value, with a decimal comma.
QString TekstBroja(double x) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  std::string t(buf, r.ec == std::errc() ? r.ptr : buf);
  std::replace(t.begin(), t.end(), '.', ',');
  return QString::fromStdString(t);
}

void PostaviBroj(QLineEdit* Polje, double x) {
  const auto sada = ProcitajBroj(Polje->text().toStdString());
  if (sada && *sada == x && std::signbit(*sada) == std::signbit(x)) return;
  Polje->setText(TekstBroja(x));
}

}  // namespace

TUlazniPanel::TUlazniPanel(QWidget* Roditelj) : QWidget(Roditelj) {
  NapraviUlaznaPolja();
  setMinimumHeight(RedY);
  OsvjeziPolja();
}

void TUlazniPanel::NapraviUlaznaPolja() {
  // Object names are the TUlaz fields the controls feed.
  auto Polje = [this](const char* Ime, const QString& Oznaka, const QString& Zadano) {
    QLineEdit* Ed = DodajPolje(Oznaka, Zadano);
    Ed->setObjectName(QLatin1String(Ime));
    return Ed;
  };
  auto Izbor = [this](const char* Ime, const QString& Oznaka, const QStringList& Stavke) {
    QComboBox* Cb = DodajIzbor(Oznaka, Stavke);
    Cb->setObjectName(QLatin1String(Ime));
    return Cb;
  };

  DodajNaslov(QStringLiteral("Stup"));
  PoljeOznaka = Polje("Oznaka", QStringLiteral("Oznaka stupa"), QStringLiteral("S1"));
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
  PoljesigmaCp = Polje("sigmaCp", QStringLiteral("Tlak u ploči sigma,cp [MPa]"), QStringLiteral("0"));

  DodajNaslov(QStringLiteral("Opterećenje"));
  PoljeVEd = Polje("VEd", QStringLiteral("VEd [kN]"), QStringLiteral("700"));
  IzborBetaNacin = Izbor("BetaNacin", QStringLiteral("Koeficijent beta"),
                         {QStringLiteral("Približno (sl. 6.21N)"), QStringLiteral("Iz momenata"),
                          QStringLiteral("Ručni unos")});
  PoljeMx = Polje("Mx", QStringLiteral("Mx - ekscentr. u smjeru x [kNm]"), QStringLiteral("0"));
  PoljeMy = Polje("My", QStringLiteral("My - ekscentr. u smjeru y [kNm]"), QStringLiteral("0"));
  PoljeBetaRucno = Polje("BetaRucno", QStringLiteral("Beta (ručno)"), QStringLiteral("1,15"));

  DodajNaslov(QStringLiteral("Armatura za proboj"));
  IzborVrstaArmature = Izbor("VrstaArmature", QStringLiteral("Vrsta"),
                             {QStringLiteral("Moždanici s glavama"), QStringLiteral("Vertikalne vilice")});
  PoljefiSw = Polje("fiSw", QStringLiteral("Promjer [mm]"), QStringLiteral("10"));
  Poljesr = Polje("sr", QStringLiteral("Razmak sr [mm] (0 = auto)"), QStringLiteral("0"));
  Poljes0 = Polje("s0", QStringLiteral("Razmak s0 [mm] (0 = auto)"), QStringLiteral("0"));

  DodajNaslov(QStringLiteral("Nacionalni parametri"));
  PoljegamaC = Polje("gamaC", QStringLiteral("gama,c"), QStringLiteral("1,5"));
  PoljegamaS = Polje("gamaS", QStringLiteral("gama,s"), QStringLiteral("1,15"));
  PoljealfaCC = Polje("alfaCC", QStringLiteral("alfa,cc"), QStringLiteral("1,0"));
  PoljeCRdcKoef = Polje("CRdcKoef", QStringLiteral("CRd,c = koef. / gama,c"), QStringLiteral("0,18"));
  Poljek1 = Polje("k1", QStringLiteral("k1"), QStringLiteral("0,10"));
  PoljevRdMaxKoef = Polje("vRdMaxKoef", QStringLiteral("Koef. u vRd,max"), QStringLiteral("0,40"));
}

void TUlazniPanel::DodajNaslov(const QString& Tekst) {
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
  Natpis->move(LijevoOznake, RedY + 3);
  Natpis->adjustSize();
  auto* Ed = new QLineEdit(Zadano, this);
  Ed->setGeometry(LijevoPolja, RedY, SirinaPolja, VisinaPolja);
  Ed->setProperty(SvojstvoImePolja, Oznaka);
  Natpis->setBuddy(Ed);
  connect(Ed, &QLineEdit::textEdited, this, &TUlazniPanel::Promijenjen);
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
  connect(Cb, &QComboBox::currentIndexChanged, this, &TUlazniPanel::OsvjeziPolja);
  RedY += 25;
  return Cb;
}

void TUlazniPanel::OsvjeziPolja() {
  const bool Pravokutni = Odabrano<TOblik>(IzborOblik) == obPravokutni;
  const TPolozaj Polozaj = Odabrano<TPolozaj>(IzborPolozaj);
  const TBetaNacin BetaNacin = Odabrano<TBetaNacin>(IzborBetaNacin);
  Poljecx->setEnabled(Pravokutni);
  Poljecy->setEnabled(Pravokutni);
  PoljeD->setEnabled(!Pravokutni);
  Poljeax->setEnabled(Polozaj != poUnutarnji);
  Poljeay->setEnabled(Polozaj == poKutni);
  PoljeMx->setEnabled(BetaNacin == bnIzMomenata);
  PoljeMy->setEnabled(BetaNacin == bnIzMomenata);
  PoljeBetaRucno->setEnabled(BetaNacin == bnRucno);
}

// Disabled edits are read as well: their text is kept and must still be a number.
void TUlazniPanel::CitajUlaz(TUlaz& Ulaz) const {
  Ulaz.Oznaka = Obrezi(PoljeOznaka->text().toStdString());
  Ulaz.Oblik = Odabrano<TOblik>(IzborOblik);
  Ulaz.Polozaj = Odabrano<TPolozaj>(IzborPolozaj);
  Ulaz.BetaNacin = Odabrano<TBetaNacin>(IzborBetaNacin);
  Ulaz.VrstaArmature = Odabrano<TVrstaArmature>(IzborVrstaArmature);
  Ulaz.cx = CitajBroj(*Poljecx);
  Ulaz.cy = CitajBroj(*Poljecy);
  Ulaz.D = CitajBroj(*PoljeD);
  Ulaz.ax = CitajBroj(*Poljeax);
  Ulaz.ay = CitajBroj(*Poljeay);
  Ulaz.h = CitajBroj(*Poljeh);
  Ulaz.c = CitajBroj(*Poljec);
  Ulaz.fix = CitajBroj(*Poljefix);
  Ulaz.sx = CitajBroj(*Poljesx);
  Ulaz.fiy = CitajBroj(*Poljefiy);
  Ulaz.sy = CitajBroj(*Poljesy);
  Ulaz.fck = CitajBroj(*Poljefck);
  Ulaz.fywk = CitajBroj(*Poljefywk);
  Ulaz.sigmaCp = CitajBroj(*PoljesigmaCp);
  Ulaz.VEd = CitajBroj(*PoljeVEd);
  Ulaz.Mx = CitajBroj(*PoljeMx);
  Ulaz.My = CitajBroj(*PoljeMy);
  Ulaz.BetaRucno = CitajBroj(*PoljeBetaRucno);
  Ulaz.fiSw = CitajBroj(*PoljefiSw);
  Ulaz.sr = CitajBroj(*Poljesr);
  Ulaz.s0 = CitajBroj(*Poljes0);
  Ulaz.gamaC = CitajBroj(*PoljegamaC);
  Ulaz.gamaS = CitajBroj(*PoljegamaS);
  Ulaz.alfaCC = CitajBroj(*PoljealfaCC);
  Ulaz.CRdcKoef = CitajBroj(*PoljeCRdcKoef);
  Ulaz.k1 = CitajBroj(*Poljek1);
  Ulaz.vRdMaxKoef = CitajBroj(*PoljevRdMaxKoef);
}

void TUlazniPanel::PostaviUlaz(const TUlaz& Ulaz) {
  const bool Blokirano = blockSignals(true);
  PoljeOznaka->setText(QString::fromStdString(Ulaz.Oznaka));
  IzborOblik->setCurrentIndex(Ulaz.Oblik);
  IzborPolozaj->setCurrentIndex(Ulaz.Polozaj);
  IzborBetaNacin->setCurrentIndex(Ulaz.BetaNacin);
  IzborVrstaArmature->setCurrentIndex(Ulaz.VrstaArmature);
  const std::pair<QLineEdit*, double> Brojevi[] = {
      {Poljecx, Ulaz.cx},           {Poljecy, Ulaz.cy},         {PoljeD, Ulaz.D},
      {Poljeax, Ulaz.ax},           {Poljeay, Ulaz.ay},         {Poljeh, Ulaz.h},
      {Poljec, Ulaz.c},             {Poljefix, Ulaz.fix},       {Poljesx, Ulaz.sx},
      {Poljefiy, Ulaz.fiy},         {Poljesy, Ulaz.sy},         {Poljefck, Ulaz.fck},
      {Poljefywk, Ulaz.fywk},       {PoljesigmaCp, Ulaz.sigmaCp}, {PoljeVEd, Ulaz.VEd},
      {PoljeMx, Ulaz.Mx},           {PoljeMy, Ulaz.My},         {PoljeBetaRucno, Ulaz.BetaRucno},
      {PoljefiSw, Ulaz.fiSw},       {Poljesr, Ulaz.sr},         {Poljes0, Ulaz.s0},
      {PoljegamaC, Ulaz.gamaC},     {PoljegamaS, Ulaz.gamaS},   {PoljealfaCC, Ulaz.alfaCC},
      {PoljeCRdcKoef, Ulaz.CRdcKoef}, {Poljek1, Ulaz.k1},       {PoljevRdMaxKoef, Ulaz.vRdMaxKoef},
  };
  for (const auto& [Polje, x] : Brojevi) PostaviBroj(Polje, x);
  blockSignals(Blokirano);
  OsvjeziPolja();
}
