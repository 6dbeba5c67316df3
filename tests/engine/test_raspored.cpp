#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/ploca/iskaz_armature.h"
#include "engine/zajednicko/obris.h"
#include "engine/proracun.h"
#include "engine/ploca/raspored.h"
#include "engine/ploca/raspored_razmaci.h"
#include "engine/zapisi.h"

namespace {

constexpr double pi = std::numbers::pi;

const char* const NapomenaMalenRazmak =
    "Tangencijalni razmak krakova uz stup je malen; razmotrite veći promjer armature.";
const char* const NapomenaNemaRasporeda =
    "Nije pronađen raspored krakova koji zadovoljava uvjete 9.4.3. Povećajte promjer armature ili "
    "smanjite radijalni razmak.";

TUlaz Ulaz(const std::function<void(TUlaz&)>& Izmjena = {}) {
  TUlaz u = ZadaniUlaz();
  if (Izmjena) Izmjena(u);
  return u;
}

TRez Izracunaj(const TUlaz& u) {
  TRez r;
  Proracunaj(u, r);
  return r;
}

std::vector<double> Parametri(const TRez& r, int Segment) {
  std::vector<double> p;
  for (const TKrak& k : r.Krakovi)
    if (k.Segment == Segment) p.push_back(k.Param);
  return p;
}

void OcekujParametre(const std::vector<double>& Stvarni, const std::vector<double>& Ocekivani,
                     double Tolerancija) {
  ASSERT_EQ(Stvarni.size(), Ocekivani.size());
  for (size_t i = 0; i < Stvarni.size(); ++i) EXPECT_NEAR(Stvarni[i], Ocekivani[i], Tolerancija);
}

TEST(Raspored, ZadaniPrimjer) {
  const TRez r = Izracunaj(Ulaz());
  ASSERT_EQ(r.Stanje, stPotrebna);
  EXPECT_EQ(r.BrojKrakova0, 1);
  EXPECT_EQ(r.BrojKrakova1, 1);
  EXPECT_EQ(r.BrojKrakova2, 3);
  EXPECT_EQ(r.BrojKrakova, 16);
  ASSERT_EQ(r.Krakovi.size(), 16u);
  for (int s = 0; s < 8; s += 2) OcekujParametre(Parametri(r, s), {0.5}, 1e-15);
  for (int s = 1; s < 8; s += 2) OcekujParametre(Parametri(r, s), {1.0 / 6, 0.5, 5.0 / 6}, 1e-15);
  EXPECT_NEAR(r.stIn, 304.72, 0.005);
  EXPECT_LE(r.stIn, r.stInMax);
  EXPECT_EQ(r.stOut, 0);
  EXPECT_NEAR(r.stMin, pi / 2 * 100 / 3, 1e-9);  // corner rails on the first row
  EXPECT_NEAR(r.stMin, 52.36, 0.005);
  EXPECT_NEAR(r.Asw1, 78.54, 0.005);
  EXPECT_NEAR(r.AswUsv, 1256.6, 0.05);
  EXPECT_NEAR(r.AswMin, 26.70, 0.005);
  EXPECT_NEAR(r.vRdcs, 1.423, 0.0005);
  EXPECT_EQ(r.Napomene.find(NapomenaMalenRazmak), std::string::npos);
}

// With Ø20 the corner studs of the first row would be 51.76 mm apart, below
// 3 * 20 + 10: the middle rail of each corner starts at the second row, the
// rails themselves stay those of the worked example.
TEST(Raspored, DebljaSipkaDajeNapomenuORazmaku) {
  const TRez r = Izracunaj(Ulaz([](TUlaz& u) { u.fiSw = 20; }));
  ASSERT_EQ(r.Stanje, stPotrebna);
  EXPECT_EQ(r.BrojKrakova, 16);
  EXPECT_EQ(r.BrojKrakova2, 3);
  // the outer corner rails on the first row, 60 degrees apart at 100 mm
  EXPECT_NEAR(r.sMozdanika, 100, 1e-9);
  const std::string kraj = "\r\nKrakovi uz kutove stupa (4 kraka) počinju dalje od stupa (9.4.3): "
                           "glava njihova prvog moždanika bila bi bliže glavi susjednog kraka od "
                           "3 Ø + 10 mm = 70 mm.";
  ASSERT_GE(r.Napomene.size(), kraj.size());
  EXPECT_EQ(r.Napomene.substr(r.Napomene.size() - kraj.size()), kraj);
  EXPECT_EQ(r.Napomene.find(NapomenaMalenRazmak), std::string::npos);
}

TEST(Raspored, OkrugliUnutarnjiStup) {
  // vEd,1 = 1.506 vRd,c: above the recommended kmax 1.5
  EXPECT_EQ(Izracunaj(Ulaz([](TUlaz& u) { u.Oblik = obOkrugli; })).Stanje, stPrekoracenKMax);
  const TRez r = Izracunaj(Ulaz([](TUlaz& u) {
    u.Oblik = obOkrugli;
    u.kMax = 2.0;
  }));
  ASSERT_EQ(r.Stanje, stPotrebna);
  // one arc all the way round
  ASSERT_EQ(r.BrojSegmenata, 1);
  EXPECT_TRUE(r.Obris[0].Luk);
  EXPECT_DOUBLE_EQ(r.Obris[0].R, 200);
  EXPECT_DOUBLE_EQ(r.Obris[0].Kut2 - r.Obris[0].Kut1, 2 * pi);
  EXPECT_EQ(r.Opsezi, (TDoubles{100, 250, 400, 550}));
  EXPECT_EQ(r.BrojKrakova, 13);
  EXPECT_EQ(r.BrojKrakova2, 13);
  std::vector<double> ocekivani;
  for (int k = 0; k < 13; ++k) ocekivani.push_back(k / 13.0);
  OcekujParametre(Parametri(r, 0), ocekivani, 1e-15);
  EXPECT_NEAR(r.stIn, 290.0, 0.05);
  EXPECT_NEAR(r.stOut, 362.5, 0.05);
  EXPECT_NEAR(r.stMin, 145.0, 0.05);
}

TEST(Raspored, PravokutniStup600x300) {
  const TRez r = Izracunaj(Ulaz([](TUlaz& u) {
    u.cx = 600;
    u.cy = 300;
  }));
  ASSERT_EQ(r.Stanje, stPotrebna);
  EXPECT_EQ(r.BrojKrakova0, 1);
  EXPECT_EQ(r.BrojKrakova1, 2);
  EXPECT_EQ(r.BrojKrakova2, 3);
  EXPECT_EQ(r.BrojKrakova, 18);
}

TEST(Raspored, RubniStupOdmaknutOdRuba) {
  const TRez r = Izracunaj(Ulaz([](TUlaz& u) {
    u.Polozaj = poRubni;
    u.ax = 300;
    u.VEd = 400;
  }));
  ASSERT_EQ(r.Stanje, stPotrebna);
  EXPECT_DOUBLE_EQ(r.aRub, 50);
  EXPECT_EQ(r.BrojKrakova0, 3);
  EXPECT_EQ(r.BrojKrakova1, 1);
  EXPECT_EQ(r.BrojKrakova2, 3);
  EXPECT_EQ(r.BrojKrakova, 13);
  // 50, 310 and 570 mm from the free edge on the 700 mm segments
  OcekujParametre(Parametri(r, 0), {50.0 / 700, 310.0 / 700, 570.0 / 700}, 1e-12);
  OcekujParametre(Parametri(r, 4), {130.0 / 700, 390.0 / 700, 650.0 / 700}, 1e-12);
  OcekujParametre(Parametri(r, 0), {0.0714, 0.4429, 0.8143}, 0.00005);
  OcekujParametre(Parametri(r, 4), {0.1857, 0.5571, 0.9286}, 0.00005);
}

TEST(Raspored, NemaRasporeda) {
  // fywk 200 is below 3.2.2(3), and vEd,1 = 1.626 vRd,c above kmax 1.5
  auto stup = [](double fywk, double fiSw, double kMax) {
    return Ulaz([=](TUlaz& u) {
      u.fck = 90;
      u.fywk = fywk;
      u.fiSw = fiSw;
      u.h = 300;
      u.VEd = 1500;
      u.kMax = kMax;
    });
  };
  EXPECT_FALSE(Izracunaj(stup(200, 6, 1.5)).Izracunato);
  EXPECT_EQ(Izracunaj(stup(400, 6, 1.5)).Stanje, stPrekoracenKMax);
  const TRez r = Izracunaj(stup(400, 4, 2.0));
  EXPECT_TRUE(r.Izracunato);
  EXPECT_EQ(r.Stanje, stNemaRasporeda);
  EXPECT_EQ(r.Greske, "");
  const std::string kraj = std::string("\r\n") + NapomenaNemaRasporeda;
  EXPECT_EQ(r.Napomene.substr(r.Napomene.size() - kraj.size()), kraj);
  EXPECT_GE(r.BrojOpsega, 2);
  EXPECT_EQ(r.Opsezi.size(), static_cast<size_t>(r.BrojOpsega));
  EXPECT_GT(r.aRub, 0);
  EXPECT_TRUE(r.Krakovi.empty());
  EXPECT_EQ(r.BrojKrakova, 0);
  EXPECT_EQ(r.BrojKrakova0 + r.BrojKrakova1 + r.BrojKrakova2, 0);
  for (const double x : {r.Asw1, r.AswMin, r.AswUsv, r.vRdcs, r.stIn, r.stOut, r.stMin})
    EXPECT_EQ(x, 0);
}

// Studs of neighbouring rails where rails converge at the corners (3 fiSw + 10 mm = 40 mm):
// the smallest distance of the adopted layout, never below the need.
TEST(Raspored, RazmakMozdanikaSusjednihKrakova) {
  struct Slucaj {
    const char* Opis;
    std::function<void(TUlaz&)> Izmjena;
    double sMozdanika;  // 0: no layout expected to be measured
    int Krakova, KasnijihKrakova;
  };
  const Slucaj slucajevi[] = {
      {"kutni 400 x 400, 300 kN", [](TUlaz& u) { u.Polozaj = poKutni; u.VEd = 300; u.kMax = 2.5; },
       65.26, 11, 4},
      {"rubni 400 x 400, 450 kN", [](TUlaz& u) { u.Polozaj = poRubni; u.VEd = 450; u.kMax = 2; },
       97.55, 13, 4},
      {"zadani primjer", [](TUlaz&) {}, 51.76, 16, 0},
      {"okrugli, krakovi daleko", [](TUlaz& u) { u.Oblik = obOkrugli; u.kMax = 2; }, 143.59, 13, 0},
      {"vilice se ne mjere",
       [](TUlaz& u) { u.Polozaj = poKutni; u.VEd = 300; u.kMax = 2.5; u.VrstaArmature = vaVilice; },
       0, 10, 0},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.Opis);
    const TUlaz u = Ulaz(s.Izmjena);
    const TRez r = Izracunaj(u);
    ASSERT_EQ(r.Stanje, stPotrebna) << r.Napomene;
    EXPECT_NEAR(r.sMozdanika, s.sMozdanika, 0.005);
    if (s.sMozdanika > 0) {
      EXPECT_GE(r.sMozdanika, 3 * u.fiSw + 10);
    }
    EXPECT_EQ(r.BrojKrakova, s.Krakova);
    EXPECT_EQ(std::count_if(r.Krakovi.begin(), r.Krakovi.end(), [](const TKrak& k) { return k.Od > 0; }),
              s.KasnijihKrakova);
  }
}

