// No word of a data table is wider than its column: measured with Carlito, the font
// LibreOffice sets for Calibri with the same widths, bold (the wider cut) at 10,5 pt.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/kombinacije.h"
#include "engine/proracun.h"
#include "report/izvjestaj_stupa.h"
#include "report/izvjestaj_projekta.h"
#include "report/iskaz_projekta.h"
#include "report/poglavlja_provjera.h"
#include "report/poglavlja_ulaz.h"
#include "report/kombinacije.h"
#include "report/sirine_stupaca.h"
#include "report/xml_tekst.h"
#include "pokretanje.h"

namespace {

// The text of XML character data: the references the builders write, decoded.
std::string Tekst(const std::string& Xml) {
  std::string t;
  const std::regex ref("&#([0-9]+);|&amp;|&lt;|&gt;|&quot;");
  std::size_t pos = 0;
  for (std::sregex_iterator it(Xml.begin(), Xml.end(), ref), kraj; it != kraj; ++it) {
    t += Xml.substr(pos, static_cast<std::size_t>(it->position()) - pos);
    const std::string m = it->str();
    if (m == "&amp;") t += '&';
    else if (m == "&lt;") t += '<';
    else if (m == "&gt;") t += '>';
    else if (m == "&quot;") t += '"';
    else t += QString(QChar(static_cast<char16_t>(std::stoi((*it)[1])))).toStdString();
    pos = static_cast<std::size_t>(it->position() + it->length());
  }
  return t + Xml.substr(pos);
}

struct TPrelom {
  std::string Rijec;
  double Sirina, Stupac;  // twips
};

// Words wider than the text width of their cell (the cell less 2 x 80 twips of margin),
// in every table of Xml that holds no formula.
std::vector<TPrelom> PreSiroke(const std::string& Xml) {
  QFont f("Carlito");
  f.setPointSizeF(10.5);
  f.setBold(true);
  QImage platno(1, 1, QImage::Format_RGB32);
  platno.setDotsPerMeterX(2835);  // 72 dpi: a pixel is a point
  platno.setDotsPerMeterY(2835);
  const QFontMetricsF m(f, &platno);
  std::vector<TPrelom> r;
  const std::regex tablica("<w:tbl>.*?</w:tbl>"), celija("<w:tc><w:tcPr><w:tcW w:w=\"([0-9]+)\".*?</w:tc>"),
      tekst("<w:t(?: [^>]*)?>([^<]*)</w:t>");
  for (std::sregex_iterator t(Xml.begin(), Xml.end(), tablica), kraj; t != kraj; ++t) {
    const std::string tbl = t->str();
    if (tbl.find("<m:oMath") != std::string::npos) continue;
    for (std::sregex_iterator c(tbl.begin(), tbl.end(), celija); c != kraj; ++c) {
      const std::string tc = c->str();
      const double stupac = std::stod((*c)[1]) - 160;
      std::string sve;
      for (std::sregex_iterator w(tc.begin(), tc.end(), tekst); w != kraj; ++w) sve += Tekst((*w)[1]);
      std::size_t i = 0;
      while (i < sve.size()) {
        const std::size_t j = std::min(sve.find(' ', i), sve.size());
        const std::string rijec = sve.substr(i, j - i);
        const double sirina = 20 * m.horizontalAdvance(QString::fromStdString(rijec));
        if (!rijec.empty() && sirina > stupac) r.push_back({rijec, sirina, stupac});
        i = j + 1;
      }
    }
  }
  return r;
}

class SirineStupaca : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zvtest::PokreniQt(); }
  void SetUp() override {
    if (!QFontDatabase::families().contains("Carlito")) GTEST_SKIP() << "no Carlito";
    Tijelo.clear();
  }
  void TearDown() override { Tijelo.clear(); }
};

std::string Ispis(const std::vector<TPrelom>& p) {
  std::string t;
  for (const TPrelom& x : p)
    t += x.Rijec + " (" + std::to_string(int(x.Sirina)) + " > " + std::to_string(int(x.Stupac)) + ")\n";
  return t;
}

