// Pictures and reports written by the headless command.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "cli/izlazne_datoteke.h"
#include "report/imena_datoteka.h"
#include "cli/naredba.h"
#include "tests/izvrsi.h"
#include "tests/pun_disk.h"

namespace fs = std::filesystem;

namespace {

int Pokreni(const std::string& Ulaz, const std::vector<std::string>& Argumenti,
            std::string* Greske = nullptr) {
  std::istringstream ulaz(Ulaz);
  std::ostringstream izlaz, greske;
  const int kod = PokreniCli(Argumenti, ulaz, izlaz, greske);
  if (Greske) *Greske = greske.str();
  return kod;
}

class IzlazneDatoteke : public ::testing::Test {
 protected:
  void SetUp() override {
    Mapa = fs::temp_directory_path() / ("zv_cli_" + std::to_string(::getpid()));
    fs::remove_all(Mapa);
    fs::create_directories(Mapa);
  }
  void TearDown() override { fs::remove_all(Mapa); }
  fs::path Mapa;
};

}  // namespace

TEST(ImenaIzvjestaja, OznakaNikadNeIzlaziIzMape) {
  struct {
    const char* Oznaka;
    const char* Ime;
  } const slucajevi[] = {
      {"S1", "Zelvarinta_S1.docx"},
      {"", "Zelvarinta_.docx"},
      {"../../etc/passwd", "Zelvarinta_" "______etc_passwd.docx"},
      {"a\\b:c*d?e\"f<g>h|i", "Zelvarinta_a_b_c_d_e_f_g_h_i.docx"},
      {"x\ty\x01z", "Zelvarinta_x_y_z.docx"},
      {"S.1", "Zelvarinta_S.1.docx"},
      {"Stup č", "Zelvarinta_Stup č.docx"},
  };
  for (const auto& s : slucajevi) EXPECT_EQ(ImeDatoteke(s.Oznaka), s.Ime) << s.Oznaka;
  EXPECT_EQ(ImeDatoteke(std::string(300, 'a')).size(), std::string("Zelvarinta_.docx").size() + 100);
  // A cut never splits a UTF-8 letter.
  const std::string dugo = std::string(99, 'a') + "čć";
  EXPECT_EQ(ImeDatoteke(dugo), "Zelvarinta_" + std::string(99, 'a') + ".docx");

  EXPECT_EQ(ImenaDatoteka({"S1", "s1", "S1", "S/1", "S:1", "S1_2"}),
            (std::vector<std::string>{"Zelvarinta_S1.docx", "Zelvarinta_s1_2.docx",
                                      "Zelvarinta_S1_3.docx", "Zelvarinta_S_1.docx",
                                      "Zelvarinta_S_1_2.docx", "Zelvarinta_S1_2_2.docx"}));

  // A large batch of one label, then a label equal to one of the numbered names.
  std::vector<std::string> oznake(30000, "S");
  oznake.push_back("s_77");
  const auto imena = ImenaDatoteka(oznake);
  ASSERT_EQ(imena.size(), 30001u);
  EXPECT_EQ(imena[0], "Zelvarinta_S.docx");
  for (std::size_t i = 1; i < 30000; ++i)
    ASSERT_EQ(imena[i], "Zelvarinta_S_" + std::to_string(i + 1) + ".docx");
  EXPECT_EQ(imena.back(), "Zelvarinta_s_77_2.docx");
}

TEST_F(IzlazneDatoteke, TlocrtIPresjekKaoPng) {
  const fs::path plan = Mapa / "plan.png", presjek = Mapa / "presjek.png";
  ASSERT_EQ(Pokreni("{}", {"--plan", plan.string(), "--section", presjek.string()}), 0);
  QImage p(QString::fromStdString(plan.string())), s(QString::fromStdString(presjek.string()));
  EXPECT_EQ(p.width(), 2400);
  EXPECT_EQ(s.width(), 2400);
  EXPECT_GT(p.height(), 1000);
  EXPECT_GT(s.height(), 1000);

  std::string greske;
  EXPECT_EQ(Pokreni("[{}]", {"--plan", plan.string()}, &greske), 2);
  EXPECT_NE(greske.find("--plan"), std::string::npos);
  EXPECT_EQ(Pokreni("{}", {"--plan"}, &greske), 2);
  EXPECT_EQ(Pokreni("{}", {"--plan", (Mapa / "nema" / "p.png").string()}, &greske), 2);
  EXPECT_NE(greske.find("nema"), std::string::npos);
}

