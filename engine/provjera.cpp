#include "provjera.h"

#include <algorithm>
#include <span>

#include "format_broj.h"
#include "temelj.h"

namespace {

double Omjer(double Djelovanje, double Nosivost) { return Nosivost > 0 ? Djelovanje / Nosivost : 0; }

// The checks with a verdict for the outcome, in the order of the calculation.
constexpr TMjerodavnaProvjera SArmaturom[] = {pvRdMax, pvKMax, pvRdcs};
constexpr TMjerodavnaProvjera BezArmature[] = {pvRdMax, pvRdc};

std::span<const TMjerodavnaProvjera> ProvjereStanja(TStanje Stanje) {
  if (Stanje == stPotrebna) return SArmaturom;
  return BezArmature;
}

}  // namespace

double IskoristenostProvjere(const TRez& Rez, TMjerodavnaProvjera Provjera) {
  switch (Provjera) {
    case pvRdMax: return Omjer(Rez.vEd0, Rez.vRdMax);
    case pvKMax: return Omjer(Rez.vEd1, Rez.kMaxVRdc);
    // a footing: vEd/vRd at its critical perimeter (6.50, 6.51)
    case pvRdc: return Rez.Temelj.Postoji ? Rez.Temelj.EtaKrit : Omjer(Rez.vEd1, Rez.vRdc);
    case pvRdcs: return Omjer(Rez.vEd1, Rez.vRdcs);
    case pvPosmik: return std::max(Rez.Temelj.PosmikX.Eta, Rez.Temelj.PosmikY.Eta);
    case pvDebljina:
    case pvRaspored: break;
  }
  return 0;
}

double NajvecaIskoristenost(const TRez& Rez) {
  // a footing carries its own: vRd,max, the critical perimeter, one-way shear
  if (Rez.Temelj.Postoji) return Rez.Temelj.Eta;
  double najveca = 0;
  for (TMjerodavnaProvjera p : ProvjereStanja(Rez.Stanje))
    if (IskoristenostProvjere(Rez, p) > najveca) najveca = IskoristenostProvjere(Rez, p);
  return najveca;
}

void OdrediMjerodavnuProvjeru(TRez& Rez) {
  if (Rez.Temelj.Postoji) {
    Rez.MjerodavnaProvjera = Rez.Temelj.Mjerodavna;
    return;
  }
  switch (Rez.Stanje) {
    case stPrekoracenVRdMax:
      Rez.MjerodavnaProvjera = Rez.vEd0 > Rez.vRdMax ? pvRdMax : pvKMax;
      return;
    case stNemaRasporeda:
      Rez.MjerodavnaProvjera = Rez.PretankaPloca ? pvDebljina : pvRaspored;
      return;
    case stPovecatiDebljinu:
      Rez.MjerodavnaProvjera = pvRdc;
      return;
    case stNijePotrebna:
    case stPotrebna: break;
  }
  // a passing design: the check with the largest utilisation, the first of equals
  TMjerodavnaProvjera mjerodavna = pvRdMax;
  double najveca = -1;
  for (TMjerodavnaProvjera p : ProvjereStanja(Rez.Stanje)) {
    const double eta = IskoristenostProvjere(Rez, p);
    if (eta > najveca) {
      najveca = eta;
      mjerodavna = p;
    }
  }
  Rez.MjerodavnaProvjera = mjerodavna;
}

std::string NazivProvjere(TMjerodavnaProvjera Provjera) {
  switch (Provjera) {
    case pvRdMax: return "vRd,max";
    case pvKMax: return "kmax·vRd,c";
    case pvRdc: return "vRd,c";
    case pvRdcs: return "vRd,cs";
    case pvDebljina: return "debljina ploče";
    case pvRaspored: return "raspored armature";
    case pvPosmik: return "posmik (6.2.2)";
  }
  return "";
}

std::string NazivProvjere(const TRez& Rez) {
  if (Rez.Temelj.Postoji && Rez.MjerodavnaProvjera == pvRdc && Rez.d > 0)
    return "vRd (a = " + FormatBroj(Rez.Temelj.aKrit / Rez.d, 2) + "d)";
  return NazivProvjere(Rez.MjerodavnaProvjera);
}

std::string RazlogNeuspjeha(const TRez& Rez) {
  if (Rez.Temelj.Postoji) return RazlogNeuspjehaTemelja(Rez);
  if (Rez.Stanje != stPrekoracenVRdMax && Rez.Stanje != stNemaRasporeda) return "";
  switch (Rez.MjerodavnaProvjera) {
    case pvRdMax: return "Prekoračena nosivost vRd,max, nedozvoljeno područje.";
    case pvKMax: return "Prekoračena nosivost kmax·vRd,c, armatura ne može preuzeti silu.";
    case pvDebljina: return "Ploča tanja od 200 mm ne smije imati armaturu za proboj (9.3.2(1)).";
    case pvRaspored: return "Nije pronađen raspored armature koji zadovoljava 9.4.3.";
    case pvRdc:
    case pvRdcs:
    case pvPosmik: break;
  }
  return "";
}
