/*
 * Maps world millimetres to canvas pixels through a TPogled and draws lines, dashed polylines,
 * polygons, hatches, combs of ticks, labels with a drawn diameter sign and dimensions, and tests
 * label boxes against obstacles. PocniPogled clears the canvas and sets the text size and line
 * factor, and SmjestiPresjek sets the scale and origin. The primitives then convert through
 * PikselX, PikselY and UCijeli. Each primitive sets the canvas pen, brush or font it needs before
 * drawing and leaves them changed. Where the canvas's LinijaMm, OtvorenaLinija or TekstUzTocku
 * returns true, the canvas has taken the shape whole and the pixel drawing is skipped.
 */
#include "drawing/crtez.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tekst/format_broj.h"
#include "engine/ploca/iskaz_armature.h"
#include "engine/ploca/raspored.h"
#include "engine/tekst/sklonidba.h"

namespace {

// Far beyond any canvas, yet sums of a few such values stay inside int.
constexpr double GranicaPiksela = 1e6;

// Not-a-number becomes 0, and infinities clamp to ±1e6, so the later cast to int is always
// defined; 3e9 gives 1e6.
double UKoordinatu(double v) {
  if (std::isnan(v)) return 0;
  return std::clamp(v, -GranicaPiksela, GranicaPiksela);
}

}  // namespace

// std::nearbyint follows the current rounding mode, which defaults to nearest with halves to even,
// so 2.5 gives 2 and 3.5 gives 4.
int UCijeli(double v) { return static_cast<int>(std::nearbyint(UKoordinatu(v))); }

// The width over 58, rounded, but never below 11: W = 1200 gives 20.7, so 21; W = 500 gives 9, so
// 11.
int VisinaTekstaZa(int W) { return std::max(11, UCijeli(W / 58.0)); }

// 1 up to a 1000-pixel width, then in proportion: W = 2500 gives 2.5.
double FaktorLinijeZa(int W) { return std::max(W / 1000.0, 1.0); }

int PikselX(const TPogled& P, double x) { return UCijeli(x * P.Mjerilo + P.PomakX); }

// Pixel rows grow downwards, so world y is subtracted from the row of world y = 0.
int PikselY(const TPogled& P, double y) { return UCijeli(P.PomakY - y * P.Mjerilo); }

// The weight scaled by the line factor, at least 1 pixel: weight 2 at factor 2.5 gives 5.
int Debljina(const TPogled& P, double Tezina) {
  return std::max(1, UCijeli(Tezina * P.FaktorLinije));
}

void Linija(const TPogled& P, int x1, int y1, int x2, int y2, int Sirina, TBoja Boja) {
  P.Platno.Olovka = {true, Boja, Sirina};
  P.Platno.Linija(x1, y1, x2, y2);
}

bool NaPlatnu(const TPogled& P, int x, int y, int r) {
  // An unknown canvas size counts as on the canvas, so nothing is culled. Otherwise the dot's
  // square must overlap the canvas, edges included.
  if (P.Sirina <= 0 || P.Visina <= 0) return true;
  return x + r >= 0 && x - r <= P.Sirina && y + r >= 0 && y - r <= P.Visina;
}

namespace {

// The part [t0, t1] of the segment from (px, py) along (dx, dy), t in 0..1,
// that lies in the box (x1, y1)..(x2, y2) (Liang-Barsky); false if none.
bool OdsjecakUKutiji(double px, double py, double dx, double dy, double x1, double y1, double x2,
                     double y2, double& t0, double& t1) {
  // Each k tests one side of the box. A zero p means the segment is parallel to that side, and it
  // is outside when q < 0. A negative p enters the box and raises t0; a positive p leaves it and
  // lowers t1. For (-10, 5) with dx = 20 in the box 0..10, this gives t0 = 0.5 and t1 = 1.
  t0 = 0;
  t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {px - x1, x2 - px, py - y1, y2 - py};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  return t0 <= t1;
}

}  // namespace

