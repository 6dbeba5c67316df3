/*
 * Checks the drawing helpers of crtez.h on two canvases. One is a recording canvas that stores
 * each primitive with the pen, brush and font in force; the other is a Qt canvas that paints into
 * a QImage. Each test builds a TPogled over a canvas, calls a helper, then queries what was
 * recorded by kind, colour or text, or reads pixels back. The cases cover text and line scaling,
 * rounding to pixels, number and title wording, labels with the diameter sign, dimension lines,
 * dashed polylines with clipping, and the basic primitives.
 */
#include "drawing/crtez.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>

#include "drawing/platno_qt.h"
#include "engine/zapisi.h"
#include "platno_snimac.h"

namespace {

TEST(Pogled, TekstILinijeRastuSaSirinomPlatna) {
  TPlatnoSnimac s;
  TPogled P{s};
  P.VisinaTeksta = VisinaTekstaZa(600);
  P.FaktorLinije = FaktorLinijeZa(600);
  EXPECT_EQ(P.VisinaTeksta, 11);  // the floor
  EXPECT_DOUBLE_EQ(P.FaktorLinije, 1.0);
  // At factor 1 a width passes through unchanged. At 2400 px the factor is 2.4, so widths 3, 1 and
  // 0.1 become 7.2, 2.4 and 0.24, rounding to 7, 2 and 1; a width never drops below 1.
  EXPECT_EQ(Debljina(P, 3), 3);

  P.VisinaTeksta = VisinaTekstaZa(2400);
  P.FaktorLinije = FaktorLinijeZa(2400);
  EXPECT_EQ(P.VisinaTeksta, 41);
  EXPECT_DOUBLE_EQ(P.FaktorLinije, 2.4);
  EXPECT_EQ(Debljina(P, 3), 7);
  EXPECT_EQ(Debljina(P, 1), 2);
  EXPECT_EQ(Debljina(P, 0.1), 1);
}

TEST(Pogled, ZaokruzivanjeNaParniIOgranicenje) {
  // Halves round to the even neighbour. NaN becomes 0, and any result is clamped to ±1000000.
  EXPECT_EQ(UCijeli(2.5), 2);
  EXPECT_EQ(UCijeli(3.5), 4);
  EXPECT_EQ(UCijeli(-2.5), -2);
  EXPECT_EQ(UCijeli(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(UCijeli(1e300), 1000000);
  EXPECT_EQ(UCijeli(-std::numeric_limits<double>::infinity()), -1000000);

  TPlatnoSnimac s;
  // With scale 0.5 and origin (100, 200), x maps to 100 + 0.5·x and y maps to 200 − 0.5·y.
  TPogled P{s, 0.5, 100, 200};
  EXPECT_EQ(PikselX(P, 5), 102);   // 102.5 -> 102
  EXPECT_EQ(PikselX(P, 7), 104);   // 103.5 -> 104
  EXPECT_EQ(PikselY(P, 5), 198);   // y grows downwards; 197.5 -> 198
  // 200 + 0.5e308 overflows any pixel range and is clamped like UCijeli.
  EXPECT_EQ(PikselY(P, -1e308), 1000000);
}

TEST(BrojZaCrtez, CijeliIliJednaDecimalaSZarezom) {
  // Values are rounded to one decimal, and a trailing ,0 is dropped. So 211.96 gives "212" and
  // 12.25 gives "12,3". The separator is a comma, and −0.04 prints as "0", not "-0".
  const struct {
    double v;
    const char* tekst;
  } slucajevi[] = {{400, "400"}, {211.96, "212"}, {12.5, "12,5"}, {0.04, "0"},
                   {-0.3, "-0,3"}, {-0.04, "0"}, {1350, "1350"}, {12.25, "12,3"}};
  for (const auto& s : slucajevi) EXPECT_EQ(BrojZaCrtez(s.v), s.tekst) << s.v;
}

// The layout's title agrees each noun with its count, as Croatian does.
TEST(BrojZaCrtez, NaslovArmatureSlazeImenicuSBrojem) {
  // 21 takes the singular while 11 takes the plural, so the agreement depends on more than the
  // size of the count. The "@10" tail comes from ZadaniUlaz.
  const struct {
    int Krakova, Opsega;
    const char* Tekst;
  } slucajevi[] = {{22, 3, "22 kraka × 3 opsega, @10"},
                   {21, 1, "21 krak × 1 opseg, @10"},
                   {11, 2, "11 krakova × 2 opsega, @10"},
                   {16, 5, "16 krakova × 5 opsega, @10"}};
  for (const auto& s : slucajevi) {
    TRez r;
    r.BrojKrakova = s.Krakova;
    r.BrojOpsega = s.Opsega;
    EXPECT_EQ(NaslovArmature(ZadaniUlaz(), r), s.Tekst);
  }
}

TEST(BrojZaCrtez, NatpisiSBrojem) {
  EXPECT_EQ(NatpisBroja("cx=", 400), "cx=400");
  EXPECT_EQ(NatpisBroja("@", 12.5), "@12,5");
  // n rows leave n − 1 gaps: 10 rows of 137,5 give 9 × 137,5 = 1237,5.
  EXPECT_EQ(TekstRedova(3, 150), "2 × 150 = 300");
  EXPECT_EQ(TekstRedova(10, 137.5), "9 × 137,5 = 1237,5");
}

TEST(Natpis, ZnakPromjeraSeCrtaINeIspisuje) {
  TPlatnoSnimac s;
  TPogled P{s};
  P.VisinaTeksta = 20;
  s.Font.Visina = 20;
  // With text height 20, each '@' is measured as 0.8·20 = 16 px in place of a character. Two signs
  // therefore add 32.
  EXPECT_EQ(SirinaNatpisa(P, "@10"), s.SirinaTeksta("10") + 16);
  EXPECT_EQ(SirinaNatpisa(P, "a@b@"), s.SirinaTeksta("ab") + 32);

  Natpis(P, 100, 50, "D @10 mm", paLijevo, BojaU1, false);
  // Runs before and after the sign; the sign is a circle and a stroke.
  EXPECT_EQ(s.Tekstovi(), (std::vector<std::string>{"D ", "10 mm"}));
  const auto kruzici = s.Sve(TZapis::zElipsa);
  ASSERT_EQ(kruzici.size(), 1u);
  EXPECT_FALSE(kruzici[0].Cetka.Puna);
  EXPECT_EQ(kruzici[0].Olovka.Boja, BojaU1);
  // The circle's centre sits 0.4·20 = 8 px past the preceding run, and the following text starts
  // 16 px past it. Together that is the full sign width.
  EXPECT_EQ(kruzici[0].Olovka.Sirina, 1);  // 20 div 14
  const int x0 = 100 + s.SirinaTeksta("D ");
  EXPECT_DOUBLE_EQ(kruzici[0].SredinaX(), x0 + 8);  // round(0.4 * 20)
  EXPECT_DOUBLE_EQ(kruzici[0].SredinaY(), 50);
  EXPECT_EQ(s.NadjiTekst("10 mm")->Tocke[0].X, x0 + 16);
  EXPECT_EQ(s.NadjiTekst("10 mm")->Font.Boja, BojaU1);
  EXPECT_EQ(s.Linije(BojaU1).size(), 1u);
}

TEST(Natpis, PoravnanjeIOkvir) {
  TPlatnoSnimac s;
  TPogled P{s};
  P.VisinaTeksta = 20;
  s.Font.Visina = 20;
  const int w = s.SirinaTeksta("abcd"), h = s.VisinaTeksta("Hg");
  // paSredina centres both ways: x = 100 − w/2, and y = 50 − h/2, where h is the canvas height of
  // "Hg". The box is drawn with a white brush and no pen, reaching 3 px left and w + 4 px right of
  // the text origin.
  Natpis(P, 100, 50, "abcd", paSredina, BojaCrna, true);
  const TZapis* t = s.NadjiTekst("abcd");
  EXPECT_EQ(t->Tocke[0].X, 100 - w / 2);
  EXPECT_EQ(t->Tocke[0].Y, 50 - h / 2);
  const auto okviri = s.Sve(TZapis::zPravokutnik);
  ASSERT_EQ(okviri.size(), 1u);
  EXPECT_FALSE(okviri[0].Olovka.Puna);
  EXPECT_EQ(okviri[0].Cetka.Boja, BojaBijela);
  EXPECT_EQ(okviri[0].Tocke[0].X, 100 - w / 2 - 3);
  EXPECT_EQ(okviri[0].Tocke[1].X, 100 - w / 2 + w + 4);
  EXPECT_FALSE(t->Cetka.Puna);  // text without background

  s.Zapisi.clear();
  // paDesno ends the text at x. With the last argument false, no box is drawn.
  Natpis(P, 100, 50, "abcd", paDesno, BojaCrna, false);
  EXPECT_EQ(s.NadjiTekst("abcd")->Tocke[0].X, 100 - w);
  EXPECT_TRUE(s.Sve(TZapis::zPravokutnik).empty());
}

TEST(Kote, SirokiTekstIdeDesnoOdKote) {
  TPlatnoSnimac s;
  TPogled P{s};
  P.VisinaTeksta = 20;
  // The two extension lines start at 200 and 250 and end 7 px below the dimension line at 300. The
  // dimension line runs 7 px past each end, from 93 to 407. A text that fits is centred on (100 +
  // 400) / 2 = 250.
  KotaH(P, 100, 400, 300, 200, 250, "s0=100");  // fits between the ticks
  const TZapis* t = s.NadjiTekst("s0=100");
  ASSERT_TRUE(t);
  const int w = SirinaNatpisa(P, "s0=100");
  EXPECT_EQ(t->Tocke[0].X, 250 - w / 2);
  EXPECT_EQ(t->Font.Boja, BojaKote);
  // Extension lines from their own starts down past the dimension line.
  const auto linije = s.Linije(BojaKote);
  ASSERT_EQ(linije.size(), 5u);
  EXPECT_EQ(linije[0].Tocke[0].Y, 200);
  EXPECT_EQ(linije[1].Tocke[0].Y, 250);
  EXPECT_EQ(linije[0].Tocke[1].Y, 307);  // y + round(0.35 T)
  EXPECT_EQ(linije[2].Tocke[0].X, 93);
  EXPECT_EQ(linije[2].Tocke[1].X, 407);

  s.Zapisi.clear();
  // The 60 px gap is narrower than the text, so the text moves to 12 px right of xB.
  KotaH(P, 100, 160, 300, 200, 200, "9 x 137,5 = 1237,5");  // wider than the gap
  EXPECT_EQ(s.NadjiTekst("9 x 137,5 = 1237,5")->Tocke[0].X, 160 + 12);

  // Where another dimension continues to the right, the text goes left of xA.
  s.Zapisi.clear();
  KotaH(P, 100, 160, 300, 200, 200, "cx=1200", true);
  EXPECT_EQ(s.NadjiTekst("cx=1200")->Tocke[0].X, 100 - 12 - SirinaNatpisa(P, "cx=1200"));
  s.Zapisi.clear();
  KotaH(P, 100, 400, 300, 200, 200, "cx=1200", true);  // fits: centred as ever
  EXPECT_EQ(s.NadjiTekst("cx=1200")->Tocke[0].X, 250 - SirinaNatpisa(P, "cx=1200") / 2);
}

TEST(Kote, VertikalnaKotaSTekstomLijevoIliDesno) {
  TPlatnoSnimac s;
  TPogled P{s};
  P.VisinaTeksta = 20;
  // The text goes 10 px right of x when the flag is true, or ends 10 px left of x when it is
  // false. The dimension line overshoots both ends by 7 px.
  KotaV(P, 500, 100, 300, "h=250", true);
  EXPECT_EQ(s.NadjiTekst("h=250")->Tocke[0].X, 510);
  s.Zapisi.clear();
  KotaV(P, 500, 100, 300, "cy=400", false);
  EXPECT_EQ(s.NadjiTekst("cy=400")->Tocke[0].X, 490 - SirinaNatpisa(P, "cy=400"));
  const auto linije = s.Linije(BojaKote);
  ASSERT_EQ(linije.size(), 3u);
  EXPECT_EQ(linije[0].Tocke[0].Y, 93);
  EXPECT_EQ(linije[0].Tocke[1].Y, 307);
}

// Dashes of a drawn polyline as (start, end) pixel pairs.
std::vector<std::pair<TPiksel, TPiksel>> Crtice(const TPlatnoSnimac& s) {
  std::vector<std::pair<TPiksel, TPiksel>> r;
  for (const TZapis& z : s.Sve(TZapis::zLinija)) r.push_back({z.Tocke[0], z.Tocke[1]});
  return r;
}

TEST(IsprekidanaLinija, CrticeTekuPrekoVrhova) {
  TPlatnoSnimac s;
  TPogled P{s};  // 1 px per mm, y flipped around 0
  // Pixel y is −y here, so the vertex (30, −30) lands at pixel (30, 30). The pattern phase carries
  // across the corner: the 14 px dash begun at 22 spends 8 px on the first leg and 6 on the
  // second.
  IsprekidanaLinija(P, {{0, 0}, {30, 0}, {30, -30}}, 3, BojaU1, CrtkanoU1);
  // 14 drawn, 8 skipped: 0-14, 22-30 and on round the corner 30+0..6, then 14..28.
  const auto c = Crtice(s);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_TRUE(c[0].first == (TPiksel{0, 0}) && c[0].second == (TPiksel{14, 0}));
  EXPECT_TRUE(c[1].first == (TPiksel{22, 0}) && c[1].second == (TPiksel{30, 0}));
  EXPECT_TRUE(c[2].first == (TPiksel{30, 0}) && c[2].second == (TPiksel{30, 6}));
  EXPECT_TRUE(c[3].first == (TPiksel{30, 14}) && c[3].second == (TPiksel{30, 28}));
  // At factor 1 the pen keeps the requested width 3.
  EXPECT_EQ(s.Zapisi[0].Olovka.Sirina, 3);

  // The same polyline with repeated points draws the same dashes.
  TPlatnoSnimac s2;
  TPogled P2{s2};
  // Zero-length segments neither draw nor reset the pattern phase.
  IsprekidanaLinija(P2, {{0, 0}, {0, 0}, {30, 0}, {30, 0}, {30, -30}}, 3, BojaU1, CrtkanoU1);
  EXPECT_EQ(Crtice(s2), c);

  TPlatnoSnimac s3;
  TPogled P3{s3};
  // Fewer than two points draw nothing.
  IsprekidanaLinija(P3, {{5, 5}}, 3, BojaU1, CrtkanoU1);
  IsprekidanaLinija(P3, {}, 3, BojaU1, CrtkanoU1);
  EXPECT_TRUE(s3.Zapisi.empty());
}

TEST(IsprekidanaLinija, UzorakSeSkaliraSFaktoromLinije) {
  TPlatnoSnimac s;
  TPogled P{s};
  P.FaktorLinije = 2;
  // Factor 2 doubles every pattern length. One period is 40 + 12 + 6 + 12 = 70.
  IsprekidanaLinija(P, {{0, 0}, {200, 0}}, 1, BojaUout, CrtaTockaUout);
  // 40 drawn, 12 skipped, 6 drawn, 12 skipped, repeating every 70.
  const auto c = Crtice(s);
  ASSERT_GE(c.size(), 4u);
  EXPECT_EQ(c[0].second.X - c[0].first.X, 40);
  EXPECT_EQ(c[1].first.X, 52);
  EXPECT_EQ(c[1].second.X, 58);
  EXPECT_EQ(c[2].first.X, 70);
}

TEST(IsprekidanaLinija, IzvanPlatnaSeNeCrtaAUzorakTeceDalje) {
  // A polyline that leaves a 100 x 100 canvas far to both sides and comes back:
  // clipped, it draws the dashes on the canvas exactly as unclipped, and nothing more.
  const TTocke t = {{-1e5 - 3, -50}, {1e5 + 7, -50}, {1e5 + 7, -80}, {20, -80}, {20, 1e5}};
  TPlatnoSnimac cijelo, obrezano;
  TPogled P{cijelo};
  TPogled Q{obrezano};
  // Only Q gets a canvas size, so only Q clips.
  Q.Sirina = Q.Visina = 100;
  IsprekidanaLinija(P, t, 2, BojaUout, CrtaTockaUout);
  IsprekidanaLinija(Q, t, 2, BojaUout, CrtaTockaUout);
  auto naPlatnu = [](const std::pair<TPiksel, TPiksel>& c) {
    for (TPiksel p : {c.first, c.second})
      if (p.X < 0 || p.X > 100 || p.Y < 0 || p.Y > 100) return false;
    return true;
  };
  std::vector<std::pair<TPiksel, TPiksel>> vidljive;
  for (const auto& c : Crtice(cijelo))
    if (naPlatnu(c)) vidljive.push_back(c);
  std::vector<std::pair<TPiksel, TPiksel>> nacrtane;
  for (const auto& c : Crtice(obrezano))
    if (naPlatnu(c)) nacrtane.push_back(c);
  EXPECT_GT(vidljive.size(), 5u);
  EXPECT_EQ(nacrtane, vidljive);
  // Clipping leaves at most a few dashes beyond those on the canvas.
  EXPECT_LT(obrezano.Zapisi.size(), vidljive.size() + 10);
  EXPECT_GT(cijelo.Zapisi.size(), 1000u);
}

TEST(IsprekidanaLinija, NekonacneTockeNeRusePetlju) {
  TPlatnoSnimac s;
  TPogled P{s};
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Infinite, NaN and huge coordinates must not hang the dash loop. Every recorded pixel stays
  // within the ±1000000 clamp.
  IsprekidanaLinija(P, {{0, 0}, {inf, 0}, {nan, 5}, {1e300, -1e300}}, 1, BojaU1, CrtkanoU1);
  for (const TZapis& z : s.Zapisi)
    for (const TPiksel& t : z.Tocke) EXPECT_LE(std::abs(t.X), 1000000);
}

TEST(Primitivi, PoligonKruzicIOcistiPlatno) {
  TPlatnoSnimac s;
  // Scale 2 with origin (10, 100): the corner at mm (10, 20) maps to (10 + 20, 100 − 40) = (30,
  // 60).
  TPogled P{s, 2, 10, 100};
  Poligon(P, PravokutnikTocke(0, 0, 10, 20), BojaStupa, BojaCrna, 3);
  const TZapis& p = s.Zapisi.back();
  ASSERT_EQ(p.Tocke.size(), 4u);
  EXPECT_TRUE(p.Tocke[0] == (TPiksel{10, 100}));
  EXPECT_TRUE(p.Tocke[2] == (TPiksel{30, 60}));
  EXPECT_EQ(p.Cetka.Boja, BojaStupa);
  EXPECT_EQ(p.Olovka.Boja, BojaCrna);

  // 96 points start at angle 0. Index 24 is a quarter turn, at (1, 2 + 10).
  const TTocke krug = KrugTocke(1, 2, 10);
  ASSERT_EQ(krug.size(), 96u);
  EXPECT_DOUBLE_EQ(krug[0].X, 11);
  EXPECT_NEAR(krug[24].Y, 12, 1e-12);

  // Kruzic takes pixel coordinates and is unscaled. Its box runs from centre − 4 to centre + 4 +
  // 1, since the right and bottom edges are exclusive. The recorded centre is then (46 + 55 − 1) /
  // 2 = 50.
  Kruzic(P, 50, 60, 4, BojaArmature);
  const TZapis& k = s.Zapisi.back();
  EXPECT_TRUE(k.Tocke[0] == (TPiksel{46, 56}));
  EXPECT_TRUE(k.Tocke[1] == (TPiksel{55, 65}));
  EXPECT_EQ(k.Cetka.Boja, BojaArmature);
  EXPECT_EQ(k.Olovka.Sirina, 1);

  s.Zapisi.clear();
  s.Font.Podebljan = true;
  // The background fill covers one pixel past the size, with a white brush and no pen. Afterwards
  // the pen is solid again and the font is reset to plain Arial.
  OcistiPlatno(s, 300, 200);
  ASSERT_EQ(s.Zapisi.size(), 1u);
  EXPECT_TRUE(s.Zapisi[0].Tocke[1] == (TPiksel{301, 201}));
  EXPECT_EQ(s.Zapisi[0].Cetka.Boja, BojaBijela);
  EXPECT_FALSE(s.Zapisi[0].Olovka.Puna);
  EXPECT_TRUE(s.Olovka.Puna);
  EXPECT_FALSE(s.Font.Podebljan);
  EXPECT_EQ(s.Font.Ime, "Arial");
}

TEST(Primitivi, ArmaturaIVanjskiOpsegPoStanju) {
  TRez r;
  r.Stanje = stPotrebna;
  // Studs are shown only while a layout is needed and has rails. A state with no layout still has
  // an outer perimeter, while a state that needs no reinforcement, or that exceeds vRd,max, has
  // neither.
  EXPECT_FALSE(PrikaziArmaturu(r));  // no rails
  EXPECT_TRUE(ImaVanjskiOpseg(r));
  r.BrojKrakova = 8;
  EXPECT_TRUE(PrikaziArmaturu(r));
  r.Stanje = stNemaRasporeda;
  EXPECT_FALSE(PrikaziArmaturu(r));
  EXPECT_TRUE(ImaVanjskiOpseg(r));
  for (TStanje st : {stNijePotrebna, stPrekoracenVRdMax}) {
    r.Stanje = st;
    EXPECT_FALSE(PrikaziArmaturu(r));
    EXPECT_FALSE(ImaVanjskiOpseg(r));
  }
}

// The Qt canvas measures text in the font the labels are drawn with.
TEST(PlatnoQt, SirinaNatpisaSZnakomPromjera) {
  QImage slika(400, 100, QImage::Format_RGB32);
  TPlatnoQt qt(slika);
  TPogled P{qt};
  P.VisinaTeksta = 41;
  qt.Font.Visina = 41;
  const int w10 = qt.SirinaTeksta("10");
  EXPECT_GT(w10, 20);
  EXPECT_EQ(SirinaNatpisa(P, "@10"), w10 + 33);  // round(0.8 * 41)
  qt.Font.Podebljan = true;
  EXPECT_GT(qt.SirinaTeksta("10"), 0);
  // The measured height of "Hg" is at least the font height.
  EXPECT_GE(qt.VisinaTeksta("Hg"), 41);
}

TEST(PlatnoQt, PikseliNaMjestimaKojaPrimitiviZadaju) {
  QImage slika(100, 60, QImage::Format_RGB32);
  {
    TPlatnoQt qt(slika);
    OcistiPlatno(qt, 100, 60);
    TPogled P{qt};
    Linija(P, 10, 20, 90, 20, 1, BojaU1);
    Kruzic(P, 50, 45, 5, BojaArmature);
  }
  // The mask drops the alpha byte of each QRgb.
  EXPECT_EQ(slika.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(slika.pixel(99, 59) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(slika.pixel(50, 20) & 0xFFFFFF, BojaU1);  // a 1 px line on its own row
  EXPECT_EQ(slika.pixel(50, 19) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(slika.pixel(50, 45) & 0xFFFFFF, BojaArmature);
  // Row 38 is 7 px above the dot's centre, outside its radius of 5.
  EXPECT_EQ(slika.pixel(50, 38) & 0xFFFFFF, 0xFFFFFFu);

  // URaster stores 3 bytes per pixel in blue, green, red order, with rows reached through Red.
  const TRaster r = URaster(slika);
  ASSERT_EQ(r.Sirina, 100);
  ASSERT_EQ(r.Visina, 60);
  const std::uint8_t* p = r.Red(20) + 3 * 50;
  EXPECT_EQ(p[0], 0x00);  // blue
  EXPECT_EQ(p[1], 0x00);  // green
  EXPECT_EQ(p[2], 0xC8);  // red
}

}  // namespace
