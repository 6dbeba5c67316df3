#include "engine/zajednicko/beta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tekst/format_broj.h"
#include "engine/zajednicko/obris.h"
#include "engine/ploca/otvori.h"
#include "engine/poruke.h"

namespace {

constexpr double Pi = std::numbers::pi;

// Zero eccentricity (strictly below for beta = 1, at most for a uniaxial one)
// and eccentricity towards a free edge (strictly below the negative value).
constexpr double NultiE = 1e-9;

constexpr int KorakaPoSegmentu = 400;

// Interior column: 6.39 with W1 of 6.41, 6.42 for a circle, 6.43 for both directions.
void BetaUnutarnji(const TUlaz& Ulaz, TRez& Rez) {
  const double d = Rez.d;
  const double ex = Rez.ex;
  const double ey = Rez.ey;
  if (std::fabs(ex) < NultiE && std::fabs(ey) < NultiE) {
    Rez.BetaSlucaj = bsBezMomenta;
    Rez.beta = 1.0;
  } else if (Ulaz.Oblik == obOkrugli) {
    // 6.42 is written for the circle itself, not for the equivalent square.
    Rez.BetaSlucaj = bsOkrugli;
    Rez.eBeta = std::sqrt(ex * ex + ey * ey);
    Rez.beta = 1 + 1.8849555921538759 * Rez.eBeta / (Ulaz.D + 4 * d);
  } else if (std::fabs(ex) <= NultiE || std::fabs(ey) <= NultiE) {
    Rez.BetaSlucaj = bsJednoosni;
    if (std::fabs(ex) <= NultiE) {
      Rez.c1 = Ulaz.cy;
      Rez.c2 = Ulaz.cx;
      Rez.eBeta = std::fabs(ey);
    } else {
      Rez.c1 = Ulaz.cx;
      Rez.c2 = Ulaz.cy;
      Rez.eBeta = std::fabs(ex);
    }
    const double c1 = Rez.c1;
    const double c2 = Rez.c2;
    Rez.kBeta = KIzTablice(c1 / c2);
    Rez.W1 = c1 * c1 / 2 + c1 * c2 + 4 * c2 * d + 16 * d * d + 2 * Pi * d * c1;
    Rez.beta = 1 + Rez.kBeta * Rez.u1Beta / Rez.W1 * Rez.eBeta;
  } else {
    // 6.43: e_y / b_z and e_z / b_y, each eccentricity over the perimeter width across it.
    Rez.BetaSlucaj = bsDvoosni;
    Rez.c1 = Ulaz.cx + 4 * d;
    Rez.c2 = Ulaz.cy + 4 * d;
    const double qx = ex / Rez.c2;
    const double qy = ey / Rez.c1;
    Rez.beta = 1 + 1.8 * std::sqrt(qx * qx + qy * qy);
  }
}

// Eccentricity towards a free edge: 6.39 about the centroid of the open perimeter
// in both directions, never below u1/u1* of 6.44 and 6.46. The edge perimeter is
// symmetric about the x axis, so there ey is taken about y = 0.
void BetaPremaRubu(const TSegment* Obris, int Broj, TRez& Rez, double cx, double cy,
                   bool Kutni, double u1Puni) {
  TezisteIW1(Obris, Broj, 2 * Rez.d, Rez.xT, Rez.yT, Rez.W1, Rez.W1y, &Rez.Sektori);
  Rez.exT = std::fabs(Rez.xT - Rez.ex);
  Rez.eyT = Kutni ? std::fabs(Rez.yT - Rez.ey) : std::fabs(Rez.ey);
  Rez.kBeta = KIzTablice(cx / cy);
  Rez.kBeta2 = Kutni ? KIzTablice(cy / cx) : KIzTablice(cx / (2 * cy));
  Rez.beta = std::max(1 + Rez.kBeta * Rez.u1Beta / Rez.W1 * Rez.exT +
                          Rez.kBeta2 * Rez.u1Beta / Rez.W1y * Rez.eyT,
                      u1Puni / Rez.u1Red);
}

void BetaIzMomenata(const TUlaz& Ulaz, TRez& Rez) {
  const double d = Rez.d;

  // A circular column at an edge is taken as the square of equal perimeter whose
  // faces towards the free edges keep the circle's distance to them.
  double cx = Ulaz.cx, cy = Ulaz.cy, ax = Ulaz.ax, ay = Ulaz.ay;
  if (Ulaz.Oblik == obOkrugli) {
    cx = Rez.bEkv;
    cy = Rez.bEkv;
    ax = (Ulaz.D - Rez.bEkv) / 2 + Ulaz.ax;
    ay = (Ulaz.D - Rez.bEkv) / 2 + Ulaz.ay;
  }
  TObris Obris{};
  int Broj = 0;
  bool Zatvoren = false;
  IzgradiObris(obPravokutni, Ulaz.Polozaj, cx, cy, 0, ax, ay, Obris, Broj, Zatvoren);
  Rez.u1Beta = DuljinaOpsega(Obris.data(), Broj, 2 * d);
  // 6.4.2(3): W1 and u1 of the moment terms over the effective parts only; the
  // ratio u1/u1* keeps the full u1 (an opening must not lower beta through it)
  const double u1Puni = Rez.u1Beta;
  Rez.u1BetaPuni = u1Puni;
  const bool otvori = !Rez.Sektori.empty();
  if (otvori) Rez.u1Beta -= NeucinkovitaDuljina(Obris.data(), Broj, 2 * d, Rez.Sektori);

  if (Ulaz.Polozaj == poRubni) {
    // u1* of Figure 6.20a
    Rez.lRedX = std::min(0.5 * cx, 1.5 * d);
    Rez.u1Red = 2 * Pi * d + cy + 2 * Rez.lRedX;
    if (Rez.ex < -NultiE) {
      Rez.BetaSlucaj = bsRubniVan;
      BetaPremaRubu(Obris.data(), Broj, Rez, cx, cy, false, u1Puni);
    } else {
      // 6.44 with W1 of 6.45: only the eccentricity parallel to the edge counts.
      Rez.BetaSlucaj = bsRubniPrema;
      Rez.eBeta = std::fabs(Rez.ey);
      Rez.c1 = cx;
      Rez.c2 = cy;
      Rez.kBeta = KIzTablice(cx / (2 * cy));
      Rez.W1 = cy * cy / 4 + cx * cy + 4 * cx * d + 8 * d * d + Pi * d * cy;
      if (otvori) {
        // the perimeter of 6.45: round the column only, not on to the free edge
        TObris obris45{};
        int broj45 = 0;
        bool zatvoren45 = false;
        IzgradiObris(obPravokutni, poRubni, cx, cy, 0, 0, 0, obris45, broj45, zatvoren45);
        double W1x = 0;
        TezisteIW1(obris45.data(), broj45, 2 * d, Rez.xT, Rez.yT, W1x, Rez.W1, &Rez.Sektori);
      }
      Rez.beta = u1Puni / Rez.u1Red + Rez.kBeta * Rez.u1Beta / Rez.W1 * Rez.eBeta;
    }
  } else if (Ulaz.Polozaj == poKutni) {
    // u1* of Figure 6.20b
    Rez.lRedX = std::min(0.5 * cx, 1.5 * d);
    Rez.lRedY = std::min(0.5 * cy, 1.5 * d);
    Rez.u1Red = Pi * d + Rez.lRedX + Rez.lRedY;
    if (Rez.ex < -NultiE || Rez.ey < -NultiE) {
      Rez.BetaSlucaj = bsKutniVan;
      BetaPremaRubu(Obris.data(), Broj, Rez, cx, cy, true, u1Puni);
    } else {
      Rez.BetaSlucaj = bsKutniPrema;  // 6.46
      Rez.beta = u1Puni / Rez.u1Red;
    }
  } else {
    BetaUnutarnji(Ulaz, Rez);
    if (otvori && Rez.BetaSlucaj == bsJednoosni) {
      double W1x = 0, W1y = 0;
      TezisteIW1(Obris.data(), Broj, 2 * d, Rez.xT, Rez.yT, W1x, W1y, &Rez.Sektori);
      Rez.W1 = std::fabs(Rez.ex) <= NultiE ? W1y : W1x;
      Rez.beta = 1 + Rez.kBeta * Rez.u1Beta / Rez.W1 * Rez.eBeta;
    } else if (otvori && (Rez.BetaSlucaj == bsOkrugli || Rez.BetaSlucaj == bsDvoosni)) {
      DodajPoruku(Rez.Napomene,
                  "Izraz za beta (6.42, 6.43) ne uzima u obzir otvore uz stup; provjerite beta "
                  "ili ga zadajte ručno.");
    }
  }
}

// The effective perimeter of 6.4.2(3) can have a larger W1 against its u1 than the
// full one; an opening must never make a column look safer, so beta keeps at least
// the value of the same column without openings.
void NeManjaNegoBezOtvora(const TUlaz& Ulaz, TRez& Rez) {
  TRez bez = Rez;
  bez.Sektori.clear();
  BetaIzMomenata(Ulaz, bez);
  if (!(bez.beta > Rez.beta)) return;
  DodajPoruku(Rez.Napomene, "Otvori bi smanjili beta na " + FormatBroj(Rez.beta, 3) +
                                "; uzeta je beta istog stupa bez otvora, " +
                                FormatBroj(bez.beta, 3) + ".");
  Rez.BetaBezOtvora = true;
  Rez.BetaSlucaj = bez.BetaSlucaj;
  Rez.beta = bez.beta;
  Rez.eBeta = bez.eBeta;
  Rez.kBeta = bez.kBeta;
  Rez.kBeta2 = bez.kBeta2;
  Rez.W1 = bez.W1;
  Rez.W1y = bez.W1y;
  Rez.u1Beta = bez.u1Beta;
  Rez.u1Red = bez.u1Red;
  Rez.c1 = bez.c1;
  Rez.c2 = bez.c2;
  Rez.xT = bez.xT;
  Rez.yT = bez.yT;
  Rez.exT = bez.exT;
  Rez.eyT = bez.eyT;
  Rez.lRedX = bez.lRedX;
  Rez.lRedY = bez.lRedY;
}

}  // namespace

