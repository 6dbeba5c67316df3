// The rails of a layout and the studs they carry: rows, counts, the bars'
// centres and their distances from openings (9.4.3).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/zapisi.h"

// A rail carries the rows from PrviRedKraka up to, not including, RedovaKraka.
int RedovaKraka(const TRez& Rez, const TKrak& Krak);
int PrviRedKraka(const TRez& Rez, const TKrak& Krak);
// Studs or stirrup legs of the layout: each rail with the rows it carries.
long long BrojSipki(const TRez& Rez);
// Bars in the perimeter that holds the fewest: rails shortened beside an
// opening, or starting farther out at a corner, leave some perimeters with
// fewer than BrojKrakova, and Asw of 6.52 must be there in every perimeter.
int SipkiUNajslabijemOpsegu(const TRez& Rez);
int SipkiUNajslabijemOpsegu(const TRez& Rez, const TKrakovi& Krakovi);

// One stud or stirrup leg placed: its rail (index into the list), its row
// (index into Opsezi) and its centre.
struct TSipka {
  std::int32_t Krak = 0, Red = 0;
  TTocka T;
};
// Every bar the rails carry, rail by rail, rows outwards: what the plan, the
// section and the DXF draw and the schedule counts.
std::vector<TSipka> SipkeKrakova(const TRez& Rez, const TKrakovi& Krakovi);
std::vector<TSipka> SipkeRasporeda(const TRez& Rez);

// Distance from (x, y) to the face of an opening; negative inside it.
double UdaljenostOdOtvora(const TOtvor& Otvor, double x, double y);

// Least distance of a bar's centre from an opening's face: the cover c beyond
// the stud's head (3 Ø across) or the stirrup's leg.
double RazmakSipkeOdOtvora(const TUlaz& Ulaz);

// Rows, from the first, of the rail Krak whose bars keep RazmakSipkeOdOtvora
// from every opening; Otvor gets the index of the opening that ends it (-1: none).
int RedovaUzOtvore(const TUlaz& Ulaz, const TRez& Rez, const TKrak& Krak, int& Otvor);

// Rail list of one layout; Broj is indexed by Grupa (0, 1, 2).
void RasporediKrakove(const TRez& Rez, const int Broj[3], TKrakovi& Krakovi);
