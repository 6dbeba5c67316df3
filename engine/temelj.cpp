#include "temelj.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "beta.h"
#include "format_broj.h"
#include "poruke.h"
#include "provjera_ulaza.h"
#include "presjek.h"

namespace {

constexpr double Pi = std::numbers::pi;

// The column stands at least 50 mm inside every edge of the footing.
constexpr double NajmanjiPrepust = 50;

// Steps of the scan over (0, aMax]; the ratio is smooth, so the largest step
// brackets the maximum and a golden-section search refines it.
constexpr int KorakaPretrage = 200;
constexpr double TocnostA = 0.01;  // mm

double SirinaStupaX(const TUlaz& u) { return u.Oblik == obOkrugli ? u.D : u.cx; }
double SirinaStupaY(const TUlaz& u) { return u.Oblik == obOkrugli ? u.D : u.cy; }

TOpsegTemelja Opseg(const TUlaz& U, double d, double vRdc, double a) {
  TOpsegTemelja o;
  o.a = a;
  const double VEdN = 1000 * U.VEd;
  if (U.Oblik == obOkrugli) {
    o.u = Pi * (U.D + 2 * a);
    o.A = Pi * (U.D / 2 + a) * (U.D / 2 + a);
  } else {
    // rounded corners of radius a
    o.u = 2 * (U.cx + U.cy) + 2 * Pi * a;
    o.A = U.cx * U.cy + 2 * a * (U.cx + U.cy) + Pi * a * a;
  }
  // 6.48: the net soil pressure inside the perimeter; the moments' linear part
  // cancels over a perimeter symmetric about the column.
  const double VEdRedN = VEdN * (1 - o.A / (U.Bx * U.By));
  o.VEdRed = VEdRedN / 1000;
  if (U.Oblik == obOkrugli) {
    // 6.51 with the circle's term of 6.42, MEd not reduced
    const double e = std::hypot(U.Mx, U.My) * 1e6 / VEdRedN;
    o.beta = 1 + 0.6 * Pi * e / (U.D + 2 * a);
  } else {
    // 6.51 with W of the perimeter at a (6.41 at a = 2d); c1 along the eccentricity
    const double cx = U.cx, cy = U.cy;
    o.kx = KIzTablice(cx / cy);
    o.ky = KIzTablice(cy / cx);
    o.Wx = cx * cx / 2 + cx * cy + 2 * cy * a + 4 * a * a + Pi * a * cx;
    o.Wy = cy * cy / 2 + cy * cx + 2 * cx * a + 4 * a * a + Pi * a * cy;
    o.beta = 1 + o.kx * std::fabs(U.Mx) * 1e6 * o.u / (VEdRedN * o.Wx) +
             o.ky * std::fabs(U.My) * 1e6 * o.u / (VEdRedN * o.Wy);
  }
  o.vEd = o.beta * VEdRedN / (o.u * d);
  // 6.50
  o.vRd = vRdc * 2 * d / a;
  o.Eta = o.vEd / o.vRd;
  return o;
}

// The perimeter with the largest vEd/vRd over (0, aMax].
TOpsegTemelja KriticniOpseg(const TUlaz& U, double d, double vRdc, double aMax) {
  const auto eta = [&](double a) { return Opseg(U, d, vRdc, a).Eta; };
  const double korak = aMax / KorakaPretrage;
  int najbolji = 1;
  double najveci = eta(korak);
  for (int i = 2; i <= KorakaPretrage; ++i) {
    const double e = eta(i == KorakaPretrage ? aMax : i * korak);
    if (e > najveci) {
      najveci = e;
      najbolji = i;
    }
  }
  double lo = (najbolji - 1) * korak;
  double hi = std::min((najbolji + 1) * korak, aMax);
  double aNajbolji = najbolji == KorakaPretrage ? aMax : najbolji * korak;
  // golden section on the bracket around the largest step
  const double g = (std::sqrt(5.0) - 1) / 2;
  double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
  double e1 = x1 > 0 ? eta(x1) : 0, e2 = eta(x2);
  for (int i = 0; i < 100 && hi - lo > TocnostA; ++i) {
    if (e1 < e2) {
      lo = x1;
      x1 = x2;
      e1 = e2;
      x2 = lo + g * (hi - lo);
      e2 = eta(x2);
    } else {
      hi = x2;
      x2 = x1;
      e2 = e1;
      x1 = hi - g * (hi - lo);
      e1 = x1 > 0 ? eta(x1) : 0;
    }
  }
  const double aSredina = (lo + hi) / 2;
  if (aSredina > 0 && eta(aSredina) > najveci) aNajbolji = aSredina;
  return Opseg(U, d, vRdc, aNajbolji);
}

bool SveKonacnoTemelja(TRez& Rez) {
  const TRezTemelja& t = Rez.Temelj;
  const double v[] = {Rez.d,    Rez.rhoL,  Rez.vRdc,    Rez.vRdMax,  Rez.vEd0,
                      Rez.u0,   t.aMax,    t.aKrit,     t.uKrit,     t.AKrit,
                      t.VEdRed, t.betaKrit, t.vEdKrit,  t.vRdKrit,   t.EtaKrit,
                      t.Wx,     t.Wy,      t.sigmaTla};
  if (std::all_of(std::begin(v), std::end(v), [](double x) { return std::isfinite(x); }))
    return true;
  DodajPoruku(Rez.Greske,
              "Rezultat proračuna temelja nije konačan broj: provjerite ulazne vrijednosti.");
  Rez.Izracunato = false;
  return false;
}

// The checks of a footing with their verdicts: the column face (6.4.5(3)) and
// the critical perimeter (6.50), named by its distance.
std::vector<TProvjera> ProvjereTemelja(const TRez& Rez) {
  const TRezTemelja& t = Rez.Temelj;
  TProvjera lice;
  lice.Vrsta = pvRdMax;
  lice.Naziv = "vRd,max";
  lice.Mjesto = "Rub stupa";
  lice.Omjer = "vEd,0 / vRd,max";
  lice.vEd = Rez.vEd0;
  lice.vRd = Rez.vRdMax;
  lice.Eta = Rez.vRdMax > 0 ? Rez.vEd0 / Rez.vRdMax : 0;
  lice.Zadovoljava = !(Rez.vEd0 > Rez.vRdMax);
  TProvjera opseg;
  opseg.Vrsta = pvRdc;
  opseg.Naziv = "vRd (a = " + FormatBroj(Rez.d > 0 ? t.aKrit / Rez.d : 0, 2) + "d)";
  opseg.Mjesto = "Kritični opseg (a = " + FormatBroj(t.aKrit, 0) + " mm)";
  opseg.Omjer = "vEd / vRd";
  opseg.vEd = t.vEdKrit;
  opseg.vRd = t.vRdKrit;
  opseg.Eta = t.EtaKrit;
  opseg.Zadovoljava = !(t.EtaKrit > 1);
  return {lice, opseg};
}

// One thickness, without the search for hPotrebno.
void ProracunajJednom(const TUlaz& U, TRez& Rez) {
  Rez = TRez{};
  ProvjeriStup(U, Rez.Greske);
  ProvjeriPresjekIMaterijale(U, Rez.Greske);
  ProvjeriTemelj(U, Rez.Greske);
  if (!Rez.Greske.empty()) return;

  TRezTemelja& t = Rez.Temelj;
  t.Postoji = true;
  Rez.VEdN = 1000 * U.VEd;
  Rez.PolaX = SirinaStupaX(U) / 2;
  Rez.PolaY = SirinaStupaY(U) / 2;
  IzracunajStatickuVisinu(U, Rez);
  IzracunajNosivostBetona(U, Rez);

  // full contact: the resultant stays in the kern
  Rez.ex = U.Mx * 1e6 / Rez.VEdN;
  Rez.ey = U.My * 1e6 / Rez.VEdN;
  const double jezgra = std::fabs(Rez.ex) / U.Bx + std::fabs(Rez.ey) / U.By;
  if (!(jezgra <= 1.0 / 6 + 1e-12)) {
    DodajPoruku(Rez.Greske,
                "Temelj nije cijelom površinom u kontaktu s tlom: |ex|/Bx + |ey|/By = " +
                    FormatBroj(jezgra, 3) + " > 1/6 (ex = " + FormatBroj(Rez.ex, 0) +
                    " mm, ey = " + FormatBroj(Rez.ey, 0) +
                    " mm). Povećajte temelj ili smanjite momente.");
    return;
  }

  t.sigmaTla = U.VEd * 1e6 / (U.Bx * U.By);
  Rez.u0 = U.Oblik == obOkrugli ? Pi * U.D : 2 * (U.cx + U.cy);
  // 6.4.4(2): perimeters within 2d, and inside the footing
  t.aMax = std::min({2 * Rez.d, (U.Bx - SirinaStupaX(U)) / 2, (U.By - SirinaStupaY(U)) / 2});

  const TOpsegTemelja o = KriticniOpseg(U, Rez.d, Rez.vRdc, t.aMax);
  t.aKrit = o.a;
  t.uKrit = o.u;
  t.AKrit = o.A;
  t.VEdRed = o.VEdRed;
  t.betaKrit = o.beta;
  t.kx = o.kx;
  t.ky = o.ky;
  t.Wx = o.Wx;
  t.Wy = o.Wy;
  t.vEdKrit = o.vEd;
  t.vRdKrit = o.vRd;
  t.EtaKrit = o.Eta;

  // 6.4.5(3): VEd not reduced, beta of the critical perimeter
  Rez.beta = o.beta;
  Rez.vEd0 = Rez.beta * Rez.VEdN / (Rez.u0 * Rez.d);
  if (!SveKonacnoTemelja(Rez)) return;
  Rez.Izracunato = true;
  t.Provjere = ProvjereTemelja(Rez);
  if (Rez.vEd0 > Rez.vRdMax)
    Rez.Stanje = stPrekoracenVRdMax;
  else if (t.EtaKrit > 1)
    Rez.Stanje = stPovecatiDebljinu;
  else
    Rez.Stanje = stNijePotrebna;
}

}  // namespace

