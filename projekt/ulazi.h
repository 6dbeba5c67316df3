// The input of the headless command: one column, an array of columns or a project.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/projekt.h"
#include "engine/zapisi.h"
#include "kat/kat.h"
#include "projekt/greska_ulaza.h"

struct TUlazi {
  std::vector<TUlaz> Stupci;  // in input order
  bool Niz = false;           // the input was an array (even of one object) or a project
  bool Projekt = false;       // the input was a project file
  TPodaciProjekta Podaci;     // of a project file
  std::optional<TKat> Kat;    // the floor of a project file
  std::vector<TMjestoStupa> Mjesta;  // of a project file: one per column
  // Of a project file: "S1 -> S1 (2)" for each repeated label made unique, as the
  // window opens it.
  std::vector<std::string> Preimenovane;
};

// One JSON object, an array of them, or a project file (an object with "Format").
// Throws TGreskaUlaza naming the place.
TUlazi UcitajUlaze(std::string_view Tekst);
