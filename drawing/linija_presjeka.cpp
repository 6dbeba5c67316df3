/*
 * Picks the line of section A-A along one rail of the column and measures, along that line, where
 * bars, the column, openings, the slab's free edges and a perimeter fall. The line is the point O
 * nearest the column centre (the origin) plus a unit direction u. Every position is the parameter
 * s = (t − O)·u from SNaLiniji, and TockaNaLiniji maps s back to a point. The other functions take
 * the line from LinijaPresjeka and return s values or intervals of s.
 */
#include "drawing/linija_presjeka.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/zajednicko/obris.h"
#include "engine/ploca/raspored.h"

namespace {

constexpr double Beskonacno = 1e30;

// The number of outline segments used to index Rez.Obris, clamped to 0..MaxSegmenata.
int BrojSegmenata(const TRez& Rez) { return std::clamp<int>(Rez.BrojSegmenata, 0, MaxSegmenata); }

// For a unit u, |Vektorski(p, u)| is the distance of the line through p from the origin; it is 0
// for parallel vectors.
double Vektorski(TTocka a, TTocka b) { return a.X * b.Y - a.Y * b.X; }

// The part of the line inside the box, by its parameters s; false if none.
bool UKutiji(const TLinijaPresjeka& L, double x1, double y1, double x2, double y2, double& s1,
             double& s2) {
  // Each axis bounds s between its two faces, and the part inside is the overlap. E.g. O = (0,0),
  // u = (1,0) and the box x −200..200 give s in [−200, 200]. A direction along a face passes or
  // fails as a whole, and a point on a face counts as outside.
  s1 = -Beskonacno;
  s2 = Beskonacno;
  const double p[2] = {L.O.X, L.O.Y}, d[2] = {L.u.X, L.u.Y}, lo[2] = {x1, y1}, hi[2] = {x2, y2};
  for (int k = 0; k < 2; ++k) {
    if (std::fabs(d[k]) < 1e-12) {
      if (p[k] <= lo[k] || p[k] >= hi[k]) return false;
      continue;
    }
    double a = (lo[k] - p[k]) / d[k], b = (hi[k] - p[k]) / d[k];
    if (a > b) std::swap(a, b);
    s1 = std::max(s1, a);
    s2 = std::min(s2, b);
  }
  return s1 < s2;
}

bool UKrugu(const TLinijaPresjeka& L, double cx, double cy, double r, double& s1, double& s2) {
  // sc is the foot of the perpendicular from the centre, and sqrt(h2) is the half-chord: with r =
  // 5 at distance 3, s = sc ± 4. A tangent, a miss or a NaN gives false.
  const double sc = SNaLiniji(L, {cx, cy});
  const TTocka p = TockaNaLiniji(L, sc);
  const double h2 = r * r - ((p.X - cx) * (p.X - cx) + (p.Y - cy) * (p.Y - cy));
  if (!(h2 > 0)) return false;
  s1 = sc - std::sqrt(h2);
  s2 = sc + std::sqrt(h2);
  return true;
}

}  // namespace

double SNaLiniji(const TLinijaPresjeka& L, TTocka t) {
  return (t.X - L.O.X) * L.u.X + (t.Y - L.O.Y) * L.u.Y;
}

TTocka TockaNaLiniji(const TLinijaPresjeka& L, double s) {
  return {L.O.X + s * L.u.X, L.O.Y + s * L.u.Y};
}

void PocetakISmjerKraka(const TRez& Rez, const TKrak& Krak, TTocka& Pocetak, TTocka& Smjer) {
  Pocetak = {0, 0};
  Smjer = {1, 0};
  // An out-of-range segment keeps the defaults: the origin and +x.
  if (Krak.Segment < 0 || Krak.Segment >= BrojSegmenata(Rez)) return;
  const TSegment& s = Rez.Obris[Krak.Segment];
  Pocetak = TockaSegmenta(s, Krak.Param, 0);
  const TTocka dalje = TockaSegmenta(s, Krak.Param, 1);
  // The direction goes from the outline point to the point at offset 1 on the same Param; a zero
  // or infinite length keeps +x.
  const double dx = dalje.X - Pocetak.X, dy = dalje.Y - Pocetak.Y, l = std::hypot(dx, dy);
  if (l > 0 && std::isfinite(l)) Smjer = {dx / l, dy / l};
}

