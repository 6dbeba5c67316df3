// Every number field of TUlaz, for tests that try odd values in each of them.
#pragma once

#include "engine/zapisi.h"

inline constexpr double TUlaz::*PoljaUlaza[] = {
    &TUlaz::cx,     &TUlaz::cy,       &TUlaz::D,    &TUlaz::ax,         &TUlaz::ay,
    &TUlaz::h,      &TUlaz::c,        &TUlaz::fix,  &TUlaz::sx,         &TUlaz::fiy,
    &TUlaz::sy,     &TUlaz::fck,      &TUlaz::fywk, &TUlaz::gamaC,      &TUlaz::gamaS,
    &TUlaz::alfaCC, &TUlaz::CRdcKoef, &TUlaz::k1,   &TUlaz::vRdMaxKoef, &TUlaz::sigmaCp,
    &TUlaz::VEd,    &TUlaz::Mx,       &TUlaz::My,   &TUlaz::BetaRucno,  &TUlaz::fiSw,
    &TUlaz::sr,     &TUlaz::s0};