// A free-edge segment shorter than aRub cannot carry a rail aRub from the edge:
// the formula would put it past the segment's far end.
TEST(Raspored, RubniSegmentKraciOdARub) {
  auto stup = [](double c) {
    return Ulaz([&](TUlaz& u) {
      u.Oblik = obOkrugli;
      u.Polozaj = poRubni;
      u.D = 100;
      u.ax = 0;
      u.h = 200;
      u.c = c;
      u.fix = u.fiy = u.fiSw = 12;
      u.VEd = 80;
    });
  };
  TRez r = Izracunaj(stup(45));  // aRub 51 > 50 mm
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  EXPECT_DOUBLE_EQ(r.aRub, 51);
  EXPECT_EQ(r.Stanje, stNemaRasporeda);
  EXPECT_TRUE(r.Krakovi.empty());

  r = Izracunaj(stup(40));  // aRub 46 < 50 mm
  ASSERT_EQ(r.Stanje, stPotrebna);
  for (const TKrak& k : r.Krakovi) {
    EXPECT_GE(k.Param, 0);
    EXPECT_LE(k.Param, 1);
  }
}

TEST(Raspored, SegmentiDoRubaUvijekImajuKrakove) {
  for (const TOblik oblik : {obPravokutni, obOkrugli})
    for (const TPolozaj polozaj : {poRubni, poKutni})
      for (const double VEd : {150.0, 250.0, 350.0}) {
        const TRez r = Izracunaj(Ulaz([&](TUlaz& u) {
          u.Oblik = oblik;
          u.Polozaj = polozaj;
          u.ax = u.ay = 250;
          u.VEd = VEd;
        }));
        if (r.Stanje != stPotrebna) continue;
        SCOPED_TRACE(testing::Message() << "oblik " << int(oblik) << " polozaj " << int(polozaj)
                                        << " VEd " << VEd);
        for (int i = 0; i < r.BrojSegmenata; ++i)
          if (r.Obris[i].RubniKraj != 0) {
            EXPECT_FALSE(Parametri(r, i).empty());
          }
        if (polozaj == poKutni) {
          EXPECT_GE(r.BrojKrakova0, 1);
          EXPECT_GE(r.BrojKrakova1, 1);
        }
      }
}

