#include "raspored.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "format_broj.h"
#include "obris.h"
#include "otvori.h"
#include "poruke.h"

namespace {

constexpr double Nedostizno = 1e30;

// Segments actually used, guarded against a record that was never filled.
int BrojKoristenih(const TRez& Rez) { return std::clamp<int>(Rez.BrojSegmenata, 0, MaxSegmenata); }

// Counts tried for one group of rails.
struct TRaspon {
  int Od = 0, Do = 0;
};

struct TRasponi {
  TRaspon Grupa[3];
};

TRasponi RasponiBrojeva(const TUlaz& Ulaz, const TRez& Rez) {
  const int broj = BrojKoristenih(Rez);
  bool imaRavni0 = false, imaRavni1 = false;
  for (int i = 0; i < broj; ++i) {
    const TSegment& s = Rez.Obris[i];
    if (s.Luk) continue;
    if (s.Grupa == 0) imaRavni0 = true;
    if (s.Grupa == 1) imaRavni1 = true;
  }
  TRasponi r;
  // A straight segment that reaches a free edge always carries rails, so an
  // open outline (and both sides of a corner column) starts from one.
  r.Grupa[0] = imaRavni0 ? TRaspon{Rez.Zatvoren ? 0 : 1, 40} : TRaspon{0, 0};
  r.Grupa[1] = imaRavni1 ? TRaspon{Ulaz.Polozaj == poKutni ? 1 : 0, 40} : TRaspon{0, 0};
  if (broj == 1)
    r.Grupa[2] = {4, 300};
  else if (Ulaz.Oblik == obOkrugli)
    r.Grupa[2] = {1, 80};
  else
    r.Grupa[2] = {1, 16};
  return r;
}

// A rail that keeps aRub from the free edge cannot start on a segment shorter
// than aRub: it would lie beyond the segment's far end.
bool RubniSegmentiPrimajuKrak(const TRez& Rez) {
  const int broj = BrojKoristenih(Rez);
  for (int i = 0; i < broj; ++i) {
    const TSegment& s = Rez.Obris[i];
    if (s.Luk || s.RubniKraj == 0) continue;
    if (!(DuljinaSegmenta(s, 0) >= Rez.aRub)) return false;
  }
  return true;
}

// Position parameter of rail k of n on segment s (L = its length at the column face).
double ParamKraka(const TRez& Rez, const TSegment& s, int broj, int n, int k, double L) {
  if (s.RubniKraj == 1)
    // first rail aRub from the free edge, the last half a spacing short of the far end
    return (Rez.aRub + (L - Rez.aRub) * k / (n - 0.5)) / L;
  if (s.RubniKraj == 2) return 1 - (Rez.aRub + (L - Rez.aRub) * (n - 1 - k) / (n - 0.5)) / L;
  if (broj == 1) return static_cast<double>(k) / n;
  return (k + 0.5) / n;
}

// Where each segment of the perimeter at distance a starts along it, and its length.
struct TDuljine {
  std::array<double, MaxSegmenata> Pocetak{}, Duljina{};
  double Ukupno = 0;
};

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

// "otvor 2", "otvore 1, 3": the openings marked, for notes.
std::string PopisOtvora(const std::vector<char>& Oznaceni) {
  std::string s;
  int n = 0;
  for (std::size_t i = 0; i < Oznaceni.size(); ++i)
    if (Oznaceni[i]) {
      s += (n++ ? ", " : "") + std::to_string(i + 1);
    }
  if (n == 0) return s;
  return (n == 1 ? "otvor " : "otvore ") + s;
}

// Whether a rail carries a stud on the row at distance a.
bool NaRedu(const TRez& Rez, const TKrak& Krak, double a) {
  if (Krak.Redova <= 0 || Rez.Opsezi.empty()) return true;
  const int n = std::min<int>(Krak.Redova, static_cast<int>(Rez.Opsezi.size()));
  return a <= Rez.Opsezi[n - 1] + 1e-6;
}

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

}  // namespace

