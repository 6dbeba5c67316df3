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

// The outline and the polygon openings turned counter-clockwise, whatever
// order their vertices were given in.
void NormalizirajKat(TKat& Kat);

// The floor's own faults (outline crossing itself, too few vertices, an opening
// outside the slab or crossing its edge), one Croatian message a line; empty when sound.
std::string GreskeKata(const TKat& Kat);

// Every column's derivation, Mjesta parallel to Ulazi. Columns not on the
// floor get an empty record (NaKatu false). Errors of the floor, of a column's
// place (outside the slab, across its edge, in an opening, overlapping another
// column) go to the columns on the floor and name them.
std::vector<TIzvodStupa> IzvediKat(const TKat& Kat, const std::vector<TUlaz>& Ulazi,
                                   const std::vector<TMjestoStupa>& Mjesta);

// The engine's input of a column on the floor: the derived position, ax, ay,
// openings and h where the column gives none of its own, and its loads (given
// in the floor's axes) turned into the calculation axes. Ulaz itself for a
// column not on the floor.
TUlaz UlazZaProracun(const TUlaz& Ulaz, const TMjestoStupa& Mjesto, const TIzvodStupa& Izvod);

// Lines for the summary and the report: which way the calculation's x axis
// points on the floor, and for each value given by hand "zadano ručno; iz
// tlocrta: ..." with the derived value beside it.
std::string NapomeneKata(const TUlaz& Ulaz, const TMjestoStupa& Mjesto, const TIzvodStupa& Izvod);

// What the floor adds to a column's calculation: errors that stop it, notes
// that join the engine's.
struct TDodatakKata {
  std::string Greske, Napomene;
  double KutProracuna = 0;  // as TIzvodStupa's, for the floor plan
};

// The columns prepared for the engine: each one on the floor is replaced by
// its engine input (UlazZaProracun) and gets the floor's errors and notes;
// the others stay as they are. Izvodi, when given, receives the derivations.
std::vector<TDodatakKata> PripremiZaProracun(const TKat& Kat, std::vector<TUlaz>& Ulazi,
                                             const std::vector<TMjestoStupa>& Mjesta,
                                             std::vector<TIzvodStupa>* Izvodi = nullptr);

// ProracunajKombinacije of a column prepared by PripremiZaProracun: its floor's
// errors reject it as the engine's own would, its notes follow the engine's.
void ProracunajSDodatkom(const TUlaz& Ulaz, const TDodatakKata& Dodatak, TRez& Rez);

// A vector (x, y) of the floor's axes in the axes turned by Kut degrees; exact
// for multiples of 90 degrees.
TTockaKata UOsiZakrenute(double x, double y, double Kut);
