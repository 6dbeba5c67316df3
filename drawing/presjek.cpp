#include "drawing/presjek.h"

#include <algorithm>
#include <cmath>

#include "engine/ploca/iskaz_armature.h"
#include "engine/ploca/raspored.h"

namespace {

int BrojRedova(const TRez& Rez) {
  return std::clamp<int>(Rez.BrojOpsega, 0, static_cast<int>(Rez.Opsezi.size()));
}

}  // namespace

namespace {

// A break line across the slab's thickness at x, upwards: a zigzag of
// amplitude z in the middle third.
TTocke Prekid(double x, double h, double z) {
  return {{x, 0.38 * h}, {x + z, 0.46 * h}, {x - z, 0.54 * h}, {x, 0.62 * h}};
}

}  // namespace

TGranicePresjeka GranicePresjekaPloce(const TUlaz& Ulaz, const TRez& Rez) {
  const TLinijaPresjeka L = LinijaPresjeka(Rez);
  double s1 = -Rez.PolaX, s2 = Rez.PolaX;
  StupNaLiniji(Rez, Ulaz, L, s1, s2);
  double r = 2 * Rez.d;
  if (ImaVanjskiOpseg(Rez)) r = std::max(r, Rez.rOut);
  // a rail's far end as the cut shows it, with room for its head
  for (const TSipkaPresjeka& sp : SipkeNaLiniji(Rez, L))
    r = std::max(r, std::max(sp.s - s2, s1 - sp.s) + 50);
  const TRaspon ploca = PlocaNaLiniji(Ulaz, Rez, L);
  TGranicePresjeka g{s1 - r - 250, s2 + r + 250};
  if (ploca.Od > g.xLijevo) {
    g.xLijevo = std::min(ploca.Od, s1);
    g.RubLijevo = true;
  }
  if (ploca.Do < g.xDesno) {
    g.xDesno = std::max(ploca.Do, s2);
    g.RubDesno = true;
  }
  return g;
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

void CrtajPresjekPloce(TPlatno& Platno, int W, int H, const TUlaz& Ulaz, const TRez& Rez,
                       int VisinaTeksta) {
  TPogled P{Platno};
  if (!PocniPogled(P, W, H, Rez, VisinaTeksta)) return;
  const int T = P.VisinaTeksta;
  const TLinijaPresjeka L = LinijaPresjeka(Rez);
  const TGranicePresjeka g = GranicePresjekaPloce(Ulaz, Rez);
  const double xL = g.xLijevo, xR = g.xDesno;
  double sA = -Rez.PolaX, sB = Rez.PolaX;
  StupNaLiniji(Rez, Ulaz, L, sA, sB);
  const double h = Ulaz.h, c = Ulaz.c;
  const double colH = 1.4 * h;  // each column stub
  auto X = [&](double x) { return PikselX(P, x); };
  auto Y = [&](double y) { return PikselY(P, y); };
  auto D = [&](double t) { return Debljina(P, t); };

  if (!SmjestiPresjek(P, W, H, xL, xR, h)) return;

  // The slab in pieces between the openings the cut crosses: a free edge ends
  // it square, a cut far from the column carries a break line, an opening's
  // face is hatched towards the hole.
  std::vector<TRaspon> komadi;
  {
    double od = xL;
    for (const TRaspon& o : OtvoriNaLiniji(Ulaz, L)) {
      if (o.Do <= od || o.Od >= xR) continue;
      if (o.Od > od) komadi.push_back({od, o.Od});
      od = std::max(od, o.Do);
    }
    if (od < xR) komadi.push_back({od, xR});
  }
  const double z = 0.5 * T / P.Mjerilo;
  Platno.Sloj(TSloj::Ploca);
  for (const TRaspon& k : komadi) {
    const bool prekidL = k.Od == xL && !g.RubLijevo, prekidD = k.Do == xR && !g.RubDesno;
    TTocke ploca = {{k.Od, 0}, {k.Do, 0}};
    if (prekidD)
      for (const TTocka& t : Prekid(k.Do, h, z)) ploca.push_back(t);
    ploca.push_back({k.Do, h});
    ploca.push_back({k.Od, h});
    if (prekidL) {
      TTocke lijevi = Prekid(k.Od, h, -z);
      for (auto i = lijevi.rbegin(); i != lijevi.rend(); ++i) ploca.push_back(*i);
    }
    Poligon(P, ploca, BojaPlocePresjek, BojaCrna, D(3));
  }
  // hatch in the hole along each face the cut meets
  Platno.Sloj(TSloj::Otvori);
  for (std::size_t i = 1; i < komadi.size(); ++i) {
    const double x1 = komadi[i - 1].Do, x2 = komadi[i].Od, korak = 0.6 * T / P.Mjerilo;
    std::vector<TPiksel> lijevo, lijevoVrh, desno, desnoVrh;
    for (double y = 0; y + korak <= h + 1e-9 && korak > 0; y += korak) {
      const double dx = std::min(korak, (x2 - x1) / 2);
      lijevo.push_back({X(x1), Y(y)});
      lijevoVrh.push_back({X(x1 + dx), Y(y + dx)});
      desno.push_back({X(x2), Y(y + dx)});
      desnoVrh.push_back({X(x2 - dx), Y(y)});
    }
    Cesalj(P, lijevo, lijevoVrh, D(1), BojaCrna);
    Cesalj(P, desno, desnoVrh, D(1), BojaCrna);
    if (SirinaNatpisa(P, "otvor") < X(x2) - X(x1))
      Natpis(P, (X(x1) + X(x2)) / 2, Y(1.12 * h), "otvor", paSredina, BojaKote, false);
  }
  Platno.Sloj(TSloj::Stup);
  Poligon(P, PravokutnikTocke(sA, -colH, sB, 0), BojaStupa, BojaCrna, D(3));
  Poligon(P, PravokutnikTocke(sA, h, sB, h + colH), BojaStupa, BojaCrna, D(3));

  // Flexural bars in each piece: the x layer on top runs along the section,
  // the y layer is cut; both keep the cover from a free edge or an opening.
  Platno.Sloj(TSloj::Ostalo);
  const double yx = h - c - Ulaz.fix / 2;
  const int yy = Y(h - c - Ulaz.fix - Ulaz.fiy / 2);
  const int ry = std::max(UCijeli(Ulaz.fiy / 2 * P.Mjerilo), std::max(2, D(3)));
  for (const TRaspon& k : komadi) {
    const bool licaL = k.Od != xL || g.RubLijevo || Ulaz.Polozaj == poUnutarnji;
    const double od = k.Od + (licaL ? c : 0);
    const double doo = k.Do - ((k.Do != xR || g.RubDesno) ? c : 0);
    if (!(od < doo)) continue;
    Linija(P, X(od), Y(yx), X(doo), Y(yx), std::max(2, UCijeli(Ulaz.fix * P.Mjerilo)), BojaCrna);
    CrtajSipkeY(P, od + Ulaz.fiy, doo, Ulaz.sy, yy, ry);
  }

  const bool Armatura = PrikaziArmaturu(Rez) && BrojRedova(Rez) > 0;
  const std::vector<TSipkaPresjeka> sipke =
      Armatura ? SipkeNaLiniji(Rez, L) : std::vector<TSipkaPresjeka>{};
  const int w = std::max(2, UCijeli(Ulaz.fiSw * P.Mjerilo));

  // Perimeter markers where the cut crosses them beyond the column; a label
  // whose line falls on a stud starts beyond the stud's head.
  // (Lijevo: how far a label left of its line moves left to end before the head.)
  auto pomak = [&](double x, bool Lijevo = false) {
    const int px = X(x);
    const int hw = std::max(UCijeli(30 * P.Mjerilo), D(6)) + w / 2 + 2;
    for (const TSipkaPresjeka& sp : sipke)
      if (const int ps = X(sp.s); std::abs(ps - px) <= hw) return Lijevo ? px - ps + hw : ps + hw - px;
    return 0;
  };
  auto desno = [&](double a) {
    for (const double s : OpsegNaLiniji(Rez, L, a))
      if (s > sB) return s;
    return sB + a;
  };
  Platno.Sloj(TSloj::U1);
  const double s1 = desno(2 * Rez.d);
  const double so = ImaVanjskiOpseg(Rez) ? desno(Rez.rOut) : s1;
  // u1's label right of its line, else left of it, either way clear of a
  // stud's head there: never where uout's line would cross its box
  const int wU1 = SirinaNatpisa(P, "u1 (2d)");
  auto slobodno = [&](int Pomak) {  // the box's x extent as Natpis draws it boxed
    const int x0 = X(s1) + T / 4 + Pomak, a = x0 - 3 - D(2), b = x0 + wU1 + 4 + D(2);
    return !(X(s1) >= a && X(s1) <= b) && !(ImaVanjskiOpseg(Rez) && X(so) >= a && X(so) <= b);
  };
  const int lijevo = -(wU1 + T / 2 + 6) - pomak(s1, true);
  const int mjesto = slobodno(pomak(s1)) || !slobodno(lijevo) ? pomak(s1) : lijevo;
  CrtaOpsega(P, h, BojaU1, CrtkanoU1, s1, "u1 (2d)", 0, mjesto);
  if (ImaVanjskiOpseg(Rez)) {
    Platno.Sloj(TSloj::Uout);
    CrtaOpsega(P, h, BojaUout, CrtaTockaUout, so, "uout", 1, pomak(so));
  }

  // The bars of the rails on the cut, each rail with its own rows.
  Platno.Sloj(Ulaz.VrstaArmature == vaVilice ? TSloj::Vilice : TSloj::Mozdanici);
  for (const TSipkaPresjeka& sp : sipke) CrtajSipku(P, Ulaz, sp.s, w);
  if (Ulaz.VrstaArmature == vaMozdanici)
    for (const std::size_t k : L.Krakovi) {
      double lo = 1e300, hi = -1e300;
      for (const TSipkaPresjeka& sp : sipke)
        if (sp.Krak == k) {
          lo = std::min(lo, sp.s);
          hi = std::max(hi, sp.s);
        }
      if (lo <= hi) Linija(P, X(lo - 30), Y(c), X(hi + 30), Y(c), D(3) + w, BojaArmature);
    }

  Platno.Sloj(TSloj::Tekst);
  Platno.Font.Podebljan = true;
  Natpis(P, UCijeli(0.6 * T), UCijeli(1.1 * T), NaslovPresjeka(L), paLijevo, BojaCrna, false);
  Platno.Font.Podebljan = false;

  Platno.Sloj(TSloj::Kote);
  const int xh = X(xR) + UCijeli(1.2 * T);
  KotaV(P, xh, Y(h), Y(0), NatpisBroja("h=", h), true);
  KotaV(P, xh + UCijeli(5.2 * T), Y(yx), Y(0), NatpisBroja("dx=", Rez.dx), true);

  const int yCol = Y(-colH);
  int yDim = yCol + UCijeli(1.8 * T);
  // The column as the cut meets it: cx along x, cy along y, the diameter
  // through a round column's centre, else the length cut.
  std::string stup = NatpisBroja("", sB - sA);
  if (Ulaz.Oblik == obOkrugli) {
    if (std::hypot(L.O.X, L.O.Y) < 0.5) stup = NatpisBroja("@", Ulaz.D);
  } else if (std::fabs(L.u.Y) < 1e-9) {
    stup = NatpisBroja("cx=", Ulaz.cx);
  } else if (std::fabs(L.u.X) < 1e-9) {
    stup = NatpisBroja("cy=", Ulaz.cy);
  }
  // the rows along the chosen rail, the first on the cut
  double prvi = 0, zadnji = 0;
  int redova = 0, prviRed = 0;
  for (const TSipkaPresjeka& sp : sipke)
    if (!L.Krakovi.empty() && sp.Krak == L.Krakovi.front()) {
      if (redova++ == 0) {
        prvi = sp.s;
        prviRed = sp.Red;
      }
      zadnji = sp.s;
    }
  KotaH(P, X(sA), X(sB), yDim, yCol, yCol, stup, redova > 0);
  if (redova > 0) {
    KotaH(P, X(prvi), X(zadnji), yDim, Y(0), Y(0), TekstRedova(redova, Rez.sr));
    yDim += UCijeli(2.0 * T);
    // a rail starting farther out: its first stud's own distance, not s0
    KotaH(P, X(sB), X(prvi), yDim, Y(0), Y(0),
          prviRed == 0 ? NatpisBroja("s0=", Rez.s0) : NatpisBroja("", prvi - sB));
  }
  if (Armatura) {
    Platno.Sloj(TSloj::Tekst);
    Natpis(P, UCijeli(0.6 * T), H - T,
           "Armatura: " + OpisBrojaSipki(Rez) + ", @" + BrojZaCrtez(Ulaz.fiSw) + ", ukupno " +
               std::to_string(BrojSipki(Rez)) + " kom, visina " +
               BrojZaCrtez(Rez.VisinaSipke) + " mm",
           paLijevo, BojaCrna, false);
  }
}

std::string NaslovPresjeka(const TLinijaPresjeka& L) {
  std::string s = "PRESJEK A-A";
  if (L.Okrenut) s += " (" + KutPresjeka(L) + ")";
  return s;
}

std::string KutPresjeka(const TLinijaPresjeka& L) { return BrojZaCrtez(L.Kut) + "°"; }

