// The Word (.docx) calculation report.
#pragma once

#include <ctime>
#include <string>

#include "engine/zapisi.h"

// Writes the complete report of a successful calculation to Datoteka.
// Throws std::runtime_error naming the file when it cannot be written.
// Sada: the local date and time used for the title block and the archive entries
// (0 = now); tests pin it.
void SpremiIzvjestaj(const std::string& Datoteka, const TUlaz& Ulaz, const TRez& Rez,
                     std::time_t Sada = 0);
