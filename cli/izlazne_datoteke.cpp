#include "izlazne_datoteke.h"

#include <QGuiApplication>
#include <cctype>
#include <fstream>
#include <set>
#include <stdexcept>

#include "drawing/slike.h"

void OsigurajQt() {
  if (QGuiApplication::instance()) return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char ime[] = "zelvarinta-cli";
  static char* argv[] = {ime, nullptr};
  // Lives until the process ends; the drawings may run at any point of a batch.
  static QGuiApplication* aplikacija = new QGuiApplication(argc, argv);
  (void)aplikacija;
}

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

std::string ImeIzvjestaja(const std::string& Oznaka) {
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
  return "Zelvarinta_" + cisto + ".docx";
}

std::vector<std::string> ImenaIzvjestaja(const std::vector<std::string>& Oznake) {
  std::vector<std::string> imena;
  std::set<std::string> zauzeto;
  for (const std::string& oznaka : Oznake) {
    const std::string osnova = ImeIzvjestaja(oznaka);
    std::string ime = osnova;
    for (int n = 2; zauzeto.count(MalaSlova(ime)); ++n)
      ime = osnova.substr(0, osnova.size() - 5) + "_" + std::to_string(n) + ".docx";
    zauzeto.insert(MalaSlova(ime));
    imena.push_back(ime);
  }
  return imena;
}

void PisiSliku(bool Tlocrt, const std::string& Datoteka, const TUlaz& Ulaz, const TRez& Rez) {
  OsigurajQt();
  int sirina = 0, visina = 0;
  std::string png;
  SlikaPng(Tlocrt, Ulaz, Rez, sirina, visina, png);
  std::ofstream izlaz(Datoteka, std::ios::binary | std::ios::trunc);
  if (izlaz) izlaz.write(png.data(), static_cast<std::streamsize>(png.size()));
  if (izlaz) izlaz.close();
  if (!izlaz) throw std::runtime_error("Nije moguće spremiti datoteku \"" + Datoteka + "\".");
}
