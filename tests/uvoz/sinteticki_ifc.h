// Synthetic IFC floors (IFC2X3 and IFC4) for the tests and the benchmark: a slab
// on a storey, columns of every kind under it and one above, openings and a
// recess, in mm, m or feet, behind a chain of placements.
#pragma once

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

// One column of the synthetic floor. Vrsta picks how Stup writes its body: an extruded rectangle
// or circle, a mapped rectangle, a box mesh, or a rectangular or L-shaped polygon. X and Y give
// its place on the lower storey. Kut turns every kind except Kruzni, which ignores it.
struct TSintStup {
  enum TVrsta { Pravokutni, Kruzni, Preslikani, Mreza, Poligon, LPoligon } Vrsta = Pravokutni;
  std::string Oznaka;
  double X = 0, Y = 0, Kut = 0;  // mm, degrees
  // cx and cy are the sizes of every kind except Kruzni, whose only size is the diameter D; the
  // defaults give a 400 × 400 rectangle.
  double cx = 400, cy = 400, D = 400;
};

// One void in the slab, given by its centre in the upper storey's coordinates: a circle of
// diameter D when Krug is set, otherwise an a × b rectangle.
struct TSintOtvor {
  bool Krug = false;
  double X = 0, Y = 0;  // centre, mm
  double a = 600, b = 400, D = 300;
  bool Udubljenje = false;  // half the slab deep
};

// The whole synthetic model. Every length here is in millimetres; TSintPisac converts to the
// chosen unit only when it writes.
struct TSintKat {
  bool Ifc4 = true;
  // Picks the file's length unit; the writer divides each length by 1, 1000 or 304.8 for
  // millimetres, metres or feet.
  enum { Milimetri, Metri, Stope } Jedinice = Milimetri;
  // Slab outline in the upper storey's coordinates, given open: the writer repeats the first point
  // itself to close it. It must be nonempty, since Tekst reads its first point.
  std::vector<std::pair<double, double>> Obris{{0, 0}, {12000, 0}, {12000, 8000}, {0, 8000}};
  // Slab thickness; the lower columns are Kota − h high, so they meet the slab's underside.
  double h = 250;
  double Kota = 3000;                    // the storey of the slab; the slab's top lies on it
  double PomakX = 1000, PomakY = -2000;  // the site's placement
  std::vector<TSintStup> Stupci;
  std::vector<TSintOtvor> Otvori;
  // A grid (IfcGrid) in the building's coordinates: axes along y at these x (the U
  // axes), along x at these y (the V axes), each with its tag.
  std::vector<std::pair<std::string, double>> OsiX, OsiY;
};

// Writes a TSintKat as STEP text. E appends one numbered entity to s_ and returns its number, so
// each entity refers only to numbers already written. The helpers therefore build from the leaves
// up: points, placements, profiles, solids, representations, then products. Lengths pass through
// L, which converts them from millimetres to the file unit.
class TSintPisac {
 public:
  explicit TSintPisac(const TSintKat& K) : k_(K) {
    // Millimetres per file unit: in metres 12000 mm is written as "12.", and in feet 304.8 mm is
    // written as "1.".
    jed_ = K.Jedinice == TSintKat::Metri ? 1000 : K.Jedinice == TSintKat::Stope ? 304.8 : 1;
  }

