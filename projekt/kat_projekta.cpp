/*
 * Reads and writes the top-level floor object and a column's place on the floor, and tells whether
 * two floors or two places are identical. Isti compares doubles bit for bit, so any stored change
 * counts, including a change between 0.0 and -0.0. KatIzJsona checks every key and vertex, then
 * normalises the polygons with NormalizirajKat. MjestoIzJsona removes "X", "Y" and "Kut" from the
 * column's object, so the object that remains holds only the column's other keys, and it records
 * which derived keys the column gives. MjestoUJson puts the place back beside the label, so
 * writing a column after reading it gives back the same keys.
 */
#include "projekt/kat_projekta.h"

#include <algorithm>
#include <cstring>

#include "engine/poruke.h"
#include "projekt/imena_enuma.h"
#include "projekt/json_ulaz.h"
#include "kat/izvod_kata.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Bitwise equality: 0.0 and -0.0 differ, while two NaNs with the same bits compare equal.
bool Isti(double a, double b) { return std::memcmp(&a, &b, sizeof(double)) == 0; }

ordered_json PoligonUJson(const TPoligonKata& P) {
  ordered_json j = ordered_json::array();
  // Each vertex is written as a two-element array [x, y].
  for (const TTockaKata& t : P) j.push_back(ordered_json::array({t.X, t.Y}));
  return j;
}

TPoligonKata PoligonIzJsona(const json& v, const std::string& Mjesto) {
  if (!v.is_array()) throw TGreskaUlaza(Mjesto + "očekuje se niz vrhova [[x, y], ...]");
  TPoligonKata p;
  p.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string m = Mjesto + "vrh " + std::to_string(i + 1) + ": ";
    // A vertex must be an array of exactly two elements, and each element is then checked as a
    // finite number.
    if (!v[i].is_array() || v[i].size() != 2)
      throw TGreskaUlaza(m + "očekuje se par brojeva [x, y]");
    p.push_back({BrojIzJsona(v[i][0], m, "x"), BrojIzJsona(v[i][1], m, "y")});
  }
  return p;
}

TOtvorKata OtvorIzJsona(const json& v, const std::string& Mjesto) {
  if (!v.is_object()) throw TGreskaUlaza(Mjesto + "očekuje se objekt");
  TOtvorKata o;
  // Vrsta is read before the loop because it decides which other keys are allowed. Only
  // "voOkrugli" changes o.Vrsta; "voPravokutni" keeps the default.
  if (v.contains("Vrsta")) {
    const json& vrsta = v["Vrsta"];
    if (!vrsta.is_string() || (vrsta != "voOkrugli" && vrsta != "voPravokutni"))
      throw TGreskaUlaza(Mjesto + "ključ \"Vrsta\": dopuštena su imena voOkrugli, voPravokutni");
    if (vrsta == "voOkrugli") o.Vrsta = voOkrugli;
  }
  for (const auto& [kljuc, x] : v.items()) {
    if (kljuc == "Vrsta") continue;
    // The nested conditional picks which member receives the number.
    if (o.Vrsta == voOkrugli && (kljuc == "x" || kljuc == "y" || kljuc == "D")) {
      (kljuc == "x" ? o.x : kljuc == "y" ? o.y : o.D) = BrojIzJsona(x, Mjesto, kljuc);
    } else if (o.Vrsta == voPravokutni && kljuc == "Obris") {
      o.Obris = PoligonIzJsona(x, Mjesto + "ključ \"Obris\", ");
    } else {
      throw TGreskaUlaza(Mjesto + "nepoznat ključ \"" + kljuc + "\" za " +
                         (o.Vrsta == voOkrugli ? "okrugli otvor (x, y, D)" : "otvor zadan obrisom"));
    }
  }
  // The required keys are checked after the loop, because the loop only rejects keys that are not
  // allowed.
  if (o.Vrsta == voOkrugli && !(v.contains("x") && v.contains("y") && v.contains("D")))
    throw TGreskaUlaza(Mjesto + "okrugli otvor traži x, y i D");
  if (o.Vrsta == voPravokutni && !v.contains("Obris"))
    throw TGreskaUlaza(Mjesto + "nedostaje ključ \"Obris\" (ili \"Vrsta\": \"voOkrugli\")");
  return o;
}

