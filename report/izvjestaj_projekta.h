// One Word report for a whole project: a title page with the project data, the
// contents with each column's page, a summary table of every column and the bill of
// punching reinforcement, then each calculated column's full report in its own
// section, its page header naming it.
#pragma once

#include <atomic>
#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/projekt.h"
#include "drawing/tlocrt_kata.h"
#include "engine/zapisi.h"
#include "report/izvjestaj.h"

struct TStupIzvjestaja {
  const TUlaz* Ulaz = nullptr;
  const TRez* Rez = nullptr;
  // Why the column failed (its input could not be read). A column with a message
  // or without a finished calculation is listed with its error and has no chapters.
  std::string Greska;
};

// How a project report is made: threads, progress and cancelling.
struct TTijekIzvjestaja {
  unsigned Poslova = 1;  // worker threads; 0 = every core (BrojJezgri())
  // Called on the calling thread after each column is finished (Gotovo of Ukupno).
  std::function<void(std::size_t Gotovo, std::size_t Ukupno)> Napredak;
  const std::atomic<bool>* Prekid = nullptr;  // once set: stop, write no file
};

// The project's floor: its plan follows the summary of both forms.
struct TKatIzvjestaja {
  const TKat* Kat = nullptr;
  std::vector<TStupTlocrtaKata> Stupovi;
};

// Sada and Logo as for SpremiIzvjestaj. The columns' pictures and chapters are made on
// Tijek.Poslova threads; the file's bytes do not depend on their number. Returns false
// when cancelled (then no file is left, an existing file untouched). Throws
// std::runtime_error naming the file, and the column when its chapters could not be
// made (then no file is written); the write is atomic.
bool SpremiIzvjestajProjekta(const std::string& Datoteka, const TPodaciProjekta& Podaci,
                             const std::vector<TStupIzvjestaja>& Stupovi, std::time_t Sada = 0,
                             TUcitajBitmapu Logo = nullptr, const TTijekIzvjestaja& Tijek = {},
                             const TKatIzvjestaja* Kat = nullptr);

// The compact form, "Sažeti izvještaj projekta": the same front pages, then one page
// per calculated column with its input, the key values and the plan, no derivations.
bool SpremiSazetiIzvjestajProjekta(const std::string& Datoteka, const TPodaciProjekta& Podaci,
                                   const std::vector<TStupIzvjestaja>& Stupovi,
                                   std::time_t Sada = 0, TUcitajBitmapu Logo = nullptr,
                                   const TTijekIzvjestaja& Tijek = {},
                                   const TKatIzvjestaja* Kat = nullptr);

// The error text of a failed column: its message, else the engine's error lines.
std::string GreskaStupa(const TStupIzvjestaja& Stup);
