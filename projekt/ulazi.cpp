/*
 * Reads the headless command's input: it parses the text through ParsirajJson and sorts the result
 * into an array of columns, a project file, or a single column object. Any other top-level value
 * is an input error that names its kind.
 */
#include "projekt/ulazi.h"

#include <new>
#include <utility>

#include "projekt/datoteka_projekta.h"
#include "projekt/json_ulaz.h"
#include "projekt/oznake_projekta.h"
#include "projekt/ulazni_dokument.h"

TUlazi UcitajUlaze(std::string_view Tekst) try {
  const nlohmann::json dok = ParsirajJson(Tekst);
  TUlazi ulazi;
  if (dok.is_array()) {
    ulazi.Niz = true;
    ulazi.Stupci.reserve(dok.size());
    // Each element's errors are prefixed with its 1-based place, the same wording Mjesto uses for
    // a top-level array.
    for (std::size_t i = 0; i < dok.size(); ++i)
      ulazi.Stupci.push_back(
          UlazIzJsona(dok[i], "element " + std::to_string(i + 1) + " niza: "));
  } else if (dok.is_object() && (dok.contains("Format") || dok.contains("Verzija") ||
                                 dok.contains("Stupovi") || dok.contains("Projekt"))) {
    // a project file, also one without its "Format": the window's message
    TProjekt projekt = ProjektIzJsona(dok);
    // A project counts as an array, so it is reported like several columns even when it holds one.
    ulazi.Niz = true;
    ulazi.Projekt = true;
    ulazi.Stupci = std::move(projekt.Stupovi);
    ulazi.Podaci = std::move(projekt.Podaci);
    ulazi.Kat = std::move(projekt.Kat);
    ulazi.Mjesta = std::move(projekt.Mjesta);
    // Repeated labels are renamed here as the window's Otvori does, so reactions and reports find
    // the same columns.
    ulazi.Preimenovane = OznakeUciniJedinstvenima(ulazi.Stupci);
  } else if (dok.is_object()) {
    // An object without project keys is one column, and Niz stays false.
    ulazi.Stupci.push_back(UlazIzJsona(dok));
  } else {
    throw TGreskaUlaza("ulaz mora biti JSON objekt ili niz objekata, zadan je " +
                       VrstaVrijednosti(dok));
  }
  return ulazi;
} catch (const std::bad_alloc&) {
  throw TGreskaUlaza("nema dovoljno memorije za čitanje ulaza");
}
