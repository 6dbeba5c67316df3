/*
 * Checks that a project survives a save and a reload unchanged, and that its JSON names the format
 * and version and writes enumerators by name. It also checks that missing keys fall back to
 * ZadaniUlaz, and that every kind of bad file raises TGreskaUlaza naming the file and the place.
 * The model tests drive TModelProjekta through Otvori and Spremi. They then check that a failure
 * leaves its project, column count, selection, changed flag and file name untouched. Each test
 * that touches disk works in its own TPrivremenaMapa folder, which is removed when the test ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>


#include "engine/polja_ulaza.h"
#include "projekt/datoteka_projekta.h"
#include "projekt/json_ulaz.h"
#include "projekt/ulazi.h"
#include "projekt/model_projekta.h"

namespace fs = std::filesystem;

namespace {

// A folder of the test's own, gone when the test ends.
struct TPrivremenaMapa {
  // The name ends in a number from std::random_device, so two runs are unlikely to share a folder.
  fs::path Put;
  explicit TPrivremenaMapa(const std::string& Ime)
      : Put(fs::path(testing::TempDir()) /
            ("zv_projekt_" + Ime + "_" + std::to_string(std::random_device{}()))) {
    // A leftover folder of the same name is cleared first; otherwise old files would stay in it
    // and the directory count in AFailedSaveNamesTheFileAndChangesNothing would be off.
    fs::remove_all(Put);
    fs::create_directories(Put);
  }
  // The error_code overload keeps a failed removal from throwing out of a destructor, which would
  // end the program.
  ~TPrivremenaMapa() {
    std::error_code greska;
    fs::remove_all(Put, greska);
  }
  // A copy would remove the same folder a second time, and the first removal would leave the other
  // copy naming a folder that is gone.
  TPrivremenaMapa(const TPrivremenaMapa&) = delete;
  TPrivremenaMapa& operator=(const TPrivremenaMapa&) = delete;
  // The conversion lets a test bind `const fs::path&` straight to the folder and join file names
  // onto it.
  operator const fs::path&() const { return Put; }
};

void Pisi(const fs::path& Datoteka, const std::string& Tekst) {
  // The temporary stream writes the bytes unchanged in binary mode, and it is flushed and closed
  // at the end of the statement, before the file is opened.
  std::ofstream(Datoteka, std::ios::binary) << Tekst;
}

std::string Citaj(const fs::path& Datoteka) {
  // The whole file is read in binary, so two saves can be compared byte for byte.
  std::ifstream tok(Datoteka, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(tok), std::istreambuf_iterator<char>{});
}

// Numbers that lose their last bits in any shortened decimal form.
TProjekt NeugodanProjekt() {
  TProjekt p;
  p.Podaci = {"Stambena zgrada \"Lipa\"", "Zagreb, Ilica 1", "Naručitelj d.o.o.", "I. Ivić",
              "K. Kontrolić", "Biro", "P-17/2026", "B"};
  TUlaz a = ZadaniUlaz();
  // A label with an en dash and č/ž, so the text must pass through as UTF-8.
  a.Oznaka = "S1 – č/ž";
  a.Oblik = obOkrugli;
  a.Polozaj = poKutni;
  a.BetaNacin = bnIzMomenata;
  a.VrstaArmature = vaVilice;
  // 0.1 + 0.2 is 0.30000000000000004, not 0.3; a value printed to 17 significant digits or fewer
  // but cut short would read back as a different double.
  a.VEd = 0.1 + 0.2;
  a.Mx = 1.0 / 3.0;
  // Negative zero equals zero under ==, so only its sign bit shows whether the round trip kept it.
  a.My = -0.0;
  // The double just above 450 differs from it only in the last bit of the mantissa.
  a.D = std::nextafter(450.0, 1000.0);
  // 5e-324 is the smallest denormal and 1.7976931348623157e308 the largest finite double, the two
  // ends of the range.
  a.sigmaCp = 5e-324;
  a.gamaC = 1.7976931348623157e308;
  a.Kombinacije = {{"ULS 1", 700.1, 1.0 / 7.0, 0}, {"ULS 2 – š", 650, 0, -12.5}};
  a.Otvori = {{voPravokutni, 600, 0.1, 300, 300, 0}, {voOkrugli, -500, 400, 0, 0, 200.3}};
  TUlaz b = ZadaniUlaz();
  // A column with an empty label and otherwise default values.
  b.Oznaka = "";
  TUlaz t = ZadaniUlaz();
  t.Oznaka = "T1";
  // Only this column is a footing, so only it carries Bx and By.
  t.Element = elTemelj;
  t.Bx = 2900.1;
  t.By = std::nextafter(2600.0, 0.0);
  t.Kombinacije = {{"ULS 1", 1815, 0, 1.0 / 3.0}};
  p.Stupovi = {a, b, t};
  return p;
}

}  // namespace

TEST(DatotekaProjekta, SavingThenOpeningGivesBackTheSameProjectBitForBit) {
  const TPrivremenaMapa privremena("povrat");
  const fs::path& mapa = privremena;
  const TProjekt p = NeugodanProjekt();
  SpremiProjekt((mapa / "a.zelvarinta").string(), p);
  const TProjekt q = UcitajProjekt((mapa / "a.zelvarinta").string());
  EXPECT_EQ(q.Podaci, p.Podaci);
  ASSERT_EQ(q.Stupovi.size(), p.Stupovi.size());
  // Field-by-field equality through IstiUlaz for each of the three columns.
  for (std::size_t i = 0; i < p.Stupovi.size(); ++i) EXPECT_TRUE(IstiUlaz(q.Stupovi[i], p.Stupovi[i])) << i;
  // Checked on its own because == cannot tell -0.0 from 0.0.
  EXPECT_TRUE(std::signbit(q.Stupovi[0].My));
  // Saved again, the text is the same: nothing drifts from one save to the next.
  SpremiProjekt((mapa / "b.zelvarinta").string(), q);
  EXPECT_EQ(Citaj(mapa / "a.zelvarinta"), Citaj(mapa / "b.zelvarinta"));
}

TEST(DatotekaProjekta, TheFileNamesItsFormatAndWritesEnumeratorsAsNames) {
  const auto dok = nlohmann::json::parse(ProjektUTekst(NeugodanProjekt()));
  EXPECT_EQ(dok["Format"], "zelvarinta-projekt");
  EXPECT_EQ(dok["Verzija"], 1);
  EXPECT_EQ(dok["Projekt"]["BrojProjekta"], "P-17/2026");
  const auto& s = dok["Stupovi"][0];
  EXPECT_EQ(s["Oblik"], "obOkrugli");
  EXPECT_EQ(s["Polozaj"], "poKutni");
  EXPECT_EQ(s["BetaNacin"], "bnIzMomenata");
  EXPECT_EQ(s["VrstaArmature"], "vaVilice");
  // a slab has no footing keys (Element, Bx, By)
  const std::size_t polja = PoljaUlaza.size() - 2;
  // For the first column, with N = PoljaUlaza.size(): 5 + (N − 2) + 2 = N + 5 keys. The second
  // column has empty lists and so N + 3; the footing has N + 7.
  EXPECT_EQ(s.size(), 5 + polja + 2);  // and the lists Kombinacije, Otvori
  // A circular opening is written with x, y and D only; the rectangle's fields do not appear.
  EXPECT_EQ(s["Otvori"][1], nlohmann::json::parse(R"({"x": -500, "y": 400, "D": 200.3})"));
  EXPECT_EQ(dok["Stupovi"][1].size(), 5 + polja);  // no lists: no keys
  const auto& t = dok["Stupovi"][2];
  EXPECT_EQ(t["Element"], "elTemelj");
  EXPECT_EQ(t["Bx"], 2900.1);
  // The footing has one key more than a slab before the PoljaUlaza keys, all of PoljaUlaza
  // including Bx and By, and only Kombinacije, since its Otvori is empty.
  EXPECT_EQ(t.size(), 6 + PoljaUlaza.size() + 1);
}

TEST(DatotekaProjekta, MissingKeysTakeTheDefaults) {
  const TProjekt p = ProjektIzJsona(nlohmann::json::parse(
      R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{"Oznaka": "S5", "VEd": 321}]})"));
  // With no "Projekt" key, the project data are all default-constructed.
  EXPECT_EQ(p.Podaci, TPodaciProjekta{});
  ASSERT_EQ(p.Stupovi.size(), 1u);
  TUlaz ocekivano = ZadaniUlaz();
  ocekivano.Oznaka = "S5";
  ocekivano.VEd = 321;
  EXPECT_TRUE(IstiUlaz(p.Stupovi[0], ocekivano));
}

// Every kind of bad file: a clear message naming the place, and the project
// open in the model stays exactly as it was.
TEST(DatotekaProjekta, ABadFileIsNamedAndLeavesTheOpenProjectAsItWas) {
  const TPrivremenaMapa privremena("lose");
  const fs::path& mapa = privremena;
  const std::string glava = R"({"Format": "zelvarinta-projekt", "Verzija": 1, )";
  // In the first case the error sits at row 2, column 16: the second comma after `  "Verzija": 1`.
  // The last cases check that a value too large for a double still names the column by number and
  // label, even when "Oznaka" comes after the bad value.
  const struct {
    const char* Tekst;
    const char* Poruka;
  } slucajevi[] = {
      {"{\"Format\": \"zelvarinta-projekt\",\n  \"Verzija\": 1,,}", "retku 2, stupcu 16"},
      {R"({"Format": "nesto-drugo", "Verzija": 1})", "nije datoteka projekta"},
      {R"([{"VEd": 700}])", "nije datoteka projekta"},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 2, "Stupovi": []})", "novijoj verziji"},
      {R"({"Format": "zelvarinta-projekt", "Verzija": "1"})", "\"Verzija\""},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupci": []})", "nepoznat ključ \"Stupci\""},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Projekt": {"Ime": "x"}})",
       "\"Projekt\": nepoznat ključ \"Ime\""},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Projekt": {"Naziv": 5}})",
       "ključ \"Naziv\": očekuje se tekst"},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": {}})", "očekuje se niz"},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{}, {"Oznaka": "S2", "fck": "30"}]})",
       "stup 2 (S2): ključ \"fck\": očekuje se broj"},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{"Oznaka": "S9", "fkc": 30}]})",
       "stup 1 (S9): nepoznat ključ \"fkc\""},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{"Oblik": "obTrokutni"}]})",
       "stup 1: ključ \"Oblik\": nepoznato ime"},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 99999999999999999999, "Stupovi": []})", "novijoj verziji"},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 18446744073709551615})", "novijoj verziji"},
      {R"({"Format": "zelvarinta-projekt", "Verzija": -99999999999999999999})", "nepoznata verzija"},
      // beyond a double: the column by number and label (also read after the value), and the key
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{"Oznaka": "S1"}, {"VEd": 1e400, "Oznaka": "S2"}]})",
       "stup 2 (S2): ključ \"VEd\": broj je izvan raspona"},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{"Oznaka": "S1", "Otvori": [{"x": 1, "y": 1e400, "D": 5}]}]})",
       "stup 1 (S1): ključ \"Otvori\", otvor 1: ključ \"y\": broj je izvan raspona"},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{}, {"Kombinacije": [{"Naziv": "A", "VEd": 1e400, "Mx": 2e400}], "cx": 3e400, "Oznaka": "S7"}]})",
       "stup 2 (S7): ključ \"Kombinacije\", element 1: ključ \"VEd\": broj je izvan raspona"},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Projekt": {"Naziv": 1e400}})",
       "\"Projekt\", ključ \"Naziv\": broj je izvan raspona"},
      // a key given twice is not the last one winning
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [], "Stupovi": []})",
       "ključ \"Stupovi\" je naveden dvaput"},
      {R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{"Oznaka": "S1", "VEd": 5000, "VEd": 100}]})",
       "stup 1 (S1): ključ \"VEd\" je naveden dvaput"},
  };
  // After Dodaj the model holds two columns with the second selected, and setting the data marks
  // it changed with no file name; each failed Otvori below must leave all of that as it was.
  TModelProjekta model;
  model.Dodaj();
  TPodaciProjekta podaci;
  podaci.Naziv = "Naziv";
  model.PostaviPodatke(podaci);
  const TProjekt prije = model.Projekt();
  // Every case is written to the same file name, so each Otvori reads only that case's text.
  for (const auto& s : slucajevi) {
    const fs::path datoteka = mapa / "los.zelvarinta";
    Pisi(datoteka, s.Tekst);
    try {
      model.Otvori(datoteka.string());
      // Reached only if Otvori accepted the bad text.
      ADD_FAILURE() << s.Tekst;
    } catch (const TGreskaUlaza& e) {
      const std::string poruka = e.what();
      // The message must carry the file's path as well as the place of the fault.
      EXPECT_NE(poruka.find(datoteka.string()), std::string::npos) << poruka;
      EXPECT_NE(poruka.find(s.Poruka), std::string::npos) << poruka;
    }
    EXPECT_EQ(model.Projekt().Podaci, prije.Podaci);
    ASSERT_EQ(model.BrojStupova(), 2u);
    EXPECT_EQ(model.Odabran(), 1u);
    EXPECT_TRUE(model.Promijenjeno());
    EXPECT_TRUE(model.Datoteka().empty());
  }
  // A file that does not exist raises the same exception type and also leaves the model's columns
  // alone.
  EXPECT_THROW(model.Otvori((mapa / "nema.zelvarinta").string()), TGreskaUlaza);
  EXPECT_EQ(model.BrojStupova(), 2u);
}

TEST(DatotekaProjekta, AFailedSaveNamesTheFileAndChangesNothing) {
  const TPrivremenaMapa privremena("spremanje");
  const fs::path& mapa = privremena;
  const fs::path datoteka = mapa / "p.zelvarinta";
  TModelProjekta model;
  // The first save gives the model a file name and gives the test the old text to compare against
  // after the failed save.
  model.Spremi(datoteka.string());
  const std::string staro = Citaj(datoteka);
  // Adding a column marks the model changed, so the failed save must leave that flag set.
  model.Dodaj();
  // A folder in the way of the target makes the final rename fail, even for root.
  const fs::path zauzeto = mapa / "zauzeto.zelvarinta";
  // The directory holds a file, so it is not empty and cannot be replaced by a rename.
  fs::create_directories(zauzeto / "sadrzaj");
  try {
    model.Spremi(zauzeto.string());
    ADD_FAILURE() << "spremljeno preko mape";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(zauzeto.string()), std::string::npos) << e.what();
  }
  // After the failure the model still points at p.zelvarinta, and the folder holds only
  // p.zelvarinta and zauzeto.zelvarinta, hence the count of 2.
  EXPECT_TRUE(model.Promijenjeno());
  EXPECT_EQ(model.Datoteka(), datoteka.string());
  EXPECT_EQ(Citaj(datoteka), staro);
  EXPECT_TRUE(fs::is_directory(zauzeto / "sadrzaj"));
  // Nothing half-written is left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(mapa), fs::directory_iterator{}), 2);
}

// The headless command reads a project file through the same reader.
TEST(DatotekaProjekta, TheInputReaderTakesAProjectFile) {
  // The project text goes in whole; Niz and Projekt report that it was read as a list of columns
  // from a project file.
  const TUlazi u = UcitajUlaze(ProjektUTekst(NeugodanProjekt()));
  EXPECT_TRUE(u.Niz);
  EXPECT_TRUE(u.Projekt);
  EXPECT_EQ(u.Podaci.Naziv, "Stambena zgrada \"Lipa\"");
  ASSERT_EQ(u.Stupci.size(), 3u);
  EXPECT_TRUE(IstiUlaz(u.Stupci[0], NeugodanProjekt().Stupovi[0]));
  EXPECT_TRUE(IstiUlaz(u.Stupci[2], NeugodanProjekt().Stupovi[2]));
  // A "Format" other than the project's is refused rather than read as columns.
  EXPECT_THROW(UcitajUlaze(R"({"Format": "x"})"), TGreskaUlaza);
}
