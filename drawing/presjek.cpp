#include "drawing/presjek.h"

#include <algorithm>
#include <cmath>

#include "drawing/temelj_presjek.h"

namespace {

int BrojRedova(const TRez& Rez) {
  return std::clamp<int>(Rez.BrojOpsega, 0, static_cast<int>(Rez.Opsezi.size()));
}

}  // namespace

// The cut bars of the y layer, x0 + i sy while x < xKraj, drawn only where
// they reach the canvas. Dots closer than sqrt(r) pixels merge into one band,
// so there every k-th dot draws the same band (its edges wave by under 1/8 px):
// the work is bounded by the canvas width, whatever the spacing.
void CrtajSipkeY(const TPogled& P, double x0, double xKraj, double sy, int y, int r) {
  if (!(x0 < xKraj)) return;
  if (!(sy > 0) || !std::isfinite(sy)) {
    Kruzic(P, PikselX(P, x0), y, r, BojaCrna);
    return;
  }
  const double m = P.Mjerilo;
  const double rub = std::min<double>(r, P.Sirina);
  const double lijevo = (-rub - 1 - P.PomakX) / m, desno = (P.Sirina + rub + 1 - P.PomakX) / m;
  const double od = std::max(0.0, std::ceil((lijevo - x0) / sy));
  const double korak = std::max(1.0, std::ceil(std::max(1.0, std::sqrt(r)) / (sy * m)));
  const double kraj = std::min(xKraj, desno);
  for (double i = od; i < 1e15; i += korak) {
    const double x = x0 + i * sy;
    if (!(x < kraj)) break;
    Kruzic(P, PikselX(P, x), y, r, BojaCrna);
  }
}

namespace {

// A break line across the slab's thickness at x, upwards: a zigzag of
// amplitude z in the middle third.
TTocke Prekid(double x, double h, double z) {
  return {{x, 0.38 * h}, {x + z, 0.46 * h}, {x - z, 0.54 * h}, {x, 0.62 * h}};
}

}  // namespace

TGranicePresjeka GranicePresjeka(const TUlaz& Ulaz, const TRez& Rez) {
  if (Rez.Temelj.Postoji) return GranicePresjekaTemelja(Ulaz, Rez);
  double r = 2 * Rez.d;
  if (ImaVanjskiOpseg(Rez)) r = std::max(r, Rez.rOut);
  const double xDesno = Rez.PolaX + r + 250;
  const double xLijevo = Ulaz.Polozaj == poUnutarnji ? -xDesno : -(Rez.PolaX + Ulaz.ax);
  return {xLijevo, xDesno};
}

void CrtaOpsega(const TPogled& P, double h, TBoja Boja, TUzorak Uzorak, double x,
                const std::string& Tekst, int Razina, int PomakNatpisa) {
  const int T = P.VisinaTeksta;
  IsprekidanaLinija(P, {{x, 1.25 * h}, {x, -0.2 * h}}, Debljina(P, 2), Boja, Uzorak);
  Natpis(P, PikselX(P, x) + T / 4 + std::max(0, PomakNatpisa),
         PikselY(P, h) - UCijeli((1.3 * Razina + 0.9) * T), Tekst, paLijevo, Boja, true);
}

void CrtajSipku(const TPogled& P, const TUlaz& Ulaz, double x, int w) {
  const int px = PikselX(P, x);
  const int gore = PikselY(P, Ulaz.h - Ulaz.c);
  const int dolje = PikselY(P, Ulaz.c);
  // Half the head width: 30 mm, but visible on a small canvas.
  const int hw = std::max(UCijeli(30 * P.Mjerilo), Debljina(P, 6));
  Linija(P, px, gore, px, dolje, w, BojaArmature);
  if (Ulaz.VrstaArmature == vaMozdanici) {
    Linija(P, px - hw, gore, px + hw, gore, Debljina(P, 3) + w, BojaArmature);
    Linija(P, px - hw, dolje, px + hw, dolje, Debljina(P, 3) + w, BojaArmature);
  } else {
    Linija(P, px, gore, px + 2 * hw, gore, w, BojaArmature);
    Linija(P, px, dolje, px - 2 * hw, dolje, w, BojaArmature);
  }
}

