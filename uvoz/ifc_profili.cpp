/*
 * Turns IFC profile definitions and the curves that bound them into closed plan polygons in
 * millimetres. CitajProfil chooses a route by the profile's type. Rectangles and circles are built
 * from their dimensions and their own position, steel sections from their bounding box, and
 * arbitrary profiles go through CitajKrivulju. CitajKrivulju passes each curve type to the
 * polyline, indexed, composite or trimmed reader, or builds a full circle; it then strips the
 * closing point and checks the result. Every reader appends through Dodaj, so consecutive equal
 * points collapse, and every arc is split into chords by Luk.
 */
#include "uvoz/ifc_profili.h"

#include <cmath>
#include <numbers>

#include "engine/tekst/format_broj.h"

namespace {

constexpr double Pi = std::numbers::pi;
// Largest angle one chord of an arc may span: 5° in radians, so a full circle becomes 72 chords.
constexpr double NajveciKorak = 5 * Pi / 180;

// Appends t unless it lies within 1e-9 of the last point in both coordinates, so pieces that share
// an end, such as consecutive segments of a composite curve, do not repeat it.
void Dodaj(std::vector<TT2>& P, TT2 t) {
  if (!P.empty() && std::abs(P.back().x - t.x) < 1e-9 && std::abs(P.back().y - t.y) < 1e-9) return;
  P.push_back(t);
}

// The arc of a circle (centre, radius) from angle Od by Kut (signed, radians), the
// first point included.
void Luk(std::vector<TT2>& P, TT2 S, double R, double Od, double Kut) {
  // Chord count is |Kut| / 5° rounded up, at least one. A 90° arc gives 18 chords and 19 points;
  // the 1e-9 stops an exact multiple that divides to a hair over 18 from getting a 19th chord.
  const int n = std::max(1, static_cast<int>(std::ceil(std::abs(Kut) / NajveciKorak - 1e-9)));
  for (int i = 0; i <= n; ++i) {
    const double f = Od + Kut * i / n;
    Dodaj(P, {S.x + R * std::cos(f), S.y + R * std::sin(f)});
  }
}

TT2 T2(TV3 t) { return {t.x, t.y}; }

// The arc through three points, all three included.
void LukKrozTri(std::vector<TT2>& P, TT2 a, TT2 b, TT2 c) {
  // Works with b and c relative to a. d is twice the cross product of (b−a) and (c−a): positive
  // when a, b, c turn counter-clockwise, zero when they are collinear.
  const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
  const double d = 2 * (bx * cy - by * cx);
  // The threshold scales with the squared lengths, so the collinear test does not depend on the
  // model's units or size.
  if (std::abs(d) < 1e-12 * (bx * bx + by * by + cx * cx + cy * cy)) {  // collinear: a line
    Dodaj(P, a);
    Dodaj(P, c);
    return;
  }
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  // Circumcentre relative to a. Example: a=(1,0), b=(0,1), c=(−1,0) give d=4, b2=2, c2=4, s=(0,0),
  // r=1, fa=0 and fc=π, which is a counter-clockwise half circle of 36 chords.
  const TT2 s{a.x + (cy * b2 - by * c2) / d, a.y + (bx * c2 - cx * b2) / d};
  const double r = std::hypot(a.x - s.x, a.y - s.y);
  const double fa = std::atan2(a.y - s.y, a.x - s.x);
  // fc is the sweep from a to c. It is moved into (0, 2π] when the points turn counter-clockwise
  // and into [−2π, 0) otherwise, so the arc runs in the direction that passes b.
  double fc = std::atan2(c.y - s.y, c.x - s.x) - fa;
  double fb = std::atan2(b.y - s.y, b.x - s.x) - fa;
  if (d > 0) {  // counter-clockwise through b
    while (fc <= 0) fc += 2 * Pi;
    while (fb < 0) fb += 2 * Pi;
  } else {
    while (fc >= 0) fc -= 2 * Pi;
    while (fb > 0) fb -= 2 * Pi;
  }
  Luk(P, s, r, fa, fc);
}

// A full circle of 72 chords starting at angle 0. Luk's last point repeats the first and is
// removed, so the polygon is not closed twice.
std::vector<TT2> Krug(TT2 S, double R) {
  std::vector<TT2> p;
  Luk(p, S, R, 0, 2 * Pi);
  p.pop_back();
  return p;
}

// Points of the first attribute in order, converted to mm, with z dropped.
std::vector<TT2> Polilinija(const TIfcCitac& C, const TInstancaStep& I) {
  std::vector<TT2> p;
  for (const TStepVrijednost& v : C.ListaAtr(I, 0)) Dodaj(p, T2(C.TockaMm(v, I)));
  return p;
}

// Reads the point list (a[0]) and keeps only the first two coordinates of each point, scaled to
// mm. It then follows the segment list (a[1]); when there are no segments the points are taken in
// order.
std::vector<TT2> IndeksiranaKrivulja(const TIfcCitac& C, const TInstancaStep& I) {
  const TAtributi a = C.Atr(I, 2);
  const TInstancaStep& l = C.Ref(a[0], I, {"IFCCARTESIANPOINTLIST2D", "IFCCARTESIANPOINTLIST3D"});
  std::vector<TT2> tocke;
  for (const TStepVrijednost& t : C.ListaAtr(l, 0)) {
    const TAtributi& k = C.Lista(t, l);
    if (k.size() < 2) C.Greska(l, "točka mora imati barem dvije koordinate.");
    tocke.push_back({C.Broj(k[0], l) * C.Mm, C.Broj(k[1], l) * C.Mm});
  }
  std::vector<TT2> p;
  if (a[1].Vrsta == svPrazno) {
    for (TT2 t : tocke) Dodaj(p, t);
    return p;
  }
  const auto tocka = [&](const TStepVrijednost& v) {
    // Indices are 1-based, so 1 selects tocke[0]. The negated range test also rejects NaN. A
    // fractional index is truncated: 2.7 selects tocke[1].
    const double i = C.Broj(v, I);
    if (!(i >= 1 && i <= static_cast<double>(tocke.size())))
      C.Greska(I, "indeks točke " + FormatBroj(i, 0) + " je izvan liste.");
    return tocke[static_cast<std::size_t>(i) - 1];
  };
  // Each segment must be a typed value with one member, its index list. A line index adds every
  // listed point, an arc index needs exactly three (start, middle, end), and any other segment
  // kind is reported.
  for (const TStepVrijednost& s : C.Lista(a[1], I)) {
    if (s.Vrsta != svTipizirana || s.Clanovi.size() != 1)
      C.Greska(I, "neispravan odsječak krivulje.");
    const TAtributi& ind = C.Lista(s.Clanovi[0], I);
    if (s.Tekst == "IFCLINEINDEX") {
      for (const TStepVrijednost& v : ind) Dodaj(p, tocka(v));
    } else if (s.Tekst == "IFCARCINDEX" && ind.size() == 3) {
      LukKrozTri(p, tocka(ind[0]), tocka(ind[1]), tocka(ind[2]));
    } else {
      C.Greska(I, "odsječak " + s.Tekst + " se ne čita.");
    }
  }
  return p;
}

// An IFCTRIMMEDCURVE on a line or a circle, in its sense.
std::vector<TT2> OdrezanaKrivulja(const TIfcCitac& C, const TInstancaStep& I) {
  // Attributes: a[0] basis curve, a[1] and a[2] the two trims, a[3] sense agreement, a[4] the
  // preferred trimming representation.
  const TAtributi a = C.Atr(I, 5);
  const TInstancaStep& osnova = C.Ref(a[0], I, {"IFCLINE", "IFCCIRCLE"});
  const TAtributi ao = C.Atr(osnova, 2);
  const bool kartezijska = a[4].Vrsta == svEnum && a[4].Tekst == "CARTESIAN";
  // a trim as a point or as a parameter, whichever the curve prefers and has
  struct TRez {
    bool ImaTocku = false, ImaParametar = false;
    TT2 Tocka;
    double Parametar = 0;
  };
  // Collects a trim's select list. A reference counts as a point and an IFCPARAMETERVALUE as a
  // parameter; a trim with neither is reported.
  const auto rez = [&](const TStepVrijednost& v) {
    TRez r;
    for (const TStepVrijednost& s : C.Lista(v, I)) {
      if (s.Vrsta == svRef) {
        r.ImaTocku = true;
        r.Tocka = T2(C.TockaMm(s, I));
      } else if (s.Vrsta == svTipizirana && s.Tekst == "IFCPARAMETERVALUE") {
        r.ImaParametar = true;
        r.Parametar = C.Broj(s, I);
      }
    }
    if (!r.ImaTocku && !r.ImaParametar) C.Greska(I, "rez krivulje nema ni točku ni parametar.");
    return r;
  };
  const TRez r1 = rez(a[1]), r2 = rez(a[2]);
  // The sense runs against the basis curve only when a[3] is the enum F; any other value,
  // including an empty one, keeps it.
  const bool smisao = !(a[3].Vrsta == svEnum && a[3].Tekst == "F");
  std::vector<TT2> p;
  if (C.D.Tip(osnova) == "IFCLINE") {
    const TT2 o = T2(C.TockaMm(ao[0], osnova));
    const TInstancaStep& vek = C.Ref(ao[1], osnova, {"IFCVECTOR"});
    const TAtributi av = C.Atr(vek, 2);
    const TV3 s = C.Smjer(av[0], vek, {1, 0, 0});
    // The line direction's magnitude in mm, so a parameter t lies at o + s·m·t.
    const double m = C.Broj(av[1], vek) * C.Mm;
    const auto tocka = [&](const TRez& r) {
      // The point is used when the model prefers Cartesian trims or when there is no parameter;
      // otherwise the parameter is used.
      if (r.ImaTocku && (kartezijska || !r.ImaParametar)) return r.Tocka;
      return TT2{o.x + s.x * m * r.Parametar, o.y + s.y * m * r.Parametar};
    };
    Dodaj(p, tocka(r1));
    Dodaj(p, tocka(r2));
    return p;
  }
  const TPolozaj3 pk = C.Postava(ao[0], osnova);
  const double R = C.Broj(ao[1], osnova) * C.Mm;
  const auto kut = [&](const TRez& r) {
    if (r.ImaTocku && (kartezijska || !r.ImaParametar)) {
      const TV3 d{r.Tocka.x - pk.O.x, r.Tocka.y - pk.O.y, 0};
      // A trim point becomes an angle in the circle's own axes, measured from its X towards its Y.
      // A parameter is converted to radians with C.Rad.
      return std::atan2(Skalarni(d, pk.Y), Skalarni(d, pk.X));
    }
    return r.Parametar * C.Rad;
  };
  const double f1 = kut(r1), f2 = kut(r2);
  // The sweep from f1 to f2 is pushed positive with the sense and negative against it, so equal
  // trims give a full turn. Example: f1 = 300° and f2 = 30° give 90° with the sense and −270°
  // against it.
  double dk = f2 - f1;
  if (smisao) {
    while (dk <= 1e-12) dk += 2 * Pi;
  } else {
    while (dk >= -1e-12) dk -= 2 * Pi;
  }
  // the circle's own axes may be mirrored in the profile's plane
  const double okret = std::atan2(pk.X.y, pk.X.x);
  // When the circle's Z points down, its local angles run clockwise in plan, so the start and the
  // sweep both change sign. okret adds the plan angle of the circle's X axis.
  const double zrcalo = pk.Z.z < 0 ? -1 : 1;
  Luk(p, T2(pk.O), R, okret + zrcalo * f1, zrcalo * dk);
  return p;
}

// Joins the segments' parent curves (as[2]) and reverses any segment whose same-sense attribute
// (as[1]) is the enum F. Shared ends between segments collapse in Dodaj.
std::vector<TT2> SlozenaKrivulja(const TIfcCitac& C, const TInstancaStep& I) {
  std::vector<TT2> p;
  for (const TStepVrijednost& s : C.ListaAtr(I, 0)) {
    const TInstancaStep& seg =
        C.Ref(s, I, {"IFCCOMPOSITECURVESEGMENT", "IFCREPARAMETRISEDCOMPOSITECURVESEGMENT"});
    const TAtributi as = C.Atr(seg, 3);
    const TInstancaStep& k =
        C.Ref(as[2], seg, {"IFCPOLYLINE", "IFCTRIMMEDCURVE", "IFCINDEXEDPOLYCURVE"});
    std::vector<TT2> d = C.D.Tip(k) == "IFCPOLYLINE"       ? Polilinija(C, k)
                         : C.D.Tip(k) == "IFCTRIMMEDCURVE" ? OdrezanaKrivulja(C, k)
                                                           : IndeksiranaKrivulja(C, k);
    if (as[1].Vrsta == svEnum && as[1].Tekst == "F") std::reverse(d.begin(), d.end());
    for (TT2 t : d) Dodaj(p, t);
  }
  return p;
}

}  // namespace

