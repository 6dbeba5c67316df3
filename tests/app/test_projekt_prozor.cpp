// Projects in the window: columns, the file round trip, the unsaved-changes
// question, bad files, "Proračunaj sve" and the project report.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QItemSelectionModel>
#include <QTableView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <memory>
#include <vector>

#include "app/glavni_prozor.h"
#include "app/poruke_seam.h"
#include "app/spremanje_seam.h"
#include "app/tablica_projekta.h"
#include "testovi.h"

namespace {

// Answers every dialog from the test and records what the window showed.
struct TSnimacProjekta {
  // Names the project, report and reactions dialogs answer with. Cleared to empty, ImeProjekta
  // makes "Spremi" save nothing (see NespremljenePromjenePitajuPrijeOdbacivanja).
  QString ImeProjekta, ImeIzvjestaja, ImeReakcija;
  // The answer to the unsaved-changes question. Odustani keeps the current project.
  TOdgovorSpremanja Odgovor = TOdgovorSpremanja::Odustani;
  int Pitanja = 0;
  std::vector<TPoruka> Poruke;
  // Paths the window asked to open after writing a report.
  std::vector<QString> Otvoreno;
  TSpremanje PrijeS;
  TPrikazPoruka PrijeP;
  TPitanjeSpremanja PrijeQ;
  TSnimacProjekta() {
    // Four hooks in order: the report file name, opening a written file, the reactions file and
    // the project file name.
    PrijeS = PostaviSpremanje({[this](QWidget*, const QString&) { return ImeIzvjestaja; },
                               [this](const QString& d) { Otvoreno.push_back(d); },
                               [this](QWidget*) { return ImeReakcija; },
                               [this](QWidget*, bool, const QString&) { return ImeProjekta; }});
    PrijeP = PostaviPrikazPoruka([this](QWidget*, const TPoruka& p) { Poruke.push_back(p); });
    // Each unsaved-changes question is counted and answered with Odgovor.
    PrijeQ = PostaviPitanjeSpremanja([this](QWidget*) {
      ++Pitanja;
      return Odgovor;
    });
  }
  ~TSnimacProjekta() {
    PostaviSpremanje(PrijeS);
    PostaviPrikazPoruka(PrijeP);
    PostaviPitanjeSpremanja(PrijeQ);
  }
};

}  // namespace

