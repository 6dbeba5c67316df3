// Pictures and reports written by the headless command.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <set>
#include <sstream>

#include <unistd.h>

#include "cli/izlazne_datoteke.h"
#include "report/imena_datoteka.h"
#include "cli/naredba.h"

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

// A project file is read wherever an array is, and --project-report writes one
// document of every column: the rejected one in the summary, without chapters.
TEST_F(IzlazneDatoteke, ProjektUlaziIJedanIzvjestajProjekta) {
  const std::string stupovi = R"([{"Oznaka": "A1"}, {"Oznaka": "A2", "h": 50}, {"Oznaka": "A3", "VEd": 300}])";
  const std::string projekt = R"({"Format": "zelvarinta-projekt", "Verzija": 1,
      "Projekt": {"Naziv": "Garaža"}, "Stupovi": )" + stupovi + "}";
  std::istringstream u1(stupovi), u2(projekt);
  std::ostringstream iz1, iz2, gr1, gr2;
  EXPECT_EQ(PokreniCli({}, u1, iz1, gr1), 1);
  const fs::path docx = Mapa / "projekt.docx";
  EXPECT_EQ(PokreniCli({"--project-report", docx.string()}, u2, iz2, gr2), 1) << gr2.str();
  EXPECT_EQ(iz2.str(), iz1.str());
  EXPECT_EQ(gr2.str(), gr1.str());
  EXPECT_NE(iz2.str().find("=== A3 ==="), std::string::npos);

  FILE* f = popen(("unzip -p '" + docx.string() + "' word/document.xml").c_str(), "r");
  ASSERT_NE(f, nullptr);
  std::string dok;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) dok.append(buf, n);
  pclose(f);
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