void IsprekidanaLinija(const TPogled& P, const TTocke& Tocke, int Sirina, TBoja Boja,
                       TUzorak Uzorak) {
  P.Platno.Olovka = {true, Boja, Sirina};
  // An empty pattern draws nothing, though the pen is already set.
  if (Uzorak.empty()) return;
  // A CAD canvas takes each straight piece whole; its layer's line type dashes it.
  if (Tocke.size() > 1 && P.Platno.LinijaMm(Tocke[0].X, Tocke[0].Y, Tocke[1].X, Tocke[1].Y)) {
    for (std::size_t i = 2; i < Tocke.size(); ++i)
      P.Platno.LinijaMm(Tocke[i - 1].X, Tocke[i - 1].Y, Tocke[i].X, Tocke[i].Y);
    return;
  }
  // A dash shorter than half a pixel would only cost time.
  auto duljina = [&](std::size_t i) {
    // With CrtkanoU1 at factor 1 this gives 14 pixels drawn and 8 skipped, a period of 22.
    const double v = Uzorak[i] * P.FaktorLinije;
    return v >= 0.5 ? v : 0.5;
  };
  double Period = 0;
  for (std::size_t i = 0; i < Uzorak.size(); ++i) Period += duljina(i);
  double Preostalo = duljina(0);
  std::size_t Indeks = 0;
  bool Crta = true;
  // Moves the dash state on by a length s without drawing: whole periods at once.
  auto preskoci = [&](double s) {
    // Example: 5 left of a dash and s = 50. Then s becomes 45, and fmod by 22 leaves 1. The loop
    // moves to the gap with 8 left, so the state ends 1 pixel into the gap with 7 left. A
    // remainder of exactly 0 still moves on, because the current element ended there.
    if (s < Preostalo) {
      Preostalo -= s;
      return;
    }
    s -= Preostalo;
    s = std::fmod(s, Period);
    for (;;) {
      Indeks = (Indeks + 1) % Uzorak.size();
      Crta = !Crta;
      Preostalo = duljina(Indeks);
      if (s < Preostalo) break;
      s -= Preostalo;
    }
    Preostalo -= s;
  };
  // Clipping needs a known canvas size. The box is widened by the pen width plus 2 pixels so
  // clipped ends and their caps fall off the canvas.
  const bool Obrezi = P.Sirina > 0 && P.Visina > 0;
  const double Rub = Sirina + 2.0;
  for (std::size_t i = 1; i < Tocke.size(); ++i) {
    // Endpoints are clamped before the differences are taken, so dx, dy and L stay finite.
    const double px = UKoordinatu(Tocke[i - 1].X * P.Mjerilo + P.PomakX);
    const double py = UKoordinatu(P.PomakY - Tocke[i - 1].Y * P.Mjerilo);
    const double dx = UKoordinatu(Tocke[i].X * P.Mjerilo + P.PomakX) - px;
    const double dy = UKoordinatu(P.PomakY - Tocke[i].Y * P.Mjerilo) - py;
    const double L = std::hypot(dx, dy);
    // The negated test also skips a NaN length.
    if (!(L >= 1e-6)) continue;  // repeated point: the dash state carries on
    double pos = 0, Kraj = L;
    if (Obrezi) {
      double t0 = 0, t1 = 1;
      if (!OdsjecakUKutiji(px, py, dx, dy, -Rub, -Rub, P.Sirina + Rub, P.Visina + Rub, t0, t1)) {
        // A segment wholly off the canvas still advances the dash state by its length, so dashes
        // on the next segment stay in phase.
        preskoci(L);
        continue;
      }
      pos = t0 * L;
      Kraj = t1 * L;
      if (pos > 0) preskoci(pos);
    }
    // Each step ends where the current dash or gap ends or where the segment ends, whichever comes
    // first. A dash may run past Kraj into the margin, and preskoci then covers the rest of the
    // segment.
    while (pos < Kraj) {
      const bool DoKraja = L - pos <= Preostalo;
      const double korak = DoKraja ? L - pos : Preostalo;
      const double kraj = DoKraja ? L : pos + korak;
      if (Crta)
        P.Platno.Linija(UCijeli(px + dx * pos / L), UCijeli(py + dy * pos / L),
                        UCijeli(px + dx * kraj / L), UCijeli(py + dy * kraj / L));
      pos = kraj;
      Preostalo -= korak;
      // An element used up to within 1e-6 passes to the next one and toggles dash and gap. An
      // element not used up carries on into the next segment.
      if (Preostalo <= 1e-6) {
        Indeks = (Indeks + 1) % Uzorak.size();
        Preostalo = duljina(Indeks);
        Crta = !Crta;
      }
    }
    if (pos < L) preskoci(L - pos);
  }
}

