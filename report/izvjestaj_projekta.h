// One Word report for a whole project: a title page with the project data and
// the list of columns, a summary table of every column, then each calculated
// column's full report under its own heading, each on a new page.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "engine/projekt.h"
#include "engine/zapisi.h"
#include "report/izvjestaj.h"

struct TStupIzvjestaja {
  const TUlaz* Ulaz = nullptr;
  const TRez* Rez = nullptr;
  // Why the column failed (its input could not be read). A column with a message
  // or without a finished calculation is listed with its error and has no chapters.
  std::string Greska;
};

// Sada and Logo as for SpremiIzvjestaj. Throws std::runtime_error naming the file;
// the write is atomic.
void SpremiIzvjestajProjekta(const std::string& Datoteka, const TPodaciProjekta& Podaci,
                             const std::vector<TStupIzvjestaja>& Stupovi, std::time_t Sada = 0,
                             TUcitajBitmapu Logo = nullptr);

// The error text of a failed column: its message, else the engine's error lines.
std::string GreskaStupa(const TStupIzvjestaja& Stup);
