#include "engine/ploca/otvori.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/zajednicko/obris.h"
#include "engine/poruke.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double DvaPi = 2 * Pi;

// [0, 2 pi)
double Normiraj(double Kut) {
  double k = std::fmod(Kut, DvaPi);
  if (k < 0) k += DvaPi;
  return k >= DvaPi ? 0 : k;
}

// (-pi, pi]
double Omotaj(double Kut) {
  const double k = Normiraj(Kut);
  return k > Pi ? k - DvaPi : k;
}

std::string Naziv(std::size_t i) { return "Otvor " + std::to_string(i + 1); }

// Column and opening as rounded rectangles: half sizes and a corner radius
// (a rectangle has radius 0, a circle half sizes 0).
struct TOkvir {
  double Hx = 0, Hy = 0, R = 0;
};

TOkvir OkvirStupa(const TUlaz& Ulaz) {
  if (Ulaz.Oblik == obOkrugli) return {0, 0, Ulaz.D / 2};
  return {Ulaz.cx / 2, Ulaz.cy / 2, 0};
}

TOkvir OkvirOtvora(const TOtvor& o) {
  if (o.Vrsta == voOkrugli) return {0, 0, o.D / 2};
  return {o.a / 2, o.b / 2, 0};
}

// Clear distance between the column face and the opening (negative when they overlap).
double UdaljenostOdStupa(const TUlaz& Ulaz, const TOtvor& o) {
  const TOkvir s = OkvirStupa(Ulaz), t = OkvirOtvora(o);
  const double gx = std::max(0.0, std::fabs(o.x) - s.Hx - t.Hx);
  const double gy = std::max(0.0, std::fabs(o.y) - s.Hy - t.Hy);
  const double g = std::hypot(gx, gy) - s.R - t.R;
  // overlap of the straight parts counts as overlap whatever the radii
  if (std::fabs(o.x) < s.Hx + t.Hx && std::fabs(o.y) < s.Hy + t.Hy) return -1;
  return g;
}

// Sector of one opening, Figure 6.14: a long radial rectangle (l1 > l2) is first
// widened across to sqrt(l1 l2) about its centre line.
void SektorOtvora(const TOtvor& o, TRezOtvora& r) {
  const double kc = std::atan2(o.y, o.x);
  if (o.Vrsta == voOkrugli) {
    r.l1 = r.l2 = r.Sirina = o.D;
    const double dist = std::hypot(o.x, o.y);
    const double pola = dist > o.D / 2 ? std::asin(o.D / 2 / dist) : Pi;
    r.Kut1 = kc - pola;
    r.Kut2 = kc + pola;
    return;
  }
  const bool uzX = std::fabs(o.x) >= std::fabs(o.y);
  r.l1 = uzX ? o.a : o.b;
  r.l2 = uzX ? o.b : o.a;
  r.Sirina = r.l1 > r.l2 ? std::sqrt(r.l1 * r.l2) : r.l2;
  const double hx = (uzX ? o.a : r.Sirina) / 2;
  const double hy = (uzX ? r.Sirina : o.b) / 2;
  if (std::fabs(o.x) <= hx && std::fabs(o.y) <= hy) {
    // the widened opening reaches round the column centre: everything is cut
    r.Kut1 = kc - Pi;
    r.Kut2 = kc + Pi;
    return;
  }
  // seen from outside, a rectangle spans less than pi about its centre's direction
  double najmanji = 0, najveci = 0;
  for (const double sx : {-1.0, 1.0})
    for (const double sy : {-1.0, 1.0}) {
      const double k = Omotaj(std::atan2(o.y + sy * hy, o.x + sx * hx) - kc);
      najmanji = std::min(najmanji, k);
      najveci = std::max(najveci, k);
    }
  r.Kut1 = kc + najmanji;
  r.Kut2 = kc + najveci;
}

// Sectors as [Kut1, Kut2] with Kut1 in [0, 2 pi); overlapping ones are merged,
// also across the direction 0.
std::vector<TSektor> Spoji(std::vector<TSektor> s) {
  for (TSektor& k : s) {
    const double sirina = std::min(k.Kut2 - k.Kut1, DvaPi);
    k.Kut1 = Normiraj(k.Kut1);
    k.Kut2 = k.Kut1 + sirina;
  }
  std::sort(s.begin(), s.end(), [](const TSektor& a, const TSektor& b) { return a.Kut1 < b.Kut1; });
  std::vector<TSektor> r;
  for (const TSektor& k : s) {
    if (!r.empty() && k.Kut1 <= r.back().Kut2)
      r.back().Kut2 = std::max(r.back().Kut2, k.Kut2);
    else
      r.push_back(k);
  }
  // the last may reach past 2 pi over the first ones
  while (r.size() > 1 && r.back().Kut2 >= r.front().Kut1 + DvaPi) {
    r.back().Kut2 = std::max(r.back().Kut2, r.front().Kut2 + DvaPi);
    r.erase(r.begin());
  }
  for (TSektor& k : r)
    if (k.Kut2 - k.Kut1 >= DvaPi) k.Kut2 = k.Kut1 + DvaPi;
  return r;
}

