// The reports as LibreOffice lays them out on A4 pages (PDF, then pdftotext).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/kombinacije.h"
#include "engine/proracun.h"
#include "report/izvjestaj.h"
#include "report/izvjestaj_projekta.h"
#include "pokretanje.h"

namespace fs = std::filesystem;

namespace {

using zvtest::Izvrsi;
using zvtest::Procitaj;

class Stranice : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zvtest::PokreniQt(); }
  void SetUp() override {
    if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "no LibreOffice or pdftotext";
    Mapa = fs::temp_directory_path() / ("zv_stranice_" + std::to_string(::getpid()));
    fs::remove_all(Mapa);
    fs::create_directories(Mapa);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(Mapa, ec);
  }

  // Every .docx of Mapa made a PDF by LibreOffice, in one run.
  void UPdf(const std::string& Datoteke = "*.docx") {
    int rc = -1;
    const std::string log = Izvrsi("cd '" + Mapa.string() + "' && HOME='" + Mapa.string() +
                                       "' timeout 600 soffice --headless --convert-to pdf --outdir '" +
                                       Mapa.string() + "' " + Datoteke + " 2>&1",
                                   &rc);
    EXPECT_EQ(rc, 0) << log;
  }

  // The text of each page of the PDF LibreOffice makes of Docx (Pretvoreno: made already).
  std::vector<std::string> StranicePdf(const fs::path& Docx, bool Pretvoreno = false) {
    if (!Pretvoreno) UPdf("'" + Docx.string() + "'");
    fs::path pdf = Docx;
    pdf.replace_extension(".pdf");
    std::vector<std::string> stranice;
    std::stringstream s(Izvrsi("pdftotext -layout '" + pdf.string() + "' -"));
    for (std::string str; std::getline(s, str, '\f');) stranice.push_back(str);
    return stranice;
  }

  fs::path Mapa;
};

std::size_t Stranica(const std::vector<std::string>& Stranice, const std::string& Tekst) {
  for (std::size_t i = 0; i < Stranice.size(); ++i)
    if (Stranice[i].find(Tekst) != std::string::npos) return i;
  return Stranice.size();
}

// How far down each page of the PDF its content reaches, as a share of the text
// column of an A4 page with margins of 2 cm (the footer below it not counted).
std::vector<double> PunocaStranica(const std::string& Pdf) {
  const std::string html = Izvrsi("pdftotext -bbox-layout '" + Pdf + "' -");
  constexpr double Vrh = 56.7, Dno = 842 - 56.7;
  std::vector<double> r;
  // std::regex recurses per character: plain searches for a page's many lines
  for (std::size_t p = html.find("<page "); p != std::string::npos; p = html.find("<page ", p + 1)) {
    const std::size_t kraj = std::min(html.find("</page>", p), html.size());
    double najnize = Vrh;
    for (std::size_t l = html.find("<line ", p); l < kraj; l = html.find("<line ", l + 1)) {
      const std::size_t y = html.find("yMax=\"", l);
      if (y == std::string::npos) break;
      if (const double v = std::atof(html.c_str() + y + 6); v < Dno) najnize = std::max(najnize, v);
    }
    r.push_back((najnize - Vrh) / (Dno - Vrh));
  }
  return r;
}

// The pages that hold a picture (pdfimages), from 0.
std::vector<std::size_t> StraniceSlika(const std::string& Pdf) {
  std::vector<std::size_t> r;
  std::stringstream s(Izvrsi("pdfimages -list '" + Pdf + "'"));
  for (std::string red; std::getline(s, red);)
    if (std::size_t n = 0; std::sscanf(red.c_str(), "%zu", &n) == 1 && n > 0) r.push_back(n - 1);
  return r;
}

