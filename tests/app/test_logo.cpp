/*
 * Checks the bitmaps that UcitajBitmapu loads by name. Each known name must yield a raster of the
 * expected size, 3 bytes per pixel, white corners and more than 50 distinct colours. Unknown or
 * malformed names must return false and leave the raster empty.
 */
#include <QTest>
#include <set>
#include <tuple>

#include "resources/logo.h"
#include "testovi.h"

class TTestLogo : public QObject {
  Q_OBJECT
 private slots:
  void ObaLogaSuUProgramu_data();
  void ObaLogaSuUProgramu();
  void NepostojeceImeVracaFalse();
};

void TTestLogo::ObaLogaSuUProgramu_data() {
  QTest::addColumn<QString>("Ime");
  QTest::addColumn<int>("Sirina");
  QTest::addColumn<int>("Visina");
  // Expected width and height in pixels for each name.
  QTest::newRow("LOGO") << "LOGO" << 943 << 200;
  QTest::newRow("LOGO_MALI") << "LOGO_MALI" << 262 << 56;
}

// Top-down BGR rows on a white ground, with a drawn mark: the corners are white and the
// picture holds many colours (anti-aliased text), not a flat placeholder.
void TTestLogo::ObaLogaSuUProgramu() {
  QFETCH(QString, Ime);
  QFETCH(int, Sirina);
  QFETCH(int, Visina);
  TRaster Slika;
  QVERIFY(UcitajBitmapu(Ime.toStdString(), Slika));
  QCOMPARE(Slika.Sirina, Sirina);
  QCOMPARE(Slika.Visina, Visina);
  // Three bytes per pixel with no row padding. For LOGO_MALI this gives 262 × 56 × 3 = 44016
  // bytes.
  QCOMPARE(Slika.Pikseli.size(), static_cast<std::size_t>(Sirina) * Visina * 3);
  auto Piksel = [&](int x, int y) {
    // Red(y) points at the start of row y, and x steps 3 bytes per pixel.
    const std::uint8_t* p = Slika.Red(y) + 3 * x;
    return std::make_tuple(p[0], p[1], p[2]);
  };
  const auto Bijela = std::make_tuple(std::uint8_t{255}, std::uint8_t{255}, std::uint8_t{255});
  QVERIFY(Piksel(0, 0) == Bijela);
  QVERIFY(Piksel(Sirina - 1, Visina - 1) == Bijela);
  std::set<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>> Boje;
  for (int y = 0; y < Visina; ++y)
    for (int x = 0; x < Sirina; ++x) Boje.insert(Piksel(x, y));
  QVERIFY(Boje.size() > 50);
}

void TTestLogo::NepostojeceImeVracaFalse() {
  for (const char* Ime : {"NEMA", "", "logo", "../LOGO", "LOGO.bmp", ":/logo/LOGO"}) {
    // The raster starts as 3×3, so the checks prove that a failed load resets it to zero size with
    // no pixels.
    TRaster Slika(3, 3);
    QVERIFY2(!UcitajBitmapu(Ime, Slika), Ime);
    QCOMPARE(Slika.Sirina, 0);
    QCOMPARE(Slika.Visina, 0);
    QVERIFY(Slika.Pikseli.empty());
  }
}

int TestoviLogo(int argc, char** argv) {
  TTestLogo t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_logo.moc"
