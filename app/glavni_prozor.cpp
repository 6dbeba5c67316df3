#include "glavni_prozor.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <exception>
#include <stdexcept>
#include <vector>

#include "app/citaj_broj.h"
#include "app/opisi_polja.h"
#include "app/otvori_tablica.h"
#include "app/crtez_tab.h"
#include "app/kombinacije_tablica.h"
#include "app/poruke_seam.h"
#include "app/spremanje_seam.h"
#include "drawing/platno_dxf.h"
#include "engine/poruke.h"
#include "engine/proracun.h"
#include "report/imena_datoteka.h"
#include "engine/kombinacije.h"
#include "engine/reakcije.h"
#include "report/izvjestaj.h"
#include "report/sazetak.h"
#include "resources/logo.h"

namespace {

// Window metrics, in pixels.
constexpr int SirinaProzora = 1120;
constexpr int VisinaProzora = 760;
constexpr int SirinaLijevogPanela = 345;
constexpr int VisinaZaglavlja = 68;
// The nationally determined parameters, in the order of their rows, with the
// values EN 1992-1-1 recommends (with A1:2014 for vRd,max and kmax).
struct TNacionalniParametar {
  const char* Ime;
  const char* Oznaka;
  const char* Preporuceno;
};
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

constexpr int VisinaGumba = 84;  // two rows of buttons
constexpr int LijevoOznake = 8;
constexpr int LijevoPolja = 190;
constexpr int SirinaPolja = 130;
constexpr int VisinaPolja = 21;

QFont FontProzora() {
  QFont Font;
  // Tahoma where it exists; elsewhere a sans face of the same width.
  Font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  Font.setStyleHint(QFont::SansSerif);
  Font.setPixelSize(11);
  return Font;
}

QFont FontRezultata() {
  QFont Font;
  Font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  Font.setStyleHint(QFont::Monospace);
  Font.setFixedPitch(true);
  Font.setPointSize(10);
  return Font;
}

void BijelaPozadina(QWidget* w) {
  QPalette Paleta = w->palette();
  Paleta.setColor(QPalette::Window, Qt::white);
  w->setPalette(Paleta);
  w->setAutoFillBackground(true);
}

template <typename TEnum>
TEnum Odabrano(const QComboBox* Izbor) {
  return static_cast<TEnum>(std::max(0, Izbor->currentIndex()));
}

}  // namespace

TFrmMain::TFrmMain(QWidget* Roditelj, const std::string& ImeLoga) : QWidget(Roditelj) {
  FormCreate(ImeLoga);
}

void TFrmMain::FormCreate(const std::string& ImeLoga) {
  setFont(FontProzora());
  setWindowTitle(QStringLiteral("Zelvarinta - armatura za proboj ploče (HRN EN 1992-1-1)"));
  resize(SirinaProzora, VisinaProzora);
  if (const QScreen* Zaslon = QGuiApplication::primaryScreen()) {
    const QRect Podrucje = Zaslon->availableGeometry();
    move(Podrucje.center() - QPoint(SirinaProzora / 2, VisinaProzora / 2));
  }

  auto* Raspored = new QHBoxLayout(this);
  Raspored->setContentsMargins(0, 0, 0, 0);
  Raspored->setSpacing(0);
  NapraviLijeviPanel(ImeLoga);
  NapraviKartice();
  Raspored->addWidget(PanelLijevi);
  Raspored->addWidget(Kartice, 1);

  OsvjeziPolja();
}

