// Openings near the column in the report (EN 1992-1-1 6.4.2(3), Figure 6.14).
#pragma once

#include "engine/zapisi.h"

// Chapter 1: the openings as entered (nothing without openings).
void OtvoriUlaz(const TUlaz& Ulaz);
// Chapter 4: per opening l1, l2, the width used, the sector and the lengths it
// removes, then the effective u1 and u0 (nothing without openings).
void OtvoriOpsezi(const TUlaz& Ulaz, const TRez& Rez);
// Summary lines: u1 without openings and what each opening removes.
void OtvoriUSazetku(const TRez& Rez, std::vector<std::string>& Redovi);
