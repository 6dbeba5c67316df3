// Section view "PRESJEK A-A" along the line of an actual rail (drawing/
// linija_presjeka.h): slab with the openings and free edges the line meets,
// bars, column stubs, the studs or stirrups of the rails on the line, the
// perimeter markers, dimensions and a summary of the reinforcement.
#pragma once

#include <string>

#include "drawing/crtez.h"
#include "drawing/linija_presjeka.h"
#include "drawing/presjek_zajednicko.h"
#include "engine/zapisi.h"

TGranicePresjeka GranicePresjekaPloce(const TUlaz& Ulaz, const TRez& Rez);

// One stud (with both heads) or stirrup leg at x; w is the leg width in pixels.
void CrtajSipku(const TPogled& P, const TUlaz& Ulaz, double x, int w);

// "PRESJEK A-A", with the angle of a cut turned off the x axis.
std::string NaslovPresjeka(const TLinijaPresjeka& L);
// "13,8°"
std::string KutPresjeka(const TLinijaPresjeka& L);

// VisinaTeksta as for the plan (CrtajTlocrt).
void CrtajPresjekPloce(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                       int VisinaTeksta = 0);
