// The load combinations of a column in the results summary and the report.
#pragma once

#include <string>
#include <vector>

#include "engine/zapisi.h"

// Summary lines: each combination with beta·VEd and its utilisations, the
// governing one marked, then a blank line. None for a single combination.
std::vector<std::string> RedoviKombinacija(const TRez& Rez);

// Table "Kombinacije opterećenja": each combination with beta, vEd,0, vEd,1 and its
// utilisations, the governing one marked, and the sentence naming it. Appends
// nothing for a single combination.
void TablicaKombinacija(const TRez& Rez);