  // Writes the header for the chosen schema, then units, context and project, and the placement
  // chain. Next come the slab, the lower columns, one upper column, the openings and the optional
  // grid. Last come one containment relation per storey and the footer. Both storeys hang from the
  // building placement, which hangs from the site's, so every product's world position carries the
  // (PomakX, PomakY) shift.
  std::string Tekst() {
    s_ = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
         "FILE_NAME('sint.ifc','2024-01-01T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('" +
         std::string(k_.Ifc4 ? "IFC4" : "IFC2X3") + "'));\nENDSEC;\nDATA;\n";
    // Written before the project, so the project can refer to the unit assignment by its number.
    const int jedinice = Jedinice();
    const int kontekst =
        E("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05," + Postava3(0, 0, 0, 0) + ",$)");
    const int projekt = E("IFCPROJECT('0000000000000000000001',$,'P',$,$,$,$,(#" + N(kontekst) +
                          "),#" + N(jedinice) + ")");
    (void)projekt;
    // Kept for Oblik, which names it in every shape representation; it must be set before the
    // first Oblik call below.
    kontekst_ = kontekst;
    // The site is shifted by (PomakX, PomakY), the building and lower storey sit at zero under it,
    // and the upper storey is raised by Kota. With the defaults the upper storey's origin lies at
    // (1000, −2000, 3000).
    const int lSite = E("IFCLOCALPLACEMENT($," + Postava3(k_.PomakX, k_.PomakY, 0, 0) + ")");
    const int lZgrada = E("IFCLOCALPLACEMENT(#" + N(lSite) + "," + Postava3(0, 0, 0, 0) + ")");
    const int lDolje = E("IFCLOCALPLACEMENT(#" + N(lZgrada) + "," + Postava3(0, 0, 0, 0) + ")");
    const int lGore =
        E("IFCLOCALPLACEMENT(#" + N(lZgrada) + "," + Postava3(0, 0, k_.Kota, 0) + ")");
    const int dolje = E("IFCBUILDINGSTOREY('0000000000000000000010',$,'Prizemlje',$,$,#" +
                        N(lDolje) + ",$,$,.ELEMENT.,0.)");
    // The storey's elevation is written in file units, e.g. "3." in metres.
    const int gore = E("IFCBUILDINGSTOREY('0000000000000000000011',$,'Kat 1',$,$,#" + N(lGore) +
                       ",$,$,.ELEMENT.," + L(k_.Kota) + ")");

    // the slab: its top on the upper storey
    std::string tocke;
    // Each outline point becomes its own point entity. The first point is then written once more
    // as a separate entity to close the polyline, so four corners give five points.
    for (const auto& [x, y] : k_.Obris)
      tocke += std::string(tocke.empty() ? "" : ",") + "#" + N(Tocka2(x, y));
    const int prvi = Tocka2(k_.Obris[0].first, k_.Obris[0].second);
    const int polilinija = E("IFCPOLYLINE((" + tocke + ",#" + N(prvi) + "))");
    const int profil = E("IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#" + N(polilinija) + ")");
    // The slab gets its own placement at the upper storey's origin and is extruded from z = −h by
    // h. Its top therefore lies on the storey and its bottom at Kota − h, 3000 and 2750 with the
    // defaults.
    const int ploca = E("IFCSLAB('0000000000000000000100',$,'Ploča 1',$,$,#" +
                        N(E("IFCLOCALPLACEMENT(#" + N(lGore) + "," + Postava3(0, 0, 0, 0) + ")")) +
                        ",#" + N(Oblik(Istisnuto(profil, 0, 0, -k_.h, 0, k_.h))) + ",$,.FLOOR.)");
    // Elements to be contained in the upper and the lower storey respectively.
    std::vector<int> uGornjoj{ploca}, uDonjoj;
    // Each lower column stands at z = 0 on the lower storey and reaches the slab's underside; i
    // becomes the number in its GUID.
    for (std::size_t i = 0; i < k_.Stupci.size(); ++i)
      uDonjoj.push_back(Stup(k_.Stupci[i], lDolje, k_.Kota - k_.h, i));
    // a column of the storey above, standing on the slab: never under it
    TSintStup iznad;
    iznad.Oznaka = "GORE";
    iznad.X = 100000;
    iznad.Y = 0;
    if (!k_.Stupci.empty())
      iznad = k_.Stupci[0], iznad.Oznaka = "GORE", iznad.Vrsta = TSintStup::Pravokutni;
    // It is 3000 high from the upper storey. Number 1000000 keeps its GUID apart from the lower
    // columns' numbers 0 … n−1.
    uGornjoj.push_back(Stup(iznad, lGore, 3000, 1000000));
    // Each opening voids the slab and is placed relative to the upper storey.
    for (std::size_t i = 0; i < k_.Otvori.size(); ++i) Otvor(k_.Otvori[i], ploca, lGore, i);
    // The grid is written only when some axis is given, and it goes on the lower storey.
    if (!k_.OsiX.empty() || !k_.OsiY.empty()) uDonjoj.push_back(Mreza(lZgrada));
    Sadrzi(dolje, uDonjoj);
    Sadrzi(gore, uGornjoj);
    s_ += "ENDSEC;\nEND-ISO-10303-21;\n";
    return std::move(s_);
  }

 private:
  // Refers to the caller's model, which must outlive the writer.
  const TSintKat& k_;
  double jed_ = 1;
  // Number of the last entity written; E increments first, so the first entity is #1.
  int n_ = 0;
  int kontekst_ = 0;
  std::string s_;

