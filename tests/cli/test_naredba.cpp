/*
 * Runs the headless command in-process through PokreniCli, with string streams for input, output
 * and errors, and once as the built binary through a shell. Each test feeds JSON (one object, an
 * array of columns or a project file) and checks the exit code, what each stream received and any
 * files written. Expected summaries are not fixed text: Sazetak runs the engine directly and
 * renders it with PrikaziRezultate, so the command's output is compared with the engine's own
 * rendering. Temporary files are named with the process id so parallel runs do not collide, and
 * each test removes them.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <regex>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/naredba.h"
#include "engine/proracun.h"
#include "engine/verzija.h"
#include "report/rezultati.h"
#include "report/sazetak.h"
#include "tests/izvrsi.h"

using nlohmann::json;

namespace {

// The exit code and everything written to each stream, so a test can check that an error left
// standard output empty.
struct Ishod {
  int Kod;
  std::string Izlaz, Greske;
};

// Each call gets fresh local streams, so output never carries over between runs; the default empty
// argument list selects the plain-text summary.
Ishod Pokreni(const std::string& Ulaz, const std::vector<std::string>& Argumenti = {}) {
  std::istringstream ulaz(Ulaz);
  std::ostringstream izlaz, greske;
  const int kod = PokreniCli(Argumenti, ulaz, izlaz, greske);
  return {kod, izlaz.str(), greske.str()};
}

// The expected text for one column: the engine's result rendered line by line, each followed by
// '\n', the form the command prints for a single object.
std::string Sazetak(const TUlaz& u) {
  TRez rez;
  Proracunaj(u, rez);
  std::string t;
  for (const std::string& red : PrikaziRezultate(u, rez)) t += red + "\n";
  return t;
}

// getline drops the last '\n' without adding an empty element: "a\nb\n" gives two lines, which
// keeps the line counts below exact.
std::vector<std::string> Retci(const std::string& t) {
  std::vector<std::string> r;
  std::istringstream s(t);
  for (std::string red; std::getline(s, red);) r.push_back(red);
  return r;
}

// A column the engine rejects: the expected messages in EngineErrorsGoToStderr show that h of 50
// mm breaks both the minimum thickness and a positive effective depth, so it yields two error
// lines.
const char* const Neispravan = R"({"Oznaka": "B", "h": 50})";

}  // namespace

// An empty object takes every value from ZadaniUlaz, so its output must equal the default input's
// summary, with success and nothing on standard error.
TEST(Naredba, EmptyObjectIsTheWorkedExample) {
  const Ishod i = Pokreni("{}");
  EXPECT_EQ(i.Kod, IzlazUspjeh);
  EXPECT_EQ(i.Izlaz, Sazetak(ZadaniUlaz()));
  // headed by the label and VEd
  EXPECT_EQ(Retci(i.Izlaz)[0], "Stup S1");
  EXPECT_EQ(Retci(i.Izlaz)[1], "Sila VEd                            700,0 kN");
  EXPECT_EQ(Retci(i.Izlaz)[22], "Usvojeno: 16 krakova × 3 opsega = 48 kom");
  EXPECT_EQ(i.Greske, "");
}

// An engine rejection is not an input error: it exits with IzlazGreskeProracuna, prints no
// summary, and writes the engine's messages one per line without the "zelvarinta-cli: " prefix
// that input errors carry.
TEST(Naredba, EngineErrorsGoToStderr) {
  const Ishod i = Pokreni(Neispravan);
  EXPECT_EQ(i.Kod, IzlazGreskeProracuna);
  EXPECT_EQ(i.Izlaz, "");
  EXPECT_EQ(i.Greske,
            "Debljina ploče mora biti najmanje 100 mm.\n"
            "Statička visina nije pozitivna: provjerite h, c i promjere šipki.\n");
}

// In an array every summary is headed "=== label ===". The failing middle element sends its header
// and two messages (three lines) to standard error while the others still print; the third has no
// Oznaka and is headed with the default S1.
TEST(Naredba, ArrayHeadsEachSummaryWithItsLabel) {
  const Ishod i =
      Pokreni(R"([{"Oznaka": "A"}, )" + std::string(Neispravan) + R"(, {"VEd": 300}])");
  EXPECT_EQ(i.Kod, IzlazGreskeProracuna);
  TUlaz prvi = ZadaniUlaz(), treci = ZadaniUlaz();
  prvi.Oznaka = "A";
  treci.VEd = 300;
  EXPECT_EQ(i.Izlaz, "=== A ===\n" + Sazetak(prvi) + "=== S1 ===\n" + Sazetak(treci));
  EXPECT_EQ(Retci(i.Greske).at(0), "=== B ===");
  EXPECT_EQ(Retci(i.Greske).size(), 3u);

  // An empty label is replaced by the element's 1-based position, "#1" here.
  EXPECT_EQ(Pokreni(R"([{"Oznaka": ""}])").Izlaz.substr(0, 11), "=== #1 ===\n");
  // A label's control characters never reach the terminal: shown as JSON escapes.
  const Ishod kontrolni = Pokreni(
      R"([{"Oznaka": "S\u001b[2J1\u0007\n\u009b\u007f"}, {"Oznaka": "B\u001b]0;x\u0007", "h": 50}])");
  EXPECT_EQ(Retci(kontrolni.Izlaz).at(0), R"(=== S\u001B[2J1\u0007\u000A\u009B\u007F ===)");
  EXPECT_EQ(Retci(kontrolni.Greske).at(0), R"(=== B\u001B]0;x\u0007 ===)");
  // Every byte of both streams must be '\n' or printable, DEL included among the refused; the C2
  // 9B search rules out the UTF-8 form of the C1 control U+009B.
  for (const std::string& t : {kontrolni.Izlaz, kontrolni.Greske}) {
    for (const char z : t)
      EXPECT_TRUE(z == '\n' || (static_cast<unsigned char>(z) >= 0x20 && z != 0x7F)) << int(z);
    EXPECT_EQ(t.find("\xC2\x9B"), std::string::npos);
  }
  // Two default columns both succeed; an empty array prints nothing and still counts as success.
  EXPECT_EQ(Pokreni("[{}, {}]").Kod, IzlazUspjeh);
  const Ishod prazan = Pokreni("[]");
  EXPECT_EQ(prazan.Kod, IzlazUspjeh);
  EXPECT_EQ(prazan.Izlaz, "");
}

// --json prints one line per element in input order. A rejected column becomes a record with
// Izracunato false and its messages under Greske, so standard error stays empty. VEdN is VEd in
// newtons: 500 kN gives 500000.
TEST(Naredba, JsonLinesInInputOrder) {
  const Ishod i = Pokreni(R"([{"VEd": 500}, )" + std::string(Neispravan) + R"(, {"VEd": 900}])",
                          {"--json"});
  EXPECT_EQ(i.Kod, IzlazGreskeProracuna);
  EXPECT_EQ(i.Greske, "");
  const auto retci = Retci(i.Izlaz);
  ASSERT_EQ(retci.size(), 3u);
  const json prvi = json::parse(retci[0]), drugi = json::parse(retci[1]),
             treci = json::parse(retci[2]);
  EXPECT_EQ(prvi["VEdN"], 500000.0);
  EXPECT_EQ(drugi["Izracunato"], false);
  EXPECT_EQ(drugi["Greske"].size(), 2u);
  EXPECT_EQ(treci["VEdN"], 900000.0);

  const Ishod jedan = Pokreni("{}", {"--json"});
  EXPECT_EQ(jedan.Kod, IzlazUspjeh);
  // A single object under --json gives exactly one line, not an array.
  EXPECT_EQ(Retci(jedan.Izlaz).size(), 1u);
  EXPECT_EQ(json::parse(jedan.Izlaz)["Stanje"], "stPotrebna");
}

// The schedule beside the record: the worked example's 16 rails of 3 studs
// (mass checked by hand in the engine tests), none without a layout.
TEST(Naredba, JsonSpecifikacija) {
  // The second column, with VEd 250, expects a null Specifikacija: no layout, no schedule.
  const auto retci = Retci(Pokreni(R"([{}, {"VEd": 250}])", {"--json"}).Izlaz);
  ASSERT_EQ(retci.size(), 2u);
  const json s = json::parse(retci[0])["Specifikacija"];
  EXPECT_EQ(s["Vrsta"], "vaMozdanici");
  ASSERT_EQ(s["Tipovi"].size(), 1u);
  EXPECT_EQ(s["Tipovi"][0]["Komada"], 16);
  EXPECT_EQ(s["Tipovi"][0]["Sipki"], 3);
  EXPECT_EQ(s["Ukupno"], 48);
  EXPECT_NEAR(s["Masa"].get<double>(), 5.623, 0.0005);
  EXPECT_TRUE(json::parse(retci[1])["Specifikacija"].is_null());
}

// Four kinds of input error: an unknown key, a key of the wrong type, a bad key in an array
// element (named by its 1-based position) and truncated JSON (named by its line). Each must print
// nothing on standard output and exactly one prefixed line on standard error.
TEST(Naredba, InputErrorsExitWithTwoAndNoOutput) {
  const std::pair<std::string, std::string> slucajevi[] = {
      {R"({"foo": 1})", "\"foo\""},
      {R"({"cx": "400"})", "\"cx\""},
      {R"([{}, {"Oblik": 7}])", "element 2 niza: ključ \"Oblik\""},
      {"{\n\"cx\": 400,", "retku 2"},
  };
  // Each case runs without and with --json, so the input-error path does not depend on the output
  // mode.
  for (const auto& [ulaz, dio] : slucajevi)
    for (const std::vector<std::string>& arg : {std::vector<std::string>{},
                                                std::vector<std::string>{"--json"}}) {
      const Ishod i = Pokreni(ulaz, arg);
      EXPECT_EQ(i.Kod, IzlazGreskaUlaza) << ulaz;
      EXPECT_EQ(i.Izlaz, "") << ulaz;
      EXPECT_EQ(i.Greske.find("zelvarinta-cli: "), 0u) << i.Greske;
      EXPECT_NE(i.Greske.find(dio), std::string::npos) << i.Greske;
      EXPECT_EQ(Retci(i.Greske).size(), 1u) << i.Greske;
    }
}

TEST(Naredba, Options) {
  // Options and the file name may come in any order; "--" ends the options, so a following
  // "--json" is taken as the file name, and "-" is kept as a name. A misspelt option or a second
  // file name throws TGreskaUpotrebe.
  EXPECT_EQ(ProcitajOpcije({"--json", "a.json"}).Datoteka, "a.json");
  EXPECT_TRUE(ProcitajOpcije({"a.json", "--json"}).Json);
  EXPECT_EQ(ProcitajOpcije({"--", "--json"}).Datoteka, "--json");
  EXPECT_FALSE(ProcitajOpcije({"--", "--json"}).Json);
  EXPECT_EQ(ProcitajOpcije({"-"}).Datoteka, "-");
  EXPECT_THROW(ProcitajOpcije({"--jsn"}), TGreskaUpotrebe);
  EXPECT_THROW(ProcitajOpcije({"a.json", "b.json"}), TGreskaUpotrebe);

  // --docx without its path is a usage error, and the usage text goes to standard error.
  const Ishod nepoznata = Pokreni("{}", {"--docx"});
  EXPECT_EQ(nepoznata.Kod, IzlazGreskaUlaza);
  EXPECT_EQ(nepoznata.Izlaz, "");
  EXPECT_NE(nepoznata.Greske.find("--docx"), std::string::npos);
  EXPECT_NE(nepoznata.Greske.find("Upotreba:"), std::string::npos);

  // Help needs no input: with empty standard input it prints UputaCli to standard output and
  // succeeds.
  const Ishod pomoc = Pokreni("", {"--help"});
  EXPECT_EQ(pomoc.Kod, IzlazUspjeh);
  EXPECT_EQ(pomoc.Izlaz, UputaCli);
}

// The help speaks of the user's files, not of the program's records, and the short
// and single-dash forms are those the window takes.
TEST(Naredba, HelpAndVersionAsTheWindowTakesThem) {
  const std::string uputa = UputaCli;
  // The names of internal types must not appear in the help text.
  for (const char* unutarnje : {"TUlaz", "TRez"}) EXPECT_EQ(uputa.find(unutarnje), std::string::npos);
  for (const char* dio : {"niz stupova", "datoteku projekta (.zelvarinta)", "-v, --version", "-h, --help"})
    EXPECT_NE(uputa.find(dio), std::string::npos) << dio;
  for (const char* pomoc : {"-h", "--help", "-help"}) EXPECT_EQ(Pokreni("", {pomoc}).Izlaz, UputaCli);
  for (const char* verzija : {"-v", "--version", "-version"})
    EXPECT_EQ(Pokreni("", {verzija}).Izlaz, std::string("Zelvarinta ") + VerzijaPrograma + "\n");
}

// What the library or the system throws reaches the user in Croatian.
TEST(Naredba, SystemFaultsInCroatian) {
  // bad_alloc and a length_error from string allocation both give the memory message; a
  // runtime_error passes its own text through; a logic_error becomes a generic program-error
  // message.
  EXPECT_EQ(PorukaIznimke(std::bad_alloc()), "nema dovoljno memorije");
  EXPECT_EQ(PorukaIznimke(std::length_error("basic_string::_M_create")), "nema dovoljno memorije");
  EXPECT_EQ(PorukaIznimke(std::runtime_error("datoteka se ne može otvoriti")), "datoteka se ne može otvoriti");
  EXPECT_EQ(PorukaIznimke(std::logic_error("vector::_M_range_check")), "neočekivana greška programa");
}

// --version answers before any input is read, in the form packages and scripts expect.
TEST(Naredba, Version) {
  // The input is broken JSON and --json is also given; --version still answers with success, so
  // nothing was parsed.
  const Ishod i = Pokreni("{neispravan", {"--json", "--version"});
  EXPECT_EQ(i.Kod, IzlazUspjeh);
  EXPECT_EQ(i.Izlaz, std::string("Zelvarinta ") + VerzijaPrograma + "\n");
  // The regex pins the version to three dot-separated numbers and one trailing newline.
  EXPECT_TRUE(std::regex_match(i.Izlaz, std::regex("Zelvarinta [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << i.Izlaz;
  EXPECT_EQ(i.Greske, "");
}

TEST(Naredba, ReadsAFile) {
  const auto put = std::filesystem::path(testing::TempDir()) /
                   ("zv_naredba_" + std::to_string(getpid()) + ".json");
  std::ofstream(put) << R"({"VEd": 300})";
  // A file argument replaces standard input, so the "ignored" text must never be parsed.
  const Ishod i = Pokreni("ignored", {put.string()});
  // Removing the file here makes the second run with the same path the missing-file case, whose
  // message must name the path.
  std::filesystem::remove(put);
  TUlaz u = ZadaniUlaz();
  u.VEd = 300;
  EXPECT_EQ(i.Kod, IzlazUspjeh);
  EXPECT_EQ(i.Izlaz, Sazetak(u));

  const Ishod nema = Pokreni("{}", {put.string()});
  EXPECT_EQ(nema.Kod, IzlazGreskaUlaza);
  EXPECT_NE(nema.Greske.find(put.string()), std::string::npos);
  // A directory given as input is refused with the cannot-be-read message rather than treated as
  // empty.
  const Ishod mapa = Pokreni("{}", {testing::TempDir()});
  EXPECT_EQ(mapa.Kod, IzlazGreskaUlaza);
  EXPECT_NE(mapa.Greske.find("ne može pročitati"), std::string::npos) << mapa.Greske;
}

// A combination with the moments governs although its VEd is the smaller.
TEST(Naredba, KombinacijeUJsonu) {
  // ULS2 has the smaller VEd, but with beta taken from the moments its Mx raises the effective
  // shear enough to govern, so Mjerodavna is its 0-based index 1.
  const Ishod i = Pokreni(R"({"BetaNacin": "bnIzMomenata", "Kombinacije": [
      {"Naziv": "ULS1", "VEd": 700}, {"Naziv": "ULS2", "VEd": 650, "Mx": 120}]})",
                          {"--json"});
  EXPECT_EQ(i.Kod, IzlazUspjeh);
  const json j = json::parse(i.Izlaz);
  EXPECT_EQ(j["Mjerodavna"], 1);
  ASSERT_EQ(j["Kombinacije"].size(), 2u);
  const json& k = j["Kombinacije"][1];
  std::vector<std::string> kljucevi;
  // ordered_json keeps keys in the order of the text, so this pins the order in which each
  // combination's fields are written.
  const auto poRedu = nlohmann::ordered_json::parse(i.Izlaz);
  for (const auto& [kljuc, v] : poRedu["Kombinacije"][1].items()) kljucevi.push_back(kljuc);
  EXPECT_EQ(kljucevi, (std::vector<std::string>{"Naziv", "VEd", "Mx", "My", "beta", "BetaVEd",
                                                 "vEd0", "vEd1", "Iskoristenost0",
                                                 "Iskoristenost1", "Iskoristenost"}));
  EXPECT_EQ(k["Naziv"], "ULS2");
  EXPECT_EQ(k["Mx"], 120.0);
  // The column's beta and VEdN come from the governing combination: 650 kN becomes 650000 N.
  EXPECT_EQ(j["beta"], k["beta"]);
  EXPECT_EQ(j["VEdN"], 650000.0);
  // BetaVEd is beta times VEd in kN, and the comparison is exact, so both sides must be computed
  // the same way.
  EXPECT_EQ(k["BetaVEd"].get<double>(), k["beta"].get<double>() * 650);
  EXPECT_EQ(k["Iskoristenost1"].get<double>(), j["vEd1"].get<double>() / j["vRdcs"].get<double>());
  // the governing combination's η is the column's
  EXPECT_EQ(k["Iskoristenost"], j["Iskoristenost"]);
  EXPECT_EQ(k["Iskoristenost"].get<double>(), j["vEd1"].get<double>() / j["kMaxVRdc"].get<double>());

  // A non-positive VEd in one combination rejects the whole column, and the message quotes that
  // combination's name.
  const Ishod odbijen = Pokreni(
      R"({"Kombinacije": [{"Naziv": "ULS1", "VEd": 700}, {"Naziv": "ULS2", "VEd": -1}]})");
  EXPECT_EQ(odbijen.Kod, IzlazGreskeProracuna);
  EXPECT_EQ(odbijen.Greske, "Kombinacija \"ULS2\": Sila VEd mora biti veća od 0.\n");
}

// The sample table: S1 of the input gets its combinations, S2 and S3 are new columns.
TEST(Naredba, ReakcijeIzTablice) {
  const std::string tablica = ZV_SOURCE_DIR "/examples/reakcije.csv";
  const Ishod i = Pokreni(R"({"Oznaka": "S1", "h": 300})", {"--json", "--reactions", tablica});
  EXPECT_EQ(i.Kod, IzlazUspjeh) << i.Greske;
  const auto retci = Retci(i.Izlaz);
  ASSERT_EQ(retci.size(), 3u);
  const json s1 = json::parse(retci[0]), s3 = json::parse(retci[2]);
  EXPECT_EQ(s1["d"], 254.0);  // the input's own slab
  EXPECT_EQ(s1["Kombinacije"].size(), 3u);
  EXPECT_EQ(s1["Kombinacije"][0]["Naziv"], "ULS1 1,35G+1,5Q");
  EXPECT_EQ(s1["Kombinacije"][2]["Mx"], 20.0);
  EXPECT_EQ(s1["BetaSlucaj"], "bsPriblizno");
  EXPECT_EQ(s3["BetaSlucaj"], "bsDvoosni");  // a new column takes beta from the moments
  EXPECT_EQ(s3["Mjerodavna"], 1);
  EXPECT_EQ(s3["Kombinacije"][1]["VEd"], 455.2);

  // new columns make a list: headed summaries
  const Ishod sazetak = Pokreni("{}", {"--reactions", tablica});
  EXPECT_EQ(sazetak.Kod, IzlazUspjeh);
  EXPECT_EQ(Retci(sazetak.Izlaz).at(0), "=== S1 ===");

  // A table with a negative VEd is an input error naming the file and row 3, counting the header
  // as row 1.
  const auto los = std::filesystem::path(testing::TempDir()) /
                   ("zv_reakcije_" + std::to_string(getpid()) + ".csv");
  std::ofstream(los) << "Stup;Kombinacija;VEd\nS1;A;700\nS1;B;-700\n";
  const Ishod greska = Pokreni("{}", {"--reactions", los.string()});
  std::filesystem::remove(los);
  EXPECT_EQ(greska.Kod, IzlazGreskaUlaza);
  EXPECT_EQ(greska.Izlaz, "");
  EXPECT_EQ(greska.Greske, "zelvarinta-cli: Tablica reakcija \"" + los.string() +
                               "\", redak 3: VEd mora biti veći od 0.\n");
  // --reactions without its path is an input error as well.
  EXPECT_EQ(Pokreni("{}", {"--reactions"}).Kod, IzlazGreskaUlaza);
}

// The built program itself, through a shell: exit codes and streams.
TEST(Naredba, BinaryEndToEnd) {
  // The test is skipped when the binary was not built. Input, output and error are redirected to
  // temporary files, and a run killed by a signal gives -1, which matches no expected code.
  const std::string program = std::string(ZV_BINARY_DIR) + "/cli/zelvarinta-cli";
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "not built: " << program;
  const auto mapa = std::filesystem::path(testing::TempDir());
  const std::string pid = std::to_string(getpid());
  const auto ulaz = (mapa / ("zv_e2e_ulaz_" + pid + ".json")).string();
  const auto izlaz = (mapa / ("zv_e2e_izlaz_" + pid + ".txt")).string();
  const auto greske = (mapa / ("zv_e2e_greske_" + pid + ".txt")).string();
  const auto pokreni = [&](const std::string& tekst, const std::string& argumenti,
                           const std::string& okolina = "") {
    std::ofstream(ulaz, std::ios::binary) << tekst;
    // okolina is put before the program so a case can run it under env with variables removed.
    const int s = std::system((okolina + program + " " + argumenti + " < " + ulaz + " > " + izlaz +
                               " 2> " + greske)
                                  .c_str());
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  };
  const auto procitaj = [](const std::string& put) {
    std::ifstream f(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };

  EXPECT_EQ(pokreni("{}", ""), 0);
  EXPECT_EQ(procitaj(izlaz), Sazetak(ZadaniUlaz()));
  EXPECT_EQ(pokreni("{}", "--json -"), 0);
  EXPECT_EQ(json::parse(procitaj(izlaz))["Stanje"], "stPotrebna");
  // The binary's codes are 1 for engine errors and 2 for input and usage errors, matching the
  // in-process constants.
  EXPECT_EQ(pokreni(Neispravan, ""), 1);
  EXPECT_NE(procitaj(greske).find("Debljina ploče"), std::string::npos);
  EXPECT_EQ(pokreni("{\"foo\": 1}", ""), 2);
  EXPECT_NE(procitaj(greske).find("\"foo\""), std::string::npos);
  EXPECT_EQ(pokreni("{}", "--nepoznata"), 2);

  // Without a desktop session (no XDG_RUNTIME_DIR) a successful run with pictures
  // and a report says nothing on standard error and exits 0, also when sanitized:
  // the program carries its own suppression of fontconfig's caches, which live until exit.
  const auto slika = (mapa / ("zv_e2e_" + pid + ".png")).string();
  const auto docx = (mapa / ("zv_e2e_" + pid + ".docx")).string();
  EXPECT_EQ(pokreni("{}", "--plan " + slika + " --docx " + docx,
                    "env -u XDG_RUNTIME_DIR -u LSAN_OPTIONS "),
            0);
  EXPECT_EQ(procitaj(greske), "");
  EXPECT_EQ(procitaj(izlaz), Sazetak(ZadaniUlaz()));
  for (const auto& p : {ulaz, izlaz, greske, slika, docx}) std::filesystem::remove(p);
}

// A project's labels are one in NFC, as in the window: the decomposed "Č1" is renamed
// and said, one row of reactions loads one column, and the file names hold neither a
// second spelling of a name nor a direction override.
TEST(Naredba, OznakeProjektaJedinstveneUNfc) {
  namespace fs = std::filesystem;
  const fs::path mapa = fs::path(testing::TempDir()) / ("zv_nfc_" + std::to_string(getpid()));
  fs::remove_all(mapa);
  fs::create_directories(mapa);
  // slozeno is a precomposed Č with "1"; rastavljeno spells the same letter as C plus a combining
  // caron, equal in NFC; obrnuto contains U+202E, a right-to-left override.
  const std::string slozeno = "\u010C1", rastavljeno = "C\u030C1", obrnuto = "S1\u202Excod.exe";
  const std::string projekt = R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{"Oznaka": ")" +
                              slozeno + R"("}, {"Oznaka": ")" + rastavljeno + R"("}, {"Oznaka": ")" + obrnuto +
                              R"("}]})";
  const fs::path tablica = mapa / "r.csv";
  // The reaction row uses the decomposed spelling, and it must load onto one column only.
  std::ofstream(tablica) << "Stup;Kombinacija;VEd\n" << rastavljeno << ";ULS;812\n";
  const Ishod i = Pokreni(projekt, {"--json", "--reactions", tablica.string(), "--dxf", (mapa / "d").string()});
  EXPECT_EQ(i.Kod, IzlazUspjeh) << i.Greske;
  // Only the second, decomposed label is renamed, by appending " (2)", and the message shows both
  // forms as the input gave them.
  EXPECT_EQ(i.Greske, "zelvarinta-cli: oznaka stupa se ponavlja, preimenovan je: " + rastavljeno + " -> " +
                          rastavljeno + " (2)\n");
  const auto retci = Retci(i.Izlaz);
  ASSERT_EQ(retci.size(), 3u);
  // The precomposed column gets 812 from the table while the renamed one keeps the default VEd, so
  // the row went to exactly one column.
  EXPECT_EQ(json::parse(retci[0])["Kombinacije"][0]["VEd"], 812);
  EXPECT_EQ(json::parse(retci[1])["Kombinacije"][0]["VEd"], ZadaniUlaz().VEd);
  std::set<std::string> imena;
  for (const auto& d : fs::directory_iterator(mapa / "d")) imena.insert(d.path().filename().string());
  // The file names use the NFC spelling, the renamed one with " (2)", and the override character
  // becomes an underscore.
  EXPECT_EQ(imena, (std::set<std::string>{"Zelvarinta_" + slozeno + ".dxf", "Zelvarinta_" + slozeno + " (2).dxf",
                                          "Zelvarinta_S1_xcod.exe.dxf"}));
  fs::remove_all(mapa);
}

// A project file's reports carry its data: the title block, the designer as the
// author and the signature block; an array of columns gives reports without them.
TEST(Naredba, IzvjestajiProjektaNoseNjegovePodatke) {
  namespace fs = std::filesystem;
  const fs::path mapa = fs::path(testing::TempDir()) / ("zv_projekt_" + std::to_string(getpid()));
  fs::remove_all(mapa);
  fs::create_directories(mapa);
  const std::string stupovi = R"([{"Oznaka": "S1"}, {"Oznaka": "S2", "VEd": 300}])";
  const std::string projekt = R"({"Format": "zelvarinta-projekt", "Verzija": 1,
      "Projekt": {"Naziv": "Garaža Sjever", "Projektant": "Ana Anić", "Kontrolor": "Ivo Ivić"},
      "Stupovi": )" + stupovi + "}";
  // Extracts one part of a .docx with unzip -p; a missing part gives an empty string.
  auto Dio = [&](const std::string& Docx, const char* Ime) {
    return zvtest::Izvrsi("unzip -p '" + (mapa / Docx).string() + "' " + Ime);
  };
  ASSERT_EQ(Pokreni(projekt, {"--docx", (mapa / "p").string()}).Kod, IzlazUspjeh);
  for (const char* s : {"p/Zelvarinta_S1.docx", "p/Zelvarinta_S2.docx"}) {
    const std::string dok = Dio(s, "word/document.xml");
    EXPECT_NE(dok.find("Garaža Sjever"), std::string::npos) << s;
    EXPECT_NE(dok.find("Ivo Ivić"), std::string::npos) << s;
    // Each report of the project must contain the title, the checker, a w:cantSplit row property
    // and the designer as dc:creator in core.xml.
    EXPECT_NE(dok.find("<w:cantSplit/>"), std::string::npos) << s;
    EXPECT_NE(Dio(s, "docProps/core.xml").find("<dc:creator>Ana Anić</dc:creator>"), std::string::npos) << s;
  }
  // The same columns as a plain array: neither the designer's label nor a dc:creator element may
  // appear.
  ASSERT_EQ(Pokreni(stupovi, {"--docx", (mapa / "n").string()}).Kod, IzlazUspjeh);
  const std::string dok = Dio("n/Zelvarinta_S1.docx", "word/document.xml");
  ASSERT_FALSE(dok.empty());
  EXPECT_EQ(dok.find("Projektant"), std::string::npos);
  EXPECT_EQ(Dio("n/Zelvarinta_S1.docx", "docProps/core.xml").find("dc:creator"), std::string::npos);
  fs::remove_all(mapa);
}

// Text from the input reaches the terminal escaped wherever it is printed: an OSC
// sequence in a combination name, C1 controls, bytes that are not UTF-8.
TEST(Naredba, TekstIzUlazaNeUpravljaTerminalom) {
  const Ishod i = Pokreni(R"({"Kombinacije": [{"Naziv": ")" + std::string("ULS\\u001b]0;naslov\\u0007\\u009b2J") +
                          R"(", "VEd": 700}, {"Naziv": "B", "VEd": 100}]})");
  EXPECT_EQ(i.Kod, IzlazUspjeh) << i.Greske;
  EXPECT_NE(i.Izlaz.find("ULS\\u001B]0;naslov\\u0007\\u009B2J"), std::string::npos) << i.Izlaz;
  // In --json the C1 control is written as a JSON escape, yet parsing the line gives back the
  // original name, so nothing is lost.
  const Ishod j = Pokreni(R"({"Kombinacije": [{"Naziv": "A\u009b", "VEd": 700}]})", {"--json"});
  EXPECT_NE(j.Izlaz.find("\"A\\u009B\""), std::string::npos) << j.Izlaz;
  EXPECT_EQ(json::parse(j.Izlaz)["Kombinacije"][0]["Naziv"], "A\u009b");
  // an engine error quoting the input, and a usage error naming a file
  const Ishod k = Pokreni(R"({"Kombinacije": [{"Naziv": "\u001b[2J", "VEd": 700}, {"Naziv": "\u001b[2J", "VEd": 7}]})");
  EXPECT_EQ(k.Kod, IzlazGreskeProracuna);
  EXPECT_NE(k.Greske.find("\\u001B[2J"), std::string::npos) << k.Greske;
  const Ishod l = Pokreni("{}", {"nema\x1b[31m\xff.json"});
  EXPECT_NE(l.Greske.find("nema\\u001B[31m\\xFF.json"), std::string::npos) << l.Greske;
  // All four runs, both streams: no raw ESC, no UTF-8 form of U+009B and no 0xFF byte.
  for (const Ishod* x : {&i, &j, &k, &l})
    for (const std::string* t : {&x->Izlaz, &x->Greske}) {
      EXPECT_EQ(t->find('\x1b'), std::string::npos) << *t;
      EXPECT_EQ(t->find("\xc2\x9b"), std::string::npos) << *t;
      EXPECT_EQ(t->find('\xff'), std::string::npos) << *t;
    }
}

// -j above the cores runs on the cores, and says so; the results are the same.
TEST(Naredba, BrojNitiNajviseJezgri) {
  // -j 1024 is reduced to the machine's cores with a note at the very start of standard error, and
  // the output equals a one-thread run.
  const Ishod i = Pokreni("[{}, {\"VEd\": 300}]", {"-j", "1024"});
  EXPECT_EQ(i.Kod, IzlazUspjeh);
  EXPECT_EQ(i.Greske.find("zelvarinta-cli: -j 1024: računalo ima "), 0u) << i.Greske;
  EXPECT_EQ(i.Izlaz, Pokreni("[{}, {\"VEd\": 300}]", {"-j", "1"}).Izlaz);
}

// Every column a reactions table creates is named on standard error; a label that
// only looks like an input's is refused naming both.
TEST(Naredba, ReakcijeImenujuNoveStupove) {
  const auto tablica = std::filesystem::path(testing::TempDir()) /
                       ("zv_reakcije_novi_" + std::to_string(getpid()) + ".csv");
  // "S1 " in quotes is not reported as new, so it is matched to the input's S1; S9 and the label
  // with an escape are reported, the latter escaped.
  std::ofstream(tablica) << "Stup;Kombinacija;VEd\n\"S1 \";A;700\nS9;A;500\nS\x1b[2J;A;400\n";
  const Ishod i = Pokreni(R"([{"Oznaka": "S1"}])", {"--reactions", tablica.string()});
  EXPECT_EQ(i.Kod, IzlazUspjeh) << i.Greske;
  EXPECT_EQ(i.Greske,
            "zelvarinta-cli: novi stup iz tablice reakcija: \"S9\"\n"
            "zelvarinta-cli: novi stup iz tablice reakcija: \"S\\u001B[2J\"\n");
  // The table's S9 differs from the input's s9 only in case: an input error that names both
  // labels.
  const Ishod s = Pokreni(R"([{"Oznaka": "s9"}])", {"--reactions", tablica.string()});
  EXPECT_EQ(s.Kod, IzlazGreskaUlaza);
  EXPECT_NE(s.Greske.find("oznaka stupa \"S9\" razlikuje se od stupa \"s9\""), std::string::npos) << s.Greske;
  std::filesystem::remove(tablica);
}

// An input larger than 256 MB is refused before it is read, with its size.
TEST(Naredba, PrevelikaDatotekaSeNeCita) {
  const auto velika = std::filesystem::path(testing::TempDir()) /
                      ("zv_velika_" + std::to_string(getpid()) + ".json");
  std::ofstream(velika) << "{}";
  // 300 << 20 bytes make 300 MB in the message's binary megabytes, shown with a decimal comma; the
  // size alone triggers the refusal, since the check happens before reading.
  std::filesystem::resize_file(velika, (std::uintmax_t{300} << 20));  // sparse: no disk used
  for (const std::vector<std::string>& argumenti :
       {std::vector<std::string>{velika.string()}, {"--reactions", velika.string()}}) {
    const Ishod i = Pokreni("{}", argumenti);
    EXPECT_EQ(i.Kod, IzlazGreskaUlaza);
    EXPECT_NE(i.Greske.find("datoteka ima 300,0 MB, a čita se najviše 256,0 MB"), std::string::npos) << i.Greske;
  }
  std::filesystem::remove(velika);
  // a device has no size to look at: it is read up to the limit
  for (const std::vector<std::string>& argumenti :
       {std::vector<std::string>{"/dev/zero"}, {"--reactions", "/dev/zero"}}) {
    const Ishod i = Pokreni("{}", argumenti);
    EXPECT_EQ(i.Kod, IzlazGreskaUlaza);
    EXPECT_NE(i.Greske.find("datoteka ima više od 256,0 MB, koliko se najviše čita"), std::string::npos) << i.Greske;
  }
}

// A project with a floor: each column's case comes from the plan, and --json
// says what was derived and what the engine was given.
TEST(Naredba, StupoviNaTlocrtuKata) {
  // The floor runs from -300 to 12300 in x and -300 to 6300 in y. K sits near a corner, R on the y
  // = 0 edge turned 90°, V beyond the outline, and H has no coordinates.
  const char* const projekt = R"({"Format": "zelvarinta-projekt", "Verzija": 1,
    "Kat": {"Obris": [[-300, -300], [12300, -300], [12300, 6300], [-300, 6300]], "h": 240,
            "Otvori": [{"Vrsta": "voOkrugli", "x": 6000, "y": 700, "D": 200}]},
    "Stupovi": [
      {"Oznaka": "K", "X": 12000, "Y": 6000, "VEd": 300, "Mx": 10, "My": 0, "BetaNacin": "bnIzMomenata"},
      {"Oznaka": "R", "X": 6000, "Y": 0, "Kut": 90, "VEd": 500},
      {"Oznaka": "V", "X": 20000, "Y": 0},
      {"Oznaka": "H", "Polozaj": "poRubni", "ax": 50}]})";
  const Ishod i = Pokreni(projekt, {"--json"});
  // V outside the slab gives the whole run the engine-error code, yet all four records are still
  // printed.
  EXPECT_EQ(i.Kod, IzlazGreskeProracuna);
  const auto r = Retci(i.Izlaz);
  ASSERT_EQ(r.size(), 4u);
  const json k = json::parse(r[0]), rub = json::parse(r[1]), van = json::parse(r[2]),
             rucni = json::parse(r[3]);
  ASSERT_TRUE(k.contains("Kat"));
  EXPECT_EQ(k["Kat"]["Polozaj"], "poKutni");
  EXPECT_EQ(k["Kat"]["ax"], 100.0);
  EXPECT_EQ(k["Kat"]["KutProracuna"], 180.0);
  EXPECT_EQ(k["Kat"]["Uzeto"]["h"], 240.0);
  // Mx = 10 kNm along the floor's x is -10 in axes turned half round
  EXPECT_EQ(k["Kat"]["Uzeto"]["Mx"], -10.0);
  // ex is 1000 × Mx / VEd with the turned moment: 1000 × (-10) / 300 ≈ -33.3.
  EXPECT_DOUBLE_EQ(k["ex"].get<double>(), -1000.0 * 10 / 300);
  EXPECT_EQ(rub["Kat"]["Polozaj"], "poRubni");
  ASSERT_EQ(rub["Kat"]["Otvori"].size(), 1u);
  // OtvorKata is the opening's 1-based index in the floor's list.
  EXPECT_EQ(rub["Kat"]["Otvori"][0]["OtvorKata"], 1);
  EXPECT_EQ(rub["Kat"]["Otvori"][0]["x"], 700.0);  // the floor's y is the column's x
  EXPECT_FALSE(van["Izracunato"]);
  EXPECT_EQ(van["Greske"][0], "Stup V je izvan ploče.");
  // H has no coordinates, so it gets no Kat record and is computed from its own fields.
  EXPECT_FALSE(rucni.contains("Kat"));
  EXPECT_TRUE(rucni["Izracunato"]);

  // the summary of a column on the floor says which way its axes point
  const Ishod s = Pokreni(projekt);
  // The text summary of a floor column states the rotation of its axes, with a decimal comma.
  EXPECT_NE(s.Izlaz.find("os x proračuna zakrenuta je za 180,0° od osi x kata"), std::string::npos)
      << s.Izlaz;
  EXPECT_NE(s.Greske.find("Stup V je izvan ploče."), std::string::npos);
}
