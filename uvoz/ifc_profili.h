// Profiles of swept solids and the curves that bound them, as polygons in the
// profile's plane (mm); arcs are divided into chords of at most 5°.
#pragma once

#include "uvoz/ifc_citac.h"

struct TProfil {
  std::vector<TT2> Obris;
  std::vector<std::vector<TT2>> Supljine;
  bool Pravokutnik = false;  // rectangle XDim × YDim, centred on Postava
  bool Krug = false;         // circle of radius R, centred on Postava
  bool Okvir = false;        // a steel section taken by its bounding box
  double a = 0, b = 0, R = 0;
  TPolozaj3 Postava;  // the profile's own 2D position (rectangle, circle)
  std::string Izvor;
  std::string Napomena;  // e.g. a hollow section taken by its outside
};

TProfil CitajProfil(const TIfcCitac& C, const TStepVrijednost& Ref, const TInstancaStep& Od);

// A closed curve as a polygon without the closing point repeated.
std::vector<TT2> CitajKrivulju(const TIfcCitac& C, const TStepVrijednost& Ref,
                               const TInstancaStep& Od);
