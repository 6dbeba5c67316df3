#include "naredba.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <filesystem>
#include <new>
#include <system_error>

#include "drawing/platno_dxf.h"
#include "drawing/slika_kata.h"
#include "engine/proracun.h"
#include "engine/kombinacije.h"
#include "engine/tekst/oznake.h"
#include "engine/radnici.h"
#include "uvoz/reakcije.h"
#include "engine/tekst/sklonidba.h"
#include "engine/verzija.h"
#include "engine/ulazna_datoteka.h"
#include "ifc_naredba.h"
#include "izlazne_datoteke.h"
#include "projekt/json_izlaz.h"
#include "projekt/json_ulaz.h"
#include "projekt/kat_projekta.h"
#include "projekt/ulazi.h"
#include "projekt/ulazni_dokument.h"
#include "serija.h"
#include "report/imena_datoteka.h"
#include "report/izvjestaj.h"
#include "report/izvjestaj_projekta.h"
#include "report/rezultati.h"
#include "report/sazetak.h"
#include "kat/izvod_kata.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Program = "zelvarinta-cli: ";

// Standard input has no size to look at first: it is read up to the limit of a file.
std::string ProcitajUlaz(const TOpcije& Opcije, std::istream& Ulaz) {
  if (!Opcije.Datoteka.empty() && Opcije.Datoteka != "-") return ProcitajDatoteku(Opcije.Datoteka);
  std::string tekst;
  if (!ProcitajDoGranice(Ulaz, tekst))
    throw TGreskaUlaza("standardni ulaz ima više od " + MegabajtaTekst(NajvecaUlaznaDatoteka) +
                       ", koliko se najviše čita");
  if (Ulaz.bad()) throw TGreskaUlaza("standardni ulaz se ne može pročitati");
  return tekst;
}

// The column's label, or its place in the array when it has none, on one line.
std::string OznakaStupca(const std::string& Oznaka, std::size_t Redni) {
  return Oznaka.empty() ? '#' + std::to_string(Redni) : ZaTerminal(Oznaka);
}

// A header line per column of an array, so the summaries can be told apart.
std::string Zaglavlje(const std::string& Oznaka, std::size_t Redni) {
  return "=== " + OznakaStupca(Oznaka, Redni) + " ===";
}

// The file of each column for an output option: the path itself for one column,
// for an array a safe name per label in the folder Putanja (created if missing).
std::vector<std::string> Putanje(const std::string& Putanja, const char* Nastavak,
                                 const char* OpisMape, const TUlazi& Ulazi) {
  std::vector<std::string> r;
  if (Putanja.empty()) return r;
  if (!Ulazi.Niz) return {Putanja};
  std::error_code ec;
  fs::create_directories(Putanja, ec);
  if (!fs::is_directory(Putanja, ec))
    throw TGreskaUlaza(std::string(OpisMape) + " se ne može stvoriti: " + Putanja);
  std::vector<std::string> oznake;
  for (const TUlaz& u : Ulazi.Stupci) oznake.push_back(u.Oznaka);
  for (const std::string& ime : ImenaDatoteka(oznake, Nastavak))
    r.push_back((fs::path(Putanja) / ime).string());
  return r;
}

// The columns on the floor as its plan draws them.
std::vector<TStupTlocrtaKata> StupoviTlocrta(const TUlazi& Ulazi, const std::vector<TIzvodStupa>& Izvodi,
                                             const std::vector<TRez>& Rezultati) {
  std::vector<TStupTlocrtaKata> r;
  for (std::size_t i = 0; i < Ulazi.Stupci.size() && i < Izvodi.size(); ++i) {
    if (!Izvodi[i].NaKatu || i >= Ulazi.Mjesta.size()) continue;
    r.push_back({&Ulazi.Stupci[i], &Rezultati[i], Ulazi.Mjesta[i].X, Ulazi.Mjesta[i].Y,
                 Izvodi[i].KutProracuna});
  }
  return r;
}

}  // namespace

