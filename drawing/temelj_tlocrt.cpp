/*
 * Draws the plan of a pad footing centred on the column at the origin. The column outline is built
 * once, offset into perimeters with TockeOpsega and clipped to the footing rectangle: as a polygon
 * for the hatched loaded area, and as open runs for perimeter lines that reach past an edge. The
 * scale and offsets are set, and handed to Preslikavanje, before anything is drawn, and each group
 * is drawn on its own layer. The file also decides which axis section A-A follows and gives the
 * world bounds the views fit.
 */
#include "drawing/temelj_tlocrt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "drawing/crtez.h"
#include "engine/tekst/format_broj.h"
#include "engine/zajednicko/obris.h"
#include "engine/provjera.h"
#include "engine/temelj/temelj.h"

namespace {

constexpr TBoja BojaTemeljaTlocrt = 0xF4F4F4;
constexpr TBoja BojaOpterecenePovrsine = 0xFBE3E3;

// The column outline's segments and their count, as IzgradiObris fills them.
struct TObrisStupa {
  TObris Segmenti{};
  int Broj = 0;
};

TObrisStupa ObrisStupa(const TUlaz& U) {
  TObrisStupa o;
  bool zatvoren = false;
  // The outline is always built as for an interior column with no overhangs; the closed flag is
  // discarded.
  IzgradiObris(U.Oblik, poUnutarnji, U.cx, U.cy, U.D, 0, 0, o.Segmenti, o.Broj, zatvoren);
  return o;
}

TTocke Opseg(const TObrisStupa& O, double a) {
  TTocke t;
  TockeOpsega(O.Segmenti.data(), O.Broj, t, a);
  return t;
}

// The label at the point of a perimeter at 45 (or 135) degrees, boxed, off the line.
void NatpisNaOpsegu(const TPogled& P, const TUlaz& U, double a, double Kut,
                    const std::string& Tekst, TBoja Boja) {
  // These are the half sizes of the column; a circle uses D/2 both ways.
  const double px = (U.Oblik == obOkrugli ? U.D : U.cx) / 2, py = (U.Oblik == obOkrugli ? U.D : U.cy) / 2;
  double x, y;
  // On a circle the point lies at radius D/2 + a along Kut. On a rectangle it lies a from the
  // upper corner on Kut's side, so cx = 400, a = 300 and Kut = 45° give x = 200 + 212 = 412.
  if (U.Oblik == obOkrugli) {
    x = (px + a) * std::cos(Kut);
    y = (py + a) * std::sin(Kut);
  } else {
    x = (Kut < std::numbers::pi / 2 ? px : -px) + a * std::cos(Kut);
    y = py + a * std::sin(Kut);
  }
  const int T = P.VisinaTeksta;
  // When the point lies right of the column the label is placed right of it and left-aligned;
  // otherwise it is placed left of it and right-aligned.
  const bool desno = std::cos(Kut) > 0;
  Natpis(P, PikselX(P, x) + (desno ? T / 3 : -T / 3), PikselY(P, y) - T / 2, Tekst,
         desno ? paLijevo : paDesno, Boja, true);
}

// Sutherland-Hodgman: the polygon's part inside |x| <= bx, |y| <= by.
TTocke OdreziPoligon(TTocke Tocke, double bx, double by) {
  // The four passes clip against x <= bx, x >= -bx, y <= by and y >= -by, and stop once nothing is
  // left.
  for (int strana = 0; strana < 4 && !Tocke.empty(); ++strana) {
    const bool poX = strana < 2;
    const double granica = strana % 2 ? -(poX ? bx : by) : (poX ? bx : by);
    const auto unutra = [&](const TTocka& t) {
      const double v = poX ? t.X : t.Y;
      return strana % 2 ? v >= granica : v <= granica;
    };
    TTocke izlaz;
    for (std::size_t i = 0; i < Tocke.size(); ++i) {
      const TTocka& a = Tocke[i];
      const TTocka& b = Tocke[(i + 1) % Tocke.size()];
      const bool ua = unutra(a), ub = unutra(b);
      if (ua) izlaz.push_back(a);
      if (ua != ub) {
        const double va = poX ? a.X : a.Y, vb = poX ? b.X : b.Y;
        // k is the parameter along a-b where it meets the boundary; va differs from vb because
        // exactly one end is inside.
        const double k = (granica - va) / (vb - va);
        izlaz.push_back({a.X + k * (b.X - a.X), a.Y + k * (b.Y - a.Y)});
      }
    }
    Tocke = std::move(izlaz);
  }
  return Tocke;
}

// The runs of a closed perimeter that lie inside the footing, each ended
// where it crosses an edge.
std::vector<TTocke> OdreziOpseg(const TTocke& Tocke, double bx, double by) {
  std::vector<TTocke> dijelovi;
  const auto unutra = [&](const TTocka& t) { return std::fabs(t.X) <= bx && std::fabs(t.Y) <= by; };
  const std::size_t n = Tocke.size();
  // Fewer than two points give no runs.
  if (n < 2) return dijelovi;
  // start the walk at a point outside, so no run is split at the seam
  std::size_t pocetak = 0;
  while (pocetak < n && unutra(Tocke[pocetak])) ++pocetak;
  // A perimeter lying wholly inside is one run, closed by repeating its first point.
  if (pocetak == n) {
    TTocke zatvoren = Tocke;
    zatvoren.push_back(Tocke.front());
    dijelovi.push_back(std::move(zatvoren));
    return dijelovi;
  }
  // where the segment a-b crosses the rectangle's boundary: the parameter on it
  const auto presjek = [&](const TTocka& a, const TTocka& b, bool izlazi) {
    // Liang-Barsky narrows [lo, hi] to the part of a-b inside the rectangle: lo is where the
    // segment enters, hi where it leaves.
    double lo = 0, hi = 1;  // Liang-Barsky
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double p[] = {-dx, dx, -dy, dy}, q[] = {a.X + bx, bx - a.X, a.Y + by, by - a.Y};
    for (int i = 0; i < 4; ++i) {
      // A zero p means the segment runs parallel to that edge, which cannot bound its parameter.
      if (p[i] == 0) continue;
      const double r = q[i] / p[i];
      if (p[i] < 0) lo = std::max(lo, r);
      else hi = std::min(hi, r);
    }
    const double k = izlazi ? hi : lo;
    return TTocka{a.X + k * dx, a.Y + k * dy};
  };
  TTocke tren;
  for (std::size_t i = 0; i < n; ++i) {
    const TTocka& a = Tocke[(pocetak + i) % n];
    const TTocka& b = Tocke[(pocetak + i + 1) % n];
    const bool ua = unutra(a), ub = unutra(b);
    // Entering starts a new run at the crossing point.
    if (!ua && ub) tren = {presjek(a, b, false)};
    if (ub) tren.push_back(b);
    // Because the walk starts outside, it ends back outside, so any run begun inside is closed
    // here.
    if (ua && !ub) {
      tren.push_back(presjek(a, b, true));
      dijelovi.push_back(std::move(tren));
      tren.clear();
    }
  }
  return dijelovi;
}

}  // namespace

