/*
 * Turns one chosen slab into floor input for the punching check. The outline, openings and
 * thickness become the floor. The columns that StupciPodPlocom finds under it become inputs with
 * plan positions, labelled by OznakeStupaca, which may use grid intersections. Each value's
 * source, approximations and skipped elements go into a review text. NadjiPlocu resolves a user's
 * name to one slab, and PopisModela lists storeys and slabs for choosing it.
 */
#include "uvoz/ifc_kat.h"

#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "engine/tekst/format_broj.h"
#include "engine/tekst/oznake.h"
#include "engine/tekst/sklonidba.h"
#include "uvoz/ifc_mreza.h"

namespace {

// Lengths are shown as whole millimetres.
std::string Mm(double v) { return FormatBroj(v, 0); }

std::string Tocka(TT2 t) { return "(" + Mm(t.x) + "; " + Mm(t.y) + ")"; }

// A Tag an exporter made up: a GUID (with or without dashes), or an element number.
bool StrojnaOznaka(const std::string& s) {
  // An empty tag counts as machine-made, so the caller falls back to the Name.
  if (s.empty()) return true;
  std::size_t heks = 0, crtica = 0, znamenki = 0;
  for (const char z : s) {
    const bool h = (z >= '0' && z <= '9') || (z >= 'a' && z <= 'f') || (z >= 'A' && z <= 'F');
    heks += h;
    crtica += z == '-';
    znamenki += z >= '0' && z <= '9';
  }
  // Only all-digit tags of four or more characters count. "12345" is rejected, while "12" is kept
  // as a label.
  if (znamenki == s.size() && s.size() >= 4) return true;
  // Requires only hex digits and dashes, with at least 24 hex digits and 3 dashes. A 36-character
  // dashed GUID has 32 and 4.
  return heks + crtica == s.size() && heks >= 24 && crtica >= 3;
}

TPoligonKata Poligon(const std::vector<TT2>& P) {
  TPoligonKata r;
  for (const TT2& t : P) r.push_back({t.x, t.y});
  return r;
}

// A polygon is summarised by its vertex count, its area (mm² / 1e6 gives m²) and its bounding box.
// OblikImenice picks the noun form for the count.
std::string OpisOtvora(const TIfcOtvor& o) {
  if (o.Krug) return "krug D = " + Mm(o.D) + " mm u " + Tocka(o.Sredina);
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  for (const TT2& t : o.Obris) {
    x0 = std::min(x0, t.x), x1 = std::max(x1, t.x);
    y0 = std::min(y0, t.y), y1 = std::max(y1, t.y);
  }
  const auto n = static_cast<long long>(o.Obris.size());
  return "poligon s " + std::to_string(n) + " " + OblikImenice(n, {"vrhom", "vrha", "vrhova"}) +
         ", " + FormatBroj(std::abs(Povrsina(o.Obris)) / 1e6, 2) + " m², x " + Mm(x0) + " do " +
         Mm(x1) + ", y " + Mm(y0) + " do " + Mm(y1);
}

}  // namespace

// A GUID or "#" plus instance number returns the first match at once. A name is accepted only when
// exactly one slab carries it. "#57" matches the slab with Broj 57.
const TIfcPloca& NadjiPlocu(const TIfcModel& M, std::string_view N) {
  std::vector<const TIfcPloca*> imenom;
  for (const TIfcPloca& p : M.Ploce) {
    if (p.Guid == N || "#" + std::to_string(p.Broj) == N) return p;
    if (p.Ime == N) imenom.push_back(&p);
  }
  if (imenom.size() == 1) return *imenom[0];
  std::string s = "IFC datoteka \"" + M.Datoteka + "\": ";
  if (imenom.empty()) {
    s += "nema ploče \"" + std::string(N) + "\".";
  } else {
    const auto n = static_cast<long long>(imenom.size());
    s += "imenom \"" + std::string(N) + "\" ima " + std::to_string(n) + " " +
         OblikImenice(n, {"ploča", "ploče", "ploča"}) + "; odaberite jednu po GUID-u:";
    for (const TIfcPloca* p : imenom)
      s += " " + p->Guid + " (#" + std::to_string(p->Broj) + ", " + p->Etaza + ")";
  }
  // Reached both when nothing matches and when a name is ambiguous. The ambiguous case lists each
  // candidate's GUID, number and storey.
  throw std::runtime_error(s);
}

