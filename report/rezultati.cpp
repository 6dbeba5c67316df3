/*
 * Assembles the plain-text result lines of one column. The combination lines come first, then
 * either a slab's summary or a footing's summary is moved onto the end by Dodaj. The slab's
 * schedule of reinforcement is included only by the overload that has the input.
 */
#include "report/rezultati.h"

#include "engine/ploca/iskaz_armature.h"
#include "report/kombinacije.h"
#include "report/redovi_sazetka.h"
#include "report/sazetak.h"
#include "report/sazetak_temelja.h"

namespace {

void Dodaj(std::vector<std::string>& Redovi, std::vector<std::string> Jos) {
  Redovi.insert(Redovi.end(), std::make_move_iterator(Jos.begin()), std::make_move_iterator(Jos.end()));
}

}  // namespace

std::vector<std::string> PrikaziRezultate(const TRez& Rez) {
  std::vector<std::string> r = RedoviKombinacija(Rez);
  Dodaj(r, SazetakPloce(Rez, TSpecifikacija{}));
  return r;
}

std::vector<std::string> PrikaziRezultate(const TUlaz& Ulaz, const TRez& Rez) {
  std::vector<std::string> r;
  if (!Ulaz.Oznaka.empty()) r.push_back("Stup " + Ulaz.Oznaka);
  Dodaj(r, RedoviKombinacija(Rez));
  // The force is stored in newtons and divided by 1000 to print in kN.
  DodajRedak(r, "Sila VEd", 1, Rez.VEdN / 1000, "kN");
  Dodaj(r, Rez.Temelj.Postoji ? SazetakTemelja(Ulaz, Rez) : SazetakPloce(Rez, Specifikacija(Ulaz, Rez)));
  return r;
}
