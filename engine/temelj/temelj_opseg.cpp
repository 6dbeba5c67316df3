#include "engine/temelj/temelj_opseg.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/zajednicko/beta.h"

namespace {

constexpr double Pi = std::numbers::pi;

// Steps of the scan over each smooth piece of (0, 2d]; the ratio is smooth
// there, so the largest step brackets the maximum and a golden-section search
// refines it.
constexpr int KorakaPretrage = 200;
constexpr double TocnostA = 0.01;  // mm

// Integral of sqrt(R² - t²) from 0 to t (0 <= t <= R).
double PodLukom(double R, double t) {
  const double s = std::clamp(t / R, 0.0, 1.0);
  return (t * std::sqrt(std::max(0.0, R * R - t * t)) + R * R * std::asin(s)) / 2;
}

// Height over the quadrant's x axis of the region inside the perimeter and the
// footing: y0 + sqrt(R² - t²) at t = x - x0 beyond x0, y0 + R before it, never
// above yMax.
struct TVisina {
  double x0 = 0, y0 = 0, R = 0, yMax = 0;
  double operator()(double x) const {
    const double t = std::max(0.0, x - x0);
    return std::min(y0 + std::sqrt(std::max(0.0, R * R - t * t)), yMax);
  }
};

// Area under the height from 0 to xKraj (x0 <= xKraj <= x0 + R).
double Povrsina(const TVisina& v, double xKraj) {
  const double pravokutnik = v.x0 * std::min(v.y0 + v.R, v.yMax);
  // beyond x0 the arc lies above yMax until t = ts
  const double h = v.yMax - v.y0;
  const double ts = v.R > h ? std::sqrt(v.R * v.R - h * h) : 0;
  const double te = xKraj - v.x0, m = std::min(ts, te);
  return pravokutnik + v.yMax * m + v.y0 * (te - m) + PodLukom(v.R, te) - PodLukom(v.R, m);
}

// Integral of |cos| from 0 to psi.
double AbsCos(double psi) {
  const double n = std::floor((psi + Pi / 2) / Pi);
  const bool paran = std::fmod(std::fabs(n), 2.0) == 0;
  return 2 * n + (paran ? 1 : -1) * std::sin(psi);
}

// The part of the perimeter inside the footing, by quadrant: the arc from Kut1
// to Kut2 of radius R about the corner (x0, y0), and the straight sides.
struct TGeometrija {
  double u = 0, A = 0, Wx = 0, Wy = 0;
  bool Odrezan = false;
  double Kut1 = 0, Kut2 = 0, R = 0;
  TVisina Visina;
  double xKraj = 0;
};

TGeometrija Geometrija(const TUlaz& U, double a) {
  TGeometrija g;
  const double bx = U.Bx / 2, by = U.By / 2;
  if (U.Oblik == obOkrugli) {
    const double R = U.D / 2 + a;
    g.R = R;
    g.Odrezan = R > bx || R > by;
    if (!g.Odrezan) {
      g.u = Pi * (U.D + 2 * a);
      g.A = Pi * R * R;
      return g;
    }
    g.Kut1 = R > bx ? std::acos(bx / R) : 0;
    g.Kut2 = R > by ? std::asin(by / R) : Pi / 2;
    g.u = 4 * R * std::max(0.0, g.Kut2 - g.Kut1);
    g.Visina = {0, 0, R, by};
    g.xKraj = std::min(R, bx);
    g.A = 4 * Povrsina(g.Visina, g.xKraj);
    return g;
  }
  const double px = U.cx / 2, py = U.cy / 2, ox = bx - px, oy = by - py;
  // the sides parallel to y (at x = px + a) and to x; one on the edge is out
  const bool stranaX = a < ox, stranaY = a < oy;
  g.Odrezan = !stranaX || !stranaY;
  if (!g.Odrezan) {
    // rounded corners of radius a
    const double cx = U.cx, cy = U.cy;
    g.u = 2 * (cx + cy) + 2 * Pi * a;
    g.A = cx * cy + 2 * a * (cx + cy) + Pi * a * a;
    g.Wx = cx * cx / 2 + cx * cy + 2 * cy * a + 4 * a * a + Pi * a * cx;
    g.Wy = cy * cy / 2 + cy * cx + 2 * cx * a + 4 * a * a + Pi * a * cy;
    return g;
  }
  g.R = a;
  g.Kut1 = stranaX ? 0 : std::acos(std::min(1.0, ox / a));
  g.Kut2 = stranaY ? Pi / 2 : std::asin(std::min(1.0, oy / a));
  const double luk = std::max(0.0, g.Kut2 - g.Kut1);
  // one quadrant: u, and the integrals of |x| and |y| along it
  double u = a * luk, ix = 0, iy = 0;
  if (luk > 0) {
    ix = px * a * luk + a * a * (std::sin(g.Kut2) - std::sin(g.Kut1));
    iy = py * a * luk + a * a * (std::cos(g.Kut1) - std::cos(g.Kut2));
  }
  if (stranaX) {
    u += py;
    ix += (px + a) * py;
    iy += py * py / 2;
  }
  if (stranaY) {
    u += px;
    ix += px * px / 2;
    iy += (py + a) * px;
  }
  g.u = 4 * u;
  g.Wx = 4 * ix;
  g.Wy = 4 * iy;
  g.Visina = {px, py, a, by};
  g.xKraj = px + std::min(a, ox);
  g.A = 4 * Povrsina(g.Visina, g.xKraj);
  return g;
}

// The second moments about the quadrant's axes, the integrals of x² and y²
// over the area under the height from 0 to xKraj.
void DrugiMomenti(const TVisina& v, double xKraj, double& Jx, double& Jy) {
  const double R = v.R, y0 = v.y0, x0 = v.x0;
  const auto kub = [](double x) { return x * x * x; };
  const auto s = [&](double t) { return std::sqrt(std::max(0.0, R * R - t * t)); };
  const auto as = [&](double t) { return std::asin(std::clamp(t / R, 0.0, 1.0)); };
  // antiderivatives of s, t s, t² s and s³, s = sqrt(R² - t²)
  const auto S1 = [&](double t) { return PodLukom(R, t); };
  const auto S2 = [&](double t) { return -kub(s(t)) / 3; };
  const auto S3 = [&](double t) { return t * (2 * t * t - R * R) * s(t) / 8 + R * R * R * R * as(t) / 8; };
  const auto S4 = [&](double t) {
    return t * (5 * R * R - 2 * t * t) * s(t) / 8 + 3 * R * R * R * R * as(t) / 8;
  };
  // up to x0 the height is constant
  const double H0 = std::min(y0 + R, v.yMax);
  Jx = H0 * kub(x0) / 3;
  Jy = kub(H0) * x0 / 3;
  // then held at yMax to t = m, then under the arc to te
  const double h = v.yMax - y0;
  const double ts = R > h ? std::sqrt(R * R - h * h) : 0;
  const double te = std::max(0.0, xKraj - x0), m = std::min(ts, te);
  Jx += v.yMax * (kub(x0 + m) - kub(x0)) / 3;
  Jy += kub(v.yMax) * m / 3;
  if (!(te > m)) return;
  const auto raz = [&](auto F) { return F(te) - F(m); };
  Jx += y0 * (kub(x0 + te) - kub(x0 + m)) / 3 + x0 * x0 * raz(S1) + 2 * x0 * raz(S2) + raz(S3);
  const auto s2 = [&](double t) { return R * R * t - kub(t) / 3; };
  Jy += (kub(y0) * (te - m) + 3 * y0 * y0 * raz(S1) + 3 * y0 * raz(s2) + raz(S4)) / 3;
}

// The share of a moment the soil pressure outside a cut perimeter carries:
// 1 - (second moment of the area inside) / (that of the footing), about the
// axis normal to the moment's eccentricity.
void UdjeliMomenata(const TUlaz& U, const TGeometrija& g, double& Ux, double& Uy) {
  double Jx = 0, Jy = 0;
  DrugiMomenti(g.Visina, g.xKraj, Jx, Jy);
  Ux = std::clamp(1 - 4 * Jx / (U.By * U.Bx * U.Bx * U.Bx / 12), 0.0, 1.0);
  Uy = std::clamp(1 - 4 * Jy / (U.Bx * U.By * U.By * U.By / 12), 0.0, 1.0);
}

// W of a circle of radius R cut at the edges, about the axis normal to the
// direction Fi: the integral of |x cos Fi + y sin Fi| over its four arcs.
double WKruga(const TGeometrija& g, double Fi) {
  const double k1 = g.Kut1, k2 = g.Kut2;
  if (!(k2 > k1)) return 0;
  const double od[] = {k1, Pi - k2, Pi + k1, 2 * Pi - k2};
  const double dO[] = {k2, Pi - k1, Pi + k2, 2 * Pi - k1};
  double w = 0;
  for (int i = 0; i < 4; ++i) w += AbsCos(dO[i] - Fi) - AbsCos(od[i] - Fi);
  return g.R * g.R * w;
}

double EtaNa(const TUlaz& U, double d, double vRdc, double a) {
  return OpsegNaUdaljenosti(U, d, vRdc, a).Eta;
}

// The largest ratio over [lo, hi] (lo > 0 taken too), refined around the
// largest step.
TOpsegTemelja NajveciNaDijelu(const TUlaz& U, double d, double vRdc, double lo, double hi) {
  const auto eta = [&](double a) { return a > 0 ? EtaNa(U, d, vRdc, a) : 0; };
  const double korak = (hi - lo) / KorakaPretrage;
  int najbolji = lo > 0 ? 0 : 1;
  double najveci = eta(lo + najbolji * korak);
  for (int i = najbolji + 1; i <= KorakaPretrage; ++i) {
    const double e = eta(i == KorakaPretrage ? hi : lo + i * korak);
    if (e > najveci) {
      najveci = e;
      najbolji = i;
    }
  }
  double l = lo + std::max(0, najbolji - 1) * korak;
  double r = std::min(lo + (najbolji + 1) * korak, hi);
  double aNajbolji = najbolji == KorakaPretrage ? hi : lo + najbolji * korak;
  // golden section on the bracket around the largest step
  const double g = (std::sqrt(5.0) - 1) / 2;
  double x1 = r - g * (r - l), x2 = l + g * (r - l);
  double e1 = eta(x1), e2 = eta(x2);
  for (int i = 0; i < 100 && r - l > TocnostA; ++i) {
    if (e1 < e2) {
      l = x1;
      x1 = x2;
      e1 = e2;
      x2 = l + g * (r - l);
      e2 = eta(x2);
    } else {
      r = x2;
      x2 = x1;
      e2 = e1;
      x1 = r - g * (r - l);
      e1 = eta(x1);
    }
  }
  const double aSredina = (l + r) / 2;
  if (aSredina > 0 && eta(aSredina) > najveci) aNajbolji = aSredina;
  return OpsegNaUdaljenosti(U, d, vRdc, aNajbolji);
}

}  // namespace

