// The check that governs a result, its utilisation and its names.
#pragma once

#include <string>

#include "zapisi.h"

// Sets Rez.MjerodavnaProvjera from a finished calculation.
void OdrediMjerodavnuProvjeru(TRez& Rez);

// Action over resistance of one check (vEd,0/vRd,max, vEd,1/(kmax·vRd,c),
// vEd,1/vRd,c, vEd,1/vRd,cs); 0 for the checks without one (9.3.2(1), layout)
// and where the resistance is not positive.
double IskoristenostProvjere(const TRez& Rez, TMjerodavnaProvjera Provjera);

// The largest utilisation of the checks the outcome has a verdict on: vRd,max
// and vRd,c without reinforcement; vRd,max, kmax·vRd,c and vRd,cs with it.
double NajvecaIskoristenost(const TRez& Rez);

// Short name of the check's resistance, as tables show it: "vRd,max",
// "kmax·vRd,c", "vRd,c", "vRd,cs", "debljina ploče", "raspored armature".
std::string NazivProvjere(TMjerodavnaProvjera Provjera);
// The governing check of a result by that name; a footing's perimeter check is
// named with its critical distance, "vRd (a = 1,08d)" (6.50).
std::string NazivProvjere(const TRez& Rez);

// One line that names why a failing design fails, for the plan and the summary;
// empty for a design that passes.
std::string RazlogNeuspjeha(const TRez& Rez);
