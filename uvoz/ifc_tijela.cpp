// The body of a product in plan: extrusions exactly, meshes by their vertices.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "uvoz/ifc_citac.h"
#include "uvoz/ifc_profili.h"

namespace {

// Mapped items nest a representation in a representation; models need two levels.
constexpr int NajvecaDubinaPrikaza = 16;

// One pending representation item: the reference to resolve, the instance it is referenced from,
// the placement built up so far, and how many mapped, boolean or CSG levels enclose it.
struct TStavka {
  TStepVrijednost Ref;
  const TInstancaStep* Od;
  TPolozaj3 Postava;
  int Dubina;
};

// True when v points straight up or down within a relative 1e-6; a zero vector does not count as
// vertical.
bool Okomit(TV3 v) {
  const double l = Duljina(v);
  return l > 0 && std::abs(v.x) < 1e-6 * l && std::abs(v.y) < 1e-6 * l;
}

// Reverses P when the sign of its area disagrees with the wanted direction. Outlines are made
// counter-clockwise and voids clockwise.
void Orijentiraj(std::vector<TT2>& P, bool Ccw) {
  if ((Povrsina(P) > 0) != Ccw) std::reverse(P.begin(), P.end());
}

// Takes a mesh as the plan convex hull of its placed vertices, with Dno and Vrh the lowest and
// highest world z. Vodoravno is cleared when a vertex lies more than 1 mm from both bottom and
// top. With no vertices, Dno stays 1e300, Vrh stays −1e300 and the outline is empty, which
// CitajTijelo then reports.
TKomad IzMreze(const std::vector<TV3>& Tocke, const TPolozaj3& M, std::string Izvor) {
  TKomad k;
  k.Priblizno = true;
  k.Izvor = std::move(Izvor);
  std::vector<TT2> t;
  k.Dno = 1e300;
  k.Vrh = -1e300;
  for (TV3 p : Tocke) {
    const TV3 w = Tocka(M, p);
    t.push_back({w.x, w.y});
    k.Dno = std::min(k.Dno, w.z);
    k.Vrh = std::max(k.Vrh, w.z);
  }
  for (TV3 p : Tocke) {
    const double z = Tocka(M, p).z;
    if (std::abs(z - k.Dno) > 1 && std::abs(z - k.Vrh) > 1) k.Vodoravno = false;
  }
  k.Obris = KonveksnaOvojnica(std::move(t));
  return k;
}

TKomad Istiskivanje(TIfcCitac& C, const TInstancaStep& I, const TPolozaj3& T) {
  // Attributes: a[0] swept area, a[1] position, a[2] extrusion direction in the position's axes,
  // a[3] depth.
  const TAtributi a = C.Atr(I, 4);
  const TProfil pr = CitajProfil(C, a[0], I);
  const TPolozaj3 M = Slozi(T, C.Postava(a[1], I));
  const TV3 d = C.Smjer(a[2], I, {0, 0, 1});
  const double dubina = C.Broj(a[3], I) * C.Mm;
  if (!(dubina > 0) || !std::isfinite(dubina))
    C.Greska(I, "dubina istiskivanja mora biti veća od nule.");
  // The extrusion as a world vector: the direction through M's axes times the depth in mm, so any
  // scale in M carries over.
  const TV3 pomak = Puta(Smjer(M, d), dubina);
  std::string izvor = "IfcExtrudedAreaSolid, " + pr.Izvor;
  if (!pr.Napomena.empty()) izvor += " (" + pr.Napomena + ")";
  // a horizontal profile pushed straight up or down is read exactly
  if (Okomit(M.Z) && Okomit(pomak)) {
    TKomad k;
    k.Izvor = std::move(izvor);
    // Places a profile point at z = 0 through M and drops z.
    const auto u = [&](TT2 p) {
      const TV3 w = Tocka(M, {p.x, p.y, 0});
      return TT2{w.x, w.y};
    };
    for (TT2 p : pr.Obris) k.Obris.push_back(u(p));
    Orijentiraj(k.Obris, true);
    for (const auto& s : pr.Supljine) {
      std::vector<TT2> w;
      for (TT2 p : s) w.push_back(u(p));
      Orijentiraj(w, false);
      k.Supljine.push_back(std::move(w));
    }
    // Exact except for steel sections, which are only their box.
    k.Priblizno = pr.Okvir;
    // The profile lies at M's origin and the far end is pomak.z away, so an extrusion downward
    // still puts Dno below Vrh.
    k.Dno = std::min(M.O.z, M.O.z + pomak.z);
    k.Vrh = std::max(M.O.z, M.O.z + pomak.z);
    // The profile's own position composed into the world gives the rectangle's centre and angle.
    // Side lengths and radius are scaled by the lengths of P's axes, which differ from 1 under a
    // scaled mapped item.
    const TPolozaj3 P = Slozi(M, pr.Postava);
    if (pr.Pravokutnik) {
      k.Pravokutnik = true;
      k.Prav.Sredina = {P.O.x, P.O.y};
      k.Prav.a = pr.a * Duljina(P.X);
      k.Prav.b = pr.b * Duljina(P.Y);
      k.Prav.Kut = std::atan2(P.X.y, P.X.x) * 180 / std::numbers::pi;
    }
    if (pr.Krug) {
      k.Krug = true;
      k.Kr = {{P.O.x, P.O.y}, pr.R * Duljina(P.X)};
    }
    return k;
  }
  // otherwise by the vertices of both ends
  std::vector<TV3> t;
  // Both ends of each outline point in M's local frame. The far end adds d·depth before
  // transforming, because d is given in the position's axes.
  for (TT2 p : pr.Obris) {
    t.push_back({p.x, p.y, 0});
    t.push_back(Zbroj(TV3{p.x, p.y, 0}, Puta(d, dubina)));
  }
  TKomad k = IzMreze(t, M, izvor + ", nije okomito istisnuto");
  return k;
}

// Each point of the list must have exactly three coordinates; each is scaled to mm.
void TockeListe(const TIfcCitac& C, const TInstancaStep& L, std::vector<TV3>& Tocke) {
  for (const TStepVrijednost& t : C.ListaAtr(L, 0)) {
    const TAtributi& k = C.Lista(t, L);
    if (k.size() != 3) C.Greska(L, "točka mreže mora imati tri koordinate.");
    Tocke.push_back({C.Broj(k[0], L) * C.Mm, C.Broj(k[1], L) * C.Mm, C.Broj(k[2], L) * C.Mm});
  }
}

// The vertices of the faces of shells, faces and loops, without recursion.
void TockeLjuske(const TIfcCitac& C, const TStepVrijednost& Ref, const TInstancaStep& Od,
                 std::vector<TV3>& Tocke) {
  // Walks from the shell to its faces, their bounds and the polyloops, and appends every loop
  // vertex. A vertex shared by several faces is appended each time; the hull in IzMreze collapses
  // the repeats.
  const TInstancaStep& l =
      C.Ref(Ref, Od, {"IFCCLOSEDSHELL", "IFCOPENSHELL", "IFCCONNECTEDFACESET"});
  for (const TStepVrijednost& f : C.ListaAtr(l, 0)) {
    const TInstancaStep& lice = C.Ref(f, l, {"IFCFACE", "IFCFACESURFACE"});
    for (const TStepVrijednost& g : C.ListaAtr(lice, 0)) {
      const TInstancaStep& granica = C.Ref(g, lice, {"IFCFACEOUTERBOUND", "IFCFACEBOUND"});
      const TInstancaStep& petlja = C.Ref(C.Atr(granica, 1)[0], granica, {"IFCPOLYLOOP"});
      for (const TStepVrijednost& t : C.ListaAtr(petlja, 0)) Tocke.push_back(C.TockaMm(t, petlja));
    }
  }
}

}  // namespace