TLinijaPresjeka LinijaPresjeka(const TRez& Rez) {
  TLinijaPresjeka L;
  if (Rez.Stanje != stPotrebna || Rez.Krakovi.empty()) return L;
  constexpr double Granica = 15 * std::numbers::pi / 180;
  struct TKand {
    std::size_t i;
    double Odmak, Udaljenost;  // angle off the axis; the line's distance from the centre
    bool Pozitivan;            // pointing to +x (or +y)
  };
  auto izaberi = [&](bool OsX, bool Sve) -> const TKrak* {
    const TKrak* naj = nullptr;
    TKand najK{};
    for (std::size_t i = 0; i < Rez.Krakovi.size(); ++i) {
      TTocka p, u;
      PocetakISmjerKraka(Rez, Rez.Krakovi[i], p, u);
      const double uz = OsX ? u.X : u.Y;
      // The angle to the axis ignores the sign of u; e.g. u = (0.966, 0.259) lies about 15 degrees
      // off x.
      const double odmak = std::acos(std::clamp(std::fabs(uz), 0.0, 1.0));
      if (!Sve && odmak > Granica + 1e-9) continue;
      const TKand k{i, odmak, std::fabs(Vektorski(p, u)), uz > 0};
      auto bolji = [](const TKand& a, const TKand& b) {
        if (std::fabs(a.Odmak - b.Odmak) > 1e-6) return a.Odmak < b.Odmak;
        if (std::fabs(a.Udaljenost - b.Udaljenost) > 1e-6) return a.Udaljenost < b.Udaljenost;
        // Ties within 1e-6 fall to the next key; a full tie keeps the earlier rail.
        return a.Pozitivan && !b.Pozitivan;
      };
      if (!naj || bolji(k, najK)) {
        naj = &Rez.Krakovi[i];
        najK = k;
      }
    }
    return naj;
  };
  // First near x, then near y, and last the rail least turned from x among all of them, which
  // always finds one.
  const TKrak* k = izaberi(true, false);
  if (!k) k = izaberi(false, false);
  if (!k) k = izaberi(true, true);
  if (!k) return L;
  TTocka p, u;
  PocetakISmjerKraka(Rez, *k, p, u);
  // O is p minus its projection on u, the foot from the origin: p = (200, 50) and u = (1, 0) give
  // O = (0, 50).
  const double t = p.X * u.X + p.Y * u.Y;
  L.O = {p.X - t * u.X, p.Y - t * u.Y};
  L.u = u;
  L.Okrenut = std::fabs(u.Y) > 1e-9;
  L.Kut = std::atan2(u.Y, u.X) * 180 / std::numbers::pi;
  // The chosen rail's index, found by pointer difference.
  L.Krakovi.push_back(static_cast<std::size_t>(k - Rez.Krakovi.data()));
  for (std::size_t i = 0; i < Rez.Krakovi.size(); ++i) {
    if (i == L.Krakovi.front()) continue;
    TTocka pi, ui;
    PocetakISmjerKraka(Rez, Rez.Krakovi[i], pi, ui);
    const TTocka od{pi.X - L.O.X, pi.Y - L.O.Y};
    // parallel and on the line within half a millimetre
    if (std::fabs(Vektorski(ui, u)) < 1e-6 && std::fabs(Vektorski(od, u)) < 0.5)
      L.Krakovi.push_back(i);
  }
  return L;
}

std::vector<TSipkaPresjeka> SipkeNaLiniji(const TRez& Rez, const TLinijaPresjeka& L) {
  std::vector<TSipkaPresjeka> r;
  // Results are grouped rail by rail in the order of L.Krakovi, not sorted by s.
  const std::vector<TSipka> sipke = SipkeRasporeda(Rez);
  for (const std::size_t i : L.Krakovi)
    for (const TSipka& s : sipke)
      if (static_cast<std::size_t>(s.Krak) == i) r.push_back({SNaLiniji(L, s.T), i, s.Red});
  return r;
}

