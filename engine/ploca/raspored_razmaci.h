// The spacings of a layout's rails along its perimeters (9.4.3(1)).
#pragma once

#include "engine/zapisi.h"

// Largest gap between neighbouring rails on the row at distance a; Najmanji gets the smallest.
double RazmakUOpsegu(const TRez& Rez, const TKrakovi& Krakovi, double& Najmanji, double a);

bool ProvjeriRazmake(const TRez& Rez, const TKrakovi& Krakovi, double& stIn, double& stOut,
                     double& stMin, double RhoW, double Asw1);
