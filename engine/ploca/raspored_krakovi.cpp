// Rail geometry: where the rails of a layout lie, which rows each carries
// beside an opening, and the bars they hold.
#include <algorithm>
#include <cmath>

#include "engine/zajednicko/obris.h"
#include "engine/ploca/raspored_krakovi.h"
#include "engine/ploca/raspored_detalji.h"

namespace raspored {

// Each straight segment with a free-edge end must be at least aRub long at the column face, or its
// edge rail cannot be placed; arcs are skipped, and a NaN length fails because the test is written
// as a negated >=.
bool RubniSegmentiPrimajuKrak(const TRez& Rez) {
  const int broj = BrojKoristenih(Rez);
  for (int i = 0; i < broj; ++i) {
    const TSegment& s = Rez.Obris[i];
    if (s.Luk || s.RubniKraj == 0) continue;
    if (!(DuljinaSegmenta(s, 0) >= Rez.aRub)) return false;
  }
  return true;
}

// The result is a 0 to 1 parameter along the segment. With RubniKraj 1, L = 1000, aRub = 100 and n
// = 2: k = 0 gives 0.1 and k = 1 gives (100 + 900 / 1.5) / 1000 = 0.7. RubniKraj 2 mirrors this
// from the other end, and both stay increasing in k.
double ParamKraka(const TRez& Rez, const TSegment& s, int broj, int n, int k, double L) {
  if (s.RubniKraj == 1)
    // first rail aRub from the free edge, the last half a spacing short of the far end
    return (Rez.aRub + (L - Rez.aRub) * k / (n - 0.5)) / L;
  if (s.RubniKraj == 2) return 1 - (Rez.aRub + (L - Rez.aRub) * (n - 1 - k) / (n - 0.5)) / L;
  // A single segment starts its rails at its start (0, 1/n, ...). Otherwise rails are centred in
  // equal parts: n = 4 gives 0.125, 0.375, 0.625, 0.875.
  if (broj == 1) return static_cast<double>(k) / n;
  return (k + 0.5) / n;
}

// Running starts let a rail's place along the whole perimeter at distance a be Pocetak[Segment] +
// Param * Duljina[Segment].
TDuljine DuljineOpsega(const TRez& Rez, double a) {
  TDuljine r;
  double S = 0;
  for (int i = 0; i < BrojKoristenih(Rez); ++i) {
    r.Pocetak[i] = S;
    r.Duljina[i] = DuljinaSegmenta(Rez.Obris[i], a);
    S += r.Duljina[i];
  }
  r.Ukupno = S;
  return r;
}

// With no rows every rail counts as present. Otherwise the rail must carry a bar between its first
// and last rows, within 1e-6.
bool NaRedu(const TRez& Rez, const TKrak& Krak, double a) {
  if (Rez.Opsezi.empty()) return true;
  const int n = RedovaKraka(Rez, Krak), od = PrviRedKraka(Rez, Krak);
  // This guard keeps Opsezi[n - 1] from indexing below zero.
  if (n == 0) return false;
  return a <= Rez.Opsezi[n - 1] + 1e-6 && a >= Rez.Opsezi[od] - 1e-6;
}

}  // namespace raspored

using namespace raspored;

int RedovaKraka(const TRez& Rez, const TKrak& Krak) {
  const int n = static_cast<int>(Rez.Opsezi.size());
  // A Redova of 0 or less means every row; otherwise it is capped at the number of rows.
  return Krak.Redova > 0 ? std::min<int>(Krak.Redova, n) : n;
}

int PrviRedKraka(const TRez& Rez, const TKrak& Krak) {
  // Od is clamped to at most RedovaKraka, so a start at or past the end leaves the rail with no
  // rows rather than a negative count.
  return std::clamp<int>(Krak.Od, 0, RedovaKraka(Rez, Krak));
}

long long BrojSipki(const TRez& Rez) {
  // a record that keeps only the counts: every rail carries every row
  if (Rez.Krakovi.empty() || Rez.Opsezi.empty())
    return static_cast<long long>(Rez.BrojKrakova) * Rez.BrojOpsega;
  long long n = 0;
  for (const TKrak& k : Rez.Krakovi) n += RedovaKraka(Rez, k) - PrviRedKraka(Rez, k);
  return n;
}

