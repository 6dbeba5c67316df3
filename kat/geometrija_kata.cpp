/*
 * Turns the floor's outlines, openings and columns into closed, counter-clockwise Boost.Geometry
 * polygons. Vertex lists are closed and corrected, circles become 64-sided circumscribed polygons,
 * and a rectangular column's corners are turned by its angle and moved to its place.
 */
#include "kat/geometrija_kata.h"

#include <cmath>
#include <numbers>

TPoligonBg PoligonBg(const TPoligonKata& Tocke) {
  TPoligonBg p;
  p.outer().assign(Tocke.begin(), Tocke.end());
  if (!Tocke.empty()) p.outer().push_back(Tocke.front());
  bg::correct(p);
  return p;
}

TPoligonBg KrugBg(double x, double y, double D) {
  constexpr int n = 64;
  // A side's midpoint lies at r·cos(pi/n), so the radius is raised by 1/cos(pi/64); for D = 400 it
  // gives r ≈ 200.24.
  const double r = D / 2 / std::cos(std::numbers::pi / n);
  TPoligonBg p;
  for (int i = 0; i <= n; ++i) {
    // Using i % n makes the last vertex exactly the first, so the ring closes without a rounding
    // gap.
    const double t = 2 * std::numbers::pi * (i % n) / n;
    p.outer().push_back({x + r * std::cos(t), y + r * std::sin(t)});
  }
  return p;
}

TPoligonBg OtvorBg(const TOtvorKata& Otvor) {
  return Otvor.Vrsta == voOkrugli ? KrugBg(Otvor.x, Otvor.y, Otvor.D) : PoligonBg(Otvor.Obris);
}

TPoligonBg StupBg(const TUlaz& Ulaz, const TMjestoStupa& Mjesto, double Uvuci) {
  if (Ulaz.Oblik == obOkrugli) return KrugBg(Mjesto.X, Mjesto.Y, Ulaz.D - 2 * Uvuci);
  const double hx = Ulaz.cx / 2 - Uvuci, hy = Ulaz.cy / 2 - Uvuci;
  TPoligonKata vrhovi;
  for (const auto& [x, y] : {std::pair{hx, -hy}, {hx, hy}, {-hx, hy}, {-hx, -hy}}) {
    // the corner turned by Kut into the floor's axes
    const TTockaKata t = UOsiZakrenute(x, y, -Mjesto.Kut);
    vrhovi.push_back({Mjesto.X + t.X, Mjesto.Y + t.Y});
  }
  return PoligonBg(vrhovi);
}
