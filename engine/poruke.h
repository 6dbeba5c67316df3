// Message lists and input validation.
#pragma once

#include <string>
#include <vector>

#include "zapisi.h"

// The lines of a message text (CR LF between lines); none for an empty text.
std::vector<std::string> RedoviPoruka(const std::string& Tekst);

// Appends one message line; lines are separated by CR LF, none at the end.
void DodajPoruku(std::string& Tekst, const std::string& Poruka);

// The column's size (at least 100 mm), appended to Greske.
void ProvjeriStup(const TUlaz& Ulaz, std::string& Greske);

// Cover, bars, depth, fck, the national parameters and VEd > 0, appended to Greske.
void ProvjeriPresjekIMaterijale(const TUlaz& Ulaz, std::string& Greske);

// Checks the input against its fixed bounds and appends every violation to Rez.Greske.
void ProvjeriUlaz(const TUlaz& Ulaz, TRez& Rez);
