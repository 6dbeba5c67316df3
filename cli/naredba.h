// The headless command: JSON input records in, summaries or JSON results out.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "opcije.h"

// Runs the command; returns the exit code. Never throws for bad input.
int PokreniCli(const std::vector<std::string>& Argumenti, std::istream& Ulaz,
               std::ostream& Izlaz, std::ostream& Greske);
