/*
 * Checks a pad footing under a centric column for punching and one-way shear. ProvjeriTemelj
 * validates the input. ProracunajJednom computes depths, resistances and eccentricities, rejects
 * loads outside the kern, takes the critical perimeter from KriticniOpsegTemelja, and adds the
 * column-face check and the two one-way shear sections. It then picks the governing ratio and the
 * state. ProracunajTemelj runs it once, adds notes, and when a check fails reruns it on a copy of
 * the input with h raised in 10 mm steps to find hPotrebno.
 */
#include "engine/temelj/temelj.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/zajednicko/beta.h"
#include "engine/tekst/format_broj.h"
#include "engine/poruke.h"
#include "engine/provjera_ulaza.h"
#include "engine/zajednicko/presjek.h"

namespace {

constexpr double Pi = std::numbers::pi;

// The column stands at least 50 mm inside every edge of the footing.
constexpr double NajmanjiPrepust = 50;

double SirinaStupaX(const TUlaz& u) { return u.Oblik == obOkrugli ? u.D : u.cx; }
double SirinaStupaY(const TUlaz& u) { return u.Oblik == obOkrugli ? u.D : u.cy; }

// 6.2.2 on the section at d from the column face across the whole width, loaded
// by the net soil pressure over the length beyond it, on the side the
// eccentricity e raises; vRd,c and vmin as for punching.
TPosmikTemelja Posmik(double B, double Sirina, double Pola, double e, double Sigma, double d,
                      double vRdc) {
  TPosmikTemelja p;
  // Length of the strip beyond the section: B = 2000, Pola = 200, d = 500 give l = 300. When l is
  // not positive the section lies outside the footing; p keeps l = 0, and ProvjereTemelja skips
  // it.
  const double l = B / 2 - Pola - d;
  if (!(l > 0)) return p;
  p.l = l;
  p.b = Sirina;
  // the linear pressure's mean over the strip: its value at the strip's middle
  p.sigma = Sigma * (1 + 12 * std::fabs(e) * (B / 2 - l / 2) / (B * B));
  // Pressure in kN/m² times an area in mm² times 1e-6 gives kN; the next line turns it into N/mm².
  p.VEd = p.sigma * p.b * p.l * 1e-6;
  p.vEd = p.VEd * 1000 / (p.b * d);
  p.Eta = p.vEd / vRdc;
  return p;
}

// A NaN or infinity anywhere, for example from a zero divisor, records one error and clears
// Izracunato. ProracunajJednom then returns without setting it, so the hPotrebno search treats
// that thickness as failing.
bool SveKonacnoTemelja(TRez& Rez) {
  const TRezTemelja& t = Rez.Temelj;
  const double v[] = {Rez.dx,       Rez.dy,       Rez.d,        Rez.asx,      Rez.asy,
                      Rez.rhoLx,    Rez.rhoLy,    Rez.rhoL,     Rez.k,        Rez.vMin,
                      Rez.vRdcRho,  Rez.vRdc,     Rez.vRdMax,   Rez.vEd0,     Rez.ex,
                      Rez.ey,       Rez.u0,       t.aMax,       t.aKrit,      t.uKrit,
                      t.AKrit,      t.VEdRed,     t.betaKrit,   t.vEdKrit,    t.vRdKrit,
                      t.EtaKrit,    t.Wx,         t.Wy,         t.sigmaTla,   t.PosmikX.VEd,
                      t.PosmikX.Eta, t.PosmikY.VEd, t.PosmikY.Eta, t.Eta};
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
  // A zero vRd,max gives ratio 0 rather than a division by zero.
  lice.Eta = Rez.vRdMax > 0 ? Rez.vEd0 / Rez.vRdMax : 0;
  lice.Zadovoljava = !(Rez.vEd0 > Rez.vRdMax);
  TProvjera opseg;
  opseg.Vrsta = pvRdc;
  // aKrit = 540 mm with d = 500 mm is named as 1.08d to two decimals.
  opseg.Naziv = "vRd (a = " + FormatBroj(Rez.d > 0 ? t.aKrit / Rez.d : 0, 2) + "d)";
  opseg.Mjesto = "Kritični opseg (a = " + FormatBroj(t.aKrit, 0) + " mm)";
  opseg.Omjer = "vEd / vRd";
  opseg.vEd = t.vEdKrit;
  opseg.vRd = t.vRdKrit;
  opseg.Eta = t.EtaKrit;
  opseg.Zadovoljava = !(t.EtaKrit > 1);
  std::vector<TProvjera> p{lice, opseg};
  // 6.2.2: one-way shear on the sections at d from the faces that lie inside the footing
  for (const auto& [s, os] : {std::pair{&t.PosmikX, "x"}, std::pair{&t.PosmikY, "y"}}) {
    // Posmik left l at 0 for a section outside the footing, so no check is listed for it.
    if (!(s->l > 0)) continue;
    TProvjera posmik;
    posmik.Vrsta = pvPosmik;
    posmik.Naziv = "posmik (6.2.2)";
    posmik.Mjesto = "Posmik na d od lica, presjek okomit na " + std::string(os);
    posmik.Omjer = "vEd / vRd,c";
    posmik.vEd = s->vEd;
    posmik.vRd = Rez.vRdc;
    posmik.Eta = s->Eta;
    posmik.Zadovoljava = !(s->Eta > 1);
    p.push_back(posmik);
  }
  return p;
}

// One thickness, without the search for hPotrebno.
void ProracunajJednom(const TUlaz& U, TRez& Rez) {
  // Cleared because ProracunajTemelj reuses one TRez for every thickness it tries.
  Rez = TRez{};
  ProvjeriStup(U, Rez.Greske);
  ProvjeriPresjekIMaterijale(U, Rez.Greske);
  ProvjeriTemelj(U, Rez.Greske);
  // Any message from the three validators stops the run before any calculation, so Postoji stays
  // false.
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
  // kNm·1e6 over N gives mm: Mx = 100 kNm with VEd = 1000 kN gives ex = 100 mm.
  Rez.ey = U.My * 1e6 / Rez.VEdN;
  const double jezgra = std::fabs(Rez.ex) / U.Bx + std::fabs(Rez.ey) / U.By;
  // The negated test also rejects NaN, as from VEd = 0; 1e-12 lets a resultant exactly on the kern
  // boundary pass.
  if (!(jezgra <= 1.0 / 6 + 1e-12)) {
    DodajPoruku(Rez.Greske,
                "Temelj nije cijelom površinom u kontaktu s tlom: |ex|/Bx + |ey|/By = " +
                    FormatBroj(jezgra, 3) + " > 1/6 (ex = " + FormatBroj(Rez.ex, 0) +
                    " mm, ey = " + FormatBroj(Rez.ey, 0) +
                    " mm). Povećajte temelj ili smanjite momente.");
    return;
  }

  // Mean pressure in kN/m²; Posmik raises it for the eccentricity.
  t.sigmaTla = U.VEd * 1e6 / (U.Bx * U.By);
  // Column perimeter u0, used with the unreduced VEd at the face.
  Rez.u0 = U.Oblik == obOkrugli ? Pi * U.D : 2 * (U.cx + U.cy);
  // 6.4.4(2): perimeters within 2d, cut at the footing's edges
  t.aMax = 2 * Rez.d;

  // The search spans (0, 2d]; perimeters that cross an edge are cut inside it instead of
  // shortening aMax.
  const TOpsegTemelja o = KriticniOpsegTemelja(U, Rez.d, Rez.vRdc);
  t.aKrit = o.a;
  t.uKrit = o.u;
  t.AKrit = o.A;
  t.VEdRed = o.VEdRed;
  t.betaKrit = o.beta;
  t.betaIzracunati = o.betaIzracunati;
  t.Odrezan = o.Odrezan;
  t.kx = o.kx;
  t.ky = o.ky;
  t.Wx = o.Wx;
  t.Wy = o.Wy;
  t.vEdKrit = o.vEd;
  t.vRdKrit = o.vRd;
  t.EtaKrit = o.Eta;

  // 6.4.5(3): VEd not reduced, beta of the critical perimeter
  Rez.beta = o.beta;
  // The full VEd in N over u0·d gives N/mm², compared with vRd,max.
  Rez.vEd0 = Rez.beta * Rez.VEdN / (Rez.u0 * Rez.d);

  // The x section spans the width By and the overhang runs along Bx with ex; the y call swaps the
  // sides.
  t.PosmikX = Posmik(U.Bx, U.By, Rez.PolaX, Rez.ex, t.sigmaTla, Rez.d, Rez.vRdc);
  t.PosmikY = Posmik(U.By, U.Bx, Rez.PolaY, Rez.ey, t.sigmaTla, Rez.d, Rez.vRdc);

  // the largest utilisation, the first of equals in the order of the checks
  const double eta0 = Rez.vEd0 / Rez.vRdMax;
  const double etaPosmik = std::max(t.PosmikX.Eta, t.PosmikY.Eta);
  // Strict comparisons keep the earlier check on a tie, and Mjerodavna names the check that set
  // t.Eta.
  t.Eta = eta0;
  t.Mjerodavna = pvRdMax;
  if (t.EtaKrit > t.Eta) t.Eta = t.EtaKrit, t.Mjerodavna = pvRdc;
  if (etaPosmik > t.Eta) t.Eta = etaPosmik, t.Mjerodavna = pvPosmik;

  // Provjere and Stanje are only set for a fully finite result.
  if (!SveKonacnoTemelja(Rez)) return;
  Rez.Izracunato = true;
  t.Provjere = ProvjereTemelja(Rez);
  // An exceeded vRd,max outranks a failing perimeter or shear section, which only ask for a
  // thicker footing.
  if (Rez.vEd0 > Rez.vRdMax)
    Rez.Stanje = stPrekoracenVRdMax;
  else if (t.EtaKrit > 1 || etaPosmik > 1)
    Rez.Stanje = stPovecatiDebljinu;
  else
    Rez.Stanje = stNijePotrebna;
}

}  // namespace

