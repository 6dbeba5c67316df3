/*
 * Holds a project: its columns, the selected index, an optional floor, the project data, the file
 * path and a changed flag. Columns are built or replaced through NoviStup, which brings the single
 * load into line with the combinations and starts with no result. Calculation runs for one column
 * or for all. With a floor, the derivation takes every column's input and place, because the
 * columns on one floor affect each other. The methods that remove or replace columns always leave
 * at least one and keep Odabran_ a valid index. Edits to the columns, the floor or the data set
 * Promijenjeno_.
 */
#include "projekt/model_projekta.h"

#include <algorithm>
#include <unordered_set>

#include "engine/tekst/format_broj.h"
#include "engine/tekst/oznake.h"
#include "engine/poruke.h"
#include "engine/kombinacije.h"
#include "engine/proracun.h"
#include "engine/radnici.h"
#include "report/sazetak.h"
#include "projekt/kat_projekta.h"
#include "kat/izvod_kata.h"

namespace {

// A new column has no result and no error, so the caller decides whether to calculate it.
TStupProjekta NoviStup(TUlaz Ulaz) {
  TStupProjekta s;
  UskladiOpterecenje(Ulaz);
  s.Ulaz = std::move(Ulaz);
  return s;
}

}  // namespace

// VEd, Mx and My always mirror the first combination. A lone combination named "K1" is dropped,
// because RedoviOpterecenja rebuilds exactly that row from VEd, Mx and My. For example,
// [{"K1",700,0,0}] leaves VEd = 700 and an empty list, and it then compares equal to plain input
// with the same values.
void UskladiOpterecenje(TUlaz& Ulaz) {
  if (Ulaz.Kombinacije.empty()) return;
  const TKombinacija& prva = Ulaz.Kombinacije.front();
  Ulaz.VEd = prva.VEd;
  Ulaz.Mx = prva.Mx;
  Ulaz.My = prva.My;
  if (Ulaz.Kombinacije.size() == 1 && prva.Naziv == "K1") Ulaz.Kombinacije.clear();
}

// This is the inverse of dropping "K1": plain input comes back as one combination named "K1".
std::vector<TKombinacija> RedoviOpterecenja(const TUlaz& Ulaz) {
  if (!Ulaz.Kombinacije.empty()) return Ulaz.Kombinacije;
  return {{"K1", Ulaz.VEd, Ulaz.Mx, Ulaz.My}};
}

// A new column takes the source's slab, material, reinforcement and safety-factor settings.
// Everything else, such as the column's position, dimensions and loads, comes from ZadaniUlaz.
TUlaz UlazPrema(const TUlaz& Izvor) {
  TUlaz u = ZadaniUlaz();
  u.h = Izvor.h;
  u.c = Izvor.c;
  u.fix = Izvor.fix;
  u.sx = Izvor.sx;
  u.fiy = Izvor.fiy;
  u.sy = Izvor.sy;
  u.fck = Izvor.fck;
  u.fywk = Izvor.fywk;
  u.sigmaCp = Izvor.sigmaCp;
  u.VrstaArmature = Izvor.VrstaArmature;
  u.fiSw = Izvor.fiSw;
  u.sr = Izvor.sr;
  u.s0 = Izvor.s0;
  u.gamaC = Izvor.gamaC;
  u.gamaS = Izvor.gamaS;
  u.alfaCC = Izvor.alfaCC;
  u.CRdcKoef = Izvor.CRdcKoef;
  u.k1 = Izvor.k1;
  u.vRdMaxKoef = Izvor.vRdMaxKoef;
  u.kMax = Izvor.kMax;
  u.vMinKoef = Izvor.vMinKoef;
  return u;
}

