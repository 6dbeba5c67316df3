// Where section A-A cuts the slab: on the line of an actual rail, so that the
// section shows exactly the bars, openings and edges that line meets.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/zapisi.h"

struct TLinijaPresjeka {
  TTocka O{0, 0};  // the point of the line nearest the column centre
  TTocka u{1, 0};  // unit direction: along the chosen rail, away from the column
  // Not parallel to the x axis: the plan and the section write the angle.
  bool Okrenut = false;
  double Kut = 0;  // degrees of u from +x
  // Indices into Rez.Krakovi of the rails that lie on the line, the chosen one first.
  std::vector<std::size_t> Krakovi;
};

// One bar the cut meets: its position along the line, its rail (index into
// Rez.Krakovi) and row.
struct TSipkaPresjeka {
  double s = 0;
  std::size_t Krak = 0;
  int Red = 0;
};

// The rail nearest to the x axis (lines within 15 degrees of it, the least
// turned and nearest to the centre first), else the nearest to the y axis,
// else the least turned of all; without rails the x axis.
TLinijaPresjeka LinijaPresjeka(const TRez& Rez);

double SNaLiniji(const TLinijaPresjeka& L, TTocka Tocka);
TTocka TockaNaLiniji(const TLinijaPresjeka& L, double s);

// Start of a rail at the column face and its unit direction.
void PocetakISmjerKraka(const TRez& Rez, const TKrak& Krak, TTocka& Pocetak, TTocka& Smjer);

// Bars of the rails on the line, in the rows each rail carries.
std::vector<TSipkaPresjeka> SipkeNaLiniji(const TRez& Rez, const TLinijaPresjeka& L);

// Where the line runs through the column, [s1, s2]; false when it misses it.
bool StupNaLiniji(const TRez& Rez, const TUlaz& Ulaz, const TLinijaPresjeka& L, double& s1,
                  double& s2);

struct TRaspon {
  double Od = 0, Do = 0;
};

// The stretches of the line inside openings, sorted and merged.
std::vector<TRaspon> OtvoriNaLiniji(const TUlaz& Ulaz, const TLinijaPresjeka& L);

// The stretch of the line inside the slab's free edges (edge and corner
// columns); unbounded ends are +-1e30.
TRaspon PlocaNaLiniji(const TUlaz& Ulaz, const TRez& Rez, const TLinijaPresjeka& L);

// Where the line crosses the perimeter at distance a from the column face,
// sorted along the line.
std::vector<double> OpsegNaLiniji(const TRez& Rez, const TLinijaPresjeka& L, double a);
