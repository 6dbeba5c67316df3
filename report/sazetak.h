// The plain-text summary of a slab and the short texts of an outcome that the
// summaries, the tables and the reports share.
#pragma once

#include <string>
#include <vector>

#include "engine/ploca/iskaz_armature.h"
#include "engine/zapisi.h"

// Lines of the summary of a calculated slab, after its combinations: the
// values, the checks with their utilisations (the governing one marked), the
// outcome with every failing check, the schedule Iskaz when it has one, the notes.
std::vector<std::string> SazetakPloce(const TRez& Rez, const TSpecifikacija& Iskaz);

// η of the result, NajvecaIskoristenost: the largest utilisation of the checks that apply.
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
