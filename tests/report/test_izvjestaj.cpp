// The .docx package end to end: entries, relationships, schemas, real readers, failures.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/kombinacije.h"
#include "engine/proracun.h"
#include "report/izvjestaj.h"
#include "resources/logo.h"
#include "pokretanje.h"
#include "xml_provjera.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// 05.03.2024 at noon, local time.
std::time_t PrikvaceniSat() {
  std::tm t{};
  // Years count from 1900 and months from 0, so 124 and 2 give 2024 and March; the fields not set
  // stay 0 from the zero-initialisation above.
  t.tm_year = 124;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 12;
  // A value of -1 lets mktime decide whether summer time applies, so the result is noon local time
  // on any machine and in any season.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// A logo loader that yields an empty raster and reports failure. Passing it to SpremiIzvjestaj
// writes the report without a logo, and the package then has one media entry and one relationship
// fewer.
bool BezLoga(const std::string&, TRaster& Slika) {
  Slika = TRaster();
  return false;
}

using zvtest::Izvrsi;
using zvtest::Procitaj;

// Each test gets a fresh folder and the default input, already calculated. Qt is started once per
// suite because the drawings' text needs an application.
class Izvjestaj : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zvtest::PokreniQt();
  }
  void SetUp() override {
    // The process id in the folder name keeps parallel test programs apart, and remove_all clears
    // what an earlier run with the same id left behind.
    Mapa = fs::temp_directory_path() / ("zv_docx_" + std::to_string(::getpid()));
    fs::remove_all(Mapa);
    fs::create_directories(Mapa);
    Ulaz = ZadaniUlaz();
    // Every test needs a calculated result, so SetUp stops the test if the default input does not
    // calculate.
    Proracunaj(Ulaz, Rez);
    ASSERT_TRUE(Rez.Izracunato);
  }
  void TearDown() override {
    std::error_code ec;
    // The read-only test leaves ro.docx without write permission; restoring it first lets
    // remove_all delete it. The error_code overloads keep TearDown from throwing when the file or
    // folder is already gone.
    fs::permissions(Mapa / "ro.docx", fs::perms::owner_all, ec);
    fs::remove_all(Mapa, ec);
  }
  // Runs the Python checker on the package and parses its output as JSON. When Raspakiraj is
  // given, the package is also unpacked there so tests can read its parts. The paths go inside
  // single quotes on the shell line, so they are expected to hold no single quote.
  json Citaj(const fs::path& Docx, const fs::path& Raspakiraj = {}) {
    const std::string izlaz = Izvrsi("/usr/bin/python3 " ZV_SOURCE_DIR
                                     "/tests/report/provjeri_docx.py '" + Docx.string() + "' '" +
                                     Raspakiraj.string() + "'");
    // json::parse throws if the checker printed anything but one JSON document, and the exception
    // fails the test.
    return json::parse(izlaz);
  }

  fs::path Mapa;
  TUlaz Ulaz;
  TRez Rez;
};

// The entries of a package without a logo, in the order the checker lists them. A logo adds image3
// after them.
const std::vector<std::string> Unosi = {
    "[Content_Types].xml", "_rels/.rels",           "word/_rels/document.xml.rels",
    "word/document.xml",   "word/styles.xml",       "word/footer1.xml",
    "word/settings.xml",   "docProps/core.xml",     "docProps/app.xml",
    "word/media/image1.png", "word/media/image2.png"};

TEST_F(Izvjestaj, PaketSLogomIBezNjega) {
  const fs::path s = Mapa / "s.docx", bez = Mapa / "bez.docx";
  SpremiIzvjestaj(s.string(), Ulaz, Rez, PrikvaceniSat());
  SpremiIzvjestaj(bez.string(), Ulaz, Rez, PrikvaceniSat(), BezLoga);

  const json js = Citaj(s), jb = Citaj(bez);
  std::vector<std::string> sLogom = Unosi;
  sLogom.push_back("word/media/image3.png");
  EXPECT_EQ(js["names"].get<std::vector<std::string>>(), sLogom);
  EXPECT_EQ(jb["names"].get<std::vector<std::string>>(), Unosi);
  // A null testzip and empty errors, unresolved and missing lists are what the checker reports for
  // a sound package, with or without a logo.
  for (const json* j : {&js, &jb}) {
    EXPECT_TRUE((*j)["testzip"].is_null());
    EXPECT_TRUE((*j)["errors"].empty()) << (*j)["errors"].dump();
    EXPECT_TRUE((*j)["unresolved"].empty()) << (*j)["unresolved"].dump();
    EXPECT_TRUE((*j)["missing"].empty()) << (*j)["missing"].dump();
  }
  // The logo adds exactly one relationship: 6 with it, 5 without. The other ids do not move, so
  // rId4, rId10 and rId11 name the same parts in both packages, and the logo takes rId12.
  EXPECT_EQ(js["rels"].size(), 6u);
  EXPECT_EQ(jb["rels"].size(), 5u);
  EXPECT_EQ(jb["rels"]["rId4"], "settings.xml");
  EXPECT_EQ(js["rels"]["rId12"], "media/image3.png");
  EXPECT_EQ(jb["rels"]["rId10"], "media/image1.png");
  EXPECT_EQ(jb["rels"]["rId11"], "media/image2.png");

  // unzip -t reads the archive a second, independent way; exit status 0 means every entry tested
  // sound.
  EXPECT_EQ(std::system(("unzip -tq '" + s.string() + "' >/dev/null 2>&1").c_str()), 0);
}

