/*
 * Builds the main window of the column program: the project's column table, the input panel with
 * its action buttons, and tabs with the plan, the section, the floor plan and the text results,
 * plus the menus and a status bar. Every edit of the panel goes through PanelPromijenjen, which
 * the buttons and menu commands also call first, so reports and DXF files are made from what the
 * panel shows. One QUndoStack holds the edit steps; its clean state drives the title and its index
 * changes, like focus changes, end a pending edit through ZavrsiUnos. The destructor cuts signal
 * connections to the window before its children are destroyed.
 */
#include "glavni_prozor.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QCheckBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "app/citaj_broj.h"
#include "app/crtez_tab.h"
#include "app/ikona_programa.h"
#include "app/izbornik.h"
#include "app/postavke_programa.h"
#include "app/naredbe_uredjivanja.h"
#include "app/tablica_projekta.h"
#include "app/tlocrt_kata_tab.h"
#include "app/poruke_seam.h"
#include "app/spremanje_seam.h"
#include "app/ulazni_panel.h"
#include "drawing/platno_dxf.h"
#include "engine/tekst/format_broj.h"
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
constexpr int SirinaTablice = 330;

// Font of the whole window, in pixels, so the fixed pixel geometry of the buttons and header does
// not shift with the screen's scaling of point sizes.
QFont FontProzora() {
  QFont Font;
  // Tahoma where it exists; elsewhere a sans face of the same width.
  Font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  Font.setStyleHint(QFont::SansSerif);
  Font.setPixelSize(11);
  return Font;
}

// Fixed-pitch face for the results tab, so the characters of its text lines up in columns.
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
  // Without auto fill a widget does not paint its palette's Window colour, so the white would not
  // show.
  w->setAutoFillBackground(true);
}

QPushButton* Gumb(QWidget* Roditelj, const QString& Tekst, const char* Ime, const QRect& Mjesto) {
  auto* g = new QPushButton(Tekst, Roditelj);
  g->setObjectName(QLatin1String(Ime));
  // The buttons are placed by absolute geometry, not by a layout; two rows at y 8 and 46, 30 high,
  // fit in the 84-pixel PanelGumbi.
  g->setGeometry(Mjesto);
  return g;
}

}  // namespace

// A wait cursor for the life of the object; the destructor restores it even when an exception
// leaves the scope.
TZauzeto::TZauzeto() { QApplication::setOverrideCursor(Qt::WaitCursor); }
TZauzeto::~TZauzeto() { QApplication::restoreOverrideCursor(); }

TFrmMain::TFrmMain(QWidget* Roditelj, const std::string& ImeLoga) : QWidget(Roditelj) {
  FormCreate(ImeLoga);
}

// The children go after the window's own part: none of their signals may reach it.
TFrmMain::~TFrmMain() {
  // Removes the focusChanged handler, whose lambda calls ZavrsiUnos and uses the panel.
  QObject::disconnect(qApp, nullptr, this, nullptr);
  // findChildren searches recursively, so the signals of the undo stack, the panel and the table
  // reach nothing once the window's own part is gone.
  for (QObject* d : findChildren<QObject*>()) QObject::disconnect(d, nullptr, this, nullptr);
}

