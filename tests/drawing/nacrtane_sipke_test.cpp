// The plan, the section and the DXF draw exactly the bars the layout placed:
// rails shortened beside an opening or starting farther out at a corner are
// drawn as they are scheduled, and the titles count them the same way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "drawing/crtez.h"
#include "drawing/linija_presjeka.h"
#include "drawing/platno_dxf.h"
#include "drawing/pogled_presjeka.h"
#include "drawing/presjek.h"
#include "drawing/pogled_tlocrta.h"
#include "engine/ploca/iskaz_armature.h"
#include "engine/ploca/raspored.h"
#include "platno_snimac.h"
#include "pomocni.h"

namespace {

namespace fs = std::filesystem;

struct TSlucaj {
  const char* Ime;
  TUlaz Ulaz;
  const char* Naslov;  // the plan's title
};

std::vector<TSlucaj> Slucajevi() {
  TUlaz skracen = ZadaniUlaz();
  skracen.VEd = 650;
  skracen.Otvori = {{voPravokutni, 0, 560, 300, 150, 0}, {voOkrugli, -560, -300, 0, 0, 160}};
  TUlaz kut = ZadaniUlaz();
  kut.fiSw = 20;
  TUlaz uzKut = ZadaniUlaz();
  uzKut.VEd = 620;
  uzKut.Otvori = {{voPravokutni, 620, 560, 220, 160, 0}};
  return {
      {"skracen", skracen, "17 krakova × 4 opsega − 3 uz otvor = 65 kom, @10"},
      {"kut", kut, "16 krakova × 3 opsega − 4 uz kutove stupa = 44 kom, @20"},
      {"otvor uz kut", uzKut, nullptr},
      {"zadani", ZadaniUlaz(), "16 krakova × 3 opsega, @10"},
  };
}

TEST(NacrtaneSipke, TlocrtIPresjekKaoRaspored) {
  for (const TSlucaj& s : Slucajevi()) {
    SCOPED_TRACE(s.Ime);
    const TRez r = Izracunaj(s.Ulaz);
    ASSERT_EQ(r.Stanje, stPotrebna);
    TPlatnoSnimac tlocrt;
    CrtajTlocrt(tlocrt, 2400, 2000, s.Ulaz, r);
    // every stud a dot of its own on a large canvas, and one in the legend
    EXPECT_EQ(static_cast<long long>(tlocrt.Kruzici(BojaArmature).size()), BrojSipki(r) + 1);
    if (s.Naslov) {
      // the diameter sign is drawn as a run of its own
      const std::string naslov = s.Naslov;
      EXPECT_TRUE(tlocrt.ImaTekstKojiPocinje(naslov.substr(0, naslov.find('@'))));
    }

    TPlatnoSnimac presjek;
    CrtajPresjek(presjek, 1600, 1000, s.Ulaz, r);
    EXPECT_TRUE(presjek.ImaTekstKojiPocinje("Armatura: " + OpisBrojaSipki(r) + ", "));
    const TLinijaPresjeka L = LinijaPresjeka(r);
    std::size_t naLiniji = 0;
    for (const TSipka& t : SipkeRasporeda(r))
      for (const std::size_t k : L.Krakovi) naLiniji += static_cast<std::size_t>(t.Krak) == k;
    EXPECT_EQ(SipkeNaLiniji(r, L).size(), naLiniji);
  }
}

// Read back by ezdxf: one circle per placed stud, one line per rail from its
// first stud to its last.
TEST(NacrtaneSipke, DxfKaoRaspored) {
  const fs::path Mapa = fs::temp_directory_path() / ("zv_dxf_sipke_" + std::to_string(::getpid()));
  fs::create_directories(Mapa);
  for (const TSlucaj& s : Slucajevi()) {
    SCOPED_TRACE(s.Ime);
    const TRez r = Izracunaj(s.Ulaz);
    ASSERT_EQ(r.Stanje, stPotrebna);
    const fs::path Dxf = Mapa / "tlocrt.dxf", Ocekivano = Mapa / "tlocrt.txt";
    SpremiDxf(Dxf.string(), s.Ulaz, r);
    {
      std::ofstream f(Ocekivano);
      f.precision(17);
      f << "sloj MOZDANICI\nr " << 1.5 * s.Ulaz.fiSw << "\n";
      ZapisiOtvore(f, s.Ulaz);
      const std::vector<TSipka> sipke = SipkeRasporeda(r);
      for (std::size_t i = 0; i < sipke.size(); ++i) {
        f << sipke[i].T.X << ' ' << sipke[i].T.Y << "\n";
        std::size_t j = i;  // the rail's last stud
        while (j + 1 < sipke.size() && sipke[j + 1].Krak == sipke[i].Krak) ++j;
        if (i > 0 && sipke[i - 1].Krak == sipke[i].Krak) continue;
        TTocka a = sipke[i].T, b = sipke[j].T;
        if (j == i) {  // a rail of one stud: a stroke across its head
          TTocka p, u;
          PocetakISmjerKraka(r, r.Krakovi[sipke[i].Krak], p, u);
          const double g = 1.5 * s.Ulaz.fiSw;
          a = {a.X - u.X * g, a.Y - u.Y * g};
          b = {b.X + u.X * g, b.Y + u.Y * g};
        }
        f << "krak " << a.X << ' ' << a.Y << ' ' << b.X << ' ' << b.Y << "\n";
      }
    }
    EXPECT_EQ(ProvjeriDxf(Dxf.string(), Ocekivano.string()), "OK\n");
  }
  fs::remove_all(Mapa);
}

}  // namespace