void Poligon(const TPogled& P, const TTocke& Tocke, TBoja Ispuna, TBoja Obrub, int Sirina) {
  std::vector<TPiksel> Pikseli;
  Pikseli.reserve(Tocke.size());
  for (const TTocka& t : Tocke) Pikseli.push_back({PikselX(P, t.X), PikselY(P, t.Y)});
  P.Platno.Olovka = {true, Obrub, Sirina};
  P.Platno.Cetka = {true, Ispuna};
  // An empty list sets pen and brush but draws nothing.
  if (!Pikseli.empty()) P.Platno.Poligon(Pikseli);
}

namespace {

// Where the line x - y = c crosses the edges of a convex outline: the point
// and the index of its edge, the lower end (smaller x + y) first.
struct TPresjecisteSrafure {
  TTocka Tocka;
  // The index i of the edge from O[i] to O[(i + 1) % n].
  std::size_t Brid = 0;
};

bool PresjekSrafure(const TTocke& O, double c, TPresjecisteSrafure& Donji,
                    TPresjecisteSrafure& Gornji) {
  // The sign of x - y - c changes across the line, and t interpolates to the crossing. For the
  // square 0..10 and c = 0 this gives (10, 10) on edge 2 and (0, 0) on edge 3, so Donji is (0, 0).
  // The result is false with fewer than two crossings or when the line only touches a corner.
  int broj = 0;
  for (std::size_t i = 0; i < O.size(); ++i) {
    const TTocka a = O[i], b = O[(i + 1) % O.size()];
    const double fa = a.X - a.Y - c, fb = b.X - b.Y - c;
    if ((fa < 0) == (fb < 0) || fa == fb) continue;
    const double t = fa / (fa - fb);
    const TPresjecisteSrafure p{{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)}, i};
    if (broj == 0) {
      Donji = Gornji = p;
    } else if (p.Tocka.X + p.Tocka.Y < Donji.Tocka.X + Donji.Tocka.Y) {
      Donji = p;
    } else if (p.Tocka.X + p.Tocka.Y > Gornji.Tocka.X + Gornji.Tocka.Y) {
      Gornji = p;
    }
    ++broj;
  }
  return broj >= 2 && Gornji.Tocka.X + Gornji.Tocka.Y > Donji.Tocka.X + Donji.Tocka.Y;
}

// The outline's corners from the point on edge Od to the point on edge Do,
// the way round whose corners lie between the hatch lines c1 and c2.
void UzObris(const TTocke& O, std::size_t Od, std::size_t Do, double c1, double c2,
             TTocke& Put) {
  // Both ends lie on the same edge, so there are no corners between them.
  if (Od == Do) return;
  const std::size_t n = O.size();
  const double lo = std::min(c1, c2) - 1e-9, hi = std::max(c1, c2) + 1e-9;
  auto izmedju = [&](std::size_t i) { return O[i].X - O[i].Y >= lo && O[i].X - O[i].Y <= hi; };
  bool naprijed = true;
  // Walks forward from the corner after Od up to Do. If any corner there falls outside the band
  // between c1 and c2 (with a 1e-9 tolerance), the backward way is taken, from O[Od] down to O[Do
  // + 1].
  for (std::size_t i = (Od + 1) % n;; i = (i + 1) % n) {
    if (!izmedju(i)) {
      naprijed = false;
      break;
    }
    if (i == Do) break;
  }
  if (naprijed) {
    for (std::size_t i = (Od + 1) % n;; i = (i + 1) % n) {
      Put.push_back(O[i]);
      if (i == Do) break;
    }
  } else {
    for (std::size_t i = Od; i != Do; i = (i + n - 1) % n) Put.push_back(O[i]);
  }
}

}  // namespace

