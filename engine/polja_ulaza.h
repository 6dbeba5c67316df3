// The numeric fields of TUlaz, listed once: the JSON reader and writer, the
// project file and the finiteness checks walk this table, so a new field is
// added here and nowhere else.
#pragma once

#include <array>
#include <string_view>

#include "engine/zapisi.h"

struct TPoljeUlaza {
  std::string_view Ime;  // the key in JSON and in the project file
  double TUlaz::*Clan;
  bool Temelj = false;  // a footing's own field, written only for a footing
};

inline constexpr std::array<TPoljeUlaza, 31> PoljaUlaza{{
    {"cx", &TUlaz::cx},
    {"cy", &TUlaz::cy},
    {"D", &TUlaz::D},
    {"ax", &TUlaz::ax},
    {"ay", &TUlaz::ay},
    {"h", &TUlaz::h},
    {"c", &TUlaz::c},
    {"fix", &TUlaz::fix},
    {"sx", &TUlaz::sx},
    {"fiy", &TUlaz::fiy},
    {"sy", &TUlaz::sy},
    {"fck", &TUlaz::fck},
    {"fywk", &TUlaz::fywk},
    {"gamaC", &TUlaz::gamaC},
    {"gamaS", &TUlaz::gamaS},
    {"alfaCC", &TUlaz::alfaCC},
    {"CRdcKoef", &TUlaz::CRdcKoef},
    {"k1", &TUlaz::k1},
    {"vRdMaxKoef", &TUlaz::vRdMaxKoef},
    {"sigmaCp", &TUlaz::sigmaCp},
    {"kMax", &TUlaz::kMax},
    {"vMinKoef", &TUlaz::vMinKoef},
    {"VEd", &TUlaz::VEd},
    {"Mx", &TUlaz::Mx},
    {"My", &TUlaz::My},
    {"BetaRucno", &TUlaz::BetaRucno},
    {"fiSw", &TUlaz::fiSw},
    {"sr", &TUlaz::sr},
    {"s0", &TUlaz::s0},
    {"Bx", &TUlaz::Bx, true},
    {"By", &TUlaz::By, true},
}};