// A record with the outline of a 400 x 400 interior column and d = 204.
TRez Obris400(TPolozaj Polozaj = poUnutarnji) {
  TRez r;
  int broj = 0;
  IzgradiObris(obPravokutni, Polozaj, 400, 400, 400, 0, 0, r.Obris, broj, r.Zatvoren);
  r.BrojSegmenata = broj;
  r.d = 204;
  r.sr = 150;
  r.stInMax = 306;
  r.stOutMax = 408;
  return r;
}

TEST(Raspored, RazmakUOpsegu) {
  TRez r = Obris400();
  double najmanji = 0;
  EXPECT_EQ(RazmakUOpsegu(r, {}, najmanji, 100), 1e30);
  EXPECT_EQ(najmanji, 1e30);

  // one rail on a closed perimeter: the gap is the whole perimeter
  const double ukupno = 1600 + 2 * pi * 100;
  EXPECT_NEAR(RazmakUOpsegu(r, {{0, 0.5}}, najmanji, 100), ukupno, 1e-9);
  EXPECT_NEAR(najmanji, ukupno, 1e-9);

  // rails on opposite sides: half the perimeter each way
  EXPECT_NEAR(RazmakUOpsegu(r, {{0, 0.5}, {4, 0.5}}, najmanji, 100), ukupno / 2, 1e-9);
  EXPECT_NEAR(najmanji, ukupno / 2, 1e-9);
  // neighbouring sides: 200 + a quarter circle + 200 one way, the rest the other
  EXPECT_NEAR(RazmakUOpsegu(r, {{0, 0.5}, {2, 0.5}}, najmanji, 100), ukupno - 400 - pi * 50,
              1e-9);
  EXPECT_NEAR(najmanji, 400 + pi * 50, 1e-9);

  // open outline: the stretches to the free edges are no gaps
  TRez rub = Obris400(poRubni);
  EXPECT_NEAR(RazmakUOpsegu(rub, {{0, 0.5}, {2, 0.5}}, najmanji, 100),
              200 + pi / 2 * 100 + 200, 1e-9);
  // gaps are signed: rails out of order give a negative smallest and leave the largest at 0
  EXPECT_EQ(RazmakUOpsegu(rub, {{2, 0.5}, {0, 0.5}}, najmanji, 100), 0);
  EXPECT_LT(najmanji, 0);
}

