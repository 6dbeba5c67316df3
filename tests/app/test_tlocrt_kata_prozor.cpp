// The floor in the window: the tab "Tlocrt kata" (click, zoom, pan, fit), the
// column's place and the derived values in the input panel, and the floor's
// dialog as one step of the undo stack.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/dijalog_kata.h"
#include "app/dijalog_promjene.h"
#include "app/glavni_prozor.h"
#include "app/poruke_seam.h"
#include "app/tlocrt_kata_tab.h"
#include "testovi.h"

namespace {

// A 12 m x 6 m slab, h 250: R1 stands 200 mm from the left edge (its face on
// it), U1 in the middle beside a 600 x 400 opening, K1 in the upper right
// corner, and H1 is entered by hand.
const char* const ProjektKata = R"({
  "Format": "zelvarinta-projekt", "Verzija": 1,
  "Kat": {"Obris": [[0, 0], [12000, 0], [12000, 6000], [0, 6000]],
          "Otvori": [{"Obris": [[6500, 2800], [7100, 2800], [7100, 3200], [6500, 3200]]}], "h": 250},
  "Stupovi": [
    {"Oznaka": "R1", "X": 200, "Y": 3000, "VEd": 250},
    {"Oznaka": "U1", "X": 6000, "Y": 3000, "VEd": 700},
    {"Oznaka": "K1", "X": 11800, "Y": 5800, "Kut": 90, "VEd": 120},
    {"Oznaka": "H1", "VEd": 500}
  ]
})";

struct TSnimac {
  std::vector<TPoruka> Poruke;
  TPrikazPoruka Prije;
  TSnimac() { Prije = PostaviPrikazPoruka([this](QWidget*, const TPoruka& p) { Poruke.push_back(p); }); }
  ~TSnimac() { PostaviPrikazPoruka(Prije); }
};

}  // namespace

