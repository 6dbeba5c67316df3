// Enumerator names of the design records, as the JSON of the headless
// command spells them. Index = the enumerator's value.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// A lookup by index expects each array to hold exactly its enumeration's enumerators in
// declaration order, so a new enumerator needs its name inserted at its value's position and the
// size raised.
inline constexpr std::array<std::string_view, 2> ImenaOblik{"obPravokutni", "obOkrugli"};
inline constexpr std::array<std::string_view, 3> ImenaPolozaj{"poUnutarnji", "poRubni",
                                                              "poKutni"};
inline constexpr std::array<std::string_view, 3> ImenaBetaNacin{"bnPriblizno", "bnIzMomenata",
                                                                "bnRucno"};
inline constexpr std::array<std::string_view, 2> ImenaVrstaArmature{"vaMozdanici", "vaVilice"};
inline constexpr std::array<std::string_view, 2> ImenaElement{"elPloca", "elTemelj"};
// Six states, stNijePotrebna at index 0 through stPrekoracenKMax at 5; swapping two names would
// make the JSON spell one state as the other.
inline constexpr std::array<std::string_view, 6> ImenaStanje{
    "stNijePotrebna", "stPotrebna", "stPrekoracenVRdMax", "stNemaRasporeda",
    "stPovecatiDebljinu", "stPrekoracenKMax"};
inline constexpr std::array<std::string_view, 7> ImenaMjerodavnaProvjera{
    "pvRdMax", "pvKMax", "pvRdc", "pvRdcs", "pvDebljina", "pvRaspored", "pvPosmik"};
inline constexpr std::array<std::string_view, 10> ImenaBetaSlucaj{
    "bsPriblizno",  "bsRucno",      "bsBezMomenta", "bsJednoosni", "bsDvoosni",
    "bsOkrugli",    "bsRubniPrema", "bsRubniVan",   "bsKutniPrema", "bsKutniVan"};
