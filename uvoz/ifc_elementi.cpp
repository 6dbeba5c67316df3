/*
 * Reads the slabs and columns of an indexed STEP model into TIfcModel. ZaSvakiElement walks every
 * instance of the listed types, reads its first eight attributes and passes them to a per-kind
 * lambda. Any std::runtime_error raised while reading one element is recorded in M.Preskoceno with
 * the element's description, and the walk goes on. A slab keeps its body piece of largest area,
 * and its profile voids and related openings are sorted into through-openings or recesses by
 * height. A column's plan is classified as rectangle or circle, or approximated by the smaller
 * enclosing shape.
 */
#include "uvoz/ifc_elementi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/tekst/format_broj.h"

namespace {

// The element itself is looked up before its parents. A storey number passed in therefore yields
// that storey's own name, and an element with no path to a named storey yields "".
std::string Etaza(const TVeze& V, const TImenaEtaza& Etaze, std::uint64_t Broj) {
  // up through containment and aggregation; a cycle ends at the step limit
  for (int korak = 0; korak < 64; ++korak) {
    if (const auto e = Etaze.find(Broj); e != Etaze.end()) return e->second;
    const auto n = V.Nadredeni.find(Broj);
    if (n == V.Nadredeni.end()) return "";
    Broj = n->second;
  }
  return "";
}

// BrojTipa returning 0 counts as absent, so names that never occur in the file are dropped. The
// list may come back empty, and then nothing matches.
std::vector<std::uint32_t> Tipovi(const TIfcCitac& C,
                                  std::initializer_list<std::string_view> Imena) {
  std::vector<std::uint32_t> r;
  for (std::string_view i : Imena)
    if (const std::uint32_t t = C.D.BrojTipa(i)) r.push_back(t);
  return r;
}

bool Ima(const std::vector<std::uint32_t>& T, std::uint32_t t) {
  return std::find(T.begin(), T.end(), t) != T.end();
}

// Yields "" when the index is past the end or the attribute is not an enumeration. Callers can
// compare the result directly without checking the attribute count first.
std::string Enum(const TAtributi& a, std::size_t i) {
  return i < a.size() && a[i].Vrsta == svEnum ? a[i].Tekst : "";
}

// One TIfcOtvor is produced per body piece of each opening. A number with no instance is only
// noted on the slab. An opening whose reading throws is listed in M.Preskoceno under its Name,
// when that was read.
void Otvori(TIfcCitac& C, TIfcModel& M, TIfcPloca& P, const std::vector<std::uint64_t>& Brojevi) {
  for (const std::uint64_t b : Brojevi) {
    const TInstancaStep* oi = C.D.Nadji(b);
    if (!oi) {
      P.Napomene.push_back("otvor #" + std::to_string(b) + " ne postoji u datoteci");
      continue;
    }
    std::string ime;
    try {
      const TAtributi a = C.Atr(*oi, 8);
      // ime is set before the geometry is read, so a later failure still names the opening in the
      // skipped entry.
      ime = TIfcCitac::Tekst(a[2]);
      // A RECESS opening goes to Udubljenja even when it spans the whole thickness.
      const bool udubljenje = Enum(a, 8) == "RECESS";
      const TPolozaj3 po = C.ObjektnaPostava(a[5], *oi);
      const TTijelo t = CitajTijelo(C, a[6], *oi, po);
      if (t.Komadi.empty()) throw std::runtime_error("otvor nema tijela koje se čita.");
      for (const TKomad& k : t.Komadi) {
        TIfcOtvor o;
        o.Guid = TIfcCitac::Tekst(a[0]);
        o.Ime = ime;
        o.Dno = k.Dno;
        o.Vrh = k.Vrh;
        o.Izvor = k.Izvor + (k.Priblizno ? " (približno)" : "");
        if (k.Krug) {
          o.Krug = true;
          o.Sredina = k.Kr.Sredina;
          o.D = 2 * k.Kr.R;
        } else {
          o.Obris = k.Obris;
        }
        // A piece that stays above or below the slab, with a 1 mm tolerance, is skipped. For
        // example, with the slab at 0..250, a piece at 250..400 has Dno 250 > 249.
        if (k.Vrh < P.Dno + 1 || k.Dno > P.Vrh - 1) {
          M.Preskoceno.push_back({OpisElementa(C, *oi, ime), "otvor ne siječe ploču po visini"});
          continue;
        }
        // The piece counts as through when it spans the full thickness within 1 mm. With the slab
        // at 0..250, a piece at -10..260 is through, while 100..260 is a recess.
        const bool kroz = k.Dno <= P.Dno + 1 && k.Vrh >= P.Vrh - 1;
        (kroz && !udubljenje ? P.Otvori : P.Udubljenja).push_back(std::move(o));
      }
    } catch (const std::runtime_error& e) {
      M.Preskoceno.push_back({OpisElementa(C, *oi, ime), e.what()});
    }
  }
}

// Citaj(instance, attributes) for each element of the types; one that fails is
// listed as skipped with the reason, and the reading goes on.
template <typename F>
void ZaSvakiElement(TIfcCitac& C, TIfcModel& M, std::initializer_list<std::string_view> Imena,
                    F Citaj) {
  const auto tipovi = Tipovi(C, Imena);
  for (const TInstancaStep& i : C.D.Instance()) {
    if (!Ima(tipovi, i.Tip)) continue;
    std::string ime;
    try {
      const TAtributi a = C.Atr(i, 8);
      // The name is taken before Citaj runs, so a throw inside the lambda still identifies the
      // element.
      ime = TIfcCitac::Tekst(a[2]);
      Citaj(i, a);
    } catch (const std::runtime_error& e) {
      M.Preskoceno.push_back({OpisElementa(C, i, ime), e.what()});
    }
  }
}

// Builds the message from the body's notes. For example, notes N1 and N2 give "ploča nema tijela
// koje se čita; N1; N2.". Thrown inside ZaSvakiElement, it lands in Preskoceno.
[[noreturn]] void BezTijela(const std::string& Sto, const TTijelo& T) {
  std::string r = Sto + " nema tijela koje se čita";
  for (const std::string& n : T.Napomene) r += "; " + n;
  throw std::runtime_error(r + ".");
}

// Brings the angle into (-45, 45] by 90° steps, swapping the sides at each step so the rectangle
// stays the same. For example, Kut 100 with cx 300 and cy 500 becomes Kut 10 with cx 500 and cy
// 300.
void Kut45(TIfcStup& S) {
  while (S.Kut > 45 + 1e-9) S.Kut -= 90, std::swap(S.cx, S.cy);
  while (S.Kut <= -45 + 1e-9) S.Kut += 90, std::swap(S.cx, S.cy);
  // Snaps rounding residue to exactly zero.
  if (std::abs(S.Kut) < 1e-9) S.Kut = 0;
}

}  // namespace