double Smjer(const TSegment& s, double t, double a) {
  const TTocka p = TockaSegmenta(s, t, a);
  return std::atan2(p.Y, p.X);
}

// Parameter in [t0, t1] where the direction, unwrapped from Kut0 at t0, reaches Kut.
double ParamZaKut(const TSegment& s, double a, double t0, double t1, double Kut0, double Kut) {
  const double pocetni = Smjer(s, t0, a);
  double lo = t0, hi = t1;
  for (int i = 0; i < 60; ++i) {
    const double m = (lo + hi) / 2;
    if (Kut0 + Omotaj(Smjer(s, m, a) - pocetni) < Kut)
      lo = m;
    else
      hi = m;
  }
  return (lo + hi) / 2;
}

// Rectangle of one opening as seen by a rail, for the crossing test.
bool UOtvoru(const TOtvor& o, double x, double y) {
  if (o.Vrsta == voOkrugli) return std::hypot(x - o.x, y - o.y) < o.D / 2;
  return std::fabs(x - o.x) < o.a / 2 && std::fabs(y - o.y) < o.b / 2;
}

}  // namespace

void ProvjeriOtvore(const TUlaz& Ulaz, TRez& Rez) {
  std::string& G = Rez.Greske;
  if (Ulaz.Otvori.size() > static_cast<std::size_t>(MaxOtvora))
    DodajPoruku(G, "Uz stup se može zadati najviše 8 otvora.");
  const bool uzRub = Ulaz.Polozaj == poRubni || Ulaz.Polozaj == poKutni;
  const double polaX = Ulaz.Oblik == obOkrugli ? Ulaz.D / 2 : Ulaz.cx / 2;
  const double polaY = Ulaz.Oblik == obOkrugli ? Ulaz.D / 2 : Ulaz.cy / 2;
  for (std::size_t i = 0; i < Ulaz.Otvori.size() && i < static_cast<std::size_t>(MaxOtvora); ++i) {
    const TOtvor& o = Ulaz.Otvori[i];
    const bool okrugli = o.Vrsta == voOkrugli;
    auto pozitivan = [](double v) { return v > 0 && std::isfinite(v); };
    if (okrugli ? !pozitivan(o.D) : !(pozitivan(o.a) && pozitivan(o.b))) {
      DodajPoruku(G, Naziv(i) + ": dimenzije moraju biti pozitivni konačni brojevi.");
      continue;
    }
    if (!std::isfinite(o.x) || !std::isfinite(o.y)) {
      DodajPoruku(G, Naziv(i) + ": položaj x, y mora biti konačan broj.");
      continue;
    }
    if (UdaljenostOdStupa(Ulaz, o) < 0) {
      DodajPoruku(G, Naziv(i) + " preklapa se sa stupom.");
      continue;
    }
    if (!uzRub) continue;
    const TOkvir t = OkvirOtvora(o);
    // free edges at x = -(half column + ax) and, at a corner, y = -(half column + ay)
    const bool vanX = o.x - t.Hx - t.R < -(polaX + Ulaz.ax);
    const bool vanY = Ulaz.Polozaj == poKutni && o.y - t.Hy - t.R < -(polaY + Ulaz.ay);
    if (vanX || vanY) DodajPoruku(G, Naziv(i) + " izlazi izvan ploče preko slobodnog ruba.");
  }
}

bool USektoru(const std::vector<TSektor>& Sektori, double Kut) {
  return std::any_of(Sektori.begin(), Sektori.end(), [Kut](const TSektor& s) {
    const double w = s.Kut2 - s.Kut1;
    return w >= DvaPi || Normiraj(Kut - s.Kut1) <= w;
  });
}

