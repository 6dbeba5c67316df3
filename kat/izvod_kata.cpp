/*
 * Checks a floor plan and turns each column placed on it into the engine's input. GreskeKata
 * rejects a bad outline or opening. IzvediKat then builds the column footprints and R-trees of
 * bounding boxes, reports columns outside the slab, in an opening or overlapping another, and
 * hands the nearby openings of the rest to IzvediStup. UlazZaProracun applies the derived values
 * where the column gives none and turns its moments. PripremiZaProracun runs these for all
 * columns, and ProracunajSDodatkom then either rejects a column with the floor's errors or runs
 * the engine and appends the floor's notes.
 */
#include "kat/izvod_kata.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <boost/geometry/index/rtree.hpp>

#include "engine/tekst/format_broj.h"
#include "engine/kombinacije.h"
#include "engine/poruke.h"
#include "kat/geometrija_kata.h"
#include "kat/izvod_stupa.h"

namespace {

namespace bgi = bg::index;
using TStavka = std::pair<TOkvirBg, int>;

// Far beyond any building (1000 km), so that no product of coordinates overflows.
constexpr double NajvecaKoordinata = 1e9;

// NaN and infinities fail std::isfinite, so they are rejected together with coordinates beyond
// 1e9.
bool UGranicama(double v) { return std::isfinite(v) && std::fabs(v) <= NajvecaKoordinata; }

bool TockeUGranicama(const TPoligonKata& Tocke) {
  for (const TTockaKata& t : Tocke)
    if (!UGranicama(t.X) || !UGranicama(t.Y)) return false;
  return true;
}

// "" for a sound polygon, otherwise why not (after "Obris ploče", "Otvor 3 ploče").
std::string ManaPoligona(const TPoligonKata& Tocke) {
  // The count and range checks come first, so is_valid and area only ever see at least three
  // finite, bounded vertices.
  if (Tocke.size() < 3) return " mora imati barem 3 vrha.";
  if (!TockeUGranicama(Tocke)) return ": koordinate su izvan raspona.";
  const TPoligonBg p = PoligonBg(Tocke);
  bg::validity_failure_type razlog;
  if (!bg::is_valid(p, razlog)) {
    if (razlog == bg::failure_self_intersections) return " siječe sam sebe.";
    if (razlog == bg::failure_spikes) return " ima šiljak (stranica se vraća po sebi).";
    if (razlog == bg::failure_duplicate_points) return " ima dva ista uzastopna vrha.";
    if (razlog == bg::failure_wrong_topological_dimension) return " nema površine.";
    return " nije ispravan mnogokut.";
  }
  // A ring that is valid but has zero area, such as collinear vertices, is caught here; the
  // negated comparison also catches a NaN area.
  if (!(std::fabs(bg::area(p)) > 0)) return " nema površine.";
  return "";
}

bool IspravnaMjera(double v) { return std::isfinite(v) && v > 0 && v <= NajvecaKoordinata; }

bool IspravanStup(const TUlaz& u) {
  // A size must exceed 2 mm, so the footprint shrunk by 0.5 mm on each side in IzvediKat keeps a
  // positive size.
  auto mjera = [](double v) { return IspravnaMjera(v) && v > 4 * DopustenoPreklapanje; };
  return u.Oblik == obOkrugli ? mjera(u.D) : mjera(u.cx) && mjera(u.cy);
}

std::string Stup(const TUlaz& u) { return "Stup " + u.Oznaka; }

std::string Stupnjevi(double Kut) { return FormatBroj(Kut, 1) + "°"; }

std::string OpisPolozaja(TPolozaj p) {
  switch (p) {
    case poRubni: return "rubni";
    case poKutni: return "kutni";
    default: return "unutarnji";
  }
}

std::string OpisOtvora(const std::vector<TOtvor>& Otvori) {
  if (Otvori.empty()) return "bez otvora";
  return std::to_string(Otvori.size()) + (Otvori.size() == 1 ? " otvor" : " otvora");
}

}  // namespace

void NormalizirajKat(TKat& Kat) {
  // Builds the ring without bg::correct, so the sign of its area shows the order in which the
  // vertices were given. An out-of-range ring is left as it is for GreskeKata to report.
  auto okreni = [](TPoligonKata& P) {
    TPoligonBg p;
    p.outer().assign(P.begin(), P.end());
    if (!P.empty()) p.outer().push_back(P.front());
    // a clockwise ring has a negative area in a counter-clockwise polygon
    if (TockeUGranicama(P) && bg::area(p) < 0) std::reverse(P.begin(), P.end());
  };
  okreni(Kat.Obris);
  for (TOtvorKata& o : Kat.Otvori)
    if (o.Vrsta != voOkrugli) okreni(o.Obris);
}

