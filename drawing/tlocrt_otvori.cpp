/*
 * Draws a column's control perimeter split into the parts the engine keeps and the parts an
 * opening's sector removes, and draws the openings themselves. DijeloviOpsega turns the engine's
 * removed intervals into ordered parts of each segment, TockeDijela turns a part into points, and
 * CrtajOpseg draws them in two passes on two layers. Every drawn part, opening outline and sector
 * line is added to TPrepreke so that labels placed afterwards keep clear of them.
 */
#include "drawing/tlocrt_otvori.h"

#include <algorithm>
#include <cmath>

#include "engine/zajednicko/obris.h"
#include "engine/ploca/otvori.h"

std::vector<TDioOpsega> DijeloviOpsega(const TRez& Rez, double a) {
  // The segment count is clamped to the fixed segment arrays of the outline.
  const int broj = std::clamp<int>(Rez.BrojSegmenata, 0, MaxSegmenata);
  std::vector<TDioOpsega> r;
  TNeucinkovito N;
  // With no sectors N keeps no intervals, so each segment becomes one effective part from 0 to 1.
  if (!Rez.Sektori.empty()) N = NeucinkovitiDijelovi(Rez.Obris.data(), broj, a, Rez.Sektori);
  for (int i = 0; i < broj; ++i) {
    double t = 0;
    // Intervals come sorted by start and may overlap; t is how far the segment is already covered.
    // E.g. (0.2,0.5) and (0.4,0.7) give kept 0–0.2, removed 0.2–0.5 and 0.5–0.7, and kept 0.7–1.
    for (auto [ta, tb] : N.Intervali[i]) {
      ta = std::clamp(ta, 0.0, 1.0);
      tb = std::clamp(tb, 0.0, 1.0);
      if (tb <= t) continue;
      if (ta > t) r.push_back({i, t, ta, true});
      r.push_back({i, std::max(t, ta), tb, false});
      t = tb;
    }
    if (t < 1) r.push_back({i, t, 1, true});
  }
  return r;
}

TTocke TockeDijela(const TRez& Rez, const TDioOpsega& d, double a) {
  const TSegment& s = Rez.Obris[d.Segment];
  int n = 1;
  // Arcs get chords by swept angle, 36 per radian, capped at 400; a whole quarter arc gives 2 + 56
  // = 58 chords, a straight part one.
  if (s.Luk) n = 2 + static_cast<int>(std::min(std::fabs(s.Kut2 - s.Kut1) * (d.t1 - d.t0) * 36, 400.0));
  TTocke t;
  for (int k = 0; k <= n; ++k) t.push_back(TockaSegmenta(s, d.t0 + (d.t1 - d.t0) * k / n, a));
  return t;
}

void CrtajOpseg(const TPogled& P, const TRez& Rez, double a, TSloj Sloj, TSloj SlojNeucinkovit,
                TBoja Boja, TUzorak Uzorak, TPrepreke& Prep) {
  // Neighbouring effective parts make one chain, so the dashes run on.
  TTocke lanac;
  // Flushes the chain as one dashed line; a single point draws nothing.
  auto zavrsi = [&] {
    if (lanac.size() > 1) IsprekidanaLinija(P, lanac, Debljina(P, 3), Boja, Uzorak);
    lanac.clear();
  };
  const std::vector<TDioOpsega> dijelovi = DijeloviOpsega(Rez, a);
  P.Platno.Sloj(Sloj);
  for (const TDioOpsega& d : dijelovi) {
    const TTocke t = TockeDijela(Rez, d, a);
    // Every part, kept or removed, is an obstacle for labels.
    Prep.DodajPoligon(P, t, Debljina(P, 3));
    if (!d.Ucinkovit) {
      // A removed part breaks the chain, so the dashes do not run across it.
      zavrsi();
      continue;
    }
    // A part that DioOpsegaMm accepts is not added to the dashed chain.
    if (P.Platno.DioOpsegaMm(Rez.Obris[d.Segment], d.t0, d.t1, a)) continue;
    lanac.insert(lanac.end(), t.begin(), t.end());
  }
  zavrsi();
  // Removed parts go in a second pass on their own layer, thin and grey; the caller's layer is set
  // back afterwards.
  P.Platno.Sloj(SlojNeucinkovit);
  for (const TDioOpsega& d : dijelovi)
    if (!d.Ucinkovit && !P.Platno.DioOpsegaMm(Rez.Obris[d.Segment], d.t0, d.t1, a))
      IsprekidanaLinija(P, TockeDijela(Rez, d, a), Debljina(P, 1), BojaNeucinkovito, CrtkanoSektor);
  P.Platno.Sloj(Sloj);
}

