// The project report with real readers: Python's zipfile, the schemas,
// python-docx and LibreOffice.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/proracun.h"
#include "engine/format_broj.h"
#include "report/izvjestaj_projekta.h"
#include "pokretanje.h"
#include "xml_provjera.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using zvtest::Izvrsi;
using zvtest::Procitaj;

TUlaz Stup(const std::string& Oznaka, double VEd, double h = 250) {
  TUlaz u = ZadaniUlaz();
  u.Oznaka = Oznaka;
  u.VEd = VEd;
  u.h = h;
  return u;
}

// Four columns, one of each fate: no reinforcement, a layout, rejected by the
// engine, input the window could not read.
class IzvjestajProjekta : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zvtest::PokreniQt();
    Mapa = fs::temp_directory_path() / ("zv_projekt_docx_" + std::to_string(::getpid()));
    fs::remove_all(Mapa);
    fs::create_directories(Mapa);
    Ulazi = {Stup("S1", 150), Stup("S2", 700), Stup("S3", 700, 50), Stup("S4 <&>", 700)};
    Rezultati.resize(Ulazi.size());
    for (std::size_t i = 0; i < Ulazi.size(); ++i) Proracunaj(Ulazi[i], Rezultati[i]);
    std::vector<TStupIzvjestaja> stupovi;
    for (std::size_t i = 0; i < Ulazi.size(); ++i) stupovi.push_back({&Ulazi[i], &Rezultati[i], ""});
    stupovi[3].Greska = "Neispravan broj u polju \"VEd\".";
    TPodaciProjekta p;
    p.Naziv = "Poslovna zgrada";
    p.BrojProjekta = "P-17/2026";
    Docx = Mapa / "projekt.docx";
    SpremiIzvjestajProjekta(Docx.string(), p, stupovi, 1709636400);
    Izvrsi("unzip -oq '" + Docx.string() + "' -d '" + (Mapa / "r").string() + "'");
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(Mapa, ec);
  }
  static inline fs::path Mapa, Docx;
  static inline std::vector<TUlaz> Ulazi;
  static inline std::vector<TRez> Rezultati;
};

TEST_F(IzvjestajProjekta, IdsAreUniqueAndEveryPartIsSchemaValid) {
  ASSERT_TRUE(Rezultati[0].Izracunato && Rezultati[0].Stanje == stNijePotrebna);
  ASSERT_TRUE(Rezultati[1].Izracunato && Rezultati[1].Stanje == stPotrebna);
  ASSERT_FALSE(Rezultati[2].Izracunato);

  const json z = json::parse(Izvrsi("/usr/bin/python3 " ZV_SOURCE_DIR "/tests/report/provjeri_docx.py '" +
                                    Docx.string() + "'"));
  EXPECT_TRUE(z["testzip"].is_null());
  EXPECT_TRUE(z["errors"].empty()) << z["errors"].dump();
  EXPECT_TRUE(z["unresolved"].empty()) << z["unresolved"].dump();
  EXPECT_TRUE(z["missing"].empty()) << z["missing"].dump();
  // styles, footer, settings, logo and two drawings for each of the two calculated columns.
  EXPECT_EQ(z["rels"].size(), 8u);

  const std::string dok = Procitaj(Mapa / "r/word/document.xml");
  // Every occurrence of an attribute's value, in order.
  auto Vrijednosti = [&](const std::string& Uzorak) {
    std::vector<std::string> v;
    const std::regex re(Uzorak);
    for (std::sregex_iterator it(dok.begin(), dok.end(), re), kraj; it != kraj; ++it)
      v.push_back((*it)[1]);
    return v;
  };
  const auto svaEmbed = Vrijednosti("r:embed=\"([^\"]+)\"");
  const auto sviDocPr = Vrijednosti("<wp:docPr id=\"([0-9]+)\"");
  const std::set<std::string> embed(svaEmbed.begin(), svaEmbed.end());
  const std::set<std::string> docPr(sviDocPr.begin(), sviDocPr.end());
  const std::size_t brojEmbed = svaEmbed.size(), brojDocPr = sviDocPr.size();
  EXPECT_EQ(brojEmbed, 5u);
  EXPECT_EQ(embed.size(), 5u);
  EXPECT_EQ(brojDocPr, 5u);
  EXPECT_EQ(docPr.size(), 5u);

  for (const char* dio : {"[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels",
                          "word/document.xml", "word/styles.xml", "word/footer1.xml"}) {
    const auto p = zvtest::ProvjeriShemom(Procitaj(Mapa / "r" / dio));
    if (p.Preskocena) GTEST_SKIP() << p.Poruka;
    EXPECT_TRUE(p.Prosla) << dio << ": " << p.Poruka;
  }
}