int RedovaKraka(const TRez& Rez, const TKrak& Krak) {
  const int n = static_cast<int>(Rez.Opsezi.size());
  return Krak.Redova > 0 ? std::min<int>(Krak.Redova, n) : n;
}

long long BrojSipki(const TRez& Rez) {
  // a record that keeps only the counts: every rail carries every row
  if (Rez.Krakovi.empty() || Rez.Opsezi.empty())
    return static_cast<long long>(Rez.BrojKrakova) * Rez.BrojOpsega;
  long long n = 0;
  for (const TKrak& k : Rez.Krakovi) n += RedovaKraka(Rez, k);
  return n;
}

int SipkiUNajslabijemOpsegu(const TRez& Rez) {
  if (Rez.Krakovi.empty() || Rez.Opsezi.empty()) return Rez.BrojKrakova;
  const int n = static_cast<int>(Rez.Opsezi.size());
  return static_cast<int>(std::count_if(Rez.Krakovi.begin(), Rez.Krakovi.end(),
                                        [&](const TKrak& k) { return RedovaKraka(Rez, k) >= n; }));
}

double UdaljenostOdOtvora(const TOtvor& Otvor, double x, double y) {
  if (Otvor.Vrsta == voOkrugli) return std::hypot(x - Otvor.x, y - Otvor.y) - Otvor.D / 2;
  const double dx = std::fabs(x - Otvor.x) - Otvor.a / 2, dy = std::fabs(y - Otvor.y) - Otvor.b / 2;
  if (dx <= 0 && dy <= 0) return std::max(dx, dy);
  return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0));
}

double RazmakSipkeOdOtvora(const TUlaz& Ulaz) {
  return (Ulaz.VrstaArmature == vaMozdanici ? 1.5 : 0.5) * Ulaz.fiSw + Ulaz.c;
}

int RedovaUzOtvore(const TUlaz& Ulaz, const TRez& Rez, const TKrak& Krak, int& Otvor) {
  Otvor = -1;
  const int n = static_cast<int>(Rez.Opsezi.size());
  if (Krak.Segment < 0 || Krak.Segment >= BrojKoristenih(Rez)) return n;
  const double granica = RazmakSipkeOdOtvora(Ulaz);
  const TSegment& s = Rez.Obris[Krak.Segment];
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
    const int g = std::clamp<int>(s.Grupa, 0, 2);
    const int n = Broj[g];
    if (n <= 0) continue;
    const double L = DuljinaSegmenta(s, 0);
    for (int k = 0; k < n; ++k) Krakovi.push_back({i, ParamKraka(Rez, s, broj, n, k, L)});
  }
}

double RazmakUOpsegu(const TRez& Rez, const TKrakovi& Krakovi, double& Najmanji, double a) {
  if (Rez.Sektori.empty()) return Razmak(Rez, Krakovi, Najmanji, a, nullptr);
  const TNeucinkovito N = NeucinkovitiDijelovi(Rez.Obris.data(), BrojKoristenih(Rez), a, Rez.Sektori);
  return Razmak(Rez, Krakovi, Najmanji, a, &N);
}

bool ProvjeriRazmake(const TRez& Rez, const TKrakovi& Krakovi, double& stIn, double& stOut,
                     double& stMin, double RhoW, double Asw1) {
  return Razmaci(Rez, Krakovi, stIn, stOut, stMin, RhoW, Asw1, NeucinkovitiRedovi(Rez));
}

