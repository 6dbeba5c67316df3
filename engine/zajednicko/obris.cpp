#include "engine/zajednicko/obris.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/poruke.h"

namespace {

constexpr double Pi = std::numbers::pi;

// Polyline intervals of one arc are capped so that a huge or non-finite angle
// cannot overflow the conversion to int or exhaust memory.
constexpr double MaxIntervalaLuka = 100000;

struct TGraditelj {
  TObris& Segmenti;
  int& Broj;

  TSegment& Novi() {
    TSegment& s = Segmenti[Broj++];
    s = TSegment{};
    return s;
  }

  void Linija(double x1, double y1, double x2, double y2, double nx, double ny, int Grupa,
              int RubniKraj) {
    TSegment& s = Novi();
    s.Luk = false;
    s.X1 = x1; s.Y1 = y1; s.X2 = x2; s.Y2 = y2;
    s.Nx = nx; s.Ny = ny;
    s.Grupa = Grupa;
    s.RubniKraj = RubniKraj;
  }

  // Angles in degrees; a rectangle corner is an arc of radius 0.
  void Luk(double xc, double yc, double R, double Kut1, double Kut2) {
    TSegment& s = Novi();
    s.Luk = true;
    s.Xc = xc; s.Yc = yc; s.R = R;
    s.Kut1 = Kut1 * Pi / 180;
    s.Kut2 = Kut2 * Pi / 180;
    s.Grupa = 2;
  }
};

bool UzRub(const TUlaz& Ulaz) { return Ulaz.Polozaj == poRubni || Ulaz.Polozaj == poKutni; }

}  // namespace

// Figure 6.13 for interior columns, Figure 6.15 for columns at a free edge:
// near an edge the chain stops at the edge instead of closing round the column.
void IzgradiObris(TOblik Oblik, TPolozaj Polozaj, double cx, double cy, double D, double ax,
                  double ay, TObris& Segmenti, int& Broj, bool& Zatvoren) {
  Broj = 0;
  Zatvoren = Polozaj == poUnutarnji;
  TGraditelj g{Segmenti, Broj};

  if (Oblik == obOkrugli) {
    const double Rc = D / 2;
    const double e = -(Rc + ax);
    if (Polozaj == poRubni) {
      g.Linija(e, -Rc, 0, -Rc, 0, -1, 0, 1);
      g.Luk(0, 0, Rc, -90, 90);
      g.Linija(0, Rc, e, Rc, 0, 1, 0, 2);
    } else if (Polozaj == poKutni) {
      const double f = -(Rc + ay);
      g.Linija(Rc, f, Rc, 0, 1, 0, 0, 1);
      g.Luk(0, 0, Rc, 0, 90);
      g.Linija(0, Rc, e, Rc, 0, 1, 1, 2);
    } else {
      g.Luk(0, 0, Rc, 0, 360);
    }
    return;
  }

  const double hx = cx / 2;
  const double hy = cy / 2;
  const double e = -(hx + ax);
  if (Polozaj == poRubni) {
    g.Linija(e, -hy, hx, -hy, 0, -1, 0, 1);
    g.Luk(hx, -hy, 0, -90, 0);
    g.Linija(hx, -hy, hx, hy, 1, 0, 1, 0);
    g.Luk(hx, hy, 0, 0, 90);
    g.Linija(hx, hy, e, hy, 0, 1, 0, 2);
  } else if (Polozaj == poKutni) {
    const double f = -(hy + ay);
    g.Linija(hx, f, hx, hy, 1, 0, 0, 1);
    g.Luk(hx, hy, 0, 0, 90);
    g.Linija(hx, hy, e, hy, 0, 1, 1, 2);
  } else {
    g.Linija(hx, -hy, hx, hy, 1, 0, 0, 0);
    g.Luk(hx, hy, 0, 0, 90);
    g.Linija(hx, hy, -hx, hy, 0, 1, 1, 0);
    g.Luk(-hx, hy, 0, 90, 180);
    g.Linija(-hx, hy, -hx, -hy, -1, 0, 0, 0);
    g.Luk(-hx, -hy, 0, 180, 270);
    g.Linija(-hx, -hy, hx, -hy, 0, -1, 1, 0);
    g.Luk(hx, -hy, 0, 270, 360);
  }
}

// Offsetting keeps a straight segment's length and grows an arc's radius by a.
double DuljinaSegmenta(const TSegment& S, double a) {
  if (S.Luk) return std::fabs(S.Kut2 - S.Kut1) * (S.R + a);
  const double dx = S.X2 - S.X1;
  const double dy = S.Y2 - S.Y1;
  return std::sqrt(dx * dx + dy * dy);
}

TTocka TockaSegmenta(const TSegment& S, double t, double a) {
  if (S.Luk) {
    const double Kut = S.Kut1 + t * (S.Kut2 - S.Kut1);
    return {S.Xc + (S.R + a) * std::cos(Kut), S.Yc + (S.R + a) * std::sin(Kut)};
  }
  return {S.X1 + t * (S.X2 - S.X1) + a * S.Nx, S.Y1 + t * (S.Y2 - S.Y1) + a * S.Ny};
}