TTijelo CitajTijelo(TIfcCitac& C, const TStepVrijednost& Prikaz, const TInstancaStep& Proizvod,
                    const TPolozaj3& Postava) {
  TTijelo r;
  // A product without a representation gets an empty body.
  if (Prikaz.Vrsta == svPrazno) return r;
  const TInstancaStep& pds = C.Ref(Prikaz, Proizvod, {"IFCPRODUCTDEFINITIONSHAPE"});
  // the body: the representation called so, else any that holds solids
  std::vector<TStavka> stog;
  std::vector<const TInstancaStep*> prikazi, moguci;
  // Only IFCSHAPEREPRESENTATION entries are considered. The identifier is compared in lower case,
  // so Body and BODY both match. Listed identifiers and the types Curve2D, GeometricCurveSet and
  // BoundingBox are kept out of the fallback candidates.
  for (const TStepVrijednost& v : C.ListaAtr(pds, 2)) {
    const TInstancaStep& sr = C.Ref(v, pds, {});
    if (C.D.Tip(sr) != "IFCSHAPEREPRESENTATION") continue;
    const TAtributi a = C.Atr(sr, 4);
    std::string id = TIfcCitac::Tekst(a[1]), vrsta = TIfcCitac::Tekst(a[2]);
    for (char& z : id) z = static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
    if (id == "body")
      prikazi.push_back(&sr);
    else if (id != "axis" && id != "footprint" && id != "box" && id != "annotation" &&
             vrsta != "Curve2D" && vrsta != "GeometricCurveSet" && vrsta != "BoundingBox")
      moguci.push_back(&sr);
  }
  // With no body representation, every candidate is used. Their items start at depth 0 under the
  // product's placement.
  if (prikazi.empty()) prikazi = moguci;
  for (const TInstancaStep* sr : prikazi)
    for (const TStepVrijednost& v : C.ListaAtr(*sr, 3)) stog.push_back({v, sr, Postava, 0});

  // Depth-first over a stack: the last item pushed is handled first, so the pieces of one
  // representation come out in reverse order.
  while (!stog.empty()) {
    TStavka s = std::move(stog.back());
    stog.pop_back();
    const TInstancaStep& i = C.Ref(s.Ref, *s.Od, {});
    const std::string t(C.D.Tip(i));
    if (t == "IFCEXTRUDEDAREASOLID") {
      r.Komadi.push_back(Istiskivanje(C, i, s.Postava));
    } else if (t == "IFCBOOLEANCLIPPINGRESULT" || t == "IFCBOOLEANRESULT") {
      // Only the first operand (a[1]) is followed, and a note records this. The pushed item ends
      // one level deeper than this one, and nesting past NajvecaDubinaPrikaza is reported.
      const TAtributi a = C.Atr(i, 3);
      stog.push_back({a[1], &i, s.Postava, s.Dubina});
      r.Napomene.push_back("odrezano tijelo (" + t + "): uzeto prvo tijelo");
      if (s.Dubina > NajvecaDubinaPrikaza)
        C.Greska(i, "booleovi rezultati ugniježđeni su preduboko.");
      ++stog.back().Dubina;
    } else if (t == "IFCMAPPEDITEM") {
      if (s.Dubina >= NajvecaDubinaPrikaza)
        C.Greska(i, "preslikani prikazi ugniježđeni su preduboko.");
      // a[0] is the representation map (origin at 0, representation at 1) and a[1] the
      // transformation operator.
      const TAtributi a = C.Atr(i, 2);
      const TInstancaStep& mapa = C.Ref(a[0], i, {"IFCREPRESENTATIONMAP"});
      const TAtributi am = C.Atr(mapa, 2);
      const TPolozaj3 ishodiste = C.Postava(am[0], mapa);
      const TInstancaStep& op = C.Ref(a[1], i,
                                      {"IFCCARTESIANTRANSFORMATIONOPERATOR3D",
                                       "IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM"});
      // Operator attributes: Axis1 at 0, Axis2 at 1, origin at 2, scale at 3, Axis3 at 4; the
      // non-uniform kind adds scales 2 and 3 at 5 and 6.
      const TAtributi ao = C.Atr(op, 5);
      TPolozaj3 cilj;
      cilj.Z = C.Smjer(ao[4], op, {0, 0, 1});
      const TV3 x0 = C.Smjer(ao[0], op, {1, 0, 0});
      // X is Axis1 with its part along Z removed; if nothing remains, the two axes are parallel
      // and this is reported. Y is Z × X, flipped when a given Axis2 points to the other side.
      TV3 x = Razlika(x0, Puta(cilj.Z, Skalarni(x0, cilj.Z)));
      if (Duljina(x) < 1e-9) C.Greska(op, "os x je usporedna s osi z.");
      cilj.X = Puta(x, 1 / Duljina(x));
      cilj.Y = Vektorski(cilj.Z, cilj.X);
      if (ao[1].Vrsta != svPrazno && Skalarni(C.Smjer(ao[1], op, {0, 1, 0}), cilj.Y) < 0)
        cilj.Y = Puta(cilj.Y, -1);
      cilj.O = C.TockaMm(ao[2], op);
      // A missing scale is 1; a missing second or third scale takes the first. Example: scale 2,
      // scale 2 empty and scale 3 = 0.5 give 2, 2, 0.5.
      double sx = ao[3].Vrsta == svPrazno ? 1 : C.Broj(ao[3], op), sy = sx, sz = sx;
      if (C.D.Tip(op) == "IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM" && ao.size() >= 7) {
        if (ao[5].Vrsta != svPrazno) sy = C.Broj(ao[5], op);
        if (ao[6].Vrsta != svPrazno) sz = C.Broj(ao[6], op);
      }
      if (!(sx > 0 && sy > 0 && sz > 0)) C.Greska(op, "mjerilo mora biti veće od nule.");
      cilj.X = Puta(cilj.X, sx);
      cilj.Y = Puta(cilj.Y, sy);
      cilj.Z = Puta(cilj.Z, sz);
      // A point in the mapped representation goes first through the map's origin, then through the
      // operator, then through the enclosing placement, because Slozi(V, U) applies U first.
      const TPolozaj3 m = Slozi(s.Postava, Slozi(cilj, ishodiste));
      const TInstancaStep& sr = C.Ref(am[1], mapa, {"IFCSHAPEREPRESENTATION"});
      for (const TStepVrijednost& v : C.ListaAtr(sr, 3)) stog.push_back({v, &sr, m, s.Dubina + 1});
    } else if (t == "IFCFACETEDBREP" || t == "IFCFACETEDBREPWITHVOIDS") {
      std::vector<TV3> tocke;
      // Only the outer shell, read from the first attribute, supplies vertices.
      TockeLjuske(C, C.Atr(i, 1)[0], i, tocke);
      r.Komadi.push_back(IzMreze(tocke, s.Postava, "IfcFacetedBrep"));
    } else if (t == "IFCSHELLBASEDSURFACEMODEL" || t == "IFCFACEBASEDSURFACEMODEL") {
      std::vector<TV3> tocke;
      // Each shell in the first attribute adds to one shared vertex list, giving a single piece
      // for the whole model.
      for (const TStepVrijednost& v : C.ListaAtr(i, 0)) TockeLjuske(C, v, i, tocke);
      r.Komadi.push_back(IzMreze(tocke, s.Postava,
                                 t == "IFCSHELLBASEDSURFACEMODEL" ? "IfcShellBasedSurfaceModel"
                                                                  : "IfcFaceBasedSurfaceModel"));
    } else if (t == "IFCTRIANGULATEDFACESET" || t == "IFCPOLYGONALFACESET" ||
               t == "IFCTRIANGULATEDIRREGULARNETWORK") {
      std::vector<TV3> tocke;
      // Face sets are read only through their coordinate list; the face indices are not needed for
      // a hull.
      TockeListe(C, C.Ref(C.Atr(i, 1)[0], i, {"IFCCARTESIANPOINTLIST3D"}), tocke);
      r.Komadi.push_back(
          IzMreze(tocke, s.Postava,
                  t == "IFCPOLYGONALFACESET" ? "IfcPolygonalFaceSet" : "IfcTriangulatedFaceSet"));
    } else if (t == "IFCCSGSOLID") {
      // The CSG tree root is pushed one level deeper and handled like any other item, so a boolean
      // root follows its first operand.
      stog.push_back({C.Atr(i, 1)[0], &i, s.Postava, s.Dubina + 1});
    } else {
      r.Napomene.push_back("tijelo " + t + " (#" + std::to_string(i.Broj) + ") se ne čita");
    }
  }
  // Every piece must end with at least three outline points and finite coordinates. A vertical
  // sheet of zero thickness has a two-point hull in plan and is reported.
  for (TKomad& k : r.Komadi) {
    if (k.Obris.size() < 3) C.Greska(Proizvod, "tijelo u tlocrtu nema površine.");
    for (TT2 p : k.Obris)
      if (!std::isfinite(p.x) || !std::isfinite(p.y))
        C.Greska(Proizvod, "koordinata nije konačan broj.");
  }
  return r;
}
