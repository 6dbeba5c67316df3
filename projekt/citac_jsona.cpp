#include "projekt/citac_jsona.h"

#include <algorithm>
#include <utility>

#include "projekt/razlog_parsera.h"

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

std::string URetku(std::string_view Tekst, std::size_t Bajt) {
  const auto [redak, stupac] = RedakStupac(Tekst, Bajt);
  return "u retku " + std::to_string(redak) + ", stupcu " + std::to_string(stupac);
}

[[noreturn]] void NaMjestu(std::string_view Tekst, std::size_t Bajt, const std::string& Razlog) {
  throw TGreskaUlaza("neispravan JSON " + URetku(Tekst, Bajt) + ": " + Razlog);
}

// Offset of the bracket that opens level Dubina + 1; the text before it is sound JSON.
std::size_t OtvaraPreDuboko(std::string_view Tekst, std::size_t Dubina) {
  std::size_t razina = 0;
  bool uTekstu = false;
  for (std::size_t i = 0; i < Tekst.size(); ++i) {
    const char z = Tekst[i];
    if (uTekstu) {
      if (z == '\\') ++i;
      else if (z == '"') uTekstu = false;
    } else if (z == '"') {
      uTekstu = true;
    } else if (z == '[' || z == '{') {
      if (++razina > Dubina) return i;
    } else if (z == ']' || z == '}') {
      --razina;
    }
  }
  return Tekst.size();
}

// A path in plain words, for a caller that does not name it in its own.
std::string Opis(const TPutJsona& Put) {
  std::string s;
  for (const TKorakJsona& k : Put) {
    if (!s.empty()) s += ", ";
    s += k.Niz ? "element " + std::to_string(k.Element + 1) : "ključ " + Navedi(k.Kljuc);
  }
  return s;
}

std::string Poruka(TGreskaVrijednostiJsona::TVrsta Vrsta, const TPutJsona& Put) {
  if (Vrsta == TGreskaVrijednostiJsona::vjDvaput) return Opis(Put) + " je naveden dvaput";
  return (Put.empty() ? "" : Opis(Put) + ": ") + "broj je izvan raspona";
}

// Builds the document as the parser reads it (as nlohmann's own DOM builder does,
// without its callback, whose cost grows with every array element read) and follows
// the path of the value being read.
class TGraditelj {
 public:
  json Korijen;
  TPutJsona Put;
  bool Dvaput = false;       // a key given twice; Put ends with it
  bool PreDuboko = false;    // nesting beyond NajvecaDubinaJsona
  bool Preljev = false;      // the parser stopped at a number beyond a double
  std::size_t Pozicija = 0;  // of the parser's fault, bytes
  std::string Zeton, RazlogParsera;
  const TPutJsona* TrazeniPut = nullptr;  // stop once the value here is read

