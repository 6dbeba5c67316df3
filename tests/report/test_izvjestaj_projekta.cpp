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
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/proracun.h"
#include "engine/tekst/format_broj.h"
#include "engine/provjera.h"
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
    p.Projektant = "Ana Horvat";
    Sazeti = Mapa / "sazeti.docx";
    SpremiSazetiIzvjestajProjekta(Sazeti.string(), p, stupovi, 1709636400);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(Mapa, ec);
  }
  static inline fs::path Mapa, Docx, Sazeti;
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
  // styles, footer, settings, logo, two drawings for each of the two calculated columns,
  // and the headers of the front pages and of each calculated column.
  EXPECT_EQ(z["rels"].size(), 11u);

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
                          "word/document.xml", "word/styles.xml", "word/footer1.xml",
                          "word/header1.xml", "word/header3.xml", "word/settings.xml"}) {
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
  EXPECT_EQ(poglavlja.at(0), "Sadržaj");
  EXPECT_EQ(poglavlja.at(1), "Sažetak proračuna");
  EXPECT_EQ(poglavlja.at(2), "Iskaz armature za proboj");
  // chapter numbers carry the column
  EXPECT_EQ(poglavlja.at(3), "S1 – 1. Ulazni podaci");
  EXPECT_NE(std::find(poglavlja.begin(), poglavlja.end(), "S2 – 9. Zaključak"), poglavlja.end());

  // the contents: every column, the page of each calculated one as a field
  const json& sadrzaj = d["tablice"][0];
  ASSERT_EQ(sadrzaj.size(), 7u);
  EXPECT_EQ(sadrzaj[1][1], "Sažetak proračuna");
  EXPECT_EQ(sadrzaj[6], json({"4", "S4 <&>", "pravokutni 400 x 400, unutarnji", "-"}));

  // the largest utilisation and the check that governs it, as the engine has them
  const json& sazetak = d["tablice"][1];
  ASSERT_EQ(sazetak.size(), 5u);
  EXPECT_EQ(sazetak[0][4], "η");
  EXPECT_EQ(sazetak[0][6], "Ishod");
  const TRez& r1 = Rezultati[0];
  EXPECT_EQ(sazetak[1], json({"S1", "pravokutni 400 x 400, unutarnji", "150", FormatBroj(r1.beta, 3),
                              FormatBroj(NajvecaIskoristenost(r1), 2), "vRd,c", "zadovoljava", "-"}));
  const TRez& r2 = Rezultati[1];
  // the worked example's loads: kmax·vRd,c at 0,92 governs over vRd,cs at 0,67
  EXPECT_EQ(sazetak[2][4], "0,92");
  EXPECT_EQ(sazetak[2][4], FormatBroj(NajvecaIskoristenost(r2), 2));
  EXPECT_EQ(sazetak[2][5], "kmax·vRd,c");
  EXPECT_EQ(sazetak[2][6], "zadovoljava uz armaturu");
  EXPECT_EQ(sazetak[2][7], "16 krakova × 3 opsega");
  EXPECT_EQ(sazetak[3][6].get<std::string>().rfind("greška: Debljina ploče mora biti najmanje 100 mm.", 0), 0u)
      << sazetak[3][6];
  EXPECT_EQ(sazetak[4][6], "greška: Neispravan broj u polju \"VEd\".");
  EXPECT_EQ(sazetak[4][3], "-");

  // the bill of the project: S2's 16 rails of 3 studs Ø10, 190 mm, 5,62 kg
  const json& iskaz = d["tablice"][2];
  ASSERT_EQ(iskaz.size(), 3u);
  EXPECT_EQ(iskaz[1], json({"moždanici", "10", "190", "16", "48", "5,62"}));
  EXPECT_EQ(iskaz[2], json({"Ukupno", "", "", "16", "48", "5,62"}));
  // the signature block ends the report; the project names no designer or checker
  EXPECT_EQ(d["tablice"].back()[0], json({"Projektant", "", "Kontrolor"}));
  EXPECT_EQ(d["tablice"].back()[1], json({"", "", ""}));
}