void TFrmMain::FormCreate(const std::string& ImeLoga) {
  setFont(FontProzora());
  setWindowTitle(NaslovProzora);
  setWindowIcon(IkonaPrograma());
  resize(SirinaProzora, VisinaProzora);
  // With no primary screen the window keeps its default position.
  if (const QScreen* Zaslon = QGuiApplication::primaryScreen()) {
    const QRect Podrucje = Zaslon->availableGeometry();
    move(Podrucje.center() - QPoint(SirinaProzora / 2, VisinaProzora / 2));
  }

  Undo = new QUndoStack(this);
  Undo->setObjectName(QStringLiteral("Koraci"));
  connect(Undo, &QUndoStack::cleanChanged, this, &TFrmMain::OsvjeziNaslov);

  auto* Raspored = new QVBoxLayout(this);
  Raspored->setContentsMargins(0, 0, 0, 0);
  Raspored->setSpacing(0);
  // PratiKorake on the next line finds the undo and redo actions by object name, so it must come
  // after the menus exist.
  Raspored->setMenuBar(NapraviIzbornik(this, StavkeIzbornika()));
  PratiKorake(Undo, findChild<QAction*>(QStringLiteral("AkcijaPonisti")), findChild<QAction*>(QStringLiteral("AkcijaPonovi")));
  Razdjelnik = new QSplitter(Qt::Horizontal, this);
  Razdjelnik->setObjectName(QStringLiteral("Razdjelnik"));
  Razdjelnik->setChildrenCollapsible(false);
  // The order of adding fixes the splitter indices: 0 is the project table, 1 the input panel, 2
  // the tabs.
  Razdjelnik->addWidget(NapraviTablicuProjekta());
  NapraviLijeviPanel(ImeLoga);
  NapraviKartice();
  Razdjelnik->addWidget(PanelLijevi);
  Razdjelnik->addWidget(Kartice);
  Razdjelnik->setStretchFactor(0, 2);
  // Stretch factor 0 keeps the input panel's width when the window is resized; the table and the
  // tabs share the rest 2 to 3.
  Razdjelnik->setStretchFactor(1, 0);
  Razdjelnik->setStretchFactor(2, 3);
  // The initial widths are 330, 345 and 1120 - 330 - 345 = 445 pixels.
  Razdjelnik->setSizes({SirinaTablice, SirinaLijevogPanela, SirinaProzora - SirinaTablice - SirinaLijevogPanela});
  StatusnaTraka = new QStatusBar(this);
  StatusnaTraka->setObjectName(QStringLiteral("StatusnaTraka"));
  StatusnaTraka->setSizeGripEnabled(false);
  Raspored->addWidget(Razdjelnik, 1);
  Raspored->addWidget(StatusnaTraka);

  // "Obriši" on Delete only where the columns are: in the fields Delete edits text.
  if (auto* Brisi = findChild<QAction*>(QStringLiteral("AkcijaObrisi"))) {
    Brisi->setShortcut(QKeySequence::Delete);
    // With this context and the action added to the table, Delete deletes only while the focus is
    // in the table or its children.
    Brisi->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    TablicaStupova->addAction(Brisi);
  }
  // The scrolled rows follow the focus, also when Tab moves it. A field left ends its edit.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Novi) {
    ZavrsiUnos();
    // The margins of 8 and 24 pixels keep a bit of the neighbouring rows visible around the field
    // that gets the focus.
    if (Novi && UnosSadrzaj->isAncestorOf(Novi)) UnosBox->ensureWidgetVisible(Novi, 8, 24);
  });
  // Undo and redo end the edit too: what is typed next is a step after them.
  connect(Undo, &QUndoStack::indexChanged, this, [this] {
    // While PanelUModel is set, an undo step does not end the edit.
    if (!PanelUModel) ZavrsiUnos();
  });
  TablicaStupova->installEventFilter(this);
  // A QTableView receives mouse events in its viewport, so the filter is installed on both.
  TablicaStupova->viewport()->installEventFilter(this);

  OsvjeziPolja();
  NoviProjektPrikazan();
}

