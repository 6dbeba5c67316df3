// Drafting rules of the plan and the section, checked on what the views draw
// for the cases an engineer looks at, on screen and in the report's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/linija_presjeka.h"
#include "drawing/pogled_presjeka.h"
#include "drawing/slike.h"
#include "drawing/pogled_tlocrta.h"
#include "platno_snimac.h"
#include "pomocni.h"

namespace {

struct TSlucaj {
  const char* Ime;
  TUlaz Ulaz;
};

std::vector<TSlucaj> Slucajevi() {
  std::vector<TSlucaj> r = {{"unutarnji", ZadaniUlaz()},   {"rubni", UlazRubni(200)},
                            {"rubni, ax = 0", UlazRubni(0)}, {"kutni", UlazKutni()},
                            {"bez armature", UlazNijePotrebna()}, {"vRd,max", UlazPrekoracen()},
                            {"nema rasporeda", UlazNemaRasporeda()}};
  TUlaz u = ZadaniUlaz();
  u.Oblik = obOkrugli;
  r.push_back({"okrugli", u});
  u = UlazRubni(100);
  u.Oblik = obOkrugli;
  r.push_back({"okrugli rubni", u});
  u = ZadaniUlaz();
  u.VrstaArmature = vaVilice;
  r.push_back({"vilice", u});
  u = ZadaniUlaz();
  u.cx = 600;
  u.cy = 300;
  r.push_back({"600 x 300", u});
  u = ZadaniUlaz();
  u.h = 600;
  u.VEd = 3000;
  r.push_back({"veliki d", u});
  return r;
}

// Two drawing tabs (the window at 1024 x 700 and 1600 x 1000) with the form's
// 11 px text, and the report's picture with its text from the width.
struct TVelicina {
  int W, H, T;
};
std::vector<TVelicina> Velicine(const TUlaz& u, const TRez& r, bool Tlocrt) {
  return {{700, 560, 11},
          {1270, 860, 11},
          {2400, Tlocrt ? VisinaSlikeTlocrta(2400, u, r) : VisinaSlikePresjeka(2400, u, r), 0}};
}

// Whether a line of the given width passes over the box (right and bottom
// edges exclusive); walked in half-pixel steps.
bool PrekoOkvira(const TZapis& Linija, const TZapis& Okvir) {
  const TPiksel a = Linija.Tocke[0], b = Linija.Tocke[1];
  const double pola = Linija.Sirina() / 2.0;
  const double x1 = Okvir.Tocke[0].X - pola, y1 = Okvir.Tocke[0].Y - pola;
  const double x2 = Okvir.Tocke[1].X - 1 + pola, y2 = Okvir.Tocke[1].Y - 1 + pola;
  const int n = 2 * std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y)) + 1;
  for (int i = 0; i <= n; ++i) {
    const double x = a.X + (b.X - a.X) * double(i) / n, y = a.Y + (b.Y - a.Y) * double(i) / n;
    if (x >= x1 && x <= x2 && y >= y1 && y <= y2) return true;
  }
  return false;
}

bool KrugPrekoOkvira(const TZapis& Krug, const TZapis& Okvir) {
  const double r = (Krug.Tocke[1].X - Krug.Tocke[0].X - 1) / 2.0;
  const double dx = std::max({Okvir.Tocke[0].X - Krug.SredinaX(), 0.0,
                              Krug.SredinaX() - (Okvir.Tocke[1].X - 1)});
  const double dy = std::max({Okvir.Tocke[0].Y - Krug.SredinaY(), 0.0,
                              Krug.SredinaY() - (Okvir.Tocke[1].Y - 1)});
  return dx * dx + dy * dy < r * r;
}

TEST(PravilaTlocrta, OkviriNatpisaNisuPrekoKrakovaStudovaIOpsega) {
  for (const TSlucaj& sl : Slucajevi()) {
    const TRez r = Izracunaj(sl.Ulaz);
    ASSERT_TRUE(r.Izracunato) << sl.Ime;
    for (const TVelicina& v : Velicine(sl.Ulaz, r, true)) {
      SCOPED_TRACE(std::string(sl.Ime) + " " + std::to_string(v.W));
      TPlatnoSnimac s;
      CrtajTlocrt(s, v.W, v.H, sl.Ulaz, r, v.T);
      // The white boxes behind labels (the first rectangle clears the canvas).
      std::vector<TZapis> okviri;
      for (const TZapis& z : s.Sve(TZapis::zPravokutnik))
        if (z.Cetka.Boja == BojaBijela && z.Tocke[1].X - z.Tocke[0].X < v.W / 2) okviri.push_back(z);
      ASSERT_EQ(okviri.size(), ImaVanjskiOpseg(r) ? 2u : 1u);
      std::vector<TZapis> prepreke = s.Linije(BojaKrakaTlocrt);
      // Perimeters (a leader to a label is thinner than the perimeter's dashes).
      const int tanka = Debljina(TPogled{s, 1, 0, 0, std::max(v.W / 1000.0, 1.0)}, 1);
      for (TBoja b : {BojaU1, BojaUout})
        for (const TZapis& z : s.Linije(b))
          if (z.Sirina() > tanka) prepreke.push_back(z);
      for (const TZapis& o : okviri) {
        for (const TZapis& z : prepreke) EXPECT_FALSE(PrekoOkvira(z, o));
        for (const TZapis& k : s.Kruzici(BojaArmature)) EXPECT_FALSE(KrugPrekoOkvira(k, o));
        EXPECT_GE(o.Tocke[0].X, 0);
        EXPECT_LE(o.Tocke[1].X, v.W);
      }
      // Both boxes apart.
      if (okviri.size() == 2) {
        EXPECT_TRUE(okviri[0].Tocke[1].X <= okviri[1].Tocke[0].X ||
                    okviri[1].Tocke[1].X <= okviri[0].Tocke[0].X ||
                    okviri[0].Tocke[1].Y <= okviri[1].Tocke[0].Y ||
                    okviri[1].Tocke[1].Y <= okviri[0].Tocke[0].Y);
      }
    }
  }
}