TEST_F(Izvjestaj, NaslovniBlokILogo) {
  const fs::path s = Mapa / "s.docx", r = Mapa / "r";
  SpremiIzvjestaj(s.string(), Ulaz, Rez, PrikvaceniSat());
  Citaj(s, r);
  const std::string dok = Procitaj(r / "word/document.xml");
  EXPECT_NE(dok.find("<w:t xml:space=\"preserve\">Stup: </w:t></w:r><w:r><w:t "
                     "xml:space=\"preserve\">S1</w:t>"),
            std::string::npos);
  EXPECT_NE(dok.find("Datum: </w:t></w:r><w:r><w:t xml:space=\"preserve\">05.03.2024.</w:t>"),
            std::string::npos);
  EXPECT_NE(dok.find("HRN EN 1992-1-1, točke 6.4 i 9.4.3"), std::string::npos);
  // Logo 943 x 200 px at 5.5 cm: 1980000 / 943 * 200 = 419936.37... EMU.
  TRaster logo;
  ASSERT_TRUE(UcitajBitmapu("LOGO", logo));
  ASSERT_EQ(logo.Sirina, 943);
  ASSERT_EQ(logo.Visina, 200);
  // 5.5 cm is 1980000 EMU at 360000 EMU per centimetre; the height is truncated, not rounded, to
  // 419936.
  EXPECT_NE(dok.find("cx=\"1980000\" cy=\"419936\""), std::string::npos);
  EXPECT_NE(dok.find("r:embed=\"rId12\""), std::string::npos);
  // The logo comes first in the body but keeps number 3.
  EXPECT_LT(dok.find("r:embed=\"rId12\""), dok.find("Proračun armature za proboj"));
  EXPECT_LT(dok.find("r:embed=\"rId10\""), dok.find("r:embed=\"rId11\""));

  // Without a label the whole "Stup: " line is left out while the date line stays.
  Ulaz.Oznaka.clear();
  SpremiIzvjestaj(s.string(), Ulaz, Rez, PrikvaceniSat());
  Citaj(s, Mapa / "r2");
  const std::string bezOznake = Procitaj(Mapa / "r2/word/document.xml");
  EXPECT_EQ(bezOznake.find("Stup: "), std::string::npos);
  EXPECT_NE(bezOznake.find("Datum: "), std::string::npos);
}

TEST_F(Izvjestaj, DijeloviProlazeSheme) {
  const fs::path s = Mapa / "s.docx", r = Mapa / "r";
  SpremiIzvjestaj(s.string(), Ulaz, Rez, PrikvaceniSat());
  Citaj(s, r);
  for (const char* dio : {"[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels",
                          "word/document.xml", "word/styles.xml", "word/footer1.xml",
                          "word/settings.xml"}) {
    const auto p = zvtest::ProvjeriShemom(Procitaj(r / dio));
    // When the validator cannot run, the whole test is skipped rather than failed. GTEST_SKIP
    // returns from the test, so nothing after it is checked.
    if (p.Preskocena) GTEST_SKIP() << p.Poruka;
    EXPECT_TRUE(p.Prosla) << dio << ": " << p.Poruka;
  }
  // app.xml is checked against the extended-properties schema, named here explicitly.
  const auto app = zvtest::ProvjeriShemom(Procitaj(r / "docProps/app.xml"),
                                          "shared-documentPropertiesExtended.xsd");
  EXPECT_TRUE(app.Prosla) << app.Poruka;
  // The core properties schema imports Dublin Core from the web; its reader checks it.
  EXPECT_TRUE(zvtest::ProvjeriOblik(Procitaj(r / "docProps/core.xml")).Prosla);
  for (const char* slika : {"word/media/image1.png", "word/media/image2.png",
                            "word/media/image3.png"}) {
    QImage img;
    EXPECT_TRUE(img.load(QString::fromStdString((r / slika).string()), "PNG")) << slika;
  }
  // The first media entry must be 2400 pixels wide.
  QImage plan((r / "word/media/image1.png").string().c_str());
  EXPECT_EQ(plan.width(), 2400);
}