double PribliznaBeta(TPolozaj Polozaj) {
  return Polozaj == poRubni ? 1.4 : Polozaj == poKutni ? 1.5 : 1.15;
}

void IzracunajBeta(const TUlaz& Ulaz, TRez& Rez) {
  // 10^6 turns kNm into Nmm.
  Rez.ex = Ulaz.Mx * 1e6 / Rez.VEdN;
  Rez.ey = Ulaz.My * 1e6 / Rez.VEdN;

  if (Ulaz.BetaNacin == bnRucno) {
    Rez.BetaSlucaj = bsRucno;
    Rez.beta = Ulaz.BetaRucno;
  } else if (Ulaz.BetaNacin == bnIzMomenata) {
    BetaIzMomenata(Ulaz, Rez);
    if (!Rez.Sektori.empty()) NeManjaNegoBezOtvora(Ulaz, Rez);
  } else {
    // Figure 6.21N
    Rez.BetaSlucaj = bsPriblizno;
    Rez.beta = PribliznaBeta(Ulaz.Polozaj);
  }
}

// Table 6.1, linear between the tabulated ratios, constant outside them.
double KIzTablice(double x) {
  if (x <= 0.5) return 0.45;
  if (x <= 1) return 0.45 + 0.15 * (x - 0.5) / 0.5;
  if (x <= 2) return 0.6 + 0.1 * (x - 1);
  if (x <= 3) return 0.7 + 0.1 * (x - 2);
  return 0.8;
}