// Every rule is tested, so several messages can be appended in one call.
void ProvjeriTemelj(const TUlaz& u, std::string& G) {
  const auto tlocrt = [&](const char* Ime, double B, double Stup) {
    // The negated comparison also flags NaN. The upper bound is tested only once the lower one
    // holds, so one dimension gives at most one message.
    if (!(B >= Stup + 2 * NajmanjiPrepust))
      DodajPoruku(G, std::string("Dimenzija temelja ") + Ime +
                         " mora biti veća od stupa za najmanje 2 · 50 mm (" + Ime + " ≥ " +
                         FormatBroj(Stup + 2 * NajmanjiPrepust, 0) + " mm).");
    else if (!(B <= NajvecaDimenzijaTemelja))
      DodajPoruku(G, std::string("Dimenzija temelja ") + Ime + " ne smije biti veća od " +
                         FormatBroj(NajvecaDimenzijaTemelja, 0) + " mm.");
  };
  tlocrt("Bx", u.Bx, SirinaStupaX(u));
  tlocrt("By", u.By, SirinaStupaY(u));
  // The negated comparisons also reject NaN.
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
  // 8.2(2): the clear distance between bars at least the bar's diameter and 20 mm
  const auto razmak = [&](const char* Ime, double Fi, double Razmak) {
    // Smallest centre spacing: Ø12 needs 12 + 20 = 32 mm, Ø25 needs 25 + 25 = 50 mm.
    const double najmanji = Fi + std::max(Fi, 20.0);
    // A zero diameter or spacing skips the check.
    if (Fi > 0 && Razmak > 0 && !(Razmak >= najmanji))
      DodajPoruku(G, std::string("Razmak šipki ") + Ime + " = " + FormatBroj(Razmak, 0) +
                         " mm premalen je za Ø" + FormatBroj(Fi, 0) + ": najmanje Ø + max(Ø; 20 mm) = " +
                         FormatBroj(najmanji, 0) + " mm (8.2(2)).");
  };
  razmak("sx", u.fix, u.sx);
  razmak("sy", u.fiy, u.sy);
  // a typed beta is a lower bound of that of 6.51
  if (u.BetaNacin == bnRucno && !(u.BetaRucno >= 1.0))
    DodajPoruku(G, "Ručno zadani beta mora biti najmanje 1,0.");
}

