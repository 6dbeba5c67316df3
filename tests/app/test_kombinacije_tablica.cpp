/*
 * Drives the main window's load-combination table through its buttons, the beta-method combo box
 * and direct model edits, then checks the table's cells and flags, the calculation input and
 * result, the results memo and the messages the window reported. TSnimac installs recording hooks
 * for messages, yes/no questions and the load-file picker, and later puts the previous hooks back.
 * init therefore builds it before the window, and cleanup drops it after the window. Each test
 * starts from a fresh window with one row, K1 at 700.
 */
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <memory>
#include <vector>

#include "app/glavni_prozor.h"
#include "app/kombinacije_tablica.h"
#include "app/poruke_seam.h"
#include "app/spremanje_seam.h"
#include "testovi.h"

namespace {

// Each Postavi* call returns the hook it replaced. The constructor keeps those values and the
// destructor passes them back, so tests after this one see the previous behaviour.
struct TSnimac {
  std::vector<TPoruka> Poruke;
  TPrikazPoruka Prije;
  TSpremanje PrijeSpremanja;
  QString Datoteka;  // what the open dialog answers
  TPitanjeDaNe PrijePitanja;
  int Pitanja = 0;
  TSnimac() {
    // Messages routed through this hook land in Poruke and are not shown. Tests count them and
    // compare them, and an empty vector means nothing was reported.
    Prije = PostaviPrikazPoruka([this](QWidget*, const TPoruka& p) { Poruke.push_back(p); });
    // Each yes/no question is counted and answered yes, so the code that asked goes ahead.
    PrijePitanja = PostaviPitanjeDaNe([this](QWidget*, const QString&) {
      ++Pitanja;
      return true;
    });
    TSpremanje s;
    // This TSpremanje sets only the load picker, and it answers with whatever Datoteka holds at
    // the moment of the call. Tests can therefore change the answer between imports.
    s.PitajUcitavanje = [this](QWidget*) { return Datoteka; };
    PrijeSpremanja = PostaviSpremanje(s);
  }
  ~TSnimac() {
    PostaviPrikazPoruka(Prije);
    PostaviSpremanje(PrijeSpremanja);
    PostaviPitanjeDaNe(PrijePitanja);
  }
};

}  // namespace

class TTestKombinacijeTablica : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void JedanRedNaPocetkuIMomentiPremaBeti();
  void ViseKombinacijaUSazetku();
  void GreskaImenujeRedIPolje();
  void UvozReakcija();

 private:
  // Widgets are looked up by object name on every call, so the helpers follow the window that init
  // rebuilds for each test.
  QTableView* Tablica() { return Prozor->findChild<QTableView*>(QStringLiteral("TablicaKombinacija")); }
  QAbstractItemModel* Kombinacije() { return ModelTablice(Prozor.get(), "TablicaKombinacija"); }
  QPushButton* Gumb(const char* Ime) { return Prozor->findChild<QPushButton*>(QLatin1String(Ime)); }
  // The :: is needed because this member shadows the free Upisi from testovi.h. The member
  // forwards to it with the combinations model.
  void Upisi(int Red, int Stupac, const QString& Tekst) { ::Upisi(Kombinacije(), Red, Stupac, Tekst); }

  // Snimac is declared before Prozor, so if the test object is destroyed the window goes first.
  // cleanup resets the two in the same order explicitly.
  std::unique_ptr<TSnimac> Snimac;
  std::unique_ptr<TFrmMain> Prozor;
};

void TTestKombinacijeTablica::init() {
  // The hooks go in before the window exists, so anything the window reports from construction on
  // is recorded.
  Snimac = std::make_unique<TSnimac>();
  Prozor = std::make_unique<TFrmMain>();
  Prozor->show();
  // Waits until the window is exposed, so widget state reflects a shown and laid-out window.
  QVERIFY(QTest::qWaitForWindowExposed(Prozor.get()));
}

void TTestKombinacijeTablica::cleanup() {
  // The window is destroyed first, and only then are the previous hooks restored.
  Prozor.reset();
  Snimac.reset();
}