bool PresjekTemeljaPoY(const TUlaz& Ulaz, const TRez& Rez) {
  const double ex = std::fabs(Rez.ex), ey = std::fabs(Rez.ey);
  // The larger absolute eccentricity decides. On a tie the longer overhang decides: Bx = 2000, By
  // = 2400 and PolaX = PolaY = 200 give 1000 > 800, so the result is y.
  if (ex != ey) return ey > ex;
  return Ulaz.By / 2 - Rez.PolaY > Ulaz.Bx / 2 - Rez.PolaX;
}

std::string NatpisKriticnogOpsega(const TRez& Rez) {
  // a is given as a multiple of d to two decimals; when d <= 0 it shows 0.
  return "u (a = " + FormatBroj(Rez.d > 0 ? Rez.Temelj.aKrit / Rez.d : 0, 2) + "d)";
}

// With Bx = 2000, PolaX = 200 and d = 500 the half width is max(1000, 1200) = 1200.
TGraniceTlocrta GraniceTlocrtaTemelja(const TUlaz& Ulaz, const TRez& Rez) {
  // the footing, and the perimeter at 2d where it lies beyond it
  const double x = std::max(Ulaz.Bx / 2, Rez.PolaX + 2 * Rez.d);
  const double y = std::max(Ulaz.By / 2, Rez.PolaY + 2 * Rez.d);
  return {-x, -y, x, y};
}

