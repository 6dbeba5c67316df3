#include "drawing/tlocrt_otvori.h"

#include <algorithm>
#include <cmath>

#include "engine/obris.h"
#include "engine/otvori.h"

namespace {

constexpr TBoja BojaNeucinkovito = 0xA0A0A0;
constexpr double CrtkanoSektor[] = {8, 6};

// The parts of the perimeter at distance a inside the sectors: slab colour over
// the perimeter's own line, then a thin grey one.
void NeucinkovitiDijelovi(const TPogled& P, const TRez& Rez, double a, int Sirina) {
  TTocke t;
  TockeOpsega(Rez.Obris.data(), std::clamp<int>(Rez.BrojSegmenata, 0, MaxSegmenata), t, a);
  for (std::size_t i = 1; i < t.size(); ++i) {
    const TTocka s{(t[i - 1].X + t[i].X) / 2, (t[i - 1].Y + t[i].Y) / 2};
    if (!USektoru(Rez.Sektori, std::atan2(s.Y, s.X))) continue;
    const int x1 = PikselX(P, t[i - 1].X), y1 = PikselY(P, t[i - 1].Y);
    const int x2 = PikselX(P, t[i].X), y2 = PikselY(P, t[i].Y);
    Linija(P, x1, y1, x2, y2, Sirina + 2, BojaPloceTlocrt);
    Linija(P, x1, y1, x2, y2, Debljina(P, 1), BojaNeucinkovito);
  }
}

// Hatch at 45 degrees: lines x - y = c clipped to the opening.
void Srafura(const TPogled& P, const TOtvor& o) {
  const bool okrugli = o.Vrsta == voOkrugli;
  const double hx = okrugli ? o.D / 2 : o.a / 2, hy = okrugli ? o.D / 2 : o.b / 2;
  const double korak = std::max(P.VisinaTeksta * 0.6 / P.Mjerilo, 1e-9);
  const double od = -(hx + hy), doo = hx + hy;
  const int n = std::clamp(static_cast<int>((doo - od) / korak), 0, 400);
  for (int i = 1; i < n; ++i) {
    // local line: (t + c/2, t - c/2), t the parameter along it
    const double c = od + i * (doo - od) / n;
    double t1, t2;
    if (okrugli) {
      const double r2 = hx * hx - c * c / 2;
      if (r2 <= 0) continue;
      t1 = -std::sqrt(r2 / 2);
      t2 = -t1;
    } else {
      t1 = std::max(-hx - c / 2, -hy + c / 2);
      t2 = std::min(hx - c / 2, hy + c / 2);
      if (t2 <= t1) continue;
    }
    Linija(P, PikselX(P, o.x + t1 + c / 2), PikselY(P, o.y + t1 - c / 2), PikselX(P, o.x + t2 + c / 2),
           PikselY(P, o.y + t2 - c / 2), Debljina(P, 1), BojaCrna);
  }
}

}  // namespace

void CrtajOtvore(const TPogled& P, const TUlaz& Ulaz, const TRez& Rez) {
  if (Ulaz.Otvori.empty()) return;
  if (!Rez.Sektori.empty()) {
    NeucinkovitiDijelovi(P, Rez, 2 * Rez.d, Debljina(P, 3));
    if (Rez.Stanje == stPotrebna || Rez.Stanje == stNemaRasporeda)
      NeucinkovitiDijelovi(P, Rez, Rez.rOut, Debljina(P, 3));
  }
  for (std::size_t i = 0; i < Ulaz.Otvori.size(); ++i) {
    const TOtvor& o = Ulaz.Otvori[i];
    const bool okrugli = o.Vrsta == voOkrugli;
    const double hx = okrugli ? o.D / 2 : o.a / 2, hy = okrugli ? o.D / 2 : o.b / 2;
    if (!std::isfinite(o.x + o.y + hx + hy)) continue;
    Poligon(P, okrugli ? KrugTocke(o.x, o.y, hx) : PravokutnikTocke(o.x - hx, o.y - hy, o.x + hx, o.y + hy),
            BojaBijela, BojaCrna, Debljina(P, 2));
    Srafura(P, o);
    if (i >= Rez.Otvori.size()) continue;
    const TRezOtvora& r = Rez.Otvori[i];
    if (!r.Uzet) {
      Natpis(P, PikselX(P, o.x + hx) + P.VisinaTeksta / 3, PikselY(P, o.y), "otvor izvan 6d", paLijevo,
             BojaKote, false);
      continue;
    }
    // the sector's two lines, from the column centre to beyond the opening
    const double duljina = std::hypot(o.x, o.y) + std::hypot(hx, hy) + 0.5 * Rez.d;
    for (const double kut : {r.Kut1, r.Kut2})
      IsprekidanaLinija(P, {{0, 0}, {duljina * std::cos(kut), duljina * std::sin(kut)}}, Debljina(P, 1),
                        BojaKote, CrtkanoSektor);
  }
}