// The direction from the column centre turns counter-clockwise and monotonically
// along every segment of the (convex) chain, so each sector boundary is met once
// per piece of less than pi and is found by bisection.
TNeucinkovito NeucinkovitiDijelovi(const TSegment* Segmenti, int Broj, double a,
                                   const std::vector<TSektor>& Sektori) {
  TNeucinkovito n;
  Broj = std::clamp(Broj, 0, MaxSegmenata);
  double zbroj = 0;
  for (int i = 0; i < Broj; ++i) {
    const TSegment& s = Segmenti[i];
    const double L = DuljinaSegmenta(s, a);
    n.Prije[i] = zbroj;
    n.Duljina[i] = L;
    if (!(L > 0) || Sektori.empty()) continue;
    int dijelova = 1;
    if (s.Luk) dijelova = std::clamp(static_cast<int>(std::ceil(std::fabs(s.Kut2 - s.Kut1) / (Pi / 2))), 1, 8);
    for (int k = 0; k < dijelova; ++k) {
      const double t0 = static_cast<double>(k) / dijelova, t1 = static_cast<double>(k + 1) / dijelova;
      const double kut0 = Normiraj(Smjer(s, t0, a));
      const double raspon = Omotaj(Smjer(s, t1, a) - Smjer(s, t0, a));
      if (!(raspon > 0)) continue;
      for (const TSektor& sek : Sektori) {
        const double od = Normiraj(sek.Kut1), w = std::min(sek.Kut2 - sek.Kut1, DvaPi);
        for (const double pomak : {-DvaPi, 0.0, DvaPi}) {
          const double A = std::max(od + pomak, kut0), B = std::min(od + pomak + w, kut0 + raspon);
          if (!(B > A)) continue;
          const double ta = A <= kut0 ? t0 : ParamZaKut(s, a, t0, t1, kut0, A);
          const double tb = B >= kut0 + raspon ? t1 : ParamZaKut(s, a, t0, t1, kut0, B);
          if (tb > ta) {
            n.Intervali[i].push_back({ta, tb});
            zbroj += (tb - ta) * L;
          }
        }
      }
    }
    std::sort(n.Intervali[i].begin(), n.Intervali[i].end());
  }
  n.Ukupno = zbroj;
  return n;
}

double NeucinkovitoDo(const TNeucinkovito& N, int Segment, double t) {
  if (Segment < 0 || Segment >= MaxSegmenata) return 0;
  double r = N.Prije[Segment];
  for (const auto& [ta, tb] : N.Intervali[Segment]) r += std::clamp(t - ta, 0.0, tb - ta) * N.Duljina[Segment];
  return r;
}

double NeucinkovitaDuljina(const TSegment* Segmenti, int Broj, double a,
                           const std::vector<TSektor>& Sektori) {
  return NeucinkovitiDijelovi(Segmenti, Broj, a, Sektori).Ukupno;
}

bool UzmiOtvore(const TUlaz& Ulaz, TRez& Rez) {
  Rez.u0Puni = Rez.u0;
  Rez.u1Puni = Rez.u1;
  if (Ulaz.Otvori.empty()) return true;
  // the column's own face, for the share of u0
  TObris lice{};
  int brojLica = 0;
  bool zatvoren = false;
  IzgradiObris(Ulaz.Oblik, poUnutarnji, Ulaz.cx, Ulaz.cy, Ulaz.D, 0, 0, lice, brojLica, zatvoren);
  const double liceUkupno = DuljinaOpsega(lice.data(), brojLica, 0);

  std::vector<TSektor> uzeti;
  for (std::size_t i = 0; i < Ulaz.Otvori.size(); ++i) {
    const TOtvor& o = Ulaz.Otvori[i];
    TRezOtvora r;
    r.Udaljenost = UdaljenostOdStupa(Ulaz, o);
    r.Uzet = r.Udaljenost <= 6 * Rez.d;  // 6.4.2(3): "does not exceed 6d"
    SektorOtvora(o, r);
    const std::vector<TSektor> svoj{{r.Kut1, r.Kut2}};
    r.Kut1 = Omotaj(r.Kut1);
    r.Kut2 = Omotaj(r.Kut2);
    if (r.Uzet) {
      uzeti.push_back(svoj.front());
      r.du1 = NeucinkovitaDuljina(Rez.Obris.data(), Rez.BrojSegmenata, 2 * Rez.d, svoj);
      // u0 of 6.4.5(3) loses the column face inside the sector (the Standard
      // is silent on u0; this is the conservative reading)
      r.du0 = liceUkupno > 0 ? NeucinkovitaDuljina(lice.data(), brojLica, 0, svoj) : 0;
    } else {
      DodajPoruku(Rez.Napomene, Naziv(i) + " je dalje od 6d od ruba stupa i nije uzet u obzir (6.4.2(3)).");
    }
    Rez.Otvori.push_back(r);
  }
  Rez.Sektori = Spoji(uzeti);
  if (Rez.Sektori.empty()) return true;

  Rez.u1 = Rez.u1Puni - NeucinkovitaDuljina(Rez.Obris.data(), Rez.BrojSegmenata, 2 * Rez.d, Rez.Sektori);
  const double du0 = NeucinkovitaDuljina(lice.data(), brojLica, 0, Rez.Sektori);
  Rez.u0 = std::max(0.0, Rez.u0Puni - du0);
  if (!(Rez.u1 > 1e-6) || !(Rez.u0 > 1e-6)) {
    DodajPoruku(Rez.Greske,
                "Otvori (" + PopisUzetihOtvora(Rez) +
                    ") zahvaćaju cijeli kontrolni opseg: proboj se ne može provjeriti prema 6.4.");
    return false;
  }
  return true;
}