class TTestProjektProzor : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    QStandardPaths::setTestModeEnabled(true);  // recent files stay out of the user's settings
    // Mapa is a member of the test object, so files written by earlier slots stay in the same
    // folder.
    QVERIFY(Mapa.isValid());
    Snimac = std::make_unique<TSnimacProjekta>();
    // The hooks go in before the window is built and are removed after it in cleanup.
    Prozor = std::make_unique<TFrmMain>();
  }
  void cleanup() {
    Prozor.reset();
    Snimac.reset();
  }

  // The menus, their commands in order and the shortcuts of the file commands.
  void Izbornik() {
    auto* Traka = Prozor->findChild<QMenuBar*>(QStringLiteral("Izbornik"));
    QVERIFY(Traka);
    QStringList Naslovi, Naredbe;
    for (QAction* a : Traka->actions()) {
      Naslovi << a->text();
      // Each top-level action here owns a menu. Separators are skipped, and a non-empty shortcut
      // is appended after a space.
      for (QAction* b : a->menu()->actions())
        if (!b->isSeparator()) Naredbe << b->text() + (b->shortcut().isEmpty() ? QString() : QLatin1Char(' ') + b->shortcut().toString());
    }
    QCOMPARE(Naslovi, (QStringList{"&Datoteka", "&Uredi", "&Stup", "&Projekt", "&Pomoć"}));
    QCOMPARE(Naredbe, (QStringList{"Novi Ctrl+N", "Otvori... Ctrl+O", "Spremi Ctrl+S", "Spremi kao... Ctrl+Shift+S",
                                   "Nedavne datoteke", "Izvještaj u Wordu... Ctrl+R", "Izvještaj projekta...",
                                   "Izvoz u DXF...", "Uvoz reakcija...", "Uvoz iz IFC-a...", "Izlaz Ctrl+Q", "Poništi Ctrl+Z",
                                   "Ponovi Ctrl+Y", "Dodaj Ctrl+D", "Udvostruči", "Obriši Del",
                                   "Promijeni odabrane...", "Proračunaj sve F9", "Podaci o projektu...",
                                   "Tlocrt kata...", "O programu"}));
  }

  // Fifty columns typed in, saved, a new project, reopened: the same project.
  void PedesetStupovaSpremljenoIOtvorenoIsto() {
    // A new project has S1, so 49 more make 50. Each added column becomes the current one that
    // PostaviVEd writes; i = 50 gives "350,125", the VEd checked on S50.
    for (int i = 2; i <= 50; ++i) {
      Prozor->DodajKlik();
      PostaviVEd(QString::number(300 + i) + QStringLiteral(",125"));
    }
    Polje("h")->setText(QStringLiteral("0,1"));  // typed into the last column only
    QCOMPARE(Stupovi()->rowCount(), 50);
    // The asterisk in the title marks unsaved changes.
    QVERIFY(Prozor->windowTitle().startsWith(QStringLiteral("Novi projekt* - ")));

    Snimac->ImeProjekta = Mapa.filePath(QStringLiteral("kat.zelvarinta"));
    // Saving clears the changed flag and puts the file name in the title.
    Prozor->SpremiKaoKlik();
    QVERIFY(Snimac->Poruke.empty());
    QVERIFY(!Prozor->Projekt().Promijenjeno());
    QCOMPARE(Prozor->windowTitle(), QStringLiteral("kat.zelvarinta - Zelvarinta - armatura za proboj ploče (HRN EN 1992-1-1)"));
    // The saved file heads "Nedavne datoteke".
    auto* Nedavne = Prozor->findChild<QMenu*>(QStringLiteral("IzbornikNedavne"));
    // The recent-files menu is filled when it is about to show, so the signal is emitted by hand.
    emit Nedavne->aboutToShow();
    QCOMPARE(Nedavne->actions().value(0)->text(), QFileInfo(Snimac->ImeProjekta).absoluteFilePath());
    const TProjekt Spremljeno = Prozor->Projekt().Projekt();
    QCOMPARE(Spremljeno.Stupovi.back().VEd, 350.125);
    QCOMPARE(Spremljeno.Stupovi.back().h, 0.1);
    QCOMPARE(Spremljeno.Stupovi.back().Oznaka, std::string("S50"));

    // Nothing changed since saving, so no question is asked.
    Prozor->NoviKlik();
    QCOMPARE(Snimac->Pitanja, 0);
    QCOMPARE(Stupovi()->rowCount(), 1);

    QVERIFY(Prozor->OtvoriNedavnu(Snimac->ImeProjekta));
    const TProjekt Otvoreno = Prozor->Projekt().Projekt();
    QCOMPARE(Otvoreno.Stupovi.size(), Spremljeno.Stupovi.size());
    // After the round trip, each column must match the saved one field for field.
    for (std::size_t i = 0; i < Otvoreno.Stupovi.size(); ++i)
      QVERIFY(IstiUlaz(Otvoreno.Stupovi[i], Spremljeno.Stupovi[i]));
    QCOMPARE(VEd(), QStringLiteral("700"));  // the first column is shown

    // Selecting a column shows its input; nothing changes by looking.
    Prozor->OdaberiStup(49);
    // Index 49 is S50, whose values come back with comma decimals.
    QCOMPARE(VEd(), QStringLiteral("350,125"));
    QCOMPARE(Polje("h")->text(), QStringLiteral("0,1"));
    QVERIFY(!Prozor->Projekt().Promijenjeno());

    // S1 has the default input. S50, with h of 0,1, is marked "greška u podacima" in its row and
    // not in a dialog.
    Prozor->ProracunajSveKlik();
    QCOMPARE(Celija(Stupovi(), 0, 0), QStringLiteral("S1"));
    QCOMPARE(Celija(Stupovi(), 0, spIshod), QStringLiteral("zadovoljava uz armaturu"));
    QCOMPARE(Celija(Stupovi(), 49, spIshod), QStringLiteral("greška u podacima"));
    QVERIFY(!Prozor->ImaRezultatProracuna());  // S50 is selected and rejected
    QVERIFY(Snimac->Poruke.empty());
  }

  void NespremljenePromjenePitajuPrijeOdbacivanja() {
    // The text is typed key by key, and the test expects that to mark the project changed.
    Polje("h")->clear();
    QTest::keyClicks(Polje("h"), QStringLiteral("812"));
    QVERIFY(Prozor->Projekt().Promijenjeno());
    QVERIFY(Prozor->windowTitle().startsWith(QStringLiteral("Novi projekt*")));

    Snimac->Odgovor = TOdgovorSpremanja::Odustani;
    // With Odustani, the question is asked and the typed value survives.
    Prozor->NoviKlik();
    QCOMPARE(Snimac->Pitanja, 1);
    QCOMPARE(Polje("h")->text(), QStringLiteral("812"));
    Prozor->show();
    // Closing asks the same question, and Odustani makes close() return false.
    QVERIFY(!Prozor->close());
    QVERIFY(Prozor->isVisible());

    // "Spremi" with a cancelled name saves nothing and drops nothing.
    Snimac->Odgovor = TOdgovorSpremanja::Spremi;
    Snimac->ImeProjekta.clear();
    Prozor->NoviKlik();
    QCOMPARE(Polje("h")->text(), QStringLiteral("812"));

    Snimac->ImeProjekta = Mapa.filePath(QStringLiteral("p.zelvarinta"));
    // Spremi with a name writes the file. The new project then shows the default h of 250 and is
    // unchanged.
    Prozor->NoviKlik();
    QVERIFY(QFile::exists(Snimac->ImeProjekta));
    QCOMPARE(Polje("h")->text(), QStringLiteral("250"));
    QVERIFY(!Prozor->Projekt().Promijenjeno());

    QTest::keyClicks(Polje("Oznaka"), QStringLiteral("x"));
    Snimac->Odgovor = TOdgovorSpremanja::Odbaci;
    QVERIFY(Prozor->close());
    // The five questions are: NoviKlik and close with Odustani, the two NoviKlik with Spremi, and
    // this close with Odbaci.
    QCOMPARE(Snimac->Pitanja, 5);
  }

  void LosaDatotekaNistaNeMijenja() {
    // Two columns, with S2 current and edited, so there is unsaved work a failed open must keep.
    Prozor->DodajKlik();
    PostaviVEd(QStringLiteral("555"));
    const QString Los = Mapa.filePath(QStringLiteral("los.zelvarinta"));
    QFile f(Los);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The format header is valid, but VEd holds text.
    f.write(R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{"Oznaka": "A", "VEd": "x"}]})");
    f.close();
    // Odbaci gets the open past the unsaved-changes question, so the failure comes from reading
    // the file.
    Snimac->Odgovor = TOdgovorSpremanja::Odbaci;
    QVERIFY(!Prozor->OtvoriNedavnu(Los));
    QCOMPARE(Snimac->Poruke.size(), std::size_t{1});
    // The message carries the path, plus the failed column (counted from 1, with its label) and
    // key.
    QVERIFY(Snimac->Poruke[0].Tekst.contains(Los));
    QVERIFY(Snimac->Poruke[0].Tekst.contains(QStringLiteral("stup 1 (A): ključ \"VEd\"")));
    // The project is untouched: two columns, S2 still current with VEd 555.
    QCOMPARE(Stupovi()->rowCount(), 2);
    QCOMPARE(VEd(), QStringLiteral("555"));
    QCOMPARE(TrenutniRed(), 1);
  }

  // A bad number in the rows marks its column; the others still calculate and
  // the text stays for the user to correct. The project's report waits for it, and
  // lists a column the engine refuses.
  void ProracunajSveIIzvjestajProjekta() {
    Prozor->DodajKlik();
    PostaviVEd(QStringLiteral("150"));
    Prozor->DodajKlik();
    // Three columns: S2 at 150 and S3 with the unparsable "7x0".
    PostaviVEd(QStringLiteral("7x0"));
    // Calculating everything shows no dialog. The bad column is marked in its row, and its text
    // stays in the field.
    Prozor->ProracunajSveKlik();
    QVERIFY(Snimac->Poruke.empty());
    QCOMPARE(Celija(Stupovi(), 2, spIshod), QStringLiteral("greška u podacima"));
    QCOMPARE(Celija(Stupovi(), 1, spIshod), QStringLiteral("zadovoljava"));
    // η uses a decimal comma and starts with "0,".
    QVERIFY(Celija(Stupovi(), 1, spEta).startsWith(QStringLiteral("0,")));
    QCOMPARE(VEd(), QStringLiteral("7x0"));

    // The project's report waits for the field: it names it and writes nothing.
    Snimac->ImeIzvjestaja = Mapa.filePath(QStringLiteral("projekt.docx"));
    // The project-report action is disabled while a field cannot be read. Calling the slot
    // directly still shows a message naming VEd and writes nothing.
    QVERIFY(!Prozor->findChild<QAction*>(QStringLiteral("AkcijaIzvjestajProjekta"))->isEnabled());
    Prozor->IzvjestajProjektaKlik();
    QCOMPARE(Snimac->Poruke.size(), std::size_t{1});
    QVERIFY(Snimac->Poruke[0].Tekst.contains(QStringLiteral("VEd")));
    QVERIFY(!QFile::exists(Snimac->ImeIzvjestaja));
    // A number the engine refuses: the report lists the failed column.
    Snimac->Poruke.clear();
    // "0" parses, so the field is readable, but the engine refuses it and S3 stays a data error.
    PostaviVEd(QStringLiteral("0"));
    QCOMPARE(Celija(Stupovi(), 2, spIshod), QStringLiteral("greška u podacima"));
    Prozor->IzvjestajProjektaKlik();
    QVERIFY2(Snimac->Poruke.empty(), Snimac->Poruke.empty() ? "" : qPrintable(Snimac->Poruke[0].Tekst));
    // The report was written and handed once to the opening hook, with its own path.
    QCOMPARE(Snimac->Otvoreno, std::vector<QString>{Snimac->ImeIzvjestaja});
    // The written file is larger than 10000 bytes.
    QVERIFY(QFile(Snimac->ImeIzvjestaja).size() > 10000);
  }

  // The selected column's report carries the project's data and its signature block.
  void IzvjestajStupaNosiPodatkeProjekta() {
    // The example project from the source tree is opened and its first column calculated.
    QVERIFY(Prozor->OtvoriNedavnu(QStringLiteral(ZV_SOURCE_DIR "/examples/kat.zelvarinta")));
    Prozor->ProracunajKlik();
    Snimac->ImeIzvjestaja = Mapa.filePath(QStringLiteral("s1.docx"));
    Prozor->IzvjestajKlik();
    QVERIFY(Snimac->Poruke.empty());
    const auto Dio = [&](const char* Ime) {
      QProcess Unzip;
      // unzip -p writes one archive member to standard output, which needs an unzip program on the
      // path.
      Unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), Snimac->ImeIzvjestaja, QLatin1String(Ime)});
      Unzip.waitForFinished();
      return QString::fromUtf8(Unzip.readAllStandardOutput());
    };
    const QString Dokument = Dio("word/document.xml");
    // The project data from the example file appears in the body, and its author appears in the
    // document properties.
    QVERIFY(Dokument.contains(QStringLiteral("TD 42/2026")));
    QVERIFY(Dokument.contains(QStringLiteral("Kontrolor")));
    QVERIFY(Dio("docProps/core.xml").contains(QStringLiteral("<dc:creator>Ana Horvat, dipl. ing. građ.</dc:creator>")));
  }

  // "Odustani" in the progress dialog: no report, no temporary file, the old file untouched.
  void OtkazanIzvjestajNeOstavljaDatoteku() {
    // Six columns in all for the project report to work through.
    for (int i = 0; i < 5; ++i) Prozor->DodajKlik();
    QTemporaryDir Svoja;
    Snimac->ImeIzvjestaja = Svoja.filePath(QStringLiteral("otkazan.docx"));
    {
      // An existing file at the target name, to show that a cancelled report leaves it as it was.
      QFile Stari(Snimac->ImeIzvjestaja);
      QVERIFY(Stari.open(QIODevice::WriteOnly));
      Stari.write("stari");
    }
    QTimer Odustani;
    bool Otkazano = false;
    // Runs from the event loop the report keeps turning. Once the progress dialog exists, it
    // cancels it, and Otkazano stops it cancelling again.
    connect(&Odustani, &QTimer::timeout, this, [&] {
      if (auto* d = Prozor->findChild<QProgressDialog*>(QStringLiteral("TijekIzvjestaja")); d && !Otkazano) {
        d->cancel();
        Otkazano = true;
      }
    });
    // With interval 0, the timer fires on each event-loop pass until the dialog is found.
    Odustani.start(0);
    Prozor->IzvjestajProjektaKlik();
    QVERIFY(Otkazano);
    QVERIFY(Snimac->Poruke.empty());
    QVERIFY(Snimac->Otvoreno.empty());
    QFile Stari(Snimac->ImeIzvjestaja);
    QVERIFY(Stari.open(QIODevice::ReadOnly));
    QCOMPARE(Stari.readAll(), QByteArray("stari"));
    // Only the old file remains in the folder, hidden files included, so no temporary file was
    // left behind.
    QCOMPARE(QDir(Svoja.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("otkazan.docx")});
  }

 private:
  QLineEdit* Polje(const char* Ime) { return Prozor->findChild<QLineEdit*>(QLatin1String(Ime)); }
  // VEd of the first load combination.
  QString VEd() { return Celija(ModelTablice(Prozor.get(), "TablicaKombinacija"), 0, 1); }
  // Writes row 0, column 1 of the combinations table that the current column shows.
  void PostaviVEd(const QString& Tekst) { Upisi(ModelTablice(Prozor.get(), "TablicaKombinacija"), 0, 1, Tekst); }
  QAbstractItemModel* Stupovi() { return ModelTablice(Prozor.get(), "TablicaStupova"); }
  // The project row (model order) of the table's current row.
  int TrenutniRed() {
    auto* t = Prozor->findChild<QTableView*>(QStringLiteral("TablicaStupova"));
    return t->currentIndex().row();
  }

  QTemporaryDir Mapa;
  std::unique_ptr<TSnimacProjekta> Snimac;
  std::unique_ptr<TFrmMain> Prozor;
};

int TestoviProjektProzor(int argc, char** argv) {
  TTestProjektProzor t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_projekt_prozor.moc"