// What Word and python-docx read off the package: title, times, compatibility mode, footer.
TEST_F(Izvjestaj, SvojstvaDokumentaIPodnozje) {
  const fs::path s = Mapa / "s.docx", r = Mapa / "r";
  SpremiIzvjestaj(s.string(), Ulaz, Rez, PrikvaceniSat());
  Citaj(s, r);
  int rc = -1;
  const std::string svojstva = Izvrsi(
      "/usr/bin/python3 -c \"import docx,sys; p=docx.Document(sys.argv[1]).core_properties; "
      "print(p.title); print(p.author); print(p.created.isoformat()); "
      "print(p.modified.isoformat())\" '" + s.string() + "' 2>&1", &rc);
  // Only a missing python-docx module skips the test; any other failure of the script fails it.
  if (rc != 0 && svojstva.find("No module named") != std::string::npos)
    GTEST_SKIP() << "no python3-docx";
  ASSERT_EQ(rc, 0) << svojstva;
  // The core properties hold the pinned time in UTC, so the expected text is formatted by gmtime_r
  // from the same time_t. The empty second line is the author, since no project data is given.
  const std::time_t sat = PrikvaceniSat();
  std::tm t{};
  gmtime_r(&sat, &t);
  char utc[32];
  std::strftime(utc, sizeof utc, "%Y-%m-%dT%H:%M:%S", &t);
  EXPECT_EQ(svojstva, "Proračun armature za proboj – S1\n\n" + std::string(utc) + "\n" +
                          std::string(utc) + "\n");

  EXPECT_NE(Procitaj(r / "docProps/app.xml").find("<Application>Zelvarinta</Application>"),
            std::string::npos);
  EXPECT_NE(Procitaj(r / "word/settings.xml").find("w:name=\"compatibilityMode\""),
            std::string::npos);
  const std::string podnozje = Procitaj(r / "word/footer1.xml");
  // The footer reads PAGE, then the text " od ", then NUMPAGES, so a page shows as "n od m".
  EXPECT_LT(podnozje.find(" PAGE "), podnozje.find("> od <"));
  EXPECT_LT(podnozje.find("> od <"), podnozje.find(" NUMPAGES "));
  EXPECT_NE(Procitaj(r / "word/document.xml").find("Zelvarinta 1."), std::string::npos);
}

TPodaciProjekta PodaciPrimjera() {
  TPodaciProjekta p;
  p.Naziv = "Stambena zgrada Lanište";
  p.Lokacija = "Zagreb";
  p.Narucitelj = "Investitor d.o.o.";
  p.Projektant = "Ana Anić";
  p.Kontrolor = "Ivo Ivić";
  p.Tvrtka = "Projektni biro d.o.o.";
  p.BrojProjekta = "P-17/2024";
  return p;  // no revision: its line is left out
}

