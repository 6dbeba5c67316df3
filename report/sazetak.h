// The plain-text results summary shown in the "Rezultati" tab and by the CLI.
#pragma once

#include <string>
#include <vector>

#include "engine/zapisi.h"

// Lines of the summary of a completed calculation (Rez.Izracunato true).
std::vector<std::string> PrikaziRezultate(const TRez& Rez);
