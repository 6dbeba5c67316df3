#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/zajednicko/beta.h"
#include "engine/zajednicko/obris.h"
#include "engine/ploca/otvori.h"
#include "engine/proracun.h"
#include "engine/zapisi.h"

std::vector<double> SviBrojeviRezultata(const TRez& Rez);

namespace {

constexpr double Pi = std::numbers::pi;

TOtvor Pravokutni(double x, double y, double a, double b) { return {voPravokutni, x, y, a, b, 0}; }
TOtvor Okrugli(double x, double y, double D) { return {voOkrugli, x, y, 0, 0, D}; }

// The default 400 x 400 interior column, d = 204 mm.
TRez Izracunaj(std::vector<TOtvor> Otvori, void (*Izmjena)(TUlaz&) = nullptr) {
  TUlaz u = ZadaniUlaz();
  // An opening raises vEd,1 past 1.5 vRd,c of the worked example; kmax 2.0 keeps
  // the layout cases reaching the layout.
  u.kMax = 2.0;
  if (Izmjena) Izmjena(u);
  u.Otvori = std::move(Otvori);
  TRez r;
  Proracunaj(u, r);
  return r;
}

// Angle on a corner arc (centre (200, 200), radius 408) where the direction from
// the column centre has slope m: m (200 + 408 sin t) = 200 + 408 cos t.
double KutNaLuku(double m) {
  // m sin t - cos t = (200 - 200 m) / 408 = sqrt(1 + m^2) sin(t - atan(1/m))
  return std::atan(1 / m) + std::asin((200 - 200 * m) / 408 / std::sqrt(1 + m * m));
}

// 300 x 300 opening centred 600 mm on the x axis: sector +-atan(150/450); at 2d the
// whole side x = 608 lies in it (608/3 = 202.7 > 200) and a short piece of both
// corner arcs; the column face loses 2 * 200/3.
TEST(Otvori, KvadratniOtvorNaOsiX) {
  const TRez bez = Izracunaj({});
  const TRez r = Izracunaj({Pravokutni(600, 0, 300, 300)});
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  const double t = KutNaLuku(3);
  EXPECT_NEAR(t * 180 / Pi, 0.374, 0.001);
  const double du1 = 400 + 2 * 408 * t;
  ASSERT_EQ(r.Otvori.size(), 1u);
  const TRezOtvora& o = r.Otvori[0];
  EXPECT_TRUE(o.Uzet);
  EXPECT_NEAR(o.Udaljenost, 250, 1e-9);
  EXPECT_DOUBLE_EQ(o.l1, 300);
  EXPECT_DOUBLE_EQ(o.Sirina, 300);
  EXPECT_NEAR(o.Kut1, -std::atan(1.0 / 3), 1e-12);
  EXPECT_NEAR(o.Kut2, std::atan(1.0 / 3), 1e-12);
  EXPECT_NEAR(o.du1, du1, 1e-6);
  EXPECT_NEAR(r.u1, bez.u1 - du1, 1e-6);
  EXPECT_NEAR(r.u1Puni, bez.u1, 1e-9);
  EXPECT_NEAR(o.du0, 400.0 / 3, 1e-6);
  EXPECT_NEAR(r.u0, 1600 - 400.0 / 3, 1e-6);
  // uout,ef is the same required length, now reached further out
  EXPECT_DOUBLE_EQ(r.uoutEf, bez.uoutEf);
  EXPECT_GT(r.rOut, bez.rOut);
  const double aOut = r.rOut;
  EXPECT_NEAR(DuljinaOpsega(r.Obris.data(), r.BrojSegmenata, aOut) -
                  NeucinkovitaDuljina(r.Obris.data(), r.BrojSegmenata, aOut, r.Sektori),
              r.uoutEf, 1e-6);
  EXPECT_NEAR(r.uOutPuni - o.duOut, r.uoutEf, 1e-6);
  EXPECT_GT(r.vEd1, bez.vEd1);

  // the layout keeps out of the sector and spaces the rails along the effective parts
  ASSERT_EQ(r.Stanje, stPotrebna) << r.Napomene;
  TUlaz u = ZadaniUlaz();
  u.Otvori = {Pravokutni(600, 0, 300, 300)};
  EXPECT_EQ(static_cast<int>(r.Krakovi.size()), r.BrojKrakova);
  for (const TKrak& k : r.Krakovi) EXPECT_FALSE(KrakSmetaOtvoru(u, r, k, r.s0, r.rZadnji));
  EXPECT_LE(r.stIn, r.stInMax + 1e-6);
  EXPECT_LE(r.stOut, r.stOutMax + 1e-6);
  EXPECT_NEAR(r.vRdcs, 0.75 * r.vRdc + 1.5 * (r.d / r.sr) * r.AswUsv * r.fywdEf / (r.u1 * r.d),
              1e-9);
}

// A circle off the column corner: the corner's own rails must turn away from
// its sector, so a layout exists (rails checked from the first stud on).
TEST(Otvori, RasporedUzKutStupa) {
  const TRez r = Izracunaj({Okrugli(-500, 400, 200)});
  ASSERT_EQ(r.Stanje, stPotrebna) << r.Napomene;
  TUlaz u = ZadaniUlaz();
  u.Otvori = {Okrugli(-500, 400, 200)};
  for (const TKrak& k : r.Krakovi) EXPECT_FALSE(KrakSmetaOtvoru(u, r, k, r.s0, r.rZadnji));
  EXPECT_LE(r.stIn, r.stInMax + 1e-6);
  EXPECT_LE(r.stOut, r.stOutMax + 1e-6);
}

// Nearest point at 7d from the face: listed, ignored, every number as without it.
TEST(Otvori, OtvorIzvan6dNeMijenjaNista) {
  const TRez bez = Izracunaj({});
  const TRez r = Izracunaj({Pravokutni(200 + 150 + 7 * 204, 0, 300, 300)});
  ASSERT_TRUE(r.Izracunato);
  ASSERT_EQ(r.Otvori.size(), 1u);
  EXPECT_FALSE(r.Otvori[0].Uzet);
  EXPECT_TRUE(r.Sektori.empty());
  EXPECT_EQ(SviBrojeviRezultata(r), SviBrojeviRezultata(bez));
  EXPECT_NE(r.Napomene.find("Otvor 1 je dalje od 6d"), std::string::npos);
}

// 6.4.2(3): an opening whose nearest point does not exceed 6d is taken.
TEST(Otvori, OtvorNaTocno6d) {
  const TRez na6d = Izracunaj({Pravokutni(200 + 150 + 6 * 204, 0, 300, 300)});
  ASSERT_TRUE(na6d.Izracunato) << na6d.Greske;
  EXPECT_DOUBLE_EQ(na6d.Otvori[0].Udaljenost, 6 * 204);
  EXPECT_TRUE(na6d.Otvori[0].Uzet);
  EXPECT_LT(na6d.u1, na6d.u1Puni);
  EXPECT_FALSE(Izracunaj({Pravokutni(200 + 150 + 6 * 204 + 0.5, 0, 300, 300)}).Otvori[0].Uzet);
}

// l1 = 600 > l2 = 100: widened to sqrt(600 * 100) = 244.9 about the x axis,
// nearest corner (400, 122.5).
TEST(Otvori, DugiRadijalniOtvorSeProsiruje) {
  const TRez r = Izracunaj({Pravokutni(700, 0, 600, 100)});
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  const TRezOtvora& o = r.Otvori[0];
  EXPECT_DOUBLE_EQ(o.l1, 600);
  EXPECT_DOUBLE_EQ(o.l2, 100);
  EXPECT_NEAR(o.Sirina, 244.949, 0.001);
  EXPECT_NEAR(o.Kut2, std::atan(std::sqrt(60000.0) / 2 / 400), 1e-12);
  EXPECT_NEAR(o.Kut1, -o.Kut2, 1e-12);
  // the same rule along y: a tall opening above the column
  const TRez y = Izracunaj({Pravokutni(0, 700, 100, 600)});
  EXPECT_NEAR(y.Otvori[0].Sirina, 244.949, 0.001);
  EXPECT_NEAR(y.Otvori[0].du1, o.du1, 1e-6);
}

// Sectors [-18.43, 18.43] and [4.09, 26.57] degrees merge into one: the side
// x = 608 and the two corner arcs up to KutNaLuku(3) and KutNaLuku(2).
TEST(Otvori, SektoriSePreklapaju) {
  const TRez r = Izracunaj({Pravokutni(600, 0, 300, 300), Pravokutni(600, 150, 200, 200)});
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  ASSERT_EQ(r.Sektori.size(), 1u);
  const double du1 = 400 + 408 * KutNaLuku(3) + 408 * KutNaLuku(2);
  EXPECT_NEAR(r.u1Puni - r.u1, du1, 1e-6);
  EXPECT_LT(r.u1Puni - r.u1, r.Otvori[0].du1 + r.Otvori[1].du1);
  EXPECT_NEAR(r.Otvori[1].Kut1, std::atan(50.0 / 700), 1e-12);
  EXPECT_NEAR(r.Otvori[1].Kut2, std::atan(0.5), 1e-12);
}

// Free edge at -x: the opening on the interior side cuts the same length as at
// an interior column; one reaching over the edge is refused.
TEST(Otvori, RubniStup) {
  auto rubni = [](TUlaz& u) { u.Polozaj = poRubni; u.ax = 100; };
  const TRez r = Izracunaj({Pravokutni(600, 0, 300, 300)}, rubni);
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  EXPECT_NEAR(r.Otvori[0].du1, 400 + 2 * 408 * KutNaLuku(3), 1e-6);
  EXPECT_NEAR(r.u1, r.u1Puni - r.Otvori[0].du1, 1e-9);
  const TRez van = Izracunaj({Pravokutni(-350, 0, 200, 200)}, rubni);
  EXPECT_EQ(van.Greske, "Otvor 1 izlazi izvan ploče preko slobodnog ruba.");
  EXPECT_TRUE(Izracunaj({Pravokutni(-250, 350, 100, 100)}, rubni).Izracunato);
}

// Tangents of a 200 mm circle at 600 mm: half angle asin(1/6) on every perimeter.
TEST(Otvori, OkrugliStupOkrugliOtvor) {
  const TRez r = Izracunaj({Okrugli(600, 0, 200)}, [](TUlaz& u) { u.Oblik = obOkrugli; });
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  const double kut = 2 * std::asin(1.0 / 6);
  const TRezOtvora& o = r.Otvori[0];
  EXPECT_DOUBLE_EQ(o.l1, 200);
  EXPECT_NEAR(o.Kut2 - o.Kut1, kut, 1e-12);
  EXPECT_NEAR(o.du1, kut * (200 + 408), 1e-6);
  EXPECT_NEAR(o.du0, kut * 200, 1e-6);
  EXPECT_NEAR(o.duOut, kut * (200 + r.rOut), 1e-6);
}

// W1 over the effective parts: openings on both sides take the sides x = +-608
// and short arc pieces off the integral of |x| of 6.41.
TEST(Otvori, W1UcinkovitogOpsega) {
  const TRez r = Izracunaj({Pravokutni(600, 0, 300, 300), Pravokutni(-600, 0, 300, 300)},
                           [](TUlaz& u) {
                             u.BetaNacin = bnIzMomenata;
                             u.Mx = 50;
                           });
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  ASSERT_EQ(r.BetaSlucaj, bsJednoosni);
  const double d = 204, c = 400, t = KutNaLuku(3);
  const double W1puni = c * c / 2 + c * c + 4 * c * d + 16 * d * d + 2 * Pi * d * c;
  const double W1 = W1puni - 2 * c * (c / 2 + 2 * d) - 4 * 408 * (200 * t + 408 * std::sin(t));
  EXPECT_NEAR(r.W1, W1, 0.003 * W1);
  EXPECT_NEAR(r.u1Beta, r.u1, 1e-6);
  EXPECT_NEAR(r.beta, 1 + r.kBeta * r.u1Beta / r.W1 * r.eBeta, 1e-12);
}

// An edge column with its eccentricity along the edge needs studs; a small
// sleeve far out along y must not make it pass: beta keeps its value without it.
TEST(Otvori, OtvorNeSmanjujeBetuRubnogStupa) {
  auto rubni = [](TUlaz& u) {
    u.kMax = 1.5;
    u.Polozaj = poRubni;
    u.ax = 800;
    u.BetaNacin = bnIzMomenata;
    u.VEd = 250;
    u.My = -60;
  };
  const TRez bez = Izracunaj({}, rubni);
  ASSERT_TRUE(bez.Izracunato) << bez.Greske;
  EXPECT_NEAR(bez.beta, 2.356, 0.0005);
  EXPECT_EQ(bez.Stanje, stPotrebna);
  for (const TOtvor& o : {Okrugli(0, 1000, 50), Okrugli(0, 1000, 0.001)}) {
    const TRez r = Izracunaj({o}, rubni);
    ASSERT_TRUE(r.Izracunato) << r.Greske;
    EXPECT_TRUE(r.Otvori[0].Uzet);
    EXPECT_EQ(r.BetaSlucaj, bsRubniPrema);
    EXPECT_GE(r.beta, bez.beta);
    EXPECT_NEAR(r.beta, bez.beta, 0.005);  // W1 over the perimeter of 6.45, less the sleeve's sector
    EXPECT_GE(r.vEd1, bez.vEd1);
    EXPECT_EQ(r.Stanje, stPotrebna);
  }
}

// Property: an opening never lowers beta, vEd,0 or vEd,1 against the same edge or
// corner column without it, for every opening alone and for all of them together.
TEST(Otvori, OtvorNikadNeSmanjujeDjelovanje) {
  std::mt19937 gen(2718);
  std::uniform_real_distribution<double> udio(0, 1);
  auto izmedju = [&](double a, double b) { return a + (b - a) * udio(gen); };
  int parova = 0, sOtvorom = 0, bezOtvora = 0;
  for (int n = 0; n < 800; ++n) {
    TUlaz u = ZadaniUlaz();
    // beta, vEd,0 and vEd,1 come before the layout: a large vRd,c (k1 sigma,cp) skips it
    u.k1 = 0.2;
    u.sigmaCp = 100;
    u.Polozaj = n % 2 ? poRubni : poKutni;
    u.Oblik = udio(gen) < 0.25 ? obOkrugli : obPravokutni;
    u.BetaNacin = bnIzMomenata;
    u.cx = izmedju(200, 800);
    u.cy = izmedju(200, 800);
    u.D = izmedju(250, 700);
    u.ax = izmedju(0, 1000);
    u.ay = izmedju(0, 1000);
    u.VEd = izmedju(100, 600);
    u.Mx = udio(gen) < 0.2 ? 0 : izmedju(-120, 120);
    u.My = udio(gen) < 0.2 ? 0 : izmedju(-120, 120);
    const double dalje = 3 * 204 + 600;
    std::vector<TOtvor> otvori;
    for (int i = 0, broj = 1 + n % 3; i < broj; ++i) {
      const double x = izmedju(-dalje, dalje), y = izmedju(-dalje, dalje);
      otvori.push_back(udio(gen) < 0.5 ? Pravokutni(x, y, izmedju(0.001, 400), izmedju(0.001, 400))
                                       : Okrugli(x, y, izmedju(0.001, 300)));
    }
    TRez bez;
    Proracunaj(u, bez);
    if (!bez.Izracunato) continue;
    std::vector<std::vector<TOtvor>> skupovi{otvori};
    if (otvori.size() > 1)
      for (const TOtvor& o : otvori) skupovi.push_back({o});
    for (const std::vector<TOtvor>& skup : skupovi) {
      TUlaz s = u;
      s.Otvori = skup;
      TRez r;
      Proracunaj(s, r);
      if (!r.Izracunato) continue;
      ++parova;
      if (!r.Sektori.empty()) ++sOtvorom;
      if (r.BetaBezOtvora) {
        ++bezOtvora;
        EXPECT_DOUBLE_EQ(r.beta, bez.beta);
        EXPECT_NE(r.Napomene.find("; uzeta je beta istog stupa bez otvora, "), std::string::npos);
      }
      const double tol = 1 + 1e-12;
      EXPECT_GE(r.beta * tol, bez.beta) << n;
      EXPECT_GE(r.vEd0 * tol, bez.vEd0) << n;
      EXPECT_GE(r.vEd1 * tol, bez.vEd1) << n;
    }
  }
  EXPECT_GT(parova, 900);
  EXPECT_GT(sOtvorom, 600);
  EXPECT_GT(bezOtvora, 0) << parova << " " << sOtvorom;  // the rule was needed
}

TEST(Otvori, Provjere) {
  struct TSlucaj {
    TOtvor Otvor;
    const char* Greska;
  };
  const TSlucaj slucajevi[] = {
      {Pravokutni(600, 0, 0, 300), "Otvor 1: dimenzije moraju biti pozitivni konačni brojevi."},
      {Okrugli(600, 0, NAN), "Otvor 1: dimenzije moraju biti pozitivni konačni brojevi."},
      {Pravokutni(600, INFINITY, 100, 100), "Otvor 1: položaj x, y mora biti konačan broj."},
      {Pravokutni(300, 0, 300, 300), "Otvor 1 preklapa se sa stupom."},
      {Okrugli(290, 290, 300), "Otvor 1 preklapa se sa stupom."},
  };
  for (const TSlucaj& s : slucajevi) {
    const TRez r = Izracunaj({s.Otvor});
    EXPECT_FALSE(r.Izracunato);
    EXPECT_EQ(r.Greske, s.Greska);
  }
  // touching the face is allowed; the corner gap of a circle is real
  EXPECT_TRUE(Izracunaj({Pravokutni(350, 0, 300, 300)}).Izracunato);
  EXPECT_TRUE(Izracunaj({Okrugli(300, 300, 200)}).Izracunato);
  const TRez devet = Izracunaj(std::vector<TOtvor>(9, Pravokutni(0, 1000, 100, 100)));
  EXPECT_EQ(devet.Greske, "Uz stup se može zadati najviše 8 otvora.");
  // openings all round leave no perimeter
  const TRez sve = Izracunaj({Pravokutni(0, 0, 2000, 2000)});
  EXPECT_FALSE(sve.Izracunato);
}

// Random openings at random columns: 0 <= effective <= full, and equal when
// every opening is beyond 6d.
TEST(Otvori, SlucajniOtvori) {
  std::mt19937 gen(13);
  std::uniform_real_distribution<double> polozaj(-3000, 3000), velicina(20, 1500), udio(0, 1);
  int izracunatih = 0;
  for (int n = 0; n < 120; ++n) {
    TUlaz u = ZadaniUlaz();
    u.Oblik = udio(gen) < 0.3 ? obOkrugli : obPravokutni;
    u.Polozaj = static_cast<TPolozaj>(n % 3);
    u.ax = u.ay = 300;
    u.cx = 200 + 600 * udio(gen);
    u.cy = 200 + 600 * udio(gen);
    u.D = 200 + 600 * udio(gen);
    const int broj = 1 + n % 4;
    for (int i = 0; i < broj; ++i)
      u.Otvori.push_back(udio(gen) < 0.5 ? Pravokutni(polozaj(gen), polozaj(gen), velicina(gen), velicina(gen))
                                         : Okrugli(polozaj(gen), polozaj(gen), velicina(gen)));
    TRez r;
    Proracunaj(u, r);
    if (!r.Izracunato) continue;
    ++izracunatih;
    EXPECT_GT(r.u1, 0);
    EXPECT_LE(r.u1, r.u1Puni + 1e-9);
    EXPECT_GE(r.u0, 0);
    EXPECT_LE(r.u0, r.u0Puni + 1e-9);
    for (const double a : {0.0, 100.0, 2 * r.d, 1000.0, 5000.0}) {
      const double puna = DuljinaOpsega(r.Obris.data(), r.BrojSegmenata, a);
      const double neu = NeucinkovitaDuljina(r.Obris.data(), r.BrojSegmenata, a, r.Sektori);
      EXPECT_GE(neu, 0);
      EXPECT_LE(neu, puna + 1e-6);
    }
    bool nijedan = true;
    for (const TRezOtvora& o : r.Otvori) {
      nijedan = nijedan && !o.Uzet;
      EXPECT_EQ(o.Uzet, o.Udaljenost <= 6 * r.d);
      EXPECT_GE(o.du1, 0);
      EXPECT_LE(o.du1, r.u1Puni + 1e-6);
    }
    if (nijedan) {
      TUlaz bezOtvora = u;
      bezOtvora.Otvori.clear();
      TRez b;
      Proracunaj(bezOtvora, b);
      EXPECT_EQ(SviBrojeviRezultata(r), SviBrojeviRezultata(b));
    }
    for (const TKrak& k : r.Krakovi) EXPECT_FALSE(KrakSmetaOtvoru(u, r, k, r.s0, r.rZadnji));
  }
  EXPECT_GT(izracunatih, 40);
}

}  // namespace
