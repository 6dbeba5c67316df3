/*
 * Implements TIfcCitac's checked readers over a TStepDatoteka. Every failure goes through Greska,
 * which throws a runtime_error prefixed by Opis ("#n TYPE (redak r)"), so each message names the
 * instance at fault. Ref resolves and type-checks references, and Atr, Lista and Broj check each
 * value's shape. TockaMm, Smjer and Postava build geometry from these readers, scaling lengths by
 * Mm. ObjektnaPostava walks IFCLOCALPLACEMENT chains and caches each composed placement in
 * postave_, the only member it changes, which is why it is not const.
 */
#include "uvoz/ifc_citac.h"

#include <cmath>
#include <stdexcept>
#include <unordered_set>

std::string TIfcCitac::Opis(const TInstancaStep& I) const {
  return "#" + std::to_string(I.Broj) + " " + std::string(D.Tip(I)) + " (redak " +
         std::to_string(I.Redak) + ")";
}

void TIfcCitac::Greska(const TInstancaStep& I, const std::string& Poruka) const {
  throw std::runtime_error(Opis(I) + ": " + Poruka);
}

// An empty list, or any empty entry in it, accepts every type.
bool TIfcCitac::JeTip(const TInstancaStep& I,
                      std::initializer_list<std::string_view> Tipovi) const {
  if (Tipovi.size() == 0) return true;
  const std::string_view t = D.Tip(I);
  for (std::string_view s : Tipovi)
    if (s.empty() || s == t) return true;
  return false;
}

const TInstancaStep& TIfcCitac::Ref(const TStepVrijednost& V, const TInstancaStep& Od,
                                    std::initializer_list<std::string_view> Tipovi) const {
  // Every message names Od, the referring instance, rather than the missing or mistyped target.
  // Expected types are joined with " ili ".
  if (V.Vrsta != svRef) Greska(Od, "očekuje se referenca na instancu.");
  const TInstancaStep* i = D.Nadji(V.Ref);
  if (!i) Greska(Od, "upućuje na #" + std::to_string(V.Ref) + ", a takve instance nema.");
  if (!JeTip(*i, Tipovi)) {
    std::string ocekivano;
    for (std::string_view s : Tipovi)
      ocekivano += (ocekivano.empty() ? "" : " ili ") + std::string(s);
    Greska(Od, "upućuje na " + Opis(*i) + ", a očekuje se " + ocekivano + ".");
  }
  return *i;
}

// Callers index the result below Najmanje right after this call, which the count check keeps in
// range.
TAtributi TIfcCitac::Atr(const TInstancaStep& I, std::size_t Najmanje) const {
  TAtributi a = D.Atributi(I);
  if (a.size() < Najmanje)
    Greska(I, "ima " + std::to_string(a.size()) + " atributa, a očekuje se barem " +
                  std::to_string(Najmanje) + ".");
  return a;
}

double TIfcCitac::Broj(const TStepVrijednost& V, const TInstancaStep& Od) const {
  const TStepVrijednost* v = &V;
  // A typed value with exactly one member is unwrapped once. Integers and reals are both accepted
  // and returned as double.
  if (v->Vrsta == svTipizirana && v->Clanovi.size() == 1) v = &v->Clanovi[0];
  if (v->Vrsta != svCijeli && v->Vrsta != svRealni) Greska(Od, "očekuje se broj.");
  return v->Broj;
}

const TAtributi& TIfcCitac::Lista(const TStepVrijednost& V, const TInstancaStep& Od) const {
  if (V.Vrsta != svLista) Greska(Od, "očekuje se lista.");
  return V.Clanovi;
}

TAtributi TIfcCitac::ListaAtr(const TInstancaStep& I, std::size_t Indeks) const {
  // Indeks counts from 0, while the message counts attributes from 1.
  TAtributi a = Atr(I, Indeks + 1);
  if (a[Indeks].Vrsta != svLista)
    Greska(I, "atribut " + std::to_string(Indeks + 1) + " mora biti lista.");
  return std::move(a[Indeks].Clanovi);
}

// Also unwraps a typed value that holds a single string. Every other kind gives "".
std::string TIfcCitac::Tekst(const TStepVrijednost& V) {
  if (V.Vrsta == svTekst) return V.Tekst;
  if (V.Vrsta == svTipizirana && V.Clanovi.size() == 1 && V.Clanovi[0].Vrsta == svTekst)
    return V.Clanovi[0].Tekst;
  return "";
}

// Takes 1 to 3 coordinates, sets the missing ones to 0 and scales each by Mm. With Mm = 1000,
// (1.5, 2) becomes (1500, 2000, 0).
TV3 TIfcCitac::TockaMm(const TStepVrijednost& V, const TInstancaStep& Od) const {
  const TInstancaStep& t = Ref(V, Od, {"IFCCARTESIANPOINT"});
  const TAtributi a = Atr(t, 1);
  const TAtributi& k = Lista(a[0], t);
  if (k.empty() || k.size() > 3) Greska(t, "točka mora imati 1 do 3 koordinate.");
  double x[3] = {0, 0, 0};
  for (std::size_t i = 0; i < k.size(); ++i) x[i] = Broj(k[i], t) * Mm;
  return {x[0], x[1], x[2]};
}

