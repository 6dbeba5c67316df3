// The conclusion: the checks in a table with their utilisations, the largest
// of them, the outcome, the engine's notes and the basis of design. Plain
// text only, no math.
#include <string>
#include <vector>

#include "engine/format_broj.h"
#include "engine/proracun.h"
#include "engine/provjera.h"
#include "report/poglavlja_provjera.h"
#include "report/sazetak.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

// One row of the check table: what is compared, both sides and the verdict
// ("nije riješeno" has no verdict of its own).
struct TProvjera {
  std::string Naziv, Omjer;
  double vEd, vRd;
  std::string Rezultat;
  bool Presuda;
};

std::vector<TProvjera> Provjere(const TRez& Rez) {
  std::vector<TProvjera> p;
  p.push_back({"Rub stupa", "vEd,0 / vRd,max", Rez.vEd0, Rez.vRdMax,
               OcjenaTekst(!(Rez.vEd0 > Rez.vRdMax)), true});
  // 6.4.5(1): the limit of any punching reinforcement, once it is needed.
  if (Rez.vEd1 > Rez.vRdc)
    p.push_back({"Opseg u1", "vEd,1 / kmax &#183; vRd,c", Rez.vEd1, Rez.kMaxVRdc,
                 OcjenaTekst(!(Rez.vEd1 > Rez.kMaxVRdc)), true});
  switch (Rez.Stanje) {
    case stNijePotrebna:
      p.push_back({"Opseg u1", "vEd,1 / vRd,c", Rez.vEd1, Rez.vRdc, "zadovoljava", true});
      break;
    case stPotrebna:
      p.push_back({"Opseg u1", "vEd,1 / vRd,cs", Rez.vEd1, Rez.vRdcs,
                   OcjenaTekst(!(Rez.vEd1 > Rez.vRdcs)), true});
      break;
    default:
      p.push_back({"Opseg u1", "vEd,1 / vRd,c", Rez.vEd1, Rez.vRdc, "nije riješeno", false});
      break;
  }
  return p;
}

void TablicaProvjera(const std::vector<TProvjera>& Provjere) {
  TablicaPocetak({3200, 1500, 1450, 700, 2220});
  TablicaRed({WRunB("Provjera"), WRunB("Djelovanje [MPa]"), WRunB("Nosivost [MPa]"), WRunB("&#951;"),
              WRunB("Rezultat")},
             true);
  for (const TProvjera& p : Provjere)
    TablicaRed({WRun(p.Naziv + ": " + p.Omjer), WRun(FormatBroj(p.vEd, 3)), WRun(FormatBroj(p.vRd, 3)),
                WRun(FormatBroj(OmjerIskoristenosti(p.vEd, p.vRd), 2)), WRun(p.Rezultat)},
               false);
  TablicaKraj();
}

// The largest utilisation of the checks with a verdict (Iskoristenost of a design
// that passes); none when the design is unresolved (no layout found), where the
// decisive check has no resistance.
void NajvecaIskoristenost(const TRez& Rez, const std::vector<TProvjera>& Provjere) {
  if (Rez.Stanje != stNijePotrebna && Rez.Stanje != stPotrebna && Rez.Stanje != stPrekoracenVRdMax)
    return;
  const TProvjera* Najveca = nullptr;
  for (const TProvjera& p : Provjere)
    if (p.Presuda &&
        (!Najveca || OmjerIskoristenosti(p.vEd, p.vRd) > OmjerIskoristenosti(Najveca->vEd, Najveca->vRd)))
      Najveca = &p;
  if (Najveca)
    WTekst("Najveća iskorištenost: &#951; = " +
           FormatBroj(OmjerIskoristenosti(Najveca->vEd, Najveca->vRd), 2) + " (" + Najveca->Omjer + ").");
}

void Ishod(const TUlaz& Ulaz, const TRez& Rez) {
  switch (Rez.Stanje) {
    case stNijePotrebna:
      WTekst("Armatura za proboj nije potrebna.");
      break;
    case stPotrebna:
      WOdlomak(WRunB("Usvojeno: ") + WRun(RasporedTekst(Ulaz, Rez) + "."), "");
      break;
    case stPrekoracenVRdMax:
      if (Rez.vEd0 > Rez.vRdMax)
        WOdlomak(WRunB("Presjek ne zadovoljava uz rub stupa; armatura za proboj ne može riješiti ovu provjeru."),
                 "");
      else
        WOdlomak(WRunB("Presjek ne zadovoljava na kontrolnom opsegu u1: vEd,1 je veće od kmax &#183; vRd,c "
                       "(6.4.5(1)); armatura za proboj ne može riješiti ovu provjeru."),
                 "");
      break;
    case stNemaRasporeda:
      // the reason as the summary and the plan give it: 9.3.2(1) or no layout of 9.4.3
      WOdlomak(WRunB("NE ZADOVOLJAVA: " + RazlogNeuspjeha(Rez)), "");
      break;
    default:
      break;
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
  const std::vector<TProvjera> provjere = Provjere(Rez);
  TablicaProvjera(provjere);
  NajvecaIskoristenost(Rez, provjere);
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