void TFrmMain::NapraviLijeviPanel(const std::string& ImeLoga) {
  PanelLijevi = new QWidget(this);
  PanelLijevi->setFixedWidth(SirinaLijevogPanela);
  auto* Stupac = new QVBoxLayout(PanelLijevi);
  Stupac->setContentsMargins(0, 0, 0, 0);
  Stupac->setSpacing(0);

  PanelLijevi->setObjectName(QStringLiteral("PanelLijevi"));
  PanelZaglavlje = new QWidget(PanelLijevi);
  PanelZaglavlje->setObjectName(QStringLiteral("PanelZaglavlje"));
  PanelZaglavlje->setFixedHeight(VisinaZaglavlja);
  BijelaPozadina(PanelZaglavlje);
  SlikaLogo = new QLabel(PanelZaglavlje);
  SlikaLogo->setObjectName(QStringLiteral("SlikaLogo"));
  SlikaLogo->setGeometry(10, 6, 262, 56);
  SlikaLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TRaster Logo;
  if (UcitajBitmapu(ImeLoga, Logo)) {
    const QImage Slika(Logo.Pikseli.data(), Logo.Sirina, Logo.Visina, Logo.Sirina * 3, QImage::Format_BGR888);
    SlikaLogo->setPixmap(QPixmap::fromImage(Slika.copy()));
  } else {
    PanelZaglavlje->hide();
  }

  UnosBox = new QScrollArea(PanelLijevi);
  UnosBox->setObjectName(QStringLiteral("UnosBox"));
  UnosBox->setFrameShape(QFrame::NoFrame);
  UnosBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  UnosBox->setWidgetResizable(true);
  UnosSadrzaj = new QWidget;
  NapraviUlaznaPolja();
  DodajNaslov(QStringLiteral("Otvori"));
  TablicaOtvora = new TOtvoriTablica(UnosSadrzaj);
  TablicaOtvora->setToolTip(OpisPolja("Otvori"));
  TablicaOtvora->setGeometry(LijevoOznake, RedY, LijevoPolja + SirinaPolja - LijevoOznake, 170);
  RedY += 176;
  UnosSadrzaj->setMinimumHeight(RedY);
  UnosBox->setWidget(UnosSadrzaj);

  PanelGumbi = new QWidget(PanelLijevi);
  PanelGumbi->setObjectName(QStringLiteral("PanelGumbi"));
  PanelGumbi->setFixedHeight(VisinaGumba);
  GumbProracunaj = new QPushButton(QStringLiteral("Proračunaj"), PanelGumbi);
  GumbProracunaj->setObjectName(QStringLiteral("GumbProracunaj"));
  GumbProracunaj->setGeometry(8, 8, 150, 30);
  GumbProracunaj->setDefault(true);
  GumbIzvjestaj = new QPushButton(QStringLiteral("Izvještaj u Wordu"), PanelGumbi);
  GumbIzvjestaj->setObjectName(QStringLiteral("GumbIzvjestaj"));
  GumbIzvjestaj->setGeometry(166, 8, 150, 30);
  GumbIzvjestaj->setEnabled(false);
  GumbDxf = new QPushButton(QStringLiteral("Izvoz u DXF..."), PanelGumbi);
  GumbDxf->setObjectName(QStringLiteral("GumbDxf"));
  GumbDxf->setGeometry(8, 46, 150, 30);
  GumbDxf->setEnabled(false);
  GumbReakcije = new QPushButton(QStringLiteral("Uvoz reakcija..."), PanelGumbi);
  GumbReakcije->setObjectName(QStringLiteral("GumbReakcije"));
  GumbReakcije->setGeometry(166, 46, 150, 30);
  connect(GumbProracunaj, &QPushButton::clicked, this, &TFrmMain::ProracunajKlik);
  connect(GumbIzvjestaj, &QPushButton::clicked, this, &TFrmMain::IzvjestajKlik);
  connect(GumbDxf, &QPushButton::clicked, this, &TFrmMain::IzvozDxfKlik);
  connect(GumbReakcije, &QPushButton::clicked, this, &TFrmMain::UvozReakcijaKlik);

  Stupac->addWidget(PanelZaglavlje);
  Stupac->addWidget(UnosBox, 1);
  Stupac->addWidget(PanelGumbi);
}

