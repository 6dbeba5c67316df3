#include "engine/provjera_ulaza.h"

#include "engine/tekst/format_broj.h"
#include "engine/ploca/otvori.h"
#include "engine/poruke.h"

namespace {

// A national parameter or material value with the range every national annex
// stays within; outside it the result is not a design to EN 1992-1-1.
struct TRaspon {
  const char* Ime;
  double TUlaz::*Clan;
  double Od, Do;
  int Decimala;
  const char* Dodatak;  // unit and clause after the range
};

constexpr TRaspon Rasponi[] = {
    // 9.11 divides by fywk; 3.2.2(3) covers 400 to 600 MPa
    {"fywk", &TUlaz::fywk, 400, 600, 0, " MPa (3.2.2(3))"},
    {"gama,c", &TUlaz::gamaC, 1.0, 2.0, 1, ""},
    {"gama,s", &TUlaz::gamaS, 1.0, 2.0, 1, ""},
    {"alfa,cc", &TUlaz::alfaCC, 0.8, 1.0, 1, ""},
    {"Koeficijent CRd,c", &TUlaz::CRdcKoef, 0.10, 0.25, 2, ""},
    {"k1", &TUlaz::k1, 0, 0.2, 1, ""},
    {"Koeficijent u vRd,max", &TUlaz::vRdMaxKoef, 0.3, 0.6, 1, ""},
    {"kmax", &TUlaz::kMax, 1.0, 2.5, 1, " (6.4.5(1))"},
    {"Koeficijent u vmin", &TUlaz::vMinKoef, 0.02, 0.05, 2, " (6.3N)"},
};

}  // namespace

// Every bound is written as !(value within bound), so a value that is not a
// number fails the check instead of slipping through.
void ProvjeriStup(const TUlaz& u, std::string& G) {
  if (u.Oblik == obOkrugli) {
    if (!(u.D >= 100)) DodajPoruku(G, "Promjer stupa mora biti najmanje 100 mm.");
  } else {
    if (!(u.cx >= 100) || !(u.cy >= 100))
      DodajPoruku(G, "Dimenzije stupa moraju biti najmanje 100 mm.");
  }
}

void ProvjeriPresjekIMaterijale(const TUlaz& u, std::string& G) {
  if (!(u.c > 0) || !(u.fix > 0) || !(u.fiy > 0) || !(u.sx > 0) || !(u.sy > 0))
    DodajPoruku(G, "Zaštitni sloj te promjeri i razmaci armature moraju biti veći od 0.");
  if (!(u.h - u.c - u.fix - u.fiy > 0))
    DodajPoruku(G, "Statička visina nije pozitivna: provjerite h, c i promjere šipki.");
  if (!(u.fck >= 12) || !(u.fck <= 90)) DodajPoruku(G, "fck mora biti u rasponu od 12 do 90 MPa.");
  for (const TRaspon& r : Rasponi)
    if (!(u.*r.Clan >= r.Od) || !(u.*r.Clan <= r.Do))
      DodajPoruku(G, std::string(r.Ime) + " mora biti u rasponu od " + FormatBroj(r.Od, r.Decimala) +
                         " do " + FormatBroj(r.Do, r.Decimala) + r.Dodatak + ".");
  if (!(u.VEd > 0)) DodajPoruku(G, "Sila VEd mora biti veća od 0.");
}

void ProvjeriUlaz(const TUlaz& Ulaz, TRez& Rez) {
  std::string& G = Rez.Greske;
  const TUlaz& u = Ulaz;

  ProvjeriStup(u, G);
  if (!(u.h >= 100)) DodajPoruku(G, "Debljina ploče mora biti najmanje 100 mm.");
  ProvjeriPresjekIMaterijale(u, G);
  if (!(u.fiSw > 0)) DodajPoruku(G, "Promjer armature za proboj mora biti veći od 0.");
  if (u.BetaNacin == bnRucno && !(u.BetaRucno >= 1.0))
    DodajPoruku(G, "Ručno zadani beta mora biti najmanje 1,0.");
  if ((u.Polozaj == poRubni || u.Polozaj == poKutni) && (!(u.ax >= 0) || !(u.ay >= 0)))
    DodajPoruku(G, "Prepust ploče ne smije biti negativan.");
  ProvjeriOtvore(Ulaz, Rez);
}
