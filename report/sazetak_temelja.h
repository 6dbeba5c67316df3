// The plain-text results summary of a pad footing.
#pragma once

#include <string>
#include <vector>

#include "engine/zapisi.h"

// Lines of the summary of a calculated footing (Rez.Temelj.Postoji), after its
// combinations; the governing check marked, every failing one named.
std::vector<std::string> SazetakTemelja(const TUlaz& Ulaz, const TRez& Rez);

// The outcome of a footing; a failing one names every check it fails.
std::string IshodTemelja(const TRez& Rez);

// "potrebna debljina h = 580 mm", or the sentence that no thickness up to 3000 mm passes.
std::string PotrebnaDebljinaTekst(const TRez& Rez);
