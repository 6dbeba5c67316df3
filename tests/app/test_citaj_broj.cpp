/*
 * Checks the number reader and trimmer through QtTest data tables. ProcitajBroj returns an
 * optional that is empty for any rejected text. CitajBroj returns the value or throws
 * std::runtime_error naming the field. Obrezi strips control characters and spaces from both ends.
 * Each _data table feeds its test one row at a time, and TestoviCitajBroj runs the class through
 * QTest::qExec.
 */
#include <QTest>
#include <stdexcept>
#include <string>

#include "app/citaj_broj.h"
#include "testovi.h"

class TTestCitajBroj : public QObject {
  Q_OBJECT
 private slots:
  void ValjaniBrojevi_data();
  void ValjaniBrojevi();
  void NeispravniBrojevi_data();
  void NeispravniBrojevi();
  void GreskaImenujePolje();
  void ObreziSamoKontrolneZnakoveIRazmak();
};

void TTestCitajBroj::ValjaniBrojevi_data() {
  QTest::addColumn<QString>("Tekst");
  QTest::addColumn<double>("Vrijednost");
  QTest::newRow("zarez i razmaci") << " 12,5 " << 12.5;
  QTest::newRow("eksponent") << "1e3" << 1000.0;
  QTest::newRow("veliki E i predznak eksponenta") << "2,5E-2" << 0.025;
  QTest::newRow("zarez") << "1,15" << 1.15;
  QTest::newRow("tocka") << "1.15" << 1.15;
  QTest::newRow("minus") << "-0,5" << -0.5;
  QTest::newRow("plus") << "+3" << 3.0;
  QTest::newRow("bez cijelog dijela") << ",5" << 0.5;
  QTest::newRow("bez decimala") << "5." << 5.0;
  QTest::newRow("tab i novi red") << "\t7\n" << 7.0;
  QTest::newRow("vodece nule") << "000400" << 400.0;
  // The largest finite double must still be read, while 1e999 in the invalid table overflows and
  // is rejected.
  QTest::newRow("najveci double") << "1.7976931348623157e308" << 1.7976931348623157e308;
  // Pasted from a word processor or spreadsheet: Unicode spaces around the number.
  QTest::newRow("NBSP ispred") << "\xc2\xa0" "5" << 5.0;
  QTest::newRow("NBSP iza") << "5\xc2\xa0" << 5.0;
  QTest::newRow("uski NBSP") << "\xe2\x80\xaf" "12,5" "\xe2\x80\xaf" << 12.5;
  QTest::newRow("mijesano") << " \xc2\xa0\t\xe2\x80\x89-3\xe3\x80\x80 \xef\xbb\xbf" << -3.0;
}

void TTestCitajBroj::ValjaniBrojevi() {
  QFETCH(QString, Tekst);
  QFETCH(double, Vrijednost);
  // toStdString hands the reader UTF-8 bytes, so the Unicode-space rows reach it as multi-byte
  // sequences.
  const auto Procitano = ProcitajBroj(Tekst.toStdString());
  QVERIFY(Procitano.has_value());
  // QCOMPARE on doubles is fuzzy, so a parsed 1,15 need not match the literal 1.15 to the last
  // bit.
  QCOMPARE(*Procitano, Vrijednost);
}

void TTestCitajBroj::NeispravniBrojevi_data() {
  QTest::addColumn<QString>("Tekst");
  // Each text also serves as its row's name.
  for (const char* t : {"", "   ", "1.234,5", "12 5", "nan", "NaN", "inf", "-inf", "infinity", "0x10", "1e999",
                        "-1e999", "1e-999", "+", "-", ",", ".", "+,", "e5", "1e", "1e+", "12abc", "1,2,3",
                        "--1", "1_000", "\xef\xbc\x91", "\xc2\xa0", "1\xc2\xa0" "234",
                        "1\xe2\x80\xaf" "234,5", "5\xc2"})
    QTest::newRow(t) << QString::fromUtf8(t);
}

void TTestCitajBroj::NeispravniBrojevi() {
  QFETCH(QString, Tekst);
  QVERIFY(!ProcitajBroj(Tekst.toStdString()).has_value());
}

void TTestCitajBroj::GreskaImenujePolje() {
  try {
    CitajBroj("25 0", "Debljina h [mm]");
    QFAIL("no error");
  } catch (const std::runtime_error& e) {
    // The message is the fixed prefix followed by the field name exactly as passed.
    QCOMPARE(std::string(e.what()), std::string("Neispravan broj u polju: Debljina h [mm]"));
  }
  QCOMPARE(CitajBroj(" 250 ", "Debljina h [mm]"), 250.0);
}

void TTestCitajBroj::ObreziSamoKontrolneZnakoveIRazmak() {
  // The length 9 keeps the literal's terminating NUL as a ninth character, so a trailing zero byte
  // must be trimmed as well.
  QCOMPARE(Obrezi(std::string("\x01 S 1\t\r\n", 9)), std::string("S 1"));
  QCOMPARE(Obrezi("   "), std::string());
  QCOMPARE(Obrezi("Stup č"), std::string("Stup č"));
}

int TestoviCitajBroj(int argc, char** argv) {
  TTestCitajBroj t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_citaj_broj.moc"
