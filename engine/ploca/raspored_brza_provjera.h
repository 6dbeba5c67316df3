// Quick rejection of a stud-rail layout from its counts alone.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/zajednicko/obris.h"
#include "engine/ploca/raspored_detalji.h"

namespace raspored {

// Quick rejection of a layout from its counts alone, on the rows whose gaps
// are the largest (the outermost within 2d and the outermost beyond). For
// every segment and count it keeps the positions of the first and last rail
// and the largest gap between its own rails, computed as RazmakUOpsegu does,
// so the largest gap of a row is found in a few steps. Any gap of a row that
// breaks the row's limit or Asw,min breaks the layout; passing here proves
// nothing and ProvjeriRazmake decides. Tables are filled per count on first use.
class TBrzaProvjera {
 public:
  TBrzaProvjera(const TRez& Rez, const TRasponi& Rasponi, double RhoW, double Asw1)
      : rez_(Rez), rasponi_(Rasponi), rhoW_(RhoW), asw1_(Asw1), broj_(BrojKoristenih(Rez)) {
    for (int i = 0; i < broj_; ++i) {
      grupa_[i] = std::clamp<int>(Rez.Obris[i].Grupa, 0, 2);
      L_[i] = DuljinaSegmenta(Rez.Obris[i], 0);
    }
    int zadnjiUnutra = -1, zadnjiVani = -1;
    for (int i = 0; i < static_cast<int>(Rez.Opsezi.size()); ++i) {
      if (Rez.Opsezi[i] <= 2 * Rez.d + 1e-6)
        zadnjiUnutra = i;
      else
        zadnjiVani = i;
    }
    for (const int i : {zadnjiUnutra, zadnjiVani})
      if (i >= 0) redovi_.push_back(Red(Rez.Opsezi[i]));
  }

  // The gaps between the rails of one segment depend on its own count only:
  // when they fail, every layout with this count of the group fails.
  bool OdbijaGrupu(int Grupa, int Broj) {
    for (TRed& red : redovi_) {
      const int j = Pripremi(red, Grupa, Broj);
      if (Krsi(red, red.Grupa[Grupa].Najveci[j])) return true;
    }
    return false;
  }

  bool Odbija(const int Broj[3]) {
    for (TRed& red : redovi_) {
      int j[3];
      for (int g = 0; g < 3; ++g) j[g] = Pripremi(red, g, Broj[g]);
      double najveci = 0, prvi = 0, prethodni = 0;
      bool ima = false, konacan = true;
      for (int i = 0; i < broj_; ++i) {
        if (Broj[grupa_[i]] <= 0) continue;
        const TSegmentRed& s = red.Segment[i];
        const int k = j[grupa_[i]];
        if (ima) {
          const double razmak = s.Prvi[k] - prethodni;
          if (!std::isfinite(razmak)) konacan = false;
          najveci = std::max(najveci, razmak);
        } else {
          prvi = s.Prvi[k];
          ima = true;
        }
        najveci = std::max(najveci, s.Unutar[k]);
        prethodni = s.Zadnji[k];
      }
      if (!ima) continue;
      if (rez_.Zatvoren) {
        const double razmak = (red.Ukupno - prethodni) + prvi;
        if (!std::isfinite(razmak)) konacan = false;
        najveci = std::max(najveci, razmak);
      }
      if (!konacan || Krsi(red, najveci)) return true;
    }
    return false;
  }

 private:
  struct TSegmentRed {
    // indexed by count - Od of the group; a non-finite gap is kept as infinity
    std::vector<double> Prvi, Zadnji, Unutar;
  };
  struct TGrupaRed {
    std::vector<double> Najveci;  // largest gap within any segment of the group
    std::vector<char> Gotovo;
  };
  struct TRed {
    double Granica = 0, Ukupno = 0;
    TDuljine Duljine;
    std::array<TSegmentRed, MaxSegmenata> Segment;
    std::array<TGrupaRed, 3> Grupa;
  };

  // Same tests and tolerances as ProvjeriRazmake, applied to one gap.
  bool Krsi(const TRed& red, double razmak) const {
    if (!(razmak <= red.Granica + 1e-6)) return true;
    return asw1_ < rhoW_ * rez_.sr * std::max(razmak, 0.0) - 1e-9;
  }

  TRed Red(double a) const {
    TRed red;
    red.Granica = a <= 2 * rez_.d + 1e-6 ? rez_.stInMax : rez_.stOutMax;
    red.Duljine = DuljineOpsega(rez_, a);
    red.Ukupno = red.Duljine.Ukupno;
    for (int g = 0; g < 3; ++g) {
      const size_t n = rasponi_.Grupa[g].Do - rasponi_.Grupa[g].Od + 1;
      red.Grupa[g].Najveci.assign(n, 0.0);
      red.Grupa[g].Gotovo.assign(n, 0);
    }
    for (int i = 0; i < broj_; ++i) {
      const size_t n = red.Grupa[grupa_[i]].Najveci.size();
      red.Segment[i].Prvi.assign(n, 0.0);
      red.Segment[i].Zadnji.assign(n, 0.0);
      red.Segment[i].Unutar.assign(n, 0.0);
    }
    return red;
  }

  // Fills the row's tables for Broj rails on every segment of the group; returns their index.
  int Pripremi(TRed& red, int Grupa, int Broj) const {
    const int j = Broj - rasponi_.Grupa[Grupa].Od;
    TGrupaRed& grupa = red.Grupa[Grupa];
    if (grupa.Gotovo[j]) return j;
    for (int i = 0; i < broj_; ++i) {
      if (grupa_[i] != Grupa) continue;
      double prvi = 0, prethodni = 0, unutar = 0;
      for (int k = 0; k < Broj; ++k) {
        const double t = ParamKraka(rez_, rez_.Obris[i], broj_, Broj, k, L_[i]);
        const double p = red.Duljine.Pocetak[i] + t * red.Duljine.Duljina[i];
        if (k == 0)
          prvi = p;
        else if (const double r = p - prethodni; std::isfinite(r))
          unutar = std::max(unutar, r);
        else
          unutar = std::numeric_limits<double>::infinity();
        prethodni = p;
      }
      red.Segment[i].Prvi[j] = prvi;
      red.Segment[i].Zadnji[j] = prethodni;
      red.Segment[i].Unutar[j] = unutar;
      grupa.Najveci[j] = std::max(grupa.Najveci[j], unutar);
    }
    grupa.Gotovo[j] = 1;
    return j;
  }

  const TRez& rez_;
  TRasponi rasponi_;
  double rhoW_, asw1_;
  int broj_;
  std::array<int, MaxSegmenata> grupa_{};
  std::array<double, MaxSegmenata> L_{};
  std::vector<TRed> redovi_;
};

}  // namespace raspored
