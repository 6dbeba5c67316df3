/*
 * Vector arithmetic, placements and the plan geometry used for footprints. Smjer applies a
 * placement's axes only, Tocka adds its origin, and Slozi builds the placement that applies its
 * second argument first. On plan polygons the code computes signed area, the convex hull, point
 * containment, the smallest-area enclosing rectangle and the smallest enclosing circle. The
 * rectangle and circle searches both start from KonveksnaOvojnica, and JePravokutnik thins a
 * polygon before handing its four corners to NajmanjiPravokutnik.
 */
#include "uvoz/ravnina.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

TV3 Zbroj(TV3 a, TV3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
TV3 Razlika(TV3 a, TV3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
TV3 Puta(TV3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Skalarni(TV3 a, TV3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
TV3 Vektorski(TV3 a, TV3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Duljina(TV3 a) { return std::sqrt(Skalarni(a, a)); }

TV3 Smjer(const TPolozaj3& P, TV3 v) {
  return Zbroj(Zbroj(Puta(P.X, v.x), Puta(P.Y, v.y)), Puta(P.Z, v.z));
}
TV3 Tocka(const TPolozaj3& P, TV3 p) { return Zbroj(P.O, Smjer(P, p)); }

// The composed axes are U's axes seen through V, and the origin is U's origin placed by V, so
// Tocka(Slozi(V, U), p) equals Tocka(V, Tocka(U, p)).
TPolozaj3 Slozi(const TPolozaj3& V, const TPolozaj3& U) {
  return {Smjer(V, U.X), Smjer(V, U.Y), Smjer(V, U.Z), Tocka(V, U.O)};
}

// Shoelace sum over the edges, the last closing back to the first. Example: (0,0), (1,0), (1,1),
// (0,1) sum to 0 + 1 + 1 + 0 = 2, area 1. Fewer than three points give 0.
double Povrsina(const std::vector<TT2>& P) {
  double s = 0;
  for (std::size_t i = 0, n = P.size(); i < n; ++i) {
    const TT2& a = P[i];
    const TT2& b = P[(i + 1) % n];
    s += a.x * b.y - b.x * a.y;
  }
  return s / 2;
}

namespace {
// Positive when o → a → b turns left.
double Cross(TT2 o, TT2 a, TT2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
}  // namespace

std::vector<TT2> KonveksnaOvojnica(std::vector<TT2> T) {
  // Monotone chain: sort by x then y and drop exact duplicates. Fewer than three distinct points
  // are returned as they are.
  std::sort(T.begin(), T.end(),
            [](TT2 a, TT2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  T.erase(std::unique(T.begin(), T.end(), [](TT2 a, TT2 b) { return a.x == b.x && a.y == b.y; }),
          T.end());
  if (T.size() < 3) return T;
  std::vector<TT2> h(2 * T.size());
  std::size_t k = 0;
  for (const TT2& t : T) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], t) <= 0) --k;
    h[k++] = t;
  }
  // The upper chain runs back from the second-to-last point; d = k + 1 keeps it from popping into
  // the finished lower chain.
  for (std::size_t i = T.size() - 1, d = k + 1; i-- > 0;) {
    while (k >= d && Cross(h[k - 2], h[k - 1], T[i]) <= 0) --k;
    h[k++] = T[i];
  }
  // The upper chain ends on the first point again; dropping that point leaves each vertex once.
  h.resize(k - 1);
  return h;
}

// Casts a ray towards +x and toggles on each crossed edge. An edge counts only when its ends lie
// strictly on opposite sides of t.y, so a vertex on the ray counts once and horizontal edges never
// reach the division. Points on the boundary may fall either way.
bool UPoligonu(TT2 t, const std::vector<TT2>& P) {
  bool unutra = false;
  for (std::size_t i = 0, n = P.size(), j = n - 1; i < n; j = i++) {
    if ((P[i].y > t.y) != (P[j].y > t.y) &&
        t.x < (P[j].x - P[i].x) * (t.y - P[i].y) / (P[j].y - P[i].y) + P[i].x)
      unutra = !unutra;
  }
  return unutra;
}

TPravokutnik NajmanjiPravokutnik(const std::vector<TT2>& Tocke) {
  const std::vector<TT2> h = KonveksnaOvojnica(Tocke);
  TPravokutnik naj;
  if (h.empty()) return naj;
  double najP = -1;
  // each side of the hull in turn as a side of the rectangle
  for (std::size_t i = 0; i < h.size(); ++i) {
    const TT2 a = h[i];
    const TT2 b = h[(i + 1) % h.size()];
    double ux = b.x - a.x, uy = b.y - a.y;
    const double l = std::hypot(ux, uy);
    // A zero-length side occurs only for a one-point hull, which is then measured along x and
    // gives a zero-size rectangle.
    if (l == 0) {
      if (h.size() > 1) continue;
      ux = 1;
      uy = 0;
    } else {
      ux /= l;
      uy /= l;
    }
    double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
    for (const TT2& t : h) {
      const double u = t.x * ux + t.y * uy;
      const double v = -t.x * uy + t.y * ux;
      u0 = std::min(u0, u);
      u1 = std::max(u1, u);
      v0 = std::min(v0, v);
      v1 = std::max(v1, v);
    }
    const double p = (u1 - u0) * (v1 - v0);
    // A candidate replaces the best only when it is smaller by more than a relative 1e-9, so among
    // near-equal areas the earliest side wins.
    if (najP < 0 || p < najP - 1e-9 * std::max(1.0, najP)) {
      najP = p;
      const double um = (u0 + u1) / 2, vm = (v0 + v1) / 2;
      naj.Sredina = {um * ux - vm * uy, um * uy + vm * ux};
      naj.a = u1 - u0;
      naj.b = v1 - v0;
      naj.Kut = std::atan2(uy, ux) * 180 / std::numbers::pi;
    }
  }
  // the angle into [0, 90), the sides following it
  while (naj.Kut < 0) naj.Kut += 90, std::swap(naj.a, naj.b);
  while (naj.Kut >= 90) naj.Kut -= 90, std::swap(naj.a, naj.b);
  // An angle left just under 90° by rounding is snapped to 0 with one more swap.
  if (naj.Kut > 90 - 1e-9) naj.Kut = 0, std::swap(naj.a, naj.b);
  return naj;
}

namespace {
TKrug KrugDvije(TT2 a, TT2 b) {
  return {{(a.x + b.x) / 2, (a.y + b.y) / 2}, std::hypot(a.x - b.x, a.y - b.y) / 2};
}
TKrug KrugTri(TT2 a, TT2 b, TT2 c) {
  const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
  const double d = 2 * (bx * cy - by * cx);
  // For collinear points, the circle on the farthest pair as diameter.
  if (std::abs(d) < 1e-12) {
    TKrug k = KrugDvije(a, b);
    for (const TKrug& m : {KrugDvije(a, c), KrugDvije(b, c)})
      if (m.R > k.R) k = m;
    return k;
  }
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  const double ux = (cy * b2 - by * c2) / d, uy = (bx * c2 - cx * b2) / d;
  return {{a.x + ux, a.y + uy}, std::hypot(ux, uy)};
}
bool Sadrzi(const TKrug& k, TT2 t) {
  // A relative 1e-12 plus an absolute 1e-9 keeps rounding from rejecting points that lie on the
  // circle.
  return std::hypot(t.x - k.Sredina.x, t.y - k.Sredina.y) <= k.R * (1 + 1e-12) + 1e-9;
}
}  // namespace

TKrug NajmanjiKrug(std::vector<TT2> T) {
  // the hull's points suffice; a fixed shuffle keeps the expected time linear
  T = KonveksnaOvojnica(std::move(T));
  if (T.empty()) return {};
  // Fisher–Yates shuffle driven by a xorshift generator with a fixed seed, so the same points
  // always give the same order and the same circle.
  std::uint64_t s = 88172645463325252ull;
  for (std::size_t i = T.size(); i > 1; --i) {
    s ^= s << 13, s ^= s >> 7, s ^= s << 17;
    std::swap(T[i - 1], T[s % i]);
  }
  TKrug k{T[0], 0};
  // When T[i] lies outside, the circle is rebuilt with T[i] on its boundary, then with T[i] and
  // T[j], then through three points.
  for (std::size_t i = 1; i < T.size(); ++i) {
    if (Sadrzi(k, T[i])) continue;
    k = {T[i], 0};
    for (std::size_t j = 0; j < i; ++j) {
      if (Sadrzi(k, T[j])) continue;
      k = KrugDvije(T[i], T[j]);
      for (std::size_t m = 0; m < j; ++m)
        if (!Sadrzi(k, T[m])) k = KrugTri(T[i], T[j], T[m]);
    }
  }
  return k;
}

bool JePravokutnik(const std::vector<TT2>& P, double Tol, TPravokutnik& Izlaz) {
  // drop repeated and collinear vertices first
  std::vector<TT2> v;
  for (std::size_t i = 0; i < P.size(); ++i) {
    // Neighbours come from the input, not from the thinned list. b is dropped when it lies within
    // Tol of its predecessor, or within Tol of the line a–c, whose height is the cross product
    // divided by |ac|.
    const TT2 a = P[(i + P.size() - 1) % P.size()], b = P[i], c = P[(i + 1) % P.size()];
    if (std::hypot(b.x - a.x, b.y - a.y) < Tol) continue;
    const double l = std::hypot(c.x - a.x, c.y - a.y);
    if (l > 0 && std::abs(Cross(a, b, c)) / l < Tol) continue;
    v.push_back(b);
  }
  if (v.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const TT2 a = v[i], b = v[(i + 1) % 4], c = v[(i + 2) % 4];
    const double ux = b.x - a.x, uy = b.y - a.y, wx = c.x - b.x, wy = c.y - b.y;
    // Each corner must be within 0.1° of a right angle: the |cos| between consecutive sides may be
    // at most sin 0.1°.
    const double cosinus = (ux * wx + uy * wy) / (std::hypot(ux, uy) * std::hypot(wx, wy));
    if (std::abs(cosinus) > std::sin(0.1 * std::numbers::pi / 180)) return false;
  }
  Izlaz = NajmanjiPravokutnik(v);
  return true;
}