// Labels are returned parallel to Stupci. The first usable source wins: the grid intersection
// (with Mreza), then the Tag, then the Name when the tag looks machine-made, then "S" and the
// position in Stupci plus one.
std::vector<std::string> OznakeStupaca(const TIfcModel& M, const std::vector<std::size_t>& Stupci,
                                       bool Mreza) {
  std::vector<std::string> r;
  std::unordered_set<std::string> zauzeto;
  std::unordered_map<std::string, int> sljedeci;
  for (std::size_t i = 0; i < Stupci.size(); ++i) {
    const TIfcStup& s = M.Stupci[Stupci[i]];
    // With no grid, the intersection's label is empty, so the Tag is used.
    std::string o = Mreza ? NormiranaOznaka(NajblizeSjeciste(M, s.Polozaj).Oznaka) : "";
    if (o.empty()) o = NormiranaOznaka(s.Oznaka);
    if (StrojnaOznaka(o)) o = NormiranaOznaka(s.Ime);
    if (o.empty()) o = "S" + std::to_string(i + 1);
    std::string kandidat = o;
    // labels that only look alike would be taken for one column by the reactions
    for (int n = sljedeci.count(o) ? sljedeci[o] : 2;
         !zauzeto.insert(KljucSlicnosti(kandidat)).second; ++n) {
      kandidat = o + "-" + std::to_string(n);
      sljedeci[o] = n + 1;
    }
    r.push_back(kandidat);
  }
  return r;
}

