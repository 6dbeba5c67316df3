// Reading the input records of the headless command from JSON.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/projekt.h"
#include "engine/zapisi.h"
#include "kat/kat.h"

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

// A finite number under Kljuc; throws TGreskaUlaza naming Mjesto and the key.
double BrojIzJsona(const nlohmann::json& v, const std::string& Mjesto, std::string_view Kljuc);

struct TUlazi {
  std::vector<TUlaz> Stupci;  // in input order
  bool Niz = false;           // the input was an array (even of one object) or a project
  bool Projekt = false;       // the input was a project file
  TPodaciProjekta Podaci;     // of a project file
  std::optional<TKat> Kat;    // the floor of a project file
  std::vector<TMjestoStupa> Mjesta;  // of a project file: one per column
};

// One JSON object, an array of them, or a project file (an object with "Format").
TUlazi UcitajUlaze(std::string_view Tekst);

// The JSON document of a text; malformed JSON is reported by line and column.
nlohmann::json ParsirajJson(std::string_view Tekst);

// The whole content of a file, read as bytes. Throws TGreskaUlaza naming the file.
std::string ProcitajDatoteku(const std::string& Datoteka);