// With the project's data: page 1 lists them under the title, the designer is the
// author, the signature block ends the report; every part stays schema-valid.
TEST_F(Izvjestaj, PodaciProjektaIPotpisi) {
  const fs::path s = Mapa / "s.docx", r = Mapa / "r";
  const TPodaciProjekta p = PodaciPrimjera();
  SpremiIzvjestaj(s.string(), Ulaz, Rez, PrikvaceniSat(), nullptr, nullptr, &p);
  const json z = Citaj(s, r);
  EXPECT_TRUE(z["errors"].empty()) << z["errors"].dump();
  const std::string dok = Procitaj(r / "word/document.xml");
  // Each label is searched from where the previous one was found, so the loop checks their order
  // as well as their presence, starting at the title.
  std::size_t pos = dok.find("Proračun armature za proboj");
  for (const char* t : {"Projekt: ", "Stambena zgrada Lanište", "Lokacija: ", "Naručitelj: ",
                        "Broj projekta: ", "P-17/2024", "Projektant: ", "Ana Anić", "Kontrolor: ",
                        "Tvrtka: ", "Stup: ", "Datum: ", "1. Ulazni podaci"}) {
    const std::size_t p2 = dok.find(t, pos);
    ASSERT_NE(p2, std::string::npos) << t;
    pos = p2;
  }
  EXPECT_EQ(dok.find("Revizija"), std::string::npos);
  // the block after the last drawing: the line to sign on under each name
  const std::size_t potpisi = dok.rfind("<w:tbl>");
  EXPECT_LT(dok.rfind("<w:drawing>"), potpisi);
  const std::string blok = dok.substr(potpisi);
  EXPECT_EQ(blok.find("<w:drawing>"), std::string::npos);
  // cantSplit keeps the block on one page. The two single bottom borders are the lines to sign on,
  // one under each name.
  EXPECT_NE(blok.find("<w:cantSplit/>"), std::string::npos);
  int crte = 0;
  for (std::size_t i = blok.find("<w:bottom w:val=\"single\""); i != std::string::npos;
       i = blok.find("<w:bottom w:val=\"single\"", i + 1))
    ++crte;
  EXPECT_EQ(crte, 2);
  ZV_OCEKUJ_VALJAN_DIO(dok);

  const std::string izlaz = Izvrsi("/usr/bin/python3 " ZV_SOURCE_DIR "/tests/report/citaj_docx.py '" +
                                   s.string() + "' 2>&1");
  // Parsing without exceptions and checking is_discarded lets the script's raw output show when it
  // printed no JSON.
  const json d = json::parse(izlaz, nullptr, false);
  ASSERT_FALSE(d.is_discarded()) << izlaz;
  // The names sit in the outer columns around an empty middle column. Only the designer's side
  // carries the date.
  EXPECT_EQ(d["tablice"].back(), json({{"Projektant", "", "Kontrolor"},
                                       {"Ana Anić", "", "Ivo Ivić"},
                                       {"Datum: 05.03.2024.", "", "Datum: "},
                                       {"", "", ""},
                                       {"potpis", "", "potpis"}}));
  int rc = -1;
  const std::string autor = Izvrsi("/usr/bin/python3 -c \"import docx,sys; "
                                   "print(docx.Document(sys.argv[1]).core_properties.author)\" '" +
                                       s.string() + "' 2>&1",
                                   &rc);
  ASSERT_EQ(rc, 0) << autor;
  EXPECT_EQ(autor, "Ana Anić\n");
  EXPECT_TRUE(zvtest::ProvjeriOblik(Procitaj(r / "docProps/core.xml")).Prosla);

  // Without data, or with every field empty, the report is the one of a single column.
  const fs::path bez = Mapa / "bez.docx", prazno = Mapa / "prazno.docx";
  SpremiIzvjestaj(bez.string(), Ulaz, Rez, PrikvaceniSat());
  const TPodaciProjekta nista;
  SpremiIzvjestaj(prazno.string(), Ulaz, Rez, PrikvaceniSat(), nullptr, nullptr, &nista);
  // An all-empty TPodaciProjekta must give the same bytes as passing none, so empty fields add
  // nothing to the report, not even an empty block.
  EXPECT_EQ(Procitaj(bez), Procitaj(prazno));
  Citaj(bez, Mapa / "rb");
  const std::string bezDok = Procitaj(Mapa / "rb/word/document.xml");
  EXPECT_EQ(bezDok.find("Projektant"), std::string::npos);
  EXPECT_EQ(bezDok.find("potpis"), std::string::npos);
}

TEST_F(Izvjestaj, DrugiIzvjestajJednakPrvom) {
  const fs::path a = Mapa / "a.docx", b = Mapa / "b.docx";
  SpremiIzvjestaj(a.string(), Ulaz, Rez, PrikvaceniSat());
  SpremiIzvjestaj(b.string(), Ulaz, Rez, PrikvaceniSat());
  // Two writes of the same input at the same pinned time must give identical bytes, so nothing in
  // the package may depend on the run beyond the time passed in.
  EXPECT_EQ(Procitaj(a), Procitaj(b));
  // Writing over an existing report replaces it completely.
  const std::string prvi = Procitaj(a);
  Ulaz.Oznaka = "S2";
  SpremiIzvjestaj(a.string(), Ulaz, Rez, PrikvaceniSat());
  EXPECT_NE(Procitaj(a), prvi);
  // After the overwrite only .docx files are left, so no temporary file remains beside the target.
  for (const auto& e : fs::directory_iterator(Mapa))
    EXPECT_EQ(e.path().extension(), ".docx") << e.path();
}

