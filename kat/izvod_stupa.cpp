#include "kat/izvod_stupa.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/tekst/format_broj.h"
#include "engine/zajednicko/obris.h"
#include "engine/poruke.h"
#include "engine/zajednicko/presjek.h"

namespace {

constexpr double Beskonacno = std::numeric_limits<double>::infinity();

double Normiraj(double Kut) {
  double k = std::fmod(Kut, 360.0);
  if (k < 0) k += 360;
  return k >= 360 ? 0 : k;
}

// The point P in the axes turned by Kut about C.
TTockaKata ULokalne(TTockaKata P, TTockaKata C, double Kut) {
  return UOsiZakrenute(P.X - C.X, P.Y - C.Y, Kut);
}

// The free edge seen from the column face in the direction Kut (the floor's
// degrees): the part of the outline inside the strip of half width PolaSirine
// beyond the face at distance Od from the centre. Returns the distance from
// the face to the nearest of it; Uspored tells whether that part of the edge
// runs across the strip within 1 degree, and Stranica which side of the
// outline it is (an index into Kat.Rub).
double RubUSmjeru(const TPripremljeniKat& Kat, TTockaKata C, double Kut, double Od,
                  double PolaSirine, bool& Uspored, std::size_t& Stranica) {
  Uspored = true;
  TLinijaBg lokalni;
  lokalni.reserve(Kat.Rub.size());
  for (const TTockaKata& t : Kat.Rub) lokalni.push_back(ULokalne(t, C, Kut));
  // the strip open at its sides: an edge along the line of a face (a column
  // flush with the slab's edge) belongs to that face, not to the ones beside it
  const double pola = PolaSirine * (1 - 1e-9) - 1e-6;
  // and reaching a little behind the face, so that an edge on the face is found
  const TOkvirBg traka({Od - DopustenoPreklapanje, -pola}, {Kat.Daleko, pola});
  bg::model::multi_linestring<TLinijaBg> dijelovi;
  bg::intersection(lokalni, traka, dijelovi);
  double najblizi = Beskonacno;
  const TLinijaBg* dio = nullptr;
  for (const TLinijaBg& l : dijelovi)
    for (const TTockaKata& t : l)
      if (t.X < najblizi) {
        najblizi = t.X;
        dio = &l;
      }
  if (!dio) return Beskonacno;
  double min = Beskonacno;
  for (const TTockaKata& t : *dio)
    if (t.X == najblizi) {
      for (std::size_t i = 1; i < lokalni.size(); ++i) {
        const double u = bg::distance(t, TDuzinaBg(lokalni[i - 1], lokalni[i]));
        if (u < min) {
          min = u;
          Stranica = i;
        }
      }
      break;
    }
  const double tan1 = std::tan(std::numbers::pi / 180);
  for (std::size_t i = 1; i < dio->size(); ++i) {
    const double dx = (*dio)[i].X - (*dio)[i - 1].X, dy = (*dio)[i].Y - (*dio)[i - 1].Y;
    if (std::hypot(dx, dy) > 1e-6 && std::fabs(dx) > tan1 * std::fabs(dy)) Uspored = false;
  }
  return std::max(najblizi - Od, 0.0);
}

// u1 of the case (6.4.2(4) compares them), in the engine's own outline.
double DuljinaU1(const TUlaz& Ulaz, TPolozaj Polozaj, double cx, double cy, double ax,
                 double ay, double d) {
  TObris obris{};
  int broj = 0;
  bool zatvoren = false;
  IzgradiObris(Ulaz.Oblik, Polozaj, cx, cy, Ulaz.D, ax, ay, obris, broj, zatvoren);
  return DuljinaOpsega(obris.data(), broj, 2 * d);
}

struct TSlucaj {
  TPolozaj Polozaj = poUnutarnji;
  double ax = 0, ay = 0, Kut = 0, u1 = Beskonacno;
  int Cetvrtine = 0;
  bool Uspored = true;
};

// The case of a rectangular column: its four sides looked at, edge on each
// side and corner on each pair of neighbouring sides; the shortest u1 wins.
TSlucaj SlucajPravokutnog(const TPripremljeniKat& Kat, const TUlaz& Ulaz,
                          const TMjestoStupa& M, double d) {
  const TTockaKata C{M.X, M.Y};
  double a[4];
  bool uspored[4];
  std::size_t stranica[4] = {};
  // side s faces the column's direction s * 90 degrees
  for (int s = 0; s < 4; ++s) {
    const double poPravcu = (s % 2 == 0 ? Ulaz.cx : Ulaz.cy) / 2;
    const double poprijeko = (s % 2 == 0 ? Ulaz.cy : Ulaz.cx) / 2;
    a[s] = RubUSmjeru(Kat, C, M.Kut + 90.0 * s, poPravcu, poprijeko, uspored[s], stranica[s]);
  }
  TSlucaj najbolji;
  najbolji.u1 = DuljinaU1(Ulaz, poUnutarnji, Ulaz.cx, Ulaz.cy, 0, 0, d);
  najbolji.Kut = Normiraj(M.Kut);
  for (const TPolozaj polozaj : {poRubni, poKutni})
    for (int s = 0; s < 4; ++s) {
      const int s2 = (s + 1) % 4;
      if (!std::isfinite(a[s]) || (polozaj == poKutni && !std::isfinite(a[s2]))) continue;
      // a corner has two free edges: one side of the slab seen past the
      // column's corner (an edge not parallel to it) is still one edge
      if (polozaj == poKutni && stranica[s] == stranica[s2]) continue;
      // side s goes to the engine's -x: a turn by 180 - 90 s
      const int cetvrtine = ((2 - s) % 4 + 4) % 4;
      const bool zamjena = cetvrtine % 2 == 1;
      const double cx = zamjena ? Ulaz.cy : Ulaz.cx, cy = zamjena ? Ulaz.cx : Ulaz.cy;
      const double ay = polozaj == poKutni ? a[s2] : 0;
      const double u1 = DuljinaU1(Ulaz, polozaj, cx, cy, a[s], ay, d);
      if (!(u1 < najbolji.u1)) continue;
      najbolji = {polozaj, a[s], ay, Normiraj(M.Kut - 90.0 * cetvrtine), u1, cetvrtine,
                  uspored[s] && (polozaj == poRubni || uspored[s2])};
    }
  return najbolji;
}

// The case of a circular column: the nearest free edge in any direction, and
// for a corner the edge across it on either side.
TSlucaj SlucajOkruglog(const TPripremljeniKat& Kat, const TUlaz& Ulaz, const TMjestoStupa& M,
                       double d) {
  const TTockaKata C{M.X, M.Y};
  const double R = Ulaz.D / 2;
  TSlucaj najbolji;
  najbolji.u1 = DuljinaU1(Ulaz, poUnutarnji, 0, 0, 0, 0, d);
  najbolji.Kut = Normiraj(M.Kut);
  // the nearest point of the outline
  double min = Beskonacno;
  TTockaKata P = C;
  std::size_t najbliza = 0;
  for (std::size_t i = 1; i < Kat.Rub.size(); ++i) {
    const TDuzinaBg s(Kat.Rub[i - 1], Kat.Rub[i]);
    const double u = bg::distance(C, s);
    if (u < min) {
      min = u;
      najbliza = i;
      const double vx = Kat.Rub[i].X - Kat.Rub[i - 1].X, vy = Kat.Rub[i].Y - Kat.Rub[i - 1].Y;
      const double l2 = vx * vx + vy * vy;
      const double t = l2 > 0 ? std::clamp(((C.X - Kat.Rub[i - 1].X) * vx +
                                            (C.Y - Kat.Rub[i - 1].Y) * vy) / l2, 0.0, 1.0)
                              : 0.0;
      P = {Kat.Rub[i - 1].X + t * vx, Kat.Rub[i - 1].Y + t * vy};
    }
  }
  if (!(min > R)) return najbolji;
  const double smjer = std::atan2(P.Y - C.Y, P.X - C.X) * 180 / std::numbers::pi;
  const double a1 = min - R;
  const double u1Rub = DuljinaU1(Ulaz, poRubni, 0, 0, a1, 0, d);
  if (u1Rub < najbolji.u1) najbolji = {poRubni, a1, 0, Normiraj(smjer - 180), u1Rub, 0, true};
  bool uspored = true;
  std::size_t stranica = 0;
  // the second edge 90 degrees to the left: it goes to -y
  const double aL = RubUSmjeru(Kat, C, smjer + 90, R, R, uspored, stranica);
  if (std::isfinite(aL) && stranica != najbliza) {
    const double u1 = DuljinaU1(Ulaz, poKutni, 0, 0, a1, aL, d);
    if (u1 < najbolji.u1) najbolji = {poKutni, a1, aL, Normiraj(smjer - 180), u1, 0, true};
  }
  // to the right: that edge goes to -x and the nearest to -y
  const double aD = RubUSmjeru(Kat, C, smjer - 90, R, R, uspored, stranica);
  if (std::isfinite(aD) && stranica != najbliza) {
    const double u1 = DuljinaU1(Ulaz, poKutni, 0, 0, aD, a1, d);
    if (u1 < najbolji.u1) najbolji = {poKutni, aD, a1, Normiraj(smjer - 270), u1, 0, true};
  }
  return najbolji;
}

// A floor's opening in the calculation axes: a rectangle parallel to them or
// a circle exactly, any other polygon by its bounding rectangle (Priblizno).
TOtvor OtvorUOsima(const TPripremljeniKat& Kat, int i, TTockaKata C, double Kut,
                   bool& Priblizno) {
  const TOtvorKata& o = Kat.Kat->Otvori[i];
  TOtvor t;
  Priblizno = false;
  if (o.Vrsta == voOkrugli) {
    const TTockaKata s = ULokalne({o.x, o.y}, C, Kut);
    t.Vrsta = voOkrugli;
    t.x = s.X;
    t.y = s.Y;
    t.D = o.D;
    return t;
  }
  TPoligonBg p;
  for (const TTockaKata& v : Kat.Otvori[i].outer()) p.outer().push_back(ULokalne(v, C, Kut));
  TOkvirBg okvir;
  bg::envelope(p, okvir);
  const double sirina = okvir.max_corner().X - okvir.min_corner().X;
  const double visina = okvir.max_corner().Y - okvir.min_corner().Y;
  Priblizno = std::fabs(sirina * visina - std::fabs(bg::area(p))) > 1e-7 * sirina * visina;
  t.Vrsta = voPravokutni;
  t.x = (okvir.max_corner().X + okvir.min_corner().X) / 2;
  t.y = (okvir.max_corner().Y + okvir.min_corner().Y) / 2;
  t.a = sirina;
  t.b = visina;
  return t;
}

}  // namespace