// The drawings follow the text as it flows, each figure with its caption: the plan
// fills the last page of text where it fits there, and no page before the drawings
// is left mostly empty (interior, edge and corner columns, with and without moments,
// whose text ends at various heights of its last page). u1* of the edge and corner
// columns' beta reaches the page as u1∗, never as LibreOffice's mark of a formula it
// cannot read.
TEST_F(Stranice, CrteziSlijedeTekstStraniceIspredPune) {
  struct Slucaj {
    const char* Ime;
    TPolozaj Polozaj;
    double VEd;
    bool Momenti;
  };
  const Slucaj Slucajevi[] = {{"unutarnji", poUnutarnji, 700, false}, {"rubni", poRubni, 400, true},
                              {"kutni", poKutni, 220, true},          {"zadani", poUnutarnji, 600, false},
                              {"rubni_bez", poRubni, 400, false},     {"kutni_bez", poKutni, 350, false}};
  std::vector<TRez> rez;
  for (const Slucaj& s : Slucajevi) {
    TUlaz u = ZadaniUlaz();
    u.Polozaj = s.Polozaj;
    u.VEd = s.VEd;
    u.ax = 100;
    u.ay = 150;
    if (s.Polozaj == poKutni) u.kMax = 2.5;
    if (s.Momenti) {
      // moments towards the slab's inside: beta of 6.44 or 6.46 with u1*
      u.BetaNacin = bnIzMomenata;
      u.Mx = 20;
      u.My = s.Polozaj == poKutni ? 20 : 0;
    }
    TRez r;
    Proracunaj(u, r);
    ASSERT_TRUE(r.Izracunato) << s.Ime << ": " << r.Greske;
    SpremiIzvjestaj((Mapa / (std::string(s.Ime) + ".docx")).string(), u, r, 1709636400);
    rez.push_back(r);
  }
  UPdf();
  for (std::size_t k = 0; k < rez.size(); ++k) {
    const Slucaj& s = Slucajevi[k];
    const TRez& r = rez[k];
    const fs::path docx = Mapa / (std::string(s.Ime) + ".docx");
    const std::vector<std::string> st = StranicePdf(docx, true);
    ASSERT_FALSE(st.empty()) << s.Ime;
    fs::path pdf = docx;
    pdf.replace_extension(".pdf");
    const std::size_t plan = Stranica(st, "Slika 1: Tlocrt"), presjek = Stranica(st, "Slika 2: Presjek");
    ASSERT_LT(std::max(plan, presjek), st.size()) << s.Ime;
    EXPECT_NE(st[plan].find("Crteži"), std::string::npos) << s.Ime;
    // the logo, the plan and the section, each picture on its caption's page
    EXPECT_EQ(StraniceSlika(pdf.string()), (std::vector<std::size_t>{0, plan, presjek})) << s.Ime;
    const std::vector<double> punoca = PunocaStranica(pdf.string());
    ASSERT_EQ(punoca.size(), st.size()) << s.Ime;
    for (std::size_t i = 0; i < plan; ++i) EXPECT_GT(punoca[i], 0.5) << s.Ime << ", stranica " << i + 1;
    std::string sve;
    for (const std::string& t : st) sve += t;
    EXPECT_EQ(sve.find("¿"), std::string::npos) << s.Ime;
    if (r.BetaSlucaj == bsRubniPrema || r.BetaSlucaj == bsKutniPrema) {
      EXPECT_NE(sve.find("∗"), std::string::npos) << s.Ime;
    }
  }
}

