#include "glavni_prozor.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>

#include "app/citaj_broj.h"
#include "app/crtez_tab.h"
#include "app/izbornik.h"
#include "app/popis_stupova.h"
#include "app/poruke_seam.h"
#include "app/spremanje_seam.h"
#include "app/ulazni_panel.h"
#include "drawing/platno_dxf.h"
#include "engine/poruke.h"
#include "report/imena_datoteka.h"
#include "report/izvjestaj.h"
#include "report/sazetak.h"
#include "resources/logo.h"

namespace {

// Window metrics, in pixels.
constexpr int SirinaProzora = 1120;
constexpr int VisinaProzora = 760;
constexpr int SirinaLijevogPanela = 345;
constexpr int VisinaZaglavlja = 68;
constexpr int VisinaGumba = 84;  // two rows of buttons
constexpr int VisinaPopisa = 120;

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

QPushButton* Gumb(QWidget* Roditelj, const QString& Tekst, const char* Ime, const QRect& Mjesto) {
  auto* g = new QPushButton(Tekst, Roditelj);
  g->setObjectName(QLatin1String(Ime));
  g->setGeometry(Mjesto);
  return g;
}

}  // namespace

TZauzeto::TZauzeto() { QApplication::setOverrideCursor(Qt::WaitCursor); }
TZauzeto::~TZauzeto() { QApplication::restoreOverrideCursor(); }

TFrmMain::TFrmMain(QWidget* Roditelj, const std::string& ImeLoga) : QWidget(Roditelj) {
  FormCreate(ImeLoga);
}

