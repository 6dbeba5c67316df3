// Columns derived from the floor against values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "engine/kombinacije.h"
#include "engine/provjera.h"
#include "kat/izvod_kata.h"

namespace {

struct TStupNaKatu {
  TUlaz Ulaz;
  TMjestoStupa Mjesto;
};

TStupNaKatu Stup(const std::string& Oznaka, double X, double Y, double Kut = 0) {
  TStupNaKatu s{ZadaniUlaz(), {}};
  s.Ulaz.Oznaka = Oznaka;
  s.Mjesto.NaKatu = true;
  s.Mjesto.X = X;
  s.Mjesto.Y = Y;
  s.Mjesto.Kut = Kut;
  return s;
}

TPoligonKata Pravokutnik(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::vector<TIzvodStupa> Izvedi(const TKat& Kat, const std::vector<TStupNaKatu>& Stupovi) {
  std::vector<TUlaz> u;
  std::vector<TMjestoStupa> m;
  for (const auto& s : Stupovi) {
    u.push_back(s.Ulaz);
    m.push_back(s.Mjesto);
  }
  return IzvediKat(Kat, u, m);
}

TRez Proracun(const TUlaz& Ulaz) {
  TRez r{};
  ProracunajKombinacije(Ulaz, r);
  return r;
}

// A slab of 3 x 2 bays of 6 m, 300 mm past the column axes all round: 400 x 400
// columns stand 100 mm from the edges.
TKat Mreza6m() {
  TKat k;
  k.Obris = Pravokutnik(-300, -300, 18300, 12300);
  k.h = 250;
  return k;
}

std::vector<TStupNaKatu> StupoviMreze() {
  std::vector<TStupNaKatu> s;
  const char* redovi = "ABC";
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 4; ++i)
      s.push_back(Stup(std::string(1, redovi[j]) + std::to_string(i + 1), 6000.0 * i, 6000.0 * j));
  return s;
}

}  // namespace

TEST(Kat, MrezaOd6mPolozajiRubniRazmaciIOsi) {
  const auto stupovi = StupoviMreze();
  const auto izvodi = Izvedi(Mreza6m(), stupovi);
  std::map<std::string, TPolozaj> polozaj;
  int broj[3] = {};
  for (std::size_t i = 0; i < izvodi.size(); ++i) {
    ASSERT_TRUE(izvodi[i].Greske.empty()) << izvodi[i].Greske;
    polozaj[stupovi[i].Ulaz.Oznaka] = izvodi[i].Polozaj;
    ++broj[izvodi[i].Polozaj];
  }
  EXPECT_EQ(broj[poKutni], 4);
  EXPECT_EQ(broj[poRubni], 6);
  EXPECT_EQ(broj[poUnutarnji], 2);
  for (const char* k : {"A1", "A4", "C1", "C4"}) EXPECT_EQ(polozaj[k], poKutni) << k;
  for (const char* r : {"A2", "A3", "C2", "C3", "B1", "B4"}) EXPECT_EQ(polozaj[r], poRubni) << r;
  for (const char* u : {"B2", "B3"}) EXPECT_EQ(polozaj[u], poUnutarnji) << u;

  // A1: free edges to the floor's -x and -y, as the engine has them: no turn.
  EXPECT_DOUBLE_EQ(izvodi[0].ax, 100);
  EXPECT_DOUBLE_EQ(izvodi[0].ay, 100);
  EXPECT_DOUBLE_EQ(izvodi[0].KutProracuna, 0);
  // A4 at the floor's +x, -y corner: the calculation's x points along the floor's +y.
  EXPECT_DOUBLE_EQ(izvodi[3].KutProracuna, 90);
  EXPECT_EQ(izvodi[3].Cetvrtine, 3);
  // A2 on the edge y = -300: its -x is the floor's -y.
  EXPECT_DOUBLE_EQ(izvodi[1].ax, 100);
  EXPECT_DOUBLE_EQ(izvodi[1].KutProracuna, 90);
  // B4 on the edge x = 18300: turned half round.
  EXPECT_DOUBLE_EQ(izvodi[7].KutProracuna, 180);
  EXPECT_TRUE(izvodi[0].Napomene.empty()) << izvodi[0].Napomene;

  // Each one equals the column entered by hand; the hand corner's u1 is
  // (100 + 400) + (100 + 400) + pi * 204 = 1640.9 mm.
  for (std::size_t i = 0; i < izvodi.size(); ++i) {
    TUlaz rucno = stupovi[i].Ulaz;
    rucno.Polozaj = izvodi[i].Polozaj;
    rucno.ax = rucno.Polozaj == poUnutarnji ? 0 : 100;
    rucno.ay = rucno.Polozaj == poKutni ? 100 : 0;
    const TRez a = Proracun(UlazZaProracun(stupovi[i].Ulaz, stupovi[i].Mjesto, izvodi[i]));
    const TRez b = Proracun(rucno);
    ASSERT_TRUE(a.Izracunato) << a.Greske;
    EXPECT_DOUBLE_EQ(a.u1, b.u1) << stupovi[i].Ulaz.Oznaka;
    EXPECT_DOUBLE_EQ(NajvecaIskoristenost(a), NajvecaIskoristenost(b));
  }
  EXPECT_NEAR(Proracun(UlazZaProracun(stupovi[0].Ulaz, stupovi[0].Mjesto, izvodi[0])).u1, 1640.9,
              0.05);
}