// The compact form of 30 columns: the front pages, then each column on one page of its
// own under the header that names it, with its plan and the plan's caption carrying the
// column's figure number; interior, edge, corner and circular columns, some with three
// combinations and an opening (the longest input tables). The contents give the page
// each column starts on.
TEST_F(Stranice, SazetiIzvjestajStupoviNaSvojimStranicama) {
  std::vector<TUlaz> ulazi(30, ZadaniUlaz());
  std::vector<TRez> rez(ulazi.size());
  std::vector<TStupIzvjestaja> stupovi;
  for (std::size_t i = 0; i < ulazi.size(); ++i) {
    TUlaz& u = ulazi[i];
    u.Oznaka = "S" + std::to_string(i + 1);
    u.VEd = i % 3 == 0 ? 300 : 700;
    if (i % 5 == 4) {
      u.Polozaj = poRubni;
      u.VEd = 400;
    } else if (i % 7 == 6) {
      u.Polozaj = poKutni;
      u.VEd = 200;
    }
    if (i % 6 == 5) {
      u.Oblik = obOkrugli;
      u.D = 450;
    }
    if (i % 4 == 1) {
      u.BetaNacin = bnIzMomenata;
      u.Kombinacije = {{"ULS1 1,35G+1,5Q", 520, 10, 5}, {"ULS2 1,35G+1,5W", 480, 40, 0},
                       {"ULS3 1,0G+1,5Q", 400, 20, 30}};
      u.Otvori = {{voPravokutni, 700, 0, 300, 300, 0}};
    }
    ProracunajKombinacije(u, rez[i]);
    ASSERT_TRUE(rez[i].Izracunato) << u.Oznaka << ": " << rez[i].Greske;
    stupovi.push_back({&ulazi[i], &rez[i], ""});
  }
  TPodaciProjekta p;
  p.Naziv = "Garaža";
  p.Projektant = "Ana Horvat";
  const fs::path docx = Mapa / "sazeti.docx";
  ASSERT_TRUE(SpremiSazetiIzvjestajProjekta(docx.string(), p, stupovi, 1709636400));
  const std::vector<std::string> st = StranicePdf(docx);
  const std::size_t prednje = Stranica(st, "S1 – 1. Ulazni podaci");
  ASSERT_LT(prednje, st.size());
  // the signatures close the front pages, none follows the last column
  EXPECT_LT(Stranica(st, "potpis"), prednje);
  std::size_t stranica = 0;  // pdftotext ends the last page with a form feed too
  for (const std::string& t : st)
    if (t.find_first_not_of(" \n") != std::string::npos) ++stranica;
  EXPECT_EQ(stranica, prednje + 30);
  for (std::size_t k = 0; k < 30; ++k) {
    const std::string oznaka = "S" + std::to_string(k + 1);
    const std::size_t pocetak = Stranica(st, oznaka + " – 1. Ulazni podaci");
    ASSERT_EQ(pocetak, prednje + k) << oznaka;
    EXPECT_NE(st[pocetak].find("Stup " + oznaka + "\n"), std::string::npos) << st[pocetak];
    EXPECT_NE(st[pocetak].find(oznaka + " – 2. Ključne vrijednosti"), std::string::npos) << oznaka;
    EXPECT_NE(st[pocetak].find("Slika " + oznaka + "-1: Tlocrt"), std::string::npos) << st[pocetak];
    EXPECT_NE(st[pocetak].find("Ishod"), std::string::npos) << oznaka;
    if (k % 4 == 1) {
      EXPECT_NE(st[pocetak].find("Mjerodavna kombinacija"), std::string::npos) << oznaka;
      EXPECT_NE(st[pocetak].find("Otvor"), std::string::npos) << oznaka;
    }
    // the contents list the column with this page, counted from 1
    const std::regex red("\\b" + oznaka + "\\s+(pravokutni|okrugli)[^\\n]*?\\s(\\d+)\\s*\\n");
    std::smatch m;
    std::string sadrzaj = st[1] + st[2];
    ASSERT_TRUE(std::regex_search(sadrzaj, m, red)) << oznaka;
    EXPECT_EQ(m[2].str(), std::to_string(pocetak + 1)) << oznaka;
  }
  // no table row is split across pages: every row of the document may not split
  Izvrsi("unzip -oq '" + docx.string() + "' word/document.xml -d '" + Mapa.string() + "'");
  const std::string dok = Procitaj(Mapa / "word/document.xml");
  const std::string cijeli = "<w:tr><w:trPr><w:cantSplit/>";
  std::size_t redova = 0, cijelih = 0;
  for (std::size_t i = dok.find("<w:tr>"); i != std::string::npos; i = dok.find("<w:tr>", i + 1)) {
    ++redova;
    if (dok.compare(i, cijeli.size(), cijeli) == 0) ++cijelih;
  }
  EXPECT_GT(redova, 90u);
  EXPECT_EQ(cijelih, redova);
}

}  // namespace