std::string TekstIshoda(TIshodStupa Ishod) {
  switch (Ishod) {
    case TIshodStupa::Zadovoljava: return "zadovoljava";
    case TIshodStupa::PotrebnaArmatura: return "zadovoljava uz armaturu";
    case TIshodStupa::NeZadovoljava: return "NE ZADOVOLJAVA";
    case TIshodStupa::Greska: return "greška u podacima";
    // NijeProracunat leaves the switch for the shared return, as does any value outside the
    // enumeration.
    case TIshodStupa::NijeProracunat: break;
  }
  return "nije proračunato";
}

std::string OpisElementa(const TUlaz& Ulaz) {
  static const char* const polozaji[] = {"unutarnji", "rubni", "kutni"};
  // The index is clamped to 2, so a position outside the range reads the last entry of the local
  // table.
  std::string s = polozaji[std::min<int>(Ulaz.Polozaj, 2)];
  if (Ulaz.Element == elTemelj)
    s = "temelj " + FormatBroj(Ulaz.Bx, 0) + "×" + FormatBroj(Ulaz.By, 0);
  if (Ulaz.Oblik == obOkrugli) return s + ", okrugli Ø" + FormatBroj(Ulaz.D, 0);
  return s + ", pravokutni " + FormatBroj(Ulaz.cx, 0) + "×" + FormatBroj(Ulaz.cy, 0);
}

TIshodStupa IshodStupa(const TStupProjekta& Stup) {
  // An error outranks any stored result.
  if (!Stup.Greska.empty()) return TIshodStupa::Greska;
  if (!Stup.ImaRezultat) return TIshodStupa::NijeProracunat;
  switch (Stup.Rez.Stanje) {
    case stNijePotrebna: return TIshodStupa::Zadovoljava;
    case stPotrebna: return TIshodStupa::PotrebnaArmatura;
    // Every state other than the two listed is reported as not satisfying.
    default: return TIshodStupa::NeZadovoljava;
  }
}

std::string OpisStupa(const TStupProjekta& Stup) {
  const std::string oznaka = Stup.Ulaz.Oznaka.empty() ? "(bez oznake)" : Stup.Ulaz.Oznaka;
  switch (IshodStupa(Stup)) {
    case TIshodStupa::NijeProracunat: return oznaka;
    case TIshodStupa::Zadovoljava:
      return oznaka + "  zadovoljava  " + FormatBroj(Iskoristenost(Stup.Rez), 2);
    case TIshodStupa::PotrebnaArmatura:
    case TIshodStupa::NeZadovoljava: return oznaka + "  " + IshodTekst(Stup.Rez);
    case TIshodStupa::Greska: return oznaka + "  greška u podacima";
  }
  return oznaka;
}

void TModelProjekta::Novi() {
  Podaci_ = {};
  Stupovi.assign(1, NoviStup(ZadaniUlaz()));
  Odabran_ = 0;
  Datoteka_.clear();
  Promijenjeno_ = false;
}

// Everything is built in a separate model and moved into this one at the end. If loading throws,
// the current project stays as it was.
void TModelProjekta::Otvori(const std::string& Datoteka) {
  TProjekt projekt = UcitajProjekt(Datoteka);
  TModelProjekta novi;
  novi.Stupovi.clear();
  novi.Stupovi.reserve(std::max<std::size_t>(projekt.Stupovi.size(), 1));
  // Labels are keys (reactions, reports): a repeated one gets the first free "(n)".
  novi.Preimenovane_ = OznakeUciniJedinstvenima(projekt.Stupovi);
  for (TUlaz& u : projekt.Stupovi) {
    novi.Stupovi.push_back(NoviStup(std::move(u)));
    const std::size_t i = novi.Stupovi.size() - 1;
    // Places are matched to columns by index. A column beyond the loaded places keeps the default
    // place, not on the floor.
    if (i < projekt.Mjesta.size()) novi.Stupovi.back().Mjesto = projekt.Mjesta[i];
  }
  novi.Kat_ = std::move(projekt.Kat);
  // A project always has a column to edit.
  if (novi.Stupovi.empty()) novi.Stupovi.push_back(NoviStup(ZadaniUlaz()));
  novi.Podaci_ = std::move(projekt.Podaci);
  novi.Datoteka_ = Datoteka;
  // Renamed labels are not yet in the file.
  novi.Promijenjeno_ = !novi.Preimenovane_.empty();
  *this = std::move(novi);
}

