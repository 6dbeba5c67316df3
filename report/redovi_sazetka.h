// Lines of the plain-text summaries: values padded to columns, utilisations,
// the notes. What the summaries of a slab and a footing and the combinations'
// lines have in common.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Characters of a UTF-8 text (code points), as a terminal lines them up.
std::size_t BrojZnakova(const std::string& Tekst);
// Appends blanks until Red is Znakova characters long; a longer text stays as it is.
void DopuniDo(std::string& Red, std::size_t Znakova);
// A blank, then Tekst right-aligned in a field of Sirina characters; nothing is cut.
void DodajDesno(std::string& Red, const std::string& Tekst, std::size_t Sirina);

// One value line: the label padded to 28 characters, the number right-aligned in 12, the unit.
void DodajRedak(std::vector<std::string>& Redovi, const std::string& Oznaka, int Decimala,
                double Vrijednost, const std::string& Jedinica);

// Design stress over resistance; 0 without a resistance.
double OmjerIskoristenosti(double Djelovanje, double Nosivost);
// " (η = 0,58)": the utilisation after a resistance's unit; the governing
// check's is marked " (η = 0,92) ← mjerodavna".
std::string Eta(double Djelovanje, double Nosivost, bool Mjerodavna = false);

// A blank line, "NAPOMENE" and the engine's notes a line each; nothing without notes.
void DodajNapomene(std::vector<std::string>& Redovi, const std::string& Napomene);
