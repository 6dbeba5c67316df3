/*
 * Writes a pad footing's plain-text summary and its outcome sentences. SazetakTemelja lists the
 * dimensions and d, then the critical perimeter's block, then vRd,max. Next comes one one-way
 * shear block per direction with a positive length, then the largest utilisation and the outcome.
 * A failing footing adds its other failures and the required thickness, and the notes follow.
 */
#include "sazetak_temelja.h"

#include <algorithm>
#include <utility>

#include "engine/tekst/format_broj.h"
#include "engine/provjera.h"
#include "engine/temelj/temelj.h"
#include "report/redovi_sazetka.h"

std::string IshodTemelja(const TRez& Rez) {
  // Only stNijePotrebna counts as passing; every other state gets the failing sentence with the
  // list of failed checks.
  if (Rez.Stanje == stNijePotrebna) return "Temelj zadovoljava na proboj i posmik bez armature.";
  return "NE ZADOVOLJAVA: povećajte debljinu temelja (prekoračeno: " + PopisNeuspjelihTemelja(Rez) + ").";
}

std::string PotrebnaDebljinaTekst(const TRez& Rez) {
  // A positive hPotrebno means a passing thickness was found. Otherwise the sentence cites the
  // largest thickness that was tried.
  if (Rez.Temelj.hPotrebno > 0)
    return "Potrebna debljina temelja (ista armatura i zaštitni sloj): h = " +
           FormatBroj(Rez.Temelj.hPotrebno, 0) + " mm";
  return "Ni debljina od " + FormatBroj(NajvecaDebljinaTemelja, 0) +
         " mm ne zadovoljava: povećajte tlocrt temelja, stup ili razred betona.";
}

std::vector<std::string> SazetakTemelja(const TUlaz& Ulaz, const TRez& Rez) {
  const TRezTemelja& t = Rez.Temelj;
  const TMjerodavnaProvjera m = MjerodavnaProvjeraRezultata(Rez).Vrsta;
  std::vector<std::string> r;
  r.push_back("Temelj samac " + FormatBroj(Ulaz.Bx, 0) + " × " + FormatBroj(Ulaz.By, 0) +
              " × " + FormatBroj(Ulaz.h, 0) + " mm");
  DodajRedak(r, "Statička visina d", 1, Rez.d, "mm");
  DodajRedak(r, "Koef. armiranja rho,l", 5, Rez.rhoL, "");
  DodajRedak(r, "Neto tlak tla VEd/(Bx By)", 1, t.sigmaTla, "kPa");
  DodajRedak(r, "Opseg u0", 0, Rez.u0, "mm");
  DodajRedak(r, "Opsezi do a = 2d", 0, t.aMax, "mm");
  r.emplace_back();
  // The critical distance is shown as a multiple of d; for example, a = 300 mm with d = 200 mm
  // prints 1,50d.
  r.push_back("KRITIČNI OPSEG (a = " + FormatBroj(t.aKrit / Rez.d, 2) + "d)");
  DodajRedak(r, "Razmak a", 1, t.aKrit, "mm");
  DodajRedak(r, "Opseg u", 0, t.uKrit, "mm");
  DodajRedak(r, "Površina unutar opsega A", 0, t.AKrit, "mm²");
  DodajRedak(r, "VEd,red", 1, t.VEdRed, "kN");
  // With a manually entered β, the governing value is printed with both candidates: the computed
  // one and the entered one.
  if (Ulaz.BetaNacin == bnRucno)
    DodajRedak(r, "Beta = max(6.51; ručno)", 3, t.betaKrit,
               "(" + FormatBroj(t.betaIzracunati, 3) + "; " + FormatBroj(Ulaz.BetaRucno, 3) + ")");
  else
    DodajRedak(r, "Beta", 3, t.betaKrit, "");
  DodajRedak(r, "vEd", 3, t.vEdKrit, "MPa");
  DodajRedak(r, "vRd,c", 3, Rez.vRdc, "MPa");
  // η here is the engine's t.EtaKrit and is not recomputed from the two stresses.
  DodajRedak(r, "vRd = vRd,c 2d/a", 3, t.vRdKrit,
             "MPa (η = " + FormatBroj(t.EtaKrit, 2) + ")" + (m == pvRdc ? " ← mjerodavna" : ""));
  r.emplace_back();
  DodajRedak(r, "vEd,0", 3, Rez.vEd0, "MPa");
  DodajRedak(r, "vRd,max", 3, Rez.vRdMax, "MPa" + Eta(Rez.vEd0, Rez.vRdMax, m == pvRdMax));
  for (const auto& [p, os] : {std::pair{&t.PosmikX, "x"}, std::pair{&t.PosmikY, "y"}}) {
    // Skips a direction whose length is not positive, including NaN, so no empty shear block is
    // written.
    if (!(p->l > 0)) continue;
    r.emplace_back();
    r.push_back(std::string("POSMIK NA d OD LICA STUPA, PRESJEK OKOMIT NA ") + os + " (6.2.2)");
    DodajRedak(r, "VEd", 1, p->VEd, "kN");
    DodajRedak(r, "vEd", 3, p->vEd, "MPa");
    // Marks the direction with the larger η; on a tie both directions are marked. For example,
    // with 0,80 in x and 0,60 in y, only x is marked.
    DodajRedak(r, "vRd,c", 3, Rez.vRdc, "MPa" + Eta(p->vEd, Rez.vRdc, m == pvPosmik && !(p->Eta < std::max(t.PosmikX.Eta, t.PosmikY.Eta))));
  }
  r.emplace_back();
  r.push_back("Najveća iskorištenost η = " + EtaTekst(Rez) + " (" + NazivProvjere(Rez) + ")");
  r.push_back(IshodTemelja(Rez));
  for (std::string& red : OstaliNeuspjesi(Rez)) r.push_back(std::move(red));
  if (Rez.Stanje != stNijePotrebna) r.push_back(PotrebnaDebljinaTekst(Rez));
  DodajNapomene(r, Rez.Napomene);
  return r;
}