void ProvjeriTemelj(const TUlaz& u, std::string& G) {
  const auto tlocrt = [&](const char* Ime, double B, double Stup) {
    if (!(B >= Stup + 2 * NajmanjiPrepust))
      DodajPoruku(G, std::string("Dimenzija temelja ") + Ime +
                         " mora biti veća od stupa za najmanje 2 · 50 mm (" + Ime + " ≥ " +
                         FormatBroj(Stup + 2 * NajmanjiPrepust, 0) + " mm).");
  };
  tlocrt("Bx", u.Bx, SirinaStupaX(u));
  tlocrt("By", u.By, SirinaStupaY(u));
  if (!(u.h >= 200) || !(u.h <= NajvecaDebljinaTemelja))
    DodajPoruku(G, "Debljina temelja h mora biti u rasponu od 200 do 3000 mm.");
  if (u.Polozaj != poUnutarnji)
    DodajPoruku(G, "Temelj samac računa se s centričnim stupom: položaj stupa mora biti "
                   "unutarnji (6.4.4(2)).");
  if (!u.Otvori.empty())
    DodajPoruku(G, "Temelj se računa bez otvora: otvori (6.4.2(3)) zadaju se samo u ploči.");
  if (u.sr != 0 || u.s0 != 0)
    DodajPoruku(G, "Temelj se ne armira za proboj: razmaci sr i s0 ne zadaju se (moraju biti 0).");
  if (u.sigmaCp != 0)
    DodajPoruku(G, "Naprezanje sigma,cp ne primjenjuje se na temelj (mora biti 0).");
}

void ProracunajTemelj(const TUlaz& Ulaz, TRez& Rez) {
  ProracunajJednom(Ulaz, Rez);
  if (!Rez.Izracunato) return;
  TRezTemelja& t = Rez.Temelj;
  if (t.aMax < 2 * Rez.d)
    DodajPoruku(Rez.Napomene, "Opseg na 2d izlazi izvan temelja: provjereni su opsezi do a = " +
                                  FormatBroj(t.aMax, 0) + " mm.");
  if (Rez.Stanje == stNijePotrebna) {
    t.hPotrebno = Ulaz.h;
    return;
  }
  // the smallest h + n·10 mm, bars and cover kept, with which both checks pass
  TUlaz u = Ulaz;
  TRez r;
  for (int n = 1; Ulaz.h + 10 * n <= NajvecaDebljinaTemelja; ++n) {
    u.h = Ulaz.h + 10 * n;
    ProracunajJednom(u, r);
    if (r.Izracunato && r.Stanje == stNijePotrebna) {
      t.hPotrebno = u.h;
      break;
    }
  }
}

TOpsegTemelja OpsegTemelja(const TUlaz& Ulaz, const TRez& Rez, double a) {
  return Opseg(Ulaz, Rez.d, Rez.vRdc, a);
}