TEST(PravilaTlocrta, OznakaPresjekaNaLinijiKrakaSPogledomPremaGore) {
  for (const TSlucaj& sl : Slucajevi()) {
    const TRez r = Izracunaj(sl.Ulaz);
    for (const TVelicina& v : Velicine(sl.Ulaz, r, true)) {
      SCOPED_TRACE(std::string(sl.Ime) + " " + std::to_string(v.W));
      TPlatnoSnimac s;
      CrtajTlocrt(s, v.W, v.H, sl.Ulaz, r, v.T);
      const TZapis* stup = nullptr;
      const TZapis* ploca = nullptr;
      for (const TZapis& z : s.Zapisi) {
        if (z.Vrsta != TZapis::zPoligon) continue;
        if (z.Cetka.Boja == BojaStupa && !stup) stup = &z;
        if (z.Cetka.Boja == BojaPloceTlocrt && !ploca) ploca = &z;
      }
      ASSERT_TRUE(stup && ploca);
      int yMin = 1 << 30, yMax = -(1 << 30);
      for (TPiksel t : stup->Tocke) yMin = std::min(yMin, t.Y), yMax = std::max(yMax, t.Y);
      // the cut lies on the rail nearest the x axis
      const double yOsi = (yMin + yMax) / 2.0 - LinijaPresjeka(r).O.Y * (yMax - yMin) / (2 * r.PolaY);
      const int xPloceL = ploca->Tocke[0].X, xPloceD = ploca->Tocke[1].X;
      // The two "A"s, bold, one beyond each side of the slab.
      std::vector<const TZapis*> slova;
      for (const TZapis& z : s.Zapisi)
        if (z.Vrsta == TZapis::zTekst && z.Tekst == "A") slova.push_back(&z);
      ASSERT_EQ(slova.size(), 2u);
      EXPECT_TRUE(slova[0]->Font.Podebljan);
      EXPECT_LT(slova[0]->Tocke[0].X, xPloceL);
      EXPECT_GT(slova[1]->Tocke[0].X, xPloceD);
      // Thick strokes on the cut's line outside the slab, arrows up from them.
      int poteza = 0, strelica = 0;
      for (const TZapis& z : s.Linije(BojaCrna)) {
        const TPiksel a = z.Tocke[0], b = z.Tocke[1];
        const bool izvan = std::max(a.X, b.X) < xPloceL || std::min(a.X, b.X) > xPloceD;
        if (!izvan) continue;
        if (a.Y == b.Y && std::abs(a.Y - yOsi) <= 1) ++poteza;
        if (a.X == b.X && std::abs(a.Y - yOsi) <= 1 && b.Y < a.Y) ++strelica;
      }
      EXPECT_EQ(poteza, 2);
      EXPECT_EQ(strelica, 2);
    }
  }
}

TEST(PravilaCrteza, TekstIstiNaMalomIVelikomProzoru) {
  const TUlaz u = UlazPrekoracen();
  const TRez r = Izracunaj(u);
  for (bool tlocrt : {true, false}) {
    SCOPED_TRACE(tlocrt ? "tlocrt" : "presjek");
    std::vector<int> visine;
    std::vector<int> sirineStupa;
    for (TVelicina v : {TVelicina{700, 560, 11}, TVelicina{1270, 860, 11}}) {
      TPlatnoSnimac s;
      if (tlocrt)
        CrtajTlocrt(s, v.W, v.H, u, r, v.T);
      else
        CrtajPresjek(s, v.W, v.H, u, r, v.T);
      for (const TZapis& z : s.Sve(TZapis::zTekst))
        visine.push_back(z.Tekst.rfind("Prekoračena", 0) == 0 ? z.Font.Visina * 4 / 5 : z.Font.Visina);
      for (const TZapis& z : s.Sve(TZapis::zPoligon))
        if (z.Cetka.Boja == BojaStupa) {
          sirineStupa.push_back(std::abs(z.Tocke[1].X - z.Tocke[0].X));
          break;
        }
    }
    ASSERT_FALSE(visine.empty());
    // The message alone is a quarter larger (14 px).
    for (int h : visine) EXPECT_EQ(h, 11);
    ASSERT_EQ(sirineStupa.size(), 2u);
    EXPECT_GT(sirineStupa[1], sirineStupa[0] * 3 / 2);  // the drawing scales
  }
}

