/*
 * Turns a project into indented JSON text and reads it back. ProjektUTekst builds an ordered
 * document with Format, Verzija, the project data, the optional floor and one object per column,
 * merging a column's place into its object when one is recorded. ProjektIzJsona checks Format and
 * Verzija first, then reads each other key and rejects unknown ones. SpremiProjekt and
 * UcitajProjekt wrap these around the file functions, and the loader prefixes every input error
 * with the file name; IstiUlaz and IstiProjekt compare bit for bit.
 */
#include "projekt/datoteka_projekta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "codec/datoteka.h"
#include "engine/polja_ulaza.h"
#include "projekt/json_izlaz.h"
#include "projekt/json_ulaz.h"
#include "projekt/kat_projekta.h"
#include "projekt/ulazni_dokument.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The project data fields, listed once for the writer and the reader.
struct TPoljeProjekta {
  const char* Ime;
  // A member pointer, so one table serves both writing (Projekt.Podaci.*Clan) and reading (p.*Clan
  // = ...).
  std::string TPodaciProjekta::*Clan;
};
// ProjektUTekst writes the keys in this order, since ordered_json keeps insertion order.
constexpr std::array<TPoljeProjekta, 8> PoljaProjekta{{
    {"Naziv", &TPodaciProjekta::Naziv},
    {"Lokacija", &TPodaciProjekta::Lokacija},
    {"Narucitelj", &TPodaciProjekta::Narucitelj},
    {"Projektant", &TPodaciProjekta::Projektant},
    {"Kontrolor", &TPodaciProjekta::Kontrolor},
    {"Tvrtka", &TPodaciProjekta::Tvrtka},
    {"BrojProjekta", &TPodaciProjekta::BrojProjekta},
    {"Revizija", &TPodaciProjekta::Revizija},
}};

// Quotes a key as a JSON string for messages; with error_handler_t::replace, invalid UTF-8 in the
// key is replaced instead of throwing.
std::string Navedi(const std::string& Kljuc) {
  return json(Kljuc).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Each key must name one of the eight fields and hold text; fields the object leaves out keep
// TPodaciProjekta's defaults.
TPodaciProjekta PodaciIzJsona(const json& Objekt) {
  if (!Objekt.is_object()) throw TGreskaUlaza("ključ \"Projekt\": očekuje se JSON objekt");
  TPodaciProjekta p;
  for (const auto& [kljuc, v] : Objekt.items()) {
    const auto polje = std::find_if(PoljaProjekta.begin(), PoljaProjekta.end(),
                                    [&](const TPoljeProjekta& x) { return kljuc == x.Ime; });
    if (polje == PoljaProjekta.end())
      throw TGreskaUlaza("\"Projekt\": nepoznat ključ " + Navedi(kljuc));
    if (!v.is_string())
      throw TGreskaUlaza("\"Projekt\", ključ " + Navedi(kljuc) + ": očekuje se tekst");
    p.*(polje->Clan) = v.get<std::string>();
  }
  return p;
}

}  // namespace