// Builds the floor, the column inputs and their positions, keeping Stupci, Mjesta and Izvori in
// the same order.
TUvozKata UvozKata(const TIfcModel& M, const TIfcPloca& P, bool Mreza) {
  TUvozKata u;
  u.Kat.Obris = Poligon(P.Obris);
  u.Kat.h = P.h;
  auto& pr = u.Pregled;
  pr.push_back("Ploča \"" + P.Ime + "\" (" + P.Guid + ", #" + std::to_string(P.Broj) +
               "), etaža \"" + P.Etaza + "\": gornja ploha na " + Mm(P.Vrh) + " mm, debljina " +
               Mm(P.h) + " mm, površina " + FormatBroj(std::abs(Povrsina(P.Obris)) / 1e6, 2) +
               " m²; " + P.Izvor + (P.Priblizno ? "; približno" : ""));
  for (const std::string& n : P.Napomene) pr.push_back("  napomena: " + n);
  for (const TIfcOtvor& o : P.Otvori) {
    TOtvorKata k;
    if (o.Krug) {
      k.Vrsta = voOkrugli;
      k.x = o.Sredina.x;
      k.y = o.Sredina.y;
      k.D = o.D;
    } else {
      k.Obris = Poligon(o.Obris);
    }
    u.Kat.Otvori.push_back(std::move(k));
    pr.push_back("Otvor " + o.Ime + ": " + OpisOtvora(o) + "; " + o.Izvor);
  }
  for (const TIfcOtvor& o : P.Udubljenja)
    pr.push_back("Udubljenje " + o.Ime + " (nije otvor kroz ploču, nije uzeto): " + OpisOtvora(o) +
                 ", dubina " + Mm(o.Vrh - o.Dno) + " mm");

  // Uses the default 100 mm reach below the slab.
  u.Izvori = StupciPodPlocom(M, P);
  const std::vector<std::string> oznake = OznakeStupaca(M, u.Izvori, Mreza);
  if (Mreza && M.Mreze.empty())
    pr.push_back("Model nema mrežu osi (IfcGrid): oznake su uzete iz modela.");
  for (std::size_t i = 0; i < u.Izvori.size(); ++i) {
    const TIfcStup& s = M.Stupci[u.Izvori[i]];
    // ZadaniUlaz supplies the defaults. Only the label, shape, sizes and thickness are
    // overwritten, with h taken from the slab.
    TUlaz z = ZadaniUlaz();
    z.Oznaka = oznake[i];
    z.Oblik = s.Oblik == ioKruzni ? obOkrugli : obPravokutni;
    z.cx = s.cx;
    z.cy = s.cy;
    z.D = s.D;
    z.h = P.h;
    z.VEd = 0;  // no load until the reactions are imported
    TMjestoStupa m;
    m.NaKatu = true;
    m.X = s.Polozaj.x;
    m.Y = s.Polozaj.y;
    // A circle's rotation is meaningless, so it is set to 0.
    m.Kut = s.Oblik == ioKruzni ? 0 : s.Kut;
    const std::string oblik = s.Oblik == ioKruzni ? "krug D = " + Mm(s.D) + " mm"
                                                  : "pravokutnik " + Mm(s.cx) + " × " + Mm(s.cy) +
                                                        " mm, kut " + FormatBroj(s.Kut, 1) + "°";
    pr.push_back("Stup " + z.Oznaka + " (\"" + s.Ime + "\", #" + std::to_string(s.Broj) +
                 "): " + oblik + " u " + Tocka(s.Polozaj) + ", vrh na " + Mm(s.Vrh) + " mm; " +
                 s.Izvor + (s.Priblizno ? "; približno" : ""));
    for (const std::string& n : s.Napomene) pr.push_back("  napomena: " + n);
    // a column off its intersection is worth a look: its label may belong to another
    if (const TSjeciste sj = Mreza ? NajblizeSjeciste(M, s.Polozaj) : TSjeciste{}; sj.Udaljenost >= 1)
      pr.push_back("  oznaka po sjecištu osi " + sj.Oznaka + " u " + Tocka(sj.Tocka) +
                   ", udaljenom " + Mm(sj.Udaljenost) + " mm od stupa");
    u.Stupci.push_back(std::move(z));
    u.Mjesta.push_back(m);
  }
  if (u.Izvori.empty()) pr.push_back("Pod pločom nije nađen nijedan stup.");
  // Every skipped element of the whole model is listed, not only those near this slab.
  for (const TIfcPreskoceno& p : M.Preskoceno)
    pr.push_back("Preskočeno: " + p.Sto + ": " + p.Razlog);
  return u;
}

// Lists the model, its storeys in their stored order (sorted by elevation when read), every slab
// with its column count under the default reach, and the skipped elements.
std::vector<std::string> PopisModela(const TIfcModel& M) {
  std::vector<std::string> r{"Model \"" + M.Datoteka + "\", shema " + M.Shema};
  for (const TIfcEtaza& e : M.Etaze)
    r.push_back("Etaža \"" + e.Ime + "\": kota " + Mm(e.Kota) + " mm");
  for (const TIfcPloca& p : M.Ploce) {
    r.push_back("Ploča \"" + p.Ime + "\" " + p.Guid + " (#" + std::to_string(p.Broj) + ")" +
                (p.Vrsta.empty() ? "" : ", " + p.Vrsta) + ", etaža \"" + p.Etaza + "\": vrh " +
                Mm(p.Vrh) + " mm, debljina " + Mm(p.h) + " mm, površina " +
                FormatBroj(std::abs(Povrsina(p.Obris)) / 1e6, 2) + " m², stupova ispod " +
                std::to_string(StupciPodPlocom(M, p).size()) + ", otvora " +
                std::to_string(p.Otvori.size()) + (p.Priblizno ? ", obris približan" : ""));
  }
  r.push_back("Stupova u modelu: " + std::to_string(M.Stupci.size()) +
              "; preskočeno elemenata: " + std::to_string(M.Preskoceno.size()));
  for (const TIfcPreskoceno& p : M.Preskoceno)
    r.push_back("Preskočeno: " + p.Sto + ": " + p.Razlog);
  return r;
}
