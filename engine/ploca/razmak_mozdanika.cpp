#include "engine/ploca/razmak_mozdanika.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/ploca/raspored_krakovi.h"

namespace {

// Index pairs of studs on different rails closer than Granica, found by a
// sweep along x; Najmanji gets the smallest distance between different rails
// (infinity when there is none).
std::vector<std::pair<std::size_t, std::size_t>> Preblizu(const std::vector<TSipka>& Sipke,
                                                         double Granica, double& Najmanji) {
  std::vector<std::size_t> po(Sipke.size());
  std::iota(po.begin(), po.end(), std::size_t{0});
  std::sort(po.begin(), po.end(), [&](std::size_t a, std::size_t b) { return Sipke[a].T.X < Sipke[b].T.X; });
  std::vector<std::pair<std::size_t, std::size_t>> parovi;
  Najmanji = INFINITY;
  for (std::size_t i = 0; i < po.size(); ++i) {
    const TSipka& a = Sipke[po[i]];
    // the nearest stud of another rail is needed for Najmanji, so the window
    // reaches past Granica until one is found
    for (std::size_t j = i + 1; j < po.size(); ++j) {
      const TSipka& b = Sipke[po[j]];
      const double dx = b.T.X - a.T.X;
      if (!(dx < std::max(Granica, Najmanji))) break;
      if (a.Krak == b.Krak) continue;
      const double r = std::hypot(dx, b.T.Y - a.T.Y);
      Najmanji = std::min(Najmanji, r);
      if (r < Granica) parovi.emplace_back(std::min(po[i], po[j]), std::max(po[i], po[j]));
    }
  }
  return parovi;
}

}  // namespace

double NajmanjiRazmakMozdanika(const TRez& Rez) {
  if (Rez.Krakovi.size() < 2 || Rez.Opsezi.empty()) return 0;
  double najmanji = 0;
  Preblizu(SipkeRasporeda(Rez), 0, najmanji);
  return std::isfinite(najmanji) ? najmanji : 0;
}

double PotrebniRazmakMozdanika(const TUlaz& Ulaz) { return 3 * Ulaz.fiSw + 10; }

bool RazmakniMozdanike(const TUlaz& Ulaz, const TRez& Rez, TKrakovi& Krakovi) {
  const double granica = PotrebniRazmakMozdanika(Ulaz) - 1e-6;
  // every round takes out at least one stud, so the studs bound the rounds
  for (;;) {
    const std::vector<TSipka> sipke = SipkeKrakova(Rez, Krakovi);
    double najmanji = 0;
    const auto parovi = Preblizu(sipke, granica, najmanji);
    if (parovi.empty()) return true;
    auto prva = [&](std::size_t s) {
      return sipke[s].Red == PrviRedKraka(Rez, Krakovi[sipke[s].Krak]);
    };
    std::vector<int> sukoba(sipke.size(), 0);
    std::vector<std::vector<std::size_t>> uz(sipke.size());
    for (const auto& [a, b] : parovi) {
      if (!prva(a) && !prva(b)) return false;
      for (const std::size_t s : {a, b})
        if (prva(s)) {
          ++sukoba[s];
          uz[s].push_back(a == s ? b : a);
        }
    }
    std::vector<std::size_t> redom;
    for (std::size_t s = 0; s < sipke.size(); ++s)
      if (sukoba[s] > 0) redom.push_back(s);
    // the stud in most clashes first, then the one nearest the column
    std::stable_sort(redom.begin(), redom.end(), [&](std::size_t a, std::size_t b) {
      if (sukoba[a] != sukoba[b]) return sukoba[a] > sukoba[b];
      return sipke[a].Red < sipke[b].Red;
    });
    std::vector<char> van(sipke.size(), 0);
    for (const std::size_t s : redom) {
      const bool treba = std::any_of(uz[s].begin(), uz[s].end(), [&](std::size_t t) { return !van[t]; });
      if (!treba) continue;
      van[s] = 1;
      TKrak& k = Krakovi[sipke[s].Krak];
      k.Od = sipke[s].Red + 1;
      if (k.Od >= RedovaKraka(Rez, k)) return false;
    }
  }
}

void ProvjeriRazmakMozdanika(const TUlaz& Ulaz, TRez& Rez) {
  if (Ulaz.VrstaArmature != vaMozdanici || Rez.Stanje != stPotrebna) return;
  Rez.sMozdanika = NajmanjiRazmakMozdanika(Rez);
}
