/*
 * Builds one input record from a JSON object and checks every value. Any problem throws
 * TGreskaUlaza, whose message starts with Mjesto and names the key in quotes. Reading starts from
 * ZadaniUlaz, so a key that is left out keeps its default. The text, enumeration, opening and
 * combination keys are handled by name, every other key must be in PoljaUlaza and hold a finite
 * number, and any other key is an error. Nested helpers lengthen the location prefix, for example
 * "ključ \"Otvori\", otvor 2: ", so each message points at the exact element.
 */
#include "json_ulaz.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/polja_ulaza.h"
#include "imena_enuma.h"

namespace {

using nlohmann::json;

// A key as JSON text: quoted, with control characters escaped, so that the
// message stays on one line whatever the key holds.
std::string Navedi(std::string_view Kljuc) {
  // The replace handler substitutes bytes that are not valid UTF-8 instead of throwing. Building
  // an error message therefore cannot raise a json exception of its own, and non-ASCII text stays
  // unescaped.
  return json(std::string(Kljuc)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Marked noreturn so callers can use it as the end of a branch with no return after it.
[[noreturn]] void Greska(const std::string& Mjesto, std::string_view Kljuc,
                         const std::string& Poruka) {
  throw TGreskaUlaza(Mjesto + "ključ " + Navedi(Kljuc) + ": " + Poruka);
}


// Only a JSON string is accepted. A number is not turned into text.
std::string Tekst(const json& v, const std::string& Mjesto, std::string_view Kljuc) {
  if (!v.is_string())
    Greska(Mjesto, Kljuc, "očekuje se tekst, zadan je " + VrstaVrijednosti(v));
  return v.get<std::string>();
}

// Enumerator by name ("obOkrugli") or by its value (1).
template <class TEnum, std::size_t N>
TEnum Enumerator(const json& v, const std::string& Mjesto, std::string_view Kljuc,
                 const std::array<std::string_view, N>& Imena) {
  if (v.is_string()) {
    const auto& ime = v.get_ref<const std::string&>();
    const auto it = std::find(Imena.begin(), Imena.end(), ime);
    // The position of the name in Imena is taken as the enumerator's value, so the table order
    // must follow the enumeration.
    if (it != Imena.end()) return static_cast<TEnum>(it - Imena.begin());
    std::string popis;
    // The message lists every allowed name, separated by commas.
    for (const auto& i : Imena) popis += (popis.empty() ? "" : ", ") + std::string(i);
    Greska(Mjesto, Kljuc, "nepoznato ime " + Navedi(ime) + ", dopuštena su " + popis);
  }
  if (!v.is_number())
    Greska(Mjesto, Kljuc,
           "očekuje se ime ili redni broj, zadan je " + VrstaVrijednosti(v));
  // Compared as a double before any conversion: 1e300 or 0.5 never reach the cast.
  const double x = v.get<double>();
  // NaN fails every comparison, so it is rejected too. For example, with N = 3 the number 2
  // passes, while 2.5, 3 and -1 are rejected.
  if (!(x >= 0 && x <= static_cast<double>(N - 1) && x == std::floor(x)))
    Greska(Mjesto, Kljuc,
           "redni broj mora biti cijeli broj od 0 do " + std::to_string(N - 1));
  return static_cast<TEnum>(static_cast<int>(x));
}

// "Otvori": [{"x": 600, "y": 0, "a": 300, "b": 300}, {"x": -500, "y": 400, "D": 200}]
std::vector<TOtvor> OtvoriIzJsona(const json& v, const std::string& Mjesto) {
  if (!v.is_array())
    Greska(Mjesto, "Otvori", "očekuje se niz, zadan je " + VrstaVrijednosti(v));
  std::vector<TOtvor> otvori;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string m = Mjesto + "ključ \"Otvori\", otvor " + std::to_string(i + 1) + ": ";
    const json& o = v[i];
    if (!o.is_object())
      throw TGreskaUlaza(m + "očekuje se objekt, zadan je " + VrstaVrijednosti(o));
    // the keys of one opening, and which of them were given
    struct TKljucOtvora {
      std::string_view Ime;
      double TOtvor::*Clan;
      bool Zadan = false;
    };
    TKljucOtvora kljucevi[] = {{"x", &TOtvor::x}, {"y", &TOtvor::y}, {"a", &TOtvor::a},
                               {"b", &TOtvor::b}, {"D", &TOtvor::D}};
    TOtvor t;
    // Each key found is written through its member pointer, so a key that is not in the table
    // fails before any value is read for it.
    for (const auto& [kljuc, vrijednost] : o.items()) {
      const auto k = std::find_if(std::begin(kljucevi), std::end(kljucevi),
                                  [&](const TKljucOtvora& p) { return p.Ime == kljuc; });
      if (k == std::end(kljucevi)) throw TGreskaUlaza(m + "nepoznat ključ " + Navedi(kljuc));
      t.*(k->Clan) = BrojIzJsona(vrijednost, m, kljuc);
      k->Zadan = true;
    }
    const bool x = kljucevi[0].Zadan, y = kljucevi[1].Zadan, a = kljucevi[2].Zadan,
               b = kljucevi[3].Zadan, D = kljucevi[4].Zadan;
    // The position is always required. The size is either D alone or both a and b. For example,
    // {"x":0,"y":0,"a":300} fails for want of b, and adding D as well fails as a mix of both
    // kinds.
    if (!x || !y) throw TGreskaUlaza(m + "nedostaje položaj x, y");
    if (D && (a || b))
      throw TGreskaUlaza(m + "zadaje se promjer D (okrugli) ili a i b (pravokutni), ne oboje");
    if (!D && !(a && b)) throw TGreskaUlaza(m + "nedostaju dimenzije a i b ili promjer D");
    // The kind follows only from which size keys were given, so the file never states it.
    t.Vrsta = D ? voOkrugli : voPravokutni;
    otvori.push_back(t);
  }
  return otvori;
}

// "Kombinacije": [{"Naziv": "ULS1", "VEd": 700, "Mx": 0, "My": 0}, ...]; Mx, My may be left out.
std::vector<TKombinacija> Kombinacije(const json& v, const std::string& Mjesto,
                                      std::string_view Kljuc) {
  if (!v.is_array()) Greska(Mjesto, Kljuc, "očekuje se niz, zadan je " + VrstaVrijednosti(v));
  std::vector<TKombinacija> lista;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string mjesto =
        Mjesto + "ključ " + Navedi(Kljuc) + ", element " + std::to_string(i + 1) + ": ";
    if (!v[i].is_object())
      throw TGreskaUlaza(mjesto + "očekuje se JSON objekt, zadan je " + VrstaVrijednosti(v[i]));
    TKombinacija k;
    // The required keys are checked before any value is read, so a missing Naziv is reported even
    // when every other key is valid. Mx and My keep the defaults of TKombinacija.
    for (const char* obvezan : {"Naziv", "VEd"})
      if (!v[i].contains(obvezan)) throw TGreskaUlaza(mjesto + "nedostaje ključ " + Navedi(obvezan));
    for (const auto& [kljuc, x] : v[i].items()) {
      if (kljuc == "Naziv") k.Naziv = Tekst(x, mjesto, kljuc);
      else if (kljuc == "VEd") k.VEd = BrojIzJsona(x, mjesto, kljuc);
      else if (kljuc == "Mx") k.Mx = BrojIzJsona(x, mjesto, kljuc);
      else if (kljuc == "My") k.My = BrojIzJsona(x, mjesto, kljuc);
      else throw TGreskaUlaza(mjesto + "nepoznat ključ " + Navedi(kljuc));
    }
    lista.push_back(std::move(k));
  }
  return lista;
}

}  // namespace

