#include "projekt/citac_jsona.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "projekt/json_ulaz.h"

namespace {

using nlohmann::json;

std::string Navedi(std::string_view Kljuc) {
  return json(std::string(Kljuc)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Line and column (from 1) of a byte offset, as an editor counts them.
std::pair<std::size_t, std::size_t> RedakStupac(std::string_view Tekst, std::size_t Bajt) {
  Bajt = std::min(Bajt, Tekst.size());
  const auto kraj = Tekst.begin() + static_cast<std::ptrdiff_t>(Bajt);
  const std::size_t redak = 1 + static_cast<std::size_t>(std::count(Tekst.begin(), kraj, '\n'));
  const std::size_t pocetak = Tekst.substr(0, Bajt).rfind('\n');
  return {redak, pocetak == std::string_view::npos ? Bajt + 1 : Bajt - pocetak};
}

[[noreturn]] void NaMjestu(std::string_view Tekst, std::size_t Bajt, const std::string& Razlog) {
  const auto [redak, stupac] = RedakStupac(Tekst, Bajt);
  throw TGreskaUlaza("neispravan JSON u retku " + std::to_string(redak) + ", stupcu " +
                     std::to_string(stupac) + ": " + Razlog);
}

// nlohmann's reason without its "[json.exception...] parse error at ...: " prefix
// (the position is reported in our own words).
std::string Razlog(const std::string& Poruka) {
  std::string s = Poruka;
  if (const auto kraj = s.find("] "); s.starts_with("[") && kraj != std::string::npos)
    s.erase(0, kraj + 2);
  if (const auto dvotocka = s.find(": ");
      s.starts_with("parse error") && dvotocka != std::string::npos)
    s.erase(0, dvotocka + 2);
  std::replace_if(s.begin(), s.end(), [](char z) { return z == '\n' || z == '\r'; }, ' ');
  return s;
}

// One step down the document: a key of an object or an element of an array.
struct TKorak {
  bool Niz = false;
  std::size_t Element = 0;  // of an array, from 0
  std::string Kljuc;        // of an object, while its value is read
};

// The place of a value in the words of the column reader.
std::string Mjesto(const std::vector<TKorak>& Put, const std::optional<std::string>& Oznaka) {
  std::string s;
  std::size_t i = 0;
  if (!Put.empty() && Put[0].Niz) {
    s = "element " + std::to_string(Put[0].Element + 1) + " niza: ";
    i = 1;
  } else if (Put.size() > 1 && Put[0].Kljuc == "Stupovi" && Put[1].Niz) {
    s = "stup " + std::to_string(Put[1].Element + 1) + (Oznaka ? " (" + *Oznaka + ")" : "") + ": ";
    i = 2;
  } else if (Put.size() > 1 && Put[0].Kljuc == "Projekt" && !Put[1].Niz) {
    s = "\"Projekt\", ";
    i = 1;
  }
  for (; i < Put.size(); ++i) {
    if (Put[i].Niz) {
      s += "element " + std::to_string(Put[i].Element + 1) + ": ";
      continue;
    }
    s += "ključ " + Navedi(Put[i].Kljuc);
    if (i + 1 < Put.size() && Put[i + 1].Niz) {
      s += std::string(Put[i].Kljuc == "Otvori" ? ", otvor " : ", element ") +
           std::to_string(Put[i + 1].Element + 1) + ": ";
      ++i;
    } else if (i + 1 < Put.size()) {
      s += ", ";
    }
  }
  return s;
}

std::string SRazlogom(const std::string& Mjesto, const std::string& Razlog) {
  if (Mjesto.empty() || Mjesto.ends_with(": ")) return Mjesto + Razlog;
  return Mjesto + ": " + Razlog;
}

// Builds the document as the parser reads it (as nlohmann's own DOM builder does,
// without its callback, whose cost grows with every array element read) and follows
// the place of the value being read.
class TGraditelj {
 public:
  json Korijen;
  std::vector<TKorak> Put;
  std::optional<std::string> Greska;  // a fault found here, with its place
  bool Preljev = false;               // the parser stopped at a number beyond a double
  std::size_t Pozicija = 0;           // of the parser's fault, bytes
  std::string Zeton, RazlogParsera;
  // label of the project column being read, and that column's number
  std::optional<std::string> Oznaka;
  std::optional<std::size_t> TrazeniStup;  // stop once this column is read

  bool null() { return Vrijednost(nullptr); }
  bool boolean(bool v) { return Vrijednost(v); }
  bool number_integer(json::number_integer_t v) { return Vrijednost(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Vrijednost(v); }
  bool number_float(json::number_float_t v, const std::string&) { return Vrijednost(v); }
  bool string(std::string& v) {
    if (Put.size() == 3 && Put[0].Kljuc == "Stupovi" && Put[1].Niz && Put[2].Kljuc == "Oznaka")
      Oznaka = v;
    return Vrijednost(std::move(v));
  }
  bool binary(json::binary_t& v) { return Vrijednost(std::move(v)); }

  bool start_object(std::size_t) {
    if (Put.size() == 2 && Put[0].Kljuc == "Stupovi" && Put[1].Niz) Oznaka.reset();
    Stog.push_back(Umetni(json::object()));
    Put.push_back({});
    return true;
  }
  bool key(std::string& k) {
    auto& objekt = Stog.back()->get_ref<json::object_t&>();
    const auto [it, novi] = objekt.try_emplace(k, nullptr);
    Put.back().Kljuc = k;
    if (!novi) {
      Greska = Mjesto(Put, Oznaka) + " je naveden dvaput";
      return false;
    }
    Cilj = &it->second;
    return true;
  }
  bool end_object() {
    Stog.pop_back();
    Put.pop_back();
    const bool stupGotov = TrazeniStup && Put.size() == 2 && Put[0].Kljuc == "Stupovi" &&
                           Put[1].Niz && Put[1].Element == *TrazeniStup;
    Gotova();
    return !stupGotov;
  }
  bool start_array(std::size_t) {
    Stog.push_back(Umetni(json::array()));
    Put.emplace_back().Niz = true;
    return true;
  }
  bool end_array() {
    Stog.pop_back();
    Put.pop_back();
    Gotova();
    return true;
  }

  template <class TIznimka>
  bool parse_error(std::size_t Poz, const std::string& Zadnji, const TIznimka& e) {
    Pozicija = Poz;
    Zeton = Zadnji;
    Preljev = e.id == 406;
    RazlogParsera = e.what();
    return false;
  }

 private:
  std::vector<json*> Stog;  // the open objects and arrays
  json* Cilj = nullptr;     // where the value of the last key goes

  json* Umetni(json&& v) {
    if (Stog.empty()) {
      Korijen = std::move(v);
      return &Korijen;
    }
    if (Stog.back()->is_array()) {
      auto& niz = Stog.back()->get_ref<json::array_t&>();
      niz.push_back(std::move(v));
      return &niz.back();
    }
    *Cilj = std::move(v);
    return Cilj;
  }
  template <class T>
  bool Vrijednost(T&& v) {
    Umetni(json(std::forward<T>(v)));
    Gotova();
    return true;
  }
  // a value is complete: the array it is in moves to its next element
  void Gotova() {
    if (!Put.empty() && Put.back().Niz) ++Put.back().Element;
  }
};

// Label of project column Stup when the parser stopped before reaching it: the text
// is read again with the numbers beyond a double replaced by 0, up to that column's end.
std::optional<std::string> OznakaStupa(std::string Tekst, std::size_t Stup, std::size_t Pocetak,
                                       std::size_t Duljina) {
  for (int pokusaj = 0; pokusaj < 16; ++pokusaj) {
    Tekst.replace(Pocetak, Duljina, "0" + std::string(Duljina - 1, ' '));
    TGraditelj g;
    g.TrazeniStup = Stup;
    json::sax_parse(Tekst.begin(), Tekst.end(), &g);
    if (!g.Preljev) return g.Oznaka;
    const std::size_t p = Tekst.rfind(g.Zeton, g.Pozicija);
    if (p == std::string::npos || g.Zeton.empty()) return std::nullopt;
    Pocetak = p;
    Duljina = g.Zeton.size();
  }
  return std::nullopt;
}

}  // namespace

json CitajJson(std::string_view Tekst) {
  // the parser takes a NUL for the end of the text and would drop what follows
  if (const std::size_t nul = Tekst.find('\0'); nul != std::string_view::npos)
    NaMjestu(Tekst, nul, "znak NUL nije dopušten");
  TGraditelj g;
  if (json::sax_parse(Tekst.begin(), Tekst.end(), &g)) return std::move(g.Korijen);
  if (g.Greska) throw TGreskaUlaza(*g.Greska);
  if (!g.Preljev) {
    // the position counts from 1 and points at the character that failed
    NaMjestu(Tekst, g.Pozicija > 0 ? g.Pozicija - 1 : 0, Razlog(g.RazlogParsera));
  }
  // a number too large for a double ("1e400"), named like any bad value
  std::optional<std::string> oznaka = g.Oznaka;
  const bool uStupu = g.Put.size() > 2 && g.Put[0].Kljuc == "Stupovi" && g.Put[1].Niz;
  if (uStupu && !oznaka) {
    const std::size_t p = Tekst.substr(0, g.Pozicija).rfind(g.Zeton);
    if (p != std::string_view::npos && !g.Zeton.empty())
      oznaka = OznakaStupa(std::string(Tekst), g.Put[1].Element, p, g.Zeton.size());
  }
  throw TGreskaUlaza(SRazlogom(Mjesto(g.Put, oznaka), "broj je izvan raspona"));
}