namespace {

// A floor with every kind of case: a 400 x 600 rectangle and a circle, moments
// in both directions, a polygon opening, a turned rectangle and a circle.
struct TPokus {
  TKat Kat;
  std::vector<TStupNaKatu> Stupovi;
};

TPokus PunKat() {
  TPokus p;
  p.Kat = Mreza6m();
  p.Kat.Otvori.push_back({voPravokutni, Pravokutnik(6500, 5000, 7100, 5500), 0, 0, 0});
  p.Kat.Otvori.push_back({voOkrugli, {}, 11200, 6300, 300});
  p.Kat.Otvori.push_back({voPravokutni, {{500, 6800}, {900, 6600}, {1100, 7000}, {700, 7300}}, 0, 0, 0});
  p.Stupovi = StupoviMreze();
  for (std::size_t i = 0; i < p.Stupovi.size(); ++i) {
    TUlaz& u = p.Stupovi[i].Ulaz;
    u.BetaNacin = bnIzMomenata;
    u.cx = 400;
    u.cy = 600;
    if (i % 5 == 2) {
      u.Oblik = obOkrugli;
      u.D = 450;
    }
    u.Kombinacije = {{"K1", 900, 40.0 + 7 * i, -25.0 + 3 * i}, {"K2", 700, -60, 80}};
    // a layout of rails beside an opening takes the engine seconds: these two
    // need none, the openings' turn shows in u1 and the stresses
    if (i == 5 || i == 6) u.Kombinacije = {{"K1", 300, 20, -10}};
    p.Stupovi[i].Mjesto.Kut = i % 3 == 0 ? 90 : 0;
  }
  // corner and edge columns moved a little in, so that the overhang is not 100 mm everywhere
  p.Stupovi[0].Mjesto.X = 150;
  p.Stupovi[4].Mjesto.Y = 6100;
  return p;
}

TTockaKata Okreni(TTockaKata t, double Kut, bool Zrcali) {
  if (Zrcali) t.Y = -t.Y;
  const double c = std::cos(Kut * std::numbers::pi / 180), s = std::sin(Kut * std::numbers::pi / 180);
  return {t.X * c - t.Y * s, t.X * s + t.Y * c};
}

// The same floor mirrored about its x axis (if Zrcali), then turned by Kut
// about the origin: outline, openings, columns and their loads with it.
TPokus Preslikaj(TPokus p, double Kut, bool Zrcali) {
  auto poligon = [&](TPoligonKata& P) {
    for (TTockaKata& t : P) t = Okreni(t, Kut, Zrcali);
  };
  poligon(p.Kat.Obris);
  for (TOtvorKata& o : p.Kat.Otvori) {
    poligon(o.Obris);
    const TTockaKata s = Okreni({o.x, o.y}, Kut, Zrcali);
    o.x = s.X;
    o.y = s.Y;
  }
  for (TStupNaKatu& s : p.Stupovi) {
    const TTockaKata c = Okreni({s.Mjesto.X, s.Mjesto.Y}, Kut, Zrcali);
    s.Mjesto.X = c.X;
    s.Mjesto.Y = c.Y;
    s.Mjesto.Kut = (Zrcali ? -s.Mjesto.Kut : s.Mjesto.Kut) + Kut;
    for (TKombinacija& k : s.Ulaz.Kombinacije) {
      const TTockaKata m = Okreni({k.Mx, k.My}, Kut, Zrcali);
      k.Mx = m.X;
      k.My = m.Y;
    }
  }
  return p;
}

std::vector<TRez> Rezultati(const TPokus& p) {
  const auto izvodi = Izvedi(p.Kat, p.Stupovi);
  std::vector<TRez> r;
  for (std::size_t i = 0; i < izvodi.size(); ++i) {
    EXPECT_TRUE(izvodi[i].Greske.empty()) << izvodi[i].Greske;
    r.push_back(Proracun(UlazZaProracun(p.Stupovi[i].Ulaz, p.Stupovi[i].Mjesto, izvodi[i])));
  }
  return r;
}

}  // namespace

