// The conclusion: the two checks in a table, the outcome, the engine's notes
// and the basis of design. Plain text only, no math.
#include <string>
#include <vector>

#include "engine/format_broj.h"
#include "engine/proracun.h"
#include "report/poglavlja_provjera.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

void TablicaProvjera(const TRez& Rez) {
  TablicaPocetak({3400, 1890, 1890, 1890});
  TablicaRed({WRunB("Provjera"), WRunB("Djelovanje [MPa]"), WRunB("Nosivost [MPa]"), WRunB("Rezultat")},
             true);
  TablicaRed({WRun("Rub stupa: vEd,0 / vRd,max"), WRun(FormatBroj(Rez.vEd0, 3)),
              WRun(FormatBroj(Rez.vRdMax, 3)), WRun(OcjenaTekst(!(Rez.vEd0 > Rez.vRdMax)))},
             false);
  // 6.4.5(1): the limit of any punching reinforcement, once it is needed.
  if (Rez.vEd1 > Rez.vRdc)
    TablicaRed({WRun("Opseg u1: vEd,1 / kmax &#183; vRd,c"), WRun(FormatBroj(Rez.vEd1, 3)),
                WRun(FormatBroj(Rez.kMaxVRdc, 3)), WRun(OcjenaTekst(!(Rez.vEd1 > Rez.kMaxVRdc)))},
               false);
  switch (Rez.Stanje) {
    case stNijePotrebna:
      TablicaRed({WRun("Opseg u1: vEd,1 / vRd,c"), WRun(FormatBroj(Rez.vEd1, 3)),
                  WRun(FormatBroj(Rez.vRdc, 3)), WRun("zadovoljava")},
                 false);
      break;
    case stPotrebna:
      TablicaRed({WRun("Opseg u1: vEd,1 / vRd,cs"), WRun(FormatBroj(Rez.vEd1, 3)),
                  WRun(FormatBroj(Rez.vRdcs, 3)), WRun(OcjenaTekst(!(Rez.vEd1 > Rez.vRdcs)))},
                 false);
      break;
    default:
      TablicaRed({WRun("Opseg u1: vEd,1 / vRd,c"), WRun(FormatBroj(Rez.vEd1, 3)),
                  WRun(FormatBroj(Rez.vRdc, 3)), WRun("nije riješeno")},
                 false);
      break;
  }
  TablicaKraj();
}

void Ishod(const TUlaz& Ulaz, const TRez& Rez) {
  switch (Rez.Stanje) {
    case stNijePotrebna:
      WTekst("Armatura za proboj nije potrebna.");
      break;
    case stPotrebna:
      WOdlomak(WRunB("Usvojeno: ") +
                   WRun(std::to_string(Rez.BrojKrakova) + " krakova " + "&#215;" + " " +
                        std::to_string(Rez.BrojOpsega) + " opsega, " + "&#216;" + FormatBroj(Ulaz.fiSw, 0) +
                        ", " + VrstaArmatureTekst(Ulaz) + ", sr = " + FormatBroj(Rez.sr, 0) +
                        " mm, s0 = " + FormatBroj(Rez.s0, 0) + " mm."),
               "");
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
      if (Rez.PretankaPloca)
        WOdlomak(WRunB(std::string("Raspored armature nije pronađen. ") + NapomenaPretankaPloca), "");
      else
        WOdlomak(WRunB("Raspored armature nije pronađen."), "");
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
  TablicaProvjera(Rez);
  Ishod(Ulaz, Rez);
  if (!Rez.Napomene.empty()) {
    WNaslov2("Napomene");
    for (const std::string& Redak : RazdvojiRetke(Rez.Napomene)) WTekst("- " + Redak);
  }
  WNaslov2("Osnova proračuna");
  WTekst("Proračun prema HRN EN 1992-1-1, točke 6.4 i 9.4.3. Vrijednosti nacionalno određenih parametara "
         "navedene su u poglavlju 1.");
  // 6.4.2(3): the openings entered were taken; without any the check assumes none
  const std::string Otvori = Ulaz.Otvori.empty()
                                 ? "bez otvora u blizini stupa"
                                 : "otvori u blizini stupa uzeti su prema 6.4.2(3) i slici 6.14";
  WTekst("Pretpostavke: armatura za proboj je okomita na ploču (&#945; = 90°), ploča je konstantne debljine, " +
         Otvori + " i bez kapitela; armatura ploče je jednolika u širini oko stupa; temeljne "
         "ploče nisu obuhvaćene.");
}
