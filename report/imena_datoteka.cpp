#include "report/imena_datoteka.h"

#include <cctype>
#include <unordered_map>
#include <unordered_set>

#include "engine/tekst/oznake.h"

namespace {

bool Nesiguran(unsigned char z) {
  if (z < 0x20 || z == 0x7F) return true;
  switch (z) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
      return true;
    default:
      return false;
  }
}

// Longest label kept, in bytes, without cutting a UTF-8 sequence.
constexpr std::size_t NajduljaOznaka = 100;

std::string MalaSlova(std::string s) {
  for (char& z : s) z = static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
  return s;
}

// Characters that reorder or break the text they stand in: a name shown in a file
// manager must read as it is ("Zelvarinta_S1<U+202E>xcod.exe" would show as
// "Zelvarinta_S1exe.docx"). U+061C, U+200E, U+200F, U+2028 to U+202E, U+2066 to U+2069.
bool Preokrece(std::string_view Znak) {
  if (Znak == "\xD8\x9C") return true;
  if (Znak.size() != 3 || Znak[0] != '\xE2') return false;
  const auto b1 = static_cast<unsigned char>(Znak[1]), b2 = static_cast<unsigned char>(Znak[2]);
  return (b1 == 0x80 && (b2 == 0x8E || b2 == 0x8F || (b2 >= 0xA8 && b2 <= 0xAE))) ||
         (b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9);
}

}  // namespace

std::string ImeDatoteke(const std::string& Izvorna, std::string_view Nastavak) {
  // one label, one name: a decomposed "Č" is written as the composed one
  const std::string Oznaka = NeispravanUtf8(Izvorna) ? Izvorna : Nfc(Izvorna);
  std::string cisto;
  for (std::size_t i = 0; i < Oznaka.size();) {
    const auto z = static_cast<unsigned char>(Oznaka[i]);
    if (z >= 0x80) {
      // a whole UTF-8 letter is kept; a C1 control (U+0080 to U+009F) or a byte that
      // is not UTF-8 becomes one '_'
      const std::size_t duljina = z < 0xE0 ? 2 : z < 0xF0 ? 3 : 4;
      const bool ispravan = i + duljina <= Oznaka.size() &&
                            !NeispravanUtf8(std::string_view(Oznaka).substr(i, duljina));
      const bool c1 = ispravan && z == 0xC2 && static_cast<unsigned char>(Oznaka[i + 1]) <= 0x9F;
      if (ispravan && !c1 && !Preokrece(std::string_view(Oznaka).substr(i, duljina)))
        cisto.append(Oznaka, i, duljina);
      else cisto += '_';
      i += ispravan ? duljina : 1;
      continue;
    }
    const bool tockaUNizu = z == '.' && ((i > 0 && Oznaka[i - 1] == '.') ||
                                         (i + 1 < Oznaka.size() && Oznaka[i + 1] == '.'));
    cisto += (Nesiguran(z) || tockaUNizu) ? '_' : static_cast<char>(z);
    ++i;
  }
  if (cisto.size() > NajduljaOznaka) {
    std::size_t kraj = NajduljaOznaka;
    while (kraj > 0 && (static_cast<unsigned char>(cisto[kraj]) & 0xC0) == 0x80) --kraj;
    cisto.resize(kraj);
  }
  return "Zelvarinta_" + cisto + std::string(Nastavak);
}

std::vector<std::string> ImenaDatoteka(const std::vector<std::string>& Oznake,
                                       std::string_view Nastavak) {
  std::vector<std::string> imena;
  imena.reserve(Oznake.size());
  std::unordered_set<std::string> zauzeto;
  // Per base name, the first number not yet tried: a name once taken stays taken, so
  // a base never tries a number twice and a batch of one label takes linear time.
  std::unordered_map<std::string, int> sljedeci;
  for (const std::string& oznaka : Oznake) {
    const std::string osnova = ImeDatoteke(oznaka, Nastavak);
    std::string ime = osnova;
    if (zauzeto.count(MalaSlova(ime))) {
      int& n = sljedeci.try_emplace(MalaSlova(osnova), 2).first->second;
      const std::string korijen = osnova.substr(0, osnova.size() - Nastavak.size()) + "_";
      do {
        ime = korijen + std::to_string(n++) + std::string(Nastavak);
      } while (zauzeto.count(MalaSlova(ime)));
    }
    zauzeto.insert(MalaSlova(ime));
    imena.push_back(std::move(ime));
  }
  return imena;
}