// A bad outline returns at once, because every opening is then tested against it.
std::string GreskeKata(const TKat& Kat) {
  std::string g;
  const std::string mana = ManaPoligona(Kat.Obris);
  if (!mana.empty()) {
    DodajPoruku(g, "Obris ploče" + mana);
    return g;
  }
  // A zero h passes; the floor's h is then ignored and each column keeps its own.
  if (!std::isfinite(Kat.h) || Kat.h < 0) DodajPoruku(g, "Debljina ploče h mora biti pozitivna.");
  const TPoligonBg ploca = PoligonBg(Kat.Obris);
  for (std::size_t i = 0; i < Kat.Otvori.size(); ++i) {
    const TOtvorKata& o = Kat.Otvori[i];
    const std::string ime = "Otvor " + std::to_string(i + 1) + " ploče";
    if (o.Vrsta == voOkrugli) {
      if (!IspravnaMjera(o.D) || !UGranicama(o.x) || !UGranicama(o.y)) {
        DodajPoruku(g, ime + ": promjer mora biti pozitivan, a središte unutar raspona.");
        continue;
      }
    } else if (const std::string m = ManaPoligona(o.Obris); !m.empty()) {
      DodajPoruku(g, ime + m);
      continue;
    }
    const TPoligonBg p = OtvorBg(o);
    // An opening inside the slab is accepted; otherwise overlap tells whether it crosses the edge
    // or lies wholly outside.
    if (bg::within(p, ploca)) continue;
    DodajPoruku(g, ime + (bg::intersects(p, ploca) ? " siječe rub ploče: udubljenje ruba zadaje se obrisom ploče."
                                                   : " je izvan ploče."));
  }
  return g;
}

