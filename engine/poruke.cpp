/*
 * Joins engine messages into one CR LF separated text and splits such text back into lines.
 */
#include "engine/poruke.h"

void DodajPoruku(std::string& Tekst, const std::string& Poruka) {
  if (!Tekst.empty()) Tekst += "\r\n";
  Tekst += Poruka;
}

std::vector<std::string> RedoviPoruka(const std::string& Tekst) {
  std::vector<std::string> redovi;
  if (Tekst.empty()) return redovi;
  std::size_t pocetak = 0;
  for (;;) {
    const std::size_t kraj = Tekst.find("\r\n", pocetak);
    // On the last line find gives npos, and substr clamps the over-long length to the rest of the
    // text.
    redovi.push_back(Tekst.substr(pocetak, kraj - pocetak));
    if (kraj == std::string::npos) return redovi;
    pocetak = kraj + 2;
  }
}
