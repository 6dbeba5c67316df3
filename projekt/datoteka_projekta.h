// The project file (.zelvarinta): UTF-8 JSON of the project data and its columns,
//   {"Format": "zelvarinta-projekt", "Verzija": 1, "Projekt": {...}, "Stupovi": [...]}
// where each column is a TUlaz object as the headless command reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/projekt.h"
#include "engine/zapisi.h"
#include "kat/kat.h"
#include "projekt/greska_ulaza.h"

inline constexpr const char* FormatProjekta = "zelvarinta-projekt";
// The newest format this program reads and the one it writes.
inline constexpr int VerzijaFormataProjekta = 1;
inline constexpr const char* NastavakProjekta = ".zelvarinta";

struct TProjekt {
  TPodaciProjekta Podaci;
  std::vector<TUlaz> Stupovi;  // in project order
  std::optional<TKat> Kat;     // the floor ("Kat"), when the project has one
  std::vector<TMjestoStupa> Mjesta;  // each column's place on the floor; empty: none is on it
};

// The file's text: indented JSON, every double written so that it reads back exactly.
std::string ProjektUTekst(const TProjekt& Projekt);

// A parsed project document. Throws TGreskaUlaza naming the key, and for a
// column its number and label.
TProjekt ProjektIzJsona(const nlohmann::json& Dokument);

// Writes atomically (codec/datoteka.h); a failure throws std::runtime_error naming
// the file and leaves an existing file untouched.
void SpremiProjekt(const std::string& Datoteka, const TProjekt& Projekt);

// Reads a project file. Any fault throws TGreskaUlaza naming the file and the
// place; nothing is returned half-read.
TProjekt UcitajProjekt(const std::string& Datoteka);

// Same label, enumerations and every number bit for bit (as the file keeps them).
bool IstiUlaz(const TUlaz& A, const TUlaz& B);

// Same data, columns (IstiUlaz), floor and places, bit for bit.
bool IstiProjekt(const TProjekt& A, const TProjekt& B);