  static std::string N(int i) { return std::to_string(i); }
  // Formats a real the way STEP wants it, always with a decimal point. to_chars gives the shortest
  // exact form, then "3" becomes "3.", "1e-05" becomes "1.E-05" and "0.5" stays "0.5".
  static std::string R(double v) {
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v);
    std::string s(b, r.ptr);
    if (s.find_first_of(".e") == std::string::npos) s += ".";
    for (char& z : s)
      if (z == 'e') z = 'E';
    if (s.find('E') != std::string::npos && s.find('.') == std::string::npos)
      s.insert(s.find('E'), ".");
    return s;
  }
  std::string L(double mm) const { return R(mm / jed_); }
  // Appends "#n=t;" with the next number and returns that number for later references.
  int E(const std::string& t) {
    s_ += "#" + N(++n_) + "=" + t + ";\n";
    return n_;
  }
  int Tocka2(double x, double y) { return E("IFCCARTESIANPOINT((" + L(x) + "," + L(y) + "))"); }
  int Tocka3(double x, double y, double z) {
    return E("IFCCARTESIANPOINT((" + L(x) + "," + L(y) + "," + L(z) + "))");
  }
  // Writes a point and an axis placement, and returns "#id" to embed in the caller's entity. At
  // Kut 0 both directions stay unset. Otherwise Z stays up and the x axis is turned about it: Kut
  // 30 gives the reference direction (0.866…, 0.5, 0).
  std::string Postava3(double x, double y, double z, double Kut) {
    const int t = Tocka3(x, y, z);
    if (Kut == 0) return "#" + N(E("IFCAXIS2PLACEMENT3D(#" + N(t) + ",$,$)"));
    const double f = Kut * std::numbers::pi / 180;
    const int os = E("IFCDIRECTION((0.,0.,1.))");
    const int ref = E("IFCDIRECTION((" + R(std::cos(f)) + "," + R(std::sin(f)) + ",0.))");
    return "#" + N(E("IFCAXIS2PLACEMENT3D(#" + N(t) + ",#" + N(os) + ",#" + N(ref) + ")"));
  }
  // Makes a solid from the profile, placed at (x, y, z), turned by Kut and extruded by Dubina
  // along the placement's +Z. A fresh direction entity is written for each solid.
  int Istisnuto(int Profil, double x, double y, double z, double Kut, double Dubina) {
    const int smjer = E("IFCDIRECTION((0.,0.,1.))");
    return E("IFCEXTRUDEDAREASOLID(#" + N(Profil) + "," + Postava3(x, y, z, Kut) + ",#" + N(smjer) +
             "," + L(Dubina) + ")");
  }
  // Wraps one item in a 'Body' representation of the stored context, labelled Vrsta, and returns
  // the product definition shape that products refer to.
  int Oblik(int Tijelo, const char* Vrsta = "SweptSolid") {
    const int sr = E("IFCSHAPEREPRESENTATION(#" + N(kontekst_) + ",'Body','" + Vrsta + "',(#" +
                     N(Tijelo) + "))");
    return E("IFCPRODUCTDEFINITIONSHAPE($,$,(#" + N(sr) + "))");
  }
  // Both profiles are centred on their own origin; Krug writes the radius D / 2.
  int Pravokutnik(double a, double b) {
    const int p2 = E("IFCAXIS2PLACEMENT2D(#" + N(Tocka2(0, 0)) + ",$)");
    return E("IFCRECTANGLEPROFILEDEF(.AREA.,$,#" + N(p2) + "," + L(a) + "," + L(b) + ")");
  }
  int Krug(double D) {
    const int p2 = E("IFCAXIS2PLACEMENT2D(#" + N(Tocka2(0, 0)) + ",$)");
    return E("IFCCIRCLEPROFILEDEF(.AREA.,$,#" + N(p2) + "," + L(D / 2) + ")");
  }
  // Builds a closed profile through T, which must be nonempty. In IFC4 the points go into one
  // list, and a single line index runs through them and back to the first, e.g. (1,2,3,4,1) for
  // four points. In IFC2X3 a polyline is written instead, with the first point repeated as a new
  // entity.
  int Poligon(const std::vector<std::pair<double, double>>& T) {
    if (k_.Ifc4) {
      std::string l, ind;
      for (std::size_t i = 0; i < T.size(); ++i) {
        l += std::string(i ? "," : "") + "(" + L(T[i].first) + "," + L(T[i].second) + ")";
        ind += std::to_string(i + 1) + ",";
      }
      const int lista = E("IFCCARTESIANPOINTLIST2D((" + l + "))");
      const int k = E("IFCINDEXEDPOLYCURVE(#" + N(lista) + ",(IFCLINEINDEX((" + ind + "1))),.F.)");
      return E("IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#" + N(k) + ")");
    }
    std::string t;
    for (const auto& [x, y] : T) t += "#" + N(Tocka2(x, y)) + ",";
    const int k = E("IFCPOLYLINE((" + t + "#" + N(Tocka2(T[0].first, T[0].second)) + "))");
    return E("IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#" + N(k) + ")");
  }
  // A box mesh cx × cy × H, turned by Kut, centred on (0, 0), from z = 0.
  int Kutija(double cx, double cy, double H, double Kut) {
    const double f = Kut * std::numbers::pi / 180, c = std::cos(f), s = std::sin(f);
    double v[8][3];
    // Vertex i takes its x side from bit 0, its y side from bit 1 and its height from bit 2. For
    // example, i = 5 is (+cx/2, −cy/2) at the top, before the turn by Kut.
    for (int i = 0; i < 8; ++i) {
      const double x = (i & 1 ? 0.5 : -0.5) * cx, y = (i & 2 ? 0.5 : -0.5) * cy;
      v[i][0] = c * x - s * y;
      v[i][1] = s * x + c * y;
      v[i][2] = i & 4 ? H : 0;
    }
    // The six quads are the bottom, the top, and the −y, +y, −x and +x sides, each ordered so its
    // normal points out of the box.
    static const int lica[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                   {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    if (k_.Ifc4) {
      std::string l, ind;
      for (int i = 0; i < 8; ++i)
        l += std::string(i ? "," : "") + "(" + L(v[i][0]) + "," + L(v[i][1]) + "," + L(v[i][2]) +
             ")";
      // Each quad (q0, q1, q2, q3) is split into the triangles (q0, q1, q2) and (q0, q2, q3), with
      // indices counted from 1, giving 12 triangles.
      for (int f6 = 0; f6 < 6; ++f6) {
        const int* q = lica[f6];
        ind += std::string(f6 ? "," : "") + "(" + N(q[0] + 1) + "," + N(q[1] + 1) + "," +
               N(q[2] + 1) + "),(" + N(q[0] + 1) + "," + N(q[2] + 1) + "," + N(q[3] + 1) + ")";
      }
      const int lista = E("IFCCARTESIANPOINTLIST3D((" + l + "))");
      return E("IFCTRIANGULATEDFACESET(#" + N(lista) + ",$,.T.,(" + ind + "),$)");
    }
    // In IFC2X3 the same quads become polyloop faces of one closed shell, all sharing the eight
    // point entities.
    int t[8];
    for (int i = 0; i < 8; ++i) t[i] = Tocka3(v[i][0], v[i][1], v[i][2]);
    std::string lf;
    for (int f6 = 0; f6 < 6; ++f6) {
      const int* q = lica[f6];
      const int petlja = E("IFCPOLYLOOP((#" + N(t[q[0]]) + ",#" + N(t[q[1]]) + ",#" + N(t[q[2]]) +
                           ",#" + N(t[q[3]]) + "))");
      const int granica = E("IFCFACEOUTERBOUND(#" + N(petlja) + ",.T.)");
      lf += std::string(f6 ? "," : "") + "#" + N(E("IFCFACE((#" + N(granica) + "))"));
    }
    const int ljuska = E("IFCCLOSEDSHELL((" + lf + "))");
    return E("IFCFACETEDBREP(#" + N(ljuska) + ")");
  }

  // Writes one column relative to placement Rel, with body height H, and returns its number.
  // Oznaka goes into both the name "Stup …" and the tag. IFC4 gets one more trailing unset
  // attribute.
  int Stup(const TSintStup& S, int Rel, double H, std::size_t i) {
    int pds = 0;
    int pl = 0;
    // A placement at (x, y, 0) under Rel, turned by kut.
    const auto mjesto = [&](double x, double y, double kut) {
      return E("IFCLOCALPLACEMENT(#" + N(Rel) + "," + Postava3(x, y, 0, kut) + ")");
    };
    switch (S.Vrsta) {
      // The rectangle stays unturned and the placement carries Kut.
      case TSintStup::Pravokutni:
        pl = mjesto(S.X, S.Y, S.Kut);
        pds = Oblik(Istisnuto(Pravokutnik(S.cx, S.cy), 0, 0, 0, 0, H));
        break;
      case TSintStup::Kruzni:
        pl = mjesto(S.X, S.Y, 0);
        pds = Oblik(Istisnuto(Krug(S.D), 0, 0, 0, 0, H));
        break;
      case TSintStup::Poligon:
      // Here the placement stays unturned and Kut is baked into the profile's points instead.
      case TSintStup::LPoligon: {
        // the profile turned within the column's own unturned placement
        const double f = S.Kut * std::numbers::pi / 180, c = std::cos(f), s = std::sin(f);
        std::vector<std::pair<double, double>> t;
        const double a = S.cx / 2, b = S.cy / 2;
        std::vector<std::pair<double, double>> o{{-a, -b}, {a, -b}, {a, b}, {-a, b}};
        // The rectangle with its +x, +y quarter cut away. For cx 600 and cy 400 the points are
        // (−300,−200), (300,−200), (300,0), (0,0), (0,200), (−300,200).
        if (S.Vrsta == TSintStup::LPoligon)
          o = {{-a, -b}, {a, -b}, {a, 0}, {0, 0}, {0, b}, {-a, b}};
        for (auto [x, y] : o) t.push_back({c * x - s * y, s * x + c * y});
        pl = mjesto(S.X, S.Y, 0);
        pds = Oblik(Istisnuto(Poligon(t), 0, 0, 0, 0, H));
        break;
      }
      case TSintStup::Mreza:
        // The placement stays unturned; Kutija turns the mesh's vertices by Kut.
        pl = mjesto(S.X, S.Y, 0);
        pds = Oblik(Kutija(S.cx, S.cy, H, S.Kut), k_.Ifc4 ? "Tessellation" : "Brep");
        break;
      case TSintStup::Preslikani: {
        // a shared column type at the origin, placed by the mapping's operator
        const int tijelo = Istisnuto(Pravokutnik(S.cx, S.cy), 0, 0, 0, 0, H);
        const int sr = E("IFCSHAPEREPRESENTATION(#" + N(kontekst_) + ",'Body','SweptSolid',(#" +
                         N(tijelo) + "))");
        const int mapa = E("IFCREPRESENTATIONMAP(" + Postava3(0, 0, 0, 0) + ",#" + N(sr) + ")");
        const double f = S.Kut * std::numbers::pi / 180;
        const int os = E("IFCDIRECTION((" + R(std::cos(f)) + "," + R(std::sin(f)) + ",0.))");
        const int op = E("IFCCARTESIANTRANSFORMATIONOPERATOR3D(#" + N(os) + ",$,#" +
                         N(Tocka3(500, -300, 0)) + ",1.,$)");
        const int mi = E("IFCMAPPEDITEM(#" + N(mapa) + ",#" + N(op) + ")");
        pl = mjesto(S.X - 500, S.Y + 300, 0);
        pds = Oblik(mi, "MappedRepresentation");
        break;
      }
    }
    // The index, zero-padded, after "C": i = 7 gives "C" followed by nineteen zeros and "7".
    const std::string guid =
        "C" + std::string(20 - std::to_string(i).size(), '0') + std::to_string(i);
    const std::string kraj = k_.Ifc4 ? ",$)" : ")";
    return E("IFCCOLUMN('" + guid + "',$,'Stup " + S.Oznaka + "',$,$,#" + N(pl) + ",#" + N(pds) +
             ",'" + S.Oznaka + "'" + kraj);
  }

  // Writes one opening element and the relation that voids Ploca with it. The body carries the
  // offset (X, Y); the opening's own placement is the upper storey's origin.
  void Otvor(const TSintOtvor& O, int Ploca, int LGore, std::size_t i) {
    // A through opening runs from 50 below the slab's bottom to 50 above its top, −300 to 50 for h
    // = 250. A recess covers only the top half, −125 to 0.
    const double dno = O.Udubljenje ? -k_.h / 2 : -k_.h - 50,
                 dubina = O.Udubljenje ? k_.h / 2 : k_.h + 100;
    // A rectangular opening is written as a four-point polygon, not as a rectangle profile.
    const int tijelo = O.Krug ? Istisnuto(Krug(O.D), O.X, O.Y, dno, 0, dubina)
                              : Istisnuto(Poligon({{-O.a / 2, -O.b / 2},
                                                   {O.a / 2, -O.b / 2},
                                                   {O.a / 2, O.b / 2},
                                                   {-O.a / 2, O.b / 2}}),
                                          O.X, O.Y, dno, 0, dubina);
    const int pl = E("IFCLOCALPLACEMENT(#" + N(LGore) + "," + Postava3(0, 0, 0, 0) + ")");
    const std::string guid =
        "O" + std::string(20 - std::to_string(i).size(), '0') + std::to_string(i);
    // Only IFC4 gets the predefined type, .RECESS. or .OPENING..
    const std::string vrsta = k_.Ifc4 ? (O.Udubljenje ? ",.RECESS.)" : ",.OPENING.)") : ")";
    const int o = E("IFCOPENINGELEMENT('" + guid + "',$,'Otvor',$,$,#" + N(pl) + ",#" +
                    N(Oblik(tijelo)) + ",$" + vrsta);
    // The relation reuses the opening's GUID, with "V" in place of "O".
    E("IFCRELVOIDSELEMENT('V" + guid.substr(1) + "',$,$,$,#" + N(Ploca) + ",#" + N(o) + ")");
  }

  // Writes the grid under Rel at zero, so its axes lie in the building's coordinates. Each axis is
  // a two-point polyline from −5000 to 20000 along the other coordinate: a U axis at x = v runs
  // along y, and a V axis at y = v runs along x.
  int Mreza(int Rel) {
    const auto osi = [&](const std::vector<std::pair<std::string, double>>& O, bool uzY) {
      std::string l;
      for (const auto& [oznaka, v] : O) {
        const int a = uzY ? Tocka2(v, -5000) : Tocka2(-5000, v);
        const int b = uzY ? Tocka2(v, 20000) : Tocka2(20000, v);
        const int k = E("IFCPOLYLINE((#" + N(a) + ",#" + N(b) + "))");
        l += std::string(l.empty() ? "" : ",") + "#" + N(E("IFCGRIDAXIS('" + oznaka + "',#" + N(k) + ",.T.)"));
      }
      return l;
    };
    const std::string u = osi(k_.OsiX, true), v = osi(k_.OsiY, false);
    const int pl = E("IFCLOCALPLACEMENT(#" + N(Rel) + "," + Postava3(0, 0, 0, 0) + ")");
    return E("IFCGRID('G000000000000000000001',$,'Mreža',$,$,#" + N(pl) + ",$,(" + u + "),(" + v +
             "),$" + (k_.Ifc4 ? ",$)" : ")"));
  }

  // Writes one containment relation per storey listing its elements; the GUID is "R" followed by
  // the storey's entity number.
  void Sadrzi(int Etaza, const std::vector<int>& Elementi) {
    std::string l;
    for (int e : Elementi) l += std::string(l.empty() ? "" : ",") + "#" + N(e);
    E("IFCRELCONTAINEDINSPATIALSTRUCTURE('R" + std::to_string(Etaza) + "',$,$,$,(" + l + "),#" +
      N(Etaza) + ")");
  }

  // Writes the length unit chosen by Jedinice and radians for angles, then returns the unit
  // assignment that the project refers to. Feet are written as a conversion-based unit of 0.3048
  // m.
  int Jedinice() {
    int duljina = 0;
    if (k_.Jedinice == TSintKat::Milimetri)
      duljina = E("IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)");
    if (k_.Jedinice == TSintKat::Metri) duljina = E("IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)");
    if (k_.Jedinice == TSintKat::Stope) {
      const int m = E("IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)");
      const int mj = E("IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(0.3048),#" + N(m) + ")");
      const int dim = E("IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0)");
      duljina = E("IFCCONVERSIONBASEDUNIT(#" + N(dim) + ",.LENGTHUNIT.,'FOOT',#" + N(mj) + ")");
    }
    const int kut = E("IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)");
    return E("IFCUNITASSIGNMENT((#" + N(duljina) + ",#" + N(kut) + "))");
  }
};

// The writer refers to K only while this call runs.
inline std::string SintetickiIfc(const TSintKat& K) { return TSintPisac(K).Tekst(); }
