// Clearance between the heads of studs on different rails. Where rails
// converge at a column's corners, or stand close on a face, the heads (about
// 3 fiSw across) of neighbouring rails can touch; such a layout cannot be built.
#pragma once

#include "engine/zapisi.h"

// Smallest centre distance between studs of different rails, on any rows; 0
// with fewer than two rails or no rows.
double NajmanjiRazmakMozdanika(const TRez& Rez);

// 3 fiSw + 10 mm: the head diameter and 10 mm clear to place the rails.
double PotrebniRazmakMozdanika(const TUlaz& Ulaz);

// Lets rails start farther out where their first studs would come closer than
// PotrebniRazmakMozdanika to a stud of another rail (TKrak::Od), the stud with
// the most clashes first. False when a clash remains that no such start clears:
// two studs neither of which is its rail's first, or a rail left with none.
bool RazmakniMozdanike(const TUlaz& Ulaz, const TRez& Rez, TKrakovi& Krakovi);

// Fills Rez.sMozdanika for a found stud layout.
void ProvjeriRazmakMozdanika(const TUlaz& Ulaz, TRez& Rez);