TEST_F(IzvjestajProjekta, PythonDocxSeesTitlePageSummaryAndOneChapterSetPerCalculatedColumn) {
  const std::string izlaz =
      Izvrsi("/usr/bin/python3 " ZV_SOURCE_DIR "/tests/report/citaj_docx.py '" + Docx.string() + "' 2>&1");
  const json d = json::parse(izlaz, nullptr, false);
  ASSERT_FALSE(d.is_discarded()) << izlaz;
  EXPECT_EQ(d["naslovi"], json({"Proračun armature za proboj", "Stup S1", "Stup S2"}));
  EXPECT_EQ(d["slike"], 5);
  const auto poglavlja = d["poglavlja"].get<std::vector<std::string>>();
  EXPECT_EQ(std::count(poglavlja.begin(), poglavlja.end(), "Crteži"), 2);
  EXPECT_EQ(poglavlja.at(0), "Popis stupova");
  EXPECT_EQ(poglavlja.at(1), "Sažetak proračuna");

  const json& popis = d["tablice"][0];
  ASSERT_EQ(popis.size(), 5u);
  EXPECT_EQ(popis[4], json({"4", "S4 <&>", "pravokutni 400 x 400, unutarnji"}));

  const json& sazetak = d["tablice"][1];
  ASSERT_EQ(sazetak.size(), 5u);
  EXPECT_EQ(sazetak[0][6], "Ishod");
  const TRez& r1 = Rezultati[0];
  EXPECT_EQ(sazetak[1], json({"S1", "pravokutni 400 x 400, unutarnji", "150", FormatBroj(r1.beta, 3),
                              FormatBroj(r1.vEd0 / r1.vRdMax, 2), FormatBroj(r1.vEd1 / r1.vRdc, 2),
                              "zadovoljava", "-"}));
  const TRez& r2 = Rezultati[1];
  EXPECT_EQ(sazetak[2][5], FormatBroj(r2.vEd1 / r2.vRdcs, 2));
  EXPECT_EQ(sazetak[2][6], "zadovoljava uz armaturu");
  EXPECT_EQ(sazetak[2][7], "16 krakova x 3 opsega");
  EXPECT_EQ(sazetak[3][6].get<std::string>().rfind("greška: Debljina ploče mora biti najmanje 100 mm.", 0), 0u)
      << sazetak[3][6];
  EXPECT_EQ(sazetak[4][6], "greška: Neispravan broj u polju \"VEd\".");
  EXPECT_EQ(sazetak[4][3], "-");
  // the signature block ends the report; the project names no designer or checker
  EXPECT_EQ(d["tablice"].back()[0], json({"Projektant", "", "Kontrolor"}));
  EXPECT_EQ(d["tablice"].back()[1], json({"", "", ""}));
}

TEST_F(IzvjestajProjekta, LibreOfficeTypesetsItWithEachColumnOnANewPage) {
  if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no LibreOffice or pdftotext";
  const fs::path pdf = Mapa / "projekt.pdf";
  int rc = -1;
  const std::string log = Izvrsi("cd '" + Mapa.string() + "' && HOME='" + Mapa.string() +
                                     "' timeout 180 soffice --headless --convert-to pdf --outdir '" +
                                     Mapa.string() + "' '" + Docx.string() + "' 2>&1",
                                 &rc);
  ASSERT_EQ(rc, 0) << log;
  ASSERT_TRUE(fs::exists(pdf)) << log;
  const std::string tekst = Izvrsi("pdftotext -layout '" + pdf.string() + "' -");
  std::vector<std::string> stranice;
  std::stringstream s(tekst);
  for (std::string str; std::getline(s, str, '\f');) stranice.push_back(str);
  ASSERT_GT(stranice.size(), 6u);
  // Each column's heading is the first text of its page.
  int pocetaka = 0;
  for (const std::string& str : stranice) {
    const auto prvi = str.find_first_not_of(" \n");
    if (prvi != std::string::npos && (str.compare(prvi, 7, "Stup S1") == 0 || str.compare(prvi, 7, "Stup S2") == 0))
      ++pocetaka;
  }
  EXPECT_EQ(pocetaka, 2);
  EXPECT_EQ(tekst.find("Stup S3"), std::string::npos);
  // Formulas typeset: the math of the chapters reaches the page as text.
  EXPECT_NE(tekst.find("vRd,c"), std::string::npos);
}

}  // namespace
