// Column outline and control perimeters (EN 1992-1-1 6.4.2, Figures 6.13 and 6.15).
#pragma once

#include "engine/zapisi.h"

void IzgradiObris(TOblik Oblik, TPolozaj Polozaj, double cx, double cy, double D,
                  double ax, double ay, TObris& Segmenti, int& Broj, bool& Zatvoren);

double DuljinaSegmenta(const TSegment& S, double a);
TTocka TockaSegmenta(const TSegment& S, double t, double a);
double DuljinaOpsega(const TSegment* Segmenti, int Broj, double a);
void TockeOpsega(const TSegment* Segmenti, int Broj, TTocke& Tocke, double a);

// Distance from the column face at which the perimeter of Rez.Obris has length L.
double UdaljenostZaDuljinu(const TRez& Rez, double L);

// u0 at the column face, 6.4.5(3).
void IzracunajU0(const TUlaz& Ulaz, TRez& Rez);

// Slab overhang checks of edge and corner columns (errors in Rez.Greske).
void ProvjeriPrepust(const TUlaz& Ulaz, TRez& Rez);

// Note on a column closer than d to a free edge, 6.4.2(5).
void ProvjeriRubnuUdaljenost(const TUlaz& Ulaz, TRez& Rez);
