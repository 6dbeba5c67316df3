// Plan of a pad footing: the footing with Bx, By, the column, the critical
// perimeter (solid) with the loaded area inside it hatched, the perimeter at 2d
// (dashed), both cut at the footing's edges, the marks of section A-A, the
// outcome with the thickness that would pass.
#pragma once

#include <string>

#include "drawing/platno.h"
#include "drawing/tlocrt_zajednicko.h"
#include "engine/zapisi.h"

TGraniceTlocrta GraniceTlocrtaTemelja(const TUlaz& Ulaz, const TRez& Rez);

void CrtajTlocrtTemelja(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                        int VisinaTeksta);

// "u (a = 1,08d)": the critical perimeter's label in the plan and the report.
std::string NatpisKriticnogOpsega(const TRez& Rez);

// The footing's section A-A runs along y: the eccentricity along y is the
// larger, or with equal ones the overhang along y is the longer.
bool PresjekTemeljaPoY(const TUlaz& Ulaz, const TRez& Rez);
