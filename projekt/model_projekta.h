// The project as the window edits it, without widgets: the columns with their
// last results, the project data, the file name and the unsaved-changes flag.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/projekt.h"
#include "engine/reakcije.h"
#include "engine/zapisi.h"
#include "projekt/datoteka_projekta.h"
#include "report/sazetak.h"

struct TStupProjekta {
  TUlaz Ulaz;
  TRez Rez{};
  bool ImaRezultat = false;  // Rez is a finished calculation of Ulaz
  std::string Greska;        // why the last calculation failed; empty when it did not
  bool UlazNeispravan = false;  // the window could not read the input: not calculated
};

enum class TIshodStupa { NijeProracunat, Zadovoljava, PotrebnaArmatura, NeZadovoljava, Greska };

TIshodStupa IshodStupa(const TStupProjekta& Stup);
// The line of the column list: "S1  zadovoljava  0,87", "S9  NE ZADOVOLJAVA".
std::string OpisStupa(const TStupProjekta& Stup);

class TModelProjekta {
 public:
  TModelProjekta() { Novi(); }

  // One column with the window's defaults, no file, nothing unsaved.
  void Novi();
  // Reads the file; on any failure throws and the model stays as it was.
  void Otvori(const std::string& Datoteka);
  // Writes the file atomically; on success it becomes the project's file.
  void Spremi(const std::string& Datoteka);

  const TPodaciProjekta& Podaci() const { return Podaci_; }
  void PostaviPodatke(const TPodaciProjekta& Podaci);

  std::size_t BrojStupova() const { return Stupovi.size(); }
  const TStupProjekta& Stup(std::size_t i) const { return Stupovi.at(i); }
  std::size_t Odabran() const { return Odabran_; }
  void Odaberi(std::size_t i);

  // A column with the defaults and the next free label "Sn", after the last; selected.
  void Dodaj();
  // A copy of the selected column right after it, with the next free label; selected.
  void Udvostruci();
  // Deletes the selected column; the only column of a project stays (false).
  bool Obrisi();

  // New input of the selected column; a different input drops its result.
  void PostaviUlaz(const TUlaz& Ulaz);
  // The input of the selected column could not be read (a bad number in the window);
  // it is not calculated until PostaviUlaz.
  void OznaciGreskuUlaza(const std::string& Poruka);
  // Calculates the selected column / every column; a rejected column keeps its message.
  void Proracunaj();
  void ProracunajSve();

  // Combinations from an analysis table (PrimijeniReakcije): columns of the same label
  // get them, every other label becomes a new column after the last. Returns how many
  // columns were created.
  int UveziReakcije(const TReakcije& Reakcije);

  // Marks an edit that is not yet in the model (typing in the window).
  void OznaciPromjenu() { Promijenjeno_ = true; }
  bool Promijenjeno() const { return Promijenjeno_; }
  const std::string& Datoteka() const { return Datoteka_; }

  TProjekt Projekt() const;

 private:
  std::string SlobodnaOznaka() const;
  void Izracunaj(TStupProjekta& Stup);

  TPodaciProjekta Podaci_;
  std::vector<TStupProjekta> Stupovi;
  std::size_t Odabran_ = 0;
  std::string Datoteka_;
  bool Promijenjeno_ = false;
};