TEST(Raspored, RedNa2dJeUnutarnji) {
  TRez r = Obris400();
  const TKrakovi krakovi = {{0, 0.5}, {2, 0.5}, {4, 0.5}, {6, 0.5}};
  double stIn, stOut, stMin;
  r.Opsezi = {2 * r.d + 1e-6};
  ProvjeriRazmake(r, krakovi, stIn, stOut, stMin, 0, 1);
  EXPECT_GT(stIn, 0);
  EXPECT_EQ(stOut, 0);
  r.Opsezi = {2 * r.d + 1e-5};
  ProvjeriRazmake(r, krakovi, stIn, stOut, stMin, 0, 1);
  EXPECT_EQ(stIn, 0);
  EXPECT_GT(stOut, 0);
}

TEST(Raspored, ProvjeriRazmakeGranice) {
  TRez r = Obris400();
  r.Opsezi = {100, 250, 400};
  // 16 rails of the worked example: largest gap 304.72 on the row at 400
  const int broj[3] = {1, 1, 3};
  TKrakovi krakovi;
  RasporediKrakove(r, broj, krakovi);
  ASSERT_EQ(krakovi.size(), 16u);
  double stIn, stOut, stMin;
  const double rhoW = 0.08 * std::sqrt(30.0) / 500 / 1.5;
  EXPECT_TRUE(ProvjeriRazmake(r, krakovi, stIn, stOut, stMin, rhoW, 78.54));
  EXPECT_NEAR(stMin, pi / 2 * 100 / 3, 1e-9);
  // the limit holds to within 1e-6 mm
  r.stInMax = stIn - 0.5e-6;
  EXPECT_TRUE(ProvjeriRazmake(r, krakovi, stIn, stOut, stMin, rhoW, 78.54));
  r.stInMax = stIn - 2e-6;
  EXPECT_FALSE(ProvjeriRazmake(r, krakovi, stIn, stOut, stMin, rhoW, 78.54));
  r.stInMax = 306;
  // Asw,min at the largest spacing: a bar just below rho_w * sr * st fails
  const double aswMin = rhoW * r.sr * stIn;
  EXPECT_TRUE(ProvjeriRazmake(r, krakovi, stIn, stOut, stMin, rhoW, aswMin));
  EXPECT_FALSE(ProvjeriRazmake(r, krakovi, stIn, stOut, stMin, rhoW, aswMin - 1e-6));
}