double DuljinaOpsega(const TSegment* Segmenti, int Broj, double a) {
  double L = 0;
  for (int i = 0; i < Broj; ++i) L += DuljinaSegmenta(Segmenti[i], a);
  return L;
}

// Points at segment joins are kept twice; a closed chain ends on its first point.
void TockeOpsega(const TSegment* Segmenti, int Broj, TTocke& Tocke, double a) {
  Tocke.clear();
  for (int i = 0; i < Broj; ++i) {
    const TSegment& s = Segmenti[i];
    int n = 1;
    if (s.Luk) {
      double m = std::fabs(s.Kut2 - s.Kut1) * 36 / Pi;
      if (!(m <= MaxIntervalaLuka)) m = MaxIntervalaLuka;
      n = static_cast<int>(std::round(m)) + 12;
    }
    for (int k = 0; k <= n; ++k) Tocke.push_back(TockaSegmenta(s, static_cast<double>(k) / n, a));
  }
}

// The perimeter length is linear in a, L(a) = S + A a, so a follows directly.
// Not clamped: a length below the column's own outline gives a negative a.
double UdaljenostZaDuljinu(const TRez& Rez, double L) {
  const int Broj = std::clamp(static_cast<int>(Rez.BrojSegmenata), 0, MaxSegmenata);
  double Linije = 0, Lukovi = 0, A = 0;
  for (int i = 0; i < Broj; ++i) {
    const TSegment& s = Rez.Obris[i];
    if (s.Luk) {
      Lukovi += std::fabs(s.Kut2 - s.Kut1) * s.R;
      A += std::fabs(s.Kut2 - s.Kut1);
    } else {
      Linije += DuljinaSegmenta(s, 0);
    }
  }
  if (!(A > 0)) return 0;  // no outline built
  const double S = Linije + Lukovi;
  return (L - S) / A;
}

// 6.4.5(3); a circular column enters edge and corner cases as its equivalent square.
void IzracunajU0(const TUlaz& Ulaz, TRez& Rez) {
  const bool Okrugli = Ulaz.Oblik == obOkrugli;
  const double c1 = Okrugli ? Rez.bEkv : Ulaz.cx;
  const double c2 = Okrugli ? Rez.bEkv : Ulaz.cy;
  const double d = Rez.d;
  if (Ulaz.Polozaj == poRubni)
    Rez.u0 = std::min(c2 + 3 * d, c2 + 2 * c1);
  else if (Ulaz.Polozaj == poKutni)
    Rez.u0 = std::min(3 * d, c1 + c2);
  else
    Rez.u0 = Okrugli ? Pi * Ulaz.D : 2 * (Ulaz.cx + Ulaz.cy);
}

// 6.4.2(4): with a large overhang the perimeter of a simpler position is the shorter,
// so that position governs; the user must choose it.
void ProvjeriPrepust(const TUlaz& Ulaz, TRez& Rez) {
  if (!UzRub(Ulaz)) return;
  const bool Okrugli = Ulaz.Oblik == obOkrugli;
  const double d = Rez.d;
  const double D = Ulaz.D;

  const double Uz = Okrugli ? Pi * (4 * d + D) : 2 * (Ulaz.cx + Ulaz.cy) + 4 * Pi * d;
  if (Rez.u1 >= Uz)
    DodajPoruku(Rez.Greske,
                "Prepust ploče je toliko velik da je zatvoreni opseg kraći od otvorenog "
                "(6.4.2(4)). Odaberite unutarnji stup.");
  if (Ulaz.Polozaj != poKutni) return;

  const double Ux = Okrugli ? D + (2 * d + D / 2) * Pi + 2 * Ulaz.ax
                            : 2 * Pi * d + Ulaz.cy + 2 * (Ulaz.cx + Ulaz.ax);
  if (Rez.u1 >= Ux)
    DodajPoruku(Rez.Greske,
                "Prepust ploče u smjeru y je velik: opseg rubnog stupa je kraći od opsega "
                "kutnog. Odaberite rubni stup.");
  const double Uy = Okrugli ? D + (2 * d + D / 2) * Pi + 2 * Ulaz.ay
                            : 2 * Pi * d + Ulaz.cx + 2 * (Ulaz.cy + Ulaz.ay);
  if (Rez.u1 >= Uy)
    DodajPoruku(Rez.Greske,
                "Prepust ploče u smjeru x je velik: opseg rubnog stupa je kraći od opsega "
                "kutnog. Odaberite rubni stup.");
}

// 6.4.2(5): closer than d to a free edge the slab needs edge reinforcement (9.3.1.4).
void ProvjeriRubnuUdaljenost(const TUlaz& Ulaz, TRez& Rez) {
  if (!UzRub(Ulaz)) return;
  if (Ulaz.ax < Rez.d || (Ulaz.Polozaj == poKutni && Ulaz.ay < Rez.d))
    DodajPoruku(Rez.Napomene,
                "Stup je na udaljenosti manjoj od d od slobodnog ruba: potrebna je posebna "
                "rubna armatura prema 9.3.1.4 (6.4.2(5)).");
}