std::vector<TT2> CitajKrivulju(const TIfcCitac& C, const TStepVrijednost& Ref,
                               const TInstancaStep& Od) {
  const TInstancaStep& k = C.Ref(
      Ref, Od,
      {"IFCPOLYLINE", "IFCINDEXEDPOLYCURVE", "IFCCOMPOSITECURVE", "IFCCIRCLE", "IFCTRIMMEDCURVE"});
  const std::string_view t = C.D.Tip(k);
  std::vector<TT2> p;
  if (t == "IFCPOLYLINE") {
    p = Polilinija(C, k);
  } else if (t == "IFCINDEXEDPOLYCURVE") {
    p = IndeksiranaKrivulja(C, k);
  } else if (t == "IFCCOMPOSITECURVE") {
    p = SlozenaKrivulja(C, k);
  } else if (t == "IFCTRIMMEDCURVE") {
    p = OdrezanaKrivulja(C, k);
  } else {
    // IFCCIRCLE gives a full circle about the origin of its placement; the axes do not change a
    // full circle.
    const TAtributi a = C.Atr(k, 2);
    const TPolozaj3 pk = C.Postava(a[0], k);
    p = Krug(T2(pk.O), C.Broj(a[1], k) * C.Mm);
  }
  // Removes trailing points equal to the first, so a curve that returns to its start yields each
  // vertex once.
  while (p.size() > 1 && std::abs(p.front().x - p.back().x) < 1e-9 &&
         std::abs(p.front().y - p.back().y) < 1e-9)
    p.pop_back();
  if (p.size() < 3) C.Greska(k, "zatvorena krivulja ima manje od tri točke.");
  for (TT2 q : p)
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) C.Greska(k, "koordinata nije konačan broj.");
  return p;
}

