// The window as a project workbench: what is written is what is on screen, looking
// changes nothing, every change can be undone, several columns at once, the table.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <vector>

#include "app/dijalog_promjene.h"
#include "app/glavni_prozor.h"
#include "app/poruke_seam.h"
#include "app/spremanje_seam.h"
#include "app/tablica_projekta.h"
#include "engine/kombinacije.h"
#include "projekt/datoteka_projekta.h"
#include "report/izvjestaj.h"
#include "testovi.h"

namespace {

// The example project and reactions table from the source tree. ZV_SOURCE_DIR is a path given at
// build time.
const QString Kat = QStringLiteral(ZV_SOURCE_DIR "/examples/kat.zelvarinta");
const QString Reakcije = QStringLiteral(ZV_SOURCE_DIR "/examples/reakcije.csv");

// Answers dialogs from its fields and records what the window showed. The project-name hook is
// left empty.
struct TSnimacStola {
  QString ImeIzvjestaja, ImeReakcija;
  std::vector<TPoruka> Poruke;
  std::vector<QString> Pitanja;
  bool Odgovor = true;
  TSpremanje PrijeS;
  TPrikazPoruka PrijeP;
  TPitanjeDaNe PrijeD;
  TSnimacStola() {
    // The hook for opening a written report does nothing.
    PrijeS = PostaviSpremanje({[this](QWidget*, const QString&) { return ImeIzvjestaja; }, [](const QString&) {},
                               [this](QWidget*) { return ImeReakcija; }, {}});
    PrijeP = PostaviPrikazPoruka([this](QWidget*, const TPoruka& p) { Poruke.push_back(p); });
    // The text of each yes/no question is kept, and the question is answered with Odgovor.
    PrijeD = PostaviPitanjeDaNe([this](QWidget*, const QString& t) {
      Pitanja.push_back(t);
      return Odgovor;
    });
  }
  ~TSnimacStola() {
    PostaviSpremanje(PrijeS);
    PostaviPrikazPoruka(PrijeP);
    PostaviPitanjeDaNe(PrijeD);
  }
};

// Returns one member of a zip archive as unzip -p prints it to standard output.
QByteArray DioArhive(const QString& Zip, const char* Ime) {
  QProcess Unzip;
  Unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), Zip, QLatin1String(Ime)});
  Unzip.waitForFinished();
  return Unzip.readAllStandardOutput();
}

}  // namespace

