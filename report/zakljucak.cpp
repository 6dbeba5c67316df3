// The conclusion: the checks in a table with their utilisations, the largest
// of them, the outcome, the engine's notes and the basis of design. Plain
// text only, no math.
#include <string>
#include <vector>

#include "engine/tekst/format_broj.h"
#include "engine/proracun.h"
#include "engine/provjera.h"
#include "report/poglavlja_provjera.h"
#include "report/redovi_sazetka.h"
#include "report/sazetak.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

// One row of the check table: what is compared, both sides and the verdict
// ("nije riješeno" has no verdict of its own).
struct TRedProvjere {
  std::string Naziv;
  double vEd, vRd;
  std::string Rezultat;
};

// The checks with a ratio as the engine judged them; where reinforcement is
// needed but none was adopted, vRd,c without a verdict.
std::vector<TRedProvjere> Redovi(const TRez& Rez) {
  std::vector<TRedProvjere> r;
  for (const TProvjera& p : ProvjereRezultata(Rez))
    if (ImaOmjer(p)) r.push_back({p.Mjesto + ": " + p.Omjer, p.vEd, p.vRd, OcjenaTekst(p.Zadovoljava)});
  if (Rez.vEd1 > Rez.vRdc && Rez.Stanje != stPotrebna)
    r.push_back({"Opseg u1: vEd,1 / vRd,c", Rez.vEd1, Rez.vRdc, "nije riješeno"});
  return r;
}

void TablicaProvjera(const std::vector<TRedProvjere>& Redovi) {
  TablicaPocetak({3200, 1500, 1450, 700, 2220});
  TablicaRed({WRunB("Provjera"), WRunB("Djelovanje [MPa]"), WRunB("Nosivost [MPa]"), WRunB("&#951;"),
              WRunB("Rezultat")},
             true);
  for (const TRedProvjere& p : Redovi)
    TablicaRed({WRun(p.Naziv), WRun(FormatBroj(p.vEd, 3)), WRun(FormatBroj(p.vRd, 3)),
                WRun(FormatBroj(OmjerIskoristenosti(p.vEd, p.vRd), 2)), WRun(p.Rezultat)},
               false);
  TablicaKraj();
}

// η and the governing check, as every output gives them; none where a rule
// without a ratio governs (9.3.2(1), no layout found).
void IskoristenostUZakljucku(const TRez& Rez) {
  const TProvjera m = MjerodavnaProvjeraRezultata(Rez);
  if (ImaOmjer(m))
    WTekst("Najveća iskorištenost: &#951; = " + EtaTekst(m.Eta) + " (" + m.Omjer + ").");
}

// The outcome: every failing check in the order of the calculation.
void Ishod(const TUlaz& Ulaz, const TRez& Rez) {
  switch (Rez.Stanje) {
    case stNijePotrebna:
      WTekst("Armatura za proboj nije potrebna.");
      return;
    case stPotrebna:
      WOdlomak(WRunB("Usvojeno: ") + WRun(RasporedTekst(Ulaz, Rez) + "."), "");
      return;
    default:
      break;
  }
  for (const TProvjera& p : ProvjereRezultata(Rez)) {
    if (p.Zadovoljava) continue;
    if (p.Vrsta == pvRdMax)
      WOdlomak(WRunB("Presjek ne zadovoljava uz rub stupa; armatura za proboj ne može riješiti ovu provjeru."),
               "");
    else if (p.Vrsta == pvKMax)
      WOdlomak(WRunB("Presjek ne zadovoljava na kontrolnom opsegu u1: vEd,1 je veće od kmax &#183; vRd,c "
                     "(6.4.5(1)); armatura za proboj ne može riješiti ovu provjeru."),
               "");
    else
      // the reason as the summary and the plan give it: 9.3.2(1) or no layout of 9.4.3
      WOdlomak(WRunB("NE ZADOVOLJAVA: " + RazlogNeuspjeha(Rez, p)), "");
  }
}

}  // namespace

std::vector<std::string> RazdvojiRetke(const std::string& Tekst) {
  std::vector<std::string> Retci;
  std::string Redak;
  bool Otvoren = false;  // text after the last break
  for (std::size_t i = 0; i < Tekst.size(); ++i) {
    const char z = Tekst[i];
    if (z == '\r' || z == '\n') {
      Retci.push_back(Redak);
      Redak.clear();
      Otvoren = false;
      if (z == '\r' && i + 1 < Tekst.size() && Tekst[i + 1] == '\n') ++i;
    } else {
      Redak += z;
      Otvoren = true;
    }
  }
  if (Otvoren) Retci.push_back(Redak);
  return Retci;
}

void PoglavljeZakljucak(const TUlaz& Ulaz, const TRez& Rez) {
  WNaslov1(ImaPoglavljeArmatura(Rez) ? "9. Zaključak" : "8. Zaključak");
  TablicaProvjera(Redovi(Rez));
  IskoristenostUZakljucku(Rez);
  Ishod(Ulaz, Rez);
  if (!Rez.Napomene.empty()) {
    WNaslov2("Napomene");
    for (const std::string& Redak : RazdvojiRetke(Rez.Napomene)) WTekst("- " + Redak);
  }
  WNaslov2("Osnova proračuna");
  WTekst("Proračun prema HRN EN 1992-1-1, točke 6.4 i 9.4.3. Vrijednosti nacionalno određenih parametara "
         "navedene su u poglavlju 1.");
  // 6.4.2(3): the openings entered were taken; without any the check assumes none
  if (Ulaz.Otvori.empty())
    WTekst("Pretpostavke: armatura za proboj je okomita na ploču (&#945; = 90°), ploča je konstantne "
           "debljine, bez otvora u blizini stupa i bez kapitela; armatura ploče je jednolika u širini "
           "oko stupa; temeljne ploče nisu obuhvaćene.");
  else
    WTekst("Pretpostavke: armatura za proboj je okomita na ploču (&#945; = 90°), ploča je konstantne "
           "debljine i bez kapitela, a otvori u blizini stupa uzeti su prema 6.4.2(3) i slici 6.14; "
           "armatura ploče je jednolika u širini oko stupa; temeljne ploče nisu obuhvaćene.");
}
