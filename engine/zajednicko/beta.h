// Eccentricity factor beta, EN 1992-1-1 6.4.3.
#pragma once

#include "engine/zapisi.h"

// The approximate beta of Figure 6.21N: 1,15 interior, 1,4 edge, 1,5 corner.
double PribliznaBeta(TPolozaj Polozaj);

void IzracunajBeta(const TUlaz& Ulaz, TRez& Rez);

// k of Table 6.1 for the ratio c1/c2.
double KIzTablice(double x);

// Numerical centroid and W1 of the perimeter at distance a (midpoint rule),
// over the parts outside Sektori when given.
void TezisteIW1(const TSegment* Segmenti, int Broj, double a, double& xT, double& yT,
                double& W1, double& W1y, const std::vector<TSektor>* Sektori = nullptr);
