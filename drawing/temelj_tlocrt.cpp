#include "drawing/temelj_tlocrt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/crtez.h"
#include "engine/format_broj.h"
#include "engine/obris.h"
#include "engine/provjera.h"

namespace {

constexpr TBoja BojaTemeljaTlocrt = 0xF4F4F4;
constexpr TBoja BojaOpterecenePovrsine = 0xFBE3E3;

struct TObrisStupa {
  TObris Segmenti{};
  int Broj = 0;
};

TObrisStupa ObrisStupa(const TUlaz& U) {
  TObrisStupa o;
  bool zatvoren = false;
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
  const double px = (U.Oblik == obOkrugli ? U.D : U.cx) / 2, py = (U.Oblik == obOkrugli ? U.D : U.cy) / 2;
  double x, y;
  if (U.Oblik == obOkrugli) {
    x = (px + a) * std::cos(Kut);
    y = (py + a) * std::sin(Kut);
  } else {
    x = (Kut < std::numbers::pi / 2 ? px : -px) + a * std::cos(Kut);
    y = py + a * std::sin(Kut);
  }
  const int T = P.VisinaTeksta;
  const bool desno = std::cos(Kut) > 0;
  Natpis(P, PikselX(P, x) + (desno ? T / 3 : -T / 3), PikselY(P, y) - T / 2, Tekst,
         desno ? paLijevo : paDesno, Boja, true);
}

}  // namespace

std::string NatpisKriticnogOpsega(const TRez& Rez) {
  return "u (a = " + FormatBroj(Rez.d > 0 ? Rez.Temelj.aKrit / Rez.d : 0, 2) + "d)";
}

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
  const double spanX = g.xMax - g.xMin + 300, spanY = g.yMax - g.yMin + 300;
  P.Mjerilo = std::min((W - 9.0 * T) / spanX, (H - 10.4 * T) / spanY);
  if (!(P.Mjerilo > 0) || !std::isfinite(P.Mjerilo)) return;
  P.PomakX = 7.0 * T + ((W - 9.0 * T) - spanX * P.Mjerilo) / 2 + (150 - g.xMin) * P.Mjerilo;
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

  // the area whose soil pressure goes straight into the column (6.48), hatched
  const TTocke kriticni = Opseg(obris, t.aKrit);
  Platno.Sloj(TSloj::OptereceniDio);
  Poligon(P, kriticni, BojaOpterecenePovrsine, BojaOpterecenePovrsine, 1);
  Srafura(P, kriticni, std::max(4, T / 2), 1, 0xE8A0A0);

  Platno.Sloj(TSloj::Opseg2d);
  if (!Platno.OpsegMm(obris.Segmenti.data(), obris.Broj, 2 * Rez.d))
    IsprekidanaLinija(P, Opseg(obris, 2 * Rez.d), D(2), BojaU1, CrtkanoU1);
  Platno.Sloj(TSloj::KriticniOpseg);
  if (!Platno.OpsegMm(obris.Segmenti.data(), obris.Broj, t.aKrit)) {
    TTocke zatvoren = kriticni;
    if (!zatvoren.empty()) zatvoren.push_back(zatvoren.front());
    for (std::size_t i = 0; i + 1 < zatvoren.size(); ++i)
      Linija(P, X(zatvoren[i].X), Y(zatvoren[i].Y), X(zatvoren[i + 1].X), Y(zatvoren[i + 1].Y),
             D(4), BojaU1);
  }

  Platno.Sloj(TSloj::Stup);
  if (!okrugli || !Platno.KrugMm(0, 0, a))
    Poligon(P, okrugli ? KrugTocke(0, 0, a) : PravokutnikTocke(-a, -b, a, b), BojaStupa, BojaCrna,
            D(3));

  Platno.Sloj(TSloj::Osi);
  Linija(P, X(-bx - 60), Y(0), X(bx + 60), Y(0), D(1), BojaCrna);
  Linija(P, X(0), Y(-by - 60), X(0), Y(by + 60), D(1), BojaCrna);

  Platno.Sloj(TSloj::Tekst);
  NatpisNaOpsegu(P, Ulaz, t.aKrit, std::numbers::pi / 4, NatpisKriticnogOpsega(Rez), BojaU1);
  NatpisNaOpsegu(P, Ulaz, 2 * Rez.d, 3 * std::numbers::pi / 4, "u1 (2d)", BojaU1);

  Platno.Font.Podebljan = true;
  Natpis(P, UCijeli(0.6 * T), UCijeli(1.1 * T), "TLOCRT TEMELJA", paLijevo, BojaCrna, false);
  Platno.Font.Podebljan = false;
  Natpis(P, UCijeli(1.2 * T) + SirinaNatpisa(P, "TLOCRT TEMELJA") + T, UCijeli(1.1 * T),
         "h = " + BrojZaCrtez(Ulaz.h) + " mm, d = " + BrojZaCrtez(Rez.d) + " mm, σ = " +
             FormatBroj(t.sigmaTla, 1) + " kPa",
         paLijevo, BojaCrna, false);

  Platno.Sloj(TSloj::Kote);
  const int odmak = std::max(2, T / 4);
  const int yBase = Y(g.yMin - 150);
  const int yDim = yBase + UCijeli(1.0 * T);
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
  const std::string poruka =
      Rez.Stanje == stNijePotrebna ? "Temelj zadovoljava, η = " + EtaTekst(Rez) : razlog;
  if (!poruka.empty()) {
    Platno.Font.Podebljan = true;
    P.VisinaTeksta = UCijeli(1.25 * T);
    Natpis(P, W / 2, std::min(H - T, yDim + UCijeli(4.6 * T)), poruka, paSredina,
           Rez.Stanje == stNijePotrebna ? BojaNijePotrebna : BojaPrekoracena, false);
    Platno.Font.Podebljan = false;
    P.VisinaTeksta = T;
  }
}