int SipkiUNajslabijemOpsegu(const TRez& Rez, const TKrakovi& Krakovi) {
  // This starts at the rail count, so a layout with no rows reports every rail.
  int najmanje = static_cast<int>(Krakovi.size());
  for (std::size_t red = 0; red < Rez.Opsezi.size(); ++red) {
    const auto n = std::count_if(Krakovi.begin(), Krakovi.end(), [&](const TKrak& k) {
      return PrviRedKraka(Rez, k) <= static_cast<int>(red) && static_cast<int>(red) < RedovaKraka(Rez, k);
    });
    najmanje = std::min(najmanje, static_cast<int>(n));
  }
  return najmanje;
}

int SipkiUNajslabijemOpsegu(const TRez& Rez) {
  if (Rez.Krakovi.empty() || Rez.Opsezi.empty()) return Rez.BrojKrakova;
  return SipkiUNajslabijemOpsegu(Rez, Rez.Krakovi);
}

std::vector<TSipka> SipkeKrakova(const TRez& Rez, const TKrakovi& Krakovi) {
  std::vector<TSipka> r;
  const int segmenata = BrojKoristenih(Rez);
  for (std::size_t k = 0; k < Krakovi.size(); ++k) {
    const TKrak& krak = Krakovi[k];
    // A rail naming a segment outside the used ones yields no bars.
    if (krak.Segment < 0 || krak.Segment >= segmenata) continue;
    for (int i = PrviRedKraka(Rez, krak); i < RedovaKraka(Rez, krak); ++i)
      r.push_back({static_cast<std::int32_t>(k), i,
                   TockaSegmenta(Rez.Obris[krak.Segment], krak.Param, Rez.Opsezi[i])});
  }
  return r;
}

std::vector<TSipka> SipkeRasporeda(const TRez& Rez) { return SipkeKrakova(Rez, Rez.Krakovi); }

double UdaljenostOdOtvora(const TOtvor& Otvor, double x, double y) {
  if (Otvor.Vrsta == voOkrugli) return std::hypot(x - Otvor.x, y - Otvor.y) - Otvor.D / 2;
  const double dx = std::fabs(x - Otvor.x) - Otvor.a / 2, dy = std::fabs(y - Otvor.y) - Otvor.b / 2;
  // Inside a rectangle the nearer face governs: a = 200, b = 100 centred at the point gives dx =
  // -100, dy = -50, so -50. At (150, 80) from the centre it gives hypot(50, 30) ≈ 58.3.
  if (dx <= 0 && dy <= 0) return std::max(dx, dy);
  return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0));
}

double RazmakSipkeOdOtvora(const TUlaz& Ulaz) {
  // 1.5 fiSw is half of a stud head 3 fiSw across; 0.5 fiSw is half of a stirrup leg.
  return (Ulaz.VrstaArmature == vaMozdanici ? 1.5 : 0.5) * Ulaz.fiSw + Ulaz.c;
}

int RedovaUzOtvore(const TUlaz& Ulaz, const TRez& Rez, const TKrak& Krak, int& Otvor) {
  Otvor = -1;
  const int n = static_cast<int>(Rez.Opsezi.size());
  if (Krak.Segment < 0 || Krak.Segment >= BrojKoristenih(Rez)) return n;
  const double granica = RazmakSipkeOdOtvora(Ulaz);
  const TSegment& s = Rez.Obris[Krak.Segment];
  // Rows are tried outwards and the first one that comes too close is returned, so the rail keeps
  // rows 0 to i - 1.
  for (int i = 0; i < n; ++i) {
    const TTocka t = TockaSegmenta(s, Krak.Param, Rez.Opsezi[i]);
    for (std::size_t o = 0; o < Ulaz.Otvori.size(); ++o)
      // not-a-number fails too
      if (!(UdaljenostOdOtvora(Ulaz.Otvori[o], t.X, t.Y) >= granica - 1e-6)) {
        Otvor = static_cast<int>(o);
        return i;
      }
  }
  return n;
}

void RasporediKrakove(const TRez& Rez, const int Broj[3], TKrakovi& Krakovi) {
  Krakovi.clear();
  const int broj = BrojKoristenih(Rez);
  for (int i = 0; i < broj; ++i) {
    const TSegment& s = Rez.Obris[i];
    // Out-of-range groups fall to Broj[0] or Broj[2].
    const int g = std::clamp<int>(s.Grupa, 0, 2);
    const int n = Broj[g];
    if (n <= 0) continue;
    const double L = DuljinaSegmenta(s, 0);
    // Rails go in segment order with increasing parameter, so the list runs along the perimeter in
    // the order the spacing check walks it.
    for (int k = 0; k < n; ++k) Krakovi.push_back({i, ParamKraka(Rez, s, broj, n, k, L)});
  }
}
