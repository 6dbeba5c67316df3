/*
 * Tests TOtvoriTablica on its own: filling it with PostaviOtvore, reading it back with Otvori, the
 * remove and add buttons, the MaxOtvora cap and the error for unreadable text. It also tests the
 * table inside TFrmMain, where its openings reach both the calculation input and the result.
 */
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <stdexcept>
#include <string>

#include "app/glavni_prozor.h"
#include "app/otvori_tablica.h"
#include "testovi.h"

class TTestOtvoriTablica : public QObject {
  Q_OBJECT
 private slots:
  void DodajUkloniICitaj();
  void NeispravanBrojImenujeOtvor();
  void ProzorSaljeOtvoreProracunu();
};

void TTestOtvoriTablica::DodajUkloniICitaj() {
  TOtvoriTablica t;
  QVERIFY(t.Otvori().empty());
  // The checks read x second, y third and D last in each initializer.
  t.PostaviOtvore({{voPravokutni, 600, 0, 300, 300, 0}, {voOkrugli, -500, 400, 0, 0, 200}});
  const std::vector<TOtvor> o = t.Otvori();
  QCOMPARE(o.size(), std::size_t{2});
  QCOMPARE(o[0].Vrsta, voPravokutni);
  QCOMPARE(o[0].x, 600.0);
  QCOMPARE(o[0].b, 300.0);
  QCOMPARE(o[1].Vrsta, voOkrugli);
  QCOMPARE(o[1].y, 400.0);
  QCOMPARE(o[1].D, 200.0);
  // Buttons are taken by child order: index 0 is add and index 1 is remove.
  auto* Ukloni = t.findChildren<QPushButton*>().at(1);
  auto* Dodaj = t.findChildren<QPushButton*>().at(0);
  QTest::mouseClick(Ukloni, Qt::LeftButton);
  QCOMPARE(t.Otvori().size(), std::size_t{1});
  // Ten clicks starting from one opening would pass the cap. The table stops at MaxOtvora and the
  // add button turns off.
  for (int i = 0; i < 10; ++i) QTest::mouseClick(Dodaj, Qt::LeftButton);
  QCOMPARE(t.Otvori().size(), std::size_t{MaxOtvora});
  QVERIFY(!Dodaj->isEnabled());
}

void TTestOtvoriTablica::NeispravanBrojImenujeOtvor() {
  TOtvoriTablica t;
  t.PostaviOtvore({{voPravokutni, 600, 0, 300, 300, 0}});
  // Row 0, column 2 holds y, so the error names "otvor 1, y [mm]", counting openings from 1.
  t.findChild<QTableWidget*>()->item(0, 2)->setText(QStringLiteral("abc"));
  try {
    t.Otvori();
    QFAIL("no error");
  } catch (const std::runtime_error& e) {
    QCOMPARE(std::string(e.what()), std::string("Neispravan broj u polju: otvor 1, y [mm]"));
  }
}

void TTestOtvoriTablica::ProzorSaljeOtvoreProracunu() {
  // Given a logo name that does not exist, the window is still built and used.
  TFrmMain Prozor(nullptr, "NEMA_TAKVOG_LOGA");
  auto* t = Prozor.findChild<TOtvoriTablica*>(QStringLiteral("Otvori"));
  QVERIFY(t);
  t->PostaviOtvore({{voPravokutni, 600, 0, 300, 300, 0}});
  Prozor.ProracunajKlik();
  QVERIFY(Prozor.ImaRezultatProracuna());
  QCOMPARE(Prozor.UlazProracuna().Otvori.size(), std::size_t{1});
  QCOMPARE(Prozor.RezProracuna().Otvori.size(), std::size_t{1});
  QVERIFY(Prozor.RezProracuna().Otvori[0].Uzet);
}

int TestoviOtvoriTablica(int argc, char** argv) {
  TTestOtvoriTablica t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_otvori_tablica.moc"
