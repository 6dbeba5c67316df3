// Slabs, their openings and columns of an indexed model.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "uvoz/ifc_citac.h"
#include "uvoz/ifc_zapisi.h"

struct TVeze {
  std::unordered_map<std::uint64_t, std::uint64_t> Nadredeni;  // element -> container or whole
  std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> Otvori;  // element -> openings
};
using TImenaEtaza = std::unordered_map<std::uint64_t, std::string>;

// "IfcColumn \"S1\" #12"
std::string OpisElementa(const TIfcCitac& C, const TInstancaStep& I, const std::string& Ime);

void CitajPloce(TIfcCitac& C, TIfcModel& M, const TVeze& V, const TImenaEtaza& Etaze);
void CitajStupce(TIfcCitac& C, TIfcModel& M, const TVeze& V, const TImenaEtaza& Etaze);