TTockaKata UOsiZakrenute(double x, double y, double Kut) {
  const double k = Normiraj(Kut);
  double c = 0, s = 0;
  // exact for quarter turns, so a column at 0 degrees keeps its loads bit for bit
  if (k == 0) c = 1;
  else if (k == 90) s = 1;
  else if (k == 180) c = -1;
  else if (k == 270) s = -1;
  else {
    c = std::cos(k * std::numbers::pi / 180);
    s = std::sin(k * std::numbers::pi / 180);
  }
  return {x * c + y * s, -x * s + y * c};
}

TPripremljeniKat PripremiKat(const TKat& Kat) {
  TPripremljeniKat p;
  p.Kat = &Kat;
  p.Ploca = PoligonBg(Kat.Obris);
  p.Rub.assign(p.Ploca.outer().begin(), p.Ploca.outer().end());
  for (const TOtvorKata& o : Kat.Otvori) p.Otvori.push_back(OtvorBg(o));
  TOkvirBg okvir;
  bg::envelope(p.Ploca, okvir);
  p.Daleko = 2 * (1 + bg::distance(okvir.min_corner(), okvir.max_corner()));
  return p;
}

void IzvediStup(const TPripremljeniKat& Kat, const TUlaz& Ulaz, const TMjestoStupa& Mjesto,
                const std::vector<int>& Blizu, TIzvodStupa& Izvod) {
  Izvod.h = Kat.Kat->h;
  TUlaz presjek = Ulaz;
  if (!Mjesto.ZadanH && Izvod.h > 0) presjek.h = Izvod.h;
  TRez r{};
  IzracunajStatickuVisinu(presjek, r);
  const double d = std::isfinite(r.d) && r.d > 0 ? r.d : 0;

  const TSlucaj s = Ulaz.Oblik == obOkrugli ? SlucajOkruglog(Kat, Ulaz, Mjesto, d)
                                            : SlucajPravokutnog(Kat, Ulaz, Mjesto, d);
  Izvod.Polozaj = s.Polozaj;
  Izvod.ax = s.ax;
  Izvod.ay = s.ay;
  Izvod.KutProracuna = s.Kut;
  Izvod.Cetvrtine = s.Cetvrtine;
  if (!s.Uspored)
    DodajPoruku(Izvod.Napomene,
                "Slobodni rub ploče nije usporedan sa stranom stupa (više od 1°): uzeta je "
                "najmanja udaljenost od lica stupa do ruba, na strani sigurnosti.");

  // 6.4.2(3): openings not further than 6d from the face; the engine judges
  // the limit itself, so one on the limit is handed over with a millimetre to spare
  const TPoligonBg stup = StupBg(Ulaz, Mjesto);
  const TTockaKata C{Mjesto.X, Mjesto.Y};
  for (const int i : Blizu) {
    if (!(bg::distance(stup, Kat.Otvori[i]) <= 6 * d + 1)) continue;
    bool priblizno = false;
    Izvod.Otvori.push_back(OtvorUOsima(Kat, i, C, Izvod.KutProracuna, priblizno));
    Izvod.IzvorOtvora.push_back(i);
    if (priblizno)
      DodajPoruku(Izvod.Napomene,
                  "Otvor " + std::to_string(i + 1) +
                      " ploče nije pravokutnik usporedan sa stranama stupa: uzet je najmanji "
                      "takav pravokutnik koji ga obuhvaća, na strani sigurnosti.");
  }
}
