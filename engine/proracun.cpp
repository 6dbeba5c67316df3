#include "engine/proracun.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/zajednicko/beta.h"
#include "engine/tekst/format_broj.h"
#include "engine/zajednicko/obris.h"
#include "engine/ploca/otvori.h"
#include "engine/poruke.h"
#include "engine/provjera_ulaza.h"
#include "engine/zajednicko/presjek.h"
#include "engine/provjera.h"
#include "engine/ploca/raspored.h"
#include "engine/ploca/razmak_mozdanika.h"
#include "engine/temelj/temelj.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double NajviseOpsega = 200;

struct TPolje {
  const char* Ime;
  double TRez::*Clan;
};

// Every real field of TRez, in record order, for the finiteness check.
constexpr TPolje Polja[] = {
    {"PolaX", &TRez::PolaX},     {"PolaY", &TRez::PolaY},     {"dx", &TRez::dx},
    {"dy", &TRez::dy},           {"d", &TRez::d},             {"rhoLx", &TRez::rhoLx},
    {"rhoLy", &TRez::rhoLy},     {"rhoL", &TRez::rhoL},       {"asx", &TRez::asx},
    {"asy", &TRez::asy},         {"bEkv", &TRez::bEkv},       {"u0", &TRez::u0},
    {"u1", &TRez::u1},           {"uoutEf", &TRez::uoutEf},   {"rOut", &TRez::rOut},
    {"fcd", &TRez::fcd},         {"fywd", &TRez::fywd},       {"fywdEf", &TRez::fywdEf},
    {"ni", &TRez::ni},           {"beta", &TRez::beta},       {"ex", &TRez::ex},
    {"ey", &TRez::ey},           {"eBeta", &TRez::eBeta},     {"kBeta", &TRez::kBeta},
    {"kBeta2", &TRez::kBeta2},   {"W1", &TRez::W1},           {"W1y", &TRez::W1y},
    {"u1Beta", &TRez::u1Beta},   {"u1Red", &TRez::u1Red},     {"c1", &TRez::c1},
    {"c2", &TRez::c2},           {"xT", &TRez::xT},           {"yT", &TRez::yT},
    {"exT", &TRez::exT},         {"eyT", &TRez::eyT},         {"lRedX", &TRez::lRedX},
    {"lRedY", &TRez::lRedY},     {"VEdN", &TRez::VEdN},       {"vEd0", &TRez::vEd0},
    {"vEd1", &TRez::vEd1},       {"vRdMax", &TRez::vRdMax},   {"k", &TRez::k},
    {"CRdc", &TRez::CRdc},       {"vMin", &TRez::vMin},       {"vRdcRho", &TRez::vRdcRho},
    {"vRdc", &TRez::vRdc},       {"kMaxVRdc", &TRez::kMaxVRdc},
    {"sr", &TRez::sr},           {"s0", &TRez::s0},
    {"Asw1", &TRez::Asw1},       {"AswPot", &TRez::AswPot},   {"AswMin", &TRez::AswMin},
    {"AswUsv", &TRez::AswUsv},   {"vRdcs", &TRez::vRdcs},     {"stIn", &TRez::stIn},
    {"stOut", &TRez::stOut},     {"stInMax", &TRez::stInMax}, {"stOutMax", &TRez::stOutMax},
    {"stMin", &TRez::stMin},     {"sMozdanika", &TRez::sMozdanika},
    {"rZadnji", &TRez::rZadnji}, {"rZadnjiMin", &TRez::rZadnjiMin},
    {"aRub", &TRez::aRub},       {"VisinaSipke", &TRez::VisinaSipke},
    {"u0Puni", &TRez::u0Puni},   {"u1Puni", &TRez::u1Puni},   {"uOutPuni", &TRez::uOutPuni},
    {"u1BetaPuni", &TRez::u1BetaPuni},
};

bool SegmentKonacan(const TSegment& s) {
  const double v[] = {s.X1, s.Y1, s.X2, s.Y2, s.Nx, s.Ny, s.Xc, s.Yc, s.R, s.Kut1, s.Kut2};
  return std::all_of(std::begin(v), std::end(v), [](double x) { return std::isfinite(x); });
}