void TFrmMain::FormCreate(const std::string& ImeLoga) {
  setFont(FontProzora());
  setWindowTitle(NaslovProzora);
  resize(SirinaProzora, VisinaProzora);
  if (const QScreen* Zaslon = QGuiApplication::primaryScreen()) {
    const QRect Podrucje = Zaslon->availableGeometry();
    move(Podrucje.center() - QPoint(SirinaProzora / 2, VisinaProzora / 2));
  }

  auto* Raspored = new QHBoxLayout(this);
  Raspored->setContentsMargins(0, 0, 0, 0);
  Raspored->setSpacing(0);
  Raspored->setMenuBar(NapraviIzbornik(this));
  NapraviLijeviPanel(ImeLoga);
  NapraviKartice();
  Raspored->addWidget(PanelLijevi);
  Raspored->addWidget(Kartice, 1);

  OsvjeziPolja();
  OsvjeziProjekt();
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

  PopisStupova = new TPopisStupova(PanelLijevi);
  PopisStupova->setFixedHeight(VisinaPopisa);
  connect(PopisStupova, &QListWidget::currentRowChanged, this, &TFrmMain::OdabirPromijenjen);

  UnosBox = new QScrollArea(PanelLijevi);
  UnosBox->setObjectName(QStringLiteral("UnosBox"));
  UnosBox->setFrameShape(QFrame::NoFrame);
  UnosBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  UnosBox->setWidgetResizable(true);
  UnosSadrzaj = new TUlazniPanel;
  UnosBox->setWidget(UnosSadrzaj);
  connect(UnosSadrzaj, &TUlazniPanel::Promijenjen, this, [this] {
    Model.OznaciPromjenu();
    OsvjeziNaslov();
  });

  PanelGumbi = new QWidget(PanelLijevi);
  PanelGumbi->setObjectName(QStringLiteral("PanelGumbi"));
  PanelGumbi->setFixedHeight(VisinaGumba);
  GumbProracunaj = Gumb(PanelGumbi, QStringLiteral("Proračunaj"), "GumbProracunaj", {8, 8, 150, 30});
  GumbProracunaj->setDefault(true);
  GumbIzvjestaj = Gumb(PanelGumbi, QStringLiteral("Izvještaj u Wordu"), "GumbIzvjestaj", {166, 8, 150, 30});
  GumbDxf = Gumb(PanelGumbi, QStringLiteral("Izvoz u DXF..."), "GumbDxf", {8, 46, 150, 30});
  GumbReakcije = Gumb(PanelGumbi, QStringLiteral("Uvoz reakcija..."), "GumbReakcije", {166, 46, 150, 30});
  connect(GumbProracunaj, &QPushButton::clicked, this, &TFrmMain::ProracunajKlik);
  connect(GumbIzvjestaj, &QPushButton::clicked, this, &TFrmMain::IzvjestajKlik);
  connect(GumbDxf, &QPushButton::clicked, this, &TFrmMain::IzvozDxfKlik);
  connect(GumbReakcije, &QPushButton::clicked, this, &TFrmMain::UvozReakcijaKlik);
  OmoguciIzlaze();

  Stupac->addWidget(PanelZaglavlje);
  Stupac->addWidget(PopisStupova);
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

void TFrmMain::OsvjeziPolja() { UnosSadrzaj->OsvjeziPolja(); }

void TFrmMain::OmoguciIzlaze() {
  GumbIzvjestaj->setEnabled(ImaRezultat);
  GumbDxf->setEnabled(ImaRezultat);
}

void TFrmMain::PostaviCrteze() {
  PlatnoTlocrt->PostaviRezultat(&Ulaz, &Rez, ImaRezultat);
  PlatnoPresjek->PostaviRezultat(&Ulaz, &Rez, ImaRezultat);
}

// The "Rezultati" tab after a failed calculation: what failed, never an older result.
void TFrmMain::PrikaziNeuspjeh(const QString& Greske) {
  MemoRezultati->setPlainText(QStringLiteral("Proračun nije uspio:\n") + Greske);
}

void TFrmMain::PrikaziGreskuCitanja(const std::exception& Greska) {
  PrikaziGreskuAplikacije(this, QString::fromUtf8(Greska.what()));
  // After the box, the cursor in the field with its text selected for retyping.
  if (const auto* g = dynamic_cast<const TGreskaPolja*>(&Greska))
    if (auto* Polje = const_cast<QLineEdit*>(g->Polje)) {
      Polje->setFocus();
      Polje->selectAll();
    }
}

// An invalid number or any other failure leaves the command here and is shown by
// the application's error box.
void TFrmMain::ProracunajKlik() {
  try {
    IzvrsiProracun();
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
  OmoguciIzlaze();
  PostaviCrteze();

  try {
    UnosSadrzaj->CitajUlaz(Ulaz);
  } catch (const std::exception& e) {
    // The column keeps the bad number's message in the list until it is corrected.
    Model.OznaciGreskuUlaza(e.what());
    PopisStupova->Osvjezi(Model);
    PrikaziNeuspjeh(QString::fromUtf8(e.what()));
    PrikaziGreskuCitanja(e);
    return;
  }
  Model.PostaviUlaz(Ulaz);
  Model.Proracunaj();
  Rez = Model.Stup(Model.Odabran()).Rez;
  OsvjeziProjekt();
  if (!Rez.Izracunato) {
    PostaviCrteze();
    QStringList Greske;
    for (const std::string& Red : RedoviPoruka(Rez.Greske)) Greske.append(QString::fromStdString(Red));
    PrikaziNeuspjeh(Greske.join(QLatin1Char('\n')));
    PrikaziGreskuProracuna(this, QString::fromStdString(Rez.Greske));
    return;
  }

  QStringList Redovi;
  for (const std::string& Red : PrikaziRezultate(Ulaz, Rez)) Redovi.append(QString::fromStdString(Red));
  ImaRezultat = true;
  OmoguciIzlaze();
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
      const TZauzeto Zauzeto;
      // The project's data give the title block, the author and the signatures.
      SpremiIzvjestaj(Ime.toStdString(), Ulaz, Rez, 0, nullptr, nullptr, &Model.Podaci());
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
    const QString Ime = PitajImeDxf(this, QString::fromStdString(ImeDatoteke(Ulaz.Oznaka, ".dxf")));
    if (Ime.isEmpty()) return;
    SpremiDxf(Ime.toStdString(), Ulaz, Rez);
  } catch (const std::exception& e) {
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
  } catch (...) {
    PrikaziGreskuAplikacije(this, QStringLiteral("Nepoznata greška."));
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
