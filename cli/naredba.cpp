#include "naredba.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "engine/proracun.h"
#include "json_izlaz.h"
#include "json_ulaz.h"
#include "report/sazetak.h"

const char* const UputaCli =
    "Upotreba: zelvarinta-cli [--json] [DATOTEKA]\n"
    "Čita JSON objekt (ili niz objekata) s poljima TUlaz iz DATOTEKE ili sa\n"
    "standardnog ulaza i ispisuje sažetak rezultata, ili sa --json sva polja\n"
    "TRez (jedan JSON objekt po retku).\n"
    "Izlazni kod: 0 proračun završen, 1 proračun s greškama,\n"
    "2 pogrešna upotreba ili neispravan ulaz.\n";

namespace {

constexpr const char* Program = "zelvarinta-cli: ";

std::string Procitaj(std::istream& Tok) {
  return std::string(std::istreambuf_iterator<char>(Tok), std::istreambuf_iterator<char>());
}

std::string ProcitajUlaz(const TOpcije& Opcije, std::istream& Ulaz) {
  if (Opcije.Datoteka.empty() || Opcije.Datoteka == "-") return Procitaj(Ulaz);
  std::ifstream datoteka(Opcije.Datoteka, std::ios::binary);
  if (!datoteka) throw TGreskaUlaza("datoteka se ne može otvoriti: " + Opcije.Datoteka);
  // libstdc++ throws from the stream buffer on a read error (a directory, EIO).
  try {
    std::string tekst = Procitaj(datoteka);
    if (!datoteka.bad()) return tekst;
  } catch (const std::exception&) {
  }
  throw TGreskaUlaza("datoteka se ne može pročitati: " + Opcije.Datoteka);
}

// A header line per column of an array, so the summaries can be told apart.
std::string Zaglavlje(const std::string& Oznaka, std::size_t Redni) {
  std::string red = "=== ";
  if (Oznaka.empty()) {
    red += '#';
    red += std::to_string(Redni);
  } else {
    red += Oznaka;
  }
  std::replace_if(red.begin(), red.end(), [](char z) { return z == '\n' || z == '\r'; }, ' ');
  return red + " ===";
}

}  // namespace

TOpcije ProcitajOpcije(const std::vector<std::string>& Argumenti) {
  TOpcije o;
  bool bezOpcija = false;  // after "--" everything is a file name
  bool imaDatoteku = false;
  for (std::size_t i = 0; i < Argumenti.size(); ++i) {
    const std::string& a = Argumenti[i];
    if (!bezOpcija && a.size() > 1 && a[0] == '-') {
      // An option with a value reads Argumenti[++i] after checking i + 1 < size().
      if (a == "--") {
        bezOpcija = true;
      } else if (a == "--json") {
        o.Json = true;
      } else if (a == "--help" || a == "-h") {
        o.Pomoc = true;
      } else {
        throw TGreskaUpotrebe("nepoznata opcija " + a);
      }
      continue;
    }
    if (imaDatoteku) throw TGreskaUpotrebe("zadano je više od jedne ulazne datoteke");
    o.Datoteka = a;
    imaDatoteku = true;
  }
  return o;
}

int PokreniCli(const std::vector<std::string>& Argumenti, std::istream& Ulaz,
               std::ostream& Izlaz, std::ostream& Greske) {
  TOpcije opcije;
  TUlazi ulazi;
  try {
    opcije = ProcitajOpcije(Argumenti);
    if (opcije.Pomoc) {
      Izlaz << UputaCli;
      return IzlazUspjeh;
    }
    ulazi = UcitajUlaze(ProcitajUlaz(opcije, Ulaz));
  } catch (const TGreskaUpotrebe& e) {
    Greske << Program << e.what() << '\n' << UputaCli;
    return IzlazGreskaUlaza;
  } catch (const TGreskaUlaza& e) {
    Greske << Program << e.what() << '\n';
    return IzlazGreskaUlaza;
  }

  int kod = IzlazUspjeh;
  TRez rez;
  for (std::size_t i = 0; i < ulazi.Stupci.size(); ++i) {
    const TUlaz& u = ulazi.Stupci[i];
    Proracunaj(u, rez);
    if (!rez.Izracunato) kod = IzlazGreskeProracuna;

    if (opcije.Json) {
      Izlaz << RezUJson(rez).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
            << '\n';
      continue;
    }
    std::ostream& tok = rez.Izracunato ? Izlaz : Greske;
    if (ulazi.Niz) tok << Zaglavlje(u.Oznaka, i + 1) << '\n';
    if (!rez.Izracunato) {
      const auto redovi = RedoviPoruka(rez.Greske);
      for (const std::string& red : redovi) Greske << red << '\n';
      if (redovi.empty()) Greske << Program << "proračun nije završen\n";
      continue;
    }
    for (const std::string& red : PrikaziRezultate(rez)) Izlaz << red << '\n';
  }

  Izlaz.flush();
  if (!Izlaz) {
    Greske << Program << "ispis rezultata nije uspio\n";
    return IzlazGreskaUlaza;
  }
  return kod;
}