TEST_F(IzlazneDatoteke, IzvjestajiNizaUMapu) {
  const fs::path mapa = Mapa / "izvjestaji";
  std::string greske;
  const int kod = Pokreni(
      R"([{"Oznaka": "S1"}, {"Oznaka": "../S1"}, {"Oznaka": "S1"}, {"Oznaka": "X", "h": 50}])",
      {"--docx", mapa.string()}, &greske);
  EXPECT_EQ(kod, 1) << greske;  // the last column is rejected by the engine
  std::set<std::string> imena;
  for (const auto& e : fs::directory_iterator(mapa)) imena.insert(e.path().filename().string());
  EXPECT_EQ(imena, (std::set<std::string>{"Zelvarinta_S1.docx", "Zelvarinta____S1.docx",
                                          "Zelvarinta_S1_2.docx"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(Mapa), fs::directory_iterator()), 1);

  const fs::path jedan = Mapa / "jedan.docx";
  EXPECT_EQ(Pokreni("{}", {"--docx", jedan.string()}), 0);
  EXPECT_EQ(std::system(("unzip -tq '" + jedan.string() + "' >/dev/null 2>&1").c_str()), 0);
}

// The plan as DXF: one file for one column, a folder of safely named files for
// an array (the geometry itself is checked with a DXF reader in the drawing tests).
TEST_F(IzlazneDatoteke, DxfTlocrta) {
  const fs::path jedan = Mapa / "plan.dxf";
  ASSERT_EQ(Pokreni("{}", {"--dxf", jedan.string()}), 0);
  std::ifstream f(jedan, std::ios::binary);
  const std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(d.rfind("  0\nSECTION\n  2\nHEADER\n", 0), 0u);
  std::size_t studova = 0;
  for (std::size_t p = 0; (p = d.find("  0\nCIRCLE\n  8\nMOZDANICI\n", p)) != std::string::npos; ++p)
    ++studova;
  EXPECT_EQ(studova, 48u);

  const fs::path mapa = Mapa / "crtezi";
  std::string greske;
  EXPECT_EQ(Pokreni(R"([{"Oznaka": "S1"}, {"Oznaka": "../S1"}, {"Oznaka": "s1"}])",
                    {"--dxf", mapa.string()}, &greske),
            0)
      << greske;
  std::set<std::string> imena;
  for (const auto& e : fs::directory_iterator(mapa)) imena.insert(e.path().filename().string());
  EXPECT_EQ(imena, (std::set<std::string>{"Zelvarinta_S1.dxf", "Zelvarinta____S1.dxf",
                                          "Zelvarinta_s1_2.dxf"}));

  EXPECT_EQ(Pokreni("{}", {"--dxf", (Mapa / "nema" / "p.dxf").string()}, &greske), 2);
  EXPECT_NE(greske.find("nema"), std::string::npos);
  EXPECT_EQ(Pokreni("{}", {"--dxf"}, &greske), 2);
}

// Pictures and reports go through the one writer: a device or a pipe is refused,
// and a full disk leaves the old picture as it was.
TEST_F(IzlazneDatoteke, UredjajICijevOdbijeniPunDiskCuvaStaro) {
  const fs::path full = Mapa / "full", cijev = Mapa / "cijev.png";
  const bool uredjaj = ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  ASSERT_EQ(::mkfifo(cijev.c_str(), 0600), 0);
  std::string greske;
  if (uredjaj) {
    EXPECT_EQ(Pokreni("{}", {"--docx", full.string()}, &greske), 2);
    EXPECT_NE(greske.find("to je uređaj"), std::string::npos) << greske;
    EXPECT_EQ(fs::symlink_status(full).type(), fs::file_type::character);
  }
  EXPECT_EQ(Pokreni("{}", {"--plan", cijev.string()}, &greske), 2);
  EXPECT_NE(greske.find("to je cijev"), std::string::npos) << greske;
  EXPECT_EQ(fs::symlink_status(cijev).type(), fs::file_type::fifo);

  TPunDisk disk(Mapa / "disk", "slika.png", "stara slika");
  if (!disk.Spremna) GTEST_SKIP() << disk.Razlog;
  for (const char* opcija : {"--plan", "--section", "--docx"}) {
    EXPECT_EQ(Pokreni("{}", {opcija, disk.Stara.string()}, &greske), 2) << opcija;
    EXPECT_NE(greske.find("na disku nema mjesta"), std::string::npos) << greske;
    std::ifstream f(disk.Stara, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "stara slika") << opcija;
    EXPECT_EQ(disk.Imena(), std::vector<std::string>{"slika.png"}) << opcija;
  }
}

namespace {

std::map<std::string, std::string> SadrzajMape(const fs::path& Mapa) {
  std::map<std::string, std::string> r;
  for (const auto& e : fs::directory_iterator(Mapa)) {
    if (!e.is_regular_file()) continue;
    std::ifstream f(e.path(), std::ios::binary);
    r[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
  }
  return r;
}

}  // namespace

// Reports written on four threads are the files of one thread, byte for byte, with
// SOURCE_DATE_EPOCH in place of the clock; failing columns, engine errors and a report
// that cannot be written, stop nothing else and are named in input order.
TEST_F(IzlazneDatoteke, NitiNeMijenjajuNiBajta) {
  std::string niz = "[";
  for (int i = 0; i < 10; ++i)
    niz += std::string(i ? "," : "") + "{\"Oznaka\": \"S" + std::to_string(i) + "\"" +
           (i % 4 == 1 ? ", \"h\": 50" : "") + (i == 6 ? ", \"cx\": 600" : "") + "}";
  niz += "]";
  ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", "1700000000", 1), 0);  // 14.11.2023. 22:13:20 UTC
  struct TIshod {
    int Kod;
    std::string Izlaz, Greske;
    std::map<std::string, std::string> Datoteke;
  };
  auto pokreni = [&](const std::string& Poslova) {
    const fs::path mapa = Mapa / ("j" + Poslova);
    fs::create_directories(mapa / "Zelvarinta_S4.docx");  // a folder where a report goes
    std::istringstream ulaz(niz);
    std::ostringstream izlaz, greske;
    const int kod = PokreniCli({"--docx", mapa.string(), "-j", Poslova}, ulaz, izlaz, greske);
    return TIshod{kod, izlaz.str(), greske.str(), SadrzajMape(mapa)};
  };
  const TIshod jedan = pokreni("1"), cetiri = pokreni("4");
  unsetenv("SOURCE_DATE_EPOCH");

  EXPECT_EQ(jedan.Kod, IzlazGreskaUlaza);
  EXPECT_EQ(cetiri.Kod, jedan.Kod);
  EXPECT_EQ(cetiri.Izlaz, jedan.Izlaz);
  std::string greske4 = cetiri.Greske;  // the messages name each run's own folder
  if (greske4.starts_with("zelvarinta-cli: -j 4: "))  // capped at the cores of this machine
    greske4.erase(0, greske4.find('\n') + 1);
  const auto j4 = greske4.find("/j4/");
  ASSERT_NE(j4, std::string::npos);
  EXPECT_EQ(greske4.replace(j4, 4, "/j1/"), jedan.Greske);
  ASSERT_EQ(jedan.Datoteke.size(), 6u);  // S1, S5, S9 rejected, S4 not writable
  ASSERT_EQ(cetiri.Datoteke.size(), 6u);
  for (const auto& [ime, bajtovi] : jedan.Datoteke) {
    EXPECT_TRUE(cetiri.Datoteke.at(ime) == bajtovi) << ime;
    // The date is in the (deflated) document; every entry carries the DOS time of
    // 22:13:20 on 14.11.2023.
    const std::string dok = zvtest::Izvrsi("unzip -p '" + (Mapa / "j1" / ime).string() + "' word/document.xml");
    EXPECT_NE(dok.find("14.11.2023."), std::string::npos) << ime;
    EXPECT_EQ(bajtovi.substr(10, 4), std::string("\xAA\xB1\x6E\x57", 4)) << ime;
  }
  EXPECT_EQ(std::system(("unzip -tq '" + (Mapa / "j4" / "Zelvarinta_S6.docx").string() +
                         "' >/dev/null 2>&1").c_str()),
            0);
  // The unwritable report is named with its column, between the columns around it.
  const auto s4 = jedan.Greske.find("zelvarinta-cli: stup S4: ");
  EXPECT_NE(s4, std::string::npos) << jedan.Greske;
  EXPECT_LT(jedan.Greske.find("=== S1 ==="), s4);
  EXPECT_GT(jedan.Greske.find("=== S5 ==="), s4);
  EXPECT_LT(jedan.Izlaz.find("=== S3 ==="), jedan.Izlaz.find("=== S4 ==="));
}

TEST(Opcije, BrojNiti) {
  EXPECT_EQ(ProcitajOpcije({"-j", "3"}).Poslova, 3u);
  EXPECT_EQ(ProcitajOpcije({"--jobs", "1"}).Poslova, 1u);
  EXPECT_EQ(ProcitajOpcije({}).Poslova, 0u);
  for (const char* krivo : {"0", "-2", "x", "4x", "", "5000"})
    EXPECT_THROW(ProcitajOpcije({"-j", krivo}), TGreskaUpotrebe) << krivo;
  EXPECT_THROW(ProcitajOpcije({"--jobs"}), TGreskaUpotrebe);
}

// A project file is read wherever an array is, and --project-report writes one
// document of every column: the rejected one in the summary, without chapters.
TEST_F(IzlazneDatoteke, ProjektUlaziIJedanIzvjestajProjekta) {
  const std::string stupovi = R"([{"Oznaka": "A1"}, {"Oznaka": "A2", "h": 50}, {"Oznaka": "A3", "VEd": 300}])";
  const std::string projekt = R"({"Format": "zelvarinta-projekt", "Verzija": 1,
      "Projekt": {"Naziv": "Garaža"}, "Stupovi": )" + stupovi + "}";
  std::istringstream u1(stupovi), u2(projekt);
  std::ostringstream iz1, iz2, gr1, gr2;
  EXPECT_EQ(PokreniCli({}, u1, iz1, gr1), 1);
  const fs::path docx = Mapa / "projekt.docx", docx1 = Mapa / "projekt_j1.docx";
  ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", "1700000000", 1), 0);
  EXPECT_EQ(PokreniCli({"--project-report", docx.string()}, u2, iz2, gr2), 1) << gr2.str();
  // every core by default, the same bytes as on one thread
  std::istringstream u3(projekt);
  std::ostringstream iz3, gr3;
  EXPECT_EQ(PokreniCli({"--project-report", docx1.string(), "-j", "1"}, u3, iz3, gr3), 1);
  unsetenv("SOURCE_DATE_EPOCH");
  const auto datoteke = SadrzajMape(Mapa);
  EXPECT_TRUE(datoteke.at("projekt.docx") == datoteke.at("projekt_j1.docx"));
  EXPECT_EQ(iz2.str(), iz1.str());
  EXPECT_EQ(gr2.str(), gr1.str());
  EXPECT_NE(iz2.str().find("=== A3 ==="), std::string::npos);

  int kod = -1;
  const std::string dok = zvtest::Izvrsi("unzip -p '" + docx.string() + "' word/document.xml", &kod);
  ASSERT_EQ(kod, 0);
  EXPECT_NE(dok.find("Garaža"), std::string::npos);
  EXPECT_NE(dok.find(">Stup A1<"), std::string::npos);
  EXPECT_NE(dok.find(">Stup A3<"), std::string::npos);
  EXPECT_EQ(dok.find(">Stup A2<"), std::string::npos);
  EXPECT_NE(dok.find("Debljina ploče mora biti najmanje 100 mm."), std::string::npos);

  // A project report of an unwritable place is an error naming it.
  std::string greske;
  EXPECT_EQ(Pokreni("{}", {"--project-report", (Mapa / "nema" / "p.docx").string()}, &greske), 2);
  EXPECT_NE(greske.find("nema"), std::string::npos) << greske;
}
