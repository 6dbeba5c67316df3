// The Word (.docx) calculation report.
#pragma once

#include <ctime>
#include <string>

#include "codec/raster.h"
#include "drawing/slike.h"
#include "engine/projekt.h"
#include "engine/zapisi.h"
#include "report/izvjestaj_stupa.h"

// What writing a report allocates, kept from report to report: the pictures' surface
// and encoder buffers, the picture bytes and the logo, encoded once per source. One per
// thread; a batch passes the same one to every report it writes.
struct TRadnoIzvjestaja {
  TRadnoSlike Slike;
  std::string Tlocrt, Presjek;
  TUcitajBitmapu LogoIz = nullptr;  // whose logo Logo holds
  std::string Logo;
  int LogoSirina = 0, LogoVisina = 0;
};

// Writes the complete report of a successful calculation to Datoteka.
// Throws std::runtime_error naming the file when it cannot be written.
// The file is written beside the target and replaces it only when complete: a failed
// write leaves no partial file and an existing report untouched.
// Sada: the local date and time for the title block and the archive entries (0 = now);
// Logo: where the logo comes from (nullptr = the program's own resource). Tests pin both.
// Radno: buffers to reuse (nullptr = the report's own).
// Podaci: the project's data; when any field is filled, page 1 shows them under the title,
// the designer is the document's author and the last page ends with the signature block.
void SpremiIzvjestaj(const std::string& Datoteka, const TUlaz& Ulaz, const TRez& Rez,
                     std::time_t Sada = 0, TUcitajBitmapu Logo = nullptr,
                     TRadnoIzvjestaja* Radno = nullptr, const TPodaciProjekta* Podaci = nullptr);
