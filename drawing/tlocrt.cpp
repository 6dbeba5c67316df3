#include "drawing/tlocrt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/crtez.h"
#include "drawing/linija_presjeka.h"
#include "drawing/presjek.h"
#include "drawing/tlocrt_armatura.h"
#include "drawing/tlocrt_otvori.h"
#include "engine/zajednicko/obris.h"
#include "engine/provjera.h"
#include "engine/ploca/raspored.h"
#include "engine/tekst/sklonidba.h"

namespace {

int BrojSegmenata(const TRez& Rez) { return std::clamp<int>(Rez.BrojSegmenata, 0, MaxSegmenata); }

int BrojRedova(const TRez& Rez) {
  return std::clamp<int>(Rez.BrojOpsega, 0, static_cast<int>(Rez.Opsezi.size()));
}

// First tick of a hatch that starts at J0 and repeats every T pixels, skipping
// the ticks before the canvas.
int Pocetak(int J0, int T) { return J0 >= -T ? J0 : J0 + (-T - J0) / T * T; }

TTocke Opseg(const TRez& Rez, double a) {
  TTocke t;
  TockeOpsega(Rez.Obris.data(), BrojSegmenata(Rez), t, a);
  return t;
}

// A free edge: the thick line at the pixel c (x for a vertical edge, y for a
// horizontal one) from d1 to d2, hatched every T on the side away from the
// slab (left, or below); the ticks before and after the canvas are skipped.
void CrtajRub(const TPogled& P, int c, int d1, int d2, int Granica, bool Okomit, TPrepreke& Prep) {
  const int T = P.VisinaTeksta;
  const int w = Debljina(P, 4);
  if (Okomit)
    Linija(P, c, d1, c, d2, w, BojaCrna);
  else
    Linija(P, d1, c, d2, c, w, BojaCrna);
  // The ticks as one comb (a CAD canvas writes it as one entity).
  std::vector<TPiksel> korijeni, vrhovi;
  for (int J = Pocetak(d1, T); J < std::min(d2, Granica + T); J += T) {
    korijeni.push_back(Okomit ? TPiksel{c, J + T / 2} : TPiksel{J, c});
    vrhovi.push_back(Okomit ? TPiksel{c - T / 2, J} : TPiksel{J - T / 2, c + T / 2});
  }
  Cesalj(P, korijeni, vrhovi, Debljina(P, 1), BojaCrna);
  if (Okomit)
    Prep.Okviri.push_back({c - T / 2 - 1, d1, c + w, d2});
  else
    Prep.Okviri.push_back({d1 - T / 2, c - w, d2, c + T / 2 + 1});
}

// One end of the section cut: a thick stroke from (x1, y1) out to (x2, y2)
// along the cut, at its outer end an arrow in the viewing direction (nx, ny),
// pixels, and the letter A inwards of it; Kut: the angle of a turned cut.
void CrtajOznakuPresjeka(const TPogled& P, int x1, int y1, int x2, int y2, double nx, double ny,
                         const std::string& Kut, TPrepreke& Prep) {
  const int T = P.VisinaTeksta;
  const int w = Debljina(P, 4);
  const int vx = x2 + UCijeli(nx * T), vy = y2 + UCijeli(ny * T);
  const int k = std::max(2, T / 4);
  // the head: two strokes back from the tip, either side of the arrow
  TPiksel glava[2];
  for (const int st : {-1, 1})
    glava[(st + 1) / 2] = {vx - UCijeli(nx * k - st * ny * k), vy - UCijeli(ny * k + st * nx * k)};
  // a CAD canvas takes stroke and arrow as one polyline
  P.Platno.Olovka = {true, BojaCrna, w};
  if (!P.Platno.OtvorenaLinija({{x1, y1}, {x2, y2}, {vx, vy}, glava[0], {vx, vy}, glava[1]})) {
    Linija(P, x1, y1, x2, y2, w, BojaCrna);
    Linija(P, x2, y2, vx, vy, Debljina(P, 2), BojaCrna);
    for (const TPiksel& g : glava) Linija(P, g.X, g.Y, vx, vy, Debljina(P, 2), BojaCrna);
  }
  P.Platno.Font.Podebljan = true;
  const bool udesno = x1 >= x2;  // inwards is to the right
  const int xt = vx + (udesno ? T / 3 : -T / 3);
  const int por = udesno ? paLijevo : paDesno;
  Natpis(P, xt, vy, "A", por, BojaCrna, false);
  TOkvir o = OkvirNatpisa(P, xt, vy, "A", por);
  Prep.Okviri.push_back(o);
  P.Platno.Font.Podebljan = false;
  if (!Kut.empty()) {
    const int xk = udesno ? o.X2 + T / 3 : o.X1 - T / 3;
    Natpis(P, xk, vy, Kut, por, BojaCrna, false);
    Prep.Okviri.push_back(OkvirNatpisa(P, xk, vy, Kut, por));
  }
  Prep.Okviri.push_back({std::min({x1, x2, vx}) - k, std::min({y1, y2, vy}) - k,
                         std::max({x1, x2, vx}) + k, std::max({y1, y2, vy}) + w});
}

struct TKandidat {
  TTocka Tocka, Normala;  // on the perimeter (world) and outwards from the column
  double Odmak;           // angle from the preferred direction
};

// The label's box placed off the point (x, y) in the direction (nx, ny) (pixels,
// y down): beside, above or below it, or at a corner, with a small gap.
TOkvir OkvirUzTocku(int x, int y, double nx, double ny, int bw, int bh, int g) {
  const int bx = nx > 0.38 ? x + g : nx < -0.38 ? x - g - bw : x - bw / 2;
  const int by = ny < -0.38 ? y - g - bh : ny > 0.38 ? y + g : y - bh / 2;
  return {bx, by, bx + bw, by + bh};
}

bool Unutar(const TOkvir& O, const TOkvir& Podrucje) {
  return O.X1 >= Podrucje.X1 && O.Y1 >= Podrucje.Y1 && O.X2 <= Podrucje.X2 && O.Y2 <= Podrucje.Y2;
}

// A perimeter label in free space: next to the perimeter at distance r, as near
// the direction Kut as the rails, studs, perimeters and the column allow; else
// beyond everything drawn (rVani from the column face) with a leader to the
// perimeter; failing both, at the preferred point.
void NatpisOpsega(const TPogled& P, const TRez& Rez, TPrepreke& Prep, const TOkvir& Podrucje,
                  double r, double rVani, double Kut, const std::string& Tekst, TBoja Boja) {
  std::vector<TKandidat> kand;
  for (int i = 0; i < BrojSegmenata(Rez); ++i) {
    const TSegment& s = Rez.Obris[i];
    const int n = s.Luk ? 48 : 24;
    for (int k = 0; k <= n; ++k) {
      const double t = static_cast<double>(k) / n;
      const TTocka p = TockaSegmenta(s, t, r), q = TockaSegmenta(s, t, 0);
      const double dx = p.X - q.X, dy = p.Y - q.Y, L = std::hypot(dx, dy);
      if (!(L > 0)) continue;
      double odmak = std::fabs(std::remainder(std::atan2(p.Y, p.X) - Kut, 2 * std::numbers::pi));
      kand.push_back({p, {dx / L, dy / L}, odmak});
    }
  }
  std::stable_sort(kand.begin(), kand.end(),
                   [](const TKandidat& a, const TKandidat& b) { return a.Odmak < b.Odmak; });
  const TOkvir nula = OkvirNatpisa(P, 0, 0, Tekst, paLijevo);
  const int bw = nula.X2 - nula.X1, bh = nula.Y2 - nula.Y1;
  const int g = std::max(2, P.VisinaTeksta / 4);
  auto nacrtaj = [&](const TOkvir& o) {
    Natpis(P, o.X1 - nula.X1, o.Y1 - nula.Y1, Tekst, paLijevo, Boja, true);
    Prep.Okviri.push_back(o);
  };
  for (const TKandidat& k : kand) {
    const TOkvir o = OkvirUzTocku(PikselX(P, k.Tocka.X), PikselY(P, k.Tocka.Y), k.Normala.X,
                                  -k.Normala.Y, bw, bh, g);
    if (Unutar(o, Podrucje) && Prep.Slobodno(o)) return nacrtaj(o);
  }
  const double dalje = rVani - r + 1.2 * P.VisinaTeksta / P.Mjerilo;
  for (const TKandidat& k : kand) {
    const int x1 = PikselX(P, k.Tocka.X), y1 = PikselY(P, k.Tocka.Y);
    const int x2 = PikselX(P, k.Tocka.X + k.Normala.X * dalje);
    const int y2 = PikselY(P, k.Tocka.Y + k.Normala.Y * dalje);
    const TOkvir o = OkvirUzTocku(x2, y2, k.Normala.X, -k.Normala.Y, bw, bh, 0);
    if (!Unutar(o, Podrucje) || !Prep.Slobodno(o) || !Prep.LinijaMimoKrugova(x1, y1, x2, y2))
      continue;
    Linija(P, x1, y1, x2, y2, Debljina(P, 1), Boja);
    return nacrtaj(o);
  }
  if (kand.empty()) return;
  const TKandidat& k = kand.front();
  nacrtaj(OkvirUzTocku(PikselX(P, k.Tocka.X), PikselY(P, k.Tocka.Y), k.Normala.X, -k.Normala.Y,
                       bw, bh, g));
}

// The legend along the bottom line, entries side by side; one that would run
// off the canvas starts a line above. Returns its lines; Crtaj false only
// counts them, so the plan leaves them room.
int CrtajLegendu(const TPogled& P, int W, int H, const TRez& Rez, bool Rubni, bool Crtaj = true) {
  const int T = P.VisinaTeksta;
  int y = UCijeli(H - 1.1 * T);
  int x = UCijeli(0.6 * T);
  int redova = 1;
  if (Crtaj) P.Platno.Sloj(TSloj::Tekst);
  // Each entry: a sample u pixels wide, then its text.
  auto stavka = [&](int u, const char* Tekst, auto&& uzorak) {
    const int w = u + T / 3 + SirinaNatpisa(P, Tekst);
    if (x > UCijeli(0.6 * T) && x + w > W) {
      x = UCijeli(0.6 * T);
      y -= UCijeli(1.4 * T);
      ++redova;
    }
    if (Crtaj) {
      uzorak(x);
      Natpis(P, x + u + T / 3, y, Tekst, paLijevo, BojaCrna, false);
    }
    x += w + UCijeli(1.5 * T);
  };
  // The samples are drawn by the same dashed routine as the perimeters.
  // on a layer dashed like the perimeter's, so a CAD program draws it alike
  auto crtkano = [&](TBoja Boja, TUzorak Uzorak, TSloj Sloj) {
    return [&, Boja, Uzorak, Sloj](int x0) {
      P.Platno.Sloj(Sloj);
      const double wy = (P.PomakY - y) / P.Mjerilo;
      const TTocke t = {{(x0 - P.PomakX) / P.Mjerilo, wy},
                        {(x0 + 3 * T - P.PomakX) / P.Mjerilo, wy}};
      IsprekidanaLinija(P, t, Debljina(P, Boja == BojaNeucinkovito ? 1 : 3), Boja, Uzorak);
      P.Platno.Sloj(TSloj::Tekst);
    };
  };
  stavka(3 * T, "kontrolni opseg u1", crtkano(BojaU1, CrtkanoU1, TSloj::LegendaU1));
  if (ImaVanjskiOpseg(Rez)) stavka(3 * T, "vanjski opseg uout", crtkano(BojaUout, CrtaTockaUout, TSloj::LegendaUout));
  if (!Rez.Sektori.empty())
    stavka(3 * T, "neučinkoviti dio opsega",
           crtkano(BojaNeucinkovito, CrtkanoSektor, TSloj::SektoriOtvora));
  if (PrikaziArmaturu(Rez))
    stavka(T, "armatura za proboj", [&](int x0) {
      Kruzic(P, x0 + T / 2, y, std::max(3, Debljina(P, 3)), BojaArmature);
    });
  stavka(T, "stup", [&](int x0) {
    P.Platno.Olovka = {true, BojaCrna, Debljina(P, 2)};
    P.Platno.Cetka = {true, BojaStupa};
    P.Platno.Poligon({{x0, y - T / 2}, {x0 + T, y - T / 2}, {x0 + T, y + T / 2}, {x0, y + T / 2}});
  });
  if (Rubni)
    stavka(T, "slobodni rub ploče", [&](int x0) {
      const int xr = x0 + T - T / 4;
      Linija(P, xr, y - T / 2, xr, y + T / 2, Debljina(P, 4), BojaCrna);
      for (int J = y - T / 2; J < y + T / 2; J += T / 2)
        Linija(P, xr, J + T / 4, xr - T / 4, J, Debljina(P, 1), BojaCrna);
    });
  return redova;
}

}  // namespace