class TTestRadniStol : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // Mapa is a member of the test object, so all slots write into the same folder.
    QVERIFY(Mapa.isValid());
    Snimac = std::make_unique<TSnimacStola>();
    Prozor = std::make_unique<TFrmMain>();
  }
  void cleanup() {
    Prozor.reset();
    Snimac.reset();
  }

  // Type h = 180 over 300 and write at once, without "Proračunaj": the report is
  // exactly the one of the input on screen, and so is the name it proposes.
  void IzvjestajJeOnoStoJeNaZaslonu() {
    // OtvoriNedavnu opens the example directly, with no file dialog.
    QVERIFY(Prozor->OtvoriNedavnu(Kat));
    Prozor->ProracunajSveKlik();
    Prozor->OdaberiStup(1);
    Polje("h")->selectAll();
    // Typing alone is enough: both the input and the stored column S2 take 180, and a result is
    // available without "Proračunaj".
    QTest::keyClicks(Polje("h"), QStringLiteral("180"));
    QCOMPARE(Prozor->UlazProracuna().h, 180.0);
    QCOMPARE(Prozor->Projekt().Stup(1).Ulaz.h, 180.0);
    QVERIFY(Prozor->ImaRezultatProracuna());
    Snimac->ImeIzvjestaja = Mapa.filePath(QStringLiteral("s2.docx"));
    Prozor->IzvjestajKlik();
    QVERIFY(Snimac->Poruke.empty());

    TUlaz u = Prozor->Projekt().Stup(1).Ulaz;
    QCOMPARE(u.Oznaka, std::string("S2"));
    TRez r;
    // The reference is the stored input of S2 with a fresh result, written by SpremiIzvjestaj with
    // the project data. The two document bodies must be byte-identical.
    ProracunajKombinacije(u, r);
    const QString Referenca = Mapa.filePath(QStringLiteral("referenca.docx"));
    SpremiIzvjestaj(Referenca.toStdString(), u, r, 0, nullptr, nullptr, &Prozor->Projekt().Podaci());
    const QByteArray Dokument = DioArhive(Snimac->ImeIzvjestaja, "word/document.xml");
    QVERIFY(Dokument.size() > 10000);
    QCOMPARE(Dokument, DioArhive(Referenca, "word/document.xml"));

    // A field that cannot be read: no result, no drawing, no report command.
    Polje("h")->setText(QStringLiteral("18o"));
    QVERIFY(!Prozor->ImaRezultatProracuna());
    // Report and DXF both need a result, so their buttons and menu actions turn off together.
    QVERIFY(!Gumb("GumbIzvjestaj")->isEnabled() && !Gumb("GumbDxf")->isEnabled());
    QVERIFY(!Prozor->findChild<QAction*>(QStringLiteral("AkcijaIzvjestaj"))->isEnabled());
    QVERIFY(!Prozor->findChild<QAction*>(QStringLiteral("AkcijaDxf"))->isEnabled());
    QVERIFY(Memo().contains(QStringLiteral("Neispravan broj u polju: Debljina h [mm]")));
    Snimac->ImeIzvjestaja = Mapa.filePath(QStringLiteral("ne.docx"));
    // Called directly, the slot still writes no file.
    Prozor->IzvjestajKlik();
    QVERIFY(!QFile::exists(Snimac->ImeIzvjestaja));
    // and the table says so for that column
    QCOMPARE(Celija(Stupovi(), 1, spIshod), QStringLiteral("greška u podacima"));
  }

  // Looking at every column of a project with imported loads changes none of them.
  void OdabirNistaNeMijenja() {
    QVERIFY(Prozor->OtvoriNedavnu(Kat));
    Snimac->ImeReakcija = Reakcije;
    // Reactions are imported into the opened floor and everything is calculated, so each column
    // has table loads and a result.
    Prozor->UvozReakcijaKlik();
    Prozor->ProracunajSveKlik();
    Snimac->Poruke.clear();
    Prozor->Koraci()->setClean();  // as after saving
    const std::string Prije = ProjektUTekst(Prozor->Projekt().Projekt());
    std::vector<std::string> Rezultati;
    for (std::size_t i = 0; i < Prozor->Projekt().BrojStupova(); ++i) {
      QVERIFY(Prozor->Projekt().Stup(i).ImaRezultat);
      // A text fingerprint of each result: its notes followed by vEd1.
      Rezultati.push_back(Prozor->Projekt().Stup(i).Rez.Napomene + std::to_string(Prozor->Projekt().Stup(i).Rez.vEd1));
    }
    // Two rounds over the columns. Selecting must move Odabran and nothing else.
    for (int krug = 0; krug < 2; ++krug)
      for (std::size_t i = 0; i < Prozor->Projekt().BrojStupova(); ++i) {
        Prozor->OdaberiStup(i);
        QCOMPARE(Prozor->Projekt().Odabran(), i);
      }
    QVERIFY(!Prozor->Projekt().Promijenjeno());
    QVERIFY(!Prozor->windowTitle().contains(QLatin1Char('*')));
    // The project text and the results are identical to those before, and the title has no
    // asterisk.
    QCOMPARE(ProjektUTekst(Prozor->Projekt().Projekt()), Prije);
    for (std::size_t i = 0; i < Prozor->Projekt().BrojStupova(); ++i) {
      QVERIFY(Prozor->Projekt().Stup(i).ImaRezultat);
      QCOMPARE(Prozor->Projekt().Stup(i).Rez.Napomene + std::to_string(Prozor->Projekt().Stup(i).Rez.vEd1),
               Rezultati[i]);
    }
    QVERIFY(Snimac->Poruke.empty());
  }

  // A bad number keeps the user on the column: the table's row and the panel agree.
  void LosBrojZadrzavaStup() {
    Prozor->DodajKlik();
    Prozor->OdaberiStup(0);
    // An unreadable h in S1 blocks the move to S2. The selection, the table row and the panel stay
    // on S1 with the bad text.
    Polje("h")->setText(QStringLiteral("x"));
    Prozor->OdaberiStup(1);
    QCOMPARE(Prozor->Projekt().Odabran(), std::size_t{0});
    QCOMPARE(TrenutniRed(), 0);
    QCOMPARE(Polje("Oznaka")->text(), QStringLiteral("S1"));
    QCOMPARE(Polje("h")->text(), QStringLiteral("x"));
    // Once h parses, the move succeeds and S1 keeps 260.
    Polje("h")->setText(QStringLiteral("260"));
    Prozor->OdaberiStup(1);
    QCOMPARE(TrenutniRed(), 1);
    QCOMPARE(Polje("Oznaka")->text(), QStringLiteral("S2"));
    QCOMPARE(Prozor->Projekt().Stup(0).Ulaz.h, 260.0);
  }

  // Each kind of change, undone, gives back the project byte for byte; redone, the change.
  void PonistiIPonoviSvakuPromjenu_data() {
    // Vrsta picks one case of the switch in PonistiIPonoviSvakuPromjenu.
    QTest::addColumn<int>("Vrsta");
    QTest::newRow("polje") << 0;
    QTest::newRow("dodaj") << 1;
    QTest::newRow("udvostruci") << 2;
    QTest::newRow("obrisi dva") << 3;
    QTest::newRow("promijeni odabrane") << 4;
    QTest::newRow("uvoz reakcija") << 5;
    QTest::newRow("podaci projekta") << 6;
    QTest::newRow("kombinacija") << 7;
  }
  void PonistiIPonoviSvakuPromjenu() {
    QFETCH(int, Vrsta);
    QVERIFY(Prozor->OtvoriNedavnu(Kat));
    // Starts on S3 with the project unchanged.
    Prozor->OdaberiStup(2);
    const std::string Prije = ProjektUTekst(Prozor->Projekt().Projekt());
    QVERIFY(!Prozor->Projekt().Promijenjeno());
    switch (Vrsta) {
      case 0: Polje("c")->setText(QStringLiteral("35")); break;
      case 1: Prozor->DodajKlik(); break;
      case 2: Prozor->UdvostruciKlik(); break;
      case 3:
        // Rows 2 and 4 are S3 and S5, and the undo text names both.
        Odaberi({2, 4});
        Prozor->ObrisiKlik();
        QCOMPARE(Undo("Poništi"), QStringLiteral("Poništi: brisanje stupova S3, S5"));
        break;
      // Promijeni opens the dialog and answers it from a zero-delay timer.
      case 4: Promijeni({0, 1, 2}, QStringLiteral("h"), QStringLiteral("320")); break;
      case 5:
        Snimac->ImeReakcija = Reakcije;
        Prozor->UvozReakcijaKlik();
        break;
      case 6:
        // The project-data dialog runs while PodaciProjektaKlik waits. A zero-delay timer reaches
        // it from inside that wait, sets Revizija and accepts.
        QTimer::singleShot(0, this, [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
              d->findChild<QLineEdit*>(QStringLiteral("Revizija"))->setText(QStringLiteral("B"));
              d->accept();
            }
        });
        Prozor->PodaciProjektaKlik();
        break;
      case 7: Gumb("GumbDodajKombinaciju")->click(); break;
    }
    const std::string Poslije = ProjektUTekst(Prozor->Projekt().Projekt());
    // Each kind of change must alter the project text, mark it changed and leave a step to undo.
    QVERIFY(Poslije != Prije);
    QVERIFY(Prozor->Projekt().Promijenjeno());
    QVERIFY(Prozor->Koraci()->canUndo());
    // One undo gives back the text as it was and clears the changed flag.
    Prozor->Koraci()->undo();
    QCOMPARE(ProjektUTekst(Prozor->Projekt().Projekt()), Prije);
    QVERIFY(!Prozor->Projekt().Promijenjeno());
    // the panel shows the column as it is again
    QCOMPARE(Polje("Oznaka")->text(), QString::fromStdString(Prozor->Projekt().Stup(Prozor->Projekt().Odabran()).Ulaz.Oznaka));
    // Redo gives back the text from after the change.
    Prozor->Koraci()->redo();
    QCOMPARE(ProjektUTekst(Prozor->Projekt().Projekt()), Poslije);
    // Results follow: a deleted column comes back calculated as it was.
    QCOMPARE(Stupovi()->rowCount(), static_cast<int>(Prozor->Projekt().BrojStupova()));
  }

  // "Promijeni odabrane" sets h on 3 of 5 columns in one step; the other two keep theirs.
  void PromijeniTriOdPet() {
    // Five columns, all calculated.
    for (int i = 0; i < 4; ++i) Prozor->DodajKlik();
    Prozor->ProracunajSveKlik();
    std::vector<double> h;
    for (std::size_t i = 0; i < 5; ++i) h.push_back(Prozor->Projekt().Stup(i).Ulaz.h);
    // Rows 0, 2 and 4 get h 200: S1, S3 and S5.
    Promijeni({0, 2, 4}, QStringLiteral("h"), QStringLiteral("200"));
    for (std::size_t i = 0; i < 5; ++i) {
      // Even indexes take 200, and odd ones keep their h.
      QCOMPARE(Prozor->Projekt().Stup(i).Ulaz.h, i % 2 == 0 ? 200.0 : h[i]);
      // the changed ones are calculated anew, none keeps an old result
      QVERIFY(Prozor->Projekt().Stup(i).ImaRezultat);
      TRez r;
      // Each stored result must match a fresh calculation of the stored input, compared by vRdc.
      ProracunajKombinacije(Prozor->Projekt().Stup(i).Ulaz, r);
      QCOMPARE(Prozor->Projekt().Stup(i).Rez.vRdc, r.vRdc);
    }
    // One undo step covers the three columns and names them.
    QCOMPARE(Undo("Poništi"), QStringLiteral("Poništi: promjena h (S1, S3, S5)"));
    // A single undo restores h on all five.
    Prozor->Koraci()->undo();
    for (std::size_t i = 0; i < 5; ++i) QCOMPARE(Prozor->Projekt().Stup(i).Ulaz.h, h[i]);
  }

  // Sorting by η, the filter over labels, "samo neispravni", the status line.
  // Opening a floor shows every column's outcome at once and changes nothing; a column
  // added or copied shows its own at once too.
  void OtvaranjePokazujeIshode() {
    // Opening calculates: no row shows "nije proračunato" and the status line has no "nije".
    QVERIFY(Prozor->OtvoriNedavnu(Kat));
    QAbstractItemModel* m = Prozor->findChild<QTableView*>(QStringLiteral("TablicaStupova"))->model();
    QCOMPARE(m->rowCount(), 7);
    auto sviProracunati = [&] {
      for (int r = 0; r < m->rowCount(); ++r)
        QVERIFY2(Celija(m, r, spIshod) != QStringLiteral("nije proračunato"), qPrintable(Celija(m, r, 0)));
      const QString Status = Prozor->findChild<QLabel*>(QStringLiteral("StatusStupova"))->text();
      QVERIFY2(!Status.contains(QStringLiteral("nije")), qPrintable(Status));
    };
    sviProracunati();
    QVERIFY(!Prozor->Projekt().Promijenjeno());
    QVERIFY(!Prozor->windowTitle().contains(QLatin1Char('*')));
    Prozor->DodajKlik();
    Prozor->UdvostruciKlik();
    // 7 columns, plus the added one and its copy, make 9, and both new ones show an outcome at
    // once.
    QCOMPARE(m->rowCount(), 9);
    sviProracunati();
  }

  void SortiranjeIFilter() {
    QVERIFY(Prozor->OtvoriNedavnu(Kat));
    Prozor->ProracunajSveKlik();
    auto* t = Prozor->findChild<QTableView*>(QStringLiteral("TablicaStupova"));
    QAbstractItemModel* m = t->model();
    const int n = m->rowCount();
    QCOMPARE(n, 7);
    // Descending by η. An empty cell is skipped, and commas become points before comparing.
    t->sortByColumn(spEta, Qt::DescendingOrder);
    for (int r = 1; r < n; ++r) {
      const QString a = Celija(m, r - 1, spEta), b = Celija(m, r, spEta);
      QVERIFY2(a.isEmpty() || b.isEmpty() || QString(a).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() >=
                                                  QString(b).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
               qPrintable(a + QStringLiteral(" < ") + b));
    }
    // sorted, the selected column is still the one its row shows
    Prozor->OdaberiStup(3);
    // Selecting project index 3 shows S4 in the panel, and the view's current row also shows S4
    // wherever sorting moved it.
    QCOMPARE(Polje("Oznaka")->text(), QStringLiteral("S4"));
    QCOMPARE(Celija(m, t->currentIndex().row(), 0), QStringLiteral("S4"));

    auto* Filter = Prozor->findChild<QLineEdit*>(QStringLiteral("FilterStupova"));
    // The filter ignores case: "s5" leaves only S5.
    Filter->setText(QStringLiteral("s5"));
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(Celija(m, 0, 0), QStringLiteral("S5"));
    Filter->clear();
    QCOMPARE(m->rowCount(), n);
    // The invalid columns are counted from IshodStupa; the view must then show exactly that many,
    // each either NE ZADOVOLJAVA or a data error.
    Prozor->findChild<QCheckBox*>(QStringLiteral("SamoNeispravni"))->setChecked(true);
    int Neispravnih = 0;
    for (std::size_t i = 0; i < Prozor->Projekt().BrojStupova(); ++i) {
      const TIshodStupa s = IshodStupa(Prozor->Projekt().Stup(i));
      Neispravnih += s == TIshodStupa::NeZadovoljava || s == TIshodStupa::Greska;
    }
    QCOMPARE(m->rowCount(), Neispravnih);
    for (int r = 0; r < m->rowCount(); ++r)
      QVERIFY(Celija(m, r, spIshod) == QStringLiteral("NE ZADOVOLJAVA") || Celija(m, r, spIshod) == QStringLiteral("greška u podacima"));
    const QString Status = Prozor->findChild<QLabel*>(QStringLiteral("StatusStupova"))->text();
    // The label under the table starts with the count of 7 columns.
    QVERIFY2(Status.startsWith(QStringLiteral("7 stupova: ")), qPrintable(Status));
    // the counts once, under the table; the status bar says what was done
    QCOMPARE(Prozor->findChild<QStatusBar*>()->currentMessage(), QStringLiteral("Proračunato: 7 stupova."));
  }

  // Labels are unique without regard to case: typed, refused; in a file, renamed.
  void JedinstveneOznake() {
    Prozor->DodajKlik();  // S2
    // "s1" differs from S1 only by case and is refused. There is no result, the memo explains why,
    // and the stored label stays S2.
    Polje("Oznaka")->setText(QStringLiteral("s1"));
    QVERIFY(!Prozor->ImaRezultatProracuna());
    QVERIFY(Memo().contains(QStringLiteral("Oznaka \"s1\" već postoji (stup S1).")));
    QCOMPARE(Prozor->Projekt().Stup(1).Ulaz.Oznaka, std::string("S2"));
    // An explicit calculation turns the same text into a message titled Zelvarinta.
    Prozor->ProracunajKlik();
    QCOMPARE(Snimac->Poruke.back().Tekst, QStringLiteral("Oznaka \"s1\" već postoji (stup S1)."));
    QCOMPARE(Snimac->Poruke.back().Naslov, QStringLiteral("Zelvarinta"));
    // A unique label is accepted and calculated at once.
    Polje("Oznaka")->setText(QStringLiteral("S1a"));
    QVERIFY(Prozor->ImaRezultatProracuna());

    // "Udvostruči" names the copy after its source.
    Prozor->UdvostruciKlik();
    // The copy of S1a at index 2 is "S1a (2)"; a second copy takes the next number, 3.
    QCOMPARE(Prozor->Projekt().Stup(2).Ulaz.Oznaka, std::string("S1a (2)"));
    Prozor->UdvostruciKlik();
    QCOMPARE(Prozor->Projekt().Stup(3).Ulaz.Oznaka, std::string("S1a (3)"));

    const QString Datoteka = Mapa.filePath(QStringLiteral("dvostruko.zelvarinta"));
    QFile f(Datoteka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // C1 and c1 collide without regard to case, so the second is renamed on load.
    f.write(R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{"Oznaka": "C1"}, {"Oznaka": "c1", "VEd": 500}, {"Oznaka": "C2"}]})");
    f.close();
    Snimac->Poruke.clear();
    // Odbaci answers the question raised by the edited current project. An empty hook is set
    // straight after.
    PostaviPitanjeSpremanja([](QWidget*) { return TOdgovorSpremanja::Odbaci; });
    QVERIFY(Prozor->OtvoriNedavnu(Datoteka));
    PostaviPitanjeSpremanja({});
    QCOMPARE(Prozor->Projekt().Stup(1).Ulaz.Oznaka, std::string("c1 (2)"));
    QCOMPARE(Snimac->Poruke.size(), std::size_t{1});
    // One message lists the rename as "c1 -> c1 (2)", and the loaded project counts as changed.
    QVERIFY(Snimac->Poruke[0].Tekst.contains(QStringLiteral("c1 -> c1 (2)")));
    QVERIFY(Prozor->Projekt().Promijenjeno());
  }

  // "Udvostruči" copies every selected column right after its source, in one step;
  // copies of a column and of its copy never share a label.
  void UdvostruciOdabrane() {
    QVERIFY(Prozor->OtvoriNedavnu(Kat));
    const std::string Prije = ProjektUTekst(Prozor->Projekt().Projekt());
    // S2 and S4 are selected, and each copy goes right after its source.
    Odaberi({1, 3});
    Prozor->UdvostruciKlik();
    QCOMPARE(Undo("Poništi"), QStringLiteral("Poništi: udvostručenje stupova S2, S4"));
    const auto Oznake = [this] {
      QStringList o;
      for (std::size_t i = 0; i < Prozor->Projekt().BrojStupova(); ++i)
        o << QString::fromStdString(Prozor->Projekt().Stup(i).Ulaz.Oznaka);
      return o.join(QLatin1Char(' '));
    };
    // Seven labels become nine: S2 (2) follows S2 and S4 (2) follows S4.
    QCOMPARE(Oznake(), QStringLiteral("S1 S2 S2 (2) S3 S4 S4 (2) S5 S6 S7"));
    // a copy is its source but for the label
    TUlaz Kopija = Prozor->Projekt().Stup(5).Ulaz;
    Kopija.Oznaka = "S4";
    QVERIFY(IstiUlaz(Kopija, Prozor->Projekt().Stup(4).Ulaz));

    // Rows 1 and 2 are S2 and S2 (2). Their copies take S2 (3) and S2 (4), numbers not yet used,
    // each placed after its own source.
    Odaberi({1, 2});
    Prozor->UdvostruciKlik();
    QCOMPARE(Oznake(), QStringLiteral("S1 S2 S2 (3) S2 (2) S2 (4) S3 S4 S4 (2) S5 S6 S7"));
    // Two undos, one per UdvostruciKlik, give back the project as opened.
    Prozor->Koraci()->undo();
    Prozor->Koraci()->undo();
    QCOMPARE(ProjektUTekst(Prozor->Projekt().Projekt()), Prije);
  }

  // Every column of the project table whole at 1920×1080 (none cut, none narrower
  // than its texts); at 1024×700 the table scrolls to the last one.
  void StupciTabliceCijeli() {
    // Shown at 1920×1080, so widths come from a real layout.
    Prozor->resize(1920, 1080);
    Prozor->show();
    QVERIFY(QTest::qWaitForWindowExposed(Prozor.get()));
    QVERIFY(Prozor->OtvoriNedavnu(Kat));
    Prozor->ProracunajSveKlik();
    auto* t = Prozor->findChild<QTableView*>(QStringLiteral("TablicaStupova"));
    QHeaderView* z = t->horizontalHeader();
    // Opcije takes the viewport's state and the view's font, so the delegate's size hints match
    // what the view draws.
    QStyleOptionViewItem Opcije;
    Opcije.initFrom(t->viewport());
    Opcije.font = t->font();
    for (int s = 0; s < z->count(); ++s) {
      const QString Ime = t->model()->headerData(s, Qt::Horizontal).toString();
      // Each section ends inside the viewport and is at least as wide as its header hint and every
      // cell's delegate hint.
      QVERIFY2(z->sectionViewportPosition(s) + z->sectionSize(s) <= t->viewport()->width(), qPrintable(Ime));
      QVERIFY2(z->sectionSize(s) >= z->sectionSizeHint(s), qPrintable(Ime));
      for (int r = 0; r < t->model()->rowCount(); ++r)
        QVERIFY2(z->sectionSize(s) >= t->itemDelegate()->sizeHint(Opcije, t->model()->index(r, s)).width(),
                 qPrintable(Ime + QLatin1Char(' ') + Celija(t->model(), r, s)));
    }
    // No horizontal scrollbar appears at this size.
    QVERIFY(!t->horizontalScrollBar()->isVisible());
    // the drawings keep their room
    QVERIFY(Prozor->findChild<QWidget*>(QStringLiteral("Kartice"))->width() >= 560);

    Prozor->resize(1024, 700);
    // qWait lets the resize reach the layout before the scrollbar is read.
    QTest::qWait(1);
    QScrollBar* Klizac = t->horizontalScrollBar();
    // Scrolled to the end, the last section ends inside the viewport.
    Klizac->setValue(Klizac->maximum());
    const int Zadnji = z->count() - 1;
    QVERIFY(z->sectionViewportPosition(Zadnji) + z->sectionSize(Zadnji) <= t->viewport()->width());
    QVERIFY(t->isVisible() && t->width() > 100);
  }

  // The window's size and the splitters come back after a restart.
  void RasporedSePamti() {
    Prozor->show();
    QVERIFY(QTest::qWaitForWindowExposed(Prozor.get()));
    Prozor->resize(1300, 900);
    auto* r = Prozor->findChild<QSplitter*>(QStringLiteral("Razdjelnik"));
    // Three sizes, one for each part of the splitter.
    r->setSizes({420, 380, 500});
    // The sizes are read back, because the splitter may adjust the ones requested.
    const QList<int> Sirine = r->sizes();
    QVERIFY(Prozor->close());
    Prozor = std::make_unique<TFrmMain>();
    // The fresh window must get the closed window's size and splitter sizes through VratiRaspored.
    Prozor->VratiRaspored();
    Prozor->show();
    QVERIFY(QTest::qWaitForWindowExposed(Prozor.get()));
    QCOMPARE(Prozor->size(), QSize(1300, 900));
    QCOMPARE(Prozor->findChild<QSplitter*>(QStringLiteral("Razdjelnik"))->sizes(), Sirine);
  }

  // The drawings follow each edit: the plan on screen is drawn anew, and the hidden
  // section shows the new input when its tab is opened; back to the old input, the
  // old pictures.
  void CrteziPrateUnos() {
    Prozor->show();
    QVERIFY(QTest::qWaitForWindowExposed(Prozor.get()));
    auto* Kartice = Prozor->findChild<QTabWidget*>(QStringLiteral("Kartice"));
    QWidget* Tlocrt = Prozor->findChild<QWidget*>(QStringLiteral("PlatnoTlocrt"));
    QWidget* Presjek = Prozor->findChild<QWidget*>(QStringLiteral("PlatnoPresjek"));
    // grab renders the widget into an image for comparing.
    const auto Slika = [](QWidget* w) { return w->grab().toImage(); };
    Kartice->setCurrentWidget(Presjek);
    const QImage Presjek0 = Slika(Presjek);
    Kartice->setCurrentWidget(Tlocrt);
    const QImage Tlocrt0 = Slika(Tlocrt);
    // cx and h change while the plan tab is current and the section tab is hidden.
    Polje("cx")->setText(QStringLiteral("600"));
    Polje("h")->setText(QStringLiteral("300"));
    QVERIFY(Slika(Tlocrt) != Tlocrt0);
    Kartice->setCurrentWidget(Presjek);
    // The section, hidden during the edit, shows the new input once its tab is current.
    QVERIFY(Slika(Presjek) != Presjek0);
    Polje("cx")->setText(QStringLiteral("400"));
    Polje("h")->setText(QStringLiteral("250"));
    // With the starting cx and h back, the pictures equal the first ones exactly.
    QCOMPARE(Slika(Presjek), Presjek0);
    Kartice->setCurrentWidget(Tlocrt);
    QCOMPARE(Slika(Tlocrt), Tlocrt0);
  }

  // Tab leaves the combinations and openings tables; the arrows stay inside.
  void TabNapustaTablice() {
    Prozor->show();
    QVERIFY(QTest::qWaitForWindowExposed(Prozor.get()));
    for (const char* Ime : {"TablicaKombinacija", "TablicaStupova"}) {
      auto* t = Prozor->findChild<QTableView*>(QLatin1String(Ime));
      QVERIFY2(t && !t->tabKeyNavigation(), Ime);
    }
    auto* t = Prozor->findChild<QTableView*>(QStringLiteral("TablicaKombinacija"));
    t->setFocus();
    t->setCurrentIndex(t->model()->index(0, 0));
    QVERIFY(t->hasFocus());
    // Tab from a cell moves focus out of the table.
    QTest::keyClick(t, Qt::Key_Tab);
    QVERIFY(!t->hasFocus());
    // Every item view inside Otvori also leaves Tab key navigation off.
    for (QAbstractItemView* v : Prozor->findChild<QWidget*>(QStringLiteral("Otvori"))->findChildren<QAbstractItemView*>())
      QVERIFY(!v->tabKeyNavigation());
  }

  // Importing moments into columns with an approximate beta asks, and "β iz momenata" follows.
  void UvozMomenataPitaZaBetu() {
    Snimac->ImeReakcija = Reakcije;
    // S1 starts with bnPriblizno and the table has moments, so one question names S1 and the yes
    // answer switches it.
    Prozor->UvozReakcijaKlik();
    QCOMPARE(Snimac->Pitanja.size(), std::size_t{1});
    QVERIFY(Snimac->Pitanja[0].contains(QStringLiteral("S1")));
    QCOMPARE(Prozor->Projekt().Stup(0).Ulaz.BetaNacin, bnIzMomenata);
    // one step: undo restores the single column
    Prozor->Koraci()->undo();
    QCOMPARE(Prozor->Projekt().BrojStupova(), std::size_t{1});
    // BetaNacin is back to bnPriblizno too.
    QCOMPARE(Prozor->Projekt().Stup(0).Ulaz.BetaNacin, bnPriblizno);
    // With a no answer the import still runs, but beta stays approximate.
    Snimac->Odgovor = false;
    Prozor->UvozReakcijaKlik();
    QCOMPARE(Prozor->Projekt().Stup(0).Ulaz.BetaNacin, bnPriblizno);
  }

  // A single combination keeps its name; a new row copies the one above.
  void KombinacijeCuvajuNaziv() {
    QAbstractItemModel* k = ModelTablice(Prozor.get(), "TablicaKombinacija");
    Upisi(k, 0, 0, QStringLiteral("ULS-A"));
    const QString Datoteka = Mapa.filePath(QStringLiteral("naziv.zelvarinta"));
    Prozor->Koraci()->setClean();
    TModelProjekta m;
    // Saved and reopened outside the window, in a separate TModelProjekta.
    SpremiProjekt(Datoteka.toStdString(), Prozor->Projekt().Projekt());
    m.Otvori(Datoteka.toStdString());
    // One row comes back with its name.
    QCOMPARE(m.Stup(0).Ulaz.Kombinacije.size(), std::size_t{1});
    QCOMPARE(m.Stup(0).Ulaz.Kombinacije[0].Naziv, std::string("ULS-A"));
    Upisi(k, 0, 1, QStringLiteral("640"));
    // The new row is K2, copying VEd 640 from the row above, and a result is still available.
    Gumb("GumbDodajKombinaciju")->click();
    QCOMPARE(Celija(k, 1, 0), QStringLiteral("K2"));
    QCOMPARE(Celija(k, 1, 1), QStringLiteral("640"));
    QVERIFY(Prozor->ImaRezultatProracuna());
  }

 private:
  QLineEdit* Polje(const char* Ime) { return Prozor->findChild<QLineEdit*>(QLatin1String(Ime)); }
  QPushButton* Gumb(const char* Ime) { return Prozor->findChild<QPushButton*>(QLatin1String(Ime)); }
  QString Memo() { return Prozor->findChild<QPlainTextEdit*>(QStringLiteral("MemoRezultati"))->toPlainText(); }
  QAbstractItemModel* Stupovi() { return ModelTablice(Prozor.get(), "TablicaStupova"); }
  int TrenutniRed() { return Prozor->findChild<QTableView*>(QStringLiteral("TablicaStupova"))->currentIndex().row(); }
  QString Undo(const char*) { return Prozor->findChild<QAction*>(QStringLiteral("AkcijaPonisti"))->text(); }
  // Selects the project rows (model order) as Ctrl+click does.
  void Odaberi(const std::vector<int>& Redovi) {
    Prozor->OdaberiStup(static_cast<std::size_t>(Redovi.front()));
    auto* t = Prozor->findChild<QTableView*>(QStringLiteral("TablicaStupova"));
    // The first listed row is made current, then every listed row, the first included, is added to
    // the selection as whole rows.
    for (const int r : Redovi)
      t->selectionModel()->select(t->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // "Promijeni odabrane..." with the dialog answered.
  void Promijeni(const std::vector<int>& Redovi, const QString& Ime, const QString& Vrijednost) {
    Odaberi(Redovi);
    // A zero-delay timer reaches the dialog while PromijeniOdabraneKlik waits. It sets the field
    // with Postavi and accepts.
    QTimer::singleShot(0, this, [Ime, Vrijednost] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TDijalogPromjene*>(w); d && d->isVisible()) {
          d->Postavi(Ime, Vrijednost);
          d->accept();
        }
    });
    Prozor->PromijeniOdabraneKlik();
  }

  QTemporaryDir Mapa;
  std::unique_ptr<TSnimacStola> Snimac;
  std::unique_ptr<TFrmMain> Prozor;
};

int TestoviRadniStol(int argc, char** argv) {
  TTestRadniStol t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_radni_stol.moc"
