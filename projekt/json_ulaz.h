// One column's input record from a JSON object, as the headless command and the
// project file hold it.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/zapisi.h"
#include "projekt/greska_ulaza.h"

// One TUlaz from a JSON object whose keys are TUlaz field names. A missing key
// keeps the window's default (ZadaniUlaz). Enumerations take the enumerator
// name or its value; "Kombinacije" is an array of objects with Naziv, VEd and
// optional Mx, My. Mjesto prefixes the messages ("" for a single object).
// Throws TGreskaUlaza naming the key.
TUlaz UlazIzJsona(const nlohmann::json& Objekt, const std::string& Mjesto = "");

// A finite number under Kljuc; throws TGreskaUlaza naming Mjesto and the key.
double BrojIzJsona(const nlohmann::json& v, const std::string& Mjesto, std::string_view Kljuc);

// The kind of a JSON value in the messages: "tekst", "broj", "niz"...
std::string VrstaVrijednosti(const nlohmann::json& Vrijednost);
