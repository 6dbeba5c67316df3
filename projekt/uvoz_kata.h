// An imported floor taken into a project: the floor replaced, the columns matched
// by label. A matched column keeps its loads, materials and reinforcement and takes
// the model's shape, size and place; an unmatched one is added after the last.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/zapisi.h"
#include "kat/kat.h"

// The floor and the columns of a project, as one import changes them.
struct TStanjeKata {
  std::optional<TKat> Kat;
  std::vector<TUlaz> Ulazi;
  std::vector<TMjestoStupa> Mjesta;  // parallel to Ulazi
};

struct TIshodUvozaKata {
  TStanjeKata Stanje;
  std::vector<std::string> Azurirani, Novi;  // labels of the imported columns
  std::vector<std::string> Ostali;  // the project's columns the model does not have: unchanged
};

// Stupci and Mjesta parallel. Labels match as the reactions match them (case and
// invisible characters aside). A matched column's place comes whole from the
// model, so what the floor derives (position, edge distances, openings) follows
// the new geometry.
TIshodUvozaKata SpojiUvozKata(const TStanjeKata& Projekt, const TKat& Kat,
                              const std::vector<TUlaz>& Stupci,
                              const std::vector<TMjestoStupa>& Mjesta);
