#include "drawing/tlocrt_armatura.h"

#include <algorithm>
#include <vector>

#include "drawing/linija_presjeka.h"
#include "engine/zajednicko/obris.h"
#include "engine/ploca/raspored.h"

void CrtajArmaturu(const TPogled& P, const TUlaz& Ulaz, const TRez& Rez, TPrepreke& Prep) {
  const std::vector<TSipka> sipke = SipkeRasporeda(Rez);
  if (sipke.empty()) return;
  const int r = std::max(UCijeli(Ulaz.fiSw / 2 * P.Mjerilo), std::max(3, Debljina(P, 3)));
  const bool Vilice = Ulaz.VrstaArmature == vaVilice;
  // In CAD a stud is its head (3 fiSw across), a stirrup leg its bar.
  const double rMm = Vilice ? Ulaz.fiSw / 2 : 1.5 * Ulaz.fiSw;
  // the bars of one rail follow each other in the list, rows outwards
  for (std::size_t i = 0; i < sipke.size();) {
    std::size_t kraj = i;
    while (kraj < sipke.size() && sipke[kraj].Krak == sipke[i].Krak) ++kraj;
    if (!Vilice) {
      TTocka p1 = sipke[i].T, p2 = sipke[kraj - 1].T;
      if (kraj - i == 1) {  // a rail of one stud: a stroke across its head
        TTocka p, u;
        PocetakISmjerKraka(Rez, Rez.Krakovi[sipke[i].Krak], p, u);
        p1 = {p1.X - u.X * rMm, p1.Y - u.Y * rMm};
        p2 = {p2.X + u.X * rMm, p2.Y + u.Y * rMm};
      }
      P.Platno.Sloj(TSloj::Krakovi);
      if (!P.Platno.LinijaMm(p1.X, p1.Y, p2.X, p2.Y))
        Linija(P, PikselX(P, p1.X), PikselY(P, p1.Y), PikselX(P, p2.X), PikselY(P, p2.Y),
               Debljina(P, 3), BojaKrakaTlocrt);
      Prep.Crte.push_back({PikselX(P, p1.X), PikselY(P, p1.Y), PikselX(P, p2.X), PikselY(P, p2.Y),
                           Debljina(P, 3) / 2 + 1});
    }
    P.Platno.Sloj(Vilice ? TSloj::Vilice : TSloj::Mozdanici);
    // Only studs on the canvas, and one dot where rows fall on the same pixel;
    // a canvas in millimetres takes every stud as it is.
    TPiksel zadnji{-1, -1};
    for (std::size_t j = i; j < kraj; ++j) {
      const TTocka t = sipke[j].T;
      const TPiksel c{PikselX(P, t.X), PikselY(P, t.Y)};
      if (P.Platno.KrugMm(t.X, t.Y, rMm)) {
        Prep.Krugovi.push_back({c.X, c.Y, r});
        continue;
      }
      if ((j > i && c.X == zadnji.X && c.Y == zadnji.Y) || !NaPlatnu(P, c.X, c.Y, r)) continue;
      Kruzic(P, c.X, c.Y, r, BojaArmature);
      Prep.Krugovi.push_back({c.X, c.Y, r});
      zadnji = c;
    }
    i = kraj;
  }
}