// The search as written, with no shortcuts: the layout with the fewest rails,
// then the lowest score, then the first in loop order.
struct TReferentni {
  int Broj = 2147483647;
  int Brojevi[3] = {0, 0, 0};
  TKrakovi Krakovi;
  double stIn = 0, stOut = 0, stMin = 0;
};

TReferentni PotpunaPretraga(const TUlaz& u, const TRez& r) {
  const double asw1 = pi * u.fiSw * u.fiSw / 4;
  const double rhoW = 0.08 * std::sqrt(u.fck) / u.fywk / 1.5;
  bool ima0 = false, ima1 = false;
  for (int i = 0; i < r.BrojSegmenata; ++i) {
    ima0 |= !r.Obris[i].Luk && r.Obris[i].Grupa == 0;
    ima1 |= !r.Obris[i].Luk && r.Obris[i].Grupa == 1;
  }
  const int od0 = ima0 && !r.Zatvoren ? 1 : 0, do0 = ima0 ? 40 : 0;
  const int od1 = ima1 && u.Polozaj == poKutni ? 1 : 0, do1 = ima1 ? 40 : 0;
  const int od2 = r.BrojSegmenata == 1 ? 4 : 1;
  const int do2 = r.BrojSegmenata == 1 ? 300 : u.Oblik == obOkrugli ? 80 : 16;
  TReferentni naj;
  double najOcjena = 1e30;
  TKrakovi k;
  int b[3];
  for (b[2] = od2; b[2] <= do2; ++b[2])
    for (b[0] = od0; b[0] <= do0; ++b[0])
      for (b[1] = od1; b[1] <= do1; ++b[1]) {
        int n = 0;
        for (int i = 0; i < r.BrojSegmenata; ++i) n += b[r.Obris[i].Grupa];
        if (n > naj.Broj || r.AswPot - 1e-6 > n * asw1) continue;
        RasporediKrakove(r, b, k);
        double stIn, stOut, stMin;
        if (!ProvjeriRazmake(r, k, stIn, stOut, stMin, rhoW, asw1)) continue;
        const double ocjena = std::max(stIn, stOut) + 0.01 * std::abs(b[0] - b[1]);
        if (n < naj.Broj || ocjena < najOcjena) {
          naj = {n, {b[0], b[1], b[2]}, k, stIn, stOut, stMin};
          najOcjena = ocjena;
        }
      }
  return naj;
}

