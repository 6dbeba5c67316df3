#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>
#include <stdexcept>
#include <vector>

#include "app/poruke_seam.h"
#include "testovi.h"

namespace {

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
    std::vector<TPoruka> Poruke;
    const TPrikazPoruka Prije = PostaviPrikazPoruka([&](QWidget*, const TPoruka& p) { Poruke.push_back(p); });
    TPokvareniPrimatelj Primatelj;
    QEvent Dogadjaj(QEvent::User);
    QVERIFY(!QCoreApplication::sendEvent(&Primatelj, &Dogadjaj));
    PostaviPrikazPoruka(Prije);
    QCOMPARE(Poruke.size(), std::size_t{1});
    QCOMPARE(Poruke[0].Vrsta, TVrstaPoruke::GreskaAplikacije);
    QCOMPARE(Poruke[0].Naslov, QStringLiteral("Zelvarinta"));
    QCOMPARE(Poruke[0].Tekst, QStringLiteral("Datoteka je zaključana."));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Zelvarinta"));
  }

  // Qt's own buttons come from its Croatian translation (loaded by the application).
  void QtGovoriHrvatski() {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_hr.qm")))
      QSKIP("Qt's Croatian translation is not installed");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Odustani"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Spremi"));
  }
};

int TestoviAplikacija(int argc, char** argv) {
  TTestAplikacija t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_aplikacija.moc"
