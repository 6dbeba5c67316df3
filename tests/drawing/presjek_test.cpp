/*
 * Tests of the section view: each case computes a result with Izracunaj, draws it with
 * CrtajPresjek onto a recording canvas and then inspects the recorded polygons, lines, circles and
 * texts, picked out by fill or pen colour. TPresjek keeps input, result and canvas together, so
 * its filters always read a canvas already drawn for that input. Pixel lengths are checked against
 * millimetres through a scale taken from a drawn shape, the column or the slab, divided by its
 * known width. The last test draws onto tiny, empty and very long canvases, and onto a QImage
 * through TPlatnoQt, with degenerate input.
 */
#include "drawing/pogled_presjeka.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "drawing/platno_qt.h"
#include "platno_snimac.h"
#include "pomocni.h"

namespace {

// Default canvas size, used by TPresjek and by tests that draw without their own size.
constexpr int W = 770, H = 680;

struct TPresjek {
  TUlaz Ulaz;
  TRez Rez;
  TPlatnoSnimac Platno;
  // Drawing runs in the constructor, after Ulaz and Rez are set, so every accessor below reads a
  // filled canvas.
  explicit TPresjek(const TUlaz& u, int w = W, int h = H) : Ulaz(u), Rez(Izracunaj(u)) {
    CrtajPresjek(Platno, w, h, Ulaz, Rez);
  }
  // Polygons with the given fill, in recording order; tests take .at(0) as the first slab or
  // column, which throws if none was drawn.
  std::vector<TZapis> Poligoni(TBoja Ispuna) const {
    std::vector<TZapis> r;
    for (const TZapis& z : Platno.Sve(TZapis::zPoligon))
      if (z.Cetka.Boja == Ispuna) r.push_back(z);
    return r;
  }
  // Legs: vertical lines in the reinforcement colour.
  std::vector<TZapis> Noge() const {
    std::vector<TZapis> r;
    for (const TZapis& z : Platno.Linije(BojaArmature))
      if (z.Tocke[0].X == z.Tocke[1].X) r.push_back(z);
    return r;
  }
  // Horizontal reinforcement lines (heads, top and bottom legs, rails) in drawing order; tests
  // index into this order.
  std::vector<TZapis> Vodoravne() const {
    std::vector<TZapis> r;
    for (const TZapis& z : Platno.Linije(BojaArmature))
      if (z.Tocke[0].Y == z.Tocke[1].Y) r.push_back(z);
    return r;
  }
  // Pixel x midpoint of the first column polygon's first two points, by integer division: 300 and
  // 401 give 350.
  int SredinaStupa() const {
    const auto s = Poligoni(BojaStupa).at(0).Tocke;
    return (s[0].X + s[1].X) / 2;
  }
};

// With a default, uncomputed TRez only the background is recorded: exactly one record, a white
// fill.
TEST(Presjek, BezRezultataSamoBijeloPlatno) {
  TPlatnoSnimac s;
  CrtajPresjek(s, W, H, ZadaniUlaz(), TRez{});
  ASSERT_EQ(s.Zapisi.size(), 1u);
  EXPECT_EQ(s.Zapisi[0].Cetka.Boja, BojaBijela);
}

TEST(Presjek, BezArmatureSamoPlocaStupoviIKote) {
  // Both inputs are computed yet draw no reinforcement lines, only slab, two column stubs, layers,
  // u1 and dimensions.
  for (const TUlaz& u : {UlazNijePotrebna(), UlazPrekoracen()}) {
    TPresjek p(u);
    ASSERT_TRUE(p.Rez.Izracunato);
    EXPECT_EQ(p.Poligoni(BojaPlocePresjek).size(), 1u);
    EXPECT_EQ(p.Poligoni(BojaStupa).size(), 2u);
    EXPECT_FALSE(p.Platno.Linije(BojaCrna).empty());       // the x layer
    EXPECT_GT(p.Platno.Kruzici(BojaCrna).size(), 5u);       // the y layer, cut
    EXPECT_FALSE(p.Platno.Linije(BojaU1).empty());
    EXPECT_TRUE(p.Platno.Linije(BojaUout).empty());
    EXPECT_TRUE(p.Platno.Linije(BojaArmature).empty());
    EXPECT_TRUE(p.Platno.ImaTekst("u1 (2d)"));
    EXPECT_FALSE(p.Platno.ImaTekst("uout"));
    EXPECT_TRUE(p.Platno.NadjiTekst("PRESJEK A-A")->Font.Podebljan);
    EXPECT_TRUE(p.Platno.ImaTekst("h=250"));
    EXPECT_TRUE(p.Platno.ImaTekst("dx=212"));
    EXPECT_TRUE(p.Platno.ImaTekst("cx=400"));
    EXPECT_FALSE(p.Platno.ImaTekstKojiPocinje("Armatura:"));
    EXPECT_FALSE(p.Platno.ImaTekstKojiPocinje("s0="));
  }
}

TEST(Presjek, MozdaniciUnutarnjegStupaSObjeStrane) {
  TPresjek p(ZadaniUlaz());
  ASSERT_EQ(p.Rez.Stanje, stPotrebna);
  const int n = p.Rez.BrojOpsega;
  auto noge = p.Noge();
  // Two legs per row, one on each side of the column: 3 rows give 6 legs.
  ASSERT_EQ(noge.size(), size_t(2 * n));
  const int sredina = p.SredinaStupa();
  // After sorting by x the first n legs lie left of the column and the last n right; row j on the
  // right (index n+j) mirrors index n-1-j, so for n = 3 index 3 pairs with 2.
  std::sort(noge.begin(), noge.end(),
            [](const TZapis& a, const TZapis& b) { return a.Tocke[0].X < b.Tocke[0].X; });
  for (int j = 0; j < n; ++j) {
    // Row j to the right and its mirror to the left.
    EXPECT_GT(noge[n + j].Tocke[0].X, sredina);
    EXPECT_NEAR(noge[n + j].Tocke[0].X - sredina, sredina - noge[n - 1 - j].Tocke[0].X, 1);
  }
  // Two heads per leg and the two rails along the bottom.
  const auto vodoravne = p.Vodoravne();
  // 2n legs with two heads each make 4n, plus two rails; the rail sits at index 4n, so rails are
  // drawn after every head.
  ASSERT_EQ(vodoravne.size(), size_t(4 * n + 2));
  const auto& tracnica = vodoravne[4 * n];
  EXPECT_GT(tracnica.Sirina(), noge[0].Sirina());
  EXPECT_EQ(tracnica.Tocke[0].Y, noge[0].Tocke[1].Y);  // at the cover, where the legs end
  EXPECT_TRUE(p.Platno.ImaTekst("uout"));
  EXPECT_TRUE(p.Platno.ImaTekst("2 × 150 = 300"));
  EXPECT_TRUE(p.Platno.ImaTekst("s0=100"));
  // The summary line: the diameter sign is drawn, the rest printed.
  EXPECT_TRUE(p.Platno.ImaTekst("Armatura: 16 krakova × 3 opsega, "));
  // The summary line is split into two texts around the drawn diameter sign.
  EXPECT_TRUE(p.Platno.ImaTekst("10, ukupno 48 kom, visina 190 mm"));
}

TEST(Presjek, RubniStupSamoSDesneStraneIPlocaDoRuba) {
  TPresjek p(UlazRubni(200));
  ASSERT_EQ(p.Rez.Stanje, stPotrebna);
  const int sredina = p.SredinaStupa();
  const auto noge = p.Noge();
  // An edge column has one leg per row, all on the right of the column's middle.
  ASSERT_EQ(noge.size(), size_t(p.Rez.BrojOpsega));
  for (const TZapis& z : noge) EXPECT_GT(z.Tocke[0].X, sredina);
  // Slab from the free edge, 200 mm beyond the 400 mm column.
  const auto ploca = p.Poligoni(BojaPlocePresjek).at(0).Tocke;
  const auto stup = p.Poligoni(BojaStupa).at(0).Tocke;
  // Pixels per millimetre from the 400 mm column: a 100 px column gives 0.25, so the 200 mm of
  // slab before it should span 50 px.
  const double m = (stup[1].X - stup[0].X) / 400.0;
  EXPECT_NEAR(stup[0].X - ploca[0].X, 200 * m, 1.0);
}

TEST(Presjek, ViliceBezTracnice) {
  TUlaz u = ZadaniUlaz();
  u.VrstaArmature = vaVilice;
  TPresjek p(u);
  ASSERT_EQ(p.Rez.Stanje, stPotrebna);
  const auto noge = p.Noge();
  const auto vodoravne = p.Vodoravne();
  // Pairs stand in order, the top leg at 2i and the bottom leg at 2i+1, matching leg i.
  ASSERT_EQ(vodoravne.size(), 2 * noge.size());  // one top and one bottom leg each, no rail
  for (size_t i = 0; i < noge.size(); ++i) {
    const auto& gore = vodoravne[2 * i];
    const auto& dolje = vodoravne[2 * i + 1];
    EXPECT_EQ(gore.Tocke[0].X, noge[i].Tocke[0].X);
    EXPECT_GT(gore.Tocke[1].X, gore.Tocke[0].X);    // top leg to the right
    EXPECT_LT(dolje.Tocke[1].X, dolje.Tocke[0].X);  // bottom leg to the left
    EXPECT_LT(gore.Tocke[0].Y, dolje.Tocke[0].Y);
    // Unlike the rail checked in the stud test, the top leg has the same width as the vertical
    // leg.
    EXPECT_EQ(gore.Sirina(), noge[i].Sirina());
  }
}

TEST(Presjek, NemaRasporedaCrtaUoutBezSipki) {
  TPresjek p(UlazNemaRasporeda());
  ASSERT_EQ(p.Rez.Stanje, stNemaRasporeda);
  EXPECT_FALSE(p.Platno.Linije(BojaUout).empty());
  const TZapis* u1 = p.Platno.NadjiTekst("u1 (2d)");
  const TZapis* uout = p.Platno.NadjiTekst("uout");
  ASSERT_TRUE(u1 && uout);
  // A smaller y is higher on the canvas.
  EXPECT_LT(uout->Tocke[0].Y, u1->Tocke[0].Y);  // stacked above u1
  EXPECT_GT(uout->Tocke[0].X, u1->Tocke[0].X);
  EXPECT_TRUE(p.Platno.Linije(BojaArmature).empty());
  EXPECT_FALSE(p.Platno.ImaTekstKojiPocinje("Armatura:"));
}

TEST(Presjek, OkrugliStupSirinePromjera) {
  TUlaz u = ZadaniUlaz();
  u.Oblik = obOkrugli;
  u.D = 500;
  TPresjek p(u);
  ASSERT_TRUE(p.Rez.Izracunato);
  EXPECT_TRUE(p.Platno.ImaTekst("500"));  // after the drawn diameter sign
  EXPECT_FALSE(p.Platno.ImaTekstKojiPocinje("cx="));
  const auto stupovi = p.Poligoni(BojaStupa);
  ASSERT_EQ(stupovi.size(), 2u);
  const auto ploca = p.Poligoni(BojaPlocePresjek).at(0).Tocke;
  // Slab: 2 (250 + 2d + rOut-or-2d + 250) wide; the stub is 500 of it.
  const TGranicePresjeka g = GranicePresjeka(u, p.Rez);
  // Pixels per millimetre from the slab polygon's width over the section's bounds from
  // GranicePresjeka.
  const double m = (ploca[1].X - ploca[0].X) / (g.xDesno - g.xLijevo);
  EXPECT_NEAR(stupovi[0].Tocke[1].X - stupovi[0].Tocke[0].X, 500 * m, 1.0);
}

TEST(Presjek, SipkeYSlojaOdRubaDoDesnogKraja) {
  TUlaz u = ZadaniUlaz();
  // A 2400 px canvas keeps rounding well inside the 1 px tolerance.
  TPresjek p(u, 2400, 1224);
  const TGranicePresjeka g = GranicePresjeka(u, p.Rez);
  const auto ploca = p.Poligoni(BojaPlocePresjek).at(0).Tocke;
  const double m = (ploca[1].X - ploca[0].X) / (g.xDesno - g.xLijevo);
  const auto sipke = p.Platno.Kruzici(BojaCrna);
  ASSERT_GT(sipke.size(), 2u);
  // The first bar lies cover (30) plus one diameter (16) from the slab's left end; each next one
  // 125 mm further.
  EXPECT_NEAR(sipke[0].SredinaX() - ploca[0].X, (30 + 16) * m, 1.0);  // cover + one diameter
  EXPECT_NEAR(sipke[1].SredinaX() - sipke[0].SredinaX(), 125 * m, 1.0);
  EXPECT_LT(sipke.back().SredinaX(), ploca[1].X);
  EXPECT_GT(sipke.back().SredinaX() + 125 * m, ploca[1].X - 1.0);
  // Expected count: a 1000 mm wide section gives ceil(954 / 125) = 8 bars.
  const size_t ocekivano = static_cast<size_t>(std::ceil((g.xDesno - g.xLijevo - 46) / 125));
  EXPECT_EQ(sipke.size(), ocekivano);
}

TEST(Presjek, GraniceOdSlobodnogRubaIliSimetricne) {
  const TRez r = Izracunaj(ZadaniUlaz());
  const TGranicePresjeka g = GranicePresjeka(ZadaniUlaz(), r);
  // An inner column's bounds are symmetric: 200 mm half column, the outer perimeter's rOut and 250
  // mm beyond.
  EXPECT_NEAR(g.xDesno, 200 + r.rOut + 250, 1e-9);
  EXPECT_DOUBLE_EQ(g.xLijevo, -g.xDesno);
  const TUlaz u = UlazNijePotrebna();
  // Here 2 * 204 takes the place of rOut.
  EXPECT_NEAR(GranicePresjeka(u, Izracunaj(u)).xDesno, 200 + 2 * 204 + 250, 1e-9);
  const TUlaz rub = UlazRubni(200);
  // An edge column's section starts at the free edge: 200 mm of slab before a 200 mm half column.
  EXPECT_DOUBLE_EQ(GranicePresjeka(rub, Izracunaj(rub)).xLijevo, -400);
}

TEST(Presjek, MalaPlatnaINevaljaniPodaciNeRuseCrtanje) {
  // Includes a zero canvas and very narrow or very flat ones.
  const int velicine[][2] = {{0, 0}, {1, 1}, {50, 50}, {200, 60}, {60, 2000}, {4000, 120}};
  for (const TUlaz& u : {ZadaniUlaz(), UlazKutni()}) {
    const TRez r = Izracunaj(u);
    for (const auto& v : velicine) {
      TPlatnoSnimac s;
      CrtajPresjek(s, v[0], v[1], u, r);
      // The image is at least 1 x 1, since a zero-sized QImage has no pixels to paint on.
      QImage slika(std::max(v[0], 1), std::max(v[1], 1), QImage::Format_RGB32);
      TPlatnoQt qt(slika);
      CrtajPresjek(qt, v[0], v[1], u, r);
    }
  }
  TUlaz u = ZadaniUlaz();
  TRez r = Izracunaj(u);
  // Extreme values follow; the test passes as long as each drawing returns.
  u.sy = 0;  // would never reach the slab's end
  u.fix = 1e300;
  r.BrojOpsega = 40;
  TPlatnoSnimac s;
  CrtajPresjek(s, W, H, u, r);
  u.sy = 1e-12;
  u.h = std::numeric_limits<double>::infinity();
  CrtajPresjek(s, W, H, u, r);
  SUCCEED();
}

}  // namespace
