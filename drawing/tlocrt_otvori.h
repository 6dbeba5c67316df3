// Openings on the plan (EN 1992-1-1 6.4.2(3), Figure 6.14).
#pragma once

#include "drawing/crtez.h"

// Draws over the control perimeters: their ineffective parts thin grey, each
// opening hatched, the sector lines of a counted one dashed from the column
// centre and "otvor izvan 6d" beside an ignored one.
void CrtajOtvore(const TPogled& P, const TUlaz& Ulaz, const TRez& Rez);