std::string OpisElementa(const TIfcCitac& C, const TInstancaStep& I, const std::string& Ime) {
  const std::string_view t = C.D.Tip(I);
  // IFCCOLUMN -> IfcColumn for the usual ones
  static const char* const imena[] = {"IfcSlab",
                                      "IfcColumn",
                                      "IfcOpeningElement",
                                      "IfcBuildingStorey",
                                      "IfcSlabStandardCase",
                                      "IfcColumnStandardCase",
                                      "IfcOpeningStandardCase",
                                      "IfcSlabElementedCase"};
  std::string s(t);
  // STEP type names are upper case. Listed types get IFC's mixed case back by comparing
  // upper-cased copies of their names, and any other type keeps the file's spelling.
  for (const char* i : imena) {
    std::string v(i);
    for (char& z : v) z = static_cast<char>(std::toupper(static_cast<unsigned char>(z)));
    if (v == t) s = i;
  }
  // The quoted name appears only when it is non-empty.
  return s + (Ime.empty() ? "" : " \"" + Ime + "\"") + " #" + std::to_string(I.Broj);
}

void CitajPloce(TIfcCitac& C, TIfcModel& M, const TVeze& V, const TImenaEtaza& Etaze) {
  ZaSvakiElement(
      C, M, {"IFCSLAB", "IFCSLABSTANDARDCASE", "IFCSLABELEMENTEDCASE"},
      [&](const TInstancaStep& i, const TAtributi& a) {
        TIfcPloca p;
        p.Broj = i.Broj;
        p.Guid = TIfcCitac::Tekst(a[0]);
        p.Ime = TIfcCitac::Tekst(a[2]);
        p.Vrsta = Enum(a, 8);
        p.Etaza = Etaza(V, Etaze, i.Broj);
        const TPolozaj3 pp = C.ObjektnaPostava(a[5], i);
        const TTijelo t = CitajTijelo(C, a[6], i, pp);
        if (t.Komadi.empty()) BezTijela("ploča", t);
        p.Napomene = t.Napomene;
        // Compares absolute areas, so winding does not matter. Among equal areas, max_element
        // keeps the first piece.
        const auto najveci = std::max_element(
            t.Komadi.begin(), t.Komadi.end(), [](const TKomad& x, const TKomad& y) {
              return std::abs(Povrsina(x.Obris)) < std::abs(Povrsina(y.Obris));
            });
        if (t.Komadi.size() > 1)
          p.Napomene.push_back(std::to_string(t.Komadi.size()) +
                               " tijela: uzeto ono najveće površine");
        const TKomad& k = *najveci;
        // Throwing here moves the whole slab to Preskoceno, openings included.
        if (!k.Vodoravno)
          throw std::runtime_error(
              "ploča nije vodoravna (gornja ili donja ploha nije ravnina stalne visine).");
        p.Obris = k.Obris;
        p.Dno = k.Dno;
        p.Vrh = k.Vrh;
        p.h = k.Vrh - k.Dno;
        p.Izvor = k.Izvor;
        if (k.Priblizno) {
          p.Priblizno = true;
          p.Napomene.push_back("obris je konveksna ovojnica tijela, debljina iz njegove visine");
        }
        // Each profile void becomes an opening through the full slab thickness, in the reversed
        // vertex order of the piece's void.
        for (const auto& s : k.Supljine) {
          TIfcOtvor o;
          o.Obris = s;
          std::reverse(o.Obris.begin(), o.Obris.end());
          o.Dno = p.Dno;
          o.Vrh = p.Vrh;
          o.Izvor = "šupljina profila ploče";
          p.Otvori.push_back(std::move(o));
        }
        // Openings tied to the slab through the void relations are read after the profile voids
        // and appended behind them.
        if (const auto o = V.Otvori.find(i.Broj); o != V.Otvori.end()) Otvori(C, M, p, o->second);
        M.Ploce.push_back(std::move(p));
      });
}

