#include "drawing/pogled_tlocrta.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "drawing/crtez.h"
#include "drawing/platno_qt.h"
#include "engine/zajednicko/obris.h"
#include "platno_snimac.h"
#include "pomocni.h"

namespace {

constexpr int W = 770, H = 680;
constexpr int T = 13;  // round(770 / 58)

struct TTlocrt {
  TUlaz Ulaz;
  TRez Rez;
  TPlatnoSnimac Platno;
  explicit TTlocrt(const TUlaz& u, int w = W, int h = H) : Ulaz(u), Rez(Izracunaj(u)) {
    CrtajTlocrt(Platno, w, h, Ulaz, Rez);
  }
  // The column is the polygon filled in the column colour.
  const TZapis& Stup() const {
    for (const TZapis& z : Platno.Zapisi)
      if (z.Vrsta == TZapis::zPoligon && z.Cetka.Boja == BojaStupa) return z;
    throw std::runtime_error("no column");
  }
  // Free edges: long thick black lines (the section marks and the legend's
  // sample are short).
  std::vector<TZapis> Rubovi() const {
    std::vector<TZapis> r;
    for (const TZapis& z : Debele(BojaCrna, 4))
      if (std::abs(z.Tocke[1].X - z.Tocke[0].X) + std::abs(z.Tocke[1].Y - z.Tocke[0].Y) > 3 * T)
        r.push_back(z);
    return r;
  }
  std::vector<TZapis> Debele(TBoja Boja, int Sirina) const {
    std::vector<TZapis> r;
    for (const TZapis& z : Platno.Linije(Boja))
      if (z.Sirina() == Sirina) r.push_back(z);
    return r;
  }
};

TEST(Tlocrt, BezRezultataSamoBijeloPlatno) {
  TPlatnoSnimac s;
  CrtajTlocrt(s, W, H, ZadaniUlaz(), TRez{});
  ASSERT_EQ(s.Zapisi.size(), 1u);
  EXPECT_EQ(s.Zapisi[0].Vrsta, TZapis::zPravokutnik);
  EXPECT_EQ(s.Zapisi[0].Cetka.Boja, BojaBijela);
}

TEST(Tlocrt, SadrzajPoIshoduProracuna) {
  const struct {
    const char* ime;
    TUlaz ulaz;
    TStanje stanje;
    const char* poruka;
    TBoja boja;
    bool uout, armatura;
  } slucajevi[] = {
      {"nije potrebna", UlazNijePotrebna(), stNijePotrebna, "Armatura za proboj nije potrebna.",
       BojaNijePotrebna, false, false},
      {"vRd,max", UlazPrekoracen(), stPrekoracenVRdMax,
       "Prekoračena nosivost vRd,max, nedozvoljeno područje.", BojaPrekoracena, false, false},
      {"potrebna", ZadaniUlaz(), stPotrebna, nullptr, 0, true, true},
      {"nema rasporeda", UlazNemaRasporeda(), stNemaRasporeda, nullptr, 0, true, false},
  };
  for (const auto& sl : slucajevi) {
    SCOPED_TRACE(sl.ime);
    TTlocrt t(sl.ulaz);
    ASSERT_TRUE(t.Rez.Izracunato);
    ASSERT_EQ(t.Rez.Stanje, sl.stanje);
    const TPlatnoSnimac& s = t.Platno;

    // Always: slab, u1, column, axis cross, labels, title, column dimensions.
    EXPECT_EQ(s.Sve(TZapis::zPoligon).front().Cetka.Boja, BojaPloceTlocrt);
    EXPECT_GT(t.Debele(BojaU1, 3).size(), 20u);
    EXPECT_EQ(t.Stup().Tocke.size(), 4u);
    const TZapis* naslov = s.NadjiTekst("TLOCRT");
    ASSERT_TRUE(naslov);
    EXPECT_TRUE(naslov->Font.Podebljan);
    EXPECT_TRUE(s.ImaTekst("x") && s.ImaTekst("y"));
    EXPECT_EQ(s.NadjiTekst("u1 (2d)")->Font.Boja, BojaU1);
    EXPECT_TRUE(s.ImaTekst("cx=400"));
    EXPECT_TRUE(s.ImaTekst("cy=400"));
    EXPECT_TRUE(s.ImaTekst("kontrolni opseg u1"));

    // The outcome message, bold and a quarter larger.
    for (const char* p : {"Armatura za proboj nije potrebna.",
                          "Prekoračena nosivost vRd,max, nedozvoljeno područje."}) {
      const TZapis* z = s.NadjiTekst(p);
      EXPECT_EQ(z != nullptr, sl.poruka && std::string(p) == sl.poruka) << p;
      if (z) {
        EXPECT_EQ(z->Font.Boja, sl.boja);
        EXPECT_TRUE(z->Font.Podebljan);
        EXPECT_EQ(z->Font.Visina, 16);  // round(1.25 * 13)
      }
    }

    EXPECT_EQ(!t.Debele(BojaUout, 3).empty(), sl.uout);
    EXPECT_EQ(s.ImaTekst("uout"), sl.uout);
    EXPECT_EQ(s.ImaTekst("vanjski opseg uout"), sl.uout);

    EXPECT_EQ(s.ImaTekst("armatura za proboj"), sl.armatura);
    EXPECT_EQ(s.Linije(BojaKrakaTlocrt).size(), sl.armatura ? size_t(t.Rez.BrojKrakova) : 0u);
    // Dots of every rail on every row, and one more in the legend.
    EXPECT_EQ(s.Kruzici(BojaArmature).size(),
              sl.armatura ? size_t(t.Rez.BrojKrakova * t.Rez.BrojOpsega + 1) : 0u);
    EXPECT_EQ(s.ImaTekst("16 krakova × 3 opsega, "), sl.armatura);
    EXPECT_EQ(s.ImaTekst("2 × 150 = 300"), sl.armatura);
    EXPECT_EQ(s.ImaTekst("s0=100"), sl.armatura);
  }
}

TEST(Tlocrt, StudoviSjedeNaKrakovimaURedovima) {
  TTlocrt t(ZadaniUlaz(), 2400, 2458);
  const TRez& r = t.Rez;
  ASSERT_EQ(r.Stanje, stPotrebna);
  // Scale and origin from the column as drawn (400 mm wide, centred on the
  // origin); its rounded corners leave the far rows a pixel or two of slack.
  const auto& c = t.Stup().Tocke;
  const double m = (c[1].X - c[0].X) / 400.0;
  const double x0 = (c[0].X + c[1].X) / 2.0, y0 = (c[0].Y + c[2].Y) / 2.0;
  auto tocke = t.Platno.Kruzici(BojaArmature);
  tocke.pop_back();  // the legend's dot
  ASSERT_EQ(tocke.size(), size_t(r.BrojKrakova * r.BrojOpsega));
  const int polumjer = std::max(static_cast<int>(std::nearbyint(5 * m)), 7);  // D(3) at 2400
  size_t i = 0;
  for (const TKrak& k : r.Krakovi)
    for (int j = 0; j < r.BrojOpsega; ++j, ++i) {
      const TTocka p = TockaSegmenta(r.Obris[k.Segment], k.Param, r.Opsezi[j]);
      EXPECT_NEAR(tocke[i].SredinaX(), x0 + p.X * m, 2.5) << i;
      EXPECT_NEAR(tocke[i].SredinaY(), y0 - p.Y * m, 2.5) << i;
      EXPECT_EQ(tocke[i].Tocke[1].X - tocke[i].Tocke[0].X, 2 * polumjer + 1);
    }
  // The caption prints the bar diameter after the drawn sign.
  EXPECT_TRUE(t.Platno.ImaTekst("10"));
}

TEST(Tlocrt, ViliceBezSivihKrakova) {
  TUlaz u = ZadaniUlaz();
  u.VrstaArmature = vaVilice;
  TTlocrt t(u);
  ASSERT_EQ(t.Rez.Stanje, stPotrebna);
  EXPECT_TRUE(t.Platno.Linije(BojaKrakaTlocrt).empty());
  EXPECT_EQ(t.Platno.Kruzici(BojaArmature).size(), size_t(t.Rez.BrojKrakova * t.Rez.BrojOpsega + 1));
}

TEST(Tlocrt, OkrugliStup) {
  TUlaz u = ZadaniUlaz();
  u.Oblik = obOkrugli;
  TTlocrt t(u);
  ASSERT_TRUE(t.Rez.Izracunato);
  EXPECT_EQ(t.Stup().Tocke.size(), 96u);
  EXPECT_TRUE(t.Platno.ImaTekst("400"));  // after the drawn diameter sign
  EXPECT_FALSE(t.Platno.ImaTekstKojiPocinje("cy="));
  EXPECT_FALSE(t.Platno.ImaTekstKojiPocinje("cx="));
}

TEST(Tlocrt, RubniStupSRafiranimRubom) {
  TTlocrt bez(UlazRubni(0));
  ASSERT_TRUE(bez.Rez.Izracunato);
  const auto rub = bez.Rubovi();
  ASSERT_EQ(rub.size(), 1u);
  EXPECT_EQ(rub[0].Tocke[0].X, rub[0].Tocke[1].X);           // vertical
  EXPECT_EQ(rub[0].Tocke[0].X, bez.Stup().Tocke[0].X);        // touches the column's left face
  EXPECT_GT(bez.Debele(BojaCrna, 1).size(), 10u);            // hatching (and the axis cross)
  EXPECT_FALSE(bez.Platno.ImaTekstKojiPocinje("ax="));

  TTlocrt sa(UlazRubni(200));
  ASSERT_TRUE(sa.Rez.Izracunato);
  // The overhang is dimensioned from the free edge to the column, on the line of
  // cx or, when its text does not fit between the ticks, on the line below.
  const TZapis* ax = sa.Platno.NadjiTekst("ax=200");
  const TZapis* cx = sa.Platno.NadjiTekst("cx=400");
  ASSERT_TRUE(ax && cx);
  EXPECT_EQ(ax->Font.Boja, BojaKote);
  EXPECT_TRUE(ax->Tocke[0].Y == cx->Tocke[0].Y || ax->Tocke[0].Y == cx->Tocke[0].Y + 2 * T);
  const auto rub2 = sa.Rubovi();
  ASSERT_EQ(rub2.size(), 1u);
  EXPECT_LT(ax->Tocke[0].X, cx->Tocke[0].X);
  // cy on the column's side of the free edge, right of the slab.
  for (const TTlocrt* t : {&bez, &sa}) {
    const TZapis* cy = t->Platno.NadjiTekst("cy=400");
    ASSERT_TRUE(cy);
    EXPECT_GT(cy->Tocke[0].X, t->Stup().Tocke[1].X);
  }
}

TEST(Tlocrt, KutniStupSDvaRuba) {
  TTlocrt t(UlazKutni());
  ASSERT_EQ(t.Rez.Stanje, stPotrebna);
  const auto rubovi = t.Rubovi();
  ASSERT_EQ(rubovi.size(), 2u);
  EXPECT_EQ(rubovi[0].Tocke[0].X, rubovi[0].Tocke[1].X);  // left, vertical
  EXPECT_EQ(rubovi[1].Tocke[0].Y, rubovi[1].Tocke[1].Y);  // bottom, horizontal
  // The bottom edge lies ay below the column, hatched below itself.
  EXPECT_GT(rubovi[1].Tocke[0].Y, t.Stup().Tocke[0].Y);
  EXPECT_TRUE(t.Platno.ImaTekst("ax=100"));
  EXPECT_TRUE(t.Platno.ImaTekst("ay=150"));
}

TEST(Tlocrt, SirokoPlatnoCuvaOmjerIJeCentrirano) {
  const int w = 3000, h = 600, t = 52;
  TTlocrt s(ZadaniUlaz(), w, h);
  const auto& c = s.Stup().Tocke;
  EXPECT_EQ(c[1].X - c[0].X, c[0].Y - c[2].Y);  // a square stays square
  // The drawing area spans 7 T .. W - 2 T; the column sits in its middle.
  EXPECT_NEAR((c[0].X + c[1].X) / 2.0, 7 * t + (w - 9 * t) / 2.0, 1.0);
}

TEST(Tlocrt, NaMalomPlatnuKoteStupaIRedovaSeNePreklapaju) {
  TTlocrt t(ZadaniUlaz(), 700, 330);
  const TZapis* cx = t.Platno.NadjiTekst("cx=400");
  const TZapis* redovi = t.Platno.NadjiTekst("2 × 150 = 300");
  ASSERT_TRUE(cx && redovi);
  const int sirinaCx = t.Platno.SirinaTeksta("cx=400");
  // On one line, so the column's text must end before the rows' text starts.
  ASSERT_EQ(cx->Tocke[0].Y, redovi->Tocke[0].Y);
  EXPECT_LT(cx->Tocke[0].X + sirinaCx, redovi->Tocke[0].X);
}

TEST(Tlocrt, PorukaOstajeUnutarPlatna) {
  const int w = 300;
  TTlocrt t(UlazPrekoracen(), w, 900);
  const TZapis* p = t.Platno.NadjiTekst("Prekoračena nosivost vRd,max, nedozvoljeno područje.");
  ASSERT_TRUE(p);
  EXPECT_GE(p->Tocke[0].X, 0);
}

TEST(Tlocrt, MalaPlatnaNeRuseCrtanje) {
  const TUlaz ulazi[] = {ZadaniUlaz(), UlazKutni(), UlazNemaRasporeda()};
  const int velicine[][2] = {{0, 0}, {1, 1}, {50, 50}, {120, 60}, {60, 2000}, {2000, 150}, {-5, 9}};
  for (const TUlaz& u : ulazi) {
    const TRez r = Izracunaj(u);
    for (const auto& v : velicine) {
      TPlatnoSnimac s;
      CrtajTlocrt(s, v[0], v[1], u, r);
      EXPECT_FALSE(s.Zapisi.empty());
      QImage slika(std::max(v[0], 1), std::max(v[1], 1), QImage::Format_RGB32);
      TPlatnoQt qt(slika);
      CrtajTlocrt(qt, v[0], v[1], u, r);
    }
  }
  // 50 x 50 has no room for the text margins: white only.
  TPlatnoSnimac s;
  CrtajTlocrt(s, 50, 50, ZadaniUlaz(), Izracunaj(ZadaniUlaz()));
  EXPECT_EQ(s.Zapisi.size(), 1u);
}

TEST(Tlocrt, NevaljaniRezultatNeRusiCrtanje) {
  TRez r = Izracunaj(ZadaniUlaz());
  r.BrojSegmenata = 99;
  r.BrojOpsega = 50;  // more than Opsezi holds
  r.Krakovi.push_back({-3, 0.5});
  r.Krakovi.push_back({12, 0.5});
  TPlatnoSnimac s;
  CrtajTlocrt(s, W, H, ZadaniUlaz(), r);
  r.PolaX = std::numeric_limits<double>::quiet_NaN();
  CrtajTlocrt(s, W, H, ZadaniUlaz(), r);
  r = Izracunaj(ZadaniUlaz());
  r.rOut = 1e300;
  r.d = -1e300;
  CrtajTlocrt(s, W, H, ZadaniUlaz(), r);
  SUCCEED();
}

TEST(Tlocrt, GraniceObuhvacajuOpsegeISlobodneRubove) {
  const TRez r = Izracunaj(ZadaniUlaz());
  const TGraniceTlocrta g = GraniceTlocrta(r, ZadaniUlaz());
  // uout at 661.2 mm from the 400 x 400 column.
  EXPECT_NEAR(g.xMax, 200 + r.rOut, 1e-6);
  EXPECT_NEAR(g.yMin, -200 - r.rOut, 1e-6);

  const TUlaz k = UlazKutni();
  const TGraniceTlocrta gk = GraniceTlocrta(Izracunaj(k), k);
  EXPECT_DOUBLE_EQ(gk.xMin, -300);
  EXPECT_DOUBLE_EQ(gk.yMin, -350);
}

}  // namespace

