#include "drawing/temelj_presjek.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/crtez.h"
#include "drawing/temelj_tlocrt.h"
#include "engine/tekst/format_broj.h"

namespace {

constexpr TBoja BojaTemeljaPresjek = 0xE6E6E6;
constexpr TBoja BojaTla = 0x0060A0;

// An arrow up to the pixel (x, y) from Duljina pixels below.
// A CAD canvas takes it as one polyline.
void Strelica(const TPogled& P, int x, int y, int Duljina, TBoja Boja) {
  const int k = std::max(3, P.VisinaTeksta / 4);
  P.Platno.Olovka = {true, Boja, Debljina(P, 2)};
  if (P.Platno.OtvorenaLinija({{x, y + Duljina}, {x, y}, {x - k, y + k}, {x, y}, {x + k, y + k}}))
    return;
  Linija(P, x, y + Duljina, x, y, Debljina(P, 2), Boja);
  Linija(P, x - k, y + k, x, y, Debljina(P, 2), Boja);
  Linija(P, x + k, y + k, x, y, Debljina(P, 2), Boja);
}

}  // namespace

TGranicePresjeka GranicePresjekaTemelja(const TUlaz& Ulaz, const TRez& Rez) {
  const bool poY = PresjekTemeljaPoY(Ulaz, Rez);
  const double B = poY ? Ulaz.By : Ulaz.Bx, pola = poY ? Rez.PolaY : Rez.PolaX;
  // the footing, and the critical distance's dimension where it reaches beyond
  const double x = std::max(B / 2, pola + Rez.Temelj.aKrit) + 150;
  return {-x, x};
}