TEST(PravilaPresjeka, SlobodniRubRavnoRezSLomom) {
  for (const TSlucaj& sl : Slucajevi()) {
    SCOPED_TRACE(sl.Ime);
    const TRez r = Izracunaj(sl.Ulaz);
    TPlatnoSnimac s;
    CrtajPresjek(s, 770, 680, sl.Ulaz, r);
    const TZapis* ploca = nullptr;
    for (const TZapis& z : s.Zapisi)
      if (z.Vrsta == TZapis::zPoligon && z.Cetka.Boja == BojaPlocePresjek) ploca = &z;
    ASSERT_TRUE(ploca);
    const auto& t = ploca->Tocke;
    const int xL = t[0].X, xD = t[1].X;
    auto izvanKraja = [&](int xKraj, int smjer) {
      int n = 0;
      for (TPiksel p : t) n += (p.X - xKraj) * smjer > 0;
      return n;
    };
    // The cut end's break line juts out beyond the slab's end; a free edge is straight.
    EXPECT_GT(izvanKraja(xD, 1), 0);
    if (sl.Ulaz.Polozaj == poUnutarnji)
      EXPECT_GT(izvanKraja(xL, -1), 0);
    else
      EXPECT_EQ(izvanKraja(xL, -1), 0);
  }
}

TEST(PravilaPresjeka, NatpisU1NijeNaStuduIStudJeIznadCrte) {
  // Rows at 100, 250 and 400 mm from the face; u1 at 2d = 408 mm falls on the third.
  const TUlaz u = ZadaniUlaz();
  const TRez r = Izracunaj(u);
  ASSERT_NEAR(2 * r.d, r.Opsezi[2], 10);
  TPlatnoSnimac s;
  CrtajPresjek(s, 770, 680, u, r);
  const TZapis* natpis = s.NadjiTekst("u1 (2d)");
  ASSERT_TRUE(natpis);
  size_t zadnjaU1 = 0;
  int xU1 = 0;
  for (size_t i = 0; i < s.Zapisi.size(); ++i)
    if (s.Zapisi[i].Vrsta == TZapis::zLinija && s.Zapisi[i].Olovka.Boja == BojaU1) {
      zadnjaU1 = i;
      xU1 = s.Zapisi[i].Tocke[0].X;
    }
  // The stud nearest the line: its leg and head come after the line, and the
  // label stands clear of the head, beyond it or before it.
  int pocetakGlave = 1 << 30, krajGlave = -1, yGlave = 1 << 30;
  size_t prviStud = 0;
  for (size_t i = 0; i < s.Zapisi.size(); ++i) {
    const TZapis& z = s.Zapisi[i];
    if (z.Vrsta != TZapis::zLinija || z.Olovka.Boja != BojaArmature || z.Tocke[0].Y != z.Tocke[1].Y)
      continue;
    const int x1 = std::min(z.Tocke[0].X, z.Tocke[1].X), x2 = std::max(z.Tocke[0].X, z.Tocke[1].X);
    if (x2 - x1 < 200 && x1 <= xU1 && xU1 <= x2) {
      krajGlave = std::max(krajGlave, x2);
      if (!prviStud) prviStud = i;
      // the upper head (the rail along the bottom reaches further left)
      if (z.Tocke[0].Y < yGlave) {
        yGlave = z.Tocke[0].Y;
        pocetakGlave = x1;
      }
    }
  }
  ASSERT_GE(krajGlave, 0);
  EXPECT_GT(prviStud, zadnjaU1);
  const int xKraj = natpis->Tocke[0].X + s.SirinaTeksta("u1 (2d)");
  EXPECT_TRUE(natpis->Tocke[0].X > krajGlave || xKraj < pocetakGlave)
      << natpis->Tocke[0].X << ".." << xKraj << " glava " << pocetakGlave << ".." << krajGlave;
  // and uout's line does not cross it
  for (const TZapis& z : s.Zapisi) {
    if (z.Vrsta == TZapis::zLinija && z.Olovka.Boja == BojaUout && z.Tocke[0].X == z.Tocke[1].X) {
      EXPECT_FALSE(z.Tocke[0].X >= natpis->Tocke[0].X && z.Tocke[0].X <= xKraj) << z.Tocke[0].X;
    }
  }
}

}  // namespace
