// Number text with a decimal comma, independent of the locale.
#pragma once

#include <string>

// Fixed decimals, halves away from zero on the value's decimal expansion
// to 18 significant digits, no minus sign on a value that rounds to zero.
std::string FormatBroj(double Vrijednost, int Decimala);