void CrtajPresjekTemelja(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                         int VisinaTeksta) {
  TPogled P{Platno};
  if (!PocniPogled(P, W, H, Rez, VisinaTeksta)) return;
  const int T = P.VisinaTeksta;
  const TGranicePresjeka g = GranicePresjekaTemelja(Ulaz, Rez);
  const double xL = g.xLijevo, xR = g.xDesno;
  const TRezTemelja& t = Rez.Temelj;
  // The cut runs along y where the eccentricity along y is the larger: the
  // y layer then lies along it and the x layer below it is cut.
  const bool poY = PresjekTemeljaPoY(Ulaz, Rez);
  const double h = Ulaz.h, c = Ulaz.c, d = Rez.d;
  const double a = poY ? Rez.PolaY : Rez.PolaX, bx = (poY ? Ulaz.By : Ulaz.Bx) / 2;
  const double B = poY ? Ulaz.By : Ulaz.Bx, e = poY ? Rez.ey : Rez.ex;
  const double fiDuz = poY ? Ulaz.fiy : Ulaz.fix;
  const double fiPop = poY ? Ulaz.fix : Ulaz.fiy, sPop = poY ? Ulaz.sx : Ulaz.sy;
  const double yDuz = poY ? c + Ulaz.fix + Ulaz.fiy / 2 : c + Ulaz.fix / 2;
  const double yPop = poY ? c + Ulaz.fix / 2 : c + Ulaz.fix + Ulaz.fiy / 2;
  auto X = [&](double x) { return PikselX(P, x); };
  auto Y = [&](double y) { return PikselY(P, y); };
  auto D = [&](double v) { return Debljina(P, v); };

  // The world height shown is 3.8 h: the column stub to 2.4 h, the soil pressure
  // and the dimensions to -1.4 h.
  if (!SmjestiPresjek(P, W, H, xL, xR, h)) return;

  Platno.Sloj(TSloj::Temelj);
  Poligon(P, PravokutnikTocke(-bx, 0, bx, h), BojaTemeljaPresjek, BojaCrna, D(3));
  Platno.Sloj(TSloj::Stup);
  Poligon(P, PravokutnikTocke(-a, h, a, 2.2 * h), BojaStupa, BojaCrna, D(3));

  // bottom bars: the layer along the cut as a line, the other one cut
  Platno.Sloj(TSloj::Ostalo);
  Linija(P, X(-bx + c), Y(yDuz), X(bx - c), Y(yDuz), std::max(2, UCijeli(fiDuz * P.Mjerilo)), BojaCrna);
  const int ry = std::max(UCijeli(fiPop / 2 * P.Mjerilo), std::max(2, D(3)));
  CrtajSipkeY(P, -bx + c + fiPop, bx - c, sPop, Y(yPop), ry);

  // the critical perimeter: from the column face at the top to a at the level
  // of d, ended at the footing's edge where it is cut
  Platno.Sloj(TSloj::KriticniOpseg);
  const double yd = h - d;
  const double kraj = std::min(a + t.aKrit, bx);
  const double yKraj = h - d * (kraj - a) / t.aKrit;
  for (const double s : {1.0, -1.0}) Linija(P, X(s * a), Y(h), X(s * kraj), Y(yKraj), D(4), BojaU1);
  if (a + t.aKrit <= bx) CrtaOpsega(P, h, BojaU1, CrtkanoU1, a + t.aKrit, NatpisKriticnogOpsega(Rez), 0);
  const double kut = std::atan2(d, t.aKrit) * 180 / std::numbers::pi;
  Natpis(P, X(-a - (kraj - a) / 2) - UCijeli(1.5 * T), Y((h + yKraj) / 2),
         "θ = arctan(d/a) = " + FormatBroj(kut, 1) + "°", paDesno, BojaU1, true);
  Platno.Sloj(TSloj::Opseg2d);
  if (2 * d <= bx - a) CrtaOpsega(P, h, BojaU1, CrtkanoU1, a + 2 * d, "u1 (2d)", 1);

  // net soil pressure along the cut at the other axis: VEd/(Bx By) (1 + 12 e x / B²)
  Platno.Sloj(TSloj::TlakTla);
  const double s0 = t.sigmaTla;
  const auto sigma = [&](double x) { return s0 * (1 + 12 * e * x / (B * B)); };
  const double sMax = std::max(sigma(-bx), sigma(bx));
  const double lMax = 0.8 * h;  // world length of the largest arrow
  const auto duljina = [&](double x) { return sMax > 0 ? lMax * sigma(x) / sMax : 0; };
  TTocke obris{{-bx, 0}, {bx, 0}, {bx, -duljina(bx)}, {-bx, -duljina(-bx)}};
  Poligon(P, obris, 0xE4EEF6, BojaTla, D(1));
  const int strelica = 9;
  for (int i = 0; i < strelica; ++i) {
    const double x = -bx + (i + 0.5) * 2 * bx / strelica;
    Strelica(P, X(x), Y(0) + D(2), UCijeli(duljina(x) * P.Mjerilo) - D(2), BojaTla);
  }
  Natpis(P, X(-bx) - T / 3, Y(-duljina(-bx) / 2), BrojZaCrtez(std::round(sigma(-bx))) + " kPa",
         paDesno, BojaTla, false);
  Natpis(P, X(bx) + T / 3, Y(-duljina(bx) / 2), BrojZaCrtez(std::round(sigma(bx))) + " kPa",
         paLijevo, BojaTla, false);

  Platno.Sloj(TSloj::Kote);
  const int xh = X(xR) + UCijeli(1.2 * T);
  KotaV(P, xh, Y(h), Y(0), NatpisBroja("h=", h), true);
  KotaV(P, xh + UCijeli(5.2 * T), Y(h), Y(yd), NatpisBroja("d=", d), true);
  const int yDim = Y(-lMax) + UCijeli(1.8 * T);
  KotaH(P, X(-bx), X(bx), yDim + UCijeli(2.0 * T), Y(0), Y(0), NatpisBroja(poY ? "By=" : "Bx=", B));
  const int yGore = Y(2.2 * h) - UCijeli(1.2 * T);
  KotaH(P, X(-a), X(a), yGore, Y(2.2 * h), Y(2.2 * h),
        Ulaz.Oblik == obOkrugli ? NatpisBroja("@", Ulaz.D)
                                : NatpisBroja(poY ? "cy=" : "cx=", poY ? Ulaz.cy : Ulaz.cx));
  KotaH(P, X(a), X(a + t.aKrit), yGore, Y(2.2 * h), Y(h), NatpisBroja("a=", t.aKrit));

  Platno.Sloj(TSloj::Tekst);
  Platno.Font.Podebljan = true;
  Natpis(P, UCijeli(0.6 * T), UCijeli(1.1 * T), "PRESJEK A-A", paLijevo, BojaCrna, false);
  Platno.Font.Podebljan = false;
  const bool momenti = Ulaz.Mx != 0 || Ulaz.My != 0;
  Natpis(P, UCijeli(0.6 * T), H - T,
         "Donja armatura: x @" + BrojZaCrtez(Ulaz.fix) + "/" + BrojZaCrtez(Ulaz.sx) + ", y @" +
             BrojZaCrtez(Ulaz.fiy) + "/" + BrojZaCrtez(Ulaz.sy) + ", c = " + BrojZaCrtez(c) +
             " mm; tlak tla neto, od VEd" + (momenti ? ", Mx i My" : ""),
         paLijevo, BojaCrna, false);
}