void ProracunajTemelj(const TUlaz& Ulaz, TRez& Rez) {
  ProracunajJednom(Ulaz, Rez);
  if (!Rez.Izracunato) return;
  TRezTemelja& t = Rez.Temelj;
  // The smaller overhang: Bx = 1600, cx = 400 give 600, By = 2000, cy = 400 give 800, so 600. With
  // 2d = 1000 the note is added.
  const double prepust = std::min((Ulaz.Bx - SirinaStupaX(Ulaz)) / 2, (Ulaz.By - SirinaStupaY(Ulaz)) / 2);
  if (prepust < t.aMax)
    DodajPoruku(Rez.Napomene, "Opsezi dalje od a = " + FormatBroj(prepust, 0) +
                                  " mm od lica stupa izlaze izvan temelja: uzet je njihov dio unutar "
                                  "temelja, bez tlaka tla unutar njega (kao uz slobodni rub, sl. 6.15).");
  // Compares the typed beta with the one computed at the critical perimeter.
  if (Ulaz.BetaNacin == bnRucno)
    DodajPoruku(Rez.Napomene,
                t.betaIzracunati < Ulaz.BetaRucno
                    ? "Ručno zadani beta = " + FormatBroj(Ulaz.BetaRucno, 3) +
                          " veći je od izračunatog iz momenata (" + FormatBroj(t.betaIzracunati, 3) +
                          ") pa je uzet."
                    : "Ručno zadani beta = " + FormatBroj(Ulaz.BetaRucno, 3) +
                          " nije veći od izračunatog iz momenata (6.51) pa je uzet izračunati.");
  // A passing footing needs no search: hPotrebno is the given h.
  if (Rez.Stanje == stNijePotrebna) {
    t.hPotrebno = Ulaz.h;
    return;
  }
  // the smallest h + n·10 mm, and at last 3000 mm, bars and cover kept, with
  // which every check passes
  TUlaz u = Ulaz;
  TRez r;
  // The condition uses the previous h, so the last step is clamped to exactly 3000. With h = 2995
  // only 3000 is tried. If no thickness passes, the search leaves hPotrebno unset.
  for (int n = 1; Ulaz.h + 10 * (n - 1) < NajvecaDebljinaTemelja; ++n) {
    u.h = std::min(Ulaz.h + 10 * n, NajvecaDebljinaTemelja);
    ProracunajJednom(u, r);
    // Izracunato is needed too: a thickness whose input is rejected leaves Stanje at its reset
    // value.
    if (r.Izracunato && r.Stanje == stNijePotrebna) {
      t.hPotrebno = u.h;
      break;
    }
  }
}