void Srafura(const TPogled& P, const TTocke& Obris, double Razmak, int Sirina, TBoja Boja) {
  // Fewer than 3 corners, a spacing under 2 pixels or NaN, or a scale that is not positive draws
  // nothing.
  if (Obris.size() < 3 || !(Razmak >= 2) || !(P.Mjerilo > 0)) return;
  double cMin = Obris[0].X - Obris[0].Y, cMax = cMin;
  for (const TTocka& t : Obris) {
    cMin = std::min(cMin, t.X - t.Y);
    cMax = std::max(cMax, t.X - t.Y);
  }
  if (!std::isfinite(cMin) || !std::isfinite(cMax)) return;
  // x - y = c is the pixel line px + py = c M + const: evenly spaced, about Razmak apart
  const int n = static_cast<int>(std::clamp((cMax - cMin) * P.Mjerilo / Razmak, 0.0, 1000.0));
  TTocke put;
  std::vector<TPiksel> korijeni, vrhovi;
  TPresjecisteSrafure prosli{};
  double cProsli = 0;
  bool prvi = true, gore = true;
  // Lines alternate, lower end first and then upper end first, so the path zigzags. UzObris adds
  // the outline corners from the previous line's end edge to this line's start edge.
  for (int i = 1; i < n; ++i) {
    const double c = cMin + i * (cMax - cMin) / n;
    TPresjecisteSrafure d, g;
    if (!PresjekSrafure(Obris, c, d, g)) continue;
    // lines run up and down in turn; between two the path follows the outline
    const TPresjecisteSrafure& pocetak = gore ? d : g;
    const TPresjecisteSrafure& kraj = gore ? g : d;
    if (!prvi) UzObris(Obris, prosli.Brid, pocetak.Brid, cProsli, c, put);
    put.push_back(pocetak.Tocka);
    put.push_back(kraj.Tocka);
    korijeni.push_back({PikselX(P, pocetak.Tocka.X), PikselY(P, pocetak.Tocka.Y)});
    vrhovi.push_back({PikselX(P, kraj.Tocka.X), PikselY(P, kraj.Tocka.Y)});
    prosli = kraj;
    cProsli = c;
    prvi = false;
    gore = !gore;
  }
  if (korijeni.empty()) return;
  std::vector<TPiksel> px;
  px.reserve(put.size());
  for (const TTocka& t : put) px.push_back({PikselX(P, t.X), PikselY(P, t.Y)});
  P.Platno.Olovka = {true, Boja, Sirina};
  // When the canvas takes the polyline, that is the whole hatch. Otherwise only the separate lines
  // are drawn, and the outline path is not.
  if (P.Platno.OtvorenaLinija(px)) return;
  for (std::size_t i = 0; i < korijeni.size(); ++i)
    Linija(P, korijeni[i].X, korijeni[i].Y, vrhovi[i].X, vrhovi[i].Y, Sirina, Boja);
}

void Cesalj(const TPogled& P, const std::vector<TPiksel>& Korijeni,
            const std::vector<TPiksel>& Vrhovi, int Sirina, TBoja Boja) {
  const std::size_t n = std::min(Korijeni.size(), Vrhovi.size());
  if (n == 0) return;
  std::vector<TPiksel> put;
  put.reserve(3 * n);
  // Root, tip, root for each tick: two ticks give R0, V0, R0, R1, V1, R1, so the joins run along
  // the roots.
  for (std::size_t i = 0; i < n; ++i) put.insert(put.end(), {Korijeni[i], Vrhovi[i], Korijeni[i]});
  P.Platno.Olovka = {true, Boja, Sirina};
  if (P.Platno.OtvorenaLinija(put)) return;
  for (std::size_t i = 0; i < n; ++i)
    Linija(P, Korijeni[i].X, Korijeni[i].Y, Vrhovi[i].X, Vrhovi[i].Y, Sirina, Boja);
}

