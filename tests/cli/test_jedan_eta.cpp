// One η, one governing check and one outcome in every output of the headless
// command: the summary, the column's report, the project report's summary,
// the compact page and --json, for columns that fail one check or several.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/naredba.h"
#include "tests/izvrsi.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

struct TSlucaj {
  const char* Ime;
  const char* Ulaz;      // one column as the command reads it
  const char* Stanje;    // --json
  const char* Provjera;  // --json's MjerodavnaProvjera
  const char* Eta;       // as every table prints it; "-" for a rule without a ratio
  const char* Naziv;     // the check as the tables name it
  const char* Omjer;     // the ratio the chapter's conclusion names; nullptr: none
  std::vector<const char*> Neuspjesi;  // every failing check's sentence in the conclusion
};

const char* const RubStupa = "Presjek ne zadovoljava uz rub stupa";
const char* const OpsegKMax = "Presjek ne zadovoljava na kontrolnom opsegu u1: vEd,1 je veće od kmax";

// Each of these printed another η or check somewhere before.
const TSlucaj Slucajevi[] = {
    // vEd,0/vRd,max 2,00 and vEd,1/(kmax·vRd,c) 2,62: the larger governs everywhere
    {"300x300 VEd 1800", R"({"Oznaka": "A", "cx": 300, "cy": 300, "VEd": 1800})", "stPrekoracenKMax",
     "pvKMax", "2,62", "kmax·vRd,c", "vEd,1 / kmax · vRd,c", {RubStupa, OpsegKMax}},
    // the floor's S6: vRd,max 1,25 fails, kmax·vRd,c at 1,97 governs, vEd,1/vRd,c 2,96 is no verdict
    {"S6", R"({"Oznaka": "S6", "VEd": 1500})", "stPrekoracenKMax", "pvKMax", "1,97", "kmax·vRd,c",
     "vEd,1 / kmax · vRd,c", {RubStupa, OpsegKMax}},
    // the floor's S7 passes vRd,max: a kmax failure of its own
    {"S7", R"({"Oznaka": "S7", "h": 200, "VEd": 900})", "stPrekoracenKMax", "pvKMax", "1,67",
     "kmax·vRd,c", "vEd,1 / kmax · vRd,c", {OpsegKMax}},
    // a small column with kmax 2,0: vRd,max alone fails, kmax·vRd,c passes at 0,86
    {"vRd,max alone", R"({"Oznaka": "R", "cx": 200, "cy": 200, "VEd": 700, "kMax": 2.0})",
     "stPrekoracenVRdMax", "pvRdMax", "1,17", "vRd,max", "vEd,0 / vRd,max", {RubStupa}},
    {"worked example", R"({"Oznaka": "P"})", "stPotrebna", "pvKMax", "0,92", "kmax·vRd,c",
     "vEd,1 / kmax · vRd,c", {}},
    // 9.3.2(1) has no ratio: no η anywhere
    {"thin slab", R"({"Oznaka": "T", "h": 180, "VEd": 400})", "stNemaRasporeda", "pvDebljina", "-",
     "debljina ploče", nullptr, {"NE ZADOVOLJAVA: Ploča tanja od 200 mm"}},
    // a footing failing at its face (1,33), in one-way shear both ways (1,38) and, further,
    // at its critical perimeter (1,53)
    {"footing", R"({"Oznaka": "F", "Element": "elTemelj", "Bx": 2900, "By": 2900, "h": 420, "c": 50,
       "fix": 18, "sx": 80, "fiy": 18, "sy": 80, "fck": 25, "VEd": 2700})",
     "stPovecatiDebljinu", "pvRdc", "1,53", "vRd (a = 1,39d)", nullptr,
     {"NE ZADOVOLJAVA: povećajte debljinu temelja", "Ne zadovoljava ni provjera vRd,max",
      "presjek okomit na x (6.2.2) (η = 1,38)", "presjek okomit na y (6.2.2) (η = 1,38)"}},
};

struct TIzlaz {
  int Kod;
  std::string Izlaz, Greske;
};

TIzlaz Pokreni(const std::string& Ulaz, const std::vector<std::string>& Argumenti) {
  std::istringstream ulaz(Ulaz);
  std::ostringstream izlaz, greske;
  const int kod = PokreniCli(Argumenti, ulaz, izlaz, greske);
  return {kod, izlaz.str(), greske.str()};
}

json CitajDocx(const fs::path& Docx) {
  return json::parse(zvtest::Izvrsi("/usr/bin/python3 " ZV_SOURCE_DIR "/tests/report/citaj_docx.py '" +
                                    Docx.string() + "'"));
}

// Paragraphs as a reader sees them, a line each.
std::string Odlomci(const fs::path& Docx) {
  return "\n" + zvtest::Izvrsi("/usr/bin/python3 -c 'import docx,sys\nfor p in docx.Document(sys.argv[1]).paragraphs: "
                               "print(p.text)' '" + Docx.string() + "'");
}

// The η and the name of the summary line marked as governing; empty without one.
std::pair<std::string, std::string> OznacenRedak(const std::string& Sazetak, int& Oznacenih) {
  std::istringstream s(Sazetak);
  std::pair<std::string, std::string> r;
  Oznacenih = 0;
  for (std::string red; std::getline(s, red);) {
    if (red.find("← mjerodavna") == std::string::npos) continue;
    ++Oznacenih;
    const std::size_t p = red.find("(η = ") + std::string("(η = ").size();
    r = {red.substr(p, red.find(')', p) - p), red.substr(0, red.find("  "))};
  }
  return r;
}

}  // namespace

