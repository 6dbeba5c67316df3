// Layout of punching reinforcement on radial rails, EN 1992-1-1 9.4.3 and 9.11.
#pragma once

#include "engine/ploca/raspored_krakovi.h"
#include "engine/zapisi.h"

// The search for the layout; the rails and studs it adopts are read through
// raspored_krakovi.h by every drawing and schedule.
void OdaberiRaspored(const TUlaz& Ulaz, TRez& Rez);
