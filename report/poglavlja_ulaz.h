// Chapters 1 to 4 of the report: input data, design strengths, effective
// depth and reinforcement ratio, control perimeters. Each appends to Tijelo.
#pragma once

#include "engine/zapisi.h"

// 1. Ulazni podaci: two four-column tables of the input.
void PoglavljeUlaz(const TUlaz& Ulaz);
// Formula row of fcd (3.15).
void FormulaFcd(const TUlaz& Ulaz, const TRez& Rez);
// 2. Design strengths fcd, fywd, fywd,ef.
void PoglavljeCvrstoce(const TUlaz& Ulaz, const TRez& Rez);
// 3. Effective depths and the reinforcement ratios.
void PoglavljeVisina(const TUlaz& Ulaz, const TRez& Rez);
// 4. The basic control perimeter u1 and the perimeter u0 at the column face.
void PoglavljeOpsezi(const TUlaz& Ulaz, const TRez& Rez);
// Formula row of u1 for the column's shape and position (EN 1992-1-1 fig. 6.13, 6.15).
void FormulaU1(const TUlaz& Ulaz, const TRez& Rez);
// Formula row of u0 (EN 1992-1-1 6.4.5(3)).
void FormulaU0(const TUlaz& Ulaz, const TRez& Rez);
