/*
 * Builds a slab's plain-text summary and the short outcome texts that other outputs reuse.
 * SazetakPloce writes aligned value lines through DodajRedak. The governing check, looked up once,
 * marks exactly the one utilisation it matches. It then branches on Rez.Stanje for the outcome.
 * The layout texts derive their exceptions from Rez.Krakovi: rails that carry fewer rows than
 * Rez.BrojOpsega (shortened beside an opening), and rails whose first row is after the first
 * (starting farther out at a corner).
 */
#include "sazetak.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/tekst/format_broj.h"
#include "engine/ploca/raspored.h"
#include "engine/provjera.h"
#include "engine/tekst/sklonidba.h"
#include "report/redovi_sazetka.h"
#include "report/tablice.h"
#include "report/poglavlje_otvori.h"

namespace {

void DodajSpecifikaciju(std::vector<std::string>& r, const TSpecifikacija& s) {
  // No schedule, no lines: not even the heading is written.
  if (!s.Postoji) return;
  r.emplace_back();
  r.emplace_back("SPECIFIKACIJA");
  const bool Vilice = s.Vrsta == vaVilice;
  r.push_back(std::string(Vilice ? "Vilice" : "Moždanici") + " Ø" + FormatBroj(s.Promjer, 0) +
              ", visina " + FormatBroj(s.Visina, 0) + " mm");
  // The rails-per-row × rows line applies only to a vilice schedule; a moždanici schedule goes
  // straight to its rail types.
  if (Vilice)
    r.push_back(BrojIImenica(s.KrakovaURedu, ImKrak) + " u redu × " + BrojIImenica(s.Redova, ImRed));
  for (const TTipKraka& t : s.Tipovi)
    r.push_back(BrojIImenica(t.Komada, ImKrak) + " po " + BrojIImenica(t.Sipki, ImMozdanik) +
                ", s0 " + FormatBroj(t.s0, 0) + ", sr " + FormatBroj(t.sr, 0) + ", L " +
                FormatBroj(t.Duljina, 0) + " mm");
  DodajRedak(r, Vilice ? "Ukupno krakova vilica" : "Ukupno moždanika", 0,
             static_cast<double>(s.Ukupno), "kom");
  DodajRedak(r, "Masa (7850 kg/m3)", 2, s.Masa, "kg");
}

}  // namespace

std::vector<std::string> SazetakPloce(const TRez& Rez, const TSpecifikacija& Iskaz) {
  // Read once, so each Eta call below marks the governing check only when its own kind matches.
  const TMjerodavnaProvjera m = MjerodavnaProvjeraRezultata(Rez).Vrsta;
  std::vector<std::string> r;
  DodajRedak(r, "Statička visina d", 1, Rez.d, "mm");
  DodajRedak(r, "Koef. armiranja rho,l", 5, Rez.rhoL, "");
  DodajRedak(r, "Opseg u0", 0, Rez.u0, "mm");
  DodajRedak(r, "Opseg u1 (2d)", 0, Rez.u1, "mm");
  // The full u1 and the per-opening reductions appear only when there are openings.
  if (!Rez.Otvori.empty()) {
    DodajRedak(r, "Opseg u1 bez otvora", 0, Rez.u1Puni, "mm");
    OtvoriUSazetku(Rez, r);
  }
  DodajRedak(r, "Beta", 3, Rez.beta, "");
  r.emplace_back();
  DodajRedak(r, "vEd,0", 3, Rez.vEd0, "MPa");
  DodajRedak(r, "vRd,max", 3, Rez.vRdMax, "MPa" + Eta(Rez.vEd0, Rez.vRdMax, m == pvRdMax));
  DodajRedak(r, "vEd,1", 3, Rez.vEd1, "MPa");
  DodajRedak(r, "vRd,c", 3, Rez.vRdc, "MPa" + Eta(Rez.vEd1, Rez.vRdc, m == pvRdc));
  // 6.4.5(1): vEd,1 stays within kmax vRd,c once reinforcement is needed; with a
  // layout the line follows vRd,cs
  const auto kMax = [&] {
    DodajRedak(r, "kmax·vRd,c", 3, Rez.kMaxVRdc, "MPa" + Eta(Rez.vEd1, Rez.kMaxVRdc, m == pvKMax));
  };
  // Outside the reinforced state, the kmax line appears only when vEd,1 exceeds vRd,c and a limit
  // exists. In the reinforced state it is written after vRd,cs in the switch, so it is never
  // printed twice.
  if (Rez.Stanje != stPotrebna && Rez.vEd1 > Rez.vRdc && Rez.kMaxVRdc > 0) kMax();
  r.emplace_back();

  switch (Rez.Stanje) {
    case stNijePotrebna:
      r.emplace_back("Armatura za proboj nije potrebna.");
      break;
    case stPotrebna: {
      DodajRedak(r, "Opseg uout", 0, Rez.uoutEf, "mm");
      DodajRedak(r, "Udaljenost uout od stupa", 0, Rez.rOut, "mm");
      DodajRedak(r, "Razmak sr", 0, Rez.sr, "mm");
      DodajRedak(r, "Razmak s0", 0, Rez.s0, "mm");
      DodajRedak(r, "Asw potrebno / opseg", 0, Rez.AswPot, "mm²");
      DodajRedak(r, "Asw provedeno / opseg", 0, Rez.AswUsv, "mm²");
      DodajRedak(r, "vRd,cs", 3, Rez.vRdcs, "MPa" + Eta(Rez.vEd1, Rez.vRdcs, m == pvRdcs));
      kMax();
      r.emplace_back();
      // rails shortened beside an opening, or starting farther out at a corner
      r.push_back("Usvojeno: " + OpisBrojaSipki(Rez) + " = " + std::to_string(BrojSipki(Rez)) + " kom");
      DodajSpecifikaciju(r, Iskaz);
      break;
    }
    case stPrekoracenVRdMax:
    case stPrekoracenKMax:
    case stNemaRasporeda:
      r.push_back("NE ZADOVOLJAVA: " + RazlogNeuspjeha(Rez));
      for (std::string& red : OstaliNeuspjesi(Rez)) r.push_back(std::move(red));
      break;
    // Writes no outcome here; the footing path builds its own summary instead.
    case stPovecatiDebljinu:  // a footing's, summarised by SazetakTemelja
      break;
  }
  DodajNapomene(r, Rez.Napomene);
  return r;
}

