// "Uvoz iz IFC-a...": the model read, the slab reviewed in the dialog and
// confirmed, the floor merged into the project by label as one undo step.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "app/dijalog_uvoza_ifc.h"
#include "app/glavni_prozor.h"
#include "app/poruke_seam.h"
#include "app/spremanje_seam.h"
#include "projekt/datoteka_projekta.h"
#include "tests/uvoz/sinteticki_ifc.h"
#include "testovi.h"

namespace {

TSintKat Model() {
  TSintKat k;
  k.Jedinice = TSintKat::Metri;
  using S = TSintStup;
  k.Stupci = {{S::Pravokutni, "S1", 4000, 4000, 0, 450, 350, 0},
              {S::Kruzni, "S2", 8000, 4000, 0, 0, 0, 500},
              {S::Mreza, "S3", 8000, 6500, 10, 400, 300, 0}};
  k.Otvori = {{false, 5200, 4000, 600, 400, 0, false}};
  k.OsiX = {{"1", 4000}, {"2", 8000}};
  k.OsiY = {{"A", 4000}, {"B", 6500}};
  return k;
}

}  // namespace

class TTestUvozIfc : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    Ifc = Mapa.filePath(QStringLiteral("kat.ifc"));
    std::ofstream(Ifc.toStdString(), std::ios::binary) << SintetickiIfc(Model());
    PrijeS = PostaviSpremanje({{}, {}, [this](QWidget*) { return Ifc; }, {}});
    PrijeP = PostaviPrikazPoruka([this](QWidget*, const TPoruka& p) { Poruke.push_back(p); });
    Poruke.clear();
    Prozor = std::make_unique<TFrmMain>(nullptr, "");
  }
  void cleanup() {
    Prozor.reset();
    PostaviSpremanje(PrijeS);
    PostaviPrikazPoruka(PrijeP);
  }

  // The dialog's table shows each column as read; into a new project the floor
  // is the whole project, and one undo takes it back out.
  void UNoviProjekt() {
    Uvezi([](TDijalogUvozaIfc& d) {
      auto* t = d.findChild<QTableWidget*>(QStringLiteral("TablicaPregleda"));
      QVERIFY(t);
      QCOMPARE(t->rowCount(), 3);
      QCOMPARE(t->item(0, 0)->text(), QStringLiteral("S1"));
      QCOMPARE(t->item(0, 1)->text(), QStringLiteral("pravokutni 450 × 350, 0,0°"));
      QCOMPARE(t->item(1, 1)->text(), QStringLiteral("okrugli D 500"));
      QCOMPARE(t->item(0, 3)->text(), QStringLiteral("(5000; 2000) unutarnji"));
      QCOMPARE(t->item(0, 4)->text(), QStringLiteral("1"));  // the opening 500 mm from its face
      QVERIFY(t->item(2, 5)->text().contains(QStringLiteral("približno")));
      d.findChild<QCheckBox*>(QStringLiteral("OznakePoMrezi"))->setChecked(true);
      QCOMPARE(t->item(2, 0)->text(), QStringLiteral("B-2"));
    });
    const TModelProjekta& m = Prozor->Projekt();
    QCOMPARE(m.BrojStupova(), std::size_t{3});
    QVERIFY(m.Kat());
    QCOMPARE(m.Stup(0).Ulaz.Oznaka, std::string("A-1"));
    QCOMPARE(m.Stup(0).Mjesto.X, 5000.0);
    QCOMPARE(m.Stup(0).Mjesto.Y, 2000.0);
    QCOMPARE(m.Stup(1).Ulaz.D, 500.0);
    QCOMPARE(Prozor->Koraci()->count(), 1);
    Prozor->Koraci()->undo();
    QCOMPARE(m.BrojStupova(), std::size_t{1});
    QVERIFY(!m.Kat());
    Prozor->Koraci()->redo();
    QCOMPARE(m.BrojStupova(), std::size_t{3});
  }

  // Into a project with its own S1: S1 keeps its load and concrete and takes the
  // model's size and place, the others are added, and undo restores S1 whole.
  void UOtvoreniProjekt() {
    TProjekt p;
    p.Stupovi = {ZadaniUlaz()};
    p.Stupovi[0].VEd = 812;
    p.Stupovi[0].fck = 40;
    const QString projekt = Mapa.filePath(QStringLiteral("p.zelvarinta"));
    SpremiProjekt(projekt.toStdString(), p);
    QVERIFY(Prozor->OtvoriNedavnu(projekt));
    const int koraka = Prozor->Koraci()->count();
    Uvezi([](TDijalogUvozaIfc&) {});
    const TModelProjekta& m = Prozor->Projekt();
    QCOMPARE(m.BrojStupova(), std::size_t{3});
    QCOMPARE(m.Stup(0).Ulaz.VEd, 812.0);
    QCOMPARE(m.Stup(0).Ulaz.fck, 40.0);
    QCOMPARE(m.Stup(0).Ulaz.cx, 450.0);
    QCOMPARE(m.Stup(0).Ulaz.cy, 350.0);
    QVERIFY(m.Stup(0).Mjesto.NaKatu);
    QCOMPARE(m.Stup(1).Ulaz.VEd, 0.0);
    QCOMPARE(Prozor->Koraci()->count(), koraka + 1);
    QVERIFY(!Poruke.empty());
    QVERIFY(Poruke.back().Tekst.contains(QStringLiteral("novom geometrijom 1, novih stupova 2")));
    Prozor->Koraci()->undo();
    QCOMPARE(m.BrojStupova(), std::size_t{1});
    QCOMPARE(m.Stup(0).Ulaz.cx, 400.0);
    QCOMPARE(m.Stup(0).Ulaz.VEd, 812.0);
    QVERIFY(!m.Stup(0).Mjesto.NaKatu);
    QVERIFY(!m.Kat());
  }

  // A file that is no IFC model leaves the project untouched and says why.
  void NeispravnaDatoteka() {
    std::ofstream(Ifc.toStdString(), std::ios::binary) << "ISO-10303-21;\nHEADER;\n";
    Prozor->UvozIfcKlik();
    QCOMPARE(Prozor->Koraci()->count(), 0);
    QVERIFY(!Poruke.empty());
    QVERIFY(Poruke.back().Tekst.contains(QStringLiteral("prekinuta")));
  }

 private:
  // Runs the command with the dialog answered: Provjeri looks at it, then it is confirmed.
  void Uvezi(const std::function<void(TDijalogUvozaIfc&)>& Provjeri) {
    bool vidjen = false;
    // reading runs the event loop for its progress bar: wait for the dialog itself
    QTimer cekaj;
    cekaj.setInterval(10);
    connect(&cekaj, &QTimer::timeout, this, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TDijalogUvozaIfc*>(w); d && d->isVisible() && !vidjen) {
          vidjen = true;
          cekaj.stop();
          Provjeri(*d);
          d->accept();
        }
    });
    cekaj.start();
    Prozor->UvozIfcKlik();
    QVERIFY(vidjen);
  }

  QTemporaryDir Mapa;
  QString Ifc;
  TSpremanje PrijeS;
  TPrikazPoruka PrijeP;
  std::vector<TPoruka> Poruke;
  std::unique_ptr<TFrmMain> Prozor;
};

int TestoviUvozIfc(int argc, char** argv) {
  TTestUvozIfc t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_uvoz_ifc.moc"
