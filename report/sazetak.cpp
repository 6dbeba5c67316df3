#include "sazetak.h"

#include <algorithm>
#include <cstdint>

#include "engine/format_broj.h"
#include "engine/poruke.h"
#include "engine/provjera.h"
#include "engine/iskaz_armature.h"
#include "report/poglavlje_otvori.h"
#include "report/kombinacije.h"
#include "report/sazetak_temelja.h"

// One value line, "%-28s %12s %s": the label padded to 28 characters, the
// number right-aligned in 12, then the unit. Nothing is cut, and a line
// without a unit keeps its trailing blank (the memo shows it as typed).
void DodajRedak(std::vector<std::string>& Redovi, const std::string& Oznaka, int Decimala,
                double Vrijednost, const std::string& Jedinica) {
  std::string red = Oznaka;
  if (red.size() < 28) red.append(28 - red.size(), ' ');
  red += ' ';
  const std::string broj = FormatBroj(Vrijednost, Decimala);
  if (broj.size() < 12) red.append(12 - broj.size(), ' ');
  red += broj;
  red += ' ';
  red += Jedinica;
  Redovi.push_back(std::move(red));
}

namespace {

// " (η = 0,58)": the utilisation after a resistance's unit.
std::string Eta(double Djelovanje, double Nosivost) {
  return " (η = " + FormatBroj(OmjerIskoristenosti(Djelovanje, Nosivost), 2) + ")";
}

void DodajSpecifikaciju(std::vector<std::string>& r, const TSpecifikacija& s) {
  if (!s.Postoji) return;
  r.emplace_back();
  r.emplace_back("SPECIFIKACIJA");
  const bool Vilice = s.Vrsta == vaVilice;
  r.push_back(std::string(Vilice ? "Vilice" : "Mozdanici") + " fi" + FormatBroj(s.Promjer, 0) +
              ", visina " + FormatBroj(s.Visina, 0) + " mm");
  if (Vilice)
    r.push_back(std::to_string(s.KrakovaURedu) + " krakova u redu x " + std::to_string(s.Redova) +
                " redova");
  for (const TTipKraka& t : s.Tipovi)
    r.push_back(std::to_string(t.Komada) + " krakova s " + std::to_string(t.Sipki) +
                " mozd., s0 " + FormatBroj(t.s0, 0) + ", sr " + FormatBroj(t.sr, 0) + ", L " +
                FormatBroj(t.Duljina, 0) + " mm");
  DodajRedak(r, Vilice ? "Ukupno krakova vilica" : "Ukupno mozdanika", 0,
             static_cast<double>(s.Ukupno), "kom");
  DodajRedak(r, "Masa (7850 kg/m3)", 2, s.Masa, "kg");
}

std::vector<std::string> Sazetak(const TRez& Rez, const TSpecifikacija& Iskaz) {
  std::vector<std::string> r = RedoviKombinacija(Rez);
  DodajRedak(r, "Staticka visina d", 1, Rez.d, "mm");
  DodajRedak(r, "Koef. armiranja rho,l", 5, Rez.rhoL, "");
  DodajRedak(r, "Opseg u0", 0, Rez.u0, "mm");
  DodajRedak(r, "Opseg u1 (2d)", 0, Rez.u1, "mm");
  if (!Rez.Otvori.empty()) {
    DodajRedak(r, "Opseg u1 bez otvora", 0, Rez.u1Puni, "mm");
    OtvoriUSazetku(Rez, r);
  }
  DodajRedak(r, "Beta", 3, Rez.beta, "");
  r.emplace_back();
  DodajRedak(r, "vEd,0", 3, Rez.vEd0, "MPa");
  DodajRedak(r, "vRd,max", 3, Rez.vRdMax, "MPa" + Eta(Rez.vEd0, Rez.vRdMax));
  DodajRedak(r, "vEd,1", 3, Rez.vEd1, "MPa");
  DodajRedak(r, "vRd,c", 3, Rez.vRdc, "MPa" + Eta(Rez.vEd1, Rez.vRdc));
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
      DodajRedak(r, "vRd,cs", 3, Rez.vRdcs, "MPa" + Eta(Rez.vEd1, Rez.vRdcs));
      // 6.4.5(1): vEd,1 stays within kmax vRd,c
      DodajRedak(r, "kmax x vRd,c", 3, Rez.kMaxVRdc, "MPa" + Eta(Rez.vEd1, Rez.kMaxVRdc));
      r.emplace_back();
      // The product in 64 bits: two 32-bit counts cannot overflow it.
      const std::int64_t komada = std::int64_t{Rez.BrojKrakova} * Rez.BrojOpsega;
      r.push_back("Usvojeno: " + std::to_string(Rez.BrojKrakova) + " krakova x " +
                  std::to_string(Rez.BrojOpsega) + " opsega = " + std::to_string(komada) +
                  " kom");
      DodajSpecifikaciju(r, Iskaz);
      break;
    }
    case stPrekoracenVRdMax:
      if (Rez.vEd0 > Rez.vRdMax)
        r.emplace_back("NE ZADOVOLJAVA: prekoracena nosivost uz rub stupa.");
      else
        r.emplace_back("NE ZADOVOLJAVA: vEd,1 > kmax x vRd,c (6.4.5(1)).");
      break;
    case stNemaRasporeda:
      r.emplace_back("Raspored armature nije pronaden.");
      break;
    case stPovecatiDebljinu:  // a footing's, summarised by SazetakTemelja
      break;
  }

  if (!Rez.Napomene.empty()) {
    r.emplace_back();
    r.emplace_back("NAPOMENE");
    for (std::string& red : RedoviPoruka(Rez.Napomene)) r.push_back(std::move(red));
  }
  return r;
}

}  // namespace

std::vector<std::string> PrikaziRezultate(const TRez& Rez) {
  return Sazetak(Rez, TSpecifikacija{});
}

std::vector<std::string> PrikaziRezultate(const TUlaz& Ulaz, const TRez& Rez) {
  if (Rez.Temelj.Postoji) return SazetakTemelja(Ulaz, Rez);
  return Sazetak(Rez, Specifikacija(Ulaz, Rez));
}

double OmjerIskoristenosti(double Djelovanje, double Nosivost) {
  return Nosivost > 0 ? Djelovanje / Nosivost : 0.0;
}

double IskoristenostU1(const TRez& Rez) {
  if (Rez.Temelj.Postoji) return Rez.Temelj.EtaKrit;
  return OmjerIskoristenosti(Rez.vEd1, Rez.Stanje == stPotrebna ? Rez.vRdcs : Rez.vRdc);
}

double Iskoristenost(const TRez& Rez) { return NajvecaIskoristenost(Rez); }

std::string IshodTekst(const TRez& Rez) {
  switch (Rez.Stanje) {
    case stNijePotrebna: return "zadovoljava";
    case stPotrebna: return "zadovoljava uz armaturu";
    default: return "NE ZADOVOLJAVA";
  }
}

std::string UsvojenoTekst(const TRez& Rez) {
  // a footing that fails: the thickness that would pass
  if (Rez.Temelj.Postoji && Rez.Stanje != stNijePotrebna && Rez.Temelj.hPotrebno > 0)
    return "potrebno h = " + FormatBroj(Rez.Temelj.hPotrebno, 0) + " mm";
  if (Rez.Stanje != stPotrebna) return "-";
  return std::to_string(Rez.BrojKrakova) + " krakova x " + std::to_string(Rez.BrojOpsega) +
         " opsega";
}
