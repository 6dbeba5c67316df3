/*
 * Reads a building model and either lists it, reviews one slab, or turns that slab's floor into
 * the command's input or a saved project. Uvezi loads the model, finds the slab named by
 * --ifc-slab and imports its floor, with --ifc-grid choosing the labels. IspisiIfc reports its own
 * errors and returns exit code 2. UlaziIzIfc and SpremiProjektIzUlaza throw TGreskaUlaza instead,
 * so the caller's single handler prints them.
 */
#include "ifc_naredba.h"

#include <ostream>
#include <stdexcept>

#include "opcije.h"
#include "projekt/datoteka_projekta.h"
#include "uvoz/ifc_kat.h"

namespace {

constexpr const char* Program = "zelvarinta-cli: ";

void Ispisi(const std::vector<std::string>& Redovi, std::ostream& Tok) {
  for (const std::string& red : Redovi) Tok << ZaTerminal(red) << '\n';
}

TUvozKata Uvezi(const TOpcije& Opcije) {
  const TIfcModel m = UcitajIfc(Opcije.Ifc);
  return UvozKata(m, NadjiPlocu(m, Opcije.IfcPloca), Opcije.IfcMreza);
}

// Niz is set even for one column, so output paths become folders with one file per label, and
// Projekt makes the caller pass the project's data to the batch.
TUlazi UlaziIzUvoza(TUvozKata Uvoz) {
  TUlazi u;
  u.Niz = true;
  u.Projekt = true;
  u.Stupci = std::move(Uvoz.Stupci);
  u.Mjesta = std::move(Uvoz.Mjesta);
  u.Kat = std::move(Uvoz.Kat);
  return u;
}

}  // namespace

bool TraziProracun(const TOpcije& o) {
  return o.Json || !o.Reakcije.empty() || !o.Docx.empty() || !o.Dxf.empty() ||
         !o.ProjektDocx.empty() || !o.SazetiDocx.empty() || !o.TlocrtKata.empty() ||
         !o.DxfKata.empty() || !o.Tlocrt.empty() || !o.Presjek.empty();
}

int IspisiIfc(const TOpcije& Opcije, std::ostream& Izlaz, std::ostream& Greske) {
  try {
    // Without a slab only the model's listing is printed; nothing is imported.
    if (Opcije.IfcPloca.empty()) {
      Ispisi(PopisModela(UcitajIfc(Opcije.Ifc)), Izlaz);
      return IzlazUspjeh;
    }
    TUvozKata uvoz = Uvezi(Opcije);
    Ispisi(uvoz.Pregled, Izlaz);
    if (!Opcije.ProjektIzlaz.empty()) {
      // The review is printed before uvoz is moved from, because the move may leave Pregled empty.
      SpremiProjektIzUlaza(Opcije.ProjektIzlaz, UlaziIzUvoza(std::move(uvoz)));
      Izlaz << "Projekt je spremljen: " << ZaTerminal(Opcije.ProjektIzlaz) << '\n';
    }
  } catch (const std::runtime_error& e) {
    Greske << Program << ZaTerminal(e.what()) << '\n';
    return IzlazGreskaUlaza;
  }
  return IzlazUspjeh;
}

TUlazi UlaziIzIfc(const TOpcije& Opcije, std::ostream& Pregled) {
  TUvozKata uvoz;
  try {
    uvoz = Uvezi(Opcije);
  } catch (const TGreskaUlaza&) {
    throw;
  } catch (const std::runtime_error& e) {
    throw TGreskaUlaza(e.what());
  }
  // The review is written only once the import has succeeded.
  Ispisi(uvoz.Pregled, Pregled);
  return UlaziIzUvoza(std::move(uvoz));
}

void SpremiProjektIzUlaza(const std::string& Datoteka, const TUlazi& Ulazi) {
  TProjekt p;
  p.Podaci = Ulazi.Podaci;
  p.Stupovi = Ulazi.Stupci;
  p.Kat = Ulazi.Kat;
  p.Mjesta = Ulazi.Mjesta;
  // columns the reactions added stand off the floor
  if (!p.Mjesta.empty()) p.Mjesta.resize(p.Stupovi.size());
  try {
    SpremiProjekt(Datoteka, p);
  } catch (const std::runtime_error& e) {
    // A failed save becomes an input error, which the caller reports with exit code 2.
    throw TGreskaUlaza(e.what());
  }
}
