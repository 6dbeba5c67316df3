// Office Math builders. Each returns a markup fragment; fragments nest by
// concatenation. Texts are raw and escaped inside; an empty argument gives an
// empty element, never an omitted one.
#pragma once

#include <string>

// Italic math run (variables, base letters, Greek letters as references).
std::string MRun(const std::string& Tekst);
// Upright math run (operators, numbers, units, indices, function names).
std::string MRunP(const std::string& Tekst);
// Base with a subscript.
std::string MSub(const std::string& Baza, const std::string& Indeks);
// Base with a superscript.
std::string MSup(const std::string& Baza, const std::string& Eksponent);
// Stacked fraction with a bar.
std::string MRazlomak(const std::string& Brojnik, const std::string& Nazivnik);
// Square root (degree hidden).
std::string MKorijen(const std::string& Radikand);
// Content in parentheses.
std::string MZagrade(const std::string& Sadrzaj);
// Inline math for an ordinary paragraph.
std::string MOMath(const std::string& Sadrzaj);

// Italic base with an upright index: f with cd, "&#947;" with c.
std::string MSimbol(const std::string& Baza, const std::string& Indeks);
// Upright number with a decimal comma.
std::string MBroj(double Vrijednost, int Decimala);
// The unit " mm" with the superscript 2.
std::string MMm2();
// u with subscript 1 and superscript *: the reduced control perimeter.
std::string MU1Zvijezda();