void TFrmMain::NapraviKartice() {
  Kartice = new QTabWidget(this);
  Kartice->setObjectName(QStringLiteral("Kartice"));
  PlatnoTlocrt = new TCrtezTab(TCrtezTab::TVrsta::Tlocrt);
  PlatnoPresjek = new TCrtezTab(TCrtezTab::TVrsta::Presjek);
  PlatnoTlocrt->setObjectName(QStringLiteral("PlatnoTlocrt"));
  PlatnoPresjek->setObjectName(QStringLiteral("PlatnoPresjek"));
  MemoRezultati = new QPlainTextEdit;
  MemoRezultati->setObjectName(QStringLiteral("MemoRezultati"));
  MemoRezultati->setReadOnly(true);
  MemoRezultati->setFont(FontRezultata());
  MemoRezultati->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoRezultati->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Kartice->addTab(PlatnoTlocrt, QStringLiteral("Tlocrt"));
  Kartice->addTab(PlatnoPresjek, QStringLiteral("Presjek"));
  Kartice->addTab(MemoRezultati, QStringLiteral("Rezultati"));
  Kartice->setCurrentIndex(0);
  PostaviCrteze();
}

void TFrmMain::NapraviUlaznaPolja() {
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
  IzborBetaNacin = Izbor("BetaNacin", QStringLiteral("Koeficijent beta"),
                         {QStringLiteral("Približno (sl. 6.21N)"), QStringLiteral("Iz momenata"),
                          QStringLiteral("Ručni unos")});
  PoljeBetaRucno = Polje("BetaRucno", QStringLiteral("Beta (ručno)"), QStringLiteral("1,15"));
  TablicaKombinacija = new TKombinacijeTablica(UnosSadrzaj);
  TablicaKombinacija->move(LijevoOznake, RedY);
  RedY += TablicaKombinacija->height() + 4;

  DodajNaslov(QStringLiteral("Armatura za proboj"));
  IzborVrstaArmature = Izbor("VrstaArmature", QStringLiteral("Vrsta"),
                             {QStringLiteral("Moždanici s glavama"), QStringLiteral("Vertikalne vilice")});
  PoljefiSw = Polje("fiSw", QStringLiteral("Promjer [mm]"), QStringLiteral("10"));
  Poljesr = Polje("sr", QStringLiteral("Razmak sr [mm] (0 = auto)"), QStringLiteral("0"));
  Poljes0 = Polje("s0", QStringLiteral("Razmak s0 [mm] (0 = auto)"), QStringLiteral("0"));

  DodajNaslov(QStringLiteral("Nacionalni parametri"));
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
  auto* Preporuceno = new QPushButton(QStringLiteral("Vrati preporučene vrijednosti"), UnosSadrzaj);
  Preporuceno->setObjectName(QStringLiteral("GumbPreporuceno"));
  Preporuceno->setToolTip(QStringLiteral("Nacionalni parametri na vrijednosti koje preporučuje EN 1992-1-1."));
  Preporuceno->setGeometry(LijevoOznake, RedY + 2, LijevoPolja + SirinaPolja - LijevoOznake, 26);
  RedY += 32;
  connect(Preporuceno, &QPushButton::clicked, this, [this] {
    for (const TNacionalniParametar& p : NacionalniParametri)
      if (auto* Ed = findChild<QLineEdit*>(QLatin1String(p.Ime)))
        Ed->setText(QString::fromUtf8(p.Preporuceno));
  });
}

void TFrmMain::DodajNaslov(const QString& Tekst) {
  RedY += 6;
  auto* Oznaka = new QLabel(Tekst, UnosSadrzaj);
  QFont Font = Oznaka->font();
  Font.setBold(true);
  Oznaka->setFont(Font);
  Oznaka->move(LijevoOznake, RedY);
  Oznaka->adjustSize();
  RedY += 20;
}

QLineEdit* TFrmMain::DodajPolje(const QString& Oznaka, const QString& Zadano) {
  auto* Natpis = new QLabel(Oznaka, UnosSadrzaj);
  Natpis->move(LijevoOznake, RedY + 3);
  Natpis->adjustSize();
  auto* Ed = new QLineEdit(Zadano, UnosSadrzaj);
  Ed->setGeometry(LijevoPolja, RedY, SirinaPolja, VisinaPolja);
  Ed->setProperty(SvojstvoImePolja, Oznaka);
  Natpis->setBuddy(Ed);
  RedY += 24;
  return Ed;
}

