// Several load combinations of one column.
#pragma once

#include <vector>

#include "engine/zapisi.h"

// Ulaz.Kombinacije, or, when it is empty, Ulaz's own VEd, Mx, My as the one combination.
std::vector<TKombinacija> KombinacijeStupa(const TUlaz& Ulaz);

// Calculates every combination as a single column (Proracunaj with its VEd, Mx, My)
// and keeps the result of the one with the largest beta·VEd (the first of equals).
// Every resistance is independent of the load and every check compares beta·VEd
// over a fixed length and depth with one, so that combination governs every check
// and its layout carries the others. Rez.Kombinacije lists each combination.
// A rejected combination rejects the column; with more than one combination its
// name leads each error line. Never throws for bad input.
void ProracunajKombinacije(const TUlaz& Ulaz, TRez& Rez);

// Ulaz with the governing combination's VEd, Mx, My (as its own run saw them)
// and no list: what the summary, drawings and report chapters describe.
// Ulaz itself when Rez holds no governing combination.
TUlaz UlazMjerodavne(const TUlaz& Ulaz, const TRez& Rez);
