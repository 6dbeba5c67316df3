#include "engine/provjera.h"

#include <limits>
#include <algorithm>
#include <span>

#include "engine/tekst/format_broj.h"
#include "engine/temelj/temelj.h"

namespace {

constexpr double Beskonacno = std::numeric_limits<double>::infinity();

TProvjera Provjera(TMjerodavnaProvjera Vrsta, const char* Mjesto, const char* Omjer, double vEd,
                   double vRd, bool Zadovoljava) {
  TProvjera p;
  p.Vrsta = Vrsta;
  p.Naziv = NazivProvjere(Vrsta);
  p.Mjesto = Mjesto;
  p.Omjer = Omjer;
  p.vEd = vEd;
  p.vRd = vRd;
  p.Eta = vRd > 0 ? vEd / vRd : 0;
  p.Zadovoljava = Zadovoljava;
  return p;
}

// A rule without a ratio that the design breaks.
TProvjera Pravilo(TMjerodavnaProvjera Vrsta, const char* Mjesto, const char* Opis) {
  return Provjera(Vrsta, Mjesto, Opis, 0, 0, false);
}

}  // namespace

std::vector<TProvjera> ProvjereRezultata(const TRez& Rez, double vEd0, double vEd1) {
  std::vector<TProvjera> p;
  // 6.4.5(3) at the column face
  p.push_back(Provjera(pvRdMax, "Rub stupa", "vEd,0 / vRd,max", vEd0, Rez.vRdMax, !(vEd0 > Rez.vRdMax)));
  // a combination under a design with a layout is checked with that layout,
  // as the governing one is, not as unreinforced concrete
  if (!(vEd1 > Rez.vRdc) && Rez.Stanje != stPotrebna) {
    p.push_back(Provjera(pvRdc, "Opseg u1", "vEd,1 / vRd,c", vEd1, Rez.vRdc, true));
    return p;
  }
  // 6.4.5(1): the limit of any punching reinforcement, once it is needed
  if (Rez.kMaxVRdc > 0)
    p.push_back(Provjera(pvKMax, "Opseg u1", "vEd,1 / kmax · vRd,c", vEd1, Rez.kMaxVRdc,
                         !(vEd1 > Rez.kMaxVRdc)));
  if (Rez.Stanje == stPotrebna)
    p.push_back(Provjera(pvRdcs, "Opseg u1", "vEd,1 / vRd,cs", vEd1, Rez.vRdcs, !(vEd1 > Rez.vRdcs)));
  else if (Rez.Stanje == stNemaRasporeda)
    p.push_back(Rez.PretankaPloca ? Pravilo(pvDebljina, "Ploča", "h ≥ 200 mm uz armaturu (9.3.2(1))")
                                  : Pravilo(pvRaspored, "Armatura za proboj", "raspored prema 9.4.3"));
  return p;
}

std::vector<TProvjera> ProvjereRezultata(const TRez& Rez) {
  if (Rez.Temelj.Postoji) return Rez.Temelj.Provjere;
  return ProvjereRezultata(Rez, Rez.vEd0, Rez.vEd1);
}

bool ImaOmjer(const TProvjera& p) { return p.Vrsta != pvDebljina && p.Vrsta != pvRaspored; }

double EtaProvjere(const TProvjera& p) {
  if (p.vRd > 0) return p.Eta;
  return p.Zadovoljava ? 0 : Beskonacno;
}

namespace {

// The index of the check with the largest η, the first of equals; the size when there is none.
std::size_t IndeksMjerodavne(const std::vector<TProvjera>& Provjere) {
  std::size_t m = Provjere.size();
  for (std::size_t i = 0; i < Provjere.size(); ++i)
    if (m == Provjere.size() || EtaProvjere(Provjere[i]) > EtaProvjere(Provjere[m])) m = i;
  return m;
}

}  // namespace

TProvjera MjerodavnaMedu(const std::vector<TProvjera>& Provjere) {
  const std::size_t m = IndeksMjerodavne(Provjere);
  return m < Provjere.size() ? Provjere[m] : TProvjera{};
}

TProvjera MjerodavnaProvjeraRezultata(const TRez& Rez) { return MjerodavnaMedu(ProvjereRezultata(Rez)); }