TOpsegTemelja OpsegNaUdaljenosti(const TUlaz& U, double d, double vRdc, double a) {
  const TGeometrija g = Geometrija(U, a);
  TOpsegTemelja o;
  o.a = a;
  o.u = g.u;
  o.A = g.A;
  o.Odrezan = g.Odrezan;
  o.Wx = g.Wx;
  o.Wy = g.Wy;
  const double VEdN = 1000 * U.VEd;
  // 6.48: the net soil pressure inside the perimeter; the moments' linear part
  // cancels over an area symmetric about the column.
  const double VEdRedN = VEdN * (1 - o.A / (U.Bx * U.By));
  o.VEdRed = VEdRedN / 1000;
  // 6.50
  o.vRd = vRdc * 2 * d / a;
  o.beta = o.betaIzracunati = 1;
  // Wholly outside the footing: all its load is inside, nothing punches.
  if (!(o.u > 0) || !(VEdRedN > 0)) return o;

  // A cut perimeter passes only what the soil outside it pushes up: the moment
  // of that pressure about the column, never more than MEd.
  double ux = 1, uy = 1;
  if (g.Odrezan && (U.Mx != 0 || U.My != 0)) UdjeliMomenata(U, g, ux, uy);
  o.MxRed = U.Mx * ux;
  o.MyRed = U.My * uy;
  double beta = 1;
  if (U.Oblik == obOkrugli) {
    const double e = std::hypot(U.Mx * ux, U.My * uy) * 1e6 / VEdRedN;
    if (!g.Odrezan) {
      // 6.51 with the circle's term of 6.42, MEd not reduced
      beta = 1 + 0.6 * Pi * e / (U.D + 2 * a);
    } else if (e > 0) {
      // k = 0,6 and W about the axis normal to the eccentricity (6.42 uncut)
      o.Wx = WKruga(g, std::atan2(U.My * uy, U.Mx * ux));
      o.Wy = 0;
      beta = o.Wx > 0 ? 1 + 0.6 * e * o.u / o.Wx : 1;
    }
  } else {
    // 6.51 with W of the perimeter at a (6.41 at a = 2d); c1 along the eccentricity
    o.kx = KIzTablice(U.cx / U.cy);
    o.ky = KIzTablice(U.cy / U.cx);
    if (o.Wx > 0) beta += o.kx * std::fabs(U.Mx) * 1e6 * ux * o.u / (VEdRedN * o.Wx);
    if (o.Wy > 0) beta += o.ky * std::fabs(U.My) * 1e6 * uy * o.u / (VEdRedN * o.Wy);
  }
  o.betaIzracunati = beta;
  // a typed beta counts where it is larger than that of 6.51
  o.beta = U.BetaNacin == bnRucno ? std::max(beta, U.BetaRucno) : beta;
  o.vEd = o.beta * VEdRedN / (o.u * d);
  o.Eta = o.vEd / o.vRd;
  return o;
}

TOpsegTemelja KriticniOpsegTemelja(const TUlaz& U, double d, double vRdc) {
  // Pieces between the distances where a side of the perimeter reaches an edge
  // of the footing: there u drops and the ratio jumps.
  const double aMax = 2 * d;
  std::vector<double> granice{0};
  if (U.Oblik != obOkrugli)
    for (const double o : {(U.Bx - U.cx) / 2, (U.By - U.cy) / 2})
      if (o > 0 && o < aMax) granice.push_back(o);
  std::sort(granice.begin(), granice.end());
  granice.push_back(aMax);
  TOpsegTemelja najbolji;
  bool ima = false;
  for (std::size_t i = 0; i + 1 < granice.size(); ++i) {
    const double lo = granice[i], hi = granice[i + 1];
    if (!(hi > lo)) continue;
    // a piece that ends at a jump: its supremum just before the edge
    const double kraj = i + 2 < granice.size() ? hi - 1e-9 * hi : hi;
    const TOpsegTemelja o = NajveciNaDijelu(U, d, vRdc, lo, kraj);
    if (!ima || o.Eta > najbolji.Eta) najbolji = o;
    ima = true;
  }
  return najbolji;
}
