#include "report/imena_datoteka.h"

#include <cctype>
#include <set>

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

}  // namespace

std::string ImeDatoteke(const std::string& Oznaka, std::string_view Nastavak) {
  std::string cisto;
  for (std::size_t i = 0; i < Oznaka.size(); ++i) {
    const auto z = static_cast<unsigned char>(Oznaka[i]);
    const bool tockaUNizu = z == '.' && ((i > 0 && Oznaka[i - 1] == '.') ||
                                         (i + 1 < Oznaka.size() && Oznaka[i + 1] == '.'));
    cisto += (Nesiguran(z) || tockaUNizu) ? '_' : static_cast<char>(z);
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
  std::set<std::string> zauzeto;
  for (const std::string& oznaka : Oznake) {
    const std::string osnova = ImeDatoteke(oznaka, Nastavak);
    std::string ime = osnova;
    for (int n = 2; zauzeto.count(MalaSlova(ime)); ++n)
      ime = osnova.substr(0, osnova.size() - Nastavak.size()) + "_" + std::to_string(n) +
            std::string(Nastavak);
    zauzeto.insert(MalaSlova(ime));
    imena.push_back(ime);
  }
  return imena;
}

