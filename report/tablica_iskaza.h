// Chapter 8's schedule of the punching reinforcement: the rails by type (headed
// studs) and the totals with the steel mass.
#pragma once

#include "engine/ploca/iskaz_armature.h"

// Appends the heading and the tables; nothing when no layout was adopted.
void TablicaSpecifikacije(const TSpecifikacija& Specifikacija);
