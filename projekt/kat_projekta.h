// The floor in the project file: the top-level "Kat" object
//   {"Obris": [[x, y], ...], "Otvori": [{"Obris": [[x, y], ...]},
//    {"Vrsta": "voOkrugli", "x": .., "y": .., "D": ..}], "h": ..}
// and a column's place on it, "X", "Y" and "Kut" beside its other keys.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "kat/kat.h"

// A column's place, listed once for the reader, the writer and the comparison.
struct TPoljeMjesta {
  std::string_view Ime;
  double TMjestoStupa::*Clan;
};
inline constexpr std::array<TPoljeMjesta, 3> PoljaMjesta{{
    {"X", &TMjestoStupa::X},
    {"Y", &TMjestoStupa::Y},
    {"Kut", &TMjestoStupa::Kut},
}};

// The keys of a column that the floor derives: given on a column on the floor
// they override it, and only those given are written back.
struct TIzvedeniKljuc {
  std::string_view Ime;
  bool TMjestoStupa::*Zadan;
};
inline constexpr std::array<TIzvedeniKljuc, 5> IzvedeniKljucevi{{
    {"Polozaj", &TMjestoStupa::ZadanPolozaj},
    {"ax", &TMjestoStupa::ZadanAx},
    {"ay", &TMjestoStupa::ZadanAy},
    {"Otvori", &TMjestoStupa::ZadaniOtvori},
    {"h", &TMjestoStupa::ZadanH},
}};

// The floor's object; vertices exact, the outline and openings as read.
nlohmann::ordered_json KatUJson(const TKat& Kat);
// Throws TGreskaUlaza naming the key, the opening and the vertex. The
// polygons come out counter-clockwise whatever their order in the file.
TKat KatIzJsona(const nlohmann::json& Objekt);

// Takes "X", "Y", "Kut" out of a column's object and notes which of the
// derived keys it gives. Mjesto prefixes the messages ("stup 3 (S3): ").
TMjestoStupa MjestoIzJsona(nlohmann::json& Stup, const std::string& Mjesto);
// A column's object as UlazUJson writes it, made the object of a column on
// the floor: "X", "Y", "Kut" after its label, the derived keys only where given.
nlohmann::ordered_json MjestoUJson(const nlohmann::ordered_json& Stup, const TMjestoStupa& Mjesto);

bool IstiKat(const TKat& A, const TKat& B);
bool IstoMjesto(const TMjestoStupa& A, const TMjestoStupa& B);

// What --json adds for a column on the floor: the derived and the used values.
nlohmann::ordered_json IzvodUJson(const TIzvodStupa& Izvod, const TUlaz& UlazProracuna);
