// The checks of a result, the one that governs it, its utilisation η and
// their names. Every output reads η and the governing check from here.
#pragma once

#include <string>
#include <vector>

#include "engine/zapisi.h"

// The checks that apply to a calculated result, in the order of the
// calculation. A footing's are those its result carries. A slab's: vRd,max;
// on u1 vRd,c where no reinforcement is needed, else kmax·vRd,c (6.4.5(1))
// and vRd,cs with a layout, or the rule that left it without one.
std::vector<TProvjera> ProvjereRezultata(const TRez& Rez);
// A slab's checks under other stresses at the column face and on u1, with
// the result's resistances and layout (a load combination's).
std::vector<TProvjera> ProvjereRezultata(const TRez& Rez, double vEd0, double vEd1);

// Whether the check compares a stress with a resistance; the rules of 9.3.2(1)
// and of the layout (9.4.3) have no ratio.
bool ImaOmjer(const TProvjera& Provjera);
// The check's η as it is compared: infinite for a rule that fails, 0 for one that passes.
double EtaProvjere(const TProvjera& Provjera);
// The governing check: the one with the largest η, the first of equals.
// Default (pvRdMax, η 0) without any check.
TProvjera MjerodavnaMedu(const std::vector<TProvjera>& Provjere);
TProvjera MjerodavnaProvjeraRezultata(const TRez& Rez);

// Sets Rez.MjerodavnaProvjera and Rez.Iskoristenost from a finished calculation,
// and for a failing design Rez.Stanje from the governing check.
void OdrediMjerodavnuProvjeru(TRez& Rez);

// η of one check of the result (vEd,0/vRd,max, vEd,1/(kmax·vRd,c), ...); 0 when it
// does not apply or has no ratio.
double IskoristenostProvjere(const TRez& Rez, TMjerodavnaProvjera Provjera);

// η: the largest utilisation of the checks that apply, that of the governing
// check; infinite where a rule without a ratio fails (9.3.2(1), the layout).
double NajvecaIskoristenost(const TRez& Rez);
// η as tables print it, "0,92", or "-" for a rule without a ratio.
std::string EtaTekst(const TRez& Rez);
std::string EtaTekst(double Eta);

// Short name of the check's resistance, as tables show it: "vRd,max",
// "kmax·vRd,c", "vRd,c", "vRd,cs", "debljina ploče", "raspored armature".
std::string NazivProvjere(TMjerodavnaProvjera Provjera);
// The governing check of a result by that name; a footing's perimeter check is
// named with its critical distance, "vRd (a = 1,08d)" (6.50).
std::string NazivProvjere(const TRez& Rez);

// Why one failing check fails, in one line; empty for a check that passes.
std::string RazlogNeuspjeha(const TRez& Rez, const TProvjera& Provjera);
// The governing check's reason: one line that names why a failing design
// fails, for the plan and the summary; empty for a design that passes.
std::string RazlogNeuspjeha(const TRez& Rez);
// The failing checks besides the governing one, in the order of the
// calculation, a line each: "Ne zadovoljava ni provjera vRd,max (η = 2,00)."
std::vector<std::string> OstaliNeuspjesi(const TRez& Rez);