TEST(Kat, ZakrenutIZrcaljenKatDajeIsteIskoristenosti) {
  const TPokus osnovni = PunKat();
  const auto izvodi = Izvedi(osnovni.Kat, osnovni.Stupovi);
  // the floor exercises the openings: B2 sees the rectangle, B3 the circle, B1 the polygon
  EXPECT_EQ(izvodi[5].Otvori.size(), 1u);
  EXPECT_EQ(izvodi[6].Otvori.size(), 1u);
  EXPECT_EQ(izvodi[4].Otvori.size(), 1u);
  const auto a = Rezultati(osnovni);
  for (const auto& [kut, zrcali] : {std::pair{30.0, false}, {0.0, true}, {30.0, true}, {-135.0, false}}) {
    const auto b = Rezultati(Preslikaj(osnovni, kut, zrcali));
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      SCOPED_TRACE(osnovni.Stupovi[i].Ulaz.Oznaka + " kut " + std::to_string(kut) +
                   (zrcali ? " zrcaljen" : ""));
      ASSERT_TRUE(a[i].Izracunato) << a[i].Greske;
      ASSERT_TRUE(b[i].Izracunato) << b[i].Greske;
      const double ea = NajvecaIskoristenost(a[i]), eb = NajvecaIskoristenost(b[i]);
      EXPECT_NEAR(ea, eb, 1e-9 * ea);
      EXPECT_NEAR(a[i].beta, b[i].beta, 1e-9 * a[i].beta);
      EXPECT_NEAR(a[i].u1, b[i].u1, 1e-9 * a[i].u1);
    }
  }
}

TEST(Kat, UpustenKutPlocaNijeSlobodniRub) {
  // an L: 12.6 x 6.6 m and 6.6 x 12.6 m, the re-entrant corner at (6300, 6300)
  TKat k;
  k.Obris = {{-300, -300}, {12300, -300}, {12300, 6300}, {6300, 6300}, {6300, 12300}, {-300, 12300}};
  k.h = 250;
  // in the other order of vertices it is the same slab
  TKat obrnut = k;
  std::reverse(obrnut.Obris.begin(), obrnut.Obris.end());
  const std::vector<TStupNaKatu> s = {Stup("U", 6000, 6000), Stup("R1", 9000, 6000),
                                      Stup("R2", 6000, 9000), Stup("K", 12000, 6000),
                                      Stup("U2", 5500, 5500)};
  for (const TKat& kat : {k, obrnut}) {
    const auto iz = Izvedi(kat, s);
    EXPECT_EQ(iz[0].Polozaj, poUnutarnji);
    EXPECT_EQ(iz[1].Polozaj, poRubni);
    EXPECT_DOUBLE_EQ(iz[1].ax, 100);
    EXPECT_DOUBLE_EQ(iz[1].KutProracuna, 270);  // the free edge on the floor's +y
    EXPECT_EQ(iz[2].Polozaj, poRubni);
    EXPECT_DOUBLE_EQ(iz[2].KutProracuna, 180);
    EXPECT_EQ(iz[3].Polozaj, poKutni);
    EXPECT_EQ(iz[4].Polozaj, poUnutarnji);
  }
}