// The compact form: every part valid, and python-docx reads the signatures under the
// bill, then each calculated column's key values in a table beside its plan.
TEST_F(IzvjestajProjekta, CompactFormIsSchemaValidAndPythonDocxReadsItsPages) {
  const json z = json::parse(Izvrsi("/usr/bin/python3 " ZV_SOURCE_DIR "/tests/report/provjeri_docx.py '" +
                                    Sazeti.string() + "'"));
  EXPECT_TRUE(z["testzip"].is_null());
  EXPECT_TRUE(z["errors"].empty()) << z["errors"].dump();
  EXPECT_TRUE(z["unresolved"].empty()) << z["unresolved"].dump();
  EXPECT_TRUE(z["missing"].empty()) << z["missing"].dump();

  const std::string izlaz =
      Izvrsi("/usr/bin/python3 " ZV_SOURCE_DIR "/tests/report/citaj_docx.py '" + Sazeti.string() + "' 2>&1");
  const json d = json::parse(izlaz, nullptr, false);
  ASSERT_FALSE(d.is_discarded()) << izlaz;
  EXPECT_EQ(d["naslovi"], json({"Proračun armature za proboj", "Stup S1", "Stup S2"}));
  EXPECT_EQ(d["slike"], 3);  // the logo and two plans
  const json& t = d["tablice"];
  ASSERT_GE(t.size(), 5u);
  EXPECT_EQ(t[2][0][0], "Vrsta");  // the bill, the rails by type, then the signatures
  EXPECT_EQ(t[3][0][2], "Moždanika na kraku");
  EXPECT_EQ(t[4][0], json({"Projektant", "", "Kontrolor"}));
  EXPECT_EQ(t[4][1], json({"Ana Horvat", "", ""}));
  const json& n = d["natpisi"];
  EXPECT_NE(std::find(n.begin(), n.end(),
                      "Slika S2-1: Tlocrt stupa, kontrolni opsezi i raspored armature za proboj (mm)"),
            n.end())
      << n;
  // the plans as large as the page allows, wider than a fixed column of 7,2 cm
  const json& w = d["sirine_slika"];
  ASSERT_EQ(w.size(), 3u);
  for (std::size_t i = 1; i < 3; ++i) EXPECT_GT(w[i].get<double>(), 7.5 * 360000.0) << w;
  // S1's key values, then S2's: the governing check and the outcome as the summary's
  json v = json::array();
  for (const json* tablice : {&d["tablice"], &d["ugnijezdene"]})
    for (const json& tb : *tablice)
      for (const json& r : tb)
        if (r[0] == "Ishod") v.push_back(tb);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NE(std::find(v[1].begin(), v[1].end(),
                      json({"Najveća iskorištenost η",
                            FormatBroj(NajvecaIskoristenost(Rezultati[1]), 2) + " (kmax·vRd,c)"})),
            v[1].end())
      << v[1];
  EXPECT_NE(std::find(v[1].begin(), v[1].end(), json({"Ishod", "zadovoljava uz armaturu"})), v[1].end());
  EXPECT_NE(std::find(v[0].begin(), v[0].end(), json({"Ishod", "zadovoljava"})), v[0].end());

  Izvrsi("unzip -oq '" + Sazeti.string() + "' -d '" + (Mapa / "s").string() + "'");
  for (const char* dio : {"word/document.xml", "word/header2.xml"}) {
    const auto p = zvtest::ProvjeriShemom(Procitaj(Mapa / "s" / dio));
    if (p.Preskocena) GTEST_SKIP() << p.Poruka;
    EXPECT_TRUE(p.Prosla) << dio << ": " << p.Poruka;
  }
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
  // Each column's page starts with the header naming the project and the column, then
  // the column's heading; the contents give that page's number (pages counted from 1).
  const auto retci = [](const std::string& Stranica) {
    std::vector<std::string> r;
    std::stringstream t(Stranica);
    for (std::string red; std::getline(t, red);)
      if (red.find_first_not_of(' ') != std::string::npos) r.push_back(red);
    return r;
  };
  std::map<std::string, std::size_t> pocetak;
  for (std::size_t i = 0; i < stranice.size(); ++i) {
    const auto r = retci(stranice[i]);
    if (r.size() < 2) continue;
    for (const char* stup : {"S1", "S2"})
      if (r[1].find(std::string("Stup ") + stup) != std::string::npos) {
        EXPECT_NE(r[0].find("Poslovna zgrada"), std::string::npos) << r[0];
        EXPECT_NE(r[0].find(std::string("Stup ") + stup), std::string::npos) << r[0];
        pocetak[stup] = i + 1;
      }
  }
  ASSERT_EQ(pocetak.size(), 2u) << tekst;
  // the contents' rows: "1   S1   pravokutni 400 x 400, unutarnji   5"
  for (const auto& [stup, stranica] : pocetak) {
    const std::regex red("\\b" + stup + "\\s+pravokutni[^\\n]*?\\s(\\d+)\\s*\\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(stranice[1], m, red)) << stranice[1];
    EXPECT_EQ(m[1].str(), std::to_string(stranica)) << stup;
  }
  EXPECT_EQ(tekst.find("Stup S3"), std::string::npos);
  // Formulas typeset: the math of the chapters reaches the page as text.
  EXPECT_NE(tekst.find("vRd,c"), std::string::npos);
}

}  // namespace