void TModelProjekta::Spremi(const std::string& Datoteka) {
  SpremiProjekt(Datoteka, Projekt());
  Datoteka_ = Datoteka;
  Promijenjeno_ = false;
}

void TModelProjekta::PostaviPodatke(const TPodaciProjekta& Podaci) {
  // Setting identical data does not mark the project changed.
  if (Podaci == Podaci_) return;
  Podaci_ = Podaci;
  Promijenjeno_ = true;
}

void TModelProjekta::Odaberi(std::size_t i) {
  // An index outside the range is ignored, and the selection stays as it was.
  if (i < Stupovi.size()) Odabran_ = i;
}

// A label matches by exact text or by its KljucOznake key. Osim skips one index, for example the
// column being renamed. The result is -1 when no column matches.
long TModelProjekta::NadjiOznaku(const std::string& Oznaka, std::size_t Osim) const {
  const std::string trazena = KljucOznake(Oznaka);
  for (std::size_t i = 0; i < Stupovi.size(); ++i)
    if (i != Osim && (Stupovi[i].Ulaz.Oznaka == Oznaka || KljucOznake(Stupovi[i].Ulaz.Oznaka) == trazena))
      return static_cast<long>(i);
  return -1;
}

std::string TModelProjekta::SlobodnaOznaka() const {
  std::unordered_set<std::string> oznake;
  for (const TStupProjekta& s : Stupovi) oznake.insert(KljucOznake(s.Ulaz.Oznaka));
  // The search starts at the column count plus one. For example, with S1, S2 and S4 it tries S4,
  // which is taken, and returns S5. Labels are compared by their keys.
  for (std::size_t n = Stupovi.size() + 1;; ++n) {
    std::string oznaka = "S";  // appended, not operator+: GCC 12 -Wrestrict false positive
    oznaka += std::to_string(n);
    if (!oznake.count(KljucOznake(oznaka))) return oznaka;
  }
}

namespace {

// "C1 (2)" of "C1" and again of "C1 (2)": the number counts copies of one source.
std::string SlobodnaKopija(const std::string& Osnova, const std::unordered_set<std::string>& Zauzete) {
  // A trailing " (n)" with at least one digit is stripped, so copying "C1 (2)" numbers from the
  // root "C1" and gives "C1 (3)" when "C1 (2)" is taken. "C1 ()" is kept whole.
  std::string korijen = Osnova;
  if (const auto z = korijen.rfind(" ("); z != std::string::npos && korijen.size() > z + 3 &&
                                          korijen.back() == ')' &&
                                          std::all_of(korijen.begin() + static_cast<std::ptrdiff_t>(z) + 2,
                                                      korijen.end() - 1, [](char c) { return c >= '0' && c <= '9'; }))
    korijen.resize(z);
  for (int n = 2;; ++n) {
    std::string oznaka = korijen + " (" + std::to_string(n) + ")";
    if (!Zauzete.count(KljucOznake(oznaka))) return oznaka;
  }
}

}  // namespace

std::string TModelProjekta::OznakaKopije(const std::string& Osnova) const {
  return OznakeKopija({Osnova}).front();
}

// Each new name is added to the taken set before the next one is made. For example, two copies of
// "C1" become "C1 (2)" and "C1 (3)".
std::vector<std::string> TModelProjekta::OznakeKopija(const std::vector<std::string>& Osnove) const {
  std::unordered_set<std::string> zauzete;
  for (const TStupProjekta& s : Stupovi) zauzete.insert(KljucOznake(s.Ulaz.Oznaka));
  std::vector<std::string> imena;
  for (const std::string& o : Osnove) {
    imena.push_back(SlobodnaKopija(o, zauzete));
    zauzete.insert(KljucOznake(imena.back()));
  }
  return imena;
}

