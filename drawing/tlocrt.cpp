#include "drawing/tlocrt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/crtez.h"
#include "drawing/tlocrt_otvori.h"
#include "engine/obris.h"

namespace {

int BrojSegmenata(const TRez& Rez) { return std::clamp<int>(Rez.BrojSegmenata, 0, MaxSegmenata); }

int BrojRedova(const TRez& Rez) {
  return std::clamp<int>(Rez.BrojOpsega, 0, static_cast<int>(Rez.Opsezi.size()));
}

TTocke Opseg(const TRez& Rez, double a) {
  TTocke t;
  TockeOpsega(Rez.Obris.data(), BrojSegmenata(Rez), t, a);
  return t;
}

void CrtajArmaturu(const TPogled& P, const TUlaz& Ulaz, const TRez& Rez) {
  const int n = BrojRedova(Rez);
  if (n == 0) return;
  const int r =
      std::max(UCijeli(Ulaz.fiSw / 2 * P.Mjerilo), std::max(3, Debljina(P, 3)));
  for (const TKrak& k : Rez.Krakovi) {
    if (k.Segment < 0 || k.Segment >= BrojSegmenata(Rez)) continue;
    const TSegment& s = Rez.Obris[k.Segment];
    if (Ulaz.VrstaArmature == vaMozdanici) {
      const TTocka p1 = TockaSegmenta(s, k.Param, Rez.Opsezi[0]);
      const TTocka p2 = TockaSegmenta(s, k.Param, Rez.rZadnji);
      Linija(P, PikselX(P, p1.X), PikselY(P, p1.Y), PikselX(P, p2.X), PikselY(P, p2.Y),
             Debljina(P, 3), BojaKrakaTlocrt);
    }
    for (int j = 0; j < n; ++j) {
      const TTocka t = TockaSegmenta(s, k.Param, Rez.Opsezi[j]);
      Kruzic(P, PikselX(P, t.X), PikselY(P, t.Y), r, BojaArmature);
    }
  }
}

void CrtajLegendu(const TPogled& P, int H, const TRez& Rez) {
  const int T = P.VisinaTeksta;
  const int y = UCijeli(H - 1.1 * T);
  int x = UCijeli(0.6 * T);
  // The samples are drawn by the same dashed routine as the perimeters.
  auto uzorak = [&](TBoja Boja, TUzorak Uzorak) {
    const double wy = (P.PomakY - y) / P.Mjerilo;
    const TTocke t = {{(x - P.PomakX) / P.Mjerilo, wy}, {(x + 3 * T - P.PomakX) / P.Mjerilo, wy}};
    IsprekidanaLinija(P, t, Debljina(P, 3), Boja, Uzorak);
  };
  uzorak(BojaU1, CrtkanoU1);
  Natpis(P, x + 3 * T + T / 3, y, "kontrolni opseg u1", paLijevo, BojaCrna, false);
  x += 15 * T;
  if (ImaVanjskiOpseg(Rez)) {
    uzorak(BojaUout, CrtaTockaUout);
    Natpis(P, x + 3 * T + T / 3, y, "vanjski opseg uout", paLijevo, BojaCrna, false);
    x += 16 * T;
  }
  if (PrikaziArmaturu(Rez)) {
    Kruzic(P, x + T / 2, y, std::max(3, Debljina(P, 3)), BojaArmature);
    Natpis(P, x + T + T / 3, y, "armatura za proboj", paLijevo, BojaCrna, false);
  }
}

}  // namespace

TGraniceTlocrta GraniceTlocrta(const TRez& Rez, const TUlaz& Ulaz) {
  const double a = Rez.PolaX, b = Rez.PolaY;
  TGraniceTlocrta g{-a, -b, a, b};
  double r = 2 * Rez.d;
  if (ImaVanjskiOpseg(Rez)) r = std::max(r, Rez.rOut);
  for (const TTocka& t : Opseg(Rez, r)) {
    g.xMin = std::min(g.xMin, t.X);
    g.xMax = std::max(g.xMax, t.X);
    g.yMin = std::min(g.yMin, t.Y);
    g.yMax = std::max(g.yMax, t.Y);
  }
  if (Ulaz.Polozaj != poUnutarnji) g.xMin = -(a + Ulaz.ax);
  if (Ulaz.Polozaj == poKutni) g.yMin = -(b + Ulaz.ay);
  return g;
}

