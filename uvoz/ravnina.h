// Points, placements and the plane geometry of footprints read from a model.
#pragma once

#include <vector>

struct TV3 {
  double x = 0, y = 0, z = 0;
};

struct TT2 {
  double x = 0, y = 0;
};

// An affine placement: a point p goes to O + X p.x + Y p.y + Z p.z.
struct TPolozaj3 {
  TV3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1}, O{};
};

TV3 Zbroj(TV3 a, TV3 b);
TV3 Razlika(TV3 a, TV3 b);
TV3 Puta(TV3 a, double k);
double Skalarni(TV3 a, TV3 b);
TV3 Vektorski(TV3 a, TV3 b);
double Duljina(TV3 a);

TV3 Tocka(const TPolozaj3& P, TV3 p);                                   // a point
TV3 Smjer(const TPolozaj3& P, TV3 v);                                   // a direction, not moved
TPolozaj3 Slozi(const TPolozaj3& Vanjski, const TPolozaj3& Unutarnji);  // Vanjski after Unutarnji

// Signed area, positive counter-clockwise.
double Povrsina(const std::vector<TT2>& Poligon);
// The convex hull, counter-clockwise, without collinear points.
std::vector<TT2> KonveksnaOvojnica(std::vector<TT2> Tocke);
bool UPoligonu(TT2 t, const std::vector<TT2>& Poligon);

// The smallest-area rectangle around the points: centre, sides a (along the angle) and b,
// angle in degrees in [0, 90) for a rectangle, the side a lying along it.
struct TPravokutnik {
  TT2 Sredina;
  double a = 0, b = 0, Kut = 0;
};
TPravokutnik NajmanjiPravokutnik(const std::vector<TT2>& Tocke);

struct TKrug {
  TT2 Sredina;
  double R = 0;
};
// The smallest circle around the points (Welzl's algorithm, iterative).
TKrug NajmanjiKrug(std::vector<TT2> Tocke);

// A polygon that is a rectangle within Tol (mm) and 0.1°: its rectangle.
bool JePravokutnik(const std::vector<TT2>& Poligon, double Tol, TPravokutnik& Izlaz);
