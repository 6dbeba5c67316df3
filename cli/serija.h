// The columns of the headless command calculated, and their files written, on several
// threads, each handed back in input order.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/projekt.h"
#include "engine/radnici.h"
#include "engine/zapisi.h"
#include "kat/izvod_kata.h"

struct TOpcije;

// One column once done: its result, and why a file of it could not be written.
struct TStupSerije {
  TRez Rez;
  std::string Greska;
};

// How many threads a batch runs on: -j when given, else one per core; one for a
// calculation-only batch of few columns.
unsigned BrojRadnika(const TOpcije& Opcije, std::size_t BrojStupaca, bool PiseDatoteke);

// Calculates every column (each of its load combinations) and writes its pictures
// (Opcije.Tlocrt, Opcije.Presjek), report (Izvjestaji[i] when there are any) and DXF
// plan (Crtezi[i] when there are any) on Radnika threads, each drawing on its own
// image; Ispisi gets each column on the calling thread in input order. A file that
// cannot be written ends in Greska and does not stop the other columns. The files and
// their bytes do not depend on Radnika. Podaci: the project data the reports carry
// (nullptr: none). Kat: the floor's errors and notes per column (PripremiZaProracun).
void ObradiSeriju(const std::vector<TUlaz>& Stupci, const TOpcije& Opcije,
                  const std::vector<std::string>& Izvjestaji,
                  const std::vector<std::string>& Crtezi, unsigned Radnika,
                  const std::function<void(std::size_t, const TStupSerije&)>& Ispisi,
                  const TPodaciProjekta* Podaci = nullptr,
                  const std::vector<TDodatakKata>* Kat = nullptr);
