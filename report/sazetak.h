// The plain-text results summary shown in the "Rezultati" tab and by the CLI.
#pragma once

#include <string>
#include <vector>

#include "engine/zapisi.h"

// Lines of the summary of a completed calculation (Rez.Izracunato true).
std::vector<std::string> PrikaziRezultate(const TRez& Rez);
// The same with the schedule of the adopted reinforcement after the layout line.
std::vector<std::string> PrikaziRezultate(const TUlaz& Ulaz, const TRez& Rez);