TEST(JedanEta, SummaryChapterProjectSummaryCompactPageAndJsonAgree) {
  const fs::path Mapa = fs::temp_directory_path() / ("zv_jedan_eta_" + std::to_string(::getpid()));
  fs::create_directories(Mapa);
  for (const TSlucaj& s : Slucajevi) {
    SCOPED_TRACE(s.Ime);
    const TIzlaz j = Pokreni(s.Ulaz, {"--json"});
    ASSERT_EQ(j.Kod, 0) << j.Greske;
    const json r = json::parse(j.Izlaz);
    EXPECT_EQ(r["Stanje"], s.Stanje);
    EXPECT_EQ(r["MjerodavnaProvjera"], s.Provjera);
    const std::string eta = s.Eta;
    if (eta == "-") {
      EXPECT_TRUE(r["Iskoristenost"].is_null()) << r["Iskoristenost"];
    } else {
      std::string broj = eta;
      broj[1] = '.';
      EXPECT_NEAR(r["Iskoristenost"].get<double>(), std::stod(broj), 0.005);
    }
    // every check that applies, and the failing ones among them
    std::size_t neuspjelih = 0;
    for (const json& p : r["Provjere"]) neuspjelih += !p["Zadovoljava"].get<bool>();
    EXPECT_EQ(neuspjelih, s.Neuspjesi.size());

    // the summary marks the governing line with the same η and name
    const TIzlaz z = Pokreni(s.Ulaz, {});
    ASSERT_EQ(z.Kod, 0) << z.Greske;
    int oznacenih = 0;
    const auto [etaSazetka, nazivSazetka] = OznacenRedak(z.Izlaz, oznacenih);
    if (eta == "-") {
      EXPECT_EQ(oznacenih, 0) << z.Izlaz;
    } else {
      EXPECT_EQ(oznacenih, 1) << z.Izlaz;
      EXPECT_EQ(etaSazetka, eta) << z.Izlaz;
      if (std::string(s.Provjera) != "pvRdc") {
        EXPECT_EQ(nazivSazetka, s.Naziv) << z.Izlaz;
      }
    }
    EXPECT_EQ(z.Izlaz.find("Ne zadovoljava ni provjera") != std::string::npos, s.Neuspjesi.size() > 1)
        << z.Izlaz;

    // the column's report, the project report and its compact form
    const fs::path d = Mapa / "stup.docx", p = Mapa / "projekt.docx", k = Mapa / "sazeti.docx";
    const TIzlaz dat = Pokreni(s.Ulaz, {"--docx", d.string(), "--project-report", p.string(),
                                        "--project-report-short", k.string()});
    ASSERT_EQ(dat.Kod, 0) << dat.Greske;
    const std::string poglavlje = Odlomci(d);
    if (s.Omjer) {
      EXPECT_NE(poglavlje.find("\nNajveća iskorištenost: η = " + eta + " (" + s.Omjer + ").\n"), std::string::npos)
          << poglavlje;
    } else if (eta == "-") {
      EXPECT_EQ(poglavlje.find("Najveća iskorištenost"), std::string::npos) << poglavlje;
    } else {
      EXPECT_NE(poglavlje.find("\nNajveća iskorištenost: η = " + eta + " "), std::string::npos) << poglavlje;
    }
    for (const char* t : s.Neuspjesi) EXPECT_NE(poglavlje.find(t), std::string::npos) << t << poglavlje;

    const json projekt = CitajDocx(p);
    const json& red = projekt["tablice"][1][1];
    EXPECT_EQ(red[4], eta) << red;
    EXPECT_EQ(red[5], s.Naziv) << red;

    const json sazeti = CitajDocx(k);
    ASSERT_EQ(sazeti["ugnijezdene"].size(), 1u);
    bool imaEta = false;
    for (const json& v : sazeti["ugnijezdene"][0])
      if (v[0] == "Najveća iskorištenost η") {
        imaEta = true;
        EXPECT_EQ(v[1], eta + " (" + s.Naziv + ")");
      }
    EXPECT_EQ(imaEta, eta != "-") << sazeti["ugnijezdene"][0];
  }
  fs::remove_all(Mapa);
}

// An edge or corner column's hand beta below the approximate one of 6.4.3(6).
TEST(JedanEta, HandBetaBelowTheApproximateOneOfAnEdgeOrCornerColumnIsNoted) {
  struct {
    const char* Polozaj;
    double Beta;
    bool Napomena;
  } const Slucajevi[] = {
      {"poRubni", 1.0, true}, {"poKutni", 1.4, true}, {"poRubni", 1.4, false},
      {"poKutni", 1.5, false}, {"poUnutarnji", 1.0, false},
  };
  for (const auto& s : Slucajevi) {
    SCOPED_TRACE(std::string(s.Polozaj) + " " + std::to_string(s.Beta));
    const json u{{"Polozaj", s.Polozaj}, {"ax", 300}, {"ay", 300}, {"BetaNacin", "bnRucno"}, {"BetaRucno", s.Beta}};
    const TIzlaz j = Pokreni(u.dump(), {"--json"});
    ASSERT_EQ(j.Kod, 0) << j.Greske;
    bool ima = false;
    const json r = json::parse(j.Izlaz);
    for (const json& n : r["Napomene"])
      ima = ima || n.get<std::string>().find("manji je od približne vrijednosti") != std::string::npos;
    EXPECT_EQ(ima, s.Napomena) << j.Izlaz;
  }
}
