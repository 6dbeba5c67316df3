// The plain-text results summary shown in the "Rezultati" tab and by the CLI.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/zapisi.h"

// Lines of the summary of a completed calculation (Rez.Izracunato true).
std::vector<std::string> PrikaziRezultate(const TRez& Rez);
// The same with the schedule of the adopted reinforcement after the layout line.
std::vector<std::string> PrikaziRezultate(const TUlaz& Ulaz, const TRez& Rez);

// One value line: the label padded to 28 characters, the number right-aligned in 12, the unit.
void DodajRedak(std::vector<std::string>& Redovi, const std::string& Oznaka, int Decimala,
                double Vrijednost, const std::string& Jedinica);
// " (η = 0,58)": the utilisation after a resistance's unit.
std::string Eta(double Djelovanje, double Nosivost);
// Characters of a UTF-8 text (code points), as a terminal lines them up.
std::size_t BrojZnakova(const std::string& Tekst);
// Appends blanks until Red is Znakova characters long; a longer text stays as it is.
void DopuniDo(std::string& Red, std::size_t Znakova);

// Design stress over resistance; 0 without a resistance.
double OmjerIskoristenosti(double Djelovanje, double Nosivost);
// The largest ratio of design stress to resistance of the checks that decide the
// outcome: vEd,0/vRd,max and vEd,1/vRd,c, or with reinforcement vEd,1/vRd,cs and
// vEd,1/(kmax vRd,c) (6.4.5(1)).
double Iskoristenost(const TRez& Rez);
// vEd,1 over the resistance on u1 that decides: vRd,cs with reinforcement, else vRd,c;
// for a footing vEd/vRd at its critical perimeter.
double IskoristenostU1(const TRez& Rez);
// "zadovoljava", "zadovoljava uz armaturu" or "NE ZADOVOLJAVA".
std::string IshodTekst(const TRez& Rez);
// "16 krakova × 3 opsega" (", kraći uz otvor: 2 kraka" when rails are shortened,
// ", dalje od kuta stupa: 4 kraka" when rails start farther out), or "-"
// without reinforcement; a failing footing's "potrebno h = 580 mm".
std::string UsvojenoTekst(const TRez& Rez);
// The rails shortened beside an opening by the rows they carry, fewest first:
// "2 kraka po 2 reda, 1 krak po 3 reda"; empty when every rail carries every row.
std::string KraciKraci(const TRez& Rez);
// The rails that start farther out at the column's corners, by their first row:
// "4 kraka od 2. reda"; empty when every rail starts at the first.
std::string KasnijiKraci(const TRez& Rez);
// The adopted layout in one line: "16 krakova × 3 opsega, Ø10, moždanici s glavama na
// krakovima, sr = 150 mm, s0 = 80 mm", the shortened rails after the rows; empty
// without one.
std::string RasporedTekst(const TUlaz& Ulaz, const TRez& Rez);
