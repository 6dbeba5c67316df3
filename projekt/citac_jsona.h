// JSON text to a document in one pass, in time linear in its size, nested at most
// NajvecaDubinaJsona levels. Reads JSON only: what the values mean is the caller's.
// Malformed text (also a NUL byte, or deeper nesting) throws TGreskaUlaza naming the
// line and column; a key given twice in one object and a number beyond a double throw
// TGreskaVrijednostiJsona with the path of the value, for the caller to name it in
// its own words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "projekt/greska_ulaza.h"

// Far more than any record needs; bounds the memory a small file can ask for.
inline constexpr std::size_t NajvecaDubinaJsona = 64;

// One step down the document: a key of an object or an element of an array.
struct TKorakJsona {
  bool Niz = false;
  std::size_t Element = 0;  // of an array, from 0
  std::string Kljuc;        // of an object
};
using TPutJsona = std::vector<TKorakJsona>;

struct TGreskaVrijednostiJsona : TGreskaUlaza {
  enum TVrsta { vjDvaput, vjIzvanRaspona };
  TGreskaVrijednostiJsona(TVrsta Vrsta, TPutJsona Put, nlohmann::json Procitano,
                          std::size_t Bajt, std::size_t Duljina);
  TVrsta Vrsta;
  TPutJsona Put;             // the key given twice, or where the number stands
  nlohmann::json Procitano;  // the document as far as it was read
  std::size_t Bajt, Duljina;  // of the number beyond a double in the text
};

nlohmann::json CitajJson(std::string_view Tekst);

// For a number beyond a double: the document read again with it (and any other such
// number met) taken as 0, up to the end of the value at the first Razina steps of its
// path, or as far as it can be read.
nlohmann::json CitajPrekoPreljeva(std::string_view Tekst, const TGreskaVrijednostiJsona& Greska,
                                  std::size_t Razina);
