// Message lists: the engine's errors and notes, a line each.
#pragma once

#include <string>
#include <vector>

#include "engine/zapisi.h"

// The lines of a message text (CR LF between lines); none for an empty text.
std::vector<std::string> RedoviPoruka(const std::string& Tekst);

// Appends one message line; lines are separated by CR LF, none at the end.
void DodajPoruku(std::string& Tekst, const std::string& Poruka);
