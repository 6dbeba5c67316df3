// The report button: dialog texts, the busy cursor, the open request, failures.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "app/glavni_prozor.h"
#include "app/poruke_seam.h"
#include "app/spremanje_seam.h"
#include "testovi.h"

namespace {

// Answers the save dialog with a fixed name and records what would be opened and shown.
struct TSnimac {
  QString Odgovor;
  std::vector<QString> Predlozeno, Otvoreno;
  std::vector<TPoruka> Poruke;
  bool PokazivacZauzetTijekomPisanja = false;
  TSpremanje PrijeS;
  TPrikazPoruka PrijeP;
  TSnimac() {
    PrijeS = PostaviSpremanje({[this](QWidget*, const QString& p) {
                                 Predlozeno.push_back(p);
                                 return Odgovor;
                               },
                               [this](const QString& d) {
                                 PokazivacZauzetTijekomPisanja = QApplication::overrideCursor();
                                 Otvoreno.push_back(d);
                               },
                               {},
                               {}});
    PrijeP = PostaviPrikazPoruka([this](QWidget*, const TPoruka& p) { Poruke.push_back(p); });
  }
  ~TSnimac() {
    PostaviSpremanje(PrijeS);
    PostaviPrikazPoruka(PrijeP);
  }
};

}  // namespace

class TTestIzvjestajKlik : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    Snimac = std::make_unique<TSnimac>();
    Prozor = std::make_unique<TFrmMain>();
  }
  void cleanup() {
    Prozor.reset();
    Snimac.reset();
  }

  // No result while a field cannot be read: nothing to write.
  void GumbOnemogucenBezRezultata() {
    Prozor->findChild<QLineEdit*>(QStringLiteral("h"))->setText(QStringLiteral("2x0"));
    QVERIFY(!Gumb()->isEnabled());
    Prozor->IzvjestajKlik();
    Prozor->IzvozDxfKlik();
    QVERIFY(Snimac->Predlozeno.empty());
  }

  void PisanjeIOtvaranje() {
    QTemporaryDir Mapa;
    Gumb("GumbProracunaj")->click();
    QVERIFY(Gumb()->isEnabled());
    Snimac->Odgovor = Mapa.filePath(QStringLiteral("izvjestaj.docx"));
    Gumb()->click();
    QCOMPARE(Snimac->Predlozeno.size(), size_t(1));
    QCOMPARE(Snimac->Predlozeno[0], QStringLiteral("Zelvarinta_S1.docx"));
    QVERIFY(QFile::exists(Snimac->Odgovor));
    QCOMPARE(Snimac->Otvoreno.size(), size_t(1));
    QCOMPARE(Snimac->Otvoreno[0], Snimac->Odgovor);
    // The cursor is back before the file is handed to the system.
    QVERIFY(!Snimac->PokazivacZauzetTijekomPisanja);
    QVERIFY(Snimac->Poruke.empty());
    QVERIFY(Prozor->ImaRezultatProracuna());
  }

  void OdustajanjeNistaNePise() {
    Gumb("GumbProracunaj")->click();
    Snimac->Odgovor.clear();
    Gumb()->click();
    QCOMPARE(Snimac->Predlozeno.size(), size_t(1));
    QVERIFY(Snimac->Otvoreno.empty());
    QVERIFY(Snimac->Poruke.empty());
  }

  // The proposed name is made safe like a batch's: a label never picks a folder.
  void PredlozenoImeJeSigurno() {
    Prozor->findChild<QLineEdit*>(QStringLiteral("Oznaka"))->setText(QStringLiteral("../a/b:c"));
    Gumb("GumbProracunaj")->click();
    Snimac->Odgovor.clear();
    Gumb()->click();
    QCOMPARE(Snimac->Predlozeno.size(), size_t(1));
    QCOMPARE(Snimac->Predlozeno[0], QStringLiteral("Zelvarinta____a_b_c.docx"));
  }

  void NeuspjehUOkviruAplikacije() {
    QTemporaryDir Mapa;
    Gumb("GumbProracunaj")->click();
    Snimac->Odgovor = Mapa.filePath(QStringLiteral("nema/izvjestaj.docx"));
    Gumb()->click();
    QVERIFY(Snimac->Otvoreno.empty());
    QCOMPARE(Snimac->Poruke.size(), size_t(1));
    QCOMPARE(Snimac->Poruke[0].Naslov, QStringLiteral("Zelvarinta"));
    QVERIFY(Snimac->Poruke[0].Tekst.contains(Snimac->Odgovor));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(Prozor->ImaRezultatProracuna());
    QVERIFY(Gumb()->isEnabled());
    QVERIFY(!QDir(Mapa.filePath(QStringLiteral("nema"))).exists());
  }

  // The DXF export goes through the same dialog seam with a safe proposed name,
  // writes the plan and opens nothing; a failure is shown, the result stays.
  void IzvozDxf() {
    QTemporaryDir Mapa;
    Snimac->Odgovor = Mapa.filePath(QStringLiteral("plan.dxf"));
    Prozor->IzvozDxfKlik();
    QCOMPARE(Snimac->Predlozeno.size(), size_t(1));
    QCOMPARE(Snimac->Predlozeno[0], QStringLiteral("Zelvarinta_S1.dxf"));
    QFile f(Snimac->Odgovor);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray d = f.readAll();
    QVERIFY(d.startsWith("  0\nSECTION\n"));
    QCOMPARE(d.count("  0\nCIRCLE\n  8\nMOZDANICI\n"), qsizetype(48));
    QVERIFY(Snimac->Otvoreno.empty());
    QVERIFY(Snimac->Poruke.empty());

    Snimac->Odgovor = Mapa.filePath(QStringLiteral("nema/plan.dxf"));
    Prozor->IzvozDxfKlik();
    QCOMPARE(Snimac->Poruke.size(), size_t(1));
    QVERIFY(Snimac->Poruke[0].Tekst.contains(Snimac->Odgovor));
    QVERIFY(Prozor->ImaRezultatProracuna());
  }

 private:
  QPushButton* Gumb(const char* Ime = "GumbIzvjestaj") {
    return Prozor->findChild<QPushButton*>(QLatin1String(Ime));
  }
  std::unique_ptr<TSnimac> Snimac;
  std::unique_ptr<TFrmMain> Prozor;
};

int TestoviIzvjestajKlik(int argc, char** argv) {
  TTestIzvjestajKlik t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_izvjestaj_klik.moc"