void CitajStupce(TIfcCitac& C, TIfcModel& M, const TVeze& V, const TImenaEtaza& Etaze) {
  ZaSvakiElement(
      C, M, {"IFCCOLUMN", "IFCCOLUMNSTANDARDCASE"},
      [&](const TInstancaStep& i, const TAtributi& a) {
        TIfcStup s;
        s.Broj = i.Broj;
        s.Guid = TIfcCitac::Tekst(a[0]);
        s.Ime = TIfcCitac::Tekst(a[2]);
        s.Oznaka = TIfcCitac::Tekst(a[7]);
        s.Etaza = Etaza(V, Etaze, i.Broj);
        const TTijelo t = CitajTijelo(C, a[6], i, C.ObjektnaPostava(a[5], i));
        if (t.Komadi.empty()) BezTijela("stup", t);
        s.Napomene = t.Napomene;
        // Starting at the extremes lets the min/max over the pieces give the overall span. At
        // least one piece is guaranteed by the check above.
        s.Dno = 1e300;
        s.Vrh = -1e300;
        // Every piece's outline is gathered for the hull used when no exact shape applies.
        std::vector<TT2> sve;
        for (const TKomad& k : t.Komadi) {
          s.Dno = std::min(s.Dno, k.Dno);
          s.Vrh = std::max(s.Vrh, k.Vrh);
          sve.insert(sve.end(), k.Obris.begin(), k.Obris.end());
        }
        const TKomad& k = t.Komadi[0];
        TPravokutnik pr;
        // Exact shapes are tried in order: the reader's rectangle, its circle, then a polygon that
        // JePravokutnik accepts with tolerance 0.5. Anything else, including several pieces, is
        // approximated.
        if (t.Komadi.size() == 1 && !k.Priblizno && k.Pravokutnik) {
          s.Oblik = ioPravokutni;
          s.Polozaj = k.Prav.Sredina;
          s.cx = k.Prav.a;
          s.cy = k.Prav.b;
          s.Kut = k.Prav.Kut;
          s.Izvor = k.Izvor;
          s.Tlocrt = k.Obris;
        } else if (t.Komadi.size() == 1 && !k.Priblizno && k.Krug) {
          s.Oblik = ioKruzni;
          s.Polozaj = k.Kr.Sredina;
          s.D = 2 * k.Kr.R;
          s.Izvor = k.Izvor;
          s.Tlocrt = k.Obris;
        } else if (t.Komadi.size() == 1 && !k.Priblizno && JePravokutnik(k.Obris, 0.5, pr)) {
          s.Oblik = ioPravokutni;
          s.Polozaj = pr.Sredina;
          s.cx = pr.a;
          s.cy = pr.b;
          s.Kut = pr.Kut;
          s.Izvor = k.Izvor + ", pravokutni poligon";
          s.Tlocrt = k.Obris;
        } else {
          s.Tlocrt = KonveksnaOvojnica(sve);
          const TPravokutnik r = NajmanjiPravokutnik(s.Tlocrt);
          const TKrug kr = NajmanjiKrug(s.Tlocrt);
          s.Priblizno = true;
          s.Izvor = t.Komadi.size() == 1 ? k.Izvor : std::to_string(t.Komadi.size()) + " tijela";
          // Picks whichever enclosing shape has the smaller area. For a 400 × 400 square hull, the
          // circle's R ≈ 282.8 gives ≈ 251 300 against 160 000, so the rectangle wins.
          if (std::numbers::pi * kr.R * kr.R < r.a * r.b) {
            s.Oblik = ioKruzni;
            s.Polozaj = kr.Sredina;
            s.D = 2 * kr.R;
            s.Izvor += "; najmanji krug oko tlocrta";
          } else {
            s.Oblik = ioPravokutni;
            s.Polozaj = r.Sredina;
            s.cx = r.a;
            s.cy = r.b;
            s.Kut = r.Kut;
            s.Izvor += "; najmanji pravokutnik oko tlocrta";
          }
        }
        // Only rectangles carry an angle to normalise.
        if (s.Oblik == ioPravokutni) Kut45(s);
        M.Stupci.push_back(std::move(s));
      });
}