void CrtajTlocrtTemelja(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                        int VisinaTeksta) {
  TPogled P{Platno};
  if (!PocniPogled(P, W, H, Rez, VisinaTeksta)) return;
  const int T = P.VisinaTeksta;
  const TGraniceTlocrta g = GraniceTlocrtaTemelja(Ulaz, Rez);
  // Both spans include a 150 mm world margin on each side.
  const double spanX = g.xMax - g.xMin + 300, spanY = g.yMax - g.yMin + 300;
  // The scale is the smaller of the two fits after the text margins: 9 T across and 10.4 T down.
  P.Mjerilo = std::min((W - 9.0 * T) / spanX, (H - 10.4 * T) / spanY);
  // A non-positive or non-finite scale leaves the canvas undrawn.
  if (!(P.Mjerilo > 0) || !std::isfinite(P.Mjerilo)) return;
  // PomakX puts 7 T on the left and centres the span in the room left.
  P.PomakX = 7.0 * T + ((W - 9.0 * T) - spanX * P.Mjerilo) / 2 + (150 - g.xMin) * P.Mjerilo;
  // PomakY maps world y upwards to pixel y downwards, with the top at 3.2 T plus the centring.
  P.PomakY = 3.2 * T + ((H - 10.4 * T) - spanY * P.Mjerilo) / 2 + (g.yMax + 150) * P.Mjerilo;
  Platno.Preslikavanje(P.Mjerilo, P.PomakX, P.PomakY);
  auto X = [&](double x) { return PikselX(P, x); };
  auto Y = [&](double y) { return PikselY(P, y); };
  auto D = [&](double t) { return Debljina(P, t); };
  const TRezTemelja& t = Rez.Temelj;
  const double bx = Ulaz.Bx / 2, by = Ulaz.By / 2, a = Rez.PolaX, b = Rez.PolaY;
  const bool okrugli = Ulaz.Oblik == obOkrugli;
  const TObrisStupa obris = ObrisStupa(Ulaz);

  Platno.Sloj(TSloj::Temelj);
  Poligon(P, PravokutnikTocke(-bx, -by, bx, by), BojaTemeljaTlocrt, BojaCrna, D(3));

  // the area whose soil pressure goes straight into the column (6.48), hatched;
  // the perimeters end at the footing's edges
  const TTocke kriticni = OdreziPoligon(Opseg(obris, t.aKrit), bx, by);
  // The loaded area is filled in one colour and hatched in a darker one.
  Platno.Sloj(TSloj::OptereceniDio);
  Poligon(P, kriticni, BojaOpterecenePovrsine, BojaOpterecenePovrsine, 1);
  Srafura(P, kriticni, std::max(4, T / 2), 1, 0xE8A0A0);

  // An offset shorter than the smaller overhang stays inside the footing, so the perimeter is
  // drawn whole; otherwise only its clipped runs are drawn.
  const double prepust = std::min(bx - a, by - b);
  Platno.Sloj(TSloj::Opseg2d);
  if (2 * Rez.d < prepust) {
    // The canvas draws the offset perimeter itself in millimetres when OpsegMm returns true;
    // otherwise the dashed polyline of points is drawn.
    if (!Platno.OpsegMm(obris.Segmenti.data(), obris.Broj, 2 * Rez.d))
      IsprekidanaLinija(P, Opseg(obris, 2 * Rez.d), D(2), BojaU1, CrtkanoU1);
  } else {
    for (const TTocke& dio : OdreziOpseg(Opseg(obris, 2 * Rez.d), bx, by))
      IsprekidanaLinija(P, dio, D(2), BojaU1, CrtkanoU1);
  }
  Platno.Sloj(TSloj::KriticniOpseg);
  const auto puna = [&](const TTocke& tocke) {
    for (std::size_t i = 0; i + 1 < tocke.size(); ++i)
      Linija(P, X(tocke[i].X), Y(tocke[i].Y), X(tocke[i + 1].X), Y(tocke[i + 1].Y), D(4), BojaU1);
  };
  if (t.aKrit < prepust) {
    if (!Platno.OpsegMm(obris.Segmenti.data(), obris.Broj, t.aKrit)) {
      TTocke zatvoren = kriticni;
      // The clipped polygon is closed by repeating its first point so the solid line runs all the
      // way round.
      if (!zatvoren.empty()) zatvoren.push_back(zatvoren.front());
      puna(zatvoren);
    }
  } else {
    for (const TTocke& dio : OdreziOpseg(Opseg(obris, t.aKrit), bx, by)) puna(dio);
  }

  Platno.Sloj(TSloj::Stup);
  // A circular column is drawn as a canvas circle when KrugMm accepts it; a rectangle, or a
  // refused circle, becomes a polygon.
  if (!okrugli || !Platno.KrugMm(0, 0, a))
    Poligon(P, okrugli ? KrugTocke(0, 0, a) : PravokutnikTocke(-a, -b, a, b), BojaStupa, BojaCrna,
            D(3));

  Platno.Sloj(TSloj::Osi);
  // The axes reach 60 mm beyond the footing's edges.
  Linija(P, X(-bx - 60), Y(0), X(bx + 60), Y(0), D(1), BojaCrna);
  Linija(P, X(0), Y(-by - 60), X(0), Y(by + 60), D(1), BojaCrna);

  // section A-A: thick marks beyond the footing's edges on the cut's axis, the
  // letters beside them, arrows looking the way the section does
  Platno.Sloj(TSloj::Tekst);
  // When the cut runs along y, the marks sit above and below the footing on the y axis, with
  // arrows pointing towards +x. When it runs along x, they sit left and right on the x axis, with
  // arrows pointing up.
  const bool poY = PresjekTemeljaPoY(Ulaz, Rez);
  for (const double s : {-1.0, 1.0}) {
    const int k = UCijeli(1.4 * T), r = std::max(3, T / 3);
    if (poY) {
      // y is the mark's inner end 60 mm beyond the edge; the thick stroke runs k pixels outwards,
      // and yv is its midpoint, where the arrow starts.
      const int y = Y(s * (by + 60)), yv = y + (s > 0 ? -k : k) / 2;
      Linija(P, X(0), y, X(0), y + (s > 0 ? -k : k), D(5), BojaCrna);
      Linija(P, X(0), yv, X(0) + k, yv, D(2), BojaCrna);
      Linija(P, X(0) + k, yv, X(0) + k - r, yv - r, D(2), BojaCrna);
      Linija(P, X(0) + k, yv, X(0) + k - r, yv + r, D(2), BojaCrna);
      Natpis(P, X(0) - T / 2, yv, "A", paDesno, BojaCrna, false);
    } else {
      const int x = X(s * (bx + 60)), xv = x + (s > 0 ? k : -k) / 2;
      Linija(P, x, Y(0), x + (s > 0 ? k : -k), Y(0), D(5), BojaCrna);
      Linija(P, xv, Y(0), xv, Y(0) - k, D(2), BojaCrna);
      Linija(P, xv, Y(0) - k, xv - r, Y(0) - k + r, D(2), BojaCrna);
      Linija(P, xv, Y(0) - k, xv + r, Y(0) - k + r, D(2), BojaCrna);
      Natpis(P, xv, Y(0) + T, "A", paSredina, BojaCrna, false);
    }
  }

  Platno.Sloj(TSloj::Tekst);
  // The critical perimeter is labelled at 45° and the 2d perimeter at 135°, so the two labels sit
  // on opposite upper corners.
  NatpisNaOpsegu(P, Ulaz, t.aKrit, std::numbers::pi / 4, NatpisKriticnogOpsega(Rez), BojaU1);
  NatpisNaOpsegu(P, Ulaz, 2 * Rez.d, 3 * std::numbers::pi / 4, "u1 (2d)", BojaU1);

  Platno.Font.Podebljan = true;
  Natpis(P, UCijeli(0.6 * T), UCijeli(1.1 * T), "TLOCRT TEMELJA", paLijevo, BojaCrna, false);
  Platno.Font.Podebljan = false;
  // The figures follow the bold title after its width plus a gap of about T.
  Natpis(P, UCijeli(1.2 * T) + SirinaNatpisa(P, "TLOCRT TEMELJA") + T, UCijeli(1.1 * T),
         "h = " + BrojZaCrtez(Ulaz.h) + " mm, d = " + BrojZaCrtez(Rez.d) + " mm, σ = " +
             FormatBroj(t.sigmaTla, 1) + " kPa",
         paLijevo, BojaCrna, false);

  Platno.Sloj(TSloj::Kote);
  // Extension lines start odmak pixels off what they measure.
  const int odmak = std::max(2, T / 4);
  // yBase is the bottom of the world margin; the dimension lines go below it.
  const int yBase = Y(g.yMin - 150);
  const int yDim = yBase + UCijeli(1.0 * T);
  // Bx runs 2 T below the line shared by the column and a.
  KotaH(P, X(-bx), X(bx), yDim + UCijeli(2.0 * T), Y(-by) + odmak, Y(-by) + odmak,
        NatpisBroja("Bx=", Ulaz.Bx));
  KotaH(P, X(-a), X(a), yDim, (okrugli ? Y(0) : Y(-b)) + odmak, Y(-by) + odmak,
        okrugli ? NatpisBroja("@", Ulaz.D) : NatpisBroja("cx=", Ulaz.cx));
  KotaH(P, X(a), X(a + t.aKrit), yDim, Y(0), Y(0), NatpisBroja("a=", t.aKrit), false);
  const int xV = X(g.xMin - 150) - UCijeli(0.6 * T);
  KotaV(P, xV, Y(by), Y(-by), NatpisBroja("By=", Ulaz.By), false);
  // inside the loaded area: on a box over the hatch
  if (!okrugli)
    KotaV(P, X(-a) - UCijeli(0.8 * T), Y(b), Y(-b), NatpisBroja("cy=", Ulaz.cy), false, true);

  Platno.Sloj(TSloj::Tekst);
  const std::string razlog = RazlogNeuspjeha(Rez);
  // A pass shows η and the governing check, a failure shows its reason, and an empty reason shows
  // nothing.
  const std::string poruka = Rez.Stanje == stNijePotrebna
                                 ? "Temelj zadovoljava, η = " + EtaTekst(Rez) + " (" +
                                       NazivProvjere(Rez) + ")"
                                 : razlog;
  if (!poruka.empty()) {
    Platno.Font.Podebljan = true;
    // The message is 1.25 times the text size, which is restored afterwards.
    P.VisinaTeksta = UCijeli(1.25 * T);
    const TBoja boja = Rez.Stanje == stNijePotrebna ? BojaNijePotrebna : BojaPrekoracena;
    // The message line is clamped to H - T so it stays on the canvas.
    const int y = std::min(H - T, yDim + UCijeli(4.6 * T));
    if (Rez.Stanje == stNijePotrebna) {
      Natpis(P, W / 2, y, poruka, paSredina, boja, false);
    } else {
      // the failure and, below it, the thickness that would pass
      const std::string debljina =
          t.hPotrebno > 0 ? "Potrebna debljina h = " + BrojZaCrtez(t.hPotrebno) + " mm (η = " +
                                FormatBroj(t.Eta, 2) + ")"
                          : "Ni h = " + BrojZaCrtez(NajvecaDebljinaTemelja) + " mm ne zadovoljava (η = " +
                                FormatBroj(t.Eta, 2) + ")";
      // After clamping, the failure line goes 1.6 T above the thickness line.
      const int y2 = std::min(H - T, y + UCijeli(1.6 * T));
      Natpis(P, W / 2, y2 - UCijeli(1.6 * T), poruka, paSredina, boja, false);
      Natpis(P, W / 2, y2, debljina, paSredina, boja, false);
    }
    Platno.Font.Podebljan = false;
    P.VisinaTeksta = T;
  }
}
