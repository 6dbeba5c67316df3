/*
 * Widget tests for the main window TFrmMain, each run on a fresh shown window built in init. A
 * TSnimacPoruka installed first replaces the message display through PostaviPrikazPoruka, so
 * errors are recorded in order instead of opening modal boxes. The tests count those records to
 * prove how many times a command ran. Small helpers find children by object name. The RedoviPolja
 * table drives the checks of labels, defaults, positions and enabled states. The tests cover
 * layout, enabling rules, material classes, successful and failed calculations, Enter handling,
 * tooltips, the recommended-values button and the footing mode.
 */
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <set>
#include <vector>

#include "app/glavni_prozor.h"
#include "app/poruke_seam.h"
#include "testovi.h"

namespace {

// Records what the window would show instead of opening modal boxes.
struct TSnimacPoruka {
  // Every message the window tried to show, in order; tests compare its size with the number of
  // failing runs.
  std::vector<TPoruka> Poruke;
  // The display that was installed before this recorder, as returned by PostaviPrikazPoruka, and
  // put back by the destructor.
  TPrikazPoruka Prije;
  TSnimacPoruka() {
    // The lambda captures this, so the recorder must outlive any window that could still show a
    // message; cleanup destroys the window first for that reason.
    Prije = PostaviPrikazPoruka([this](QWidget*, const TPoruka& p) { Poruke.push_back(p); });
  }
  ~TSnimacPoruka() { PostaviPrikazPoruka(Prije); }
};

struct TRedPolja {
  const char* Ime;  // object name = TUlaz field
  const char* Oznaka;
  const char* Zadano;
  // Expected top of the edit in panel coordinates; its label is expected 3 px lower, at Y + 3.
  int Y;
};

// Every edit of the panel, top to bottom, with its label, default and row position.
const TRedPolja RedoviPolja[] = {
    {"Oznaka", "Oznaka stupa", "S1", 30},
    {"cx", "cx - okomito na rub [mm]", "400", 104},
    {"cy", "cy - uz rub [mm]", "400", 128},
    {"D", "Promjer D [mm]", "400", 152},
    {"ax", "Prepust ax [mm]", "0", 176},
    {"ay", "Prepust ay [mm]", "0", 200},
    {"h", "Debljina h [mm]", "250", 250},
    {"c", "Zaštitni sloj c [mm]", "30", 274},
    {"fix", "Promjer šipki x [mm]", "16", 298},
    {"sx", "Razmak šipki x [mm]", "125", 322},
    {"fiy", "Promjer šipki y [mm]", "16", 346},
    {"sy", "Razmak šipki y [mm]", "125", 370},
    {"fck", "fck [MPa]", "30", 420},
    {"fywk", "fywk [MPa]", "500", 444},
    {"sigmaCp", "Tlak u ploči sigma,cp [MPa]", "0", 468},
    {"BetaRucno", "Beta (ručno)", "1,15", 543},
    {"fiSw", "Promjer [mm]", "10", 752},
    {"sr", "Razmak sr [mm] (0 = auto)", "0", 776},
    {"s0", "Razmak s0 [mm] (0 = auto)", "0", 800},
    {"gamaC", "gama,c", "1,5", 850},
    {"gamaS", "gama,s", "1,15", 874},
    {"alfaCC", "alfa,cc", "1,0", 898},
    {"CRdcKoef", "CRd,c = koef. / gama,c", "0,18", 922},
    {"k1", "k1", "0,10", 946},
    {"vRdMaxKoef", "Koef. u vRd,max", "0,40", 970},
    {"kMax", "kmax", "1,5", 994},
    {"vMinKoef", "Koef. u vmin", "0,035", 1018},
};

// The results of the worked example: 400 x 400 interior column, d 204, VEd 700 kN,
// headed by the column's label and load.
const char* const SazetakPrimjera =
    "Stup S1\n"
    "Sila VEd                            700,0 kN\n"
    "Statička visina d                   204,0 mm\n"
    "Koef. armiranja rho,l             0,00789 \n"
    "Opseg u0                             1600 mm\n"
    "Opseg u1 (2d)                        4164 mm\n"
    "Beta                                1,150 \n"
    "\n"
    "vEd,0                               2,466 MPa\n"
    "vRd,max                             4,224 MPa (η = 0,58)\n"
    "vEd,1                               0,948 MPa\n"
    "vRd,c                               0,686 MPa (η = 1,38)\n"
    "\n"
    "Opseg uout                           5755 mm\n"
    "Udaljenost uout od stupa              661 mm\n"
    "Razmak sr                             150 mm\n"
    "Razmak s0                             100 mm\n"
    "Asw potrebno / opseg                  600 mm²\n"
    "Asw provedeno / opseg                1257 mm²\n"
    "vRd,cs                              1,423 MPa (η = 0,67)\n"
    "kmax·vRd,c                          1,029 MPa (η = 0,92) ← mjerodavna\n"
    "\n"
    "Usvojeno: 16 krakova × 3 opsega = 48 kom\n"
    "\n"
    "SPECIFIKACIJA\n"
    "Moždanici Ø10, visina 190 mm\n"
    "16 krakova po 3 moždanika, s0 100, sr 150, L 405 mm\n"
    "Ukupno moždanika                       48 kom\n"
    "Masa (7850 kg/m3)                    5,62 kg\n"
    "\n"
    "NAPOMENE\n"
    "Približne vrijednosti beta vrijede samo za pridržane sustave kod kojih se susjedni rasponi "
    "ne razlikuju više od 25 % (6.4.3(6)).";

// True only when every pixel of the widget's grab is pure white; used to prove the plan canvas
// draws nothing after a failed run.
bool SveBijelo(QWidget* w) {
  // Converting to RGB32 makes pixel() return opaque 0xffRRGGBB values, so the comparison with qRgb
  // holds whatever format grab produced.
  const QImage Slika = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // A null image, or one under 50 px wide, returns false, so a collapsed or ungrabbed widget
  // cannot pass as blank.
  if (Slika.isNull() || Slika.width() < 50) return false;
  for (int y = 0; y < Slika.height(); ++y)
    for (int x = 0; x < Slika.width(); ++x)
      if (Slika.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

}  // namespace

// QTest runs the private slots in declaration order and calls init before and cleanup after each
// one; the private members below are helpers, not tests.
class TTestGlavniProzor : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void ProzorIPaneli();
  void PoljaSOznakamaIZadanimVrijednostima();
  void PopisiSamoZaOdabir();
  void OmogucenaPoljaNaPocetku();
  void PraviloOmogucavanja_data();
  void PraviloOmogucavanja();
  void BezLogaNemaZaglavlja();
  void RadniPrimjerDajeSazetak();
  void NeispravanBrojUOnemogucenomPolju();
  void GornjeOdDvaNeispravnaPolja();
  void GreskaProracunaUmjestoStarogSazetka();
  void OpisNaSvakomRedu();
  void VratiPreporuceneVrijednosti();
  void RazrediBetonaICelika();
  void EnterPokreceProracun();
  void TemeljSamac();

 private:
  // Returns nullptr when no edit has that object name; only PoljaSOznakamaIZadanimVrijednostima
  // checks the pointer before using it.
  QLineEdit* Polje(const char* Ime) { return Prozor->findChild<QLineEdit*>(QLatin1String(Ime)); }
  QComboBox* Izbor(const char* Ime) { return Prozor->findChild<QComboBox*>(QLatin1String(Ime)); }
  // The fields' common width: 130 where every list's items fit, more where they do not.
  int SirinaPolja() {
    const int s = Polje("h")->width();
    return s >= 130 ? s : -1;
  }
  QPushButton* Gumb(const char* Ime) { return Prozor->findChild<QPushButton*>(QLatin1String(Ime)); }
  QPlainTextEdit* Memo() { return Prozor->findChild<QPlainTextEdit*>(QStringLiteral("MemoRezultati")); }
  QTabWidget* Kartice() { return Prozor->findChild<QTabWidget*>(QStringLiteral("Kartice")); }
  // Only names listed in RedoviPolja are collected, so edits outside the table, such as Bx and By,
  // never appear in the set.
  std::set<QString> OmogucenaPolja() {
    std::set<QString> Skup;
    for (const TRedPolja& r : RedoviPolja)
      if (Polje(r.Ime)->isEnabled()) Skup.insert(QLatin1String(r.Ime));
    return Skup;
  }
  // click() emits the button's signals synchronously, so the run has finished and its results can
  // be checked on the next line.
  void Izracunaj() { Gumb("GumbProracunaj")->click(); }

  std::unique_ptr<TSnimacPoruka> Snimac;
  std::unique_ptr<TFrmMain> Prozor;
};

// The recorder is installed before the window is built, so any message raised while the window is
// constructed is also captured.
void TTestGlavniProzor::init() {
  Snimac = std::make_unique<TSnimacPoruka>();
  Prozor = std::make_unique<TFrmMain>();
  Prozor->show();
  // Waiting for exposure makes geometry and grab() reflect a laid-out, painted window.
  QVERIFY(QTest::qWaitForWindowExposed(Prozor.get()));
}

// Reverse order of init: the window goes before the recorder that its message display points into.
void TTestGlavniProzor::cleanup() {
  Prozor.reset();
  Snimac.reset();
}

void TTestGlavniProzor::ProzorIPaneli() {
  QCOMPARE(Prozor->windowTitle(), QStringLiteral("Zelvarinta - armatura za proboj ploče (HRN EN 1992-1-1)"));
  QCOMPARE(Prozor->size(), QSize(1120, 760));
  // the icon of the desktop entry, carried in the program
  const QList<QSize> Ikone = Prozor->windowIcon().availableSizes();
  QVERIFY(Ikone.contains(QSize(48, 48)) && Ikone.contains(QSize(256, 256)));
  QCOMPARE(Prozor->windowIcon().pixmap(48).size(), QSize(48, 48));

  QTabWidget* k = Kartice();
  QCOMPARE(k->count(), 4);
  QCOMPARE(k->tabText(0), QStringLiteral("Tlocrt"));
  QCOMPARE(k->tabText(1), QStringLiteral("Presjek"));
  QCOMPARE(k->tabText(2), QStringLiteral("Tlocrt kata"));
  QCOMPARE(k->tabText(3), QStringLiteral("Rezultati"));
  QCOMPARE(k->currentIndex(), 0);
  // Table | panel | tabs, side by side across the window.
  QWidget* Tablica = Prozor->findChild<QWidget*>(QStringLiteral("PanelProjekta"));
  QWidget* Lijevi = Prozor->findChild<QWidget*>(QStringLiteral("PanelLijevi"));
  QCOMPARE(Tablica->x(), 0);
  // Being greater than left + width - 1 means each panel starts at or after the previous one's
  // right edge, so the three never overlap.
  QVERIFY(Lijevi->x() > Tablica->x() + Tablica->width() - 1);
  QVERIFY(k->x() > Lijevi->x() + Lijevi->width() - 1);
  // 345 where the rows fit; wider where the face needs it
  QVERIFY(Lijevi->width() >= 345);
  // The tabs reach the window's right edge at x 1120, matching the 1120 px width checked above.
  QCOMPARE(k->x() + k->width(), 1120);

  QPushButton* Proracunaj = Gumb("GumbProracunaj");
  QPushButton* Izvjestaj = Gumb("GumbIzvjestaj");
  QCOMPARE(Proracunaj->text(), QStringLiteral("Proračunaj"));
  QCOMPARE(Proracunaj->geometry(), QRect(8, 8, 150, 30));
  QCOMPARE(Izvjestaj->text(), QStringLiteral("Izvještaj u Wordu"));
  QCOMPARE(Izvjestaj->geometry(), QRect(166, 8, 150, 30));
  // The shown column is calculated from the start: its report can be written.
  QVERIFY(Izvjestaj->isEnabled());
  // No click has happened yet, so the window must calculate the default input while it is being
  // constructed.
  QVERIFY(Prozor->ImaRezultatProracuna());
  // The panel runs down to the status bar, the strip of buttons (84 px) last.
  QWidget* Gumbi = Prozor->findChild<QWidget*>(QStringLiteral("PanelGumbi"));
  QCOMPARE(Gumbi->height(), 84);
  // bottom() is y + height - 1, so the button strip ends exactly on the panel's last pixel row.
  QCOMPARE(Gumbi->geometry().bottom(), Lijevi->height() - 1);
  QCOMPARE(Lijevi->height(), Prozor->findChild<QWidget*>(QStringLiteral("Razdjelnik"))->height());

  // The white header with the small logo at its own size.
  const auto* Logo = Prozor->findChild<QLabel*>(QStringLiteral("SlikaLogo"));
  QWidget* Zaglavlje = Prozor->findChild<QWidget*>(QStringLiteral("PanelZaglavlje"));
  QVERIFY(Logo && Zaglavlje);
  QVERIFY(Zaglavlje->isVisible());
  // The header spans the full panel width at 68 px tall; the logo placed at 10,6 is 262 x 56 with
  // a pixmap of the same size, so it is not scaled.
  QCOMPARE(Zaglavlje->geometry(), QRect(0, 0, Lijevi->width(), 68));
  QCOMPARE(Logo->geometry(), QRect(10, 6, 262, 56));
  QCOMPARE(Logo->pixmap().size(), QSize(262, 56));

  QPlainTextEdit* m = Memo();
  QVERIFY(m->isReadOnly());
  QCOMPARE(m->toPlainText(), QString::fromUtf8(SazetakPrimjera));
  // The summary aligns its columns with spaces, which only lines up in a fixed-pitch font.
  QVERIFY(QFontInfo(m->font()).fixedPitch());
}

void TTestGlavniProzor::PoljaSOznakamaIZadanimVrijednostima() {
  const auto Oznake = Prozor->findChildren<QLabel*>();
  for (const TRedPolja& r : RedoviPolja) {
    QLineEdit* Ed = Polje(r.Ime);
    QVERIFY2(Ed, r.Ime);
    QCOMPARE(Ed->text(), QString::fromUtf8(r.Zadano));
    QCOMPARE(Ed->geometry().topLeft(), QPoint(190, r.Y));
    // fck and fywk share their row with the list of classes.
    const bool SRazredom = QLatin1String(r.Ime) == QLatin1String("fck") || QLatin1String(r.Ime) == QLatin1String("fywk");
    // Those two edits are 62 px wide; every other edit must have the common width.
    QCOMPARE(Ed->width(), SRazredom ? 62 : SirinaPolja());
    const QLabel* Natpis = nullptr;
    for (const QLabel* l : Oznake)
      if (l->buddy() == Ed) Natpis = l;
    QVERIFY2(Natpis, r.Ime);
    QCOMPARE(Natpis->text(), QString::fromUtf8(r.Oznaka));
    QCOMPARE(Natpis->pos(), QPoint(8, r.Y + 3));
    // The label ends before its edit begins, and it is not cut.
    QVERIFY2(Natpis->x() + Natpis->fontMetrics().horizontalAdvance(Natpis->text()) < 190, r.Oznaka);
    QVERIFY(Natpis->width() >= Natpis->fontMetrics().horizontalAdvance(Natpis->text()));
  }
  // Headings are bold, 6 px below the row above.
  for (const auto& [Tekst, Y] : std::vector<std::pair<QString, int>>{{QStringLiteral("Stup"), 10},
                                                                    {QStringLiteral("Ploča"), 230},
                                                                    {QStringLiteral("Materijali"), 400},
                                                                    {QStringLiteral("Opterećenje"), 498},
                                                                    {QStringLiteral("Armatura za proboj"), 707},
                                                                    {QStringLiteral("Nacionalni parametri"), 830}}) {
    const QLabel* Naslov = nullptr;
    for (const QLabel* l : Oznake)
      if (l->text() == Tekst) Naslov = l;
    QVERIFY(Naslov);
    QVERIFY(Naslov->font().bold());
    QCOMPARE(Naslov->pos(), QPoint(8, Y));
  }
  // The rows are taller than the visible part of the panel, which scrolls.
  auto* Unos = Prozor->findChild<QScrollArea*>(QStringLiteral("UnosBox"));
  // The content must reach at least to the last row's top, 1018, plus 21 px.
  QVERIFY(Unos->widget()->height() >= 1018 + 21);
  // A positive maximum means the content is taller than the viewport.
  QVERIFY(Unos->verticalScrollBar()->maximum() > 0);
}

void TTestGlavniProzor::PopisiSamoZaOdabir() {
  // Each tuple gives the list's object name, its items in order, and the expected top y.
  const std::vector<std::tuple<const char*, QStringList, int>> Popisi = {
      {"Oblik", {QStringLiteral("Pravokutni"), QStringLiteral("Okrugli")}, 54},
      {"Polozaj", {QStringLiteral("U sredini ploče"), QStringLiteral("Na rubu"), QStringLiteral("U kutu")}, 79},
      {"BetaNacin",
       {QStringLiteral("Približno (sl. 6.21N)"), QStringLiteral("Iz momenata"), QStringLiteral("Ručni unos")},
       518},
      {"VrstaArmature", {QStringLiteral("Moždanici s glavama"), QStringLiteral("Vertikalne vilice")}, 727},
  };
  for (const auto& [Ime, Stavke, Y] : Popisi) {
    QComboBox* Cb = Izbor(Ime);
    QVERIFY2(Cb, Ime);
    // Non-editable, so only the listed items can ever be chosen.
    QVERIFY(!Cb->isEditable());
    QCOMPARE(Cb->currentIndex(), 0);
    QStringList Ima;
    for (int i = 0; i < Cb->count(); ++i) Ima << Cb->itemText(i);
    QCOMPARE(Ima, Stavke);
    QCOMPARE(Cb->geometry().topLeft(), QPoint(190, Y));
    // as wide as the edits, and wide enough for its longest item in the face shown
    QCOMPARE(Cb->width(), SirinaPolja());
    // The width must be at least the size hint, so the longest item shows without clipping.
    QVERIFY2(Cb->width() >= Cb->sizeHint().width(), Ime);
  }
}

void TTestGlavniProzor::OmogucenaPoljaNaPocetku() {
  // Of the 27 table fields, the four missing here (D, ax, ay and BetaRucno) start disabled.
  const std::set<QString> Ocekivano = {
      "Oznaka", "cx", "cy", "h", "c", "fix", "sx", "fiy", "sy", "fck", "fywk", "sigmaCp", "fiSw", "sr", "s0",
      "gamaC", "gamaS", "alfaCC", "CRdcKoef", "k1", "vRdMaxKoef", "kMax", "vMinKoef"};
  QCOMPARE(OmogucenaPolja(), Ocekivano);
}

// Each row names a list, the item to pick, and the fields that must become enabled or disabled
// relative to the start. For example, Okrugli enables D and disables cx and cy, and Vertikalne
// vilice leaves the table fields as they were.
void TTestGlavniProzor::PraviloOmogucavanja_data() {
  QTest::addColumn<QString>("Popis");
  QTest::addColumn<int>("Stavka");
  QTest::addColumn<QStringList>("Omoguceno");
  QTest::addColumn<QStringList>("Onemoguceno");
  QTest::newRow("Okrugli") << "Oblik" << 1 << QStringList{"D"} << QStringList{"cx", "cy"};
  QTest::newRow("Na rubu") << "Polozaj" << 1 << QStringList{"ax"} << QStringList{"ay"};
  QTest::newRow("U kutu") << "Polozaj" << 2 << QStringList{"ax", "ay"} << QStringList{};
  // BetaRucno already starts disabled, so the erase changes nothing; this row checks that it stays
  // disabled.
  QTest::newRow("Iz momenata") << "BetaNacin" << 1 << QStringList{} << QStringList{"BetaRucno"};
  QTest::newRow("Rucni unos") << "BetaNacin" << 2 << QStringList{"BetaRucno"} << QStringList{};
  QTest::newRow("Vertikalne vilice") << "VrstaArmature" << 1 << QStringList{} << QStringList{};
}

// Each list switches only its own fields, back again on the first item; typed texts survive.
void TTestGlavniProzor::PraviloOmogucavanja() {
  QFETCH(QString, Popis);
  QFETCH(int, Stavka);
  QFETCH(QStringList, Omoguceno);
  QFETCH(QStringList, Onemoguceno);
  // Every edit gets a distinct text, so the final loop can prove that switching lists resets no
  // text.
  for (const TRedPolja& r : RedoviPolja) Polje(r.Ime)->setText(QStringLiteral("t_") + QLatin1String(r.Ime));
  const std::set<QString> Pocetno = OmogucenaPolja();

  QComboBox* Cb = Izbor(Popis.toLatin1().constData());
  // setCurrentIndex does not emit activated, so the enabling must follow a change of the current
  // index itself.
  Cb->setCurrentIndex(Stavka);
  std::set<QString> Ocekivano = Pocetno;
  for (const QString& s : Omoguceno) Ocekivano.insert(s);
  for (const QString& s : Onemoguceno) Ocekivano.erase(s);
  QCOMPARE(OmogucenaPolja(), Ocekivano);

  Cb->setCurrentIndex(0);
  QCOMPARE(OmogucenaPolja(), Pocetno);
  for (const TRedPolja& r : RedoviPolja) QCOMPARE(Polje(r.Ime)->text(), QStringLiteral("t_") + QLatin1String(r.Ime));
}

// A class fills the number; a number typed by hand shows its concrete class or "-".
void TTestGlavniProzor::RazrediBetonaICelika() {
  QComboBox* Beton = Izbor("RazredBetona");
  QComboBox* Celik = Izbor("RazredCelika");
  QCOMPARE(Beton->count(), 15);
  QCOMPARE(Beton->itemText(1), QStringLiteral("C12/15"));
  QCOMPARE(Beton->itemText(14), QStringLiteral("C90/105"));
  QCOMPARE(Beton->currentText(), QStringLiteral("C30/37"));  // fck 30 at start
  QCOMPARE(Celik->currentText(), QStringLiteral("-"));
  // The class list ends where an ordinary edit would, so the 62 px edit and the list together span
  // the common width.
  QCOMPARE(Beton->geometry().right(), Polje("fck")->geometry().left() + SirinaPolja() - 1);
  QVERIFY(Beton->width() >= Beton->sizeHint().width() && Celik->width() >= Celik->sizeHint().width());

  Beton->setCurrentIndex(Beton->findText(QStringLiteral("C35/45")));
  // activated is emitted by hand, as a user pick would emit it; setCurrentIndex alone does not.
  emit Beton->activated(Beton->currentIndex());
  QCOMPARE(Polje("fck")->text(), QStringLiteral("35"));
  QVERIFY(Prozor->Projekt().Promijenjeno());
  Polje("fck")->clear();
  // Typing 33 after clearing gives a value with no matching class, so the list shows -.
  QTest::keyClicks(Polje("fck"), QStringLiteral("33"));
  QCOMPARE(Beton->currentText(), QStringLiteral("-"));
  // setText emits textChanged but not textEdited, and the class still follows; 40,0 matches C40/50
  // by value despite the comma and the trailing zero.
  Polje("fck")->setText(QStringLiteral("40,0"));
  QCOMPARE(Beton->currentText(), QStringLiteral("C40/50"));

  Polje("fywk")->setText(QStringLiteral("450"));
  Celik->setCurrentIndex(Celik->findText(QStringLiteral("B500C")));
  emit Celik->activated(Celik->currentIndex());
  QCOMPARE(Polje("fywk")->text(), QStringLiteral("500"));
  // setText left the cursor at the end, so the typed 0 turns 500 into 5000, which has no class.
  QTest::keyClicks(Polje("fywk"), QStringLiteral("0"));
  QCOMPARE(Celik->currentText(), QStringLiteral("-"));
  Izracunaj();
  // The run reads the edits, not the lists: fck 40 and fywk 5000 come from the texts.
  QCOMPARE(Prozor->UlazProracuna().fck, 40.0);
  QCOMPARE(Prozor->UlazProracuna().fywk, 5000.0);
}

void TTestGlavniProzor::BezLogaNemaZaglavlja() {
  // The window is built with a second constructor argument in place of the default, and the checks
  // below show its header hidden.
  TFrmMain BezLoga(nullptr, "NEMA_TAKVOG_LOGA");
  BezLoga.show();
  QVERIFY(QTest::qWaitForWindowExposed(&BezLoga));
  QVERIFY(BezLoga.findChild<QWidget*>(QStringLiteral("PanelZaglavlje"))->isHidden());
  // The rows move up to the top of the panel.
  auto* Unos = BezLoga.findChild<QScrollArea*>(QStringLiteral("UnosBox"));
  QCOMPARE(Unos->geometry().top(), 0);
  // The hidden header is not reported through the message display.
  QVERIFY(Snimac->Poruke.empty());
}

void TTestGlavniProzor::RadniPrimjerDajeSazetak() {
  Izracunaj();
  QVERIFY(Snimac->Poruke.empty());
  QVERIFY(Prozor->ImaRezultatProracuna());
  QVERIFY(Gumb("GumbIzvjestaj")->isEnabled());
  // A repeated run with the defaults gives the same summary as at construction and leaves the
  // first tab current.
  QCOMPARE(Memo()->toPlainText(), QString::fromUtf8(SazetakPrimjera));
  QCOMPARE(Kartice()->currentIndex(), 0);
  const TUlaz& u = Prozor->UlazProracuna();
  QCOMPARE(u.Oznaka, std::string("S1"));
  // The text 1,15 in BetaRucno reaches the input as 1.15, so a comma decimal is read.
  QCOMPARE(u.BetaRucno, 1.15);
  QCOMPARE(u.vRdMaxKoef, 0.40);
  QCOMPARE(u.kMax, 1.5);
  QCOMPARE(u.vMinKoef, 0.035);
  QCOMPARE(Prozor->RezProracuna().BrojOpsega, 3);
  // No text or selection was changed by the command.
  for (const TRedPolja& r : RedoviPolja) QCOMPARE(Polje(r.Ime)->text(), QString::fromUtf8(r.Zadano));
}

// A disabled field still holds text that is read: an invalid one stops the command.
// Fields above it are already in Ulaz, fields below keep the last values, and none of it is used.
void TTestGlavniProzor::NeispravanBrojUOnemogucenomPolju() {
  // A first successful run gives a summary to compare against; switching to tab 3 then shows that
  // a failure does not change the tab.
  Izracunaj();
  const QString Sazetak = Memo()->toPlainText();
  Kartice()->setCurrentIndex(3);

  // cx lies above D in the panel and h below it. The read stops at D, so Ulaz holds cx 450 while D
  // and h keep their earlier 400 and 250.
  Polje("cx")->setText(QStringLiteral("450"));
  Polje("D")->setText(QStringLiteral("4x0"));
  Polje("h")->setText(QStringLiteral("300"));
  QVERIFY(!Polje("D")->isEnabled());
  Izracunaj();

  QCOMPARE(Snimac->Poruke.size(), std::size_t{1});
  // Unreadable fields are reported as GreskaAplikacije, while rule violations come as
  // GreskaProracuna.
  QCOMPARE(Snimac->Poruke[0].Vrsta, TVrstaPoruke::GreskaAplikacije);
  QCOMPARE(Snimac->Poruke[0].Naslov, QStringLiteral("Zelvarinta"));
  QCOMPARE(Snimac->Poruke[0].Tekst, QStringLiteral("Neispravan broj u polju: Promjer D [mm]"));
  QVERIFY(!Prozor->ImaRezultatProracuna());
  QVERIFY(!Gumb("GumbIzvjestaj")->isEnabled());
  QCOMPARE(Prozor->UlazProracuna().cx, 450.0);
  QCOMPARE(Prozor->UlazProracuna().D, 400.0);
  QCOMPARE(Prozor->UlazProracuna().h, 250.0);
  QVERIFY(!Prozor->RezProracuna().Izracunato);  // no result of an input not on screen
  // The old summary does not stay as if current.
  QCOMPARE(Memo()->toPlainText(),
           QStringLiteral("Proračun nije uspio:\nNeispravan broj u polju: Promjer D [mm]"));
  QVERIFY(Memo()->toPlainText() != Sazetak);
  QCOMPARE(Kartice()->currentIndex(), 3);
  QCOMPARE(Polje("D")->text(), QStringLiteral("4x0"));
  // After a failure the plan canvas is left blank rather than showing the earlier result.
  QVERIFY(SveBijelo(Prozor->findChild<QWidget*>(QStringLiteral("PlatnoTlocrt"))));
}

// k1 is empty and h holds 1.234,5, and both are invalid; h lies above k1 in the panel, so only h
// is reported.
void TTestGlavniProzor::GornjeOdDvaNeispravnaPolja() {
  Polje("k1")->setText(QString());
  Polje("h")->setText(QStringLiteral("1.234,5"));
  Izracunaj();
  QCOMPARE(Snimac->Poruke.size(), std::size_t{1});
  QCOMPARE(Snimac->Poruke[0].Tekst, QStringLiteral("Neispravan broj u polju: Debljina h [mm]"));
  QCOMPARE(Memo()->toPlainText(),
           QStringLiteral("Proračun nije uspio:\nNeispravan broj u polju: Debljina h [mm]"));
  // The field that failed holds its text selected for retyping.
  QCOMPARE(Polje("h")->selectedText(), QStringLiteral("1.234,5"));
}

// Unlike read errors, every broken rule is reported at once, joined by newlines in one message.
void TTestGlavniProzor::GreskaProracunaUmjestoStarogSazetka() {
  Izracunaj();
  const QString Sazetak = Memo()->toPlainText();
  QVERIFY(!Sazetak.isEmpty());

  Polje("h")->setText(QStringLiteral("90"));
  Polje("fck")->setText(QStringLiteral("5"));
  Izracunaj();
  QCOMPARE(Snimac->Poruke.size(), std::size_t{1});
  QCOMPARE(Snimac->Poruke[0].Vrsta, TVrstaPoruke::GreskaProracuna);
  QCOMPARE(Snimac->Poruke[0].Tekst,
           QStringLiteral("Debljina ploče mora biti najmanje 100 mm.\nfck mora biti u rasponu od 12 do 90 MPa."));
  QVERIFY(!Prozor->ImaRezultatProracuna());
  QVERIFY(!Gumb("GumbIzvjestaj")->isEnabled());
  QVERIFY(!Prozor->RezProracuna().Izracunato);
  // All fields were read before the rules were checked, so Ulaz holds h 90 and also vRdMaxKoef
  // from further down.
  QCOMPARE(Prozor->UlazProracuna().h, 90.0);
  QCOMPARE(Prozor->UlazProracuna().vRdMaxKoef, 0.40);
  QCOMPARE(Memo()->toPlainText(),
           QStringLiteral("Proračun nije uspio:\nDebljina ploče mora biti najmanje 100 mm.\n"
                          "fck mora biti u rasponu od 12 do 90 MPa."));
  QCOMPARE(Kartice()->currentIndex(), 0);
  QVERIFY(SveBijelo(Prozor->findChild<QWidget*>(QStringLiteral("PlatnoTlocrt"))));

  // The next good input brings the result back.
  Polje("h")->setText(QStringLiteral("250"));
  Polje("fck")->setText(QStringLiteral("30"));
  Izracunaj();
  // Still one message: the successful run adds none.
  QCOMPARE(Snimac->Poruke.size(), std::size_t{1});
  QVERIFY(Prozor->ImaRezultatProracuna());
  QVERIFY(Gumb("GumbIzvjestaj")->isEnabled());
}

// Enter in an edit, on a list or on the calculate button runs the command exactly once.
void TTestGlavniProzor::EnterPokreceProracun() {
  // Return in an edit runs the calculation, and the default input gives the usual summary.
  QTest::keyClick(Polje("h"), Qt::Key_Return);
  QVERIFY(Prozor->ImaRezultatProracuna());
  QCOMPARE(Memo()->toPlainText(), QString::fromUtf8(SazetakPrimjera));

  // With fck unreadable, every run adds exactly one message, so the message count counts runs; two
  // runs from one key press would fail the comparison.
  Polje("fck")->setText(QStringLiteral("x"));
  std::size_t Ocekivano = 0;
  // The targets include D, which is disabled at start, as well as a list and the button itself.
  for (QWidget* Cilj : std::initializer_list<QWidget*>{Polje("Oznaka"), Polje("fck"), Polje("D"), Izbor("Polozaj"),
                                                      Gumb("GumbProracunaj")}) {
    // Both the main Return key and the keypad Enter key are tried.
    for (Qt::Key Tipka : {Qt::Key_Return, Qt::Key_Enter}) {
      QTest::keyClick(Cilj, Tipka);
      ++Ocekivano;
      QCOMPARE(Snimac->Poruke.size(), Ocekivano);
      QCOMPARE(Snimac->Poruke.back().Tekst, QStringLiteral("Neispravan broj u polju: fck [MPa]"));
    }
  }
  QVERIFY(!Prozor->ImaRezultatProracuna());
}

// Entry point for the test runner; it returns qExec's result, which is 0 only when every test
// passed.
int TestoviGlavniProzor(int argc, char** argv) {
  TTestGlavniProzor t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_glavni_prozor.moc"

// Every input row and list says what it is; the national parameters name their clause.
void TTestGlavniProzor::OpisNaSvakomRedu() {
  // Every field in the table must have a non-empty tooltip.
  for (const TRedPolja& r : RedoviPolja)
    QVERIFY2(!Polje(r.Ime)->toolTip().isEmpty(), r.Ime);
  for (const char* ime : {"Oblik", "Polozaj", "BetaNacin", "VrstaArmature"})
    QVERIFY2(!Prozor->findChild<QComboBox*>(QLatin1String(ime))->toolTip().isEmpty(), ime);
  // The tooltips must quote these exact texts, including the clause numbers.
  QVERIFY(Polje("sr")->toolTip().contains(QStringLiteral("0,75 d (9.4.3(1))")));
  QVERIFY(Polje("kMax")->toolTip().contains(QStringLiteral("6.4.5(1)")));
}

// The button puts the national parameters back to the recommended values, nothing else.
void TTestGlavniProzor::VratiPreporuceneVrijednosti() {
  // Three national parameters are changed, one of them to unreadable text, together with h, which
  // the button must leave alone.
  Polje("gamaC")->setText(QStringLiteral("1,3"));
  Polje("kMax")->setText(QStringLiteral("2,0"));
  Polje("vMinKoef")->setText(QStringLiteral("x"));
  Polje("h")->setText(QStringLiteral("300"));
  Prozor->findChild<QPushButton*>(QStringLiteral("GumbPreporuceno"))->click();
  QCOMPARE(Polje("gamaC")->text(), QStringLiteral("1,5"));
  QCOMPARE(Polje("kMax")->text(), QStringLiteral("1,5"));
  QCOMPARE(Polje("vMinKoef")->text(), QStringLiteral("0,035"));
  QCOMPARE(Polje("h")->text(), QStringLiteral("300"));
}

// A pad footing: its plan size is read, the slab's position, openings and punching
// reinforcement are off, and the result is the footing's.
void TTestGlavniProzor::TemeljSamac() {
  QComboBox* Element = Izbor("Element");
  QVERIFY(Element);
  QVERIFY(!Polje("Bx")->isEnabled());
  // Polozaj is moved off its first item first, so resetting it to 0 when the footing is chosen can
  // be seen.
  Izbor("Polozaj")->setCurrentIndex(1);
  Element->setCurrentIndex(1);
  QCOMPARE(Izbor("Polozaj")->currentIndex(), 0);
  QVERIFY(!Izbor("Polozaj")->isEnabled());
  QVERIFY(!Polje("fiSw")->isEnabled());
  QVERIFY(!Polje("ax")->isEnabled());
  QVERIFY(Polje("Bx")->isEnabled() && Polje("By")->isEnabled());
  // With the footing chosen, Bx and By are read and h is set to 600 before the run.
  Polje("Bx")->setText(QStringLiteral("2900"));
  Polje("By")->setText(QStringLiteral("2900"));
  Polje("h")->setText(QStringLiteral("600"));
  Izracunaj();
  QVERIFY(Snimac->Poruke.empty());
  QVERIFY(Prozor->ImaRezultatProracuna());
  QCOMPARE(Prozor->UlazProracuna().Element, elTemelj);
  QCOMPARE(Prozor->UlazProracuna().Bx, 2900.0);
  QVERIFY(Prozor->RezProracuna().Temelj.Postoji);
  // The summary carries a footing line that shows both plan sizes.
  QVERIFY(Memo()->toPlainText().contains(QStringLiteral("\nTemelj samac 2900 × 2900")));
  // Back to the slab, Polozaj is enabled again and Bx is disabled; Polozaj's index is not checked
  // again.
  Element->setCurrentIndex(0);
  QVERIFY(Izbor("Polozaj")->isEnabled());
  QVERIFY(!Polje("Bx")->isEnabled());
}