// Rez must already hold d and vRd,c from a run of ProracunajTemelj.
TOpsegTemelja OpsegTemelja(const TUlaz& Ulaz, const TRez& Rez, double a) {
  return OpsegNaUdaljenosti(Ulaz, Rez.d, Rez.vRdc, a);
}

std::vector<std::string> NeuspjeleProvjereTemelja(const TRez& Rez) {
  std::vector<std::string> r;
  const TRezTemelja& t = Rez.Temelj;
  // Returns nothing for a footing that was not calculated. The tests below mirror those that set
  // Stanje in ProracunajJednom.
  if (!t.Postoji || !Rez.Izracunato) return r;
  if (Rez.vEd0 > Rez.vRdMax) r.emplace_back("vRd,max uz rub stupa");
  if (t.EtaKrit > 1)
    r.push_back("kritični opseg (a = " + FormatBroj(Rez.d > 0 ? t.aKrit / Rez.d : 0, 2) + "d)");
  if (std::max(t.PosmikX.Eta, t.PosmikY.Eta) > 1) r.emplace_back("posmik na d od lica stupa (6.2.2)");
  return r;
}

std::string PopisNeuspjelihTemelja(const TRez& Rez) {
  std::string t;
  // Joins the names with ", " and no trailing separator.
  for (const std::string& p : NeuspjeleProvjereTemelja(Rez)) t += (t.empty() ? "" : ", ") + p;
  return t;
}
