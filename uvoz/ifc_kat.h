// A slab of an IFC model as the floor: its outline, openings and thickness, and
// the columns under it found by geometry, with a review of where each value
// came from and what was approximated or left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/zapisi.h"
#include "kat/kat.h"
#include "uvoz/ifc_model.h"

struct TUvozKata {
  TKat Kat;
  std::vector<TUlaz> Stupci;         // default materials and loads; label, shape, size, h
  std::vector<TMjestoStupa> Mjesta;  // parallel to Stupci
  std::vector<std::size_t> Izvori;   // each column's index in TIfcModel::Stupci
  std::vector<std::string> Pregled;  // the review, one line each
};

// The slab named by its GlobalId, by "#" and its instance number, or by its name
// when one slab bears it; otherwise std::runtime_error listing the candidates.
const TIfcPloca& NadjiPlocu(const TIfcModel& M, std::string_view NazivIliGuid);

// The columns' labels: the Tag where it is a label a person wrote, else the Name,
// else "S" and the column's number; made unique with "-2", "-3", ... With Mreza
// the nearest grid intersection ("B-3") where the model has a grid.
std::vector<std::string> OznakeStupaca(const TIfcModel& M, const std::vector<std::size_t>& Stupci,
                                       bool Mreza = false);

// The columns get default materials and reinforcement and no load (VEd 0): their
// loads come from the reactions.
TUvozKata UvozKata(const TIfcModel& M, const TIfcPloca& P, bool Mreza = false);

// Storeys and slabs (name, storey, elevation, thickness, area, columns under it,
// openings), one line each, for choosing the slab.
std::vector<std::string> PopisModela(const TIfcModel& M);