void TTestKombinacijeTablica::JedanRedNaPocetkuIMomentiPremaBeti() {
  QAbstractItemModel* t = Kombinacije();
  QVERIFY(t);
  // A fresh window holds exactly one combination, and header 1 shows that column 1 is VEd.
  QCOMPARE(t->rowCount(), 1);
  QCOMPARE(t->headerData(1, Qt::Horizontal).toString(), QStringLiteral("VEd [kN]"));
  QCOMPARE(Celija(t, 0, 0), QStringLiteral("K1"));
  QCOMPARE(Celija(t, 0, 1), QStringLiteral("700"));
  // With a single row left, removing is disabled. A click still makes no change, so the table
  // never becomes empty.
  QVERIFY(!Gumb("GumbUkloniKombinaciju")->isEnabled());
  Gumb("GumbUkloniKombinaciju")->click();
  QCOMPARE(t->rowCount(), 1);

  // Reads Qt::ItemIsEnabled for a cell. Columns 2 and 3 are the moment columns (3 is My [kNm], per
  // the error text further down), and they are enabled only with bnIzMomenata.
  const auto Omogucen = [t](int r, int s) { return bool(t->flags(t->index(r, s)) & Qt::ItemIsEnabled); };
  QVERIFY(Omogucen(0, 1));
  QVERIFY(!Omogucen(0, 2) && !Omogucen(0, 3));
  auto* Beta = Prozor->findChild<QComboBox*>(QStringLiteral("BetaNacin"));
  Beta->setCurrentIndex(bnIzMomenata);
  QVERIFY(Omogucen(0, 2) && Omogucen(0, 3));
  // Adding enables removing. The new row takes the next label, K2.
  Gumb("GumbDodajKombinaciju")->click();
  QCOMPARE(t->rowCount(), 2);
  QCOMPARE(Celija(t, 1, 0), QStringLiteral("K2"));
  QCOMPARE(Celija(t, 1, 1), QStringLiteral("700"));  // a copy of the row above
  QVERIFY(Omogucen(1, 2));  // a new row follows the beta method
  QVERIFY(Gumb("GumbUkloniKombinaciju")->isEnabled());
  // Going back to bnRucno disables a moment column on the row that already exists.
  Beta->setCurrentIndex(bnRucno);
  QVERIFY(!Omogucen(1, 3));
}

// Two rows: the second governs with its moment; the summary lists both.
void TTestKombinacijeTablica::ViseKombinacijaUSazetku() {
  // Beta from moments, so the moment typed into row 1, column 2 belongs to an enabled column.
  Prozor->findChild<QComboBox*>(QStringLiteral("BetaNacin"))->setCurrentIndex(bnIzMomenata);
  Gumb("GumbDodajKombinaciju")->click();
  // Comma decimal: "650,5" must reach the input as 650.5.
  Upisi(1, 1, QStringLiteral("650,5"));
  Upisi(1, 2, QStringLiteral("120"));
  Gumb("GumbProracunaj")->click();
  QVERIFY(Snimac->Poruke.empty());
  QVERIFY(Prozor->ImaRezultatProracuna());
  const TUlaz& u = Prozor->UlazProracuna();
  QCOMPARE(u.Kombinacije.size(), std::size_t{2});
  QCOMPARE(u.Kombinacije[1].VEd, 650.5);
  // Mjerodavna is a 0-based row index, so 1 means K2. The memo marks the same row with "* K2".
  QCOMPARE(Prozor->RezProracuna().Mjerodavna, 1);
  const QString s = Prozor->findChild<QPlainTextEdit*>(QStringLiteral("MemoRezultati"))->toPlainText();
  // With two rows, the memo starts with the column label followed by a per-combination section.
  QVERIFY2(s.startsWith(QStringLiteral("Stup S1\n  Kombinacija")), qPrintable(s));
  QVERIFY(s.contains(QStringLiteral("\n* K2 ")));

  // back to one row: today's single column
  Tablica()->setCurrentIndex(Kombinacije()->index(1, 0));
  // The current row decides which row is removed, here row 1 (K2).
  Gumb("GumbUkloniKombinaciju")->click();
  Gumb("GumbProracunaj")->click();
  // With a single row, the input carries no Kombinacije list and the memo falls back to the single
  // "Sila VEd" layout.
  QVERIFY(Prozor->UlazProracuna().Kombinacije.empty());
  QVERIFY(Prozor->findChild<QPlainTextEdit*>(QStringLiteral("MemoRezultati"))
              ->toPlainText()
              .startsWith(QStringLiteral("Stup S1\nSila VEd")));
}

void TTestKombinacijeTablica::GreskaImenujeRedIPolje() {
  Gumb("GumbDodajKombinaciju")->click();
  // Row 1, column 3 gets text that does not parse. The message gives the row as "kombinacija 2"
  // (counted from 1) together with the column header.
  Upisi(1, 3, QStringLiteral("1x"));
  Gumb("GumbProracunaj")->click();
  QCOMPARE(Snimac->Poruke.size(), std::size_t{1});
  QCOMPARE(Snimac->Poruke[0].Tekst, QStringLiteral("Neispravan broj u polju: kombinacija 2, My [kNm]"));
  // A parse error leaves no calculation result.
  QVERIFY(!Prozor->ImaRezultatProracuna());

  // a rejected combination: the engine's message names it
  Upisi(1, 3, QStringLiteral("0"));
  // Both fields now parse. VEd 0 passes the parser, but the engine refuses it, and its message is
  // prefixed with the row's label "K2".
  Upisi(1, 1, QStringLiteral("0"));
  Gumb("GumbProracunaj")->click();
  QCOMPARE(Snimac->Poruke.size(), std::size_t{2});
  // This second message is a GreskaProracuna, not a field error like the first.
  QCOMPARE(Snimac->Poruke[1].Vrsta, TVrstaPoruke::GreskaProracuna);
  QCOMPARE(Snimac->Poruke[1].Tekst, QStringLiteral("Kombinacija \"K2\": Sila VEd mora biti veća od 0."));
}