TEST(Kat, RubPod5StupnjevaUzimaNajmanjuUdaljenost) {
  // the edge x = -300 + (y + 200) tan 5°: 100 mm from the face at the column's
  // lower corner, 100 - 400 tan 5° = 65.0 mm at its upper corner
  const double t = std::tan(5 * std::numbers::pi / 180);
  auto rub = [&](double y) { return -300 + (y + 200) * t; };
  TKat k;
  k.Obris = {{rub(-3000), -3000}, {6000, -3000}, {6000, 3000}, {rub(3000), 3000}};
  const auto iz = Izvedi(k, {Stup("S1", 0, 0)});
  ASSERT_TRUE(iz[0].Greske.empty()) << iz[0].Greske;
  EXPECT_EQ(iz[0].Polozaj, poRubni);
  EXPECT_NEAR(iz[0].ax, 100 - 400 * t, 1e-6);
  EXPECT_NE(iz[0].Napomene.find("nije usporedan"), std::string::npos);
  // at 0.5° it counts as parallel
  const double t2 = std::tan(0.5 * std::numbers::pi / 180);
  k.Obris = {{-300 - 2800 * t2, -3000}, {6000, -3000}, {6000, 3000}, {-300 + 3200 * t2, 3000}};
  EXPECT_TRUE(Izvedi(k, {Stup("S1", 0, 0)})[0].Napomene.empty());
  // a circular column has no such restriction: its distance is to the nearest point
  TStupNaKatu o = Stup("S2", 0, 0);
  o.Ulaz.Oblik = obOkrugli;
  o.Ulaz.D = 400;
  k.Obris = {{rub(-3000), -3000}, {6000, -3000}, {6000, 3000}, {rub(3000), 3000}};
  const auto izo = Izvedi(k, {o});
  EXPECT_EQ(izo[0].Polozaj, poRubni);
  EXPECT_NEAR(izo[0].ax, (0 - rub(0)) * std::cos(5 * std::numbers::pi / 180) - 200, 1e-6);
  EXPECT_NEAR(izo[0].KutProracuna, 355, 1e-9);  // its -x points at 175°
  EXPECT_TRUE(izo[0].Napomene.empty());
}

TEST(Kat, OtvoriJednakiRucnoZadanima) {
  // an interior column turned by 90°, a rectangle and a circle beside it
  TKat k;
  k.Obris = Pravokutnik(-10000, -10000, 10000, 10000);
  k.Otvori.push_back({voPravokutni, Pravokutnik(500, -300, 900, 100), 0, 0, 0});
  k.Otvori.push_back({voOkrugli, {}, -200, 800, 250});
  k.Otvori.push_back({voPravokutni, Pravokutnik(5000, 5000, 5400, 5400), 0, 0, 0});  // beyond 6d
  k.Otvori.push_back({voPravokutni, {{-900, -500}, {-600, -500}, {-900, -800}}, 0, 0, 0});
  TStupNaKatu s = Stup("S1", 0, 0, 90);
  s.Ulaz.cx = 300;
  s.Ulaz.cy = 500;
  s.Ulaz.BetaNacin = bnIzMomenata;
  s.Ulaz.Mx = 30;
  s.Ulaz.My = 10;
  const auto iz = Izvedi(k, {s});
  ASSERT_TRUE(iz[0].Greske.empty()) << iz[0].Greske;
  ASSERT_EQ(iz[0].Otvori.size(), 3u);
  EXPECT_EQ(iz[0].IzvorOtvora, (std::vector<int>{0, 1, 3}));
  EXPECT_NE(iz[0].Napomene.find("Otvor 4 ploče"), std::string::npos);

  // by hand, in the column's axes: its x is the floor's y, its y the floor's -x
  TUlaz rucno = s.Ulaz;
  rucno.Mx = 10;
  rucno.My = -30;
  rucno.Otvori = {{voPravokutni, -100, -700, 400, 400, 0},
                  {voOkrugli, 800, 200, 0, 0, 250},
                  {voPravokutni, -650, 750, 300, 300, 0}};
  const TRez a = Proracun(UlazZaProracun(s.Ulaz, s.Mjesto, iz[0]));
  const TRez b = Proracun(rucno);
  ASSERT_TRUE(a.Izracunato) << a.Greske;
  ASSERT_TRUE(b.Izracunato) << b.Greske;
  EXPECT_EQ(a.Otvori.size(), 3u);
  EXPECT_DOUBLE_EQ(a.u1, b.u1);
  EXPECT_DOUBLE_EQ(a.beta, b.beta);
  EXPECT_DOUBLE_EQ(NajvecaIskoristenost(a), NajvecaIskoristenost(b));
  EXPECT_LT(a.u1, a.u1Puni);

  // what the user gives wins, and the notes say what the floor had
  TMjestoStupa m = s.Mjesto;
  m.ZadaniOtvori = true;
  m.ZadanPolozaj = true;
  TUlaz zadan = s.Ulaz;
  zadan.Polozaj = poRubni;
  zadan.Otvori.clear();
  const TUlaz u = UlazZaProracun(zadan, m, iz[0]);
  EXPECT_TRUE(u.Otvori.empty());
  EXPECT_EQ(u.Polozaj, poRubni);
  const std::string n = NapomeneKata(zadan, m, iz[0]);
  EXPECT_NE(n.find("Položaj stupa zadan ručno (rubni); iz tlocrta: unutarnji."), std::string::npos) << n;
  EXPECT_NE(n.find("Otvori zadani ručno (bez otvora); iz tlocrta: 3 otvora."), std::string::npos) << n;
  EXPECT_NE(n.find("os x proračuna zakrenuta je za 90,0° od osi x kata"), std::string::npos) << n;
}