void TModelProjekta::Dodaj() {
  // The settings come from the selected column, while dimensions and loads take their defaults.
  // The new column gets a free label and becomes the selection.
  TStupProjekta novi = NoviStup(UlazPrema(Stupovi[Odabran_].Ulaz));
  novi.Ulaz.Oznaka = SlobodnaOznaka();
  Stupovi.push_back(std::move(novi));
  Odabran_ = Stupovi.size() - 1;
  Promijenjeno_ = true;
}

void TModelProjekta::Udvostruci() {
  // The whole input is copied, but NoviStup starts a fresh column, so the copy has neither the
  // source's place nor its result. It goes right after the source and becomes the selection.
  TStupProjekta kopija = NoviStup(Stupovi[Odabran_].Ulaz);
  kopija.Ulaz.Oznaka = OznakaKopije(Stupovi[Odabran_].Ulaz.Oznaka);
  Stupovi.insert(Stupovi.begin() + static_cast<std::ptrdiff_t>(Odabran_) + 1, std::move(kopija));
  ++Odabran_;
  Promijenjeno_ = true;
}

bool TModelProjekta::Obrisi() {
  // The last remaining column cannot be deleted.
  if (Stupovi.size() <= 1) return false;
  Ukloni(Odabran_);
  return true;
}

void TModelProjekta::PostaviUlaz(const TUlaz& Ulaz) {
  TStupProjekta& s = Stupovi[Odabran_];
  TUlaz u = Ulaz;
  UskladiOpterecenje(u);
  // Identical valid input is a no-op. Input flagged as invalid is replaced even if it is
  // identical, which clears the flag. The column keeps its place and drops its result without
  // recalculating.
  if (IstiUlaz(s.Ulaz, u) && !s.UlazNeispravan) return;
  const TMjestoStupa mjesto = s.Mjesto;
  s = NoviStup(std::move(u));
  s.Mjesto = mjesto;
  Promijenjeno_ = true;
}

void TModelProjekta::PostaviUlazStupa(std::size_t i, TUlaz Ulaz) {
  TStupProjekta& s = Stupovi.at(i);
  UskladiOpterecenje(Ulaz);
  if (IstiUlaz(s.Ulaz, Ulaz) && !s.UlazNeispravan) return;
  // The column is recalculated only if it had been calculated or had failed before. Its neighbours
  // on the floor are not recalculated.
  const bool racunat = s.ImaRezultat || !s.Greska.empty();
  const TMjestoStupa mjesto = s.Mjesto;
  s = NoviStup(std::move(Ulaz));
  s.Mjesto = mjesto;
  if (racunat) Izracunaj(s);
  Promijenjeno_ = true;
}

void TModelProjekta::Umetni(std::size_t i, TStupProjekta Stup) {
  // An index past the end appends the column.
  i = std::min(i, Stupovi.size());
  UskladiOpterecenje(Stup.Ulaz);
  // a new or copied column shows its outcome as every other does
  if (!Stup.ImaRezultat && Stup.Greska.empty()) Izracunaj(Stup);
  Stupovi.insert(Stupovi.begin() + static_cast<std::ptrdiff_t>(i), std::move(Stup));
  // The selection shifts to stay on the same column. When the list was empty before the insert,
  // the selection stays at 0.
  if (Stupovi.size() > 1 && Odabran_ >= i) ++Odabran_;
  Odabran_ = std::min(Odabran_, Stupovi.size() - 1);
  Promijenjeno_ = true;
}