void OdaberiRaspored(const TUlaz& Ulaz, TRez& Rez) {
  const double Asw1 = std::numbers::pi * Ulaz.fiSw * Ulaz.fiSw / 4;
  // 9.11 with vertical legs: Asw,min * 1.5 / (sr * st) >= 0.08 sqrt(fck) / fywk
  const double RhoW = 0.08 * std::sqrt(Ulaz.fck) / Ulaz.fywk / 1.5;

  Rez.AswMin = 0;
  int najboljiBroj = 2147483647;
  double najboljaOcjena = 1e30;
  int najboljiBrojevi[3] = {0, 0, 0};
  double najStIn = 0, najStOut = 0, najStMin = 0;
  TKrakovi najbolji, kandidat;

  const int broj = BrojKoristenih(Rez);
  const TRasponi r = RasponiBrojeva(Ulaz, Rez);
  const bool moguc = RubniSegmentiPrimajuKrak(Rez);
  // With openings the rails in a sector are dropped and those beside one
  // shortened, so the counts no longer bound the total and the quick rejection
  // (which sees every rail) is off.
  const bool otvori = !Rez.Sektori.empty() || !Ulaz.Otvori.empty();
  const std::vector<TNeucinkovito> neucinkoviti = NeucinkovitiRedovi(Rez);
  const double prviRed = Rez.Opsezi.empty() ? 0 : Rez.Opsezi.front();
  // The rails kept of n on a segment, worked out once per segment and count:
  // none in a sector, and each ending before the first bar too near an
  // opening; with, per row, the largest effective gap between them (a layout
  // in which that gap breaks a limit fails whatever the other segments hold).
  // A shortened rail whose last bar lies more than 1.5d inside an effective
  // part of uout fails its count (9.4.3(4)).
  struct TZadrzani {
    bool Gotovo = false, Nevaljan = false;
    TKrakovi Krakovi;
    std::vector<double> Unutar;
  };
  std::vector<TDuljine> duljineRedova;
  if (otvori)
    for (const double a : Rez.Opsezi) duljineRedova.push_back(DuljineOpsega(Rez, a));
  std::vector<char> skracuje(Ulaz.Otvori.size(), 0);
  std::array<std::vector<TZadrzani>, MaxSegmenata> zadrzani;
  auto neucinkovitoDo = [&](std::size_t red, int i, double t) {
    return red < neucinkoviti.size() ? NeucinkovitoDo(neucinkoviti[red], i, t) : 0.0;
  };
  auto zadrzaniNa = [&](int i, int n) -> const TZadrzani& {
    auto& poBroju = zadrzani[i];
    if (poBroju.size() <= static_cast<size_t>(n)) poBroju.resize(n + 1);
    TZadrzani& z = poBroju[n];
    if (z.Gotovo) return z;
    z.Gotovo = true;
    const TSegment& s = Rez.Obris[i];
    const double L = DuljinaSegmenta(s, 0);
    for (int k = 0; k < n; ++k) {
      TKrak krak{i, ParamKraka(Rez, s, broj, n, k, L)};
      int otvor = -1;
      const int redova = RedovaUzOtvore(Ulaz, Rez, krak, otvor);
      if (otvor >= 0) skracuje[otvor] = 1;
      if (redova == 0 || KrakSmetaOtvoru(Ulaz, Rez, krak, prviRed, Rez.Opsezi[redova - 1]))
        continue;
      krak.Redova = redova;
      if (redova < static_cast<int>(Rez.Opsezi.size())) {
        const TTocka u = TockaSegmenta(s, krak.Param, Rez.rOut);
        if (Rez.rOut - Rez.Opsezi[redova - 1] > 1.5 * Rez.d + 1e-6 &&
            !USektoru(Rez.Sektori, std::atan2(u.Y, u.X)))
          z.Nevaljan = true;
      }
      z.Krakovi.push_back(krak);
    }
    z.Unutar.assign(Rez.Opsezi.size(), 0.0);
    for (std::size_t red = 0; red < Rez.Opsezi.size(); ++red) {
      const TDuljine& du = duljineRedova[red];
      const TKrak* prethodni = nullptr;
      for (const TKrak& krak : z.Krakovi) {
        if (!NaRedu(Rez, krak, Rez.Opsezi[red])) continue;
        if (prethodni) {
          const double t0 = prethodni->Param, t1 = krak.Param;
          const double razmak =
              (t1 - t0) * du.Duljina[i] - (neucinkovitoDo(red, i, t1) - neucinkovitoDo(red, i, t0));
          z.Unutar[red] = std::max(z.Unutar[red], razmak);
        }
        prethodni = &krak;
      }
    }
    return z;
  };
  auto zadrzaniKrakovi = [&](int i, int n) -> const TKrakovi& { return zadrzaniNa(i, n).Krakovi; };
  auto odbijaOkoOtvora = [&](const int* b) {
    for (int i = 0; i < broj; ++i)
      if (const int m = b[std::clamp<int>(Rez.Obris[i].Grupa, 0, 2)]; m > 0 && zadrzaniNa(i, m).Nevaljan)
        return true;
    for (std::size_t red = 0; red < Rez.Opsezi.size(); ++red) {
      double g = 0;
      for (int i = 0; i < broj; ++i)
        if (const int m = b[std::clamp<int>(Rez.Obris[i].Grupa, 0, 2)]; m > 0)
          g = std::max(g, zadrzaniNa(i, m).Unutar[red]);
      const double granica = Rez.Opsezi[red] <= 2 * Rez.d + 1e-6 ? Rez.stInMax : Rez.stOutMax;
      if (!(g <= granica + 1e-6) || Asw1 < RhoW * Rez.sr * g - 1e-9) return true;
    }
    return false;
  };
  auto brojOkoOtvora = [&](const int* b) {
    int n = 0;
    for (int i = 0; i < broj; ++i)
      if (const int m = b[std::clamp<int>(Rez.Obris[i].Grupa, 0, 2)]; m > 0)
        n += static_cast<int>(zadrzaniKrakovi(i, m).size());
    return n;
  };
  // rails that reach the outermost row: the perimeter with the fewest bars
  auto punihOkoOtvora = [&](const int* b) {
    int n = 0;
    const int redova = static_cast<int>(Rez.Opsezi.size());
    for (int i = 0; i < broj; ++i)
      if (const int m = b[std::clamp<int>(Rez.Obris[i].Grupa, 0, 2)]; m > 0)
        for (const TKrak& k : zadrzaniKrakovi(i, m)) n += k.Redova >= redova ? 1 : 0;
    return n;
  };
  auto rasporediOkoOtvora = [&](const int* b, TKrakovi& Krakovi) {
    Krakovi.clear();
    for (int i = 0; i < broj; ++i)
      if (const int m = b[std::clamp<int>(Rez.Obris[i].Grupa, 0, 2)]; m > 0) {
        const TKrakovi& z = zadrzaniKrakovi(i, m);
        Krakovi.insert(Krakovi.end(), z.begin(), z.end());
      }
  };
  if (moguc) {
    TBrzaProvjera brza(Rez, r, RhoW, Asw1);
    kandidat.reserve(512);
    int segmenataGrupe[3] = {0, 0, 0};
    for (int i = 0; i < broj; ++i) ++segmenataGrupe[std::clamp<int>(Rez.Obris[i].Grupa, 0, 2)];
    auto ukupno = [&](const int* b) {
      return segmenataGrupe[0] * b[0] + segmenataGrupe[1] * b[1] + segmenataGrupe[2] * b[2];
    };
    // The total never falls as a count grows, so once it passes the best
    // count the rest of a loop is skipped as a whole.
    int b[3];
    for (b[2] = r.Grupa[2].Od; b[2] <= r.Grupa[2].Do; ++b[2]) {
      b[0] = r.Grupa[0].Od;
      b[1] = r.Grupa[1].Od;
      if (!otvori && ukupno(b) > najboljiBroj) break;
      if (!otvori && brza.OdbijaGrupu(2, b[2])) continue;
      for (b[0] = r.Grupa[0].Od; b[0] <= r.Grupa[0].Do; ++b[0]) {
        b[1] = r.Grupa[1].Od;
        if (!otvori && ukupno(b) > najboljiBroj) break;
        if (!otvori && brza.OdbijaGrupu(0, b[0])) continue;
        for (b[1] = r.Grupa[1].Od; b[1] <= r.Grupa[1].Do; ++b[1]) {
          int n = ukupno(b);
          if (!otvori) {
            if (n > najboljiBroj) break;
            if (brza.OdbijaGrupu(1, b[1])) continue;
            if (Rez.AswPot - 1e-6 > n * Asw1) continue;
            if (brza.Odbija(b)) continue;
            RasporediKrakove(Rez, b, kandidat);
          }
          if (otvori) {
            n = brojOkoOtvora(b);
            if (n == 0 || n > najboljiBroj || Rez.AswPot - 1e-6 > punihOkoOtvora(b) * Asw1) continue;
            if (odbijaOkoOtvora(b)) continue;
            rasporediOkoOtvora(b, kandidat);
          }
          double stIn, stOut, stMin;
          if (!Razmaci(Rez, kandidat, stIn, stOut, stMin, RhoW, Asw1, neucinkoviti)) continue;

          // fewest rails first, then the smallest largest spacing, with a slight
          // preference for equal counts on the two kinds of straight sides
          const double ocjena = std::max(stIn, stOut) + 0.01 * std::abs(b[0] - b[1]);
          if (n < najboljiBroj || ocjena < najboljaOcjena) {
            najbolji = kandidat;
            std::copy(b, b + 3, najboljiBrojevi);
            najStIn = stIn;
            najStOut = stOut;
            najStMin = stMin;
            najboljiBroj = n;
            najboljaOcjena = ocjena;
          }
        }
      }
    }
  }

  if (najboljiBroj == 2147483647) {
    Rez.Stanje = stNemaRasporeda;
    DodajPoruku(Rez.Napomene,
                "Nije pronađen raspored krakova koji zadovoljava uvjete 9.4.3. Povećajte promjer "
                "armature ili smanjite radijalni razmak.");
    if (!Rez.Sektori.empty())
      DodajPoruku(Rez.Napomene, "Krakovi ne smiju ležati u sektoru otvora niti prolaziti kroz "
                                "otvor (" + PopisUzetihOtvora(Rez) + ", 6.4.2(3)).");
    if (const std::string popis = PopisOtvora(skracuje); !popis.empty())
      DodajPoruku(Rez.Napomene, "Krakovi uz " + popis + " završavaju prije šipke koja bi bila bliže "
                                "licu otvora od " + FormatBroj(RazmakSipkeOdOtvora(Ulaz), 0) +
                                " mm (zaštitni sloj c iza glave ili kraka); s tako skraćenim krakovima "
                                "nema rasporeda koji zadovoljava 9.4.3.");
    return;
  }

  std::vector<char> skraceni(Ulaz.Otvori.size(), 0);
  for (const TKrak& k : najbolji) {
    int otvor = -1;
    if (RedovaUzOtvore(Ulaz, Rez, k, otvor) < static_cast<int>(Rez.Opsezi.size()) && otvor >= 0)
      skraceni[otvor] = 1;
  }
  if (const std::string popis = PopisOtvora(skraceni); !popis.empty())
    DodajPoruku(Rez.Napomene, "Krakovi uz " + popis + " završavaju prije otvora: šipka ne smije biti "
                              "bliže licu otvora od " + FormatBroj(RazmakSipkeOdOtvora(Ulaz), 0) +
                              " mm (zaštitni sloj c iza glave ili kraka).");
  Rez.Krakovi = std::move(najbolji);
  Rez.BrojKrakova = najboljiBroj;
  Rez.BrojKrakova0 = najboljiBrojevi[0];
  Rez.BrojKrakova1 = najboljiBrojevi[1];
  Rez.BrojKrakova2 = najboljiBrojevi[2];
  Rez.stIn = najStIn;
  Rez.stOut = najStOut;
  Rez.stMin = najStMin;
  Rez.Asw1 = Asw1;
  Rez.AswUsv = Asw1 * SipkiUNajslabijemOpsegu(Rez);
  Rez.AswMin = std::max(Rez.stIn, Rez.stOut) * RhoW * Rez.sr;
  // 6.52 with sin(alpha) = 1
  Rez.vRdcs = 0.75 * Rez.vRdc + 1.5 * (Rez.d / Rez.sr) * Rez.AswUsv * Rez.fywdEf / (Rez.u1 * Rez.d);
  if (3 * Ulaz.fiSw > Rez.stMin)
    DodajPoruku(Rez.Napomene,
                "Tangencijalni razmak krakova uz stup je malen; razmotrite veći promjer armature.");
}