void CrtajTlocrt(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez) {
  TPogled P{Platno};
  if (!PocniPogled(P, W, H, Rez)) return;
  const int T = P.VisinaTeksta;
  const TGraniceTlocrta g = GraniceTlocrta(Rez, Ulaz);
  const double a = Rez.PolaX, b = Rez.PolaY;
  const bool Rubni = Ulaz.Polozaj != poUnutarnji;
  const bool Kutni = Ulaz.Polozaj == poKutni;
  const bool Okrugli = Ulaz.Oblik == obOkrugli;
  auto X = [&](double x) { return PikselX(P, x); };
  auto Y = [&](double y) { return PikselY(P, y); };
  auto D = [&](double t) { return Debljina(P, t); };

  // World margins; a free edge needs only a narrow strip of slab beyond it.
  const double lijevo = Rubni ? 60 : 150, desno = 150;
  const double dolje = Kutni ? 60 : 150, gore = 150;
  const double spanX = g.xMax - g.xMin + lijevo + desno;
  const double spanY = g.yMax - g.yMin + dolje + gore;
  P.Mjerilo = std::min((W - 9.0 * T) / spanX, (H - 10.4 * T) / spanY);
  // Too small for the text margins (or a result without geometry): stays white.
  if (!(P.Mjerilo > 0) || !std::isfinite(P.Mjerilo)) return;
  P.PomakX = 7.0 * T + ((W - 9.0 * T) - spanX * P.Mjerilo) / 2 + (lijevo - g.xMin) * P.Mjerilo;
  P.PomakY = 3.2 * T + ((H - 10.4 * T) - spanY * P.Mjerilo) / 2 + (g.yMax + gore) * P.Mjerilo;

  // Slab area.
  const double px1 = Rubni ? g.xMin : g.xMin - lijevo, px2 = g.xMax + desno;
  const double py1 = Kutni ? g.yMin : g.yMin - dolje, py2 = g.yMax + gore;
  Poligon(P, PravokutnikTocke(px1, py1, px2, py2), BojaPloceTlocrt, BojaPloceTlocrt, 1);

  // Free edges, hatched on the side away from the slab.
  if (Rubni) {
    Linija(P, X(g.xMin), Y(py2), X(g.xMin), Y(py1), D(4), BojaCrna);
    for (int J = Y(py2); J < Y(py1); J += T)
      Linija(P, X(g.xMin), J + T / 2, X(g.xMin) - T / 2, J, D(1), BojaCrna);
  }
  if (Kutni) {
    Linija(P, X(g.xMin), Y(g.yMin), X(px2), Y(g.yMin), D(4), BojaCrna);
    for (int J = X(g.xMin); J < X(px2); J += T)
      Linija(P, J, Y(g.yMin), J - T / 2, Y(g.yMin) + T / 2, D(1), BojaCrna);
  }

  if (PrikaziArmaturu(Rez)) CrtajArmaturu(P, Ulaz, Rez);
  IsprekidanaLinija(P, Opseg(Rez, 2 * Rez.d), D(3), BojaU1, CrtkanoU1);
  if (ImaVanjskiOpseg(Rez)) IsprekidanaLinija(P, Opseg(Rez, Rez.rOut), D(3), BojaUout, CrtaTockaUout);
  CrtajOtvore(P, Ulaz, Rez);

  Poligon(P, Okrugli ? KrugTocke(0, 0, a) : PravokutnikTocke(-a, -b, a, b), BojaStupa, BojaCrna,
          D(3));

  // Axis cross.
  const double L = 0.55 * std::max(a, b);
  Linija(P, X(-L), Y(0), X(L), Y(0), D(1), BojaCrna);
  Linija(P, X(0), Y(-L), X(0), Y(L), D(1), BojaCrna);
  Natpis(P, X(L) + 2, Y(0) - T / 2 - 2, "x", paLijevo, BojaCrna, false);
  Natpis(P, X(0) + T / 3, Y(L), "y", paLijevo, BojaCrna, false);

  // Perimeter labels at 45 and 60 degrees, off the corner of the column.
  const double k45 = std::numbers::sqrt2 / 2;
  const double u1x = Okrugli ? k45 * (2 * Rez.d + a) : a + k45 * 2 * Rez.d;
  const double u1y = Okrugli ? k45 * (2 * Rez.d + a) : b + k45 * 2 * Rez.d;
  Natpis(P, X(u1x) + T / 3, Y(u1y) - T / 2, "u1 (2d)", paLijevo, BojaU1, true);
  if (ImaVanjskiOpseg(Rez)) {
    const double c60 = 0.5, s60 = std::numbers::sqrt3 / 2;
    const double ux = Okrugli ? c60 * (a + Rez.rOut) : a + c60 * Rez.rOut;
    const double uy = Okrugli ? s60 * (a + Rez.rOut) : b + s60 * Rez.rOut;
    Natpis(P, X(ux) + T / 3, Y(uy) - T / 2, "uout", paLijevo, BojaUout, true);
  }

  Platno.Font.Podebljan = true;
  Natpis(P, UCijeli(0.6 * T), UCijeli(1.1 * T), "TLOCRT", paLijevo, BojaCrna, false);
  Platno.Font.Podebljan = false;

  if (PrikaziArmaturu(Rez))
    Natpis(P, 6 * T, UCijeli(1.1 * T),
           std::to_string(Rez.BrojKrakova) + " krakova x " + std::to_string(Rez.BrojOpsega) +
               " opsega, @" + BrojZaCrtez(Ulaz.fiSw),
           paLijevo, BojaCrna, false);

  // Dimensions under the slab.
  const int yBase = Y(g.yMin - dolje);
  int yDim = yBase + UCijeli(2.2 * T);
  // On a small canvas the column's text may not fit between its ticks; with the
  // rows dimension continuing the line it then goes to the left.
  KotaH(P, X(-a), X(a), yDim, yBase, yBase,
        Okrugli ? NatpisBroja("@", Ulaz.D) : NatpisBroja("cx=", Ulaz.cx),
        PrikaziArmaturu(Rez));
  if (PrikaziArmaturu(Rez) && BrojRedova(Rez) > 0) {
    KotaH(P, X(a + Rez.Opsezi[0]), X(a + Rez.rZadnji), yDim, yBase, yBase, TekstRedova(BrojRedova(Rez), Rez.sr));
    yDim += UCijeli(2.0 * T);
    KotaH(P, X(a), X(a + Rez.Opsezi[0]), yDim, yBase, yBase, NatpisBroja("s0=", Rez.s0));
  }
  if (!Okrugli) {
    const int xV = std::min(UCijeli(4.6 * T), X(-a) - UCijeli(2.0 * T));
    KotaV(P, xV, Y(b), Y(-b), NatpisBroja("cy=", Ulaz.cy), false);
  }

  // Overhangs to the free edges; a corner column's ay shares the line.
  std::string Prepust;
  if (Rubni && Ulaz.ax > 0) Prepust = NatpisBroja("ax=", Ulaz.ax);
  if (Kutni && Ulaz.ay > 0)
    Prepust += (Prepust.empty() ? "" : ", ") + NatpisBroja("ay=", Ulaz.ay);
  if (!Prepust.empty())
    Natpis(P, X(g.xMin) + T / 2, Y(g.yMax + gore) + T, Prepust, paLijevo, BojaKote, false);

  // Outcome message, kept inside the canvas.
  const char* Poruka = nullptr;
  TBoja BojaPoruke = BojaCrna;
  if (Rez.Stanje == stNijePotrebna) {
    Poruka = "Armatura za proboj nije potrebna.";
    BojaPoruke = BojaNijePotrebna;
  } else if (Rez.Stanje == stPrekoracenVRdMax) {
    Poruka = "Prekoračena nosivost Vrdmax, nedozvoljeno područje.";
    BojaPoruke = BojaPrekoracena;
  }
  if (Poruka) {
    Platno.Font.Podebljan = true;
    P.VisinaTeksta = UCijeli(1.25 * T);
    const int pola = (SirinaNatpisa(P, Poruka) + P.VisinaTeksta) / 2;
    int sredina = (X(g.xMin) + X(g.xMax)) / 2;
    if (sredina + pola > W) sredina = W - pola;
    if (sredina < pola) sredina = pola;
    Natpis(P, sredina, yBase + UCijeli(4.4 * T), Poruka, paSredina, BojaPoruke, false);
    Platno.Font.Podebljan = false;
    P.VisinaTeksta = T;
  }

  CrtajLegendu(P, H, Rez);
}