std::string ProjektUTekst(const TProjekt& Projekt) {
  ordered_json dok;
  dok["Format"] = FormatProjekta;
  dok["Verzija"] = VerzijaFormataProjekta;
  ordered_json podaci = ordered_json::object();
  for (const TPoljeProjekta& p : PoljaProjekta) podaci[p.Ime] = Projekt.Podaci.*(p.Clan);
  dok["Projekt"] = std::move(podaci);
  if (Projekt.Kat) dok["Kat"] = KatUJson(*Projekt.Kat);
  ordered_json stupovi = ordered_json::array();
  for (std::size_t i = 0; i < Projekt.Stupovi.size(); ++i) {
    ordered_json stup = UlazUJson(Projekt.Stupovi[i]);
    // Mjesta may be shorter than Stupovi (empty when no column is on the floor), so columns past
    // its end are written without place keys.
    if (i < Projekt.Mjesta.size()) stup = MjestoUJson(stup, Projekt.Mjesta[i]);
    stupovi.push_back(std::move(stup));
  }
  dok["Stupovi"] = std::move(stupovi);
  return dok.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

TProjekt ProjektIzJsona(const json& Dok) {
  // Format is checked before anything else, so any other JSON is reported as not a project file
  // rather than as an unknown key.
  if (!Dok.is_object() || !Dok.contains("Format") || Dok["Format"] != FormatProjekta)
    throw TGreskaUlaza("nije datoteka projekta (ključ \"Format\" mora biti \"" +
                       std::string(FormatProjekta) + "\")");
  // A whole number; one beyond any integer type arrives as a double and is compared as one.
  const json& verzija = Dok.contains("Verzija") ? Dok["Verzija"] : json();
  const double v = verzija.is_number() ? verzija.get<double>() : 0;
  // A missing Verzija is null, not a number, and fails here; 1.5 fails as not whole; 1e20 arrives
  // as a double, is whole and at least 9.2e18, so it passes and is then reported as a newer format
  // by the next check.
  if (!verzija.is_number_integer() && !(verzija.is_number_float() && v == std::floor(v) &&
                                        std::fabs(v) >= 9.2e18))
    throw TGreskaUlaza("ključ \"Verzija\": očekuje se cijeli broj");
  if (v > VerzijaFormataProjekta)
    throw TGreskaUlaza("datoteka je spremljena u novijoj verziji programa (format " +
                       verzija.dump() + "), ova verzija čita format " +
                       std::to_string(VerzijaFormataProjekta));
  // Checked after the upper bound: 2 reads as newer, while 0 or -1e20 reads as an unknown version.
  if (v < 1)
    throw TGreskaUlaza("ključ \"Verzija\": nepoznata verzija formata " + Dok["Verzija"].dump());
  TProjekt projekt;
  // A JSON object's items are visited in key order, not file order, which is why the floor test
  // below asks Dok rather than projekt.Kat.
  for (const auto& [kljuc, v] : Dok.items()) {
    if (kljuc == "Format" || kljuc == "Verzija") continue;
    if (kljuc == "Projekt") {
      projekt.Podaci = PodaciIzJsona(v);
    } else if (kljuc == "Kat") {
      projekt.Kat = KatIzJsona(v);
    } else if (kljuc == "Stupovi") {
      if (!v.is_array()) throw TGreskaUlaza("ključ \"Stupovi\": očekuje se niz stupova");
      projekt.Stupovi.reserve(v.size());
      for (std::size_t i = 0; i < v.size(); ++i) {
        // The label names the column in the message when it can be read.
        std::string mjesto = "stup " + std::to_string(i + 1);
        if (v[i].is_object() && v[i].contains("Oznaka") && v[i]["Oznaka"].is_string())
          mjesto += " (" + v[i]["Oznaka"].get<std::string>() + ")";
        // MjestoIzJsona reads this copy first and UlazIzJsona then reads the same copy; Dok itself
        // is const.
        json stup = v[i];
        const TMjestoStupa m = MjestoIzJsona(stup, mjesto + ": ");
        projekt.Stupovi.push_back(UlazIzJsona(stup, mjesto + ": "));
        if (m.NaKatu) {
          // Mjesta is filled only once a column is placed: resize(i) pads earlier columns with
          // defaults. With columns 1 and 3 placed (i = 0, 2), Mjesta has one entry after i = 0,
          // then resize(2) adds a default for column 2 before column 3's place is pushed.
          projekt.Mjesta.resize(i);
          projekt.Mjesta.push_back(m);
        }
        // Checked after the column is read, so the column's own faults are reported first.
        if (m.NaKatu && !Dok.contains("Kat"))
          throw TGreskaUlaza(mjesto + ": stup s položajem X, Y traži tlocrt kata (ključ \"Kat\")");
      }
      // Pads the tail to one entry per column when any is placed; Mjesta stays empty when none is.
      if (!projekt.Mjesta.empty()) projekt.Mjesta.resize(projekt.Stupovi.size());
    } else {
      throw TGreskaUlaza("nepoznat ključ " + Navedi(kljuc));
    }
  }
  return projekt;
}

void SpremiProjekt(const std::string& Datoteka, const TProjekt& Projekt) {
  SpremiDatoteku(Datoteka, ProjektUTekst(Projekt));
}

TProjekt UcitajProjekt(const std::string& Datoteka) {
  const std::string tekst = ProcitajDatoteku(Datoteka);
  try {
    return ProjektIzJsona(ParsirajJson(tekst));
  } catch (const TGreskaUlaza& e) {
    throw TGreskaUlaza(Datoteka + ": " + e.what());
  } catch (const std::bad_alloc&) {
    throw TGreskaUlaza(Datoteka + ": nema dovoljno memorije za čitanje projekta");
  }
}

bool IstiProjekt(const TProjekt& A, const TProjekt& B) {
  // The && makes *B.Kat be dereferenced only when both projects have a floor.
  if (A.Podaci != B.Podaci || A.Stupovi.size() != B.Stupovi.size() ||
      A.Kat.has_value() != B.Kat.has_value() || (A.Kat && !IstiKat(*A.Kat, *B.Kat)))
    return false;
  for (std::size_t i = 0; i < A.Stupovi.size(); ++i) {
    // A column past the end of Mjesta is compared as a default TMjestoStupa.
    const TMjestoStupa a = i < A.Mjesta.size() ? A.Mjesta[i] : TMjestoStupa{};
    const TMjestoStupa b = i < B.Mjesta.size() ? B.Mjesta[i] : TMjestoStupa{};
    if (!IstiUlaz(A.Stupovi[i], B.Stupovi[i]) || !IstoMjesto(a, b)) return false;
  }
  return true;
}

bool IstiUlaz(const TUlaz& A, const TUlaz& B) {
  if (A.Oznaka != B.Oznaka || A.Oblik != B.Oblik || A.Polozaj != B.Polozaj ||
      A.BetaNacin != B.BetaNacin || A.VrstaArmature != B.VrstaArmature || A.Element != B.Element)
    return false;
  // memcmp tells 0.0 from -0.0 and finds a NaN equal to a NaN with the same bits, where == would
  // not.
  auto isti = [](double a, double b) { return std::memcmp(&a, &b, sizeof(double)) == 0; };
  for (const TPoljeUlaza& p : PoljaUlaza)
    if (!isti(A.*(p.Clan), B.*(p.Clan))) return false;
  if (A.Kombinacije.size() != B.Kombinacije.size() || A.Otvori.size() != B.Otvori.size())
    return false;
  for (std::size_t i = 0; i < A.Kombinacije.size(); ++i) {
    const TKombinacija &a = A.Kombinacije[i], &b = B.Kombinacije[i];
    if (a.Naziv != b.Naziv || !isti(a.VEd, b.VEd) || !isti(a.Mx, b.Mx) || !isti(a.My, b.My))
      return false;
  }
  for (std::size_t i = 0; i < A.Otvori.size(); ++i) {
    const TOtvor &a = A.Otvori[i], &b = B.Otvori[i];
    if (a.Vrsta != b.Vrsta || !isti(a.x, b.x) || !isti(a.y, b.y) || !isti(a.a, b.a) ||
        !isti(a.b, b.b) || !isti(a.D, b.D))
      return false;
  }
  return true;
}
