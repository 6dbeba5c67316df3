/*
 * Tests of the application layer. They check that an exception thrown inside an event handler is
 * caught and reported once through the message seam, and that Qt's Croatian translation is loaded.
 * They also check that the command-line parser accepts help, version and one project file, lets
 * Qt's own options through before Qt starts, and refuses unknown options and a second file. One
 * case starts the built program with no display and checks its exit code and the text on standard
 * error.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>
#include <stdexcept>
#include <vector>

#include "app/naredbeni_redak.h"
#include "app/poruke_seam.h"
#include "testovi.h"

namespace {

// A receiver whose handler throws for QEvent::User events, so the test can see what the
// application does with an exception that escapes event handling.
class TPokvareniPrimatelj : public QObject {
 protected:
  bool event(QEvent* Dogadjaj) override {
    if (Dogadjaj->type() == QEvent::User) throw std::runtime_error("Datoteka je zaključana.");
    return QObject::event(Dogadjaj);
  }
};

}  // namespace

class TTestAplikacija : public QObject {
  Q_OBJECT
 private slots:
  // An error that escapes an event handler is shown once, titled with the application name.
  void GreskaIzRukovateljaIdeUOkvir() {
    // Messages are captured rather than shown, so no dialog waits for a click.
    std::vector<TPoruka> Poruke;
    const TPrikazPoruka Prije = PostaviPrikazPoruka([&](QWidget*, const TPoruka& p) { Poruke.push_back(p); });
    TPokvareniPrimatelj Primatelj;
    QEvent Dogadjaj(QEvent::User);
    // sendEvent returns false here because the exception never reaches the caller; the application
    // catches it and reports it instead.
    QVERIFY(!QCoreApplication::sendEvent(&Primatelj, &Dogadjaj));
    // The previous display is restored before the comparisons, because a failing QCOMPARE returns
    // at once and would leave the lambda installed with a reference to the local Poruke.
    PostaviPrikazPoruka(Prije);
    QCOMPARE(Poruke.size(), std::size_t{1});
    QCOMPARE(Poruke[0].Vrsta, TVrstaPoruke::GreskaAplikacije);
    QCOMPARE(Poruke[0].Naslov, QStringLiteral("Zelvarinta"));
    QCOMPARE(Poruke[0].Tekst, QStringLiteral("Datoteka je zaključana."));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Zelvarinta"));
  }

  // Qt's own buttons come from its Croatian translation (loaded by the application).
  void QtGovoriHrvatski() {
    // The expected Croatian strings come from qtbase_hr.qm, so the test is skipped when that file
    // is absent.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_hr.qm")))
      QSKIP("Qt's Croatian translation is not installed");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Odustani"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Spremi"));
  }

  // "zelvarinta --help" answers, it opens no file "--help"; a project file still opens.
  void NaredbeniRedak_data() {
    QTest::addColumn<QStringList>("Argumenti");
    QTest::addColumn<bool>("Pomoc");
    QTest::addColumn<bool>("Verzija");
    QTest::addColumn<QString>("Datoteka");
    QTest::addColumn<QString>("Greska");
    const QString z = QStringLiteral("zelvarinta");
    QTest::newRow("bez argumenata") << QStringList{z} << false << false << QString() << QString();
    QTest::newRow("--help") << QStringList{z, QStringLiteral("--help")} << true << false << QString() << QString();
    QTest::newRow("-h") << QStringList{z, QStringLiteral("-h")} << true << false << QString() << QString();
    QTest::newRow("--version") << QStringList{z, QStringLiteral("--version")} << false << true << QString() << QString();
    QTest::newRow("datoteka") << QStringList{z, QStringLiteral("kat 1.zelvarinta")} << false << false
                              << QStringLiteral("kat 1.zelvarinta") << QString();
    // "--" ends the options, so a name beginning with a dash is taken as the project file.
    QTest::newRow("datoteka s crticom") << QStringList{z, QStringLiteral("--"), QStringLiteral("-a.zelvarinta")}
                                        << false << false << QStringLiteral("-a.zelvarinta") << QString();
    QTest::newRow("nepoznata") << QStringList{z, QStringLiteral("--pomoc")} << false << false << QString()
                               << QStringLiteral("Nepoznata mogućnost: pomoc");
    QTest::newRow("dvije datoteke") << QStringList{z, QStringLiteral("a.zelvarinta"), QStringLiteral("b.zelvarinta")}
                                    << false << false << QString()
                                    << QStringLiteral("Otvara se jedan projekt, a navedeno ih je više: a.zelvarinta, b.zelvarinta");
  }
  void NaredbeniRedak() {
    QFETCH(QStringList, Argumenti);
    const TNaredbeniRedak r = ProcitajNaredbeniRedak(Argumenti);
    QTEST(r.Pomoc, "Pomoc");
    QTEST(r.Verzija, "Verzija");
    QTEST(r.Datoteka, "Datoteka");
    QTEST(r.Greska, "Greska");
    // The help text is checked on every data row, whatever the arguments of that row are.
    QVERIFY(TekstPomoci().startsWith(QStringLiteral("Zelvarinta – proračun proboja ploča i temelja")));
    QVERIFY(TekstPomoci().contains(QStringLiteral("--version")));
  }

  // Before Qt starts, Qt's own options pass and are left to Qt; anything else unknown
  // is refused there, so no display is needed to say so.
  void NaredbeniRedakPrijeQt() {
    const QString z = QStringLiteral("zelvarinta");
    // With the second argument true, Qt options such as -platform pass together with their value.
    // For example, "offscreen" is not taken as a file, so only kat.zelvarinta remains as the
    // project file.
    TNaredbeniRedak r = ProcitajNaredbeniRedak(
        {z, QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
         QStringLiteral("-style=Fusion"), QStringLiteral("kat.zelvarinta")},
        true);
    QCOMPARE(r.Greska, QString());
    QCOMPARE(r.Datoteka, QStringLiteral("kat.zelvarinta"));
    r = ProcitajNaredbeniRedak({z, QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--bogus")},
                               true);
    QCOMPARE(r.Greska, QStringLiteral("Nepoznata mogućnost: bogus"));
  }

  // The program itself, without a display: the usage and exit code 2, as its manual says.
  void NepoznataMogucnostBezZaslona() {
    QProcess Program;
    QProcessEnvironment Okolina = QProcessEnvironment::systemEnvironment();
    // With the display variables removed, the program must refuse the option before it needs a
    // display.
    for (const char* Ime : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) Okolina.remove(QLatin1String(Ime));
    Program.setProcessEnvironment(Okolina);
    Program.start(QStringLiteral(ZV_ZELVARINTA), {QStringLiteral("--bogus")});
    // The wait is up to 60 seconds; a hang fails the test rather than blocking the run.
    QVERIFY(Program.waitForFinished(60000));
    QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Program.exitCode(), 2);
    const QString Greske = QString::fromUtf8(Program.readAllStandardError());
    QVERIFY2(Greske.startsWith(QStringLiteral("Nepoznata mogućnost: bogus")), qPrintable(Greske));
    QVERIFY(Greske.contains(QStringLiteral("Upotreba: zelvarinta")));
  }
};

// Runs every private slot of TTestAplikacija and returns nonzero if any of them fails.
int TestoviAplikacija(int argc, char** argv) {
  TTestAplikacija t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_aplikacija.moc"