// Huge inputs can overflow a result to infinity or NaN; such a result must
// never be shown as a design. Returns false after naming the offenders in Greske.
bool SveKonacno(TRez& Rez) {
  std::string imena;
  auto dodaj = [&imena](const char* ime) {
    if (!imena.empty()) imena += ", ";
    imena += ime;
  };
  for (const TPolje& p : Polja)
    if (!std::isfinite(Rez.*p.Clan)) dodaj(p.Ime);
  const int broj = std::clamp<int>(Rez.BrojSegmenata, 0, MaxSegmenata);
  if (!std::all_of(Rez.Obris.begin(), Rez.Obris.begin() + broj, SegmentKonacan)) dodaj("Obris");
  if (!std::all_of(Rez.Opsezi.begin(), Rez.Opsezi.end(), [](double x) { return std::isfinite(x); }))
    dodaj("Opsezi");
  if (!std::all_of(Rez.Krakovi.begin(), Rez.Krakovi.end(),
                   [](const TKrak& k) { return std::isfinite(k.Param); }))
    dodaj("Krakovi");
  if (imena.empty()) return true;
  DodajPoruku(Rez.Greske,
              "Rezultat proračuna nije konačan broj: provjerite ulazne vrijednosti (" + imena + ").");
  Rez.Izracunato = false;
  return false;
}

// Radial spacing sr of the rows and distance s0 of the first row (9.4.3(1), Figure 9.10).
// Returns false after an error in Greske.
bool OdrediRazmake(const TUlaz& Ulaz, TRez& Rez) {
  const double d = Rez.d;
  const bool srAutomatski = !(Ulaz.sr > 0);
  Rez.sr = srAutomatski ? 5 * std::floor(0.75 * d / 5) : Ulaz.sr;
  Rez.s0 = Ulaz.s0 > 0 ? Ulaz.s0 : 5 * std::floor(0.5 * d / 5);

  if (Rez.sr > 0.75 * d + 1e-6)
    DodajPoruku(Rez.Greske, "Zadani radijalni razmak sr ne smije biti veći od 0,75 d = " +
                                FormatBroj(0.75 * d, 0) + " mm (9.4.3).");
  else if (srAutomatski && Rez.sr <= 0)
    // 0.75d below one 5 mm step: no row spacing to round down to
    DodajPoruku(Rez.Greske,
                "Statička visina je premala za automatski radijalni razmak sr (0,75 d < 5 mm).");
  if (Rez.s0 > 0.5 * d + 1e-6 || Rez.s0 < 0.3 * d - 1e-6)
    DodajPoruku(Rez.Greske, "Zadani razmak s0 mora biti između 0,3 d = " +
                                FormatBroj(0.3 * d, 0) + " mm i 0,5 d = " + FormatBroj(0.5 * d, 0) +
                                " mm (9.4.3).");
  return Rez.Greske.empty();
}

// Required area per perimeter, the rows and the spacing limits.
// Returns false after an error in Greske.
bool OdrediOpsege(const TUlaz& Ulaz, TRez& Rez) {
  const double d = Rez.d;
  // 6.52 solved for Asw, sin(alpha) = 1
  Rez.AswPot = (Rez.vEd1 - 0.75 * Rez.vRdc) * Rez.sr * Rez.u1 / (1.5 * Rez.fywdEf);
  // the last row lies no further than 1.5d inside uout,ef (9.4.3(4)); at least two rows
  Rez.rZadnjiMin = std::max(Rez.rOut - 1.5 * d, Rez.s0 + Rez.sr);
  if (!SveKonacno(Rez)) return false;
  const double broj = std::max(2.0, std::ceil((Rez.rZadnjiMin - Rez.s0) / Rez.sr - 1e-9) + 1);
  // Checked before anything is allocated; also catches NaN.
  if (!(broj <= NajviseOpsega)) {
    DodajPoruku(Rez.Greske,
                "Broj opsega armature bio bi veći od 200: povećajte radijalni razmak sr.");
    return false;
  }
  Rez.BrojOpsega = static_cast<int>(broj);
  Rez.Opsezi.resize(Rez.BrojOpsega);
  for (int i = 0; i < Rez.BrojOpsega; ++i) Rez.Opsezi[i] = Rez.s0 + i * Rez.sr;
  Rez.rZadnji = Rez.Opsezi.back();
  Rez.stInMax = 1.5 * d;
  Rez.stOutMax = 2 * d;
  // rails keep the cover plus half a bar, and at least 50 mm, from a free slab edge
  Rez.aRub = std::max(Ulaz.fiSw / 2 + Ulaz.c, 50.0);
  return SveKonacno(Rez);
}