// Midpoint rule, 400 equal parameter steps per segment: W1 = integral of |e| dl
// over the perimeter (6.4.3(3)) about the centroid's axes.
void TezisteIW1(const TSegment* Segmenti, int Broj, double a, double& xT, double& yT,
                double& W1, double& W1y, const std::vector<TSektor>* Sektori) {
  const bool sOtvorima = Sektori && !Sektori->empty();
  auto ucinkovita = [&](const TTocka& p) {
    return !sOtvorima || !USektoru(*Sektori, std::atan2(p.Y, p.X));
  };
  xT = yT = W1 = W1y = 0;
  double Swx = 0, Swy = 0, Sw = 0;
  for (int s = 0; s < Broj; ++s) {
    const double w = DuljinaSegmenta(Segmenti[s], a) / KorakaPoSegmentu;
    for (int i = 0; i < KorakaPoSegmentu; ++i) {
      const TTocka p = TockaSegmenta(Segmenti[s], (i + 0.5) / KorakaPoSegmentu, a);
      if (!ucinkovita(p)) continue;
      Swx += w * p.X;
      Swy += w * p.Y;
      Sw += w;
    }
  }
  if (!(Sw > 0)) return;  // no perimeter: nothing to take moments about
  xT = Swx / Sw;
  yT = Swy / Sw;
  for (int s = 0; s < Broj; ++s) {
    const double w = DuljinaSegmenta(Segmenti[s], a) / KorakaPoSegmentu;
    for (int i = 0; i < KorakaPoSegmentu; ++i) {
      const TTocka p = TockaSegmenta(Segmenti[s], (i + 0.5) / KorakaPoSegmentu, a);
      if (!ucinkovita(p)) continue;
      W1 += w * std::fabs(p.X - xT);
      W1y += w * std::fabs(p.Y - yT);
    }
  }
}