std::vector<TIzvodStupa> IzvediKat(const TKat& Kat, const std::vector<TUlaz>& Ulazi,
                                   const std::vector<TMjestoStupa>& Mjesta) {
  std::vector<TIzvodStupa> izvodi(Ulazi.size());
  std::vector<std::size_t> naKatu;
  // Stops at the shorter of the two vectors; a column without a place record keeps an empty
  // derivation.
  for (std::size_t i = 0; i < Ulazi.size() && i < Mjesta.size(); ++i)
    if (Mjesta[i].NaKatu) {
      izvodi[i].NaKatu = true;
      naKatu.push_back(i);
    }
  if (naKatu.empty()) return izvodi;

  // a bad floor stops every column on it, and only those
  if (const std::string greske = GreskeKata(Kat); !greske.empty()) {
    for (const std::size_t i : naKatu)
      for (const std::string& red : RedoviPoruka(greske))
        DodajPoruku(izvodi[i].Greske, Stup(Ulazi[i]) + ": tlocrt kata nije ispravan. " + red);
    return izvodi;
  }
  // Openings are indexed by their bounding boxes, so each query returns candidates that are then
  // tested exactly.
  const TPripremljeniKat kat = PripremiKat(Kat);
  std::vector<TStavka> stavkeOtvora;
  for (std::size_t j = 0; j < kat.Otvori.size(); ++j)
    stavkeOtvora.push_back({bg::return_envelope<TOkvirBg>(kat.Otvori[j]), static_cast<int>(j)});
  const bgi::rtree<TStavka, bgi::rstar<16>> otvori(stavkeOtvora);

  // the columns' footprints; one of a size the engine rejects is left to it
  std::vector<TPoligonBg> stupovi(Ulazi.size());
  std::vector<TStavka> stavkeStupova;
  for (const std::size_t i : naKatu) {
    const TMjestoStupa& m = Mjesta[i];
    if (!UGranicama(m.X) || !UGranicama(m.Y) || !std::isfinite(m.Kut)) {
      DodajPoruku(izvodi[i].Greske, Stup(Ulazi[i]) + ": položaj X, Y ili kut je izvan raspona.");
      continue;
    }
    if (!IspravanStup(Ulazi[i])) continue;
    // The footprint is shrunk by DopustenoPreklapanje, so a face that reaches past an edge or a
    // neighbour by rounding alone still counts as touching.
    stupovi[i] = StupBg(Ulazi[i], m, DopustenoPreklapanje);
    stavkeStupova.push_back({bg::return_envelope<TOkvirBg>(stupovi[i]), static_cast<int>(i)});
  }
  const bgi::rtree<TStavka, bgi::rstar<16>> stablo(stavkeStupova);

  for (const TStavka& st : stavkeStupova) {
    const std::size_t i = static_cast<std::size_t>(st.second);
    TIzvodStupa& iz = izvodi[i];
    const TPoligonBg& stup = stupovi[i];
    // A column that merely lies across the edge is reported but still checked for openings and
    // neighbours, so all of its faults are listed together.
    if (!bg::within(stup, kat.Ploca)) {
      DodajPoruku(iz.Greske, Stup(Ulazi[i]) + (bg::intersects(stup, kat.Ploca)
                                                   ? " siječe rub ploče."
                                                   : " je izvan ploče."));
    }
    std::vector<TStavka> blizu;
    // A footprint that only touches an opening is allowed; only a real overlap is an error.
    otvori.query(bgi::intersects(st.first), std::back_inserter(blizu));
    for (const TStavka& o : blizu)
      if (bg::intersects(stup, kat.Otvori[o.second]) && !bg::touches(stup, kat.Otvori[o.second]))
        DodajPoruku(iz.Greske, Stup(Ulazi[i]) + " stoji u otvoru " +
                                   std::to_string(o.second + 1) + " ploče.");
    std::vector<TStavka> susjedi;
    stablo.query(bgi::intersects(st.first), std::back_inserter(susjedi));
    for (const TStavka& s : susjedi) {
      const std::size_t j = static_cast<std::size_t>(s.second);
      // Skips the column itself. The test is symmetric, so each column of an overlapping pair gets
      // its own message.
      if (j != i && bg::intersects(stup, stupovi[j]) && !bg::touches(stup, stupovi[j]))
        DodajPoruku(iz.Greske, Stup(Ulazi[i]) + " preklapa se sa stupom " + Ulazi[j].Oznaka + ".");
    }
    // Any error stops this column's derivation, leaving Polozaj, ax, ay and the openings unset.
    if (!iz.Greske.empty()) continue;

    // openings whose box comes within 6d of the column's box (d < h)
    TUlaz presjek = Ulazi[i];
    if (!Mjesta[i].ZadanH && Kat.h > 0) presjek.h = Kat.h;
    // h bounds d from above, so 6h + 1 reaches at least as far as 6d; for h = 250 the box grows by
    // 1501 mm on every side.
    const double doseg = 6 * std::max(presjek.h, 0.0) + 1;
    TOkvirBg okvir = st.first;
    okvir.min_corner() = {okvir.min_corner().X - doseg, okvir.min_corner().Y - doseg};
    okvir.max_corner() = {okvir.max_corner().X + doseg, okvir.max_corner().Y + doseg};
    std::vector<TStavka> kandidati;
    // A non-finite h gives a non-finite reach, and then no opening is queried.
    if (std::isfinite(doseg)) otvori.query(bgi::intersects(okvir), std::back_inserter(kandidati));
    std::vector<int> indeksi;
    for (const TStavka& k : kandidati) indeksi.push_back(k.second);
    // Sorting puts the openings in floor order whatever order the tree returns them in.
    std::sort(indeksi.begin(), indeksi.end());
    IzvediStup(kat, Ulazi[i], Mjesta[i], indeksi, iz);
  }
  return izvodi;
}

TUlaz UlazZaProracun(const TUlaz& Ulaz, const TMjestoStupa& Mjesto, const TIzvodStupa& Izvod) {
  if (!Mjesto.NaKatu || !Izvod.NaKatu) return Ulaz;
  TUlaz u = Ulaz;
  // An odd number of quarter turns puts the column's x side along the calculation's y axis.
  if (Izvod.Cetvrtine % 2 == 1) std::swap(u.cx, u.cy);
  if (!Mjesto.ZadanPolozaj) u.Polozaj = Izvod.Polozaj;
  if (!Mjesto.ZadanAx) u.ax = Izvod.ax;
  if (!Mjesto.ZadanAy) u.ay = Izvod.ay;
  if (!Mjesto.ZadaniOtvori) u.Otvori = Izvod.Otvori;
  if (!Mjesto.ZadanH && Izvod.h > 0) u.h = Izvod.h;
  // Moments given in the floor's axes are turned into the calculation axes. At KutProracuna = 90
  // the result is (My, -Mx), so Mx = 10, My = 0 becomes Mx = 0, My = -10.
  auto okreni = [&](double& Mx, double& My) {
    const TTockaKata m = UOsiZakrenute(Mx, My, Izvod.KutProracuna);
    Mx = m.X;
    My = m.Y;
  };
  okreni(u.Mx, u.My);
  for (TKombinacija& k : u.Kombinacije) okreni(k.Mx, k.My);
  return u;
}