TGraniceTlocrta GraniceTlocrtaPloce(const TRez& Rez, const TUlaz& Ulaz) {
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

void CrtajTlocrtPloce(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                      int VisinaTeksta) {
  TPogled P{Platno};
  if (!PocniPogled(P, W, H, Rez, VisinaTeksta)) return;
  const int T = P.VisinaTeksta;
  const TGraniceTlocrta g = GraniceTlocrtaPloce(Rez, Ulaz);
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
  // 10.4 T of text margins down, more for a legend of several lines
  // An outcome message goes under the dimensions; an edge column's overhang ax
  // may need a line of its own there, so the message keeps a line in reserve.
  const bool ImaPoruku = Rez.Stanje == stNijePotrebna || !RazlogNeuspjeha(Rez).empty();
  const bool axIspod = ImaPoruku && Rubni && Ulaz.ax > 0;
  const double okomito =
      10.4 + (axIspod ? 2.0 : 0.0) + 1.4 * (CrtajLegendu(P, W, H, Rez, Rubni, false) - 1);
  P.Mjerilo = std::min((W - 9.0 * T) / spanX, (H - okomito * T) / spanY);
  // Too small for the text margins (or a result without geometry): stays white.
  if (!(P.Mjerilo > 0) || !std::isfinite(P.Mjerilo)) return;
  // 9 T of text margins across: 7 T on the left for cy, or for an edge or
  // corner column 2.5 T beyond the free edge and 6.5 T on the right for cy.
  const double lijeviRub = Rubni ? 2.5 : 7.0;
  P.PomakX = lijeviRub * T + ((W - 9.0 * T) - spanX * P.Mjerilo) / 2 +
             (lijevo - g.xMin) * P.Mjerilo;
  P.PomakY = 3.2 * T + ((H - okomito * T) - spanY * P.Mjerilo) / 2 + (g.yMax + gore) * P.Mjerilo;
  Platno.Preslikavanje(P.Mjerilo, P.PomakX, P.PomakY);

  // Slab area.
  const double px1 = Rubni ? g.xMin : g.xMin - lijevo, px2 = g.xMax + desno;
  const double py1 = Kutni ? g.yMin : g.yMin - dolje, py2 = g.yMax + gore;
  Platno.Sloj(TSloj::Ploca);
  Poligon(P, PravokutnikTocke(px1, py1, px2, py2), BojaPloceTlocrt, BojaPloceTlocrt, 1);

  // What the perimeter labels keep off, gathered as it is drawn.
  TPrepreke Prep;
  // Free edges, hatched on the side away from the slab.
  Platno.Sloj(TSloj::RubPloce);
  if (Rubni) CrtajRub(P, X(g.xMin), Y(py2), Y(py1), H, true, Prep);
  if (Kutni) CrtajRub(P, Y(g.yMin), X(g.xMin), X(px2), W, false, Prep);

  const bool Armatura = PrikaziArmaturu(Rez);
  if (Armatura) CrtajArmaturu(P, Ulaz, Rez, Prep);
  CrtajOpseg(P, Rez, 2 * Rez.d, TSloj::U1, TSloj::U1Neucinkovit, BojaU1, CrtkanoU1, Prep);
  if (ImaVanjskiOpseg(Rez))
    CrtajOpseg(P, Rez, Rez.rOut, TSloj::Uout, TSloj::UoutNeucinkovit, BojaUout, CrtaTockaUout, Prep);
  Platno.Sloj(TSloj::Otvori);
  CrtajOtvore(P, Ulaz, Rez, Prep);

  Platno.Sloj(TSloj::Stup);
  if (!Okrugli || !Platno.KrugMm(0, 0, a))
    Poligon(P, Okrugli ? KrugTocke(0, 0, a) : PravokutnikTocke(-a, -b, a, b), BojaStupa, BojaCrna,
            D(3));
  Prep.Okviri.push_back({X(-a) - D(3), Y(b) - D(3), X(a) + D(3) + 1, Y(-b) + D(3) + 1});

  // Axis cross; a letter that would touch the column's outline goes beyond it.
  Platno.Sloj(TSloj::Osi);
  const int hSlova = Platno.VisinaTeksta("Hg");
  P.Platno.Font.Visina = T;
  const int wSlova = Platno.SirinaTeksta("x");
  double Lx = 0.55 * std::max(a, b), Ly = Lx;
  if (X(Lx) + 2 + wSlova + 2 > X(a)) Lx = std::max(Lx, a + (wSlova + 4) / P.Mjerilo);
  if (Y(Ly) - hSlova / 2 - 2 < Y(b) && Y(Ly) + hSlova / 2 + 2 > Y(b))
    Ly = b + (hSlova / 2 + 4) / P.Mjerilo;
  Linija(P, X(-Lx), Y(0), X(Lx), Y(0), D(1), BojaCrna);
  Linija(P, X(0), Y(-Ly), X(0), Y(Ly), D(1), BojaCrna);
  Natpis(P, X(Lx) + 2, Y(0) - T / 2 - 2, "x", paLijevo, BojaCrna, false);
  Natpis(P, X(0) + T / 3, Y(Ly), "y", paLijevo, BojaCrna, false);
  Prep.Okviri.push_back(OkvirNatpisa(P, X(Lx) + 2, Y(0) - T / 2 - 2, "x", paLijevo));
  Prep.Okviri.push_back(OkvirNatpisa(P, X(0) + T / 3, Y(Ly), "y", paLijevo));

  // The cut of section A-A on the line of a rail: thick strokes beyond the
  // slab at both ends, arrows to the viewing direction, the letters A.
  const TLinijaPresjeka rez = LinijaPresjeka(Rez);
  {
    // the line's stretch over the slab drawn
    double s1 = -1e30, s2 = 1e30;
    const double o[2] = {rez.O.X, rez.O.Y}, d[2] = {rez.u.X, rez.u.Y};
    const double lo[2] = {px1, py1}, hi[2] = {px2, py2};
    for (int k = 0; k < 2; ++k) {
      if (std::fabs(d[k]) < 1e-12) continue;
      double t1 = (lo[k] - o[k]) / d[k], t2 = (hi[k] - o[k]) / d[k];
      if (t1 > t2) std::swap(t1, t2);
      s1 = std::max(s1, t1);
      s2 = std::min(s2, t2);
    }
    if (s1 < s2) {
      const double ux = rez.u.X, uy = -rez.u.Y;  // pixels, y down
      const double nx = -rez.u.Y, ny = -rez.u.X;
      const std::string kut = rez.Okrenut ? KutPresjeka(rez) : std::string();
      for (const int kraj : {-1, 1}) {
        const TTocka t = TockaNaLiniji(rez, kraj < 0 ? s1 : s2);
        const double od = 0.4 * T + (Rubni ? T / 2 : 0), doo = od + 1.1 * T;
        const int x0 = X(t.X), y0 = Y(t.Y);
        CrtajOznakuPresjeka(P, x0 + UCijeli(kraj * ux * od), y0 + UCijeli(kraj * uy * od),
                            x0 + UCijeli(kraj * ux * doo), y0 + UCijeli(kraj * uy * doo), nx, ny,
                            kraj > 0 ? kut : std::string(), Prep);
      }
    }
  }
  const int xRezD = X(px2);

  // Perimeter labels in free space, as near 45 and 60 degrees as they fit.
  Platno.Sloj(TSloj::Tekst);
  const int yBase = Y(g.yMin - dolje);
  const TOkvir Podrucje{0, UCijeli(1.8 * T), W, yBase};
  double rVani = std::max(2 * Rez.d, ImaVanjskiOpseg(Rez) ? Rez.rOut : 0.0);
  if (Armatura) rVani = std::max(rVani, Rez.rZadnji + Ulaz.fiSw);
  NatpisOpsega(P, Rez, Prep, Podrucje, 2 * Rez.d, rVani, std::numbers::pi / 4, "u1 (2d)", BojaU1);
  if (ImaVanjskiOpseg(Rez))
    NatpisOpsega(P, Rez, Prep, Podrucje, Rez.rOut, rVani, std::numbers::pi / 3, "uout", BojaUout);

  Platno.Font.Podebljan = true;
  Natpis(P, UCijeli(0.6 * T), UCijeli(1.1 * T), "TLOCRT", paLijevo, BojaCrna, false);
  Platno.Font.Podebljan = false;

  if (Armatura)
    Natpis(P, 6 * T, UCijeli(1.1 * T), NaslovArmature(Ulaz, Rez), paLijevo, BojaCrna, false);

  // Dimensions under the slab, one chain: overhang ax, column, rows; s0 below.
  // Extension lines start just off what they measure: the free edge's end, the
  // column's lower corners (a circle's sides at y = 0), the studs on the x axis.
  Platno.Sloj(TSloj::Kote);
  int yDim = yBase + UCijeli(2.2 * T);
  const int odmak = std::max(2, T / 4);
  const int yStup = (Okrugli ? Y(0) : Y(-b)) + D(3) / 2 + odmak;
  // The rows are measured along a rail parallel to x: the cut's, else the
  // one nearest the x axis; without one the section carries them alone.
  const TKrak* lanac = nullptr;
  TTocka lp{}, lu{};
  if (Armatura) {
    auto bolji = [&](TTocka p, TTocka u) {
      if (std::fabs(std::fabs(p.Y) - std::fabs(lp.Y)) > 1e-6) return std::fabs(p.Y) < std::fabs(lp.Y);
      return u.X > 0 && lu.X < 0;
    };
    for (std::size_t i = 0; i < Rez.Krakovi.size(); ++i) {
      TTocka p, u;
      PocetakISmjerKraka(Rez, Rez.Krakovi[i], p, u);
      // s0 is measured to a rail that starts at the first row
      if (std::fabs(u.Y) > 1e-9 || PrviRedKraka(Rez, Rez.Krakovi[i]) > 0) continue;
      const bool naRezu = !rez.Krakovi.empty() && rez.Krakovi.front() == i;
      if (!lanac || naRezu || bolji(p, u)) {
        lanac = &Rez.Krakovi[i];
        lp = p;
        lu = u;
        if (naRezu) break;
      }
    }
  }
  const int yStud = Y(lp.Y) + std::max(UCijeli(Ulaz.fiSw / 2 * P.Mjerilo), std::max(3, D(3))) + odmak;
  const int yRub = Y(Kutni ? g.yMin : py1) + odmak;
  // ax on the chain when its text fits, else on the line below (beside s0).
  int yPoruka = yBase + UCijeli(4.4 * T);
  if (Rubni && Ulaz.ax > 0) {
    const std::string Tekst = NatpisBroja("ax=", Ulaz.ax);
    const bool Stane = SirinaNatpisa(P, Tekst) + T / 2 < X(-a) - X(g.xMin);
    KotaH(P, X(g.xMin), X(-a), Stane ? yDim : yDim + UCijeli(2.0 * T), yRub, yStup, Tekst);
    if (!Stane) yPoruka += UCijeli(2.0 * T);
  }
  // On a small canvas the column's text may not fit between its ticks; with the
  // rows dimension continuing the line it then goes to the left.
  KotaH(P, X(-a), X(a), yDim, yStup, yStup,
        Okrugli ? NatpisBroja("@", Ulaz.D) : NatpisBroja("cx=", Ulaz.cx), Armatura && !Rubni);
  if (lanac && BrojRedova(Rez) > 0) {
    const int n = RedovaKraka(Rez, *lanac);
    const int xLice = X(lp.X), xPrvi = X(lp.X + lu.X * Rez.Opsezi[0]);
    const int xZadnji = X(lp.X + lu.X * Rez.Opsezi[std::max(n, 1) - 1]);
    if (n > 1)
      KotaH(P, std::min(xPrvi, xZadnji), std::max(xPrvi, xZadnji), yDim, yStud, yStud,
            TekstRedova(n, Rez.sr), lu.X < 0);
    yDim += UCijeli(2.0 * T);
    KotaH(P, std::min(xLice, xPrvi), std::max(xLice, xPrvi), yDim, lu.X > 0 ? yStup : yStud,
          lu.X > 0 ? yStud : yStup, NatpisBroja("s0=", Rez.s0), lu.X < 0);
  }
  // cy, and below it a corner column's overhang ay: left of the slab, or for
  // an edge or corner column right of it, never beyond the free edge.
  const int xV = Rubni ? xRezD + UCijeli(2.1 * T)
                       : std::min(UCijeli(4.6 * T), X(-a) - UCijeli(2.0 * T));
  if (!Okrugli) KotaV(P, xV, Y(b), Y(-b), NatpisBroja("cy=", Ulaz.cy), Rubni);
  if (Kutni && Ulaz.ay > 0) KotaV(P, xV, Y(-b), Y(g.yMin), NatpisBroja("ay=", Ulaz.ay), true);

  // Outcome message, kept inside the canvas.
  Platno.Sloj(TSloj::Tekst);
  // the reason of a failure is the check that governs, as in the report's text
  const std::string razlog = RazlogNeuspjeha(Rez);
  const char* Poruka = nullptr;
  TBoja BojaPoruke = BojaCrna;
  if (Rez.Stanje == stNijePotrebna) {
    Poruka = "Armatura za proboj nije potrebna.";
    BojaPoruke = BojaNijePotrebna;
  } else if (!razlog.empty()) {
    Poruka = razlog.c_str();
    BojaPoruke = BojaPrekoracena;
  }
  if (Poruka) {
    Platno.Font.Podebljan = true;
    P.VisinaTeksta = UCijeli(1.25 * T);
    const int pola = (SirinaNatpisa(P, Poruka) + P.VisinaTeksta) / 2;
    int sredina = (X(g.xMin) + X(g.xMax)) / 2;
    if (sredina + pola > W) sredina = W - pola;
    if (sredina < pola) sredina = pola;
    Natpis(P, sredina, yPoruka, Poruka, paSredina, BojaPoruke, false);
    Platno.Font.Podebljan = false;
    P.VisinaTeksta = T;
  }

  CrtajLegendu(P, W, H, Rez, Rubni);
}