TEST(Raspored, IstiIzborKaoPotpunaPretraga) {
  const std::vector<std::function<void(TUlaz&)>> slucajevi = {
      [](TUlaz&) {},
      [](TUlaz& u) { u.Polozaj = poRubni; u.ax = 120; u.VEd = 350; u.sr = 90; },
      [](TUlaz& u) { u.Polozaj = poKutni; u.ax = 80; u.ay = 200; u.VEd = 220; },
      [](TUlaz& u) { u.Oblik = obOkrugli; u.Polozaj = poRubni; u.ax = 50; u.VEd = 330; },
      [](TUlaz& u) { u.Oblik = obOkrugli; u.Polozaj = poKutni; u.ax = 300; u.VEd = 200; },
      [](TUlaz& u) { u.Oblik = obOkrugli; u.D = 600; u.VEd = 1200; u.fiSw = 8; u.kMax = 2.5; },
  };
  for (size_t i = 0; i < slucajevi.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "slucaj " << i);
    const TUlaz u = Ulaz(slucajevi[i]);
    const TRez r = Izracunaj(u);
    ASSERT_TRUE(r.Stanje == stPotrebna || r.Stanje == stNemaRasporeda) << r.Greske;
    const TReferentni ref = PotpunaPretraga(u, r);
    if (ref.Broj == 2147483647) {
      EXPECT_EQ(r.Stanje, stNemaRasporeda);
      continue;
    }
    ASSERT_EQ(r.Stanje, stPotrebna);
    EXPECT_EQ(r.BrojKrakova, ref.Broj);
    EXPECT_EQ(r.BrojKrakova0, ref.Brojevi[0]);
    EXPECT_EQ(r.BrojKrakova1, ref.Brojevi[1]);
    EXPECT_EQ(r.BrojKrakova2, ref.Brojevi[2]);
    EXPECT_EQ(r.stIn, ref.stIn);
    EXPECT_EQ(r.stOut, ref.stOut);
    EXPECT_EQ(r.stMin, ref.stMin);
    ASSERT_EQ(r.Krakovi.size(), ref.Krakovi.size());
    for (size_t j = 0; j < ref.Krakovi.size(); ++j) {
      EXPECT_EQ(r.Krakovi[j].Segment, ref.Krakovi[j].Segment);
      EXPECT_EQ(r.Krakovi[j].Param, ref.Krakovi[j].Param);
    }
  }
}

}  // namespace

