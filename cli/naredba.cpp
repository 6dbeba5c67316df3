#include "naredba.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <filesystem>
#include <sstream>

#include "engine/proracun.h"
#include "izlazne_datoteke.h"
#include "projekt/json_izlaz.h"
#include "projekt/json_ulaz.h"
#include "report/imena_datoteka.h"
#include "report/izvjestaj.h"
#include "report/izvjestaj_projekta.h"
#include "report/sazetak.h"

const char* const UputaCli =
    "Upotreba: zelvarinta-cli [--json] [--plan SLIKA.png] [--section SLIKA.png]\n"
    "                         [--docx PUTANJA] [--project-report IZVJESTAJ.docx]\n"
    "                         [DATOTEKA]\n"
    "Čita JSON objekt (ili niz objekata, ili datoteku projekta .zelvarinta) s\n"
    "poljima TUlaz iz DATOTEKE ili sa standardnog ulaza i ispisuje sažetak\n"
    "rezultata, ili sa --json sva polja TRez (jedan JSON objekt po retku).\n"
    "--plan i --section spremaju tlocrt i presjek (jedan stup) kao PNG.\n"
    "--docx sprema izvještaj u Wordu; za niz stupaca PUTANJA je mapa, a svaki\n"
    "izvještaj se zove Zelvarinta_<oznaka>.docx.\n"
    "--project-report sprema jedan izvještaj projekta sa svim stupovima.\n"
    "Izlazni kod: 0 proračun završen, 1 proračun s greškama,\n"
    "2 pogrešna upotreba, neispravan ulaz ili neuspjelo spremanje.\n";

namespace fs = std::filesystem;

namespace {

constexpr const char* Program = "zelvarinta-cli: ";

std::string ProcitajUlaz(const TOpcije& Opcije, std::istream& Ulaz) {
  if (Opcije.Datoteka.empty() || Opcije.Datoteka == "-")
    return std::string(std::istreambuf_iterator<char>(Ulaz), std::istreambuf_iterator<char>());
  return ProcitajDatoteku(Opcije.Datoteka);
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
      if (a == "--plan" || a == "--section" || a == "--docx" || a == "--project-report") {
        if (i + 1 >= Argumenti.size() || Argumenti[i + 1].empty())
          throw TGreskaUpotrebe("opcija " + a + " traži putanju");
        std::string& cilj = a == "--plan"      ? o.Tlocrt
                            : a == "--section" ? o.Presjek
                            : a == "--docx"    ? o.Docx
                                               : o.ProjektDocx;
        cilj = Argumenti[++i];
      } else if (a == "--") {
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
    if (ulazi.Niz && (!opcije.Tlocrt.empty() || !opcije.Presjek.empty()))
      throw TGreskaUpotrebe("--plan i --section vrijede za jedan stup, ne za niz");
  } catch (const TGreskaUpotrebe& e) {
    Greske << Program << e.what() << '\n' << UputaCli;
    return IzlazGreskaUlaza;
  } catch (const TGreskaUlaza& e) {
    Greske << Program << e.what() << '\n';
    return IzlazGreskaUlaza;
  }

  // For an array the reports go into a folder, one safe file name per label:
  // a label never decides where a file is written.
  std::vector<std::string> izvjestaji;
  if (!opcije.Docx.empty()) {
    if (ulazi.Niz) {
      std::error_code ec;
      fs::create_directories(opcije.Docx, ec);
      if (!fs::is_directory(opcije.Docx)) {
        Greske << Program << "mapa za izvještaje se ne može stvoriti: " << opcije.Docx << '\n';
        return IzlazGreskaUlaza;
      }
      std::vector<std::string> oznake;
      for (const TUlaz& u : ulazi.Stupci) oznake.push_back(u.Oznaka);
      for (const std::string& ime : ImenaDatoteka(oznake))
        izvjestaji.push_back((fs::path(opcije.Docx) / ime).string());
    } else {
      izvjestaji.push_back(opcije.Docx);
    }
  }

  int kod = IzlazUspjeh;
  // The project report needs every result at the end; otherwise one at a time.
  std::vector<TRez> rezultati(opcije.ProjektDocx.empty() ? 1 : ulazi.Stupci.size());
  for (std::size_t i = 0; i < ulazi.Stupci.size(); ++i) {
    const TUlaz& u = ulazi.Stupci[i];
    TRez& rez = rezultati[opcije.ProjektDocx.empty() ? 0 : i];
    Proracunaj(u, rez);
    if (!rez.Izracunato) kod = IzlazGreskeProracuna;

    if (rez.Izracunato) {
      try {
        if (!opcije.Tlocrt.empty()) PisiSliku(true, opcije.Tlocrt, u, rez);
        if (!opcije.Presjek.empty()) PisiSliku(false, opcije.Presjek, u, rez);
        if (!izvjestaji.empty()) {
          OsigurajQt();
          SpremiIzvjestaj(izvjestaji[i], u, rez);
        }
      } catch (const std::exception& e) {
        Greske << Program << e.what() << '\n';
        return IzlazGreskaUlaza;
      }
    }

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

  if (!opcije.ProjektDocx.empty()) {
    std::vector<TStupIzvjestaja> stupovi;
    for (std::size_t i = 0; i < ulazi.Stupci.size(); ++i)
      stupovi.push_back({&ulazi.Stupci[i], &rezultati[i], ""});
    try {
      OsigurajQt();
      SpremiIzvjestajProjekta(opcije.ProjektDocx, ulazi.Podaci, stupovi);
    } catch (const std::exception& e) {
      Greske << Program << e.what() << '\n';
      return IzlazGreskaUlaza;
    }
  }

  Izlaz.flush();
  if (!Izlaz) {
    Greske << Program << "ispis rezultata nije uspio\n";
    return IzlazGreskaUlaza;
  }
  return kod;
}
