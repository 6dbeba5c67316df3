// Clearance between the studs of neighbouring rails. Where rails converge at a
// column's corners, the first studs of two rails can come closer than their
// heads are wide (about 3 fiSw).
#pragma once

#include <string>

#include "zapisi.h"

// Smallest centre distance between studs of different rails, on the same or
// neighbouring rows; 0 with fewer than two rails or no rows.
double NajmanjiRazmakMozdanika(const TRez& Rez);

// 3 fiSw + 10 mm: the head diameter and a little room to place the rails.
double PotrebniRazmakMozdanika(const TUlaz& Ulaz);

// Headed studs whose smallest distance (Rez.sMozdanika) is below the need.
bool MozdaniciPreblizu(const TUlaz& Ulaz, const TRez& Rez);

// The note naming both distances, shown with the results and in the report.
std::string NapomenaRazmakMozdanika(const TUlaz& Ulaz, const TRez& Rez);

// Fills Rez.sMozdanika for a found stud layout and adds the note when the
// studs are too close. The layout itself stays as the search chose it.
void ProvjeriRazmakMozdanika(const TUlaz& Ulaz, TRez& Rez);
