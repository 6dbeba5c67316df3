// The project report made on several threads: the same bytes for any number of
// them, progress on the calling thread, and a cancelled report leaves no file.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "codec/datoteka_kvar.h"
#include "engine/proracun.h"
#include "report/izvjestaj_projekta.h"
#include "pokretanje.h"

namespace fs = std::filesystem;

namespace {

using zvtest::Procitaj;

// Ten columns of every fate in turn (more than the window of slots of two threads):
// no reinforcement, a layout, rejected by the engine, input that could not be read.
class IzvjestajProjektaNiti : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zvtest::PokreniQt();
    const int broj = 10;
    Ulazi.resize(broj);
    Rezultati.resize(broj);
    for (int i = 0; i < broj; ++i) {
      TUlaz& u = Ulazi[i];
      u = ZadaniUlaz();
      u.Oznaka = "S" + std::to_string(i + 1);
      u.VEd = i % 4 == 0 ? 150 + 10 * i : 600 + 20 * i;
      if (i % 4 == 2) u.h = 50;  // the engine rejects it
      if (i == 5) u.Oblik = obOkrugli, u.D = 450;
      Proracunaj(u, Rezultati[i]);
      Stupovi.push_back({&Ulazi[i], &Rezultati[i], ""});
    }
    Stupovi[3].Greska = Stupovi[7].Greska = "Neispravan broj u polju \"VEd\".";
    Podaci.Naziv = "Poslovna zgrada";
  }
  void SetUp() override {
    Mapa = fs::temp_directory_path() /
           ("zv_projekt_niti_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Mapa);
    fs::create_directories(Mapa);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(Mapa, ec);
  }
  static std::vector<std::string> Datoteke(const fs::path& Mapa) {
    std::vector<std::string> v;
    for (const auto& d : fs::directory_iterator(Mapa)) v.push_back(d.path().filename().string());
    return v;
  }

  static inline std::vector<TUlaz> Ulazi;
  static inline std::vector<TRez> Rezultati;
  static inline std::vector<TStupIzvjestaja> Stupovi;
  static inline TPodaciProjekta Podaci;
  fs::path Mapa;
};

TEST_F(IzvjestajProjektaNiti, TheBytesDoNotDependOnTheNumberOfThreads) {
  ASSERT_TRUE(Rezultati[1].Izracunato && Rezultati[1].Stanje == stPotrebna);
  ASSERT_FALSE(Rezultati[2].Izracunato);
  std::string prvi;
  for (unsigned poslova : {1u, 2u, 4u, 0u}) {
    const fs::path docx = Mapa / ("j" + std::to_string(poslova) + ".docx");
    TTijekIzvjestaja tijek;
    tijek.Poslova = poslova;
    std::vector<std::size_t> napredak;
    tijek.Napredak = [&, nit = std::this_thread::get_id()](std::size_t Gotovo, std::size_t Ukupno) {
      EXPECT_EQ(std::this_thread::get_id(), nit);
      EXPECT_EQ(Ukupno, Stupovi.size());
      napredak.push_back(Gotovo);
    };
    ASSERT_TRUE(SpremiIzvjestajProjekta(docx.string(), Podaci, Stupovi, 1709636400, nullptr, tijek));
    ASSERT_EQ(napredak.size(), Stupovi.size()) << poslova;
    for (std::size_t i = 0; i < napredak.size(); ++i) EXPECT_EQ(napredak[i], i + 1);
    const std::string bajtovi = Procitaj(docx);
    if (prvi.empty()) {
      prvi = bajtovi;
      // six calculated columns, two pictures each, and the logo
      int rc = -1;
      const std::string popis = zvtest::Izvrsi("unzip -Z1 '" + docx.string() + "'", &rc);
      ASSERT_EQ(rc, 0);
      EXPECT_NE(popis.find("word/media/presjek6.png"), std::string::npos) << popis;
      EXPECT_EQ(popis.find("word/media/presjek7.png"), std::string::npos) << popis;
    } else {
      EXPECT_TRUE(bajtovi == prvi) << "-j " << poslova << " differs from -j 1";
    }
  }
}

// Cancelled from the progress callback after k columns, as the window's Cancel does.
TEST_F(IzvjestajProjektaNiti, ACancelledReportLeavesNoFileAndAnExistingOneUntouched) {
  struct TSlucaj {
    unsigned Poslova;
    std::size_t PrekiniNakon;  // 0: set before the call
    bool Postoji;
  };
  for (const TSlucaj& s : {TSlucaj{1, 3, false}, TSlucaj{2, 1, true}, TSlucaj{4, 9, true},
                           TSlucaj{2, 0, true}}) {
    SCOPED_TRACE(::testing::Message() << "-j " << s.Poslova << " after " << s.PrekiniNakon);
    fs::remove_all(Mapa);
    fs::create_directories(Mapa);
    const fs::path docx = Mapa / "projekt.docx";
    if (s.Postoji) std::ofstream(docx, std::ios::binary) << "stari izvjestaj";
    std::atomic<bool> prekid{s.PrekiniNakon == 0};
    std::size_t zadnji = 0;
    TTijekIzvjestaja tijek;
    tijek.Poslova = s.Poslova;
    tijek.Prekid = &prekid;
    tijek.Napredak = [&](std::size_t Gotovo, std::size_t) {
      zadnji = Gotovo;
      if (Gotovo == s.PrekiniNakon) prekid = true;
    };
    EXPECT_FALSE(SpremiIzvjestajProjekta(docx.string(), Podaci, Stupovi, 1709636400, nullptr, tijek));
    // the columns already started are finished; on one thread no other one is
    EXPECT_GE(zadnji, s.PrekiniNakon);
    if (s.Poslova == 1) {
      EXPECT_EQ(zadnji, s.PrekiniNakon);
    }
    if (s.Postoji) {
      EXPECT_EQ(Datoteke(Mapa), std::vector<std::string>{"projekt.docx"});
      EXPECT_EQ(Procitaj(docx), "stari izvjestaj");
    } else {
      EXPECT_TRUE(Datoteke(Mapa).empty());
    }
  }
}

// The disk fills while workers are still drawing: the error names the file, the
// threads stop cleanly, and neither a partial file nor a temporary is left.
TEST_F(IzvjestajProjektaNiti, ADiskFullMidwayStopsEveryThreadAndLeavesTheOldFile) {
  const fs::path docx = Mapa / "projekt.docx";
  std::ofstream(docx, std::ios::binary) << "stari izvjestaj";
  int pisanja = 0;
  const TKvarSpremanja stari = PostaviKvarSpremanja([&](TKorakSpremanja Korak) {
    // the third flush of 64 KiB lands among the first columns' pictures
    if (Korak == TKorakSpremanja::Pisanje && ++pisanja >= 3)
      return std::make_error_code(std::errc::no_space_on_device);
    return std::error_code();
  });
  std::size_t zadnji = 0;
  TTijekIzvjestaja tijek;
  tijek.Poslova = 4;
  tijek.Napredak = [&](std::size_t Gotovo, std::size_t) { zadnji = Gotovo; };
  try {
    SpremiIzvjestajProjekta(docx.string(), Podaci, Stupovi, 1709636400, nullptr, tijek);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Nije moguće spremiti datoteku \"" + docx.string() + "\": na disku nema mjesta.");
  }
  PostaviKvarSpremanja(stari);
  EXPECT_LT(zadnji, Stupovi.size());
  EXPECT_EQ(Datoteke(Mapa), std::vector<std::string>{"projekt.docx"});
  EXPECT_EQ(Procitaj(docx), "stari izvjestaj");
}

}  // namespace
