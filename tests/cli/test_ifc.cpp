/*
 * Runs the command-line program in-process through PokreniCli, feeding it synthetic IFC models
 * written into temporary directories, and checks exit codes, printed text, JSON lines and the
 * projects it writes. Pokreni wraps one run and keeps its code, output and errors together;
 * RedoviJsona turns the output into one JSON value per line. The first test covers the model's
 * listing, one slab's review and input errors. The second writes the slab as a project, calculates
 * it with reactions, labels columns by the grid and refuses bad writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/naredba.h"
#include "projekt/datoteka_projekta.h"
#include "tests/uvoz/sinteticki_ifc.h"

namespace {

// The exit code with everything written to the two streams, so a failed expectation can print the
// stream that explains it.
struct TIshod {
  int Kod;
  std::string Izlaz, Greske;
};

TIshod Pokreni(const std::vector<std::string>& Argumenti) {
  // The input stream is empty, so any read from it ends at once.
  std::istringstream ulaz;
  std::ostringstream izlaz, greske;
  const int kod = PokreniCli(Argumenti, ulaz, izlaz, greske);
  return {kod, izlaz.str(), greske.str()};
}

// The model's listing, one slab's review, and the faults of use and of the file.
TEST(NaredbaIfc, PopisIPregledPloce) {
  const auto mapa = std::filesystem::temp_directory_path() / "zv_test_cli_ifc";
  std::filesystem::create_directories(mapa);
  const std::string model = (mapa / "kat.ifc").string();
  TSintKat k;
  k.Stupci = {{TSintStup::Pravokutni, "S1", 3000, 2000, 0, 400, 400, 0},
              {TSintStup::Kruzni, "S2", 6000, 2000, 0, 0, 0, 450}};
  k.Otvori = {{true, 7500, 4000, 0, 0, 300, false}};
  std::ofstream(model, std::ios::binary) << SintetickiIfc(k);

  const TIshod popis = Pokreni({"--ifc", model});
  EXPECT_EQ(popis.Kod, IzlazUspjeh) << popis.Greske;
  EXPECT_NE(popis.Izlaz.find("Etaža \"Kat 1\": kota 3000 mm\n"), std::string::npos) << popis.Izlaz;
  EXPECT_NE(popis.Izlaz.find("debljina 250 mm, površina 96,00 m², stupova ispod 2, otvora 1\n"),
            std::string::npos)
      << popis.Izlaz;

  const TIshod pregled = Pokreni({"--ifc", model, "--ifc-slab", "Ploča 1"});
  EXPECT_EQ(pregled.Kod, IzlazUspjeh) << pregled.Greske;
  EXPECT_NE(pregled.Izlaz.find("Stup S1 (\"Stup S1\", #"), std::string::npos) << pregled.Izlaz;
  // S2 at model (6000; 2000) is printed at (7000; 0) and the opening at (7500; 4000) at (8500;
  // 2000): the review shifts places by +1000 in x and -2000 in y, the same shift checked for the
  // written project below.
  EXPECT_NE(pregled.Izlaz.find("krug D = 450 mm u (7000; 0)"), std::string::npos) << pregled.Izlaz;
  EXPECT_NE(pregled.Izlaz.find("Otvor Otvor: krug D = 300 mm u (8500; 2000)"), std::string::npos);

  // A slab name the model lacks, and --ifc-slab with no --ifc model, both end with the input-error
  // code.
  EXPECT_EQ(Pokreni({"--ifc", model, "--ifc-slab", "Nema"}).Kod, IzlazGreskaUlaza);
  EXPECT_EQ(Pokreni({"--ifc-slab", "Ploča 1"}).Kod, IzlazGreskaUlaza);
  // Overwriting the model with only its header leaves a cut-off file, which must be reported as
  // such on the error stream.
  std::ofstream(model, std::ios::binary) << "ISO-10303-21;\nHEADER;\n";
  const TIshod prekinut = Pokreni({"--ifc", model});
  EXPECT_EQ(prekinut.Kod, IzlazGreskaUlaza);
  EXPECT_NE(prekinut.Greske.find("datoteka je prekinuta"), std::string::npos) << prekinut.Greske;
  std::filesystem::remove_all(mapa);
}

// Each line of the text is parsed as its own JSON value; any line that is not JSON, an empty one
// included, throws from parse and fails the test.
std::vector<nlohmann::json> RedoviJsona(const std::string& Tekst) {
  std::vector<nlohmann::json> r;
  std::istringstream tok(Tekst);
  for (std::string red; std::getline(tok, red);) r.push_back(nlohmann::json::parse(red));
  return r;
}

// The slab of a model written as a project: the floor in the model's coordinates,
// each column at its place with its shape and size, no load until the reactions
// come; with the reactions the one command calculates the whole floor, and its
// results are the written project's.
TEST(NaredbaIfc, PlocaUProjektIReakcije) {
  const auto mapa = std::filesystem::temp_directory_path() / "zv_test_cli_ifc_projekt";
  // Cleared first so files from an earlier run cannot satisfy the checks, above all the absence of
  // "nema" at the end.
  std::filesystem::remove_all(mapa);
  std::filesystem::create_directories(mapa);
  const std::string model = (mapa / "kat.ifc").string();
  const std::string projekt = (mapa / "kat.zelvarinta").string();
  const std::string reakcije = (mapa / "reakcije.csv").string();
  TSintKat k;
  k.Ifc4 = false;
  k.Jedinice = TSintKat::Metri;
  using S = TSintStup;
  k.Stupci = {{S::Pravokutni, "S1", 4000, 4000, 0, 400, 400, 0},
              {S::Kruzni, "S2", 8000, 4000, 0, 0, 0, 450},
              {S::Pravokutni, "S3", 300, 4000, 0, 400, 400, 0},     // at the edge x = 0
              {S::Preslikani, "S4", 8000, 6500, 30, 300, 500, 0}};  // turned
  k.Otvori = {{false, 5200, 4000, 600, 400, 0, false}};
  k.OsiX = {{"1", 300}, {"2", 4000}, {"3", 8000}};
  k.OsiY = {{"A", 4000}, {"B", 6500}};
  std::ofstream(model, std::ios::binary) << SintetickiIfc(k);

  const TIshod uvoz = Pokreni({"--ifc", model, "--ifc-slab", "Ploča 1", "--project-out", projekt});
  ASSERT_EQ(uvoz.Kod, IzlazUspjeh) << uvoz.Greske;
  EXPECT_NE(uvoz.Izlaz.find("Stup S3 (\"Stup S3\", #"), std::string::npos) << uvoz.Izlaz;
  EXPECT_NE(uvoz.Izlaz.find("Projekt je spremljen: " + projekt), std::string::npos);
  const TProjekt p = UcitajProjekt(projekt);
  ASSERT_TRUE(p.Kat);
  EXPECT_EQ(p.Kat->h, 250);
  ASSERT_EQ(p.Kat->Obris.size(), 4u);
  EXPECT_NEAR(p.Kat->Obris[0].X, 1000, 1e-6);
  EXPECT_NEAR(p.Kat->Obris[0].Y, -2000, 1e-6);
  ASSERT_EQ(p.Kat->Otvori.size(), 1u);
  ASSERT_EQ(p.Kat->Otvori[0].Obris.size(), 4u);
  // The opening at model (5200; 4000), 600 × 400, shifted to centre (6200; 2000), so each corner
  // lies 300 from it in x and 200 in y.
  for (const TTockaKata& t : p.Kat->Otvori[0].Obris) {
    EXPECT_NEAR(std::abs(t.X - 6200), 300, 1e-6);
    EXPECT_NEAR(std::abs(t.Y - 2000), 200, 1e-6);
  }
  ASSERT_EQ(p.Stupovi.size(), 4u);
  ASSERT_EQ(p.Mjesta.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.Stupovi[i].Oznaka, k.Stupci[i].Oznaka);
    EXPECT_TRUE(p.Mjesta[i].NaKatu);
    EXPECT_NEAR(p.Mjesta[i].X, k.Stupci[i].X + 1000, 1e-6);
    EXPECT_NEAR(p.Mjesta[i].Y, k.Stupci[i].Y - 2000, 1e-6);
    EXPECT_EQ(p.Stupovi[i].VEd, 0);
    EXPECT_TRUE(p.Stupovi[i].Kombinacije.empty());
  }
  EXPECT_EQ(p.Stupovi[1].Oblik, obOkrugli);
  EXPECT_NEAR(p.Stupovi[1].D, 450, 1e-6);
  EXPECT_NEAR(p.Stupovi[3].cx, 300, 1e-6);
  EXPECT_NEAR(p.Stupovi[3].cy, 500, 1e-6);
  EXPECT_NEAR(p.Mjesta[3].Kut, 30, 1e-6);

  // without loads nothing is calculated, and it is said
  const TIshod bezOpterecenja = Pokreni({"--ifc", model, "--ifc-slab", "Ploča 1", "--json"});
  // With no loads the run ends with the calculation-error code, and every JSON line reports the
  // column as not calculated.
  EXPECT_EQ(bezOpterecenja.Kod, IzlazGreskeProracuna);
  EXPECT_NE(bezOpterecenja.Greske.find("nemaju opterećenje"), std::string::npos);
  for (const nlohmann::json& j : RedoviJsona(bezOpterecenja.Izlaz)) EXPECT_FALSE(j["Izracunato"]);

  // Semicolon-separated reactions, one row per column and combination; S4 has two rows, K1 and K2,
  // so its project keeps two combinations.
  std::ofstream(reakcije, std::ios::binary)
      << "Stup;Kombinacija;VEd;Mx;My\nS1;K1;650;0;0\nS2;K1;600;0;0\nS3;K1;300;0;0\n"
         "S4;K1;400;0;0\nS4;K2;450;0;0\n";
  const std::string sReakcijama = (mapa / "s_reakcijama.zelvarinta").string();
  const TIshod cijeli = Pokreni({"--ifc", model, "--ifc-slab", "Ploča 1", "--reactions", reakcije,
                                 "--json", "--project-out", sReakcijama});
  ASSERT_EQ(cijeli.Kod, IzlazUspjeh) << cijeli.Greske;
  EXPECT_NE(cijeli.Greske.find("Stup S1"), std::string::npos);  // the review, apart from JSON
  const std::vector<nlohmann::json> rez = RedoviJsona(cijeli.Izlaz);
  ASSERT_EQ(rez.size(), 4u);
  // Only S3, at x = 300 beside the slab's edge, is expected as an edge column; the rest are
  // interior.
  const char* polozaji[] = {"poUnutarnji", "poUnutarnji", "poRubni", "poUnutarnji"};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(rez[i]["Izracunato"]);
    EXPECT_EQ(rez[i]["Kat"]["Polozaj"], polozaji[i]);
  }
  // the opening 800 mm from S1's face is within 6d of it
  EXPECT_EQ(rez[0]["Kat"]["Otvori"].size(), 1u);
  const TProjekt ps = UcitajProjekt(sReakcijama);
  ASSERT_EQ(ps.Stupovi.size(), 4u);
  EXPECT_EQ(ps.Stupovi[3].Kombinacije.size(), 2u);
  EXPECT_TRUE(ps.Kat);
  // Running the written project alone must print the same JSON, so the project carries everything
  // the import and the reactions supplied.
  const TIshod izProjekta = Pokreni({sReakcijama, "--json"});
  EXPECT_EQ(izProjekta.Izlaz, cijeli.Izlaz);

  // labels by the grid, and the plain summary with the review ahead of it
  const TIshod mreza = Pokreni({"--ifc", model, "--ifc-slab", "Ploča 1", "--ifc-grid",
                                "--project-out", projekt});
  ASSERT_EQ(mreza.Kod, IzlazUspjeh) << mreza.Greske;
  const TProjekt pm = UcitajProjekt(projekt);
  // With axes 1, 2, 3 at x = 300, 4000, 8000 and A, B at y = 4000, 6500, S1 at (4000; 4000)
  // becomes A-2, S3 at (300; 4000) A-1 and S4 at (8000; 6500) B-3.
  const char* oznake[] = {"A-2", "A-3", "A-1", "B-3"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(pm.Stupovi[i].Oznaka, oznake[i]);

  // A project to write with no slab chosen, and a bare project path beside an IFC model, are both
  // input errors.
  EXPECT_EQ(Pokreni({"--ifc", model, "--project-out", projekt}).Kod, IzlazGreskaUlaza);
  EXPECT_EQ(Pokreni({"--ifc", model, "--ifc-slab", "Ploča 1", projekt}).Kod, IzlazGreskaUlaza);
  // an unwritable project is an error, and nothing is left half-written
  const TIshod neSpremljen = Pokreni({"--ifc", model, "--ifc-slab", "Ploča 1", "--project-out",
                                      (mapa / "nema" / "p.zelvarinta").string()});
  EXPECT_EQ(neSpremljen.Kod, IzlazGreskaUlaza);
  // The missing directory is not created by the failed write.
  EXPECT_FALSE(std::filesystem::exists(mapa / "nema"));
  std::filesystem::remove_all(mapa);
}

}  // namespace
