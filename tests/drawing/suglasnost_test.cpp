// The drawings say what the calculation says: the cut of section A-A on a
// real rail, the openings' effective parts (the check that governs: with the
// summary and the report in tests/report/test_mjerodavna_provjera.cpp).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "drawing/dxf.h"
#include "drawing/linija_presjeka.h"
#include "drawing/platno_dxf.h"
#include "drawing/pogled_presjeka.h"
#include "drawing/presjek.h"
#include "drawing/pogled_tlocrta.h"
#include "engine/provjera.h"
#include "engine/ploca/raspored.h"
#include "platno_snimac.h"
#include "pomocni.h"
#include "tests/izvrsi.h"

namespace fs = std::filesystem;

namespace {

constexpr int W = 770, H = 680;

TOtvor Pravokutni(double x, double y, double a, double b) { return {voPravokutni, x, y, a, b, 0}; }
TOtvor Okrugli(double x, double y, double D) { return {voOkrugli, x, y, 0, 0, D}; }

TUlaz Stup(TOblik Oblik, TPolozaj Polozaj, TVrstaArmature Vrsta, double VEd) {
  TUlaz u = ZadaniUlaz();
  u.Oblik = Oblik;
  u.D = 400;
  u.Polozaj = Polozaj;
  u.VrstaArmature = Vrsta;
  u.ax = Polozaj == poUnutarnji ? 0 : 100;
  u.ay = Polozaj == poKutni ? 150 : 0;
  u.VEd = VEd;
  u.kMax = 2.0;
  return u;
}

TUlaz SOtvorom(TOtvor o, double VEd = 600) {
  TUlaz u = Stup(obPravokutni, poUnutarnji, vaMozdanici, VEd);
  u.Otvori = {o};
  return u;
}

struct TSlucajPresjeka {
  const char* Ime;
  TUlaz Ulaz;
};

std::vector<TSlucajPresjeka> DvanaestSlucajeva() {
  return {
      {"unutarnji", Stup(obPravokutni, poUnutarnji, vaMozdanici, 600)},
      {"rubni", Stup(obPravokutni, poRubni, vaMozdanici, 400)},
      {"kutni", UlazKutni()},
      {"okrugli unutarnji", Stup(obOkrugli, poUnutarnji, vaMozdanici, 600)},
      {"okrugli rubni", Stup(obOkrugli, poRubni, vaMozdanici, 400)},
      {"okrugli kutni", Stup(obOkrugli, poKutni, vaMozdanici, 250)},
      {"vilice unutarnji", Stup(obPravokutni, poUnutarnji, vaVilice, 600)},
      {"vilice kutni", Stup(obPravokutni, poKutni, vaVilice, 250)},
      {"otvor na strani", SOtvorom(Pravokutni(600, 0, 300, 300))},
      {"otvor na dijagonali", SOtvorom(Okrugli(450, 450, 200))},
      {"otvor uz krakove", SOtvorom(Okrugli(150, 480, 200))},
      {"otvor preko strane i luka", SOtvorom(Pravokutni(550, 350, 200, 300))},
  };
}

// A round column with an opening on each axis: no rail within 15 degrees of
// either, so the cut follows the nearest rail turned and says its angle.
TUlaz OkrugliSOtvorimaNaOsima() {
  TUlaz u = Stup(obOkrugli, poUnutarnji, vaMozdanici, 500);
  u.Otvori = {Okrugli(420, 0, 250), Okrugli(-420, 0, 250), Okrugli(0, 420, 250), Okrugli(0, -420, 250)};
  return u;
}

TEST(Suglasnost, OkrenutiPresjekPiseKut) {
  const TUlaz u = OkrugliSOtvorimaNaOsima();
  const TRez r = Izracunaj(u);
  ASSERT_EQ(r.Stanje, stPotrebna) << r.Greske << r.Napomene;
  const TLinijaPresjeka L = LinijaPresjeka(r);
  ASSERT_TRUE(L.Okrenut);
  TPlatnoSnimac ps, pt;
  CrtajPresjek(ps, W, H, u, r);
  CrtajTlocrt(pt, W, H, u, r);
  EXPECT_TRUE(ps.ImaTekst("PRESJEK A-A (" + KutPresjeka(L) + ")"));
  EXPECT_TRUE(pt.ImaTekst(KutPresjeka(L)));
}

// Extent of the first polygon filled with the colour: the column, the slab.
struct TKutija {
  int x1 = 1 << 30, y1 = 1 << 30, x2 = -(1 << 30), y2 = -(1 << 30);
};
TKutija KutijaPoligona(const TPlatnoSnimac& s, TBoja Ispuna) {
  TKutija k;
  for (const TZapis& z : s.Sve(TZapis::zPoligon))
    if (z.Cetka.Boja == Ispuna) {
      for (TPiksel t : z.Tocke) {
        k.x1 = std::min(k.x1, t.X);
        k.y1 = std::min(k.y1, t.Y);
        k.x2 = std::max(k.x2, t.X);
        k.y2 = std::max(k.y2, t.Y);
      }
      break;
    }
  return k;
}

// In twelve cases the cut lies on a rail of the layout, the plan marks it
// there, the section shows the bars of the rails on it and none stands in an
// opening or nearer its face than the cover beyond the head.
TEST(Suglasnost, PresjekNaKrakuRasporeda) {
  for (const TSlucajPresjeka& sl : DvanaestSlucajeva()) {
    SCOPED_TRACE(sl.Ime);
    const TRez r = Izracunaj(sl.Ulaz);
    ASSERT_EQ(r.Stanje, stPotrebna) << r.Greske << r.Napomene;
    const TLinijaPresjeka L = LinijaPresjeka(r);
    ASSERT_FALSE(L.Krakovi.empty());
    for (const std::size_t k : L.Krakovi) {
      TTocka p, u;
      PocetakISmjerKraka(r, r.Krakovi[k], p, u);
      const TTocka q = TockaNaLiniji(L, SNaLiniji(L, p));
      EXPECT_LT(std::hypot(p.X - q.X, p.Y - q.Y), 0.5);
      EXPECT_LT(std::fabs(u.X * L.u.Y - u.Y * L.u.X), 1e-6);
    }
    // the rail chosen is within 15 degrees of an axis whenever one is
    bool blizuOsi = false;
    for (const TKrak& k : r.Krakovi) {
      TTocka p, u;
      PocetakISmjerKraka(r, k, p, u);
      blizuOsi |= std::max(std::fabs(u.X), std::fabs(u.Y)) >= std::cos(15 * M_PI / 180) - 1e-9;
    }
    if (blizuOsi) {
      EXPECT_GE(std::max(std::fabs(L.u.X), std::fabs(L.u.Y)), std::cos(15 * M_PI / 180) - 1e-9);
    }

    const std::vector<TSipkaPresjeka> sipke = SipkeNaLiniji(r, L);
    for (const TSipkaPresjeka& sp : sipke) {
      const TTocka t = TockaNaLiniji(L, sp.s);
      for (const TOtvor& o : sl.Ulaz.Otvori)
        EXPECT_GE(UdaljenostOdOtvora(o, t.X, t.Y), RazmakSipkeOdOtvora(sl.Ulaz) - 1e-6);
    }
    // the section draws one leg per bar on the cut
    TPlatnoSnimac ps;
    CrtajPresjek(ps, W, H, sl.Ulaz, r);
    int noge = 0;
    for (const TZapis& z : ps.Linije(BojaArmature))
      noge += z.Tocke[0].X == z.Tocke[1].X && z.Tocke[0].Y != z.Tocke[1].Y;
    EXPECT_EQ(noge, static_cast<int>(sipke.size()));
    EXPECT_EQ(ps.ImaTekstKojiPocinje("PRESJEK A-A ("), L.Okrenut);

    // the plan's thick strokes of the cut lie on the line, beyond the slab
    TPlatnoSnimac pt;
    CrtajTlocrt(pt, W, H, sl.Ulaz, r);
    const TKutija st = KutijaPoligona(pt, BojaStupa);
    const double m = (st.x2 - st.x1) / (2 * r.PolaX);
    const double x0 = (st.x1 + st.x2) / 2.0, y0 = (st.y1 + st.y2) / 2.0;
    const TKutija pl = KutijaPoligona(pt, BojaPloceTlocrt);
    int poteza = 0;
    for (const TZapis& z : pt.Linije(BojaCrna)) {
      // the legend's sample of a free edge stands in the bottom lines
      if (z.Sirina() != 4 || z.Tocke[0].Y > H - 3 * 13) continue;
      bool izvan = true, naLiniji = true;
      for (TPiksel t : z.Tocke) {
        izvan &= t.X < pl.x1 - 2 || t.X > pl.x2 + 2 || t.Y < pl.y1 - 2 || t.Y > pl.y2 + 2;
        const TTocka w{(t.X - x0) / m, (y0 - t.Y) / m};
        const TTocka q = TockaNaLiniji(L, SNaLiniji(L, w));
        naLiniji &= std::hypot(w.X - q.X, w.Y - q.Y) * m < 2.0;
      }
      if (!izvan) continue;
      ++poteza;
      EXPECT_TRUE(naLiniji);
    }
    EXPECT_EQ(poteza, 2);

    // the perimeters' labels stand off every opening
    for (const char* oznaka : {"u1 (2d)", "uout"}) {
      const TZapis* z = pt.NadjiTekst(oznaka);
      if (!z) continue;
      const int x1 = z->Tocke[0].X, y1 = z->Tocke[0].Y;
      const int x2 = x1 + pt.SirinaTeksta(oznaka), y2 = y1 + z->Font.Visina * 6 / 5;
      for (const TOtvor& o : sl.Ulaz.Otvori) {
        const double hx = o.Vrsta == voOkrugli ? o.D / 2 : o.a / 2;
        const double hy = o.Vrsta == voOkrugli ? o.D / 2 : o.b / 2;
        const double ox1 = x0 + (o.x - hx) * m, ox2 = x0 + (o.x + hx) * m;
        const double oy1 = y0 - (o.y + hy) * m, oy2 = y0 - (o.y - hy) * m;
        EXPECT_TRUE(x2 < ox1 || x1 > ox2 || y2 < oy1 || y1 > oy2) << oznaka;
      }
    }
  }
}

// No stud of any layout beside an opening has its head nearer the opening's
// face than the cover; the rule shortens rails rather than dropping them.
TEST(Suglasnost, MozdaniciOdmaknutiOdOtvora) {
  int skracenih = 0;
  for (const TSlucajPresjeka& sl : DvanaestSlucajeva()) {
    if (sl.Ulaz.Otvori.empty()) continue;
    SCOPED_TRACE(sl.Ime);
    const TRez r = Izracunaj(sl.Ulaz);
    for (const TKrak& k : r.Krakovi) {
      TTocka p, u;
      PocetakISmjerKraka(r, k, p, u);
      const int n = RedovaKraka(r, k);
      skracenih += n < r.BrojOpsega;
      for (int j = 0; j < n; ++j)
        for (const TOtvor& o : sl.Ulaz.Otvori)
          EXPECT_GE(UdaljenostOdOtvora(o, p.X + u.X * r.Opsezi[j], p.Y + u.Y * r.Opsezi[j]),
                    1.5 * sl.Ulaz.fiSw + sl.Ulaz.c - 1e-6);
    }
  }
  EXPECT_GT(skracenih, 0);
}

// The DXF read by ezdxf: the effective and ineffective parts of u1 and uout
// add up to the engine's lengths for openings on a side, on a corner arc and
// across both; nothing is written twice; the title holds the label.
TEST(Suglasnost, DxfDijeloviOpsegaKaoUProracunu) {
  struct TSlucaj {
    const char* Ime;
    TUlaz Ulaz;
  };
  TUlaz strana = SOtvorom(Pravokutni(600, 0, 300, 300));
  strana.Oznaka = "S12";
  const TSlucaj Slucajevi[] = {
      {"strana", strana},
      {"luk", SOtvorom(Okrugli(450, 450, 200))},
      {"oboje", SOtvorom(Pravokutni(550, 350, 200, 300))},
      {"bez otvora", ZadaniUlaz()},
  };
  const fs::path Mapa = fs::temp_directory_path() / ("zv_dxf_dijelovi_" + std::to_string(::getpid()));
  fs::create_directories(Mapa);
  for (const TSlucaj& s : Slucajevi) {
    SCOPED_TRACE(s.Ime);
    const TRez r = Izracunaj(s.Ulaz);
    ASSERT_TRUE(r.Izracunato) << r.Greske;
    const fs::path Dxf = Mapa / (std::string(s.Ime) + ".dxf");
    const fs::path Ocekivano = Mapa / (std::string(s.Ime) + ".txt");
    SpremiDxf(Dxf.string(), s.Ulaz, r, "Zgrada A");
    {
      std::ofstream f(Ocekivano);
      f.precision(17);
      f << "u1 " << r.u1 << "\n";
      f << "sloj MOZDANICI\nr " << 1.5 * s.Ulaz.fiSw << "\n";
      f << "duljina OPSEG_U1_NEUCINKOVIT " << r.u1Puni - r.u1 << "\n";
      f << "duljina OPSEG_UOUT " << r.uoutEf << "\n";
      f << "duljina OPSEG_UOUT_NEUCINKOVIT " << r.uOutPuni - r.uoutEf << "\n";
      f << "tekst Mjere u mm, crtež 1:1; tekst za ispis u mjerilu 1:20\n";
      f << "visine " << VisinaNatpisaDxf << ' ' << VisinaNaslovaDxf << "\n";
      ZapisiOtvore(f, s.Ulaz);
      f << "tekst " << (s.Ulaz.Oznaka.empty() ? "Zgrada A" : "Zgrada A, stup " + s.Ulaz.Oznaka) << "\n";
      std::string naslov = NaslovArmature(s.Ulaz, r);
      naslov.replace(naslov.find('@'), 1, "Ø");
      f << "tekst " << naslov << "\n";
      for (const TSipka& t : SipkeRasporeda(r)) f << t.T.X << ' ' << t.T.Y << "\n";
    }
    EXPECT_EQ(ProvjeriDxf(Dxf.string(), Ocekivano.string()), "OK\n");
  }
  fs::remove_all(Mapa);
}

}  // namespace