QComboBox* TFrmMain::DodajIzbor(const QString& Oznaka, const QStringList& Stavke) {
  auto* Natpis = new QLabel(Oznaka, UnosSadrzaj);
  Natpis->move(LijevoOznake, RedY + 3);
  Natpis->adjustSize();
  auto* Cb = new QComboBox(UnosSadrzaj);  // not editable: pick only
  Cb->addItems(Stavke);
  Cb->setCurrentIndex(0);
  Cb->setGeometry(LijevoPolja, RedY, SirinaPolja, VisinaPolja);
  Natpis->setBuddy(Cb);
  connect(Cb, &QComboBox::currentIndexChanged, this, &TFrmMain::OsvjeziPolja);
  RedY += 25;
  return Cb;
}

void TFrmMain::OsvjeziPolja() {
  const bool Pravokutni = Odabrano<TOblik>(IzborOblik) == obPravokutni;
  const TPolozaj Polozaj = Odabrano<TPolozaj>(IzborPolozaj);
  const TBetaNacin BetaNacin = Odabrano<TBetaNacin>(IzborBetaNacin);
  Poljecx->setEnabled(Pravokutni);
  Poljecy->setEnabled(Pravokutni);
  PoljeD->setEnabled(!Pravokutni);
  Poljeax->setEnabled(Polozaj != poUnutarnji);
  Poljeay->setEnabled(Polozaj == poKutni);
  TablicaKombinacija->OmoguciMomente(BetaNacin == bnIzMomenata);
  PoljeBetaRucno->setEnabled(BetaNacin == bnRucno);
}

// Disabled edits are read as well: their text is kept and must still be a number.
void TFrmMain::CitajUlaz() {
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
  Ulaz.BetaRucno = CitajBroj(*PoljeBetaRucno);
  TablicaKombinacija->CitajU(Ulaz);
  Ulaz.fiSw = CitajBroj(*PoljefiSw);
  Ulaz.sr = CitajBroj(*Poljesr);
  Ulaz.s0 = CitajBroj(*Poljes0);
  Ulaz.Otvori = TablicaOtvora->Otvori();
  Ulaz.gamaC = CitajBroj(*PoljegamaC);
  Ulaz.gamaS = CitajBroj(*PoljegamaS);
  Ulaz.alfaCC = CitajBroj(*PoljealfaCC);
  Ulaz.CRdcKoef = CitajBroj(*PoljeCRdcKoef);
  Ulaz.k1 = CitajBroj(*Poljek1);
  Ulaz.vRdMaxKoef = CitajBroj(*PoljevRdMaxKoef);
  Ulaz.kMax = CitajBroj(*PoljekMax);
  Ulaz.vMinKoef = CitajBroj(*PoljevMinKoef);
}

void TFrmMain::PostaviCrteze() {
  PlatnoTlocrt->PostaviRezultat(&Ulaz, &Rez, ImaRezultat);
  PlatnoPresjek->PostaviRezultat(&Ulaz, &Rez, ImaRezultat);
}

// An invalid number or any other failure leaves the command here and is shown by
// the application's error box; the window keeps what it showed.
// The "Rezultati" tab after a failed calculation: what failed, never an older result.
void TFrmMain::PrikaziNeuspjeh(const QString& Greske) {
  MemoRezultati->setPlainText(QStringLiteral("Proračun nije uspio:\n") + Greske);
}

void TFrmMain::ProracunajKlik() {
  try {
    IzvrsiProracun();
  } catch (const TGreskaPolja& e) {
    PrikaziNeuspjeh(QString::fromUtf8(e.what()));
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
    // After the box, the cursor in the field with its text selected for retyping.
    if (auto* polje = const_cast<QLineEdit*>(e.Polje)) {
      polje->setFocus();
      polje->selectAll();
    }
  } catch (const std::exception& e) {
    PrikaziNeuspjeh(QString::fromUtf8(e.what()));
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
  } catch (...) {
    PrikaziGreskuAplikacije(this, QStringLiteral("Nepoznata greška."));
  }
}

