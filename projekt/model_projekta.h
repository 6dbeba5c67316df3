// The project as the window edits it, without widgets: the columns with their
// last results, the project data, the file name and the unsaved-changes flag.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/projekt.h"
#include "uvoz/reakcije.h"
#include "engine/zapisi.h"
#include "kat/izvod_kata.h"
#include "projekt/datoteka_projekta.h"
#include "projekt/oznake_projekta.h"
#include "projekt/uvoz_kata.h"
#include "report/sazetak.h"

struct TStupProjekta {
  TUlaz Ulaz;
  TMjestoStupa Mjesto;  // its place on the project's floor
  // What the engine calculated: Ulaz itself, or for a column on the floor its
  // input in the calculation axes with the derived position, ax, ay, openings, h.
  TUlaz UlazProracuna;
  double KutProracuna = 0;  // degrees, from the floor's x to the calculation's x
  // What the floor derived for it at its last calculation (NaKatu false: nothing).
  TIzvodStupa Izvod;
  TRez Rez{};
  bool ImaRezultat = false;  // Rez is a finished calculation of Ulaz
  std::string Greska;        // why the last calculation failed; empty when it did not
  bool UlazNeispravan = false;  // the window could not read the input: not calculated
};

enum class TIshodStupa { NijeProracunat, Zadovoljava, PotrebnaArmatura, NeZadovoljava, Greska };

TIshodStupa IshodStupa(const TStupProjekta& Stup);
// "zadovoljava", "zadovoljava uz armaturu", "NE ZADOVOLJAVA", "greška u podacima",
// "nije proračunato".
std::string TekstIshoda(TIshodStupa Ishod);
// The line of the column list: "S1  zadovoljava  0,87", "S9  NE ZADOVOLJAVA".
std::string OpisStupa(const TStupProjekta& Stup);
// "unutarnji, pravokutni 400×400", "rubni, okrugli D 500".
std::string OpisElementa(const TUlaz& Ulaz);

// One truth for the loads of a column: the list of combinations. A single
// combination named "K1" is the column's VEd, Mx, My without a list (as a file
// without "Kombinacije" reads); any other list keeps every name, and VEd, Mx, My
// repeat its first row.
void UskladiOpterecenje(TUlaz& Ulaz);
// The rows the window shows: the list, or the one combination "K1".
std::vector<TKombinacija> RedoviOpterecenja(const TUlaz& Ulaz);

// A new column after Izvor: the defaults with Izvor's slab, materials, punching
// reinforcement and national parameters.
TUlaz UlazPrema(const TUlaz& Izvor);

class TModelProjekta {
 public:
  TModelProjekta() { Novi(); }

  // One column with the window's defaults, no file, nothing unsaved.
  void Novi();
  // Reads the file; on any failure throws and the model stays as it was. Labels
  // that repeat (in NFC, without regard to case) are made unique: see PreimenovaneOznake.
  void Otvori(const std::string& Datoteka);
  // "S1 -> S1 (2)" for each label Otvori had to change; empty when none.
  const std::vector<std::string>& PreimenovaneOznake() const { return Preimenovane_; }
  // Writes the file atomically; on success it becomes the project's file.
  void Spremi(const std::string& Datoteka);

  const TPodaciProjekta& Podaci() const { return Podaci_; }
  // The floor; a new one recalculates every column that was calculated.
  const std::optional<TKat>& Kat() const { return Kat_; }
  void PostaviKat(std::optional<TKat> Kat);
  // The place of column i; it is calculated again when it was.
  void PostaviMjesto(std::size_t i, const TMjestoStupa& Mjesto);
  // Input and place of column i together, calculated once.
  void PostaviStup(std::size_t i, TUlaz Ulaz, const TMjestoStupa& Mjesto);
  void PostaviPodatke(const TPodaciProjekta& Podaci);
  // The floor with every column's input and place (an import and its undo): a
  // column whose input and place stay keeps its result, the others are new; when
  // anything was calculated, everything is calculated again, once.
  TStanjeKata StanjeKata() const;
  void PostaviStanjeKata(const TStanjeKata& Stanje);

  std::size_t BrojStupova() const { return Stupovi.size(); }
  const TStupProjekta& Stup(std::size_t i) const { return Stupovi.at(i); }
  std::size_t Odabran() const { return Odabran_; }
  void Odaberi(std::size_t i);

  // A column after the last with the slab and materials of the selected one and
  // the next free label "Sn"; selected.
  void Dodaj();
  // A copy of the selected column right after it, named after it ("C1 (2)"); selected.
  void Udvostruci();
  // Deletes the selected column; the only column of a project stays (false).
  bool Obrisi();

  // New input of the selected column; a different input drops its result.
  void PostaviUlaz(const TUlaz& Ulaz);
  // New input of column i. A column that was calculated (or rejected) is
  // calculated again, so its row never shows the result of an older input.
  void PostaviUlazStupa(std::size_t i, TUlaz Ulaz);
  // Column inserted before position i (at most BrojStupova()); its result stays.
  void Umetni(std::size_t i, TStupProjekta Stup);
  // Removes column i and returns it; the selection stays on a column.
  TStupProjekta Ukloni(std::size_t i);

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

  // The first free label "S<n>" / "<Osnova> (<n>)"; none equals an existing one
  // without regard to case.
  std::string SlobodnaOznaka() const;
  std::string OznakaKopije(const std::string& Osnova) const;
  // Labels of copies of Osnove made together, each free of the others too.
  std::vector<std::string> OznakeKopija(const std::vector<std::string>& Osnove) const;
  // Index of another column than Osim whose label equals Oznaka without case; -1 if none.
  long NadjiOznaku(const std::string& Oznaka, std::size_t Osim = static_cast<std::size_t>(-1)) const;

  // Marks an edit that is not yet in the model (typing in the window).
  void OznaciPromjenu() { Promijenjeno_ = true; }
  void PostaviPromijenjeno(bool Da) { Promijenjeno_ = Da; }
  bool Promijenjeno() const { return Promijenjeno_; }
  const std::string& Datoteka() const { return Datoteka_; }

  TProjekt Projekt() const;

 private:
  void Izracunaj(TStupProjekta& Stup);
  // The floor's input and additions of Stup, which need not be in Stupovi yet.
  TDodatakKata PripremiNaKatu(TStupProjekta& Stup) const;
  static void Racunaj(TStupProjekta& Stup, const TDodatakKata* Dodatak);

  TPodaciProjekta Podaci_;
  std::optional<TKat> Kat_;
  std::vector<TStupProjekta> Stupovi;
  std::size_t Odabran_ = 0;
  std::string Datoteka_;
  bool Promijenjeno_ = false;
  std::vector<std::string> Preimenovane_;
};