bool VanjskiOpsegSOtvorima(TRez& Rez) {
  if (Rez.Sektori.empty()) {
    Rez.uOutPuni = Rez.uoutEf;
    return true;
  }
  const TSegment* o = Rez.Obris.data();
  const int broj = Rez.BrojSegmenata;
  auto efektivna = [&](double a) {
    return DuljinaOpsega(o, broj, a) - NeucinkovitaDuljina(o, broj, a, Rez.Sektori);
  };
  const double L = Rez.uoutEf;
  // the effective length is below the full one, so rOut is not nearer than without openings
  const double lo0 = UdaljenostZaDuljinu(Rez, L);
  double lo = std::max(lo0, 0.0);
  if (efektivna(lo) >= L) {
    Rez.rOut = lo0;
  } else {
    double korak = std::max(Rez.d, 1.0), hi = lo + korak;
    int i = 0;
    for (; i < 200 && !(efektivna(hi) >= L); ++i) {
      lo = hi;
      korak *= 2;
      hi = lo + korak;
    }
    if (i == 200) {
      DodajPoruku(Rez.Greske, "Otvori (" + PopisUzetihOtvora(Rez) +
                                  ") zahvaćaju cijeli vanjski kontrolni opseg uout,ef.");
      return false;
    }
    for (int k = 0; k < 100; ++k) {
      const double m = (lo + hi) / 2;
      (efektivna(m) >= L ? hi : lo) = m;
    }
    Rez.rOut = hi;
  }
  const double a = std::max(Rez.rOut, 0.0);
  Rez.uOutPuni = DuljinaOpsega(o, broj, a);
  for (TRezOtvora& r : Rez.Otvori)
    if (r.Uzet) {
      const double sirina = Normiraj(r.Kut2 - r.Kut1);
      r.duOut = NeucinkovitaDuljina(o, broj, a, {{r.Kut1, r.Kut1 + (sirina > 0 ? sirina : DvaPi)}});
    }
  return true;
}

bool KrakSmetaOtvoru(const TUlaz& Ulaz, const TRez& Rez, const TKrak& Krak, double aOd, double aDo) {
  if (Krak.Segment < 0 || Krak.Segment >= std::clamp<int>(Rez.BrojSegmenata, 0, MaxSegmenata))
    return false;
  const TSegment& s = Rez.Obris[Krak.Segment];
  const TTocka p = TockaSegmenta(s, Krak.Param, aOd), q = TockaSegmenta(s, Krak.Param, aDo);
  // a straight rail sees directions between those of its ends
  const double k0 = std::atan2(p.Y, p.X);
  const double raspon = Omotaj(std::atan2(q.Y, q.X) - k0);
  const double od = std::min(k0, k0 + raspon), duljina = std::fabs(raspon);
  for (const TSektor& sek : Rez.Sektori) {
    const double w = sek.Kut2 - sek.Kut1;
    if (w >= DvaPi || Normiraj(od - sek.Kut1) <= w || Normiraj(sek.Kut1 - od) <= duljina) return true;
  }
  // an opening beyond 6d may still lie on the rail's way
  for (const TOtvor& o : Ulaz.Otvori)
    for (int i = 0; i <= 64; ++i) {
      const double t = static_cast<double>(i) / 64;
      if (UOtvoru(o, p.X + t * (q.X - p.X), p.Y + t * (q.Y - p.Y))) return true;
    }
  return false;
}

std::string PopisUzetihOtvora(const TRez& Rez) {
  std::string s;
  for (std::size_t i = 0; i < Rez.Otvori.size(); ++i)
    if (Rez.Otvori[i].Uzet) s += (s.empty() ? "otvor " : ", ") + std::to_string(i + 1);
  return s;
}
