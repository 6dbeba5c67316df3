#include "poruke.h"

#include "otvori.h"

void DodajPoruku(std::string& Tekst, const std::string& Poruka) {
  if (!Tekst.empty()) Tekst += "\r\n";
  Tekst += Poruka;
}

// Every bound is written as !(value within bound), so a value that is not a
// number fails the check instead of slipping through.
void ProvjeriUlaz(const TUlaz& Ulaz, TRez& Rez) {
  std::string& G = Rez.Greske;
  const TUlaz& u = Ulaz;

  if (u.Oblik == obOkrugli) {
    if (!(u.D >= 100)) DodajPoruku(G, "Promjer stupa mora biti najmanje 100 mm.");
  } else {
    if (!(u.cx >= 100) || !(u.cy >= 100))
      DodajPoruku(G, "Dimenzije stupa moraju biti najmanje 100 mm.");
  }
  if (!(u.h >= 100)) DodajPoruku(G, "Debljina ploče mora biti najmanje 100 mm.");
  if (!(u.c > 0) || !(u.fix > 0) || !(u.fiy > 0) || !(u.sx > 0) || !(u.sy > 0))
    DodajPoruku(G, "Zaštitni sloj te promjeri i razmaci armature moraju biti veći od 0.");
  if (!(u.h - u.c - u.fix - u.fiy > 0))
    DodajPoruku(G, "Statička visina nije pozitivna: provjerite h, c i promjere šipki.");
  if (!(u.fck >= 12) || !(u.fck <= 90)) DodajPoruku(G, "fck mora biti u rasponu od 12 do 90 MPa.");
  if (!(u.fywk > 0)) DodajPoruku(G, "fywk mora biti veći od 0.");
  if (!(u.gamaC > 0) || !(u.gamaS > 0) || !(u.alfaCC > 0))
    DodajPoruku(G, "Parcijalni koeficijenti moraju biti veći od 0.");
  if (!(u.VEd > 0)) DodajPoruku(G, "Sila VEd mora biti veća od 0.");
  if (!(u.fiSw > 0)) DodajPoruku(G, "Promjer armature za proboj mora biti veći od 0.");
  if (u.BetaNacin == bnRucno && !(u.BetaRucno >= 1.0))
    DodajPoruku(G, "Ručno zadani beta mora biti najmanje 1,0.");
  if ((u.Polozaj == poRubni || u.Polozaj == poKutni) && (!(u.ax >= 0) || !(u.ay >= 0)))
    DodajPoruku(G, "Prepust ploče ne smije biti negativan.");
  ProvjeriOtvore(Ulaz, Rez);
}

std::vector<std::string> RedoviPoruka(const std::string& Tekst) {
  std::vector<std::string> redovi;
  if (Tekst.empty()) return redovi;
  std::size_t pocetak = 0;
  for (;;) {
    const std::size_t kraj = Tekst.find("\r\n", pocetak);
    redovi.push_back(Tekst.substr(pocetak, kraj - pocetak));
    if (kraj == std::string::npos) return redovi;
    pocetak = kraj + 2;
  }
}