bool IstiPoligon(const TPoligonKata& A, const TPoligonKata& B) {
  // With four iterators, std::equal also requires the two polygons to have the same number of
  // vertices.
  return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](const TTockaKata& a, const TTockaKata& b) {
    return Isti(a.X, b.X) && Isti(a.Y, b.Y);
  });
}

}  // namespace

ordered_json KatUJson(const TKat& Kat) {
  ordered_json j;
  j["Obris"] = PoligonUJson(Kat.Obris);
  ordered_json otvori = ordered_json::array();
  for (const TOtvorKata& o : Kat.Otvori) {
    // A round opening is written with its Vrsta. Every other opening is written as Obris alone,
    // which the reader takes as the default kind because Vrsta is absent.
    if (o.Vrsta == voOkrugli)
      otvori.push_back(ordered_json{{"Vrsta", "voOkrugli"}, {"x", o.x}, {"y", o.y}, {"D", o.D}});
    else
      otvori.push_back(ordered_json{{"Obris", PoligonUJson(o.Obris)}});
  }
  j["Otvori"] = std::move(otvori);
  j["h"] = Kat.h;
  return j;
}

TKat KatIzJsona(const json& Objekt) {
  const std::string mjesto = "ključ \"Kat\": ";
  if (!Objekt.is_object()) throw TGreskaUlaza(mjesto + "očekuje se JSON objekt");
  TKat k;
  for (const auto& [kljuc, v] : Objekt.items()) {
    if (kljuc == "Obris") {
      k.Obris = PoligonIzJsona(v, mjesto + "ključ \"Obris\", ");
    } else if (kljuc == "Otvori") {
      if (!v.is_array()) throw TGreskaUlaza(mjesto + "ključ \"Otvori\": očekuje se niz otvora");
      for (std::size_t i = 0; i < v.size(); ++i)
        k.Otvori.push_back(OtvorIzJsona(v[i], mjesto + "otvor " + std::to_string(i + 1) + ": "));
    } else if (kljuc == "h") {
      k.h = BrojIzJsona(v, mjesto, kljuc);
    } else {
      throw TGreskaUlaza(mjesto + "nepoznat ključ \"" + kljuc + "\"");
    }
  }
  if (!Objekt.contains("Obris")) throw TGreskaUlaza(mjesto + "nedostaje obris ploče (ključ \"Obris\")");
  // Normalising only after the whole object is read means every polygon is normalised, whatever
  // the key order.
  NormalizirajKat(k);
  return k;
}

TMjestoStupa MjestoIzJsona(json& Stup, const std::string& Mjesto) {
  TMjestoStupa m;
  // A value that is not an object gives a default place, not on the floor, without an error.
  if (!Stup.is_object()) return m;
  int zadano = 0;
  for (const TPoljeMjesta& p : PoljaMjesta) {
    const std::string ime(p.Ime);
    if (!Stup.contains(ime)) continue;
    // Each place key is removed once read, so later readers of the object never see it.
    m.*(p.Clan) = BrojIzJsona(Stup[ime], Mjesto, ime);
    Stup.erase(ime);
    // Only X and Y are counted. A count of 1 means one of them was given without the other. Kut
    // with neither is rejected unless it is zero.
    if (p.Ime != "Kut") ++zadano;
  }
  if (zadano == 1) throw TGreskaUlaza(Mjesto + "stup na tlocrtu kata traži oba ključa \"X\" i \"Y\"");
  if (zadano == 0 && m.Kut != 0)
    throw TGreskaUlaza(Mjesto + "ključ \"Kut\" vrijedi za stup na tlocrtu kata (uz \"X\" i \"Y\")");
  m.NaKatu = zadano == 2;
  // Derived keys are flagged only for a column on the floor, and only when the column gives them.
  for (const TIzvedeniKljuc& k : IzvedeniKljucevi) m.*(k.Zadan) = m.NaKatu && Stup.contains(std::string(k.Ime));
  return m;
}

