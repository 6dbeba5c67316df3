// What a punching check needs from an IFC model (IFC2X3, IFC4, IFC4X3): the
// storeys, the slabs with their openings and the columns, all in mm in the
// model's world coordinates, with what could not be read and why.
#pragma once

#include <string>
#include <vector>

#include "uvoz/ifc_zapisi.h"
#include "uvoz/step.h"

// Reads the model from its text; a file that is not a readable IFC file throws
// std::runtime_error naming Ime and the line, an element that cannot be read is
// listed in Preskoceno.
TIfcModel ProcitajIfc(std::string Tekst, const std::string& Ime, const TNapredak& Napredak = {});
TIfcModel UcitajIfc(const std::string& Datoteka, const TNapredak& Napredak = {});

// The columns under a slab, by geometry alone: the top within the slab's thickness
// or at most Ispod mm under its underside, the centre inside the outline.
std::vector<std::size_t> StupciPodPlocom(const TIfcModel& M, const TIfcPloca& P,
                                         double Ispod = 100);
