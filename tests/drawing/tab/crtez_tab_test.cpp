// The drawing tabs of the window: white without a result, the view with one,
// nothing at all below 50 px.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <memory>

#include "app/crtez_tab.h"
#include "drawing/platno_qt.h"
#include "drawing/pogled_presjeka.h"
#include "drawing/pogled_tlocrta.h"
#include "engine/proracun.h"

namespace {

// Gives the whole test binary a single QApplication, made before the first test and destroyed
// after the last, for the widgets to live in. The offscreen platform is set only when
// QT_QPA_PLATFORM is unset, so a platform chosen outside the test still wins.
class TQtOkolina : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App_ = std::make_unique<QApplication>(Argc_, Argv_);
  }
  void TearDown() override { App_.reset(); }

 private:
  // QApplication takes argc by reference and keeps argv, so both must outlive it; as members they
  // last as long as App_, and Argv_ ends in nullptr.
  int Argc_ = 1;
  char Ime_[16] = "test_crtez_tab";
  char* Argv_[2] = {Ime_, nullptr};
  std::unique_ptr<QApplication> App_;
};

// Registering in a static initialiser makes gtest run SetUp before any test; gtest owns and
// deletes the object.
[[maybe_unused]] ::testing::Environment* const Okolina =
    ::testing::AddGlobalTestEnvironment(new TQtOkolina);

constexpr QRgb Pozadina = 0xFF00FF;  // a colour no view uses

// Filling the window background with Pozadina makes any pixel the tab leaves unpainted show up as
// that colour. RGB32 keeps every pixel() comparable.
QImage Snimi(TCrtezTab& Tab, int w, int h) {
  Tab.resize(w, h);
  QPalette p = Tab.palette();
  p.setColor(QPalette::Window, QColor(Pozadina));
  Tab.setPalette(p);
  Tab.setAutoFillBackground(true);
  return Tab.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The alpha byte is masked off, so only RGB is compared; an empty image passes.
bool SveBoje(const QImage& Slika, QRgb Boja) {
  for (int y = 0; y < Slika.height(); ++y)
    for (int x = 0; x < Slika.width(); ++x)
      if ((Slika.pixel(x, y) & 0xFFFFFF) != Boja) return false;
  return true;
}

TEST(CrtezTab, BijeloPrijePrvogIPoslijeOdbijenogProracuna) {
  TCrtezTab tab(TCrtezTab::TVrsta::Tlocrt);
  EXPECT_TRUE(SveBoje(Snimi(tab, 300, 200), 0xFFFFFF));

  TUlaz u = ZadaniUlaz();
  TRez r;
  Proracunaj(u, r);
  // The third argument says whether the result counts; with true the view replaces the white.
  tab.PostaviRezultat(&u, &r, true);
  EXPECT_FALSE(SveBoje(Snimi(tab, 300, 200), 0xFFFFFF));

  u.h = 10;  // rejected by the engine
  Proracunaj(u, r);
  ASSERT_FALSE(r.Izracunato);
  // A rejected result passed with false brings the tab back to plain white.
  tab.PostaviRezultat(&u, &r, false);
  EXPECT_TRUE(SveBoje(Snimi(tab, 300, 200), 0xFFFFFF));
}

// The grabbed tab must match, pixel for pixel, the same view drawn directly onto an image of its
// size with 11 px text.
TEST(CrtezTab, CrtaPogledUVelicinuKarticeSTekstomVelicineFonta) {
  const TUlaz u = ZadaniUlaz();
  TRez r;
  Proracunaj(u, r);
  for (auto vrsta : {TCrtezTab::TVrsta::Tlocrt, TCrtezTab::TVrsta::Presjek}) {
    TCrtezTab tab(vrsta);
    QFont f = tab.font();
    f.setPixelSize(11);  // the form's 8 pt
    tab.setFont(f);
    tab.PostaviRezultat(&u, &r, true);
    // The window at 1024 x 700 and at 1600 x 1000: the drawing grows, its
    // texts keep the font's size.
    for (QSize v : {QSize(770, 680), QSize(1600, 1000)}) {
      const QImage snimka = Snimi(tab, v.width(), v.height());
      EXPECT_EQ(tab.VisinaTekstaCrteza(), 11);
      QImage ocekivana(v, QImage::Format_RGB32);
      {
        TPlatnoQt qt(ocekivana);
        if (vrsta == TCrtezTab::TVrsta::Tlocrt)
          CrtajTlocrt(qt, v.width(), v.height(), u, r, 11);
        else
          CrtajPresjek(qt, v.width(), v.height(), u, r, 11);
      }
      EXPECT_TRUE(snimka == ocekivana);
    }
    f.setPointSize(8);
    tab.setFont(f);
    // 8 pt at 96 dpi is 8 · 96 / 72 = 10.67, rounded to 11 px.
    EXPECT_EQ(tab.VisinaTekstaCrteza(), std::lround(8 * tab.logicalDpiY() / 72.0));
  }
}

TEST(CrtezTab, IspodPedesetPikselaNeCrtaNista) {
  const TUlaz u = ZadaniUlaz();
  TRez r;
  Proracunaj(u, r);
  TCrtezTab tab(TCrtezTab::TVrsta::Presjek);
  tab.PostaviRezultat(&u, &r, true);
  // Height 49 or width 49 leaves every pixel in the background colour, so the tab paints nothing.
  EXPECT_TRUE(SveBoje(Snimi(tab, 300, 49), Pozadina));
  EXPECT_TRUE(SveBoje(Snimi(tab, 49, 300), Pozadina));
  EXPECT_FALSE(SveBoje(Snimi(tab, 50, 50), Pozadina));  // white at least
}

}  // namespace