void CrtajPresjek(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                  int VisinaTeksta) {
  if (Rez.Temelj.Postoji) return CrtajPresjekTemelja(Platno, W, H, Ulaz, Rez, VisinaTeksta);
  TPogled P{Platno};
  if (!PocniPogled(P, W, H, Rez, VisinaTeksta)) return;
  const int T = P.VisinaTeksta;
  const auto [xL, xR] = GranicePresjeka(Ulaz, Rez);
  const double a = Rez.PolaX, h = Ulaz.h, c = Ulaz.c;
  const double colH = 1.4 * h;  // each column stub
  auto X = [&](double x) { return PikselX(P, x); };
  auto Y = [&](double y) { return PikselY(P, y); };
  auto D = [&](double t) { return Debljina(P, t); };

  // The world height shown is 3.8 h, from -1.4 h to 2.4 h.
  P.Mjerilo = std::min((W - 15.0 * T) / (xR - xL), (H - 11.2 * T) / (3.8 * h));
  if (!(P.Mjerilo > 0) || !std::isfinite(P.Mjerilo)) return;
  P.PomakX = 3.0 * T + ((W - 15.0 * T) - (xR - xL) * P.Mjerilo) / 2 - xL * P.Mjerilo;
  P.PomakY = 3.2 * T + ((H - 11.2 * T) - 3.8 * h * P.Mjerilo) / 2 + 2.4 * h * P.Mjerilo;

  // The slab: a free edge ends it square, a cut carries a break line.
  const double z = 0.5 * T / P.Mjerilo;
  TTocke ploca = {{xL, 0}, {xR, 0}};
  for (const TTocka& t : Prekid(xR, h, z)) ploca.push_back(t);
  ploca.push_back({xR, h});
  ploca.push_back({xL, h});
  if (Ulaz.Polozaj == poUnutarnji) {
    TTocke lijevi = Prekid(xL, h, -z);
    for (auto i = lijevi.rbegin(); i != lijevi.rend(); ++i) ploca.push_back(*i);
  }
  Poligon(P, ploca, BojaPlocePresjek, BojaCrna, D(3));
  Poligon(P, PravokutnikTocke(-a, -colH, a, 0), BojaStupa, BojaCrna, D(3));
  Poligon(P, PravokutnikTocke(-a, h, a, h + colH), BojaStupa, BojaCrna, D(3));

  // Flexural bars: the x layer on top runs along the section, the y layer is cut.
  const double yx = h - c - Ulaz.fix / 2;
  Linija(P, X(xL + c), Y(yx), X(xR), Y(yx), std::max(2, UCijeli(Ulaz.fix * P.Mjerilo)),
         BojaCrna);
  const int yy = Y(h - c - Ulaz.fix - Ulaz.fiy / 2);
  const int ry = std::max(UCijeli(Ulaz.fiy / 2 * P.Mjerilo), std::max(2, D(3)));
  CrtajSipkeY(P, xL + c + Ulaz.fiy, xR, Ulaz.sy, yy, ry);

  const bool Armatura = PrikaziArmaturu(Rez) && BrojRedova(Rez) > 0;
  const bool Unutarnji = Ulaz.Polozaj == poUnutarnji;
  const int w = std::max(2, UCijeli(Ulaz.fiSw * P.Mjerilo));

  // Perimeter markers under the studs; a label whose line falls on a stud
  // starts beyond the stud's head.
  auto pomak = [&](double x) {
    if (!Armatura) return 0;
    const int px = X(x);
    const int hw = std::max(UCijeli(30 * P.Mjerilo), D(6)) + w / 2 + 2;
    for (int j = 0; j < BrojRedova(Rez); ++j) {
      const int ps = X(a + Rez.Opsezi[j]);
      if (std::abs(ps - px) <= hw) return ps + hw - px;
    }
    return 0;
  };
  CrtaOpsega(P, h, BojaU1, CrtkanoU1, a + 2 * Rez.d, "u1 (2d)", 0, pomak(a + 2 * Rez.d));
  if (ImaVanjskiOpseg(Rez))
    CrtaOpsega(P, h, BojaUout, CrtaTockaUout, a + Rez.rOut, "uout", 1, pomak(a + Rez.rOut));

  if (Armatura) {
    for (int j = 0; j < BrojRedova(Rez); ++j) {
      CrtajSipku(P, Ulaz, a + Rez.Opsezi[j], w);
      if (Unutarnji) CrtajSipku(P, Ulaz, -(a + Rez.Opsezi[j]), w);
    }
    if (Ulaz.VrstaArmature == vaMozdanici) {
      const double s = Rez.Opsezi[0], z = Rez.rZadnji;
      Linija(P, X(a + s - 30), Y(c), X(a + z + 30), Y(c), D(3) + w, BojaArmature);
      if (Unutarnji)
        Linija(P, X(-a - s + 30), Y(c), X(-a - z - 30), Y(c), D(3) + w, BojaArmature);
    }
  }


  Platno.Font.Podebljan = true;
  Natpis(P, UCijeli(0.6 * T), UCijeli(1.1 * T), "PRESJEK A-A", paLijevo, BojaCrna,
         false);
  Platno.Font.Podebljan = false;

  const int xh = X(xR) + UCijeli(1.2 * T);
  KotaV(P, xh, Y(h), Y(0), NatpisBroja("h=", h), true);
  KotaV(P, xh + UCijeli(5.2 * T), Y(yx), Y(0), NatpisBroja("dx=", Rez.dx), true);

  const int yCol = Y(-colH);
  int yDim = yCol + UCijeli(1.8 * T);
  KotaH(P, X(-a), X(a), yDim, yCol, yCol,
        Ulaz.Oblik == obOkrugli ? NatpisBroja("@", Ulaz.D) : NatpisBroja("cx=", Ulaz.cx),
        Armatura);
  if (Armatura) {
    KotaH(P, X(a + Rez.Opsezi[0]), X(a + Rez.rZadnji), yDim, Y(0), Y(0),
          TekstRedova(BrojRedova(Rez), Rez.sr));
    yDim += UCijeli(2.0 * T);
    KotaH(P, X(a), X(a + Rez.Opsezi[0]), yDim, Y(0), Y(0), NatpisBroja("s0=", Rez.s0));
    const long long komada = static_cast<long long>(Rez.BrojKrakova) * Rez.BrojOpsega;
    Natpis(P, UCijeli(0.6 * T), H - T,
           "Armatura: @" + BrojZaCrtez(Ulaz.fiSw) + ", krakova " +
               std::to_string(Rez.BrojKrakova) + ", opsega " + std::to_string(Rez.BrojOpsega) +
               ", ukupno " + std::to_string(komada) + " kom, visina " +
               BrojZaCrtez(Rez.VisinaSipke) + " mm",
           paLijevo, BojaCrna, false);
  }
}