TEST_F(Izvjestaj, PandocCitaPoglavljaIFormule) {
  if (std::system("command -v pandoc >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pandoc";
  const fs::path s = Mapa / "s.docx";
  SpremiIzvjestaj(s.string(), Ulaz, Rez, PrikvaceniSat());
  int rc = -1;
  const std::string tex = Izvrsi("pandoc -f docx -t latex '" + s.string() + "' 2>&1", &rc);
  ASSERT_EQ(rc, 0) << tex;
  // pos moves only on a hit, so a missing heading is reported while the next one is still searched
  // from the last found place.
  size_t pos = 0;
  for (const char* naslov : {"Ulazni podaci", "Crteži"}) {
    const size_t p = tex.find(naslov, pos);
    EXPECT_NE(p, std::string::npos) << naslov;
    if (p != std::string::npos) pos = p;
  }
  // \frac shows that fractions came through as math, and \section shows that the chapter headings
  // became sections.
  EXPECT_NE(tex.find("\\frac"), std::string::npos);
  EXPECT_NE(tex.find("\\section"), std::string::npos);
}

// The chapters follow the governing combination; its table sits in chapter 1.
TEST_F(Izvjestaj, KombinacijeUPoglavljuUlaza) {
  // Two combinations go in, and Mjerodavna must be 1, which is ULS2. The checks below expect its
  // 650 and 120 in the input table, so the moment makes ULS2 govern even though ULS1 has the
  // larger VEd of 700.
  Ulaz.BetaNacin = bnIzMomenata;
  Ulaz.Kombinacije = {{"ULS1", 700, 0, 0}, {"ULS2", 650, 120, 0}};
  ProracunajKombinacije(Ulaz, Rez);
  ASSERT_EQ(Rez.Mjerodavna, 1);
  const fs::path s = Mapa / "s.docx", r = Mapa / "r";
  SpremiIzvjestaj(s.string(), Ulaz, Rez, PrikvaceniSat());
  EXPECT_TRUE(Citaj(s, r)["errors"].empty());
  const std::string dok = Procitaj(r / "word/document.xml");
  const auto tablica = dok.find("Kombinacije opterećenja");
  ASSERT_NE(tablica, std::string::npos);
  EXPECT_LT(tablica, dok.find("2. Proračunske"));
  // the input table shows the governing VEd and Mx
  EXPECT_LT(dok.find(">650,0<"), tablica);
  EXPECT_LT(dok.find(">120,0<"), tablica);
  // The first 700,0 lies at or after the combinations table, so that value appears only there and
  // not in the input table.
  EXPECT_EQ(dok.find(">700,0<"), dok.find(">700,0<", tablica));
  ZV_OCEKUJ_VALJAN_DIO(dok);
}

TEST_F(Izvjestaj, NeuspjehNeOstavljaDjelomicnuDatoteku) {
  // A folder that does not exist.
  const fs::path nema = Mapa / "nema" / "x.docx";
  try {
    SpremiIzvjestaj(nema.string(), Ulaz, Rez, PrikvaceniSat());
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(nema.string()), std::string::npos) << e.what();
  }
  // A missing parent folder is never created by the writer.
  EXPECT_FALSE(fs::exists(Mapa / "nema"));

  // A target that is a folder.
  fs::create_directories(Mapa / "mapa.docx");
  EXPECT_THROW(SpremiIzvjestaj((Mapa / "mapa.docx").string(), Ulaz, Rez, PrikvaceniSat()),
               std::runtime_error);
  // A target that is a folder must stay a folder; the writer neither removes it nor writes into
  // it.
  EXPECT_TRUE(fs::is_directory(Mapa / "mapa.docx"));

  // A read-only target stays as it was.
  const fs::path ro = Mapa / "ro.docx";
  { std::ofstream(ro) << "stari izvjestaj"; }
  fs::permissions(ro, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_THROW(SpremiIzvjestaj(ro.string(), Ulaz, Rez, PrikvaceniSat()), std::runtime_error);
  // The failed write leaves the read-only file's old content intact.
  EXPECT_EQ(Procitaj(ro), "stari izvjestaj");

  size_t n = 0;
  for (const auto& e : fs::directory_iterator(Mapa)) {
    ++n;
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
  }
  // Exactly two entries remain, mapa.docx and ro.docx, and none has a .tmp name, so no failed
  // write leaves a temporary file behind.
  EXPECT_EQ(n, 2u);
}

}  // namespace
