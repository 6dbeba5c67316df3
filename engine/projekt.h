// The data of a project: who, what and where, printed on the title page of
// the project report. Every field is optional text.
#pragma once

#include <string>

struct TPodaciProjekta {
  std::string Naziv;
  std::string Lokacija;
  std::string Narucitelj;
  std::string Projektant;
  std::string Kontrolor;
  std::string Tvrtka;
  std::string BrojProjekta;
  std::string Revizija;

  bool operator==(const TPodaciProjekta&) const = default;
};