// Tension (sigma_cp < 0) lowers vRd,c through k1 sigma_cp; at 0 or below
// there is no resistance to divide by. Returns false after an error in Greske.
bool VRdcPozitivan(const TUlaz& Ulaz, TRez& Rez) {
  if (!(Rez.vRdc <= 0)) return true;
  DodajPoruku(Rez.Greske, "Vlačno naprezanje u ploči sigma,cp = " + FormatBroj(Ulaz.sigmaCp, 2) +
                              " MPa toliko je veliko da nosivost vRd,c nije veća od 0 (6.47).");
  return false;
}

// 6.4.5(1) with A1:2014: with punching reinforcement vEd,1 <= kmax · vRd,c.
// Returns false after setting the outcome and its note.
bool UnutarKMax(TRez& Rez) {
  if (!(Rez.vEd1 > Rez.kMaxVRdc)) return true;
  Rez.Stanje = stPrekoracenKMax;
  DodajPoruku(Rez.Napomene,
              "Naprezanje vEd,1 veće je od kmax · vRd,c (6.4.5(1)): armatura za proboj ne može "
              "preuzeti toliku silu; povećajte debljinu ploče ili razred betona.");
  return false;
}

// 9.3.2(1): a slab with shear reinforcement is at least 200 mm deep.
// Returns false after setting the outcome and its note.
bool DovoljnoDebela(const TUlaz& Ulaz, TRez& Rez) {
  if (Ulaz.h >= 200) return true;
  Rez.Stanje = stNemaRasporeda;
  Rez.PretankaPloca = true;
  DodajPoruku(Rez.Napomene, NapomenaPretankaPloca);
  return false;
}

