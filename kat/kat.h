// The floor in plan: the slab's outline and openings in the floor's
// coordinates, and where each column stands on it. From these every column's
// position (6.4.2(4)), edge distances and nearby openings (6.4.2(3)) are
// derived and handed to the engine as an ordinary TUlaz in its own axes.
#pragma once

#include <string>
#include <vector>

#include "engine/zapisi.h"

struct TTockaKata {
  double X = 0, Y = 0;  // mm, floor coordinates
};
// A closed polygon, each vertex once (the first is not repeated).
using TPoligonKata = std::vector<TTockaKata>;

// An opening through the slab: a circle (voOkrugli: centre x, y and D) or any
// polygon Obris (voPravokutni).
struct TOtvorKata {
  TVrstaOtvora Vrsta = voPravokutni;
  TPoligonKata Obris;
  double x = 0, y = 0, D = 0;
};

struct TKat {
  TPoligonKata Obris;  // the slab's outer boundary; its sides are the free edges
  std::vector<TOtvorKata> Otvori;
  double h = 0;        // slab thickness for every column without its own h; 0: none
};

// A column's place on the floor and which of the derived values it gives itself.
struct TMjestoStupa {
  bool NaKatu = false;  // X and Y given: the column stands on the floor
  double X = 0, Y = 0;  // centre, mm
  double Kut = 0;       // degrees, counter-clockwise from the floor's x to the column's x
  bool ZadanPolozaj = false, ZadanAx = false, ZadanAy = false, ZadaniOtvori = false,
       ZadanH = false;
};

// What the floor says about one column, in the engine's axes.
struct TIzvodStupa {
  bool NaKatu = false;
  std::string Greske;    // lines separated by CR LF; the column is not calculated
  std::string Napomene;  // lines separated by CR LF
  TPolozaj Polozaj = poUnutarnji;
  double ax = 0, ay = 0;
  double h = 0;                  // the floor's h, or 0 when the floor gives none
  std::vector<TOtvor> Otvori;    // within 6d of the face, in the calculation axes
  std::vector<int> IzvorOtvora;  // index in TKat::Otvori of each of Otvori
  // Degrees in [0, 360), counter-clockwise from the floor's x axis to the
  // calculation's x axis. The engine expects a free edge on its -x side (and a
  // corner's second on -y): the column's axes are turned to reach it, by a
  // multiple of 90 degrees for a rectangle, by any angle for a circle.
  double KutProracuna = 0;
  // The calculation's axes are the column's turned by -90 * Cetvrtine degrees
  // (rectangle): with an odd count its cx and cy change places.
  int Cetvrtine = 0;
};

// A vector (x, y) of the floor's axes in the axes turned by Kut degrees; exact
// for multiples of 90 degrees.
TTockaKata UOsiZakrenute(double x, double y, double Kut);