double IskoristenostU1(const TRez& Rez) {
  if (Rez.Temelj.Postoji) return Rez.Temelj.EtaKrit;
  // With reinforcement, vEd,1 is measured against vRd,cs; in every other state against vRd,c.
  return OmjerIskoristenosti(Rez.vEd1, Rez.Stanje == stPotrebna ? Rez.vRdcs : Rez.vRdc);
}

double Iskoristenost(const TRez& Rez) { return NajvecaIskoristenost(Rez); }

// Every state other than the two passing ones, including the footing states, reads as failing.
std::string IshodTekst(const TRez& Rez) {
  switch (Rez.Stanje) {
    case stNijePotrebna: return "zadovoljava";
    case stPotrebna: return "zadovoljava uz armaturu";
    default: return "NE ZADOVOLJAVA";
  }
}

namespace {

// Rails shortened beside an opening: rows carried -> rails.
std::map<int, long long> KraciPoRedovima(const TRez& Rez) {
  // Counts, for each row count below Rez.BrojOpsega, the rails that carry it. The map's ascending
  // keys put the fewest rows first.
  std::map<int, long long> krakova;
  for (const TKrak& k : Rez.Krakovi)
    if (const int n = RedovaKraka(Rez, k); n < Rez.BrojOpsega) ++krakova[n];
  return krakova;
}

// Rails that start farther out at a column's corner.
long long KasnijihKrakova(const TRez& Rez) {
  return std::count_if(Rez.Krakovi.begin(), Rez.Krakovi.end(),
                       [&](const TKrak& k) { return PrviRedKraka(Rez, k) > 0; });
}

}  // namespace

// A failing footing is handled first, so its required thickness shows even though the state is not
// stPotrebna.
std::string UsvojenoTekst(const TRez& Rez) {
  // a footing that fails: the thickness that would pass
  if (Rez.Temelj.Postoji && Rez.Stanje != stNijePotrebna && Rez.Temelj.hPotrebno > 0)
    return "potrebno h = " + FormatBroj(Rez.Temelj.hPotrebno, 0) + " mm";
  if (Rez.Stanje != stPotrebna) return "-";
  long long kracih = 0;
  for (const auto& grupa : KraciPoRedovima(Rez)) kracih += grupa.second;
  const long long kasnijih = KasnijihKrakova(Rez);
  return BrojIImenica(Rez.BrojKrakova, ImKrak) + " × " + BrojIImenica(Rez.BrojOpsega, ImOpseg) +
         (kracih > 0 ? ", kraći uz otvor: " + BrojIImenica(kracih, ImKrak) : "") +
         (kasnijih > 0 ? ", dalje od kuta stupa: " + BrojIImenica(kasnijih, ImKrak) : "");
}

std::string KraciKraci(const TRez& Rez) {
  const std::map<int, long long> krakova = KraciPoRedovima(Rez);
  std::string t;
  for (const auto& [redova, broj] : krakova)
    t += (t.empty() ? "" : ", ") + BrojIImenica(broj, ImKrak) + " po " + BrojIImenica(redova, ImRed);
  return t;
}

std::string KasnijiKraci(const TRez& Rez) {
  std::map<int, long long> krakova;
  for (const TKrak& k : Rez.Krakovi)
    if (const int od = PrviRedKraka(Rez, k); od > 0) ++krakova[od + 1];
  std::string t;
  for (const auto& [red, broj] : krakova)
    t += (t.empty() ? "" : ", ") + BrojIImenica(broj, ImKrak) + " od " + std::to_string(red) + ". reda";
  return t;
}

std::string RasporedTekst(const TUlaz& Ulaz, const TRez& Rez) {
  if (Rez.Stanje != stPotrebna) return "";
  const std::string kraci = KraciKraci(Rez), kasniji = KasnijiKraci(Rez);
  std::string iznimke = kraci.empty() ? "" : "kraći uz otvor: " + kraci;
  // Both groups are joined by "; " inside one bracket, with shortened rails first.
  if (!kasniji.empty()) iznimke += (iznimke.empty() ? "" : "; ") + ("uz kutove stupa " + kasniji);
  return BrojIImenica(Rez.BrojKrakova, ImKrak) + " × " + BrojIImenica(Rez.BrojOpsega, ImOpseg) +
         (iznimke.empty() ? "" : " (" + iznimke + ")") + ", Ø" + FormatBroj(Ulaz.fiSw, 0) + ", " + VrstaArmatureTekst(Ulaz) +
         ", sr = " + FormatBroj(Rez.sr, 0) + " mm, s0 = " + FormatBroj(Rez.s0, 0) + " mm";
}
