#include "report/redovi_sazetka.h"

#include <algorithm>

#include "engine/tekst/format_broj.h"
#include "engine/poruke.h"

std::size_t BrojZnakova(const std::string& Tekst) {
  // every UTF-8 byte but a continuation byte (10xxxxxx) starts a character
  return static_cast<std::size_t>(std::count_if(Tekst.begin(), Tekst.end(), [](char z) {
    return (static_cast<unsigned char>(z) & 0xC0) != 0x80;
  }));
}

void DopuniDo(std::string& Red, std::size_t Znakova) {
  const std::size_t n = BrojZnakova(Red);
  if (n < Znakova) Red.append(Znakova - n, ' ');
}

void DodajDesno(std::string& Red, const std::string& Tekst, std::size_t Sirina) {
  Red += ' ';
  const std::size_t n = BrojZnakova(Tekst);
  if (n < Sirina) Red.append(Sirina - n, ' ');
  Red += Tekst;
}

// One value line, "%-28s %12s %s": the label padded to 28 characters (not
// bytes: "Statička" is 8), the number right-aligned in 12, then the unit. Nothing
// is cut, and a line without a unit keeps its trailing blank (the memo shows it as typed).
void DodajRedak(std::vector<std::string>& Redovi, const std::string& Oznaka, int Decimala,
                double Vrijednost, const std::string& Jedinica) {
  std::string red = Oznaka;
  DopuniDo(red, 28);
  red += ' ';
  const std::string broj = FormatBroj(Vrijednost, Decimala);
  if (broj.size() < 12) red.append(12 - broj.size(), ' ');
  red += broj;
  red += ' ';
  red += Jedinica;
  Redovi.push_back(std::move(red));
}

double OmjerIskoristenosti(double Djelovanje, double Nosivost) {
  return Nosivost > 0 ? Djelovanje / Nosivost : 0.0;
}

std::string Eta(double Djelovanje, double Nosivost, bool Mjerodavna) {
  return " (η = " + FormatBroj(OmjerIskoristenosti(Djelovanje, Nosivost), 2) + ")" +
         (Mjerodavna ? " ← mjerodavna" : "");
}

void DodajNapomene(std::vector<std::string>& Redovi, const std::string& Napomene) {
  if (Napomene.empty()) return;
  Redovi.emplace_back();
  Redovi.emplace_back("NAPOMENE");
  for (std::string& red : RedoviPoruka(Napomene)) Redovi.push_back(std::move(red));
}