TStupProjekta TModelProjekta::Ukloni(std::size_t i) {
  // at throws on an index outside the range before anything is removed.
  TStupProjekta s = std::move(Stupovi.at(i));
  Stupovi.erase(Stupovi.begin() + static_cast<std::ptrdiff_t>(i));
  if (Odabran_ > i) --Odabran_;
  // Removing the last column leaves a fresh default column.
  if (Stupovi.empty()) Stupovi.push_back(NoviStup(ZadaniUlaz()));  // a project always has a column
  Odabran_ = std::min(Odabran_, Stupovi.size() - 1);
  Promijenjeno_ = true;
  return s;
}

// The selected column is marked invalid and its result cleared. Izracunaj skips it until new input
// replaces it.
void TModelProjekta::OznaciGreskuUlaza(const std::string& Poruka) {
  TStupProjekta& s = Stupovi[Odabran_];
  s.ImaRezultat = false;
  s.Rez = TRez{};
  s.Greska = Poruka.empty() ? "neispravan ulaz" : Poruka;
  s.UlazNeispravan = true;
}

// This needs a floor, since Kat_ is dereferenced. Every other column goes in first and this one
// last, so the derivation sees its neighbours and this column's output is at the back of each
// list. Excluding by address also works for a column not yet in Stupovi.
TDodatakKata TModelProjekta::PripremiNaKatu(TStupProjekta& Stup) const {
  std::vector<TUlaz> ulazi;
  std::vector<TMjestoStupa> mjesta;
  ulazi.reserve(Stupovi.size() + 1);
  mjesta.reserve(Stupovi.size() + 1);
  for (const TStupProjekta& s : Stupovi)
    if (&s != &Stup) {
      ulazi.push_back(s.Ulaz);
      mjesta.push_back(s.Mjesto);
    }
  ulazi.push_back(Stup.Ulaz);
  mjesta.push_back(Stup.Mjesto);
  std::vector<TIzvodStupa> izvodi;
  std::vector<TDodatakKata> dodaci = PripremiZaProracun(*Kat_, ulazi, mjesta, &izvodi);
  Stup.UlazProracuna = std::move(ulazi.back());
  Stup.Izvod = std::move(izvodi.back());
  return std::move(dodaci.back());
}

void TModelProjekta::Izracunaj(TStupProjekta& Stup) {
  // An invalid column keeps its message instead of being calculated.
  if (Stup.UlazNeispravan) return;  // its message stays until the input is corrected
  if (Kat_ && Stup.Mjesto.NaKatu) {
    const TDodatakKata dodatak = PripremiNaKatu(Stup);
    Racunaj(Stup, &dodatak);
  } else {
    Racunaj(Stup, nullptr);
  }
}

void TModelProjekta::Racunaj(TStupProjekta& Stup, const TDodatakKata* Dodatak) {
  if (!Dodatak) {
    // Without a floor the engine gets the input as given. With a floor, UlazProracuna was already
    // filled by the derivation.
    Stup.UlazProracuna = Stup.Ulaz;
    Stup.Izvod = {};
  }
  Stup.KutProracuna = Dodatak ? Dodatak->KutProracuna : 0;
  // With the floor, the derived input and the addition are used. Without it, the combinations of
  // the column's own input are calculated.
  if (Dodatak) ProracunajSDodatkom(Stup.UlazProracuna, *Dodatak, Stup.Rez);
  else ProracunajKombinacije(Stup.Ulaz, Stup.Rez);
  Stup.ImaRezultat = Stup.Rez.Izracunato;
  Stup.Greska.clear();
  // A failed calculation joins its error lines with spaces. When there are none, a generic message
  // is used.
  if (!Stup.ImaRezultat) {
    for (const std::string& red : RedoviPoruka(Stup.Rez.Greske))
      Stup.Greska += (Stup.Greska.empty() ? "" : " ") + red;
    if (Stup.Greska.empty()) Stup.Greska = "proračun nije završen";
  }
}