std::string NapomeneKata(const TUlaz& Ulaz, const TMjestoStupa& Mjesto, const TIzvodStupa& Izvod) {
  std::string n;
  // A column with floor errors gets no notes, since it is rejected anyway.
  if (!Mjesto.NaKatu || !Izvod.NaKatu || !Izvod.Greske.empty()) return n;
  DodajPoruku(n, "Stup na tlocrtu kata u (" + FormatBroj(Mjesto.X, 0) + "; " +
                     FormatBroj(Mjesto.Y, 0) + ") mm: os x proračuna zakrenuta je za " +
                     Stupnjevi(Izvod.KutProracuna) + " od osi x kata.");
  if (Mjesto.ZadanPolozaj)
    DodajPoruku(n, "Položaj stupa zadan ručno (" + OpisPolozaja(Ulaz.Polozaj) +
                       "); iz tlocrta: " + OpisPolozaja(Izvod.Polozaj) + ".");
  if (Mjesto.ZadanAx)
    DodajPoruku(n, "ax zadano ručno (" + FormatBroj(Ulaz.ax, 0) + " mm); iz tlocrta: " +
                       FormatBroj(Izvod.ax, 0) + " mm.");
  if (Mjesto.ZadanAy)
    DodajPoruku(n, "ay zadano ručno (" + FormatBroj(Ulaz.ay, 0) + " mm); iz tlocrta: " +
                       FormatBroj(Izvod.ay, 0) + " mm.");
  if (Mjesto.ZadaniOtvori)
    DodajPoruku(n, "Otvori zadani ručno (" + OpisOtvora(Ulaz.Otvori) + "); iz tlocrta: " +
                       OpisOtvora(Izvod.Otvori) + ".");
  // A hand-given h is reported only when the floor has a thickness of its own to compare with.
  if (Mjesto.ZadanH && Izvod.h > 0)
    DodajPoruku(n, "Debljina ploče zadana ručno (" + FormatBroj(Ulaz.h, 0) +
                       " mm); iz tlocrta: " + FormatBroj(Izvod.h, 0) + " mm.");
  if (!Izvod.Napomene.empty()) DodajPoruku(n, Izvod.Napomene);
  return n;
}

std::vector<TDodatakKata> PripremiZaProracun(const TKat& Kat, std::vector<TUlaz>& Ulazi,
                                             const std::vector<TMjestoStupa>& Mjesta,
                                             std::vector<TIzvodStupa>* Izvodi) {
  // Padded to Ulazi's length, so every column has a place record to pass to IzvediKat.
  std::vector<TMjestoStupa> mjesta = Mjesta;
  mjesta.resize(Ulazi.size());
  std::vector<TIzvodStupa> izvodi = IzvediKat(Kat, Ulazi, mjesta);
  std::vector<TDodatakKata> dodaci(Ulazi.size());
  for (std::size_t i = 0; i < Ulazi.size(); ++i) {
    // A column not on the floor keeps its input and an empty TDodatakKata.
    if (!izvodi[i].NaKatu) continue;
    dodaci[i].Greske = izvodi[i].Greske;
    dodaci[i].Napomene = NapomeneKata(Ulazi[i], mjesta[i], izvodi[i]);
    dodaci[i].KutProracuna = izvodi[i].KutProracuna;
    Ulazi[i] = UlazZaProracun(Ulazi[i], mjesta[i], izvodi[i]);
  }
  // The derivations are moved out only after the loop has finished reading them.
  if (Izvodi) *Izvodi = std::move(izvodi);
  return dodaci;
}

void ProracunajSDodatkom(const TUlaz& Ulaz, const TDodatakKata& Dodatak, TRez& Rez) {
  // The result is reset so that nothing of an earlier run survives; Izracunato stays false and the
  // engine is not run.
  if (!Dodatak.Greske.empty()) {
    Rez = TRez{};
    Rez.Greske = Dodatak.Greske;
    return;
  }
  ProracunajKombinacije(Ulaz, Rez);
  // The floor's notes are appended after the engine's own.
  if (!Dodatak.Napomene.empty()) DodajPoruku(Rez.Napomene, Dodatak.Napomene);
}