void OdrediMjerodavnuProvjeru(TRez& Rez) {
  const TProvjera m = MjerodavnaProvjeraRezultata(Rez);
  Rez.MjerodavnaProvjera = m.Vrsta;
  Rez.Iskoristenost = EtaProvjere(m);
  if (m.Zadovoljava) return;
  // the outcome names the check that governs the failure
  if (m.Vrsta == pvRdMax)
    Rez.Stanje = stPrekoracenVRdMax;
  else if (m.Vrsta == pvKMax)
    Rez.Stanje = stPrekoracenKMax;
  else if (Rez.Temelj.Postoji)
    Rez.Stanje = stPovecatiDebljinu;
}

double IskoristenostProvjere(const TRez& Rez, TMjerodavnaProvjera Vrsta) {
  // a footing's one-way shear is checked in both directions: the larger governs
  double eta = 0;
  for (const TProvjera& p : ProvjereRezultata(Rez))
    if (p.Vrsta == Vrsta) eta = std::max(eta, p.Eta);
  return eta;
}

double NajvecaIskoristenost(const TRez& Rez) { return EtaProvjere(MjerodavnaProvjeraRezultata(Rez)); }

std::string EtaTekst(double Eta) { return Eta < Beskonacno ? FormatBroj(Eta, 2) : "-"; }

std::string EtaTekst(const TRez& Rez) { return EtaTekst(NajvecaIskoristenost(Rez)); }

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

std::string NazivProvjere(const TRez& Rez) { return MjerodavnaProvjeraRezultata(Rez).Naziv; }

namespace {

// A footing's failing check as its verdict names it: "kritični opseg (a = 1,39d)".
std::string NeuspjehTemelja(const TRez& Rez, const TProvjera& p) {
  switch (p.Vrsta) {
    case pvRdMax: return "vRd,max uz rub stupa";
    case pvRdc:
      return "kritični opseg (a = " + FormatBroj(Rez.d > 0 ? Rez.Temelj.aKrit / Rez.d : 0, 2) + "d)";
    case pvPosmik: {
      // both directions may fail: the section names which
      std::string m = p.Mjesto;
      if (!m.empty() && m[0] >= 'A' && m[0] <= 'Z') m[0] = static_cast<char>(m[0] - 'A' + 'a');
      return m + " (6.2.2)";
    }
    default: return p.Naziv;
  }
}

}  // namespace

std::string RazlogNeuspjeha(const TRez& Rez, const TProvjera& p) {
  if (p.Zadovoljava) return "";
  // a footing is not reinforced for punching: no "forbidden zone", only a thicker footing
  if (Rez.Temelj.Postoji) return "Prekoračena nosivost temelja: " + NeuspjehTemelja(Rez, p) + ".";
  switch (p.Vrsta) {
    case pvRdMax: return "Prekoračena nosivost vRd,max, nedozvoljeno područje.";
    case pvKMax: return "Prekoračena nosivost kmax·vRd,c, armatura ne može preuzeti silu.";
    case pvDebljina: return "Ploča tanja od 200 mm ne smije imati armaturu za proboj (9.3.2(1)).";
    case pvRaspored: return "Nije pronađen raspored armature koji zadovoljava 9.4.3.";
    case pvRdc:
    case pvRdcs:
    case pvPosmik: break;
  }
  return "Prekoračena nosivost " + p.Naziv + ".";
}

std::string RazlogNeuspjeha(const TRez& Rez) { return RazlogNeuspjeha(Rez, MjerodavnaProvjeraRezultata(Rez)); }

std::vector<std::string> OstaliNeuspjesi(const TRez& Rez) {
  const std::vector<TProvjera> provjere = ProvjereRezultata(Rez);
  const std::size_t m = IndeksMjerodavne(provjere);
  std::vector<std::string> redovi;
  for (std::size_t i = 0; i < provjere.size(); ++i)
    if (const TProvjera& p = provjere[i]; !p.Zadovoljava && i != m)
      redovi.push_back("Ne zadovoljava ni provjera " + (Rez.Temelj.Postoji ? NeuspjehTemelja(Rez, p) : p.Naziv) +
                       " (η = " + EtaTekst(EtaProvjere(p)) + ").");
  return redovi;
}