ordered_json MjestoUJson(const ordered_json& Stup, const TMjestoStupa& Mjesto) {
  // A column not on the floor is written exactly as it came.
  if (!Mjesto.NaKatu) return Stup;
  ordered_json j;
  for (const auto& [kljuc, v] : Stup.items()) {
    const auto k = std::find_if(IzvedeniKljucevi.begin(), IzvedeniKljucevi.end(),
                                [&](const TIzvedeniKljuc& x) { return x.Ime == kljuc; });
    // A derived key is dropped unless the column gave it, which mirrors the flags set by
    // MjestoIzJsona.
    if (k != IzvedeniKljucevi.end() && !(Mjesto.*(k->Zadan))) continue;
    j[kljuc] = v;
    // The place keys are inserted right after the label, so in the ordered output they follow
    // "Oznaka".
    if (kljuc == "Oznaka")
      for (const TPoljeMjesta& p : PoljaMjesta) j[std::string(p.Ime)] = Mjesto.*(p.Clan);
  }
  return j;
}

bool IstiKat(const TKat& A, const TKat& B) {
  // The outlines, the thickness and the number of openings are compared first, which decides most
  // differences before the openings are walked.
  if (!IstiPoligon(A.Obris, B.Obris) || !Isti(A.h, B.h) || A.Otvori.size() != B.Otvori.size())
    return false;
  for (std::size_t i = 0; i < A.Otvori.size(); ++i) {
    const TOtvorKata &a = A.Otvori[i], &b = B.Otvori[i];
    // Every field is compared, whatever the kind of opening, so even unused fields must match.
    if (a.Vrsta != b.Vrsta || !IstiPoligon(a.Obris, b.Obris) || !Isti(a.x, b.x) ||
        !Isti(a.y, b.y) || !Isti(a.D, b.D))
      return false;
  }
  return true;
}

bool IstoMjesto(const TMjestoStupa& A, const TMjestoStupa& B) {
  if (A.NaKatu != B.NaKatu) return false;
  for (const TPoljeMjesta& p : PoljaMjesta)
    if (!Isti(A.*(p.Clan), B.*(p.Clan))) return false;
  for (const TIzvedeniKljuc& k : IzvedeniKljucevi)
    if (A.*(k.Zadan) != B.*(k.Zadan)) return false;
  return true;
}

ordered_json IzvodUJson(const TIzvodStupa& Izvod, const TUlaz& UlazProracuna) {
  ordered_json j;
  // The index is clamped to 2, so a value outside the range writes the third name rather than
  // reading past the table.
  j["Polozaj"] = std::string(ImenaPolozaj[std::min<unsigned>(Izvod.Polozaj, 2)]);
  j["ax"] = Izvod.ax;
  j["ay"] = Izvod.ay;
  ordered_json otvori = ordered_json::array();
  for (std::size_t i = 0; i < Izvod.Otvori.size(); ++i) {
    const TOtvor& o = Izvod.Otvori[i];
    ordered_json t;
    // The source opening on the floor is written as a 1-based number, matching the "otvor n"
    // numbering in the messages.
    t["OtvorKata"] = Izvod.IzvorOtvora[i] + 1;
    t["x"] = o.x;
    t["y"] = o.y;
    if (o.Vrsta == voOkrugli) {
      t["D"] = o.D;
    } else {
      t["a"] = o.a;
      t["b"] = o.b;
    }
    otvori.push_back(std::move(t));
  }
  j["Otvori"] = std::move(otvori);
  j["h"] = Izvod.h;
  j["KutProracuna"] = Izvod.KutProracuna;
  j["Napomene"] = RedoviPoruka(Izvod.Napomene);
  // what the engine was given: the derived values unless the column gives its own
  ordered_json u;
  u["Polozaj"] = std::string(ImenaPolozaj[std::min<unsigned>(UlazProracuna.Polozaj, 2)]);
  u["ax"] = UlazProracuna.ax;
  u["ay"] = UlazProracuna.ay;
  u["h"] = UlazProracuna.h;
  u["cx"] = UlazProracuna.cx;
  u["cy"] = UlazProracuna.cy;
  u["VEd"] = UlazProracuna.VEd;
  u["Mx"] = UlazProracuna.Mx;
  u["My"] = UlazProracuna.My;
  // Only the number of openings used is written. Their sizes are already given under "Otvori"
  // above.
  u["BrojOtvora"] = UlazProracuna.Otvori.size();
  j["Uzeto"] = std::move(u);
  return j;
}