int PokreniCli(const std::vector<std::string>& Argumenti, std::istream& Ulaz,
               std::ostream& Izlaz, std::ostream& Greske) {
  TOpcije opcije;
  TUlazi ulazi;
  std::vector<TDodatakKata> dodaciKata;
  std::vector<TIzvodStupa> izvodi;
  try {
    opcije = ProcitajOpcije(Argumenti);
    if (opcije.Pomoc) {
      Izlaz << UputaCli;
      return IzlazUspjeh;
    }
    if (opcije.Verzija) {
      Izlaz << ProgramIVerzija << '\n';
      return IzlazUspjeh;
    }
    if (!opcije.IfcPloca.empty() && opcije.Ifc.empty())
      throw TGreskaUpotrebe("--ifc-slab traži i --ifc s modelom");
    if ((!opcije.ProjektIzlaz.empty() || opcije.IfcMreza) && opcije.IfcPloca.empty())
      throw TGreskaUpotrebe("--project-out i --ifc-grid traže --ifc s modelom i --ifc-slab s pločom");
    if (!opcije.Ifc.empty() && !opcije.Datoteka.empty())
      throw TGreskaUpotrebe("uz --ifc se ne zadaje ulazna datoteka: ulaz je ploča iz modela");
    if (!opcije.Ifc.empty() && (opcije.IfcPloca.empty() || !TraziProracun(opcije)))
      return IspisiIfc(opcije, Izlaz, Greske);
    // more threads than cores only cost memory and time
    if (opcije.Poslova > BrojJezgri()) {
      Greske << Program << "-j " << opcije.Poslova << ": računalo ima " << BrojJezgri()
             << ' ' << OblikImenice(BrojJezgri(), TImenica{"jezgru", "jezgre", "jezgri"})
             << ", radi se s toliko niti\n";
      opcije.Poslova = BrojJezgri();
    }
    // the floor from the model; its review ahead of the results, apart from JSON lines
    ulazi = opcije.Ifc.empty() ? UcitajUlaze(ProcitajUlaz(opcije, Ulaz))
                               : UlaziIzIfc(opcije, opcije.Json ? Greske : Izlaz);
    // a repeated label of a project is renamed as the window renames it, and said
    for (const std::string& p : ulazi.Preimenovane)
      Greske << Program << "oznaka stupa se ponavlja, preimenovan je: " << ZaTerminal(p) << '\n';
    if (!opcije.Reakcije.empty()) {
      std::vector<std::string> novi;
      try {
        // new columns turn a single object into a list
        if (PrimijeniReakcije(ulazi.Stupci, UcitajReakcije(opcije.Reakcije), &novi) > 0) ulazi.Niz = true;
      } catch (const std::runtime_error& e) {
        throw TGreskaUlaza(e.what());
      }
      // a label the input does not have is a new column: said, never silent
      for (const std::string& oznaka : novi)
        Greske << Program << "novi stup iz tablice reakcija: \"" << ZaTerminal(oznaka) << "\"\n";
    }
    if (!opcije.Ifc.empty() && opcije.Reakcije.empty())
      Greske << Program << "stupovi iz modela nemaju opterećenje: zadajte --reactions\n";
    // the project holds the columns as given, before the floor turns them
    if (!opcije.ProjektIzlaz.empty()) SpremiProjektIzUlaza(opcije.ProjektIzlaz, ulazi);
    // the floor's columns become the engine's inputs, loads turned into their axes
    if (ulazi.Kat) dodaciKata = PripremiZaProracun(*ulazi.Kat, ulazi.Stupci, ulazi.Mjesta, &izvodi);
    if (!ulazi.Kat && (!opcije.TlocrtKata.empty() || !opcije.DxfKata.empty()))
      throw TGreskaUpotrebe("--floor-plan i --floor-dxf traže projekt s tlocrtom kata (ključ \"Kat\")");
    if (ulazi.Niz && (!opcije.Tlocrt.empty() || !opcije.Presjek.empty()))
      throw TGreskaUpotrebe("--plan i --section vrijede za jedan stup, ne za niz");
  } catch (const TGreskaUpotrebe& e) {
    Greske << Program << ZaTerminal(e.what()) << '\n' << UputaCli;
    return IzlazGreskaUlaza;
  } catch (const TGreskaUlaza& e) {
    Greske << Program << ZaTerminal(e.what()) << '\n';
    return IzlazGreskaUlaza;
  } catch (const std::bad_alloc&) {
    Greske << Program << "nema dovoljno memorije za čitanje ulaza\n";
    return IzlazGreskaUlaza;
  }

  // For an array the reports and plans go into a folder, one safe file name per
  // label: a label never decides where a file is written.
  std::vector<std::string> izvjestaji, crtezi;
  try {
    izvjestaji = Putanje(opcije.Docx, ".docx", "mapa za izvještaje", ulazi);
    crtezi = Putanje(opcije.Dxf, ".dxf", "mapa za DXF crteže", ulazi);
  } catch (const TGreskaUlaza& e) {
    Greske << Program << ZaTerminal(e.what()) << '\n';
    return IzlazGreskaUlaza;
  }

  int kod = IzlazUspjeh;
  bool neSpremljeno = false;
  const unsigned radnika =
      BrojRadnika(opcije, ulazi.Stupci.size(),
                  !izvjestaji.empty() || !crtezi.empty() || !opcije.Tlocrt.empty() ||
                      !opcije.Presjek.empty());
  // The project report needs every result at the end.
  const bool projekt = !opcije.ProjektDocx.empty() || !opcije.SazetiDocx.empty();
  const bool tlocrtKata = !opcije.TlocrtKata.empty() || !opcije.DxfKata.empty();
  std::vector<TRez> rezultati(projekt || tlocrtKata ? ulazi.Stupci.size() : 0);
  ObradiSeriju(ulazi.Stupci, opcije, izvjestaji, crtezi, radnika, [&](std::size_t i, const TStupSerije& s) {
    const TUlaz& u = ulazi.Stupci[i];
    if (!rezultati.empty()) rezultati[i] = s.Rez;
    const TRez& rez = s.Rez;
    if (!rez.Izracunato) kod = IzlazGreskeProracuna;
    // A file that could not be written is named with its column; the others go on.
    if (!s.Greska.empty()) {
      Greske << Program << "stup " << OznakaStupca(u.Oznaka, i + 1) << ": " << ZaTerminal(s.Greska) << '\n';
      neSpremljeno = true;
    }

    if (opcije.Json) {
      nlohmann::ordered_json j = RezUJson(rez);
      j["Specifikacija"] = SpecifikacijaUJson(Specifikacija(u, rez));
      if (i < izvodi.size() && izvodi[i].NaKatu) j["Kat"] = IzvodUJson(izvodi[i], u);
      // inside JSON strings the escapes keep the text and the terminal safe
      Izlaz << ZaTerminal(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) << '\n';
      return;
    }
    std::ostream& tok = rez.Izracunato ? Izlaz : Greske;
    if (ulazi.Niz) tok << Zaglavlje(u.Oznaka, i + 1) << '\n';
    if (!rez.Izracunato) {
      const auto redovi = RedoviPoruka(rez.Greske);
      for (const std::string& red : redovi) Greske << ZaTerminal(red) << '\n';
      if (redovi.empty()) Greske << Program << "proračun nije završen\n";
      return;
    }
    for (const std::string& red : PrikaziRezultate(u, rez)) Izlaz << ZaTerminal(red) << '\n';
  }, ulazi.Projekt ? &ulazi.Podaci : nullptr, ulazi.Kat ? &dodaciKata : nullptr);
  if (neSpremljeno) kod = IzlazGreskaUlaza;

  if (tlocrtKata) {
    try {
      OsigurajQt();
      const std::vector<TStupTlocrtaKata> stupovi = StupoviTlocrta(ulazi, izvodi, rezultati);
      if (!opcije.TlocrtKata.empty()) SpremiTlocrtKataPng(opcije.TlocrtKata, *ulazi.Kat, stupovi);
      if (!opcije.DxfKata.empty()) SpremiTlocrtKataDxf(opcije.DxfKata, *ulazi.Kat, stupovi);
    } catch (const std::exception& e) {
      Greske << Program << ZaTerminal(e.what()) << '\n';
      return IzlazGreskaUlaza;
    }
  }

  if (projekt) {
    std::vector<TStupIzvjestaja> stupovi;
    for (std::size_t i = 0; i < ulazi.Stupci.size(); ++i)
      stupovi.push_back({&ulazi.Stupci[i], &rezultati[i], ""});
    try {
      OsigurajQt();
      TTijekIzvjestaja tijek;
      tijek.Poslova = opcije.Poslova;  // 0: every core
      TKatIzvjestaja kat;
      if (ulazi.Kat) kat = {&*ulazi.Kat, StupoviTlocrta(ulazi, izvodi, rezultati)};
      const TKatIzvjestaja* k = ulazi.Kat ? &kat : nullptr;
      if (!opcije.ProjektDocx.empty())
        SpremiIzvjestajProjekta(opcije.ProjektDocx, ulazi.Podaci, stupovi, 0, nullptr, tijek, k);
      if (!opcije.SazetiDocx.empty())
        SpremiSazetiIzvjestajProjekta(opcije.SazetiDocx, ulazi.Podaci, stupovi, 0, nullptr, tijek, k);
    } catch (const std::exception& e) {
      Greske << Program << ZaTerminal(PorukaIznimke(e)) << '\n';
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
