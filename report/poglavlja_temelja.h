// The report chapters of a pad footing: input, strengths, d and rho_l (shared
// with the slab), soil pressure, the critical perimeter, the column face, one-way
// shear, the conclusion with its assumptions, and the drawings. Each appends to Tijelo.
#pragma once

#include <string>

#include "engine/zapisi.h"

struct TSlikeStupa;

// 1. The input of a footing and its column, as the compact form shows it too.
void PoglavljeUlazTemelja(const TUlaz& U);
// The caption of a footing's plan: its critical perimeter and the one at 2d.
std::string NatpisTlocrtaTemelja(const TRez& Rez);

// The caption of a footing's section; it names the moments only when there are any.
std::string NatpisPresjekaTemelja(const TUlaz& Ulaz);

// Every chapter of a footing's report (Ulaz: the governing combination's loads).
void PoglavljaTemelja(const TUlaz& Ulaz, const TRez& Rez, const TSlikeStupa& Slike);

// 5. The critical control perimeter: the table of a/d and the formulas
// (6.48)-(6.51) with the values of the critical one.
void PoglavljeKriticniOpseg(const TUlaz& Ulaz, const TRez& Rez);