void ProracunajStup(const TUlaz& Ulaz, TRez& Rez) {
  Rez = TRez{};

  ProvjeriUlaz(Ulaz, Rez);
  if (!Rez.Greske.empty()) return;

  Rez.VEdN = 1000 * Ulaz.VEd;

  if (Ulaz.Oblik == obOkrugli) {
    Rez.PolaX = Ulaz.D / 2;
    Rez.PolaY = Ulaz.D / 2;
    // side of the square with the circle's perimeter
    Rez.bEkv = pi * Ulaz.D / 4;
  } else {
    Rez.PolaX = Ulaz.cx / 2;
    Rez.PolaY = Ulaz.cy / 2;
  }

  IzracunajStatickuVisinu(Ulaz, Rez);
  IzracunajNosivostBetona(Ulaz, Rez);
  Rez.fywd = Ulaz.fywk / Ulaz.gamaS;
  // 6.4.5(1): fywd,ef = 250 + 0.25d <= fywd
  Rez.fywdEf = std::min(250 + 0.25 * Rez.d, Rez.fywd);

  int brojSegmenata = 0;
  IzgradiObris(Ulaz.Oblik, Ulaz.Polozaj, Ulaz.cx, Ulaz.cy, Ulaz.D, Ulaz.ax, Ulaz.ay, Rez.Obris,
               brojSegmenata, Rez.Zatvoren);
  Rez.BrojSegmenata = brojSegmenata;
  Rez.u1 = DuljinaOpsega(Rez.Obris.data(), Rez.BrojSegmenata, 2 * Rez.d);
  IzracunajU0(Ulaz, Rez);
  if (!SveKonacno(Rez)) return;

  if (Ulaz.Polozaj != poUnutarnji) {
    ProvjeriPrepust(Ulaz, Rez);
    if (!Rez.Greske.empty()) return;
    ProvjeriRubnuUdaljenost(Ulaz, Rez);
  }
  if (!UzmiOtvore(Ulaz, Rez)) return;

  IzracunajBeta(Ulaz, Rez);

  if (Ulaz.BetaNacin == bnIzMomenata && Rez.BetaSlucaj == bsBezMomenta)
    DodajPoruku(Rez.Napomene,
                "Momenti su jednaki nuli pa je beta = 1,0. Provjerite stvarni ekscentricitet ili "
                "odaberite približne vrijednosti (sl. 6.21N).");
  if (Ulaz.Oblik == obOkrugli && Ulaz.Polozaj != poUnutarnji && Ulaz.BetaNacin == bnIzMomenata)
    DodajPoruku(Rez.Napomene,
                "EN 1992-1-1 ne daje izraz za beta kod okruglog rubnog ili kutnog stupa; korišten "
                "je ekvivalentni kvadrat jednakog opsega.");
  if (Ulaz.BetaNacin == bnPriblizno)
    DodajPoruku(Rez.Napomene,
                "Približne vrijednosti beta vrijede samo za pridržane sustave kod kojih se susjedni "
                "rasponi ne razlikuju više od 25 % (6.4.3(6)).");
  // An edge or corner column's eccentricity is never nil: a hand value below
  // the approximate one wants a calculation behind it.
  if (Ulaz.BetaNacin == bnRucno && Ulaz.Polozaj != poUnutarnji &&
      Ulaz.BetaRucno < PribliznaBeta(Ulaz.Polozaj))
    DodajPoruku(Rez.Napomene,
                "Ručno zadani beta = " + FormatBroj(Ulaz.BetaRucno, 2) + " manji je od približne "
                "vrijednosti " + FormatBroj(PribliznaBeta(Ulaz.Polozaj), 2) +
                (Ulaz.Polozaj == poRubni ? " za rubni" : " za kutni") +
                " stup (6.4.3(6), sl. 6.21N): provjerite ga proračunom ekscentriciteta.");

  // 6.38 at the column face (u0 of 6.4.5(3)) and on u1
  Rez.vEd0 = Rez.beta * Rez.VEdN / (Rez.u0 * Rez.d);
  Rez.vEd1 = Rez.beta * Rez.VEdN / (Rez.u1 * Rez.d);
  Rez.kMaxVRdc = Ulaz.kMax * Rez.vRdc;
  if (!VRdcPozitivan(Ulaz, Rez)) return;

  // 6.54: the perimeter beyond which no reinforcement is needed
  Rez.uoutEf = Rez.beta * Rez.VEdN / (Rez.vRdc * Rez.d);
  Rez.rOut = UdaljenostZaDuljinu(Rez, Rez.uoutEf);
  if (!VanjskiOpsegSOtvorima(Rez)) return;
  if (!SveKonacno(Rez)) return;

  Rez.Izracunato = true;
  Rez.VisinaSipke = Ulaz.h - 2 * Ulaz.c;

  // Every check that applies is made, so that each failing one is named; the
  // governing one decides the outcome (OdrediMjerodavnuProvjeru).
  const bool uzRub = Rez.vEd0 > Rez.vRdMax;
  if (uzRub) {
    Rez.Stanje = stPrekoracenVRdMax;
    DodajPoruku(Rez.Napomene,
                "Prekoračena je najveća nosivost uz rub stupa: povećajte debljinu ploče, razred "
                "betona ili dimenzije stupa.");
  }
  if (!(Rez.vEd1 > Rez.vRdc)) {
    if (!uzRub) Rez.Stanje = stNijePotrebna;
    SveKonacno(Rez);
    return;
  }
  if (!UnutarKMax(Rez) || uzRub) {
    SveKonacno(Rez);
    return;
  }
  Rez.Stanje = stPotrebna;

  if (!OdrediRazmake(Ulaz, Rez)) {
    Rez.Izracunato = false;
    return;
  }
  if (!OdrediOpsege(Ulaz, Rez)) {
    Rez.Izracunato = false;
    return;
  }

  if (!DovoljnoDebela(Ulaz, Rez)) {
    SveKonacno(Rez);
    return;
  }
  OdaberiRaspored(Ulaz, Rez);
  ProvjeriRazmakMozdanika(Ulaz, Rez);
  SveKonacno(Rez);
}

}  // namespace

void Proracunaj(const TUlaz& Ulaz, TRez& Rez) {
  if (Ulaz.Element == elTemelj)
    ProracunajTemelj(Ulaz, Rez);
  else
    ProracunajStup(Ulaz, Rez);
  if (Rez.Izracunato) OdrediMjerodavnuProvjeru(Rez);
}
