// The project data in a report: the lines of the title block under the title
// and the signature block that ends the last page.
#pragma once

#include <string>

#include "engine/projekt.h"

// Any field filled in.
bool ImaPodatakaProjekta(const TPodaciProjekta& Podaci);

// One "Natpis: vrijednost" paragraph per filled field (project, site, client,
// project number, revision, designer, checker, firm).
void WPodaciProjekta(const TPodaciProjekta& Podaci);

// A borderless table of two blocks, "Projektant" and "Kontrolor", each with the
// name, the date of the report and a line to sign on; kept on one page.
void WPotpisi(const TPodaciProjekta& Podaci, const std::string& Datum);