// The menus: "Datoteka", "Uredi", "Stup", "Projekt", "Pomoć"; each command a slot
// of the window.
std::vector<TStavkaIzbornika> TFrmMain::StavkeIzbornika() {
  // Wraps one key combination into the list of shortcuts that an item takes.
  const auto Kljuc = [](QKeyCombination k) { return QList<QKeySequence>{QKeySequence(k)}; };
  const QString Datoteka = QStringLiteral("&Datoteka"), Uredi = QStringLiteral("&Uredi"),
                Stup = QStringLiteral("&Stup");
  return {
      {Datoteka, QStringLiteral("Novi"), QStringLiteral("AkcijaNovi"), {QKeySequence::New}, [this] { NoviKlik(); }},
      {Datoteka, QStringLiteral("Otvori..."), QStringLiteral("AkcijaOtvori"), {QKeySequence::Open},
       [this] { OtvoriKlik(); }},
      {Datoteka, QStringLiteral("Spremi"), QStringLiteral("AkcijaSpremi"), {QKeySequence::Save}, [this] { SpremiKlik(); }},
      {Datoteka, QStringLiteral("Spremi kao..."), QStringLiteral("AkcijaSpremiKao"), Kljuc(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
       [this] { SpremiKaoKlik(); }},
      {Datoteka, QStringLiteral("Nedavne datoteke"), QStringLiteral("IzbornikNedavne"), {}, {},
       [this](QMenu* m) {
         // The submenu is filled from NedavneDatoteke; each action captures its own path d and
         // opens it through OtvoriNedavnu.
         const QStringList Popis = NedavneDatoteke();
         for (const QString& d : Popis)
           connect(m->addAction(d), &QAction::triggered, this, [this, d] { OtvoriNedavnu(d); });
         // An empty list shows one disabled line, so the submenu never appears empty.
         if (Popis.isEmpty()) m->addAction(QStringLiteral("(nema nedavnih datoteka)"))->setEnabled(false);
       }},
      {Datoteka, {}, {}},
      {Datoteka, QStringLiteral("Izvještaj u Wordu..."), QStringLiteral("AkcijaIzvjestaj"), Kljuc(Qt::CTRL | Qt::Key_R),
       [this] { IzvjestajKlik(); }},
      {Datoteka, QStringLiteral("Izvještaj projekta..."), QStringLiteral("AkcijaIzvjestajProjekta"), {},
       [this] { IzvjestajProjektaKlik(); }},
      {Datoteka, QStringLiteral("Izvoz u DXF..."), QStringLiteral("AkcijaDxf"), {}, [this] { IzvozDxfKlik(); }},
      {Datoteka, QStringLiteral("Uvoz reakcija..."), QStringLiteral("AkcijaReakcije"), {}, [this] { UvozReakcijaKlik(); }},
      {Datoteka, QStringLiteral("Uvoz iz IFC-a..."), QStringLiteral("AkcijaUvozIfc"), {}, [this] { UvozIfcKlik(); }},
      {Datoteka, {}, {}},
      {Datoteka, QStringLiteral("Izlaz"), QStringLiteral("AkcijaIzlaz"), Kljuc(Qt::CTRL | Qt::Key_Q), [this] { close(); }},
      {Uredi, QStringLiteral("Poništi"), QStringLiteral("AkcijaPonisti"), QKeySequence::keyBindings(QKeySequence::Undo),
       [this] { Undo->undo(); }},
      {Uredi, QStringLiteral("Ponovi"), QStringLiteral("AkcijaPonovi"),
       {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, [this] { Undo->redo(); }},
      {Stup, QStringLiteral("Dodaj"), QStringLiteral("AkcijaDodaj"),
       {QKeySequence(Qt::CTRL | Qt::Key_D), QKeySequence(Qt::Key_Insert)}, [this] { DodajKlik(); }},
      {Stup, QStringLiteral("Udvostruči"), QStringLiteral("AkcijaUdvostruci"), {}, [this] { UdvostruciKlik(); }},
      {Stup, QStringLiteral("Obriši"), QStringLiteral("AkcijaObrisi"), {}, [this] { ObrisiKlik(); }},
      {Stup, QStringLiteral("Promijeni odabrane..."), QStringLiteral("AkcijaPromijeniOdabrane"), {},
       [this] { PromijeniOdabraneKlik(); }},
      {Stup, {}, {}},
      {Stup, QStringLiteral("Proračunaj sve"), QStringLiteral("AkcijaProracunajSve"), Kljuc(Qt::Key_F9),
       [this] { ProracunajSveKlik(); }},
      {QStringLiteral("&Projekt"), QStringLiteral("Podaci o projektu..."), QStringLiteral("AkcijaPodaciProjekta"), {},
       [this] { PodaciProjektaKlik(); }},
      {QStringLiteral("&Projekt"), QStringLiteral("Tlocrt kata..."), QStringLiteral("AkcijaTlocrtKata"), {},
       [this] { TlocrtKataKlik(); }},
      {QStringLiteral("&Pomoć"), QStringLiteral("O programu"), QStringLiteral("AkcijaOProgramu"), {},
       [this] { OProgramuKlik(); }},
  };
}

QWidget* TFrmMain::NapraviTablicuProjekta() {
  PanelProjekta = new QWidget(this);
  PanelProjekta->setObjectName(QStringLiteral("PanelProjekta"));
  auto* Stupac = new QVBoxLayout(PanelProjekta);
  Stupac->setContentsMargins(4, 4, 4, 2);
  Stupac->setSpacing(3);
  auto* Red = new QHBoxLayout;
  auto* Natpis = new QLabel(QStringLiteral("&Traži:"), PanelProjekta);
  Filter = new QLineEdit(PanelProjekta);
  Filter->setObjectName(QStringLiteral("FilterStupova"));
  Filter->setPlaceholderText(QStringLiteral("oznaka stupa"));
  Filter->setClearButtonEnabled(true);
  Natpis->setBuddy(Filter);
  SamoNeispravni = new QCheckBox(QStringLiteral("samo &neispravni"), PanelProjekta);
  SamoNeispravni->setObjectName(QStringLiteral("SamoNeispravni"));
  SamoNeispravni->setToolTip(QStringLiteral("Samo stupovi koji NE ZADOVOLJAVAJU i stupovi s greškom u podacima."));
  Red->addWidget(Natpis);
  Red->addWidget(Filter, 1);
  Red->addWidget(SamoNeispravni);
  Stupac->addLayout(Red);

  ModelTablice = new TTablicaProjekta(Model, this);
  FilterTablice = new TFilterProjekta(Model, this);
  // The view shows the proxy, so its row numbers and indexes are those of TFilterProjekta, not of
  // TTablicaProjekta.
  FilterTablice->setSourceModel(ModelTablice);
  TablicaStupova = new QTableView(PanelProjekta);
  TablicaStupova->setObjectName(QStringLiteral("TablicaStupova"));
  TablicaStupova->setModel(FilterTablice);
  TablicaStupova->setSelectionBehavior(QAbstractItemView::SelectRows);
  TablicaStupova->setSelectionMode(QAbstractItemView::ExtendedSelection);
  TablicaStupova->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table instead of moving between its cells.
  TablicaStupova->setTabKeyNavigation(false);
  TablicaStupova->setSortingEnabled(true);
  TablicaStupova->sortByColumn(-1, Qt::AscendingOrder);  // project order until a header is clicked
  TablicaStupova->setAlternatingRowColors(true);
  TablicaStupova->setWordWrap(false);
  TablicaStupova->verticalHeader()->hide();
  TablicaStupova->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows are a fixed 20 pixels high and do not resize to their contents.
  TablicaStupova->verticalHeader()->setDefaultSectionSize(20);
  TablicaStupova->horizontalHeader()->setHighlightSections(false);
  TablicaStupova->horizontalHeader()->setStretchLastSection(true);
  // columns start narrow and grow to their texts
  TablicaStupova->horizontalHeader()->setDefaultSectionSize(40);
  // A right click on the header chooses the columns shown (kept with the layout).
  QHeaderView* Zaglavlje = TablicaStupova->horizontalHeader();
  Zaglavlje->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Zaglavlje, &QHeaderView::customContextMenuRequested, this, [this, Zaglavlje](const QPoint& Mjesto) {
    QMenu Izbor(this);
    Izbor.setObjectName(QStringLiteral("IzborStupaca"));
    // Only the columns after spOznaka are offered, so the label column and any before it cannot be
    // hidden from this menu.
    for (int s = spOznaka + 1; s < BrojStupacaProjekta; ++s) {
      QAction* a = Izbor.addAction(ModelTablice->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString());
      a->setCheckable(true);
      a->setChecked(!Zaglavlje->isSectionHidden(s));
      connect(a, &QAction::toggled, Zaglavlje, [Zaglavlje, s](bool Da) { Zaglavlje->setSectionHidden(s, !Da); });
    }
    // The menu lives on the stack; exec blocks until it closes, so the actions and their
    // connections end with it.
    Izbor.exec(Zaglavlje->mapToGlobal(Mjesto));
  });
  Stupac->addWidget(TablicaStupova, 1);
  StatusStupova = new QLabel(PanelProjekta);
  StatusStupova->setObjectName(QStringLiteral("StatusStupova"));
  StatusStupova->setWordWrap(true);  // a long line never holds the table wide
  Stupac->addWidget(StatusStupova);

  connect(TablicaStupova->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& Trenutni, const QModelIndex&) { TrenutniRedPromijenjen(Trenutni); });
  connect(Filter, &QLineEdit::textChanged, this, [this](const QString& t) {
    FilterTablice->PostaviTekst(t);
    // Runs after every change of the filter text, once the filter has been applied.
    OznaciOdabraniURedu();
  });
  connect(SamoNeispravni, &QCheckBox::toggled, this, [this](bool Da) {
    FilterTablice->PostaviSamoNeispravne(Da);
    // As for the text, this runs after the filter takes the new setting.
    OznaciOdabraniURedu();
  });
  return PanelProjekta;
}