void TFrmMain::IzvrsiProracun() {
  // From here until a new result is complete, neither the drawings nor the report
  // may read Ulaz: it is about to be overwritten field by field.
  ImaRezultat = false;
  GumbIzvjestaj->setEnabled(false);
  GumbDxf->setEnabled(false);
  PostaviCrteze();

  CitajUlaz();
  ProracunajKombinacije(Ulaz, Rez);
  if (!Rez.Izracunato) {
    PostaviCrteze();
    QStringList Greske;
    for (const std::string& Red : RedoviPoruka(Rez.Greske)) Greske.append(QString::fromStdString(Red));
    PrikaziNeuspjeh(Greske.join(QLatin1Char('\n')));
    PrikaziGreskuProracuna(this, QString::fromStdString(Rez.Greske));
    return;
  }

  QStringList Redovi;
  for (const std::string& Red : PrikaziRezultate(Ulaz, Rez))
    Redovi.append(QString::fromStdString(Red));
  ImaRezultat = true;
  GumbIzvjestaj->setEnabled(true);
  GumbDxf->setEnabled(true);
  MemoRezultati->setPlainText(Redovi.join(QLatin1Char('\n')));
  PostaviCrteze();
}

// The report of the last result; a failed write is shown by the application's
// error box and the result stays, so the user can try another file.
void TFrmMain::IzvjestajKlik() {
  if (!ImaRezultat) return;
  try {
    const QString Ime = PitajImeIzvjestaja(this, QString::fromStdString(ImeDatoteke(Ulaz.Oznaka)));
    if (Ime.isEmpty()) return;
    {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      struct TVratiPokazivac {
        ~TVratiPokazivac() { QApplication::restoreOverrideCursor(); }
      } Vrati;
      SpremiIzvjestaj(Ime.toStdString(), Ulaz, Rez);
    }
    OtvoriDatoteku(Ime);
  } catch (const std::exception& e) {
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
  } catch (...) {
    PrikaziGreskuAplikacije(this, QStringLiteral("Nepoznata greška."));
  }
}

void TFrmMain::IzvozDxfKlik() {
  if (!ImaRezultat) return;
  try {
    const QString Ime =
        PitajImeDxf(this, QString::fromStdString(ImeDatoteke(Ulaz.Oznaka, ".dxf")));
    if (Ime.isEmpty()) return;
    SpremiDxf(Ime.toStdString(), Ulaz, Rez);
  } catch (const std::exception& e) {
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
  } catch (...) {
    PrikaziGreskuAplikacije(this, QStringLiteral("Nepoznata greška."));
  }
}

// The window holds one column: it takes the table's rows of its own label, and
// says how many other columns the table holds (the headless command takes them all).
void TFrmMain::UvozReakcijaKlik() {
  try {
    const QString Ime = PitajDatotekuReakcija(this);
    if (Ime.isEmpty()) return;
    std::vector<TUlaz> Stupci(1);
    Stupci[0].Oznaka = Obrezi(PoljeOznaka->text().toStdString());
    const int Ostalih = PrimijeniReakcije(Stupci, UcitajReakcije(Ime.toStdString()));
    if (Stupci[0].Kombinacije.empty())
      throw std::runtime_error("Tablica reakcija nema redaka stupa \"" + Stupci[0].Oznaka + "\".");
    TablicaKombinacija->Postavi(Stupci[0].Kombinacije);
    QString Poruka = QStringLiteral("Uvezeno je %1 kombinacija stupa %2.")
                         .arg(Stupci[0].Kombinacije.size())
                         .arg(QString::fromStdString(Stupci[0].Oznaka));
    if (Ostalih > 0)
      Poruka += QStringLiteral("\nTablica ima još %1 stupaca; prozor drži jedan stup pa novi stupovi "
                               "nisu stvoreni (stvoreno: 0).")
                    .arg(Ostalih);
    PrikaziObavijest(this, Poruka);
  } catch (const std::exception& e) {
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
  }
}

void TFrmMain::keyPressEvent(QKeyEvent* Dogadjaj) {
  if ((Dogadjaj->key() == Qt::Key_Return || Dogadjaj->key() == Qt::Key_Enter) && GumbProracunaj->isEnabled()) {
    Dogadjaj->accept();
    GumbProracunaj->click();
    return;
  }
  QWidget::keyPressEvent(Dogadjaj);
}