bool StupNaLiniji(const TRez& Rez, const TUlaz& Ulaz, const TLinijaPresjeka& L, double& s1,
                  double& s2) {
  if (Ulaz.Oblik == obOkrugli) return UKrugu(L, 0, 0, Rez.PolaX, s1, s2);
  return UKutiji(L, -Rez.PolaX, -Rez.PolaY, Rez.PolaX, Rez.PolaY, s1, s2);
}

std::vector<TRaspon> OtvoriNaLiniji(const TUlaz& Ulaz, const TLinijaPresjeka& L) {
  std::vector<TRaspon> r;
  for (const TOtvor& o : Ulaz.Otvori) {
    double s1 = 0, s2 = 0;
    // A round opening uses its diameter and a rectangular one an a × b box about (x, y).
    const bool sijece = o.Vrsta == voOkrugli
                            ? UKrugu(L, o.x, o.y, o.D / 2, s1, s2)
                            : UKutiji(L, o.x - o.a / 2, o.y - o.b / 2, o.x + o.a / 2, o.y + o.b / 2, s1, s2);
    if (sijece && std::isfinite(s1) && std::isfinite(s2)) r.push_back({s1, s2});
  }
  std::sort(r.begin(), r.end(), [](const TRaspon& a, const TRaspon& b) { return a.Od < b.Od; });
  std::vector<TRaspon> spojeni;
  for (const TRaspon& x : r) {
    // Touching or overlapping intervals merge: [1,3], [2,5] and [6,7] give [1,5] and [6,7].
    if (!spojeni.empty() && x.Od <= spojeni.back().Do)
      spojeni.back().Do = std::max(spojeni.back().Do, x.Do);
    else
      spojeni.push_back(x);
  }
  return spojeni;
}

TRaspon PlocaNaLiniji(const TUlaz& Ulaz, const TRez& Rez, const TLinijaPresjeka& L) {
  TRaspon r{-Beskonacno, Beskonacno};
  // the slab lies where x >= xRub (edge, corner) and y >= yRub (corner)
  auto poluravnina = [&](double p, double d, double rub) {
    // A line parallel to the edge gets no bound, whichever side it lies on.
    if (std::fabs(d) < 1e-12) return;
    const double s = (rub - p) / d;
    if (d > 0)
      r.Od = std::max(r.Od, s);
    else
      r.Do = std::min(r.Do, s);
  };
  // An interior column bounds nothing, so both ends stay ±1e30.
  if (Ulaz.Polozaj != poUnutarnji) poluravnina(L.O.X, L.u.X, -(Rez.PolaX + Ulaz.ax));
  if (Ulaz.Polozaj == poKutni) poluravnina(L.O.Y, L.u.Y, -(Rez.PolaY + Ulaz.ay));
  return r;
}

std::vector<double> OpsegNaLiniji(const TRez& Rez, const TLinijaPresjeka& L, double a) {
  TTocke t;
  TockeOpsega(Rez.Obris.data(), BrojSegmenata(Rez), t, a);
  std::vector<double> r;
  const TTocka n{-L.u.Y, L.u.X};
  for (std::size_t i = 1; i < t.size(); ++i) {
    const double h1 = (t[i - 1].X - L.O.X) * n.X + (t[i - 1].Y - L.O.Y) * n.Y;
    const double h2 = (t[i].X - L.O.X) * n.X + (t[i].Y - L.O.Y) * n.Y;
    // Only a pair whose signed distances from the line change sign crosses it.
    if ((h1 > 0) == (h2 > 0) || h1 == h2) continue;
    // With h1 = 2 and h2 = −6, k = 0.25, a quarter of the way along the pair.
    const double k = h1 / (h1 - h2);
    const TTocka p{t[i - 1].X + k * (t[i].X - t[i - 1].X), t[i - 1].Y + k * (t[i].Y - t[i - 1].Y)};
    const double s = SNaLiniji(L, p);
    // A crossing exactly at a shared vertex comes out of two pairs but is kept once.
    if (std::none_of(r.begin(), r.end(), [&](double x) { return std::fabs(x - s) < 1e-6; }))
      r.push_back(s);
  }
  std::sort(r.begin(), r.end());
  return r;
}