void TFrmMain::NapraviLijeviPanel(const std::string& ImeLoga) {
  PanelLijevi = new QWidget(this);
  PanelLijevi->setMinimumWidth(SirinaLijevogPanela);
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
    // The QImage only wraps Logo's pixels, three bytes per pixel in BGR order with rows of Sirina
    // * 3 bytes.
    const QImage Slika(Logo.Pikseli.data(), Logo.Sirina, Logo.Visina, Logo.Sirina * 3, QImage::Format_BGR888);
    // The copy gives the pixmap its own pixels; Logo and its buffer end with this function.
    SlikaLogo->setPixmap(QPixmap::fromImage(Slika.copy()));
  } else {
    // Without a readable logo the whole header is hidden and the input fields get its height.
    PanelZaglavlje->hide();
  }

  UnosBox = new QScrollArea(PanelLijevi);
  UnosBox->setObjectName(QStringLiteral("UnosBox"));
  UnosBox->setFrameShape(QFrame::NoFrame);
  UnosBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  UnosBox->setWidgetResizable(true);
  UnosSadrzaj = new TUlazniPanel;
  UnosBox->setWidget(UnosSadrzaj);
  // rows that a wide face made wider than the panel widen it
  PanelLijevi->setMinimumWidth(std::max(SirinaLijevogPanela, UnosSadrzaj->minimumWidth() +
                                                                 style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
  connect(UnosSadrzaj, &TUlazniPanel::Promijenjen, this, &TFrmMain::PanelPromijenjen);
  connect(UnosSadrzaj, &TUlazniPanel::IzmjenaZavrsena, this, &TFrmMain::ZavrsiUnos);

  PanelGumbi = new QWidget(PanelLijevi);
  PanelGumbi->setObjectName(QStringLiteral("PanelGumbi"));
  PanelGumbi->setFixedHeight(VisinaGumba);
  GumbProracunaj = Gumb(PanelGumbi, QStringLiteral("Proračunaj"), "GumbProracunaj", {8, 8, 150, 30});
  // Also the button that keyPressEvent clicks for Enter or Return.
  GumbProracunaj->setDefault(true);
  GumbIzvjestaj = Gumb(PanelGumbi, QStringLiteral("Izvještaj u Wordu"), "GumbIzvjestaj", {166, 8, 150, 30});
  GumbDxf = Gumb(PanelGumbi, QStringLiteral("Izvoz u DXF..."), "GumbDxf", {8, 46, 150, 30});
  GumbReakcije = Gumb(PanelGumbi, QStringLiteral("Uvoz reakcija..."), "GumbReakcije", {166, 46, 150, 30});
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
  // The canvases get no parent here; addTab below reparents them to the tab widget.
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
  Kartice->addTab(NapraviKarticuKata(), QStringLiteral("Tlocrt kata"));
  Kartice->addTab(MemoRezultati, QStringLiteral("Rezultati"));
  // Tab indices are 0 Tlocrt, 1 Presjek, 2 Tlocrt kata, 3 Rezultati.
  Kartice->setCurrentIndex(0);
  Kartice->setMinimumWidth(240);
  // Needs PlatnoKata, which NapraviKarticuKata made while the tabs were added.
  PostaviCrteze();
}

void TFrmMain::OsvjeziPolja() { UnosSadrzaj->OsvjeziPolja(); }

// A menu item is enabled exactly when its button is; the project's report waits
// for a field that cannot be read.
void TFrmMain::OmoguciIzlaze() {
  // Report and DXF need a result; the project report needs only a panel that reads without error.
  GumbIzvjestaj->setEnabled(ImaRezultat);
  GumbDxf->setEnabled(ImaRezultat);
  for (const char* Ime : {"AkcijaIzvjestaj", "AkcijaDxf"})
    if (auto* a = findChild<QAction*>(QLatin1String(Ime))) a->setEnabled(ImaRezultat);
  if (auto* a = findChild<QAction*>(QStringLiteral("AkcijaIzvjestajProjekta"))) a->setEnabled(GreskaPanela.isEmpty());
}

// The message disappears after 10000 ms, that is 10 seconds.
void TFrmMain::Obavijest(const QString& Tekst) { StatusnaTraka->showMessage(Tekst, 10000); }

void TFrmMain::PostaviCrteze() {
  // Both canvases get the addresses of the window's own Ulaz and Rez along with the flag whether
  // the result is valid.
  PlatnoTlocrt->PostaviRezultat(&Ulaz, &Rez, ImaRezultat);
  PlatnoPresjek->PostaviRezultat(&Ulaz, &Rez, ImaRezultat);
  PlatnoKata->Osvjezi();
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

// "Proračunaj": what every edit already does, at once, with the errors in a box.
void TFrmMain::ProracunajKlik() {
  // Ends a pending edit first, so the calculation reads the panel as it was left.
  ZavrsiUnos();
  try {
    PanelPromijenjen();
    if (!GreskaPanela.isEmpty()) {
      // read again for the field the error names
      TUlaz u;
      // When a field cannot be read, CitajUlaz throws and the catch below puts the cursor into
      // that field; if it reads, the panel's error is shown in a box.
      UnosSadrzaj->CitajUlaz(u);
      PrikaziGreskuAplikacije(this, GreskaPanela);
      return;
    }
    // A panel that reads but gives no result shows the calculation's own errors.
    if (!ImaRezultat) PrikaziGreskuProracuna(this, QString::fromStdString(Rez.Greske));
  } catch (const std::exception& e) {
    PrikaziGreskuCitanja(e);
  } catch (...) {
    PrikaziGreskuAplikacije(this, QStringLiteral("Nepoznata greška."));
  }
}

namespace {

// "S1.docx (0,8 MB)"
QString OpisZapisa(const QString& Datoteka) {
  const QFileInfo Info(Datoteka);
  // Example: 81920 bytes give 80 kB and show "80 kB"; 838861 bytes give 819.2 kB, at least 100,
  // and show "0,8 MB".
  const double kB = static_cast<double>(Info.size()) / 1024.0;
  const QString Velicina = kB < 100 ? QString::fromStdString(FormatBroj(kB, 0)) + QStringLiteral(" kB")
                                    : QString::fromStdString(FormatBroj(kB / 1024.0, 1)) + QStringLiteral(" MB");
  return QStringLiteral("Spremljeno: %1 (%2)").arg(Info.fileName(), Velicina);
}

}  // namespace

// The report of the input on screen; a failed write is shown by the application's
// error box and the result stays, so the user can try another file.
void TFrmMain::IzvjestajKlik() {
  // Reads the panel again, so the report is made from what is on screen; with no result nothing
  // happens.
  PanelPromijenjen();
  if (!ImaRezultat) return;
  try {
    const QString Ime = PitajImeIzvjestaja(this, QString::fromStdString(ImeDatoteke(Ulaz.Oznaka)));
    // An empty name means the file dialog was cancelled.
    if (Ime.isEmpty()) return;
    {
      // The wait cursor ends with this block, before the notice and before the file is opened; a
      // failed write restores it before the error box.
      const TZauzeto Zauzeto;
      // The project's data give the title block, the author and the signatures.
      SpremiIzvjestaj(Ime.toStdString(), Ulaz, Rez, 0, nullptr, nullptr, &Model.Podaci());
    }
    Obavijest(OpisZapisa(Ime));
    OtvoriDatoteku(Ime);
  } catch (const std::exception& e) {
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
  } catch (...) {
    PrikaziGreskuAplikacije(this, QStringLiteral("Nepoznata greška."));
  }
}

void TFrmMain::IzvozDxfKlik() {
  // As for the report: the panel is read again and no result means no file.
  PanelPromijenjen();
  if (!ImaRezultat) return;
  try {
    const QString Ime = PitajImeDxf(this, QString::fromStdString(ImeDatoteke(Ulaz.Oznaka, ".dxf")));
    if (Ime.isEmpty()) return;
    // The project's name goes with the drawing.
    SpremiDxf(Ime.toStdString(), Ulaz, Rez, Model.Podaci().Naziv);
    Obavijest(OpisZapisa(Ime));
  } catch (const std::exception& e) {
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
  } catch (...) {
    PrikaziGreskuAplikacije(this, QStringLiteral("Nepoznata greška."));
  }
}

void TFrmMain::keyPressEvent(QKeyEvent* Dogadjaj) {
  // Enter or Return that reaches the window runs the calculation only while its button is enabled;
  // otherwise the key goes to the default handling.
  if ((Dogadjaj->key() == Qt::Key_Return || Dogadjaj->key() == Qt::Key_Enter) && GumbProracunaj->isEnabled()) {
    Dogadjaj->accept();
    GumbProracunaj->click();
    return;
  }
  QWidget::keyPressEvent(Dogadjaj);
}
