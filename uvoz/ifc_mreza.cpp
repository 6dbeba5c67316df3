/*
 * Reads IfcGrid axes and finds the grid intersection nearest a point. CitajMreze takes each grid's
 * placement and its U and V axis lists, and CitajOs turns each axis into a plan segment in world
 * coordinates. NajblizeSjeciste intersects every U axis with every V axis of the same grid as
 * infinite lines and keeps the nearest point, labelled letters first.
 */
#include "uvoz/ifc_mreza.h"

#include <cmath>
#include <stdexcept>

#include "uvoz/ifc_elementi.h"

namespace {

TT2 T2(TV3 t) { return {t.x, t.y}; }

// IfcPolyline (its first and last point) or IfcLine, in the grid's placement.
TIfcOs CitajOs(TIfcCitac& C, const TInstancaStep& Os, const TPolozaj3& P) {
  // Attribute 0 is the axis tag and attribute 1 the curve.
  const TAtributi a = C.Atr(Os, 3);
  TIfcOs r;
  r.Oznaka = TIfcCitac::Tekst(a[0]);
  const TInstancaStep& k = C.Ref(a[1], Os, {"IFCPOLYLINE", "IFCLINE"});
  TV3 p, q;
  if (C.D.Tip(k) == "IFCPOLYLINE") {
    const TAtributi t = C.ListaAtr(k, 0);
    if (t.size() < 2) C.Greska(k, "os mreže mora imati barem dvije točke.");
    p = C.TockaMm(t.front(), k);
    q = C.TockaMm(t.back(), k);
  } else {
    const TAtributi l = C.Atr(k, 2);
    p = C.TockaMm(l[0], k);
    const TInstancaStep& v = C.Ref(l[1], k, {"IFCVECTOR"});
    const TAtributi av = C.Atr(v, 2);
    // only the direction matters for the line
    q = Zbroj(p, Puta(C.Smjer(av[0], v, {1, 0, 0}), 1000));
  }
  r.A = T2(Tocka(P, p));
  r.B = T2(Tocka(P, q));
  // An axis with no plan length, such as a vertical one, is rejected. The per-axis catch only
  // notes the error and goes on.
  if (std::hypot(r.B.x - r.A.x, r.B.y - r.A.y) < 1e-6) C.Greska(k, "os mreže nema duljinu u tlocrtu.");
  return r;
}

bool Slovna(const std::string& s) {
  if (s.empty()) return false;
  for (const char z : s)
    if (z >= '0' && z <= '9') return false;
  return true;
}

}  // namespace

void CitajMreze(TIfcCitac& C, TIfcModel& M) {
  const std::uint32_t tg = C.D.BrojTipa("IFCGRID");
  if (tg == 0) return;
  for (const TInstancaStep& i : C.D.Instance()) {
    if (i.Tip != tg) continue;
    try {
      const TAtributi a = C.Atr(i, 9);
      TIfcMreza m;
      m.Ime = TIfcCitac::Tekst(a[2]);
      const TPolozaj3 p = C.ObjektnaPostava(a[5], i);
      for (const std::size_t atr : {std::size_t{7}, std::size_t{8}}) {
        for (const TStepVrijednost& v : C.ListaAtr(i, atr)) {
          try {
            const TIfcOs os = CitajOs(C, C.Ref(v, i, {"IFCGRIDAXIS"}), p);
            (atr == 7 ? m.U : m.V).push_back(os);
          } catch (const std::runtime_error& e) {
            M.Napomene.push_back("os mreže nije uzeta: " + std::string(e.what()));
          }
        }
      }
      M.Mreze.push_back(std::move(m));
    } catch (const std::runtime_error& e) {
      M.Preskoceno.push_back({OpisElementa(C, i, ""), e.what()});
    }
  }
}

TSjeciste NajblizeSjeciste(const TIfcModel& M, TT2 T) {
  TSjeciste r;
  for (const TIfcMreza& m : M.Mreze) {
    for (const TIfcOs& u : m.U) {
      for (const TIfcOs& v : m.V) {
        const double dux = u.B.x - u.A.x, duy = u.B.y - u.A.y;
        const double dvx = v.B.x - v.A.x, dvy = v.B.y - v.A.y;
        // This is the 2D cross product of the directions. It is zero for parallel axes.
        const double n = dux * dvy - duy * dvx;
        // parallel axes (within about 0.1°) do not meet
        if (std::abs(n) < 2e-3 * std::hypot(dux, duy) * std::hypot(dvx, dvy)) continue;
        const double t = ((v.A.x - u.A.x) * dvy - (v.A.y - u.A.y) * dvx) / n;
        const TT2 s{u.A.x + t * dux, u.A.y + t * duy};
        const double d = std::hypot(s.x - T.x, s.y - T.y);
        // Udaljenost -1 marks that no intersection has been found yet.
        if (r.Udaljenost >= 0 && d >= r.Udaljenost) continue;
        // Axes "3" and "B" give "B-3" whichever of them is the U axis.
        const bool vPrvi = Slovna(v.Oznaka) && !Slovna(u.Oznaka);
        r.Oznaka = vPrvi ? v.Oznaka + "-" + u.Oznaka : u.Oznaka + "-" + v.Oznaka;
        r.Tocka = s;
        r.Udaljenost = d;
      }
    }
  }
  return r;
}