  bool null() { return Vrijednost(nullptr); }
  bool boolean(bool v) { return Vrijednost(v); }
  bool number_integer(json::number_integer_t v) { return Vrijednost(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Vrijednost(v); }
  bool number_float(json::number_float_t v, const std::string&) { return Vrijednost(v); }
  bool string(std::string& v) { return Vrijednost(std::move(v)); }
  bool binary(json::binary_t& v) { return Vrijednost(std::move(v)); }

  bool start_object(std::size_t) {
    if (!Dublje()) return false;
    Stog.push_back(Umetni(json::object()));
    Put.push_back({});
    return true;
  }
  bool key(std::string& k) {
    auto& objekt = Stog.back()->get_ref<json::object_t&>();
    const auto [it, novi] = objekt.try_emplace(k, nullptr);
    Put.back().Kljuc = k;
    if (!novi) {
      Dvaput = true;
      return false;
    }
    Cilj = &it->second;
    return true;
  }
  bool end_object() { return Zatvori(); }
  bool start_array(std::size_t) {
    if (!Dublje()) return false;
    Stog.push_back(Umetni(json::array()));
    Put.emplace_back().Niz = true;
    return true;
  }
  bool end_array() { return Zatvori(); }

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

  bool Dublje() {
    PreDuboko = Put.size() >= NajvecaDubinaJsona;
    return !PreDuboko;
  }
  bool Zatvori() {
    Stog.pop_back();
    Put.pop_back();
    const bool trazeniGotov =
        TrazeniPut && Put.size() == TrazeniPut->size() &&
        std::equal(Put.begin(), Put.end(), TrazeniPut->begin(), [](const TKorakJsona& a, const TKorakJsona& b) {
          return a.Niz == b.Niz && (a.Niz ? a.Element == b.Element : a.Kljuc == b.Kljuc);
        });
    Gotova();
    return !trazeniGotov;
  }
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

}  // namespace

TGreskaVrijednostiJsona::TGreskaVrijednostiJsona(TVrsta Vrsta, TPutJsona Put, json Procitano,
                                                 std::size_t Bajt, std::size_t Duljina)
    : TGreskaUlaza(Poruka(Vrsta, Put)),
      Vrsta(Vrsta),
      Put(std::move(Put)),
      Procitano(std::move(Procitano)),
      Bajt(Bajt),
      Duljina(Duljina) {}

json CitajJson(std::string_view Tekst) {
  // the parser takes a NUL for the end of the text and would drop what follows
  if (const std::size_t nul = Tekst.find('\0'); nul != std::string_view::npos)
    NaMjestu(Tekst, nul, "znak NUL nije dopušten");
  TGraditelj g;
  if (json::sax_parse(Tekst.begin(), Tekst.end(), &g)) return std::move(g.Korijen);
  if (g.PreDuboko)
    throw TGreskaUlaza("JSON je " + URetku(Tekst, OtvaraPreDuboko(Tekst, NajvecaDubinaJsona)) +
                       " ugniježđen dublje od " + std::to_string(NajvecaDubinaJsona) +
                       " razine, koliko se najviše čita");
  if (g.Dvaput)
    throw TGreskaVrijednostiJsona(TGreskaVrijednostiJsona::vjDvaput, std::move(g.Put),
                                  std::move(g.Korijen), 0, 0);
  // the position counts from 1 and points at the character that failed
  if (!g.Preljev) NaMjestu(Tekst, g.Pozicija > 0 ? g.Pozicija - 1 : 0, RazlogParsera(g.RazlogParsera));
  // a number too large for a double ("1e400"), found by its text
  const std::size_t p = g.Zeton.empty() ? std::string_view::npos
                                         : Tekst.substr(0, g.Pozicija).rfind(g.Zeton);
  throw TGreskaVrijednostiJsona(TGreskaVrijednostiJsona::vjIzvanRaspona, std::move(g.Put),
                                std::move(g.Korijen), p, p == std::string_view::npos ? 0 : g.Zeton.size());
}

json CitajPrekoPreljeva(std::string_view Tekst, const TGreskaVrijednostiJsona& Greska,
                        std::size_t Razina) {
  if (Greska.Vrsta != TGreskaVrijednostiJsona::vjIzvanRaspona || Greska.Duljina == 0 ||
      Greska.Bajt + Greska.Duljina > Tekst.size())
    return Greska.Procitano;
  const TPutJsona trazeni(Greska.Put.begin(),
                          Greska.Put.begin() + static_cast<std::ptrdiff_t>(std::min(Razina, Greska.Put.size())));
  std::string tekst(Tekst);
  std::size_t pocetak = Greska.Bajt, duljina = Greska.Duljina;
  json procitano = Greska.Procitano;
  for (int pokusaj = 0; pokusaj < 16; ++pokusaj) {
    tekst.replace(pocetak, duljina, "0" + std::string(duljina - 1, ' '));
    TGraditelj g;
    g.TrazeniPut = &trazeni;
    json::sax_parse(tekst.begin(), tekst.end(), &g);
    procitano = std::move(g.Korijen);
    if (!g.Preljev) break;
    const std::size_t p = tekst.rfind(g.Zeton, g.Pozicija);
    if (p == std::string::npos || g.Zeton.empty()) break;
    pocetak = p;
    duljina = g.Zeton.size();
  }
  return procitano;
}