// The chapters of an edge column with reinforcement, combinations and a hand beta, and of
// an interior one: every table but the formulas.
TEST_F(SirineStupaca, PoglavljaStupa) {
  for (TPolozaj polozaj : {poUnutarnji, poRubni, poKutni}) {
    TUlaz u = ZadaniUlaz();
    u.Polozaj = polozaj;
    u.Oznaka = "S12-kombinacija";
    u.Kombinacije = {{"ULS1 1,35G+1,5Q", 700, 10, 5}, {"Kombinacija 2", 650, 0, 0}};
    TRez r;
    ProracunajKombinacije(u, r);
    ASSERT_TRUE(r.Izracunato) << r.Greske;
    TSlikeStupa slike;
    slike.W1 = slike.W2 = 100;
    slike.H1 = slike.H2 = 80;
    OznakaStupaPoglavlja = "S12";
    PoglavljaStupa(u, r, slike);
    SazetiStup(u, r, slike);
    OznakaStupaPoglavlja.clear();
    EXPECT_TRUE(PreSiroke(Tijelo).empty()) << Ispis(PreSiroke(Tijelo));
    Tijelo.clear();
  }
}

// The bill of the project with stirrups and studs, and the widest headings.
TEST_F(SirineStupaca, IskazProjekta) {
  TablicaIskazaProjekta({{vaMozdanici, 10, 190, 1600, 4800, 562.5},
                         {vaVilice, 12, 0, 0, 12000, 1234.56}});
  EXPECT_TRUE(PreSiroke(Tijelo).empty()) << Ispis(PreSiroke(Tijelo));
}

// The front pages of a project report: the contents, the summary with a failing column
// and a long label, the bill.
TEST_F(SirineStupaca, PrednjeStraniceProjekta) {
  std::vector<TUlaz> u(4, ZadaniUlaz());
  u[0].Oznaka = "S1";
  u[1].Oznaka = "S2-A";
  u[1].VEd = 300;
  u[2].Oznaka = "S3";
  u[2].h = 180;  // 9.3.2(1): no reinforcement in a thin slab
  u[3].Oznaka = "S4-kombinacije";  // a label of one long word keeps its column's width
  std::vector<TRez> r(u.size());
  std::vector<TStupIzvjestaja> stupovi;
  for (std::size_t i = 0; i < u.size(); ++i) {
    Proracunaj(u[i], r[i]);
    stupovi.push_back({&u[i], &r[i], ""});
  }
  namespace fs = std::filesystem;
  const fs::path mapa = fs::temp_directory_path() / ("zv_sirine_" + std::to_string(::getpid()));
  fs::create_directories(mapa);
  const fs::path docx = mapa / "p.docx";
  TPodaciProjekta p;
  p.Naziv = "Zgrada";
  ASSERT_TRUE(SpremiSazetiIzvjestajProjekta(docx.string(), p, stupovi, 1709636400));
  zvtest::Izvrsi("unzip -oq '" + docx.string() + "' word/document.xml -d '" + mapa.string() + "'");
  const std::string dok = zvtest::Procitaj(mapa / "word/document.xml");
  fs::remove_all(mapa);
  ASSERT_FALSE(dok.empty());
  EXPECT_TRUE(PreSiroke(dok).empty()) << Ispis(PreSiroke(dok));
}

// A column narrower than its widest word takes the width from the column with the most
// to spare beyond its own widest word; the total stays, and a word wider than all the
// slack there is still breaks rather than the table growing.
TEST(SirineBezPrelamanja, StupacUzimaOdOnihKojimaPreostaje) {
  const std::vector<std::vector<std::string>> redovi{
      {WRunB("Oznaka"), WRunB("Oblik i položaj"), WRunB("Ishod")},
      {WRun("S4-kombinacije"), WRun("pravokutni 400 x 400, unutarnji"), WRun("zadovoljava")}};
  const std::vector<int> s = SirineBezPrelamanjaRijeci({1000, 4000, 1800}, redovi);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0] + s[1] + s[2], 6800);
  EXPECT_GE(s[0], 1600);  // "S4-kombinacije" with the cells' margins
  EXPECT_GE(s[2], 1800 - 10);  // "zadovoljava" had little to spare
  EXPECT_LT(s[1], 4000);
  // nothing to spare: the widths as they were
  EXPECT_EQ(SirineBezPrelamanjaRijeci({600, 600}, {{WRun("kombinacije"), WRun("kombinacije")}}),
            (std::vector<int>{600, 600}));
}

}  // namespace
