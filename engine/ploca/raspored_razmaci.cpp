// The spacing checks of 9.4.3(1) and Asw,min of 9.11 on every row of a layout.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ploca/raspored_razmaci.h"
#include "engine/ploca/raspored_detalji.h"

namespace raspored {

namespace {

// Largest gap of one row; with openings a gap is measured along the effective
// parts only (6.4.2(3)), N holding the row's ineffective parts.
double Razmak(const TRez& Rez, const TKrakovi& Krakovi, double& Najmanji, double a,
              const TNeucinkovito* N) {
  Najmanji = Nedostizno;
  if (Krakovi.empty()) return Nedostizno;

  const int broj = BrojKoristenih(Rez);
  const TDuljine duljine = DuljineOpsega(Rez, a);
  double najveci = 0;
  double prvi = 0, prethodni = 0, prviN = 0, prethodniN = 0;
  bool ima = false, konacan = true;
  auto razmak = [&](double r) {
    if (!std::isfinite(r)) konacan = false;
    najveci = std::max(najveci, r);
    Najmanji = std::min(Najmanji, r);
  };
  for (const TKrak& k : Krakovi) {
    if (k.Segment < 0 || k.Segment >= broj || !NaRedu(Rez, k, a)) continue;
    const double p = duljine.Pocetak[k.Segment] + k.Param * duljine.Duljina[k.Segment];
    const double pN = N ? NeucinkovitoDo(*N, k.Segment, k.Param) : 0;
    if (ima) {
      razmak((p - prethodni) - (pN - prethodniN));
    } else {
      prvi = p;
      prviN = pN;
      ima = true;
    }
    prethodni = p;
    prethodniN = pN;
  }
  if (!ima) return Nedostizno;
  // On a closed perimeter the gap across the start of the chain is real; on an
  // open one the stretches to the free edges are not gaps between rails.
  if (Rez.Zatvoren) {
    const double ukupnoN = N ? N->Ukupno : 0;
    razmak((duljine.Ukupno - prethodni) + prvi - ((ukupnoN - prethodniN) + prviN));
  }
  return konacan ? najveci : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

// Ineffective parts of every row, computed once per layout search.
std::vector<TNeucinkovito> NeucinkovitiRedovi(const TRez& Rez) {
  std::vector<TNeucinkovito> r;
  if (Rez.Sektori.empty()) return r;
  for (const double a : Rez.Opsezi)
    r.push_back(NeucinkovitiDijelovi(Rez.Obris.data(), BrojKoristenih(Rez), a, Rez.Sektori));
  return r;
}

bool Razmaci(const TRez& Rez, const TKrakovi& Krakovi, double& stIn, double& stOut,
             double& stMin, double RhoW, double Asw1, const std::vector<TNeucinkovito>& N) {
  stIn = 0;
  stOut = 0;
  stMin = Nedostizno;
  bool konacni = true;
  for (std::size_t i = 0; i < Rez.Opsezi.size(); ++i) {
    const double a = Rez.Opsezi[i];
    double m = 0;
    const double g = Razmak(Rez, Krakovi, m, a, i < N.size() ? &N[i] : nullptr);
    if (!std::isfinite(g) || !std::isfinite(m)) konacni = false;
    stMin = std::min(stMin, m);
    // rows within 2d of the column face take the tighter limit 1.5d (9.4.3(1))
    if (a <= 2 * Rez.d + 1e-6)
      stIn = std::max(stIn, g);
    else
      stOut = std::max(stOut, g);
  }
  return konacni && stIn <= Rez.stInMax + 1e-6 && stOut <= Rez.stOutMax + 1e-6 &&
         Asw1 >= RhoW * Rez.sr * std::max(stIn, stOut) - 1e-9;
}


}  // namespace raspored

using namespace raspored;

double RazmakUOpsegu(const TRez& Rez, const TKrakovi& Krakovi, double& Najmanji, double a) {
  if (Rez.Sektori.empty()) return Razmak(Rez, Krakovi, Najmanji, a, nullptr);
  const TNeucinkovito N = NeucinkovitiDijelovi(Rez.Obris.data(), BrojKoristenih(Rez), a, Rez.Sektori);
  return Razmak(Rez, Krakovi, Najmanji, a, &N);
}

bool ProvjeriRazmake(const TRez& Rez, const TKrakovi& Krakovi, double& stIn, double& stOut,
                     double& stMin, double RhoW, double Asw1) {
  return Razmaci(Rez, Krakovi, stIn, stOut, stMin, RhoW, Asw1, NeucinkovitiRedovi(Rez));
}
