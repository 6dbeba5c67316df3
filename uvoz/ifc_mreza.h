// The model's grids (IfcGrid): their axes in plan, and a column's label from the
// nearest intersection of two axes, as drawings name columns ("B-3").
#pragma once

#include <string>

#include "uvoz/ifc_citac.h"
#include "uvoz/ifc_zapisi.h"

// Every grid's U and V axes in the world's plan; an axis that cannot be read is
// left out and said in the model's notes, a grid that cannot be read is listed
// in Preskoceno.
void CitajMreze(TIfcCitac& C, TIfcModel& M);

struct TSjeciste {
  std::string Oznaka;   // "B-3": the tag made of letters first, else the U axis's
  TT2 Tocka;
  double Udaljenost = -1;  // mm from the point; -1: the model has no intersection
};

// The intersection of a U and a V axis of any grid nearest to T.
TSjeciste NajblizeSjeciste(const TIfcModel& M, TT2 T);
