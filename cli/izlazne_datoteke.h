// Files the headless command writes: the two drawings and the Word report.
#pragma once

#include <string>

#include "engine/zapisi.h"

// A Qt application for the text and raster machinery of the drawings, created once
// on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
void OsigurajQt();

// The plan (Tlocrt true) or the section as a 2400 px wide PNG file.
// Throws std::runtime_error naming the file when it cannot be written.
void PisiSliku(bool Tlocrt, const std::string& Datoteka, const TUlaz& Ulaz, const TRez& Rez);
