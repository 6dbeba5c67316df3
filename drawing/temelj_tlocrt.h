// Plan of a pad footing: the footing with Bx, By, the column, the critical
// perimeter (solid) with the loaded area inside it hatched, the perimeter at 2d
// (dashed), the outcome.
#pragma once

#include "drawing/platno.h"
#include "drawing/tlocrt.h"
#include "engine/zapisi.h"

TGraniceTlocrta GraniceTlocrtaTemelja(const TUlaz& Ulaz, const TRez& Rez);

void CrtajTlocrtTemelja(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                        int VisinaTeksta);

// "u (a = 1,08d)": the critical perimeter's label in the plan and the report.
std::string NatpisKriticnogOpsega(const TRez& Rez);