// Integer and floating JSON numbers are both accepted and read as double. The finite check also
// rejects a value that became infinite or NaN.
double BrojIzJsona(const json& v, const std::string& Mjesto, std::string_view Kljuc) {
  if (!v.is_number())
    Greska(Mjesto, Kljuc, "očekuje se broj, zadan je " + VrstaVrijednosti(v));
  const double x = v.get<double>();
  if (!std::isfinite(x)) Greska(Mjesto, Kljuc, "broj je izvan raspona");
  return x;
}

// Every number type ends in the default branch, along with any type not listed.
std::string VrstaVrijednosti(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "logička vrijednost";
    case json::value_t::string: return "tekst";
    case json::value_t::array: return "niz";
    case json::value_t::object: return "objekt";
    default: return "broj";
  }
}

TUlaz UlazIzJsona(const json& Objekt, const std::string& Mjesto) {
  if (!Objekt.is_object())
    throw TGreskaUlaza(Mjesto + "očekuje se JSON objekt, zadan je " +
                       VrstaVrijednosti(Objekt));
  // Each key given overwrites one field of the defaults, so the result is always a complete
  // record.
  TUlaz u = ZadaniUlaz();
  for (const auto& [kljuc, v] : Objekt.items()) {
    if (kljuc == "Oznaka") {
      u.Oznaka = Tekst(v, Mjesto, kljuc);
    } else if (kljuc == "Oblik") {
      u.Oblik = Enumerator<TOblik>(v, Mjesto, kljuc, ImenaOblik);
    } else if (kljuc == "Polozaj") {
      u.Polozaj = Enumerator<TPolozaj>(v, Mjesto, kljuc, ImenaPolozaj);
    } else if (kljuc == "BetaNacin") {
      u.BetaNacin = Enumerator<TBetaNacin>(v, Mjesto, kljuc, ImenaBetaNacin);
    } else if (kljuc == "VrstaArmature") {
      u.VrstaArmature = Enumerator<TVrstaArmature>(v, Mjesto, kljuc, ImenaVrstaArmature);
    } else if (kljuc == "Element") {
      u.Element = Enumerator<TElement>(v, Mjesto, kljuc, ImenaElement);
    } else if (kljuc == "Otvori") {
      u.Otvori = OtvoriIzJsona(v, Mjesto);
    } else if (kljuc == "Kombinacije") {
      u.Kombinacije = Kombinacije(v, Mjesto, kljuc);
    } else {
      // The fallback lookup by name in PoljaUlaza covers every numeric field, and only numeric
      // fields are assigned here.
      const auto polje = std::find_if(PoljaUlaza.begin(), PoljaUlaza.end(),
                                      [&](const TPoljeUlaza& p) { return p.Ime == kljuc; });
      if (polje == PoljaUlaza.end())
        throw TGreskaUlaza(Mjesto + "nepoznat ključ " + Navedi(kljuc));
      u.*(polje->Clan) = BrojIzJsona(v, Mjesto, kljuc);
    }
  }
  return u;
}
