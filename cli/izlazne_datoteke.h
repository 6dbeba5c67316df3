// Files the headless command writes: the two drawings and the Word report.
#pragma once

#include <string>
#include <vector>

#include "engine/zapisi.h"

// A Qt application for the text and raster machinery of the drawings, created once
// on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
void OsigurajQt();

// "Zelvarinta_" + label + ".docx" with every character of the label that is unsafe
// in a file name replaced by '_' (path separators, runs of dots, control and reserved
// characters), the label cut to a sane length.
std::string ImeIzvjestaja(const std::string& Oznaka);

// ImeIzvjestaja of each label, with "_2", "_3", ... where names would repeat
// (compared without regard to letter case, as Windows does).
std::vector<std::string> ImenaIzvjestaja(const std::vector<std::string>& Oznake);

// The plan (Tlocrt true) or the section as a 2400 px wide PNG file.
// Throws std::runtime_error naming the file when it cannot be written.
void PisiSliku(bool Tlocrt, const std::string& Datoteka, const TUlaz& Ulaz, const TRez& Rez);