class TTestTlocrtKataProzor : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    QVERIFY(Mapa.isValid());
    Snimac = std::make_unique<TSnimac>();
    Prozor = std::make_unique<TFrmMain>();
    const QString Ime = Mapa.filePath(QStringLiteral("kat.zelvarinta"));
    QFile f(Ime);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(ProjektKata);
    f.close();
    QVERIFY(Prozor->OtvoriNedavnu(Ime));
    Prozor->resize(1400, 900);
    Prozor->show();
    QVERIFY(QTest::qWaitForWindowExposed(Prozor.get()));
    Kartice()->setCurrentWidget(Kat());
    QApplication::processEvents();
  }
  void cleanup() {
    Prozor.reset();
    Snimac.reset();
  }

  // A click on a column makes it the table's current row and the panel's
  // column, also where the filter hid it; the selected one is ringed in blue.
  void KlikNaStupGaOdabire() {
    QCOMPARE(Kartice()->tabText(Kartice()->indexOf(Kat())), QStringLiteral("Tlocrt kata"));
    QVERIFY(Kat()->Poruka().isEmpty());
    QCOMPARE(Prozor->Projekt().Odabran(), std::size_t{0});
    const QPoint u1 = Piksel(1);
    QVERIFY(!Plavo(u1));
    QTest::mouseClick(Kat(), Qt::LeftButton, {}, u1);
    QCOMPARE(Prozor->Projekt().Odabran(), std::size_t{1});
    QCOMPARE(Tablica()->currentIndex().row(), 1);
    QCOMPARE(Polje("Oznaka")->text(), QStringLiteral("U1"));
    QVERIFY(Plavo(u1));
    QVERIFY(!Plavo(Piksel(0)));

    // a filter that hides K1 gives way to the click
    Prozor->findChild<QLineEdit*>(QStringLiteral("FilterStupova"))->setText(QStringLiteral("R1"));
    QTest::mouseClick(Kat(), Qt::LeftButton, {}, Piksel(2));
    QCOMPARE(Prozor->Projekt().Odabran(), std::size_t{2});
    QCOMPARE(Polje("Oznaka")->text(), QStringLiteral("K1"));
    QVERIFY(Prozor->findChild<QLineEdit*>(QStringLiteral("FilterStupova"))->text().isEmpty());
    // the margin selects nothing; a column entered by hand is not on the floor
    QTest::mouseClick(Kat(), Qt::LeftButton, {}, QPoint(3, Kat()->height() - 3));
    QCOMPARE(Prozor->Projekt().Odabran(), std::size_t{2});
  }

  // The wheel zooms about the cursor (the column under it stays there), a drag
  // moves the drawing with the mouse, a double click fits it again.
  void ZumPomakIPrilagodba() {
    const QPoint u1 = Piksel(1), r1 = Piksel(0);
    const int Obojeno = ObojenihPiksela();
    QWheelEvent Kotac(u1, Kat()->mapToGlobal(u1), {}, QPoint(0, 240), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Kat(), &Kotac);
    QCOMPARE(Kat()->Pogled().Zum, 1.5625);
    QCOMPARE(Kat()->StupNa(u1), 1L);
    QVERIFY(Kat()->StupNa(r1) != 0);  // R1 moved away from U1
    QVERIFY(ObojenihPiksela() > 0);

    // drag by (-80, 30): every column moves with it, no click selects one
    QTest::mousePress(Kat(), Qt::LeftButton, {}, u1);
    for (int k = 1; k <= 4; ++k) QTest::mouseMove(Kat(), u1 + QPoint(-20 * k, 7 * k + (k == 4 ? 2 : 0)));
    QTest::mouseRelease(Kat(), Qt::LeftButton, {}, u1 + QPoint(-80, 30));
    QCOMPARE(Prozor->Projekt().Odabran(), std::size_t{0});
    QCOMPARE(Kat()->StupNa(u1 + QPoint(-80, 30)), 1L);

    QTest::mouseDClick(Kat(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(Kat()->Pogled().Zum, 1.0);
    QCOMPARE(Kat()->Pogled().PomakX, 0.0);
    QCOMPARE(Piksel(0), r1);
    QCOMPARE(ObojenihPiksela(), Obojeno);
    // the button does the same
    QWheelEvent Van(u1, Kat()->mapToGlobal(u1), {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Kat(), &Van);
    QVERIFY(Kat()->Pogled().Zum < 1);
    Kat()->findChild<QToolButton*>(QStringLiteral("GumbPrilagodiKat"))->click();
    QCOMPARE(Kat()->Pogled().Zum, 1.0);
  }

  // X, Y and Kut of a column on the floor; the derived values marked "iz
  // tlocrta"; one typed by hand overrides (one step) and the mark takes it back.
  void MjestoIIzvedeneVrijednosti() {
    QVERIFY(Polje("X")->isVisible());
    QCOMPARE(Polje("X")->text(), QStringLiteral("200"));
    QCOMPARE(Polje("Y")->text(), QStringLiteral("3000"));
    QCOMPARE(Polje("Kut")->text(), QStringLiteral("0"));
    QCOMPARE(Oznaka("Polozaj")->text(), QStringLiteral("iz tlocrta"));
    QCOMPARE(Prozor->findChild<QComboBox*>(QStringLiteral("Polozaj"))->currentIndex(), int(poRubni));
    QCOMPARE(Polje("ax")->text(), QStringLiteral("0"));
    QCOMPARE(Polje("h")->text(), QStringLiteral("250"));
    QVERIFY(Oznaka("ax")->isVisible() && Oznaka("h")->isVisible() && Oznaka("Otvori")->isVisible());

    const int Koraka = Prozor->Koraci()->count();
    Polje("ax")->setFocus();
    Polje("ax")->selectAll();
    QTest::keyClicks(Polje("ax"), QStringLiteral("150"));
    QCOMPARE(Prozor->Koraci()->count(), Koraka + 1);
    const TStupProjekta& r1 = Prozor->Projekt().Stup(0);
    QVERIFY(r1.Mjesto.ZadanAx);
    QCOMPARE(r1.Ulaz.ax, 150.0);
    QCOMPARE(r1.UlazProracuna.ax, 150.0);
    QCOMPARE(r1.Izvod.ax, 0.0);
    QCOMPARE(Oznaka("ax")->text(), QStringLiteral("ručno ↺"));
    QVERIFY(Oznaka("ax")->toolTip().contains(QStringLiteral("iz tlocrta: 0 mm")));
    QCOMPARE(Oznaka("Polozaj")->text(), QStringLiteral("iz tlocrta"));

    Oznaka("ax")->click();
    QVERIFY(!Prozor->Projekt().Stup(0).Mjesto.ZadanAx);
    QCOMPARE(Prozor->Projekt().Stup(0).UlazProracuna.ax, 0.0);
    QCOMPARE(Polje("ax")->text(), QStringLiteral("0"));
    QCOMPARE(Oznaka("ax")->text(), QStringLiteral("iz tlocrta"));
    // undo: the value by hand again, as the step left it
    Prozor->Koraci()->undo();
    QVERIFY(Prozor->Projekt().Stup(0).Mjesto.ZadanAx);
    QCOMPARE(Polje("ax")->text(), QStringLiteral("150"));
    QCOMPARE(Oznaka("ax")->text(), QStringLiteral("ručno ↺"));

    // moved across the slab the column becomes interior: the derived fields follow
    Polje("X")->setText(QStringLiteral("4000"));
    QCOMPARE(Prozor->Projekt().Stup(0).Mjesto.X, 4000.0);
    QCOMPARE(Prozor->Projekt().Stup(0).Izvod.Polozaj, poUnutarnji);
    QCOMPARE(Prozor->findChild<QComboBox*>(QStringLiteral("Polozaj"))->currentIndex(), int(poUnutarnji));

    // K1 turned by 90 degrees, in its corner
    Prozor->OdaberiStup(2);
    QCOMPARE(Polje("Kut")->text(), QStringLiteral("90"));
    QCOMPARE(Prozor->findChild<QComboBox*>(QStringLiteral("Polozaj"))->currentIndex(), int(poKutni));
    QVERIFY(!Prozor->findChild<QLabel*>(QStringLiteral("KutProracuna"))->text().isEmpty());
    // U1 takes the opening beside it
    Prozor->OdaberiStup(1);
    QCOMPARE(Prozor->Projekt().Stup(1).Izvod.Otvori.size(), std::size_t{1});
    QCOMPARE(Oznaka("Otvori")->text(), QStringLiteral("iz tlocrta"));
    // a column entered by hand: X and Y empty, no marks
    Prozor->OdaberiStup(3);
    QVERIFY(Polje("X")->isVisible());
    QVERIFY(Polje("X")->text().isEmpty());
    QVERIFY(!Oznaka("ax")->isVisible());
    QVERIFY(Snimac->Poruke.empty());
  }

  // "Promijeni odabrane..." setting a derived value on columns on the floor
  // gives it by hand, so the calculation takes it; a column by hand just takes it.
  void PromjenaOdabranihIzvedeneVrijednosti() {
    auto* t = Tablica();
    for (const int r : {0, 2, 3})
      t->selectionModel()->select(t->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const int Koraka = Prozor->Koraci()->count();
    QTimer::singleShot(0, this, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TDijalogPromjene*>(w); d && d->isVisible()) {
          d->Postavi(QStringLiteral("ax"), QStringLiteral("300"));
          d->accept();
        }
    });
    Prozor->PromijeniOdabraneKlik();
    QCOMPARE(Prozor->Koraci()->count(), Koraka + 1);
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
      QVERIFY(Prozor->Projekt().Stup(i).Mjesto.ZadanAx);
      QCOMPARE(Prozor->Projekt().Stup(i).UlazProracuna.ax, 300.0);
      QVERIFY(!Prozor->Projekt().Stup(i).Mjesto.ZadanAy);
    }
    QVERIFY(!Prozor->Projekt().Stup(3).Mjesto.ZadanAx);
    QCOMPARE(Prozor->Projekt().Stup(3).Ulaz.ax, 300.0);
    Prozor->Koraci()->undo();
    QVERIFY(!Prozor->Projekt().Stup(2).Mjesto.ZadanAx);
    QVERIFY(Prozor->Projekt().Stup(2).UlazProracuna.ax != 300.0);
  }

  // The dialog's edit is one step; every derived value follows it and undo
  // brings the floor back with them.
  void DijalogKataJedanKorak() {
    QCOMPARE(Prozor->Projekt().Stup(0).Izvod.Polozaj, poRubni);
    const int Koraka = Prozor->Koraci()->count();
    bool Vidjen = false;
    QTimer::singleShot(0, this, [&Vidjen] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TDijalogKata*>(w); d && d->isVisible()) {
          Vidjen = true;
          auto* t = d->findChild<QTableWidget*>(QStringLiteral("TablicaObrisa"));
          // the left edge 2 m farther out, h 300
          t->item(0, 0)->setText(QStringLiteral("-2000"));
          t->item(3, 0)->setText(QStringLiteral("-2000"));
          d->findChild<QLineEdit*>(QStringLiteral("KatH"))->setText(QStringLiteral("300"));
          d->accept();
        }
    });
    Prozor->TlocrtKataKlik();
    QVERIFY(Vidjen);
    QCOMPARE(Prozor->Koraci()->count(), Koraka + 1);
    QCOMPARE(Prozor->Koraci()->undoText(), QStringLiteral("tlocrt kata"));
    QCOMPARE(Prozor->Projekt().Kat()->h, 300.0);
    QCOMPARE(Prozor->Projekt().Stup(0).Izvod.Polozaj, poUnutarnji);
    QCOMPARE(Prozor->Projekt().Stup(0).UlazProracuna.h, 300.0);
    QCOMPARE(Prozor->findChild<QComboBox*>(QStringLiteral("Polozaj"))->currentIndex(), int(poUnutarnji));
    QCOMPARE(Polje("h")->text(), QStringLiteral("300"));

    Prozor->Koraci()->undo();
    QCOMPARE(Prozor->Projekt().Kat()->h, 250.0);
    QCOMPARE(Prozor->Projekt().Stup(0).Izvod.Polozaj, poRubni);
    QCOMPARE(Polje("h")->text(), QStringLiteral("250"));
    QCOMPARE(Prozor->findChild<QComboBox*>(QStringLiteral("Polozaj"))->currentIndex(), int(poRubni));
    Prozor->Koraci()->redo();
    QCOMPARE(Prozor->Projekt().Stup(0).Izvod.Polozaj, poUnutarnji);

    // the floor removed: the tab says so, the rows X, Y, Kut go, every column is calculated by hand
    QTimer::singleShot(0, this, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TDijalogKata*>(w); d && d->isVisible()) {
          d->findChild<QCheckBox*>(QStringLiteral("ImaKat"))->setChecked(false);
          d->accept();
        }
    });
    Prozor->TlocrtKataKlik();
    QVERIFY(!Prozor->Projekt().Kat());
    // a file without a floor takes no places: it is one the program reads again
    QVERIFY(Prozor->Projekt().Projekt().Mjesta.empty());
    QVERIFY(!Kat()->Poruka().isEmpty());
    QVERIFY(!Polje("X")->isVisible());
    QCOMPARE(Kat()->StupNa(QPoint(Kat()->width() / 2, Kat()->height() / 2)), -1L);
    QVERIFY(Snimac->Poruke.empty());
  }

  // A bad number keeps the dialog open with the table, row and column named.
  void DijalogKataNeispravanBroj() {
    TDijalogKata d(Prozor->Projekt().Kat());
    d.findChild<QTableWidget*>(QStringLiteral("TablicaObrisa"))->item(2, 1)->setText(QStringLiteral("6x00"));
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(Snimac->Poruke.size(), std::size_t{1});
    QCOMPARE(Snimac->Poruke[0].Tekst, QStringLiteral("Obris ploče, vrh 3: neispravan broj u stupcu Y."));

    // vertices pasted from a spreadsheet replace the table from the current row on
    auto* t = d.findChild<QTableWidget*>(QStringLiteral("TablicaObrisa"));
    t->setCurrentCell(2, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("12000\t6000,5\r\nX\tY\n-500;6000\n"));
    d.findChild<QAction*>(QStringLiteral("TablicaObrisaZalijepi"))->trigger();
    std::optional<TKat> k;
    QString Greska;
    QVERIFY2(d.Procitaj(k, Greska), qPrintable(Greska));
    QCOMPARE(k->Obris.size(), std::size_t{4});
    const auto Ima = [&k](double X, double Y) {
      return std::any_of(k->Obris.begin(), k->Obris.end(), [&](const TTockaKata& v) { return v.X == X && v.Y == Y; });
    };
    QVERIFY(Ima(12000, 6000.5) && Ima(-500, 6000) && Ima(0, 0));
  }

 private:
  QTabWidget* Kartice() { return Prozor->findChild<QTabWidget*>(QStringLiteral("Kartice")); }
  TTlocrtKataTab* Kat() { return Prozor->findChild<TTlocrtKataTab*>(QStringLiteral("PlatnoKata")); }
  QTableView* Tablica() { return Prozor->findChild<QTableView*>(QStringLiteral("TablicaStupova")); }
  QLineEdit* Polje(const char* Ime) { return Prozor->findChild<QLineEdit*>(QLatin1String(Ime)); }
  QToolButton* Oznaka(const char* Ime) {
    return Prozor->findChild<QToolButton*>(QStringLiteral("IzTlocrta_") + QLatin1String(Ime));
  }
  // The middle of the pixels where a click finds column Red.
  QPoint Piksel(long Red) {
    long sx = 0, sy = 0, n = 0;
    for (int x = 0; x < Kat()->width(); x += 2)
      for (int y = 0; y < Kat()->height(); y += 2)
        if (Kat()->StupNa({x, y}) == Red) {
          sx += x;
          sy += y;
          ++n;
        }
    return n ? QPoint(static_cast<int>(sx / n), static_cast<int>(sy / n)) : QPoint(-1, -1);
  }
  // The selection's blue ring within a few letters of the point.
  bool Plavo(const QPoint& p) {
    const QImage s = Kat()->grab().toImage();
    for (int x = p.x() - 40; x <= p.x() + 40; ++x)
      for (int y = p.y() - 40; y <= p.y() + 40; ++y)
        if (s.valid(x, y) && (s.pixel(x, y) & 0xFFFFFF) == 0x1060E0) return true;
    return false;
  }
  // Pixels neither white nor the slab's grey nor black: the outcomes' colours.
  int ObojenihPiksela() {
    const QImage s = Kat()->grab().toImage();
    int n = 0;
    for (int x = 0; x < s.width(); ++x)
      for (int y = 0; y < s.height(); ++y) {
        const QColor c(s.pixel(x, y));
        if (c.saturation() > 120) ++n;
      }
    return n;
  }

  QTemporaryDir Mapa;
  std::unique_ptr<TSnimac> Snimac;
  std::unique_ptr<TFrmMain> Prozor;
};

int TestoviTlocrtKataProzor(int argc, char** argv) {
  TTestTlocrtKataProzor t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_tlocrt_kata_prozor.moc"