TV3 TIfcCitac::Smjer(const TStepVrijednost& V, const TInstancaStep& Od, TV3 Zadani) const {
  // $ returns Zadani as given, without normalising it.
  if (V.Vrsta == svPrazno) return Zadani;
  const TInstancaStep& t = Ref(V, Od, {"IFCDIRECTION"});
  const TAtributi a = Atr(t, 1);
  const TAtributi& k = Lista(a[0], t);
  if (k.size() < 2 || k.size() > 3) Greska(t, "smjer mora imati 2 ili 3 komponente.");
  TV3 s{Broj(k[0], t), Broj(k[1], t), k.size() > 2 ? Broj(k[2], t) : 0};
  const double l = Duljina(s);
  // The negated comparison also rejects a NaN length. An infinite length is rejected as well.
  if (!(l > 1e-12) || !std::isfinite(l)) Greska(t, "smjer je nul-vektor.");
  return Puta(s, 1 / l);
}

TPolozaj3 TIfcCitac::Postava(const TStepVrijednost& V, const TInstancaStep& Od) const {
  if (V.Vrsta == svPrazno) return {};
  const TInstancaStep& p = Ref(V, Od, {"IFCAXIS2PLACEMENT3D", "IFCAXIS2PLACEMENT2D"});
  const TAtributi a = Atr(p, 2);
  TPolozaj3 r;
  r.O = TockaMm(a[0], p);
  TV3 ref{1, 0, 0};
  if (D.Tip(p) == "IFCAXIS2PLACEMENT3D") {
    // A 3D placement needs Location, Axis and RefDirection. A 2D placement has no axis, so r.Z
    // keeps its default and the reference loses its z.
    if (a.size() < 3) Greska(p, "nedostaju atributi.");
    r.Z = Smjer(a[1], p, {0, 0, 1});
    ref = Smjer(a[2], p, {1, 0, 0});
  } else {
    ref = Smjer(a[1], p, {1, 0, 0});
    ref.z = 0;
  }
  // the x axis: the reference direction projected onto the plane normal to z
  TV3 x = Razlika(ref, Puta(r.Z, Skalarni(ref, r.Z)));
  // If the reference runs along Z, nothing is left after projection. The code then takes the x
  // axis, or the y axis when Z is nearly along x (|Z.x| ≥ 0.9), and projects that instead.
  if (Duljina(x) < 1e-9) {
    x = std::abs(r.Z.x) < 0.9 ? TV3{1, 0, 0} : TV3{0, 1, 0};
    x = Razlika(x, Puta(r.Z, Skalarni(x, r.Z)));
  }
  r.X = Puta(x, 1 / Duljina(x));
  r.Y = Vektorski(r.Z, r.X);
  return r;
}

// The loop follows each placement's first attribute (its parent) upward, storing the placement
// together with its second attribute. It stops at $ or at a placement already in postave_, which
// becomes the base. The second loop then composes from the outermost placement down and caches
// every level. For the chain world ← A ← B, a call on B collects [B, A] and composes A first, then
// B. Grid and linear placements pass Ref, so they reach the specific "not read" error rather than
// a type error.
TPolozaj3 TIfcCitac::ObjektnaPostava(const TStepVrijednost& V, const TInstancaStep& Od) {
  // up the chain to the world or to a placement composed before, then down again
  std::vector<std::pair<const TInstancaStep*, TStepVrijednost>>
      lanac;  // with its RelativePlacement
  std::unordered_set<std::uint64_t> vidjeno;
  TPolozaj3 baza;
  const TInstancaStep* od = &Od;
  TStepVrijednost v = V;
  while (v.Vrsta != svPrazno) {
    const TInstancaStep& p =
        Ref(v, *od, {"IFCLOCALPLACEMENT", "IFCGRIDPLACEMENT", "IFCLINEARPLACEMENT"});
    if (const auto it = postave_.find(p.Broj); it != postave_.end()) {
      baza = it->second;
      break;
    }
    if (!vidjeno.insert(p.Broj).second) {
      std::string put;
      for (const auto& l : lanac) put += "#" + std::to_string(l.first->Broj) + " → ";
      Greska(p, "postave čine ciklus: " + put + "#" + std::to_string(p.Broj) + ".");
    }
    if (D.Tip(p) != "IFCLOCALPLACEMENT") Greska(p, "ova vrsta postave se ne čita.");
    TAtributi a = Atr(p, 2);
    lanac.emplace_back(&p, std::move(a[1]));
    v = std::move(a[0]);
    od = &p;
  }
  for (auto it = lanac.rbegin(); it != lanac.rend(); ++it) {
    baza = Slozi(baza, Postava(it->second, *it->first));
    postave_[it->first->Broj] = baza;
  }
  return baza;
}