TEST(Kat, GreskeImenujuStupIOstavljajuRucneStupove) {
  TKat k;
  k.Obris = Pravokutnik(0, 0, 10000, 10000);
  k.Otvori.push_back({voOkrugli, {}, 5000, 5000, 600});
  struct TSlucaj {
    double X, Y;
    const char* Poruka;
  } slucajevi[] = {
      {20000, 20000, "Stup S1 je izvan ploče."},
      {100, 3000, "Stup S1 siječe rub ploče."},
      {5000, 5300, "Stup S1 stoji u otvoru 1 ploče."},
      {2200, 2200, "Stup S1 preklapa se sa stupom S2."},
  };
  for (const auto& sl : slucajevi) {
    TStupNaKatu rucni{ZadaniUlaz(), {}};
    rucni.Ulaz.Oznaka = "R";
    const auto iz = Izvedi(k, {Stup("S1", sl.X, sl.Y), Stup("S2", 2000, 2000), rucni});
    EXPECT_NE(iz[0].Greske.find(sl.Poruka), std::string::npos) << iz[0].Greske;
    EXPECT_FALSE(iz[2].NaKatu);
    EXPECT_TRUE(iz[2].Greske.empty());
  }

  // the floor's own faults stop its columns, not the hand-entered ones
  struct TKvar {
    TKat Kat;
    const char* Poruka;
  };
  TKat leptir;
  leptir.Obris = {{0, 0}, {10000, 10000}, {10000, 0}, {0, 6000}};
  TKat otvorVani = k;
  otvorVani.Otvori.push_back({voPravokutni, Pravokutnik(12000, 0, 13000, 1000), 0, 0, 0});
  TKat otvorPrekoRuba = k;
  otvorPrekoRuba.Otvori.push_back({voOkrugli, {}, 0, 5000, 800});
  TKat premalo;
  premalo.Obris = {{0, 0}, {1000, 0}};
  for (const TKvar& kv : {TKvar{leptir, "Obris ploče siječe sam sebe."},
                          TKvar{otvorVani, "Otvor 2 ploče je izvan ploče."},
                          TKvar{otvorPrekoRuba, "Otvor 2 ploče siječe rub ploče"},
                          TKvar{premalo, "Obris ploče mora imati barem 3 vrha."}}) {
    EXPECT_NE(GreskeKata(kv.Kat).find(kv.Poruka), std::string::npos) << GreskeKata(kv.Kat);
    TStupNaKatu rucni{ZadaniUlaz(), {}};
    const auto iz = Izvedi(kv.Kat, {Stup("S7", 3000, 3000), rucni});
    EXPECT_NE(iz[0].Greske.find("Stup S7: tlocrt kata nije ispravan."), std::string::npos);
    EXPECT_TRUE(iz[1].Greske.empty());
    EXPECT_TRUE(Proracun(UlazZaProracun(rucni.Ulaz, rucni.Mjesto, iz[1])).Izracunato);
  }
  EXPECT_EQ(GreskeKata(k), "");
}
