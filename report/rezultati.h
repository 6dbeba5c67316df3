// The plain-text results of one column, shown in the "Rezultati" tab and by the CLI.
#pragma once

#include <string>
#include <vector>

#include "engine/zapisi.h"

// Lines of the summary of a completed calculation (Rez.Izracunato true): the
// combinations, then the slab's values, checks and outcome.
std::vector<std::string> PrikaziRezultate(const TRez& Rez);
// The column's summary: its label, the combinations, the governing VEd, then a
// slab's summary with the schedule of the adopted reinforcement, or a footing's.
std::vector<std::string> PrikaziRezultate(const TUlaz& Ulaz, const TRez& Rez);
