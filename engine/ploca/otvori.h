// Openings near the column, EN 1992-1-1 6.4.2(3) and Figure 6.14: the part of
// every control perimeter seen from the column centre through an opening is
// ineffective.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/zapisi.h"

// Input checks of the openings (errors naming the opening by its number).
void ProvjeriOtvore(const TUlaz& Ulaz, TRez& Rez);

// Per-opening results and the merged sectors of the counted ones; needs Rez.d
// and Rez.Obris. Takes the sectors off u0 and u1 (keeping the full values).
// Returns false after an error in Greske.
bool UzmiOtvore(const TUlaz& Ulaz, TRez& Rez);

// Effective outer perimeter: rOut at which the effective length reaches
// Rez.uoutEf, and each opening's duOut. Returns false after an error in Greske.
bool VanjskiOpsegSOtvorima(TRez& Rez);

bool USektoru(const std::vector<TSektor>& Sektori, double Kut);

// Ineffective parts of the perimeter at distance a: per segment the parameter
// intervals inside the sectors, and the ineffective length before each segment.
struct TNeucinkovito {
  std::array<std::vector<std::pair<double, double>>, MaxSegmenata> Intervali;
  std::array<double, MaxSegmenata> Duljina{}, Prije{};
  double Ukupno = 0;
};
TNeucinkovito NeucinkovitiDijelovi(const TSegment* Segmenti, int Broj, double a,
                                   const std::vector<TSektor>& Sektori);
// Ineffective length from the start of the chain to parameter t of a segment.
double NeucinkovitoDo(const TNeucinkovito& N, int Segment, double t);
double NeucinkovitaDuljina(const TSegment* Segmenti, int Broj, double a,
                           const std::vector<TSektor>& Sektori);

// A rail whose studs (from distance aOd to aDo off the column face) lie in a
// sector or cross an opening.
bool KrakSmetaOtvoru(const TUlaz& Ulaz, const TRez& Rez, const TKrak& Krak, double aOd, double aDo);

// "Otvor 1, 3": the counted openings, for messages.
std::string PopisUzetihOtvora(const TRez& Rez);
