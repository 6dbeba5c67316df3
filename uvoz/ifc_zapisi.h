// The records read from an IFC model: storeys, slabs with their openings,
// columns and what was skipped, in mm in the model's world coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "uvoz/ravnina.h"

struct TIfcEtaza {
  std::string Guid, Ime;
  double Kota = 0;  // mm
};

// An opening or a recess in a slab: a polygon, or a circle of diameter D.
struct TIfcOtvor {
  std::string Guid, Ime;
  bool Krug = false;
  std::vector<TT2> Obris;  // counter-clockwise
  TT2 Sredina;
  double D = 0;
  double Dno = 0, Vrh = 0;
  std::string Izvor;
};

struct TIfcPloca {
  std::uint64_t Broj = 0;               // the instance
  std::string Guid, Ime, Vrsta, Etaza;  // Vrsta: PredefinedType (FLOOR, ROOF, ...)
  std::vector<TT2> Obris;               // counter-clockwise
  double h = 0, Dno = 0, Vrh = 0;
  std::vector<TIfcOtvor> Otvori;      // through the slab
  std::vector<TIfcOtvor> Udubljenja;  // shallower than the slab: listed, not taken
  bool Priblizno = false;             // outline from a mesh's hull
  std::string Izvor;
  std::vector<std::string> Napomene;
};

enum TIfcOblik { ioPravokutni, ioKruzni };

struct TIfcStup {
  std::uint64_t Broj = 0;
  std::string Guid, Ime, Oznaka, Etaza;  // Oznaka: the Tag
  TIfcOblik Oblik = ioPravokutni;
  double cx = 0, cy = 0;  // rectangle, mm; cx along the column's x axis
  double D = 0;           // circle, mm
  double Kut = 0;         // degrees from the world's x to the column's x, in (-45, 45]
  TT2 Polozaj;            // centre, mm
  double Dno = 0, Vrh = 0;
  std::vector<TT2> Tlocrt;  // the footprint read
  bool Priblizno = false;   // shape is the smallest rectangle or circle around the footprint
  std::string Izvor;
  std::vector<std::string> Napomene;
};

// An axis of a grid (IfcGridAxis) in plan: its tag and a line through A and B.
struct TIfcOs {
  std::string Oznaka;
  TT2 A, B;
};

struct TIfcMreza {
  std::string Ime;
  std::vector<TIfcOs> U, V;
};

struct TIfcPreskoceno {
  std::string Sto;  // e.g. "IfcColumn \"S1\" #123"
  std::string Razlog;
};

struct TIfcModel {
  std::string Datoteka, Shema;
  double MmPoJedinici = 1;
  std::vector<TIfcEtaza> Etaze;  // by elevation
  std::vector<TIfcPloca> Ploce;  // in file order
  std::vector<TIfcStup> Stupci;  // in file order
  std::vector<TIfcMreza> Mreze;  // grids (IfcGrid), in file order
  std::vector<TIfcPreskoceno> Preskoceno;
  std::vector<std::string> Napomene;
};