namespace {

// Beside a round opening of 200 mm the rails end before the stud whose head
// (3 Ø across) would come nearer than c to the opening's face; the layout
// with the shortened rails keeps 9.4.3, and the schedule counts the studs
// actually placed.
TEST(Raspored, KrakoviZavrsavajuPrijeOtvora) {
  const TUlaz u = Ulaz([](TUlaz& u) {
    u.kMax = 2.0;
    u.VEd = 600;
    u.Otvori = {{voOkrugli, 150, 480, 0, 0, 200}};
  });
  const TRez r = Izracunaj(u);
  ASSERT_EQ(r.Stanje, stPotrebna) << r.Greske;
  EXPECT_DOUBLE_EQ(RazmakSipkeOdOtvora(u), 1.5 * 10 + 30);
  int skraceni = 0;
  long long sipki = 0;
  for (const TKrak& k : r.Krakovi) {
    const int n = RedovaKraka(r, k);
    ASSERT_GE(n, 1);
    skraceni += n < r.BrojOpsega;
    sipki += n;
    for (int j = 0; j < r.BrojOpsega; ++j) {
      const TTocka t = TockaSegmenta(r.Obris[k.Segment], k.Param, r.Opsezi[j]);
      const double g = UdaljenostOdOtvora(u.Otvori[0], t.X, t.Y);
      // the studs kept clear the face; the first one dropped would not
      if (j < n) {
        EXPECT_GE(g, 45 - 1e-9);
      } else if (j == n) {
        EXPECT_LT(g, 45);
      }
    }
  }
  EXPECT_GE(skraceni, 1);
  EXPECT_NE(r.Napomene.find("Krakovi uz otvor 1 završavaju prije otvora"), std::string::npos);
  double stIn, stOut, stMin;
  const double rhoW = 0.08 * std::sqrt(u.fck) / u.fywk / 1.5;
  EXPECT_TRUE(ProvjeriRazmake(r, r.Krakovi, stIn, stOut, stMin, rhoW, r.Asw1));
  EXPECT_NEAR(stIn, r.stIn, 1e-9);
  EXPECT_EQ(Specifikacija(u, r).Ukupno, sipki);
  EXPECT_LT(sipki, static_cast<long long>(r.BrojKrakova) * r.BrojOpsega);
  // 6.52 takes Asw of the outer perimeter, which the shortened rails do not reach
  EXPECT_EQ(SipkiUNajslabijemOpsegu(r), r.BrojKrakova - skraceni);
  EXPECT_NEAR(r.AswUsv, r.Asw1 * (r.BrojKrakova - skraceni), 1e-9);
  EXPECT_GE(r.AswUsv, r.AswPot - 1e-6);
  EXPECT_NEAR(r.vRdcs,
              0.75 * r.vRdc + 1.5 * r.d / r.sr * r.AswUsv * r.fywdEf / (r.u1 * r.d), 1e-12);
}

TEST(Raspored, UdaljenostOdLicaOtvora) {
  const TOtvor pravokutni{voPravokutni, 500, 0, 200, 100, 0};
  const TOtvor okrugli{voOkrugli, 0, 500, 0, 0, 200};
  EXPECT_DOUBLE_EQ(UdaljenostOdOtvora(pravokutni, 350, 0), 50);
  EXPECT_DOUBLE_EQ(UdaljenostOdOtvora(pravokutni, 500, 80), 30);
  EXPECT_DOUBLE_EQ(UdaljenostOdOtvora(pravokutni, 370, 90), 50);   // off the corner: 30-40-50
  EXPECT_DOUBLE_EQ(UdaljenostOdOtvora(pravokutni, 500, 0), -50);   // inside: to the nearer face
  EXPECT_DOUBLE_EQ(UdaljenostOdOtvora(okrugli, 0, 350), 50);
}

}  // namespace