void CrtajOtvore(const TPogled& P, const TUlaz& Ulaz, const TRez& Rez, TPrepreke& Prep) {
  if (Ulaz.Otvori.empty()) return;
  for (std::size_t i = 0; i < Ulaz.Otvori.size(); ++i) {
    const TOtvor& o = Ulaz.Otvori[i];
    const bool okrugli = o.Vrsta == voOkrugli;
    const double hx = okrugli ? o.D / 2 : o.a / 2, hy = okrugli ? o.D / 2 : o.b / 2;
    // The sum is non-finite if any term is, so one test skips an opening with a bad position or
    // size.
    if (!std::isfinite(o.x + o.y + hx + hy)) continue;
    const TTocke obrub =
        okrugli ? KrugTocke(o.x, o.y, hx) : PravokutnikTocke(o.x - hx, o.y - hy, o.x + hx, o.y + hy);
    Poligon(P, obrub, BojaBijela, BojaCrna, Debljina(P, 2));
    Srafura(P, obrub, 0.6 * P.VisinaTeksta, Debljina(P, 1), BojaCrna);
    Prep.Okviri.push_back({PikselX(P, o.x - hx), PikselY(P, o.y + hy), PikselX(P, o.x + hx) + 1,
                           PikselY(P, o.y - hy) + 1});
    // Without a result for this opening it is only hatched.
    if (i >= Rez.Otvori.size()) continue;
    const TRezOtvora& r = Rez.Otvori[i];
    if (!r.Uzet) {
        const int xt = PikselX(P, o.x + hx) + P.VisinaTeksta / 3, yt = PikselY(P, o.y);
      Natpis(P, xt, yt, "otvor izvan 6d", paLijevo, BojaKote, false);
      Prep.Okviri.push_back(OkvirNatpisa(P, xt, yt, "otvor izvan 6d", paLijevo));
      continue;
    }
    // the sector's two lines, on the rays from the column centre, drawn from
    // the column's face (inside it the plan shows the column) to beyond the opening
    const double duljina = std::hypot(o.x, o.y) + std::hypot(hx, hy) + 0.5 * Rez.d;
    P.Platno.Sloj(TSloj::SektoriOtvora);
    for (const double kut : {r.Kut1, r.Kut2}) {
      const double c = std::fabs(std::cos(kut)), s = std::fabs(std::sin(kut));
      // Distance along the ray to the face: for a rectangle the nearer of the two side lines. With
      // half sizes 200 and 150 at 45°, 283 and 212 give 212; 1e300 stands in where the ray runs
      // parallel to a side.
      const double lice = Ulaz.Oblik == obOkrugli
                              ? Rez.PolaX
                              : std::min(c > 1e-12 ? Rez.PolaX / c : 1e300, s > 1e-12 ? Rez.PolaY / s : 1e300);
      // The clamp keeps the start from passing the end.
      const double od = std::clamp(lice, 0.0, duljina);
      const TTocke crta = {{od * std::cos(kut), od * std::sin(kut)},
                           {duljina * std::cos(kut), duljina * std::sin(kut)}};
      IsprekidanaLinija(P, crta, Debljina(P, 1), BojaKote, CrtkanoSektor);
      Prep.DodajPoligon(P, crta, Debljina(P, 1));
    }
    P.Platno.Sloj(TSloj::Otvori);
  }
}