// A counted opening: hatched white polygon, the ineffective part of u1 thin
// grey over slab colour, two dashed sector lines; an ignored one is labelled.
TEST(Tlocrt, Otvori) {
  TUlaz u = ZadaniUlaz();
  u.Otvori = {{voPravokutni, 600, 0, 300, 300, 0}, {voOkrugli, -1600, 0, 0, 0, 100}};
  const TTlocrt t(u);
  ASSERT_TRUE(t.Rez.Izracunato) << t.Rez.Greske;
  ASSERT_FALSE(t.Rez.Otvori[1].Uzet);
  int bijelih = 0;
  for (const TZapis& z : t.Platno.Sve(TZapis::zPoligon)) bijelih += z.Cetka.Boja == BojaBijela;
  EXPECT_EQ(bijelih, 2);
  EXPECT_GE(t.Platno.Linije(BojaCrna).size(), 10u);  // hatching
  EXPECT_FALSE(t.Platno.Linije(0xA0A0A0).empty());  // ineffective u1 and uout
  EXPECT_FALSE(t.Platno.Linije(BojaKote).empty());  // sector lines
  const auto tekstovi = t.Platno.Tekstovi();
  EXPECT_EQ(std::count(tekstovi.begin(), tekstovi.end(), "otvor izvan 6d"), 1);
}