TTocke PravokutnikTocke(double x1, double y1, double x2, double y2) {
  return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

TTocke KrugTocke(double cx, double cy, double r) {
  // 96 corners 3.75 degrees apart, counterclockwise with y upwards.
  TTocke t(96);
  for (int i = 0; i < 96; ++i) {
    const double kut = 2 * std::numbers::pi * i / 96;
    t[i] = {cx + r * std::cos(kut), cy + r * std::sin(kut)};
  }
  return t;
}

void Kruzic(const TPogled& P, int x, int y, int r, TBoja Boja) {
  // Pen and brush share the colour, so the dot is solid.
  P.Platno.Olovka = {true, Boja, 1};
  P.Platno.Cetka = {true, Boja};
  P.Platno.Elipsa(x - r, y - r, x + r + 1, y + r + 1);
}

int SirinaNatpisa(const TPogled& P, const std::string& Tekst) {
  // Measured in the size Natpis draws with.
  P.Platno.Font.Visina = P.VisinaTeksta;
  std::string bez;
  int znakova = 0;
  // Each '@' counts 0.8 T, the advance Natpis gives the drawn sign. At T = 20, "@10" measures the
  // width of "10" plus 16.
  for (char z : Tekst) {
    if (z == '@')
      ++znakova;
    else
      bez += z;
  }
  return P.Platno.SirinaTeksta(bez) + znakova * UCijeli(0.8 * P.VisinaTeksta);
}

void Natpis(const TPogled& P, int x, int y, const std::string& Tekst, int Poravnanje,
            TBoja Boja, bool Uokviren) {
  TPlatno& C = P.Platno;
  const int T = P.VisinaTeksta;
  C.Font.Visina = T;
  C.Font.Boja = Boja;
  const int w = SirinaNatpisa(P, Tekst);
  const int h = C.VisinaTeksta("Hg");
  // Centred alignment subtracts half the width (integer division), right alignment the whole
  // width, and any other value aligns left.
  int x0 = Poravnanje == paSredina ? x - w / 2 : Poravnanje == paDesno ? x - w : x;
  const int y0 = y - h / 2;
  // The pen is off while the white box is filled, so it gets no border. The box matches what
  // OkvirNatpisa returns for obstacle tests.
  if (Uokviren) {
    C.Olovka.Puna = false;
    C.Cetka = {true, BojaBijela};
    C.Pravokutnik(x0 - 3, y0, x0 + w + 4, y0 + h + 1);
    C.Olovka.Puna = true;
  }
  C.Cetka.Puna = false;

  // Such a canvas gets each '@' as "%%c" in place of the drawn sign. It is anchored at (x, y) by
  // the alignment, or placed at the top-left corner when TekstUzTocku returns false.
  if (C.PiseZnakPromjera()) {
    std::string t;
    for (char z : Tekst) t += z == '@' ? std::string("%%c") : std::string(1, z);
    if (!C.TekstUzTocku(x, y, Poravnanje, t)) C.Tekst(x0, y0, t);
    return;
  }
  std::string run;
  // Draws the pending text at x0 and moves x0 on by its measured width.
  auto ispisi = [&] {
    if (run.empty()) return;
    C.Tekst(x0, y0, run);
    x0 += C.SirinaTeksta(run);
    run.clear();
  };
  for (char z : Tekst) {
    if (z != '@') {
      run += z;
      continue;
    }
    ispisi();
    // The diameter sign: a circle struck through from bottom left to top right.
    const int r = UCijeli(0.3 * T);
    const int cx = x0 + UCijeli(0.4 * T);
    C.Olovka = {true, Boja, std::max(1, T / 14)};
    C.Cetka.Puna = false;
    C.Elipsa(cx - r, y - r, cx + r + 1, y + r + 1);
    C.Linija(cx - r - 1, y + r + 1, cx + r + 2, y - r - 2);
    x0 += UCijeli(0.8 * T);
  }
  ispisi();
}

TOkvir OkvirNatpisa(const TPogled& P, int x, int y, const std::string& Tekst, int Poravnanje) {
  P.Platno.Font.Visina = P.VisinaTeksta;
  const int w = SirinaNatpisa(P, Tekst);
  const int h = P.Platno.VisinaTeksta("Hg");
  // The same arithmetic as Natpis, so this is the box a boxed label paints.
  const int x0 = Poravnanje == paSredina ? x - w / 2 : Poravnanje == paDesno ? x - w : x;
  const int y0 = y - h / 2;
  return {x0 - 3, y0, x0 + w + 4, y0 + h + 1};
}

void TPrepreke::DodajPoligon(const TPogled& P, const TTocke& Tocke, int Sirina) {
  // Consecutive corners become segments, with no closing edge. Pola is half the width plus 1, so
  // width 3 gives 2.
  for (std::size_t i = 1; i < Tocke.size(); ++i)
    Crte.push_back({PikselX(P, Tocke[i - 1].X), PikselY(P, Tocke[i - 1].Y), PikselX(P, Tocke[i].X),
                    PikselY(P, Tocke[i].Y), Sirina / 2 + 1});
}

bool TPrepreke::Slobodno(const TOkvir& O) const {
  // Strict comparisons: boxes that only touch do not collide, since right and bottom edges are
  // exclusive.
  for (const TOkvir& o : Okviri)
    if (O.X1 < o.X2 && o.X1 < O.X2 && O.Y1 < o.Y2 && o.Y1 < O.Y2) return false;
  for (const TKrug& k : Krugovi) {
    // The distance from the centre to the nearest pixel of the box (X2 - 1 and Y2 - 1 inclusive),
    // against R + 1.
    const double dx = std::max({O.X1 - k.X, 0, k.X - (O.X2 - 1)});
    const double dy = std::max({O.Y1 - k.Y, 0, k.Y - (O.Y2 - 1)});
    if (dx * dx + dy * dy <= (k.R + 1.0) * (k.R + 1.0)) return false;
  }
  for (const TCrta& c : Crte) {
    double t0 = 0, t1 = 1;
    // Any part of the line inside the box, grown by its half width, blocks it.
    if (OdsjecakUKutiji(c.X1, c.Y1, c.X2 - c.X1, c.Y2 - c.Y1, O.X1 - c.Pola, O.Y1 - c.Pola,
                        O.X2 - 1 + c.Pola, O.Y2 - 1 + c.Pola, t0, t1))
      return false;
  }
  return true;
}

bool TPrepreke::LinijaMimoKrugova(int x1, int y1, int x2, int y2) const {
  const double dx = x2 - x1, dy = y2 - y1, L2 = dx * dx + dy * dy;
  for (const TKrug& k : Krugovi) {
    // The projection is clamped to the segment, so the end nearest the dot counts. A zero-length
    // line uses (x1, y1).
    const double t = L2 > 0 ? std::clamp(((k.X - x1) * dx + (k.Y - y1) * dy) / L2, 0.0, 1.0) : 0;
    const double ex = x1 + t * dx - k.X, ey = y1 + t * dy - k.Y;
    if (ex * ex + ey * ey <= (k.R + 2.0) * (k.R + 2.0)) return false;
  }
  return true;
}

// e = 0.35 T is the tick half-length. Extension lines run from yA and yB to the row y + e. The
// text sits 0.7 T above the line and is centred when its width plus T/2 is under the gap. At T =
// 20 a text 85 wide fits 100 (95 < 100), but one 95 wide does not.
void KotaH(const TPogled& P, int xA, int xB, int y, int yA, int yB, const std::string& Tekst,
           bool LijevoAkoNeStane) {
  const int T = P.VisinaTeksta;
  const int e = UCijeli(0.35 * T);
  const int w1 = Debljina(P, 1);
  const int w2 = Debljina(P, 2);
  Linija(P, xA, yA, xA, y + e, w1, BojaKote);
  Linija(P, xB, yB, xB, y + e, w1, BojaKote);
  Linija(P, xA - e, y, xB + e, y, w1, BojaKote);
  for (int x : {xA, xB}) Linija(P, x - e, y + e, x + e, y - e, w2, BojaKote);
  P.Platno.Font.Visina = T;
  const int yT = y - UCijeli(0.7 * T);
  if (SirinaNatpisa(P, Tekst) + T / 2 < xB - xA)
    Natpis(P, (xA + xB) / 2, yT, Tekst, paSredina, BojaKote, false);
  else if (LijevoAkoNeStane)
    Natpis(P, xA - UCijeli(0.6 * T), yT, Tekst, paDesno, BojaKote, false);
  else
    Natpis(P, xB + UCijeli(0.6 * T), yT, Tekst, paLijevo, BojaKote, false);
}

// The text stands T/2 from the line, centred on the middle height, with the same oblique ticks as
// KotaH.
void KotaV(const TPogled& P, int x, int yA, int yB, const std::string& Tekst, bool TekstDesno,
           bool Uokviren) {
  const int T = P.VisinaTeksta;
  const int e = UCijeli(0.35 * T);
  const int w1 = Debljina(P, 1);
  const int w2 = Debljina(P, 2);
  Linija(P, x, yA - e, x, yB + e, w1, BojaKote);
  for (int y : {yA, yB}) Linija(P, x - e, y + e, x + e, y - e, w2, BojaKote);
  const int ys = (yA + yB) / 2;
  if (TekstDesno)
    Natpis(P, x + T / 2, ys, Tekst, paLijevo, BojaKote, Uokviren);
  else
    Natpis(P, x - T / 2, ys, Tekst, paDesno, BojaKote, Uokviren);
}

void OcistiPlatno(TPlatno& Platno, int Sirina, int Visina) {
  // The pen is off so the white rectangle has no border. The +1 covers the last row and column,
  // and the pen is restored afterwards.
  Platno.Olovka.Puna = false;
  Platno.Cetka = {true, BojaBijela};
  Platno.Pravokutnik(0, 0, UCijeli(Sirina + 1.0), UCijeli(Visina + 1.0));
  Platno.Olovka.Puna = true;
  Platno.Font.Ime = "Arial";
  Platno.Font.Podebljan = false;
}

std::string BrojZaCrtez(double Vrijednost) {
  // A value within 0.05 of a whole number prints whole: 399.97 gives "400", while 12.34 keeps one
  // decimal.
  if (!std::isfinite(Vrijednost)) return FormatBroj(Vrijednost, 0);
  const double n = std::nearbyint(Vrijednost);
  if (std::fabs(Vrijednost - n) < 0.05) return FormatBroj(n, 0);
  return FormatBroj(Vrijednost, 1);
}

std::string NatpisBroja(const char* Prefiks, double Vrijednost) {
  std::string s = Prefiks;
  s += BrojZaCrtez(Vrijednost);
  return s;
}

std::string TekstRedova(int BrojOpsega, double sr) {
  // n is spaces between rows, at least 0: 4 rows at 50 give "3 × 50 = 150".
  const int n = std::max(BrojOpsega, 1) - 1;
  std::string s = std::to_string(n);
  s += " × ";
  s += BrojZaCrtez(sr);
  s += " = ";
  s += BrojZaCrtez(n * sr);
  return s;
}

std::string NaslovArmature(const TUlaz& Ulaz, const TRez& Rez) {
  // counted as the schedule counts: the bars left out and what remains
  const TIzostavljeneSipke bez = IzostavljeneSipke(Rez);
  // The " = N kom" total is added only when bars are left out by an opening or a corner.
  const std::string ukupno =
      bez.UzOtvor + bez.UzKut > 0 ? " = " + std::to_string(BrojSipki(Rez)) + " kom" : "";
  return OpisBrojaSipki(Rez) + ukupno + ", @" + BrojZaCrtez(Ulaz.fiSw);
}

bool PrikaziArmaturu(const TRez& Rez) {
  return Rez.Stanje == stPotrebna && Rez.BrojKrakova > 0;
}

bool ImaVanjskiOpseg(const TRez& Rez) {
  return Rez.Stanje == stPotrebna || Rez.Stanje == stNemaRasporeda;
}

bool SmjestiPresjek(TPogled& P, int W, int H, double xL, double xR, double h) {
  const int T = P.VisinaTeksta;
  // The room is W - 15T by H - 11.2T, and the scale is the smaller fit. At W = 800, H = 600, T =
  // 20, width 1000 and h = 200, that is min(0.5, 0.495). A zero width gives an infinite scale,
  // rejected below.
  P.Mjerilo = std::min((W - 15.0 * T) / (xR - xL), (H - 11.2 * T) / (3.8 * h));
  if (!(P.Mjerilo > 0) || !std::isfinite(P.Mjerilo)) return false;
  // Centred in the room, with a 3T left margin and a 3.2T top margin. World y = 2.4 h maps to the
  // top of the band.
  P.PomakX = 3.0 * T + ((W - 15.0 * T) - (xR - xL) * P.Mjerilo) / 2 - xL * P.Mjerilo;
  P.PomakY = 3.2 * T + ((H - 11.2 * T) - 3.8 * h * P.Mjerilo) / 2 + 2.4 * h * P.Mjerilo;
  P.Platno.Preslikavanje(P.Mjerilo, P.PomakX, P.PomakY);
  return true;
}

bool PocniPogled(TPogled& P, int& W, int& H, const TRez& Rez, int VisinaTeksta) {
  // Sizes are clamped to 0..2^20, and the canvas is cleared even without a result. A text size
  // asked for is kept between 6 and the larger of 200 and W/8, so W = 4000 allows 500.
  W = std::clamp(W, 0, 1 << 20);
  H = std::clamp(H, 0, 1 << 20);
  OcistiPlatno(P.Platno, W, H);
  if (!Rez.Izracunato) return false;
  // a size asked for is bounded by the canvas: a screen's font, or a CAD view's
  // text of a fixed height in millimetres on its very wide canvas
  P.VisinaTeksta = VisinaTeksta > 0 ? std::clamp(VisinaTeksta, 6, std::max(200, W / 8)) : VisinaTekstaZa(W);
  P.FaktorLinije = FaktorLinijeZa(W);
  P.Sirina = W;
  P.Visina = H;
  return true;
}