// Reactions are applied to copies of all inputs. PrimijeniReakcije may append inputs, which become
// new columns, and the return value is passed on unchanged.
int TModelProjekta::UveziReakcije(const TReakcije& Reakcije) {
  std::vector<TUlaz> ulazi;
  ulazi.reserve(Stupovi.size());
  for (const TStupProjekta& s : Stupovi) ulazi.push_back(s.Ulaz);
  const int novih = PrimijeniReakcije(ulazi, Reakcije);
  for (std::size_t i = 0; i < ulazi.size(); ++i) {
    if (i < Stupovi.size()) {
      UskladiOpterecenje(ulazi[i]);
      // A column whose input did not change keeps its result and place. A changed one is rebuilt
      // with its place kept.
      if (IstiUlaz(Stupovi[i].Ulaz, ulazi[i])) continue;
      const TMjestoStupa mjesto = Stupovi[i].Mjesto;
      Stupovi[i] = NoviStup(std::move(ulazi[i]));
      Stupovi[i].Mjesto = mjesto;
    } else {
      Stupovi.push_back(NoviStup(std::move(ulazi[i])));
    }
    Promijenjeno_ = true;
  }
  return novih;
}

void TModelProjekta::Proracunaj() { Izracunaj(Stupovi[Odabran_]); }

void TModelProjekta::ProracunajSve() {
  // Each column's calculation is a pure function of its own input, written to its own
  // element: the threads share nothing, and the results are those of one thread. A
  // column takes microseconds, so the threads take blocks of them.
  // The floor is derived once for all its columns.
  std::vector<TDodatakKata> dodaci;
  if (Kat_) {
    std::vector<TUlaz> ulazi;
    std::vector<TMjestoStupa> mjesta;
    for (const TStupProjekta& s : Stupovi) {
      ulazi.push_back(s.Ulaz);
      mjesta.push_back(s.Mjesto);
    }
    std::vector<TIzvodStupa> izvodi;
    // The derivation runs once for all columns, and its outputs stay aligned with Stupovi by
    // index.
    dodaci = PripremiZaProracun(*Kat_, ulazi, mjesta, &izvodi);
    for (std::size_t i = 0; i < Stupovi.size(); ++i) {
      Stupovi[i].UlazProracuna = std::move(ulazi[i]);
      Stupovi[i].Izvod = std::move(izvodi[i]);
    }
  }
  constexpr std::size_t Blok = 64;
  // Blocks are counted by rounding up. For example, 130 columns make 3 blocks of at most 64.
  const std::size_t blokova = (Stupovi.size() + Blok - 1) / Blok;
  // Below the threshold one worker runs all blocks in order.
  const unsigned radnika = Stupovi.size() < NajmanjeZaParalelniProracun ? 1 : BrojJezgri();
  ParalelnoRedom(
      blokova, radnika, blokova,
      [&](std::size_t b, unsigned) {
        for (std::size_t i = b * Blok; i < std::min(Stupovi.size(), (b + 1) * Blok); ++i) {
          TStupProjekta& s = Stupovi[i];
          // An invalid column keeps its message and is not calculated.
          if (s.UlazNeispravan) continue;
          // dodaci[i] is read only when a floor exists and this column is on it. Other columns are
          // calculated from their own input.
          Racunaj(s, Kat_ && s.Mjesto.NaKatu ? &dodaci[i] : nullptr);
        }
      },
      [](std::size_t) {});
}

TProjekt TModelProjekta::Projekt() const {
  TProjekt p;
  p.Podaci = Podaci_;
  p.Stupovi.reserve(Stupovi.size());
  for (const TStupProjekta& s : Stupovi) p.Stupovi.push_back(s.Ulaz);
  p.Kat = Kat_;
  // places without a floor would make a file no reader takes: a project whose
  // floor was removed keeps them only until it is saved
  if (Kat_ && std::any_of(Stupovi.begin(), Stupovi.end(), [](const TStupProjekta& s) { return s.Mjesto.NaKatu; }))
    for (const TStupProjekta& s : Stupovi) p.Mjesta.push_back(s.Mjesto);
  return p;
}