// Rectangles and circles keep their dimensions and Postava beside the outline. Steel sections get
// their box with Okvir set. Arbitrary profiles take their outline and voids from CitajKrivulju and
// append the curve type to Izvor.
TProfil CitajProfil(const TIfcCitac& C, const TStepVrijednost& Ref, const TInstancaStep& Od) {
  const TInstancaStep& p = C.Ref(Ref, Od, {});
  const std::string t(C.D.Tip(p));
  TProfil r;
  r.Izvor = t;
  const bool pravokutni = t == "IFCRECTANGLEPROFILEDEF" || t == "IFCROUNDEDRECTANGLEPROFILEDEF" ||
                          t == "IFCRECTANGLEHOLLOWPROFILEDEF";
  const bool kruzni = t == "IFCCIRCLEPROFILEDEF" || t == "IFCCIRCLEHOLLOWPROFILEDEF";
  if (pravokutni || kruzni) {
    // Rectangles read five attributes, with XDim and YDim at 3 and 4; circles read four, with the
    // radius at 3. The position is at 2 in both.
    const TAtributi a = C.Atr(p, pravokutni ? 5 : 4);
    r.Postava = C.Postava(a[2], p);
    if (pravokutni) {
      r.Pravokutnik = true;
      r.a = C.Broj(a[3], p) * C.Mm;
      r.b = C.Broj(a[4], p) * C.Mm;
      if (!(r.a > 0 && r.b > 0)) C.Greska(p, "stranice pravokutnika moraju biti veće od nule.");
      // Corners go counter-clockwise in the profile's own axes and are then placed by Postava. A
      // mirrored Postava reverses them; Istiskivanje reorients the outline afterwards.
      for (TV3 k : {TV3{-r.a / 2, -r.b / 2, 0}, TV3{r.a / 2, -r.b / 2, 0}, TV3{r.a / 2, r.b / 2, 0},
                    TV3{-r.a / 2, r.b / 2, 0}})
        r.Obris.push_back(T2(Tocka(r.Postava, k)));
    } else {
      r.Krug = true;
      r.R = C.Broj(a[3], p) * C.Mm;
      if (!(r.R > 0)) C.Greska(p, "polumjer mora biti veći od nule.");
      r.Obris = Krug(T2(r.Postava.O), r.R);
    }
    // Only the outer boundary of a hollow section is taken; its wall thickness is not read.
    if (t.find("HOLLOW") != std::string::npos)
      r.Napomena = "šuplji profil, uzet po vanjskom obrisu";
    if (t == "IFCROUNDEDRECTANGLEPROFILEDEF") r.Napomena = "zaobljeni uglovi zanemareni";
    return r;
  }
  // steel sections: by the box around them, centred on their position
  static const struct {
    const char* Tip;
    int Sirina, Visina;  // attribute of the width (-1: as the depth) and of the depth
  } celicni[] = {{"IFCISHAPEPROFILEDEF", 3, 4},
                 {"IFCLSHAPEPROFILEDEF", 4, 3},
                 {"IFCUSHAPEPROFILEDEF", 4, 3},
                 {"IFCCSHAPEPROFILEDEF", 4, 3},
                 {"IFCTSHAPEPROFILEDEF", 4, 3}};
  // Each entry gives the attribute indices of width and depth. The I-shape has width at 3 and
  // depth at 4; the others have them the other way round.
  for (const auto& c : celicni) {
    if (t != c.Tip) continue;
    const TAtributi a = C.Atr(p, 5);
    r.Postava = C.Postava(a[2], p);
    const double d = C.Broj(a[static_cast<std::size_t>(c.Visina)], p) * C.Mm;
    const TStepVrijednost& w = a[static_cast<std::size_t>(c.Sirina)];
    // An empty width takes the depth, giving a square box. For example, depth 100 with no width
    // gives 100 × 100.
    const double b = w.Vrsta == svPrazno ? d : C.Broj(w, p) * C.Mm;
    if (!(b > 0 && d > 0)) C.Greska(p, "mjere profila moraju biti veće od nule.");
    r.Okvir = true;
    for (TV3 k : {TV3{-b / 2, -d / 2, 0}, TV3{b / 2, -d / 2, 0}, TV3{b / 2, d / 2, 0},
                  TV3{-b / 2, d / 2, 0}})
      r.Obris.push_back(T2(Tocka(r.Postava, k)));
    r.Napomena = "čelični profil, uzet po okviru";
    return r;
  }
  if (t == "IFCARBITRARYCLOSEDPROFILEDEF" || t == "IFCARBITRARYPROFILEDEFWITHVOIDS") {
    // A closed profile reads three attributes and one with voids reads four. The outer curve is at
    // 2 and the voids list at 3.
    const TAtributi a = C.Atr(p, t == "IFCARBITRARYCLOSEDPROFILEDEF" ? 3 : 4);
    r.Obris = CitajKrivulju(C, a[2], p);
    const TInstancaStep& k = C.Ref(a[2], p, {});
    r.Izvor += ", " + std::string(C.D.Tip(k));
    if (t == "IFCARBITRARYPROFILEDEFWITHVOIDS")
      for (const TStepVrijednost& v : C.Lista(a[3], p))
        r.Supljine.push_back(CitajKrivulju(C, v, p));
    return r;
  }
  // Any other profile type is reported.
  C.Greska(p, "ova vrsta profila se ne čita.");
}
