// Internals of the rail layout shared by its parts: the search, the rail
// geometry and the spacing checks of 9.4.3.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ploca/otvori.h"
#include "engine/zapisi.h"

namespace raspored {

constexpr double Nedostizno = 1e30;

// Segments actually used, guarded against a record that was never filled.
inline int BrojKoristenih(const TRez& Rez) { return std::clamp<int>(Rez.BrojSegmenata, 0, MaxSegmenata); }

// Group (0, 1, 2) of a segment, guarded like the count.
inline int GrupaSegmenta(const TSegment& s) { return std::clamp<int>(s.Grupa, 0, 2); }

// Counts tried for one group of rails.
struct TRaspon {
  int Od = 0, Do = 0;
};

struct TRasponi {
  TRaspon Grupa[3];
};

// A rail that keeps aRub from the free edge cannot start on a segment shorter
// than aRub: it would lie beyond the segment's far end.
bool RubniSegmentiPrimajuKrak(const TRez& Rez);

// Position parameter of rail k of n on segment s (L = its length at the column face).
double ParamKraka(const TRez& Rez, const TSegment& s, int broj, int n, int k, double L);

// Where each segment of the perimeter at distance a starts along it, and its length.
struct TDuljine {
  std::array<double, MaxSegmenata> Pocetak{}, Duljina{};
  double Ukupno = 0;
};
TDuljine DuljineOpsega(const TRez& Rez, double a);

// Whether a rail carries a stud on the row at distance a.
bool NaRedu(const TRez& Rez, const TKrak& Krak, double a);

// Ineffective parts of every row, computed once per layout search.
std::vector<TNeucinkovito> NeucinkovitiRedovi(const TRez& Rez);

// ProvjeriRazmake with the rows' ineffective parts already worked out.
bool Razmaci(const TRez& Rez, const TKrakovi& Krakovi, double& stIn, double& stOut,
             double& stMin, double RhoW, double Asw1, const std::vector<TNeucinkovito>& N);

}  // namespace raspored
