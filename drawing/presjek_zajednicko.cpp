#include "drawing/presjek_zajednicko.h"

#include <algorithm>
#include <cmath>

// The cut bars of the y layer, x0 + i sy while x < xKraj, drawn only where
// they reach the canvas. Dots closer than sqrt(r) pixels merge into one band,
// so there every k-th dot draws the same band (its edges wave by under 1/8 px):
// the work is bounded by the canvas width, whatever the spacing.
void CrtajSipkeY(const TPogled& P, double x0, double xKraj, double sy, int y, int r) {
  if (!(x0 < xKraj)) return;
  if (!(sy > 0) || !std::isfinite(sy)) {
    Kruzic(P, PikselX(P, x0), y, r, BojaCrna);
    return;
  }
  const double m = P.Mjerilo;
  const double rub = std::min<double>(r, P.Sirina);
  const double lijevo = (-rub - 1 - P.PomakX) / m, desno = (P.Sirina + rub + 1 - P.PomakX) / m;
  const double od = std::max(0.0, std::ceil((lijevo - x0) / sy));
  const double korak = std::max(1.0, std::ceil(std::max(1.0, std::sqrt(r)) / (sy * m)));
  const double kraj = std::min(xKraj, desno);
  for (double i = od; i < 1e15; i += korak) {
    const double x = x0 + i * sy;
    if (!(x < kraj)) break;
    Kruzic(P, PikselX(P, x), y, r, BojaCrna);
  }
}

void CrtaOpsega(const TPogled& P, double h, TBoja Boja, TUzorak Uzorak, double x,
                const std::string& Tekst, int Razina, int PomakNatpisa) {
  const int T = P.VisinaTeksta;
  IsprekidanaLinija(P, {{x, 1.25 * h}, {x, -0.2 * h}}, Debljina(P, 2), Boja, Uzorak);
  Natpis(P, PikselX(P, x) + T / 4 + PomakNatpisa,
         PikselY(P, h) - UCijeli((1.3 * Razina + 0.9) * T), Tekst, paLijevo, Boja, true);
}
