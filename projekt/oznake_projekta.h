// Labels are the keys of a project's columns (reactions, reports, file names): two
// are the same in Unicode NFC and without regard to case (KljucOznake), in the window
// and in the headless command alike.
#pragma once

#include <string>
#include <vector>

#include "engine/zapisi.h"

bool IsteOznake(const std::string& A, const std::string& B);

// Each column whose label repeats an earlier one gets the first free "<label> (n)".
// Returns "S1 -> S1 (2)" for each label changed, in column order; empty when none.
std::vector<std::string> OznakeUciniJedinstvenima(std::vector<TUlaz>& Stupovi);
