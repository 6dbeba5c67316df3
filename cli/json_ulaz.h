// Reading the input records of the headless command from JSON.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/zapisi.h"

// Malformed JSON, an unknown key or a value of the wrong type or range.
// The message is one line naming the position or the key.
struct TGreskaUlaza : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One TUlaz from a JSON object whose keys are TUlaz field names. A missing key
// keeps the window's default (ZadaniUlaz). Enumerations take the enumerator
// name or its value; "Kombinacije" is an array of objects with Naziv, VEd and
// optional Mx, My. Mjesto prefixes the messages ("" for a single object).
TUlaz UlazIzJsona(const nlohmann::json& Objekt, const std::string& Mjesto = "");

struct TUlazi {
  std::vector<TUlaz> Stupci;  // in input order
  bool Niz = false;           // the input was an array (even of one object)
};

// One JSON object, or an array of them.
TUlazi UcitajUlaze(std::string_view Tekst);
