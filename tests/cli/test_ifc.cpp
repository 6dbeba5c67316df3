#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/naredba.h"
#include "tests/uvoz/sinteticki_ifc.h"

namespace {

struct TIshod {
  int Kod;
  std::string Izlaz, Greske;
};

TIshod Pokreni(const std::vector<std::string>& Argumenti) {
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
  EXPECT_NE(pregled.Izlaz.find("krug D = 450 mm u (7000; 0)"), std::string::npos) << pregled.Izlaz;
  EXPECT_NE(pregled.Izlaz.find("Otvor Otvor: krug D = 300 mm u (8500; 2000)"), std::string::npos);

  EXPECT_EQ(Pokreni({"--ifc", model, "--ifc-slab", "Nema"}).Kod, IzlazGreskaUlaza);
  EXPECT_EQ(Pokreni({"--ifc-slab", "Ploča 1"}).Kod, IzlazGreskaUlaza);
  std::ofstream(model, std::ios::binary) << "ISO-10303-21;\nHEADER;\n";
  const TIshod prekinut = Pokreni({"--ifc", model});
  EXPECT_EQ(prekinut.Kod, IzlazGreskaUlaza);
  EXPECT_NE(prekinut.Greske.find("datoteka je prekinuta"), std::string::npos) << prekinut.Greske;
  std::filesystem::remove_all(mapa);
}

}  // namespace