// The table's S1 rows replace this column's combinations; S2 and S3 become new columns.
void TTestKombinacijeTablica::UvozReakcija() {
  // cancelled: nothing
  Prozor->UvozReakcijaKlik();
  // Datoteka is still empty here, and the import reports nothing.
  QVERIFY(Snimac->Poruke.empty());

  Snimac->Datoteka = QStringLiteral(ZV_SOURCE_DIR "/examples/reakcije.csv");
  Prozor->UvozReakcijaKlik();
  // A single Obavijest sums up the import: 3 labels with 9 rows in all, 2 of which became new
  // columns.
  QCOMPARE(Snimac->Poruke.size(), std::size_t{1});
  QCOMPARE(Snimac->Poruke[0].Vrsta, TVrstaPoruke::Obavijest);
  QCOMPARE(Snimac->Poruke[0].Tekst,
           QStringLiteral("Uvezeno stupova: 3, kombinacija: 9.\nStvoreno novih stupova: 2."));
  QAbstractItemModel* t = Kombinacije();
  // The current column now holds the file's 3 rows for its label, in place of the single default
  // row.
  QCOMPARE(t->rowCount(), 3);
  QCOMPARE(Celija(t, 1, 0), QStringLiteral("ULS2 1,35G+1,5W"));
  QCOMPARE(Celija(t, 1, 2), QStringLiteral("95"));
  const TModelProjekta& m = Prozor->Projekt();
  QCOMPARE(m.BrojStupova(), std::size_t{3});
  QCOMPARE(m.Stup(2).Ulaz.Oznaka, std::string("S3"));
  QCOMPARE(m.Stup(2).Ulaz.Kombinacije.size(), std::size_t{3});
  QCOMPARE(m.Stup(2).Ulaz.Kombinacije[1].VEd, 455.2);
  QCOMPARE(m.Stup(2).Ulaz.BetaNacin, bnIzMomenata);  // the table has moments
  // The import marks the project as changed.
  QVERIFY(m.Promijenjeno());

  // a bad table changes nothing and names the line
  const QString Losa = QDir::temp().filePath(QStringLiteral("zv_reakcije_prozor.csv"));
  std::ofstream(Losa.toStdString()) << "Stup;Kombinacija;VEd\nS1;A;1\nS7;B;x\n";
  Snimac->Datoteka = Losa;
  Prozor->UvozReakcijaKlik();
  // The file is removed right after the import has read it, before the checks run.
  QFile::remove(Losa);
  QCOMPARE(Snimac->Poruke.size(), std::size_t{2});
  QCOMPARE(Snimac->Poruke[1].Vrsta, TVrstaPoruke::GreskaAplikacije);
  QVERIFY2(Snimac->Poruke[1].Tekst.contains(QStringLiteral("redak 3: polje VEd nije broj")),
           qPrintable(Snimac->Poruke[1].Tekst));
  // Nothing from the bad file was applied, not even its valid line: the row count and the column
  // count are unchanged.
  QCOMPARE(t->rowCount(), 3);
  QCOMPARE(m.BrojStupova(), std::size_t{3});

  // the rows of a label no column has any more make a new column again
  Prozor->findChild<QLineEdit*>(QStringLiteral("Oznaka"))->setText(QStringLiteral("S9"));
  Snimac->Datoteka = QStringLiteral(ZV_SOURCE_DIR "/examples/reakcije.csv");
  Prozor->UvozReakcijaKlik();
  QCOMPARE(Snimac->Poruke.back().Tekst,
           QStringLiteral("Uvezeno stupova: 3, kombinacija: 9.\nStvoreno novih stupova: 1."));
  // 3 columns before, plus the new S1, makes 4. S1 is appended at index 3, and S9 keeps index 0.
  QCOMPARE(m.BrojStupova(), std::size_t{4});
  QCOMPARE(m.Stup(0).Ulaz.Oznaka, std::string("S9"));
  QCOMPARE(m.Stup(3).Ulaz.Oznaka, std::string("S1"));
}

int TestoviKombinacijeTablica(int argc, char** argv) {
  // Runs this class's slots through QTest::qExec and returns its result, which is 0 when all pass.
  TTestKombinacijeTablica t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_kombinacije_tablica.moc"
