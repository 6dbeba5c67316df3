// Input validation: the fixed bounds of the input, each violation a line of Greske.
#pragma once

#include <string>

#include "engine/zapisi.h"

// The column's size (at least 100 mm), appended to Greske.
void ProvjeriStup(const TUlaz& Ulaz, std::string& Greske);

// Cover, bars, depth, fck, the national parameters and VEd > 0, appended to Greske.
void ProvjeriPresjekIMaterijale(const TUlaz& Ulaz, std::string& Greske);

// Checks the input against its fixed bounds and appends every violation to Rez.Greske.
void ProvjeriUlaz(const TUlaz& Ulaz, TRez& Rez);
