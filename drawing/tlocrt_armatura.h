// The punching reinforcement on the plan: the rails and the studs or stirrup
// legs exactly as the layout placed them.
#pragma once

#include "drawing/crtez.h"

// Each rail from its first stud to its last, and every bar the layout holds;
// labels keep off both.
void CrtajArmaturu(const TPogled& P, const TUlaz& Ulaz, const TRez& Rez, TPrepreke& Prep);
