// The plan and the section as PNG pictures for the report, 2400 px wide.
#pragma once

#include <string>

#include "engine/zapisi.h"

int VisinaSlikeTlocrta(int W, const TUlaz& Ulaz, const TRez& Rez);
int VisinaSlikePresjeka(int W, const TUlaz& Ulaz, const TRez& Rez);

// Tlocrt true: the plan, false: the section. Png receives the file bytes.
void SlikaPng(bool Tlocrt, const TUlaz& Ulaz, const TRez& Rez, int& Sirina, int& Visina,
              std::string& Png);