void TModelProjekta::PostaviKat(std::optional<TKat> Kat) {
  // An identical floor, compared bit for bit, or no floor both before and after, changes nothing.
  if (Kat.has_value() == Kat_.has_value() && (!Kat || IstiKat(*Kat, *Kat_))) return;
  Kat_ = std::move(Kat);
  Promijenjeno_ = true;
  bool racunat = false;
  // Everything is recalculated only if some column had been calculated or had failed. An
  // uncalculated project stays uncalculated.
  for (const TStupProjekta& s : Stupovi) racunat = racunat || s.ImaRezultat || !s.Greska.empty();
  if (racunat) ProracunajSve();
}

TStanjeKata TModelProjekta::StanjeKata() const {
  TStanjeKata s;
  s.Kat = Kat_;
  for (const TStupProjekta& st : Stupovi) {
    s.Ulazi.push_back(st.Ulaz);
    s.Mjesta.push_back(st.Mjesto);
  }
  return s;
}

// A column keeps its result when the floor is the same and its input and place match at the same
// index. Any other column is rebuilt fresh. racunat is measured before the columns are replaced.
void TModelProjekta::PostaviStanjeKata(const TStanjeKata& Stanje) {
  bool racunat = false;
  for (const TStupProjekta& s : Stupovi) racunat = racunat || s.ImaRezultat || !s.Greska.empty();
  const bool istiKat = Stanje.Kat.has_value() == Kat_.has_value() && (!Kat_ || IstiKat(*Kat_, *Stanje.Kat));
  std::vector<TStupProjekta> novi;
  novi.reserve(Stanje.Ulazi.size());
  for (std::size_t i = 0; i < Stanje.Ulazi.size(); ++i) {
    const TMjestoStupa m = i < Stanje.Mjesta.size() ? Stanje.Mjesta[i] : TMjestoStupa{};
    if (istiKat && i < Stupovi.size() && IstiUlaz(Stupovi[i].Ulaz, Stanje.Ulazi[i]) &&
        IstoMjesto(Stupovi[i].Mjesto, m)) {
      novi.push_back(std::move(Stupovi[i]));
      continue;
    }
    novi.push_back(NoviStup(Stanje.Ulazi[i]));
    novi.back().Mjesto = m;
  }
  if (novi.empty()) novi.push_back(NoviStup(ZadaniUlaz()));  // a project keeps one column
  Stupovi = std::move(novi);
  Kat_ = Stanje.Kat;
  // The selection is clamped to the new column count.
  Odabran_ = std::min(Odabran_, Stupovi.size() - 1);
  Promijenjeno_ = true;
  if (racunat) ProracunajSve();
}

void TModelProjekta::PostaviMjesto(std::size_t i, const TMjestoStupa& Mjesto) {
  TStupProjekta& s = Stupovi.at(i);
  // An identical place changes nothing.
  if (IstoMjesto(s.Mjesto, Mjesto)) return;
  const bool racunat = s.ImaRezultat || !s.Greska.empty();
  s.Mjesto = Mjesto;
  Promijenjeno_ = true;
  // a column moved may now overlap another or come clear of it
  if (racunat) ProracunajSve();
}

void TModelProjekta::PostaviStup(std::size_t i, TUlaz Ulaz, const TMjestoStupa& Mjesto) {
  TStupProjekta& s = Stupovi.at(i);
  // With the place unchanged only this column's input changes, so this delegates to
  // PostaviUlazStupa and recalculates just this column.
  if (IstoMjesto(s.Mjesto, Mjesto)) {
    PostaviUlazStupa(i, std::move(Ulaz));
    return;
  }
  const bool racunat = s.ImaRezultat || !s.Greska.empty();
  UskladiOpterecenje(Ulaz);
  s = NoviStup(std::move(Ulaz));
  s.Mjesto = Mjesto;
  Promijenjeno_ = true;
  // moved: the neighbours' overlaps change with it
  if (racunat) ProracunajSve();
}
