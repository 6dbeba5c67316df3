// The headless command on a building model: the model's listing, one slab's
// review, and that slab as a floor project, written or calculated.
#pragma once

#include <iosfwd>

#include "projekt/ulazi.h"

struct TOpcije;

// Whether the options ask for results (summaries, JSON, reports, drawings, reactions):
// then the slab's floor is calculated, otherwise only reviewed.
bool TraziProracun(const TOpcije& Opcije);

// --ifc without a calculation: the listing, or with --ifc-slab the review, and
// with --project-out the floor's project written. Returns the exit code.
int IspisiIfc(const TOpcije& Opcije, std::ostream& Izlaz, std::ostream& Greske);

// The floor of --ifc-slab as the command's input, its review written to Pregled.
// Throws TGreskaUlaza naming the file.
TUlazi UlaziIzIfc(const TOpcije& Opcije, std::ostream& Pregled);

// --project-out: the input (a floor from the model, its loads where imported)
// written atomically as a project. Throws TGreskaUlaza naming the file.
void SpremiProjektIzUlaza(const std::string& Datoteka, const TUlazi& Ulazi);
