// Layout of punching reinforcement on radial rails, EN 1992-1-1 9.4.3 and 9.11.
#pragma once

#include "zapisi.h"

void OdaberiRaspored(const TUlaz& Ulaz, TRez& Rez);

// Rail list of one layout; Broj is indexed by Grupa (0, 1, 2).
void RasporediKrakove(const TRez& Rez, const int Broj[3], TKrakovi& Krakovi);

// Largest gap between neighbouring rails on the row at distance a; Najmanji gets the smallest.
double RazmakUOpsegu(const TRez& Rez, const TKrakovi& Krakovi, double& Najmanji, double a);

bool ProvjeriRazmake(const TRez& Rez, const TKrakovi& Krakovi, double& stIn, double& stOut,
                     double& stMin, double RhoW, double Asw1);
