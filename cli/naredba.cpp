#include "naredba.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <filesystem>

#include "drawing/platno_dxf.h"
#include "engine/proracun.h"
#include "engine/kombinacije.h"
#include "engine/oznake.h"
#include "engine/radnici.h"
#include "engine/reakcije.h"
#include "engine/sklonidba.h"
#include "engine/verzija.h"
#include "engine/ulazna_datoteka.h"
#include "izlazne_datoteke.h"
#include "projekt/json_izlaz.h"
#include "projekt/json_ulaz.h"
#include "serija.h"
#include "uvoz/ifc_kat.h"
#include "report/imena_datoteka.h"
#include "report/izvjestaj.h"
#include "report/izvjestaj_projekta.h"
#include "report/sazetak.h"

const char* const UputaCli =
    "Upotreba: zelvarinta-cli [--json] [--plan SLIKA.png] [--section SLIKA.png]\n"
    "                         [--docx PUTANJA] [--dxf PUTANJA] [--reactions TABLICA.csv]\n"
    "                         [--project-report IZVJESTAJ.docx]\n"
    "                         [--project-report-short IZVJESTAJ.docx] [-j N] [DATOTEKA]\n"
    "       zelvarinta-cli --ifc MODEL.ifc [--ifc-slab PLOČA]\n"
    "Čita JSON objekt (ili niz objekata) s poljima TUlaz iz DATOTEKE ili sa\n"
    "standardnog ulaza i ispisuje sažetak rezultata, ili sa --json sva polja\n"
    "TRez (jedan JSON objekt po retku).\n"
    "--plan i --section spremaju tlocrt i presjek (jedan stup) kao PNG.\n"
    "--docx sprema izvještaj u Wordu; za niz stupova PUTANJA je mapa, a svaki\n"
    "izvještaj se zove Zelvarinta_<oznaka>.docx.\n"
    "--dxf sprema tlocrt kao DXF crtež (mm, 1:1) na isti način: za niz stupova\n"
    "PUTANJA je mapa s datotekama Zelvarinta_<oznaka>.dxf.\n"
    "--reactions čita kombinacije opterećenja (Stup;Kombinacija;VEd;Mx;My) iz CSV\n"
    "tablice: stup iste oznake dobiva njene kombinacije, ostali postaju novi stupovi.\n"
    "--project-report sprema jedan izvještaj projekta sa svim stupovima.\n"
    "--project-report-short sprema sažeti izvještaj projekta: sažetak, iskaz\n"
    "armature i po jednu stranicu za svaki stup.\n"
    "-j N, --jobs N: broj niti za izvještaje i velike nizove (zadano i najviše: broj jezgri).\n"
    "--ifc ispisuje etaže i ploče modela zgrade (IFC2X3, IFC4, IFC4X3) i završava;\n"
    "uz --ifc-slab (ime, GlobalId ili #broj ploče) ispisuje pregled ploče: obris,\n"
    "otvore, stupove ispod nje s oblikom, mjerom, položajem i izvorom, te što je\n"
    "približno ili preskočeno.\n"
    "--version ispisuje verziju programa.\n"
    "Izlazni kod: 0 proračun završen, 1 proračun s greškama,\n"
    "2 pogrešna upotreba, neispravan ulaz ili neuspjelo spremanje.\n";

namespace fs = std::filesystem;

namespace {

constexpr const char* Program = "zelvarinta-cli: ";

// Standard input has no size to look at first: it is read up to the limit of a file.
std::string ProcitajUlaz(const TOpcije& Opcije, std::istream& Ulaz) {
  if (!Opcije.Datoteka.empty() && Opcije.Datoteka != "-") return ProcitajDatoteku(Opcije.Datoteka);
  std::string tekst;
  char blok[1 << 16];
  while (Ulaz.read(blok, sizeof blok) || Ulaz.gcount() > 0) {
    tekst.append(blok, static_cast<std::size_t>(Ulaz.gcount()));
    if (tekst.size() > NajvecaUlaznaDatoteka)
      throw TGreskaUlaza("standardni ulaz ima više od " + MegabajtaTekst(NajvecaUlaznaDatoteka) +
                         ", koliko se najviše čita");
  }
  return tekst;
}

// Text for the terminal with its control characters (C0, DEL, the C1 range, line
// and paragraph separators and the direction overrides) shown as JSON escapes, and
// a byte that is not UTF-8 as \xNN: text from the input never moves the cursor,
// rewrites the screen or the window title.
std::string ZaTerminal(std::string_view Tekst) {
  static const char heks[] = "0123456789ABCDEF";
  std::string t;
  t.reserve(Tekst.size());
  for (std::size_t i = 0; i < Tekst.size();) {
    const unsigned char z = static_cast<unsigned char>(Tekst[i]);
    const std::size_t duljina = z < 0x80 ? 1 : z < 0xE0 ? 2 : z < 0xF0 ? 3 : 4;
    if (z >= 0x80 && (i + duljina > Tekst.size() || NeispravanUtf8(Tekst.substr(i, duljina)))) {
      t += "\\x";
      t += heks[z >> 4];
      t += heks[z & 15];
      ++i;
      continue;
    }
    char32_t k = z;
    if (duljina == 2) k = (z & 0x1F) << 6 | (Tekst[i + 1] & 0x3F);
    if (duljina == 3) k = (z & 0x0F) << 12 | (Tekst[i + 1] & 0x3F) << 6 | (Tekst[i + 2] & 0x3F);
    const bool upravljacki = k < 0x20 || (k >= 0x7F && k <= 0x9F) || k == 0x2028 || k == 0x2029 ||
                             (k >= 0x202A && k <= 0x202E) || (k >= 0x2066 && k <= 0x2069);
    if (upravljacki) {
      t += "\\u";
      for (const int pomak : {12, 8, 4, 0}) t += heks[(k >> pomak) & 15];
    } else {
      t.append(Tekst.substr(i, duljina));
    }
    i += duljina;
  }
  return t;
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
  if (!fs::is_directory(Putanja))
    throw TGreskaUlaza(std::string(OpisMape) + " se ne može stvoriti: " + Putanja);
  std::vector<std::string> oznake;
  for (const TUlaz& u : Ulazi.Stupci) oznake.push_back(u.Oznaka);
  for (const std::string& ime : ImenaDatoteka(oznake, Nastavak))
    r.push_back((fs::path(Putanja) / ime).string());
  return r;
}

// A whole number of threads, 1 to 1024.
unsigned ProcitajBrojPoslova(const std::string& Opcija, const std::string& Tekst) {
  unsigned n = 0;
  const char* kraj = Tekst.data() + Tekst.size();
  const auto [p, ec] = std::from_chars(Tekst.data(), kraj, n);
  if (Tekst.empty() || ec != std::errc() || p != kraj || n < 1 || n > 1024)
    throw TGreskaUpotrebe("opcija " + Opcija + " traži broj niti od 1 do 1024");
  return n;
}

// --ifc: the model's storeys and slabs, or with --ifc-slab the review of one slab.
int IspisiIfc(const TOpcije& Opcije, std::ostream& Izlaz, std::ostream& Greske) {
  try {
    const TIfcModel m = UcitajIfc(Opcije.Ifc);
    const auto redovi = Opcije.IfcPloca.empty()
                            ? PopisModela(m)
                            : UvozKata(m, NadjiPlocu(m, Opcije.IfcPloca)).Pregled;
    for (const std::string& red : redovi) Izlaz << ZaTerminal(red) << '\n';
  } catch (const std::runtime_error& e) {
    Greske << Program << ZaTerminal(e.what()) << '\n';
    return IzlazGreskaUlaza;
  }
  return IzlazUspjeh;
}

}  // namespace

TOpcije ProcitajOpcije(const std::vector<std::string>& Argumenti) {
  TOpcije o;
  bool bezOpcija = false;  // after "--" everything is a file name
  bool imaDatoteku = false;
  for (std::size_t i = 0; i < Argumenti.size(); ++i) {
    const std::string& a = Argumenti[i];
    if (!bezOpcija && a.size() > 1 && a[0] == '-') {
      if (a == "--plan" || a == "--section" || a == "--docx" || a == "--dxf" ||
          a == "--reactions" || a == "--project-report" || a == "--project-report-short" ||
          a == "--ifc" || a == "--ifc-slab") {
        if (i + 1 >= Argumenti.size() || Argumenti[i + 1].empty())
          throw TGreskaUpotrebe("opcija " + a + " traži putanju");
        std::string& cilj = a == "--plan"      ? o.Tlocrt
                            : a == "--section" ? o.Presjek
                            : a == "--dxf"     ? o.Dxf
                            : a == "--docx"    ? o.Docx
                            : a == "--reactions" ? o.Reakcije
                            : a == "--project-report" ? o.ProjektDocx
                            : a == "--ifc" ? o.Ifc
                            : a == "--ifc-slab" ? o.IfcPloca
                                               : o.SazetiDocx;
        cilj = Argumenti[++i];
      } else if (a == "-j" || a == "--jobs") {
        o.Poslova = ProcitajBrojPoslova(a, i + 1 < Argumenti.size() ? Argumenti[++i] : "");
      } else if (a == "--") {
        bezOpcija = true;
      } else if (a == "--json") {
        o.Json = true;
      } else if (a == "--help" || a == "-h") {
        o.Pomoc = true;
      } else if (a == "--version") {
        o.Verzija = true;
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
    if (opcije.Verzija) {
      Izlaz << ProgramIVerzija << '\n';
      return IzlazUspjeh;
    }
    if (!opcije.IfcPloca.empty() && opcije.Ifc.empty())
      throw TGreskaUpotrebe("--ifc-slab traži i --ifc s modelom");
    if (!opcije.Ifc.empty()) return IspisiIfc(opcije, Izlaz, Greske);
    // more threads than cores only cost memory and time
    if (opcije.Poslova > BrojJezgri()) {
      Greske << Program << "-j " << opcije.Poslova << ": računalo ima " << BrojJezgri()
             << ' ' << OblikImenice(BrojJezgri(), TImenica{"jezgru", "jezgre", "jezgri"})
             << ", radi se s toliko niti\n";
      opcije.Poslova = BrojJezgri();
    }
    ulazi = UcitajUlaze(ProcitajUlaz(opcije, Ulaz));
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
    if (ulazi.Niz && (!opcije.Tlocrt.empty() || !opcije.Presjek.empty()))
      throw TGreskaUpotrebe("--plan i --section vrijede za jedan stup, ne za niz");
  } catch (const TGreskaUpotrebe& e) {
    Greske << Program << ZaTerminal(e.what()) << '\n' << UputaCli;
    return IzlazGreskaUlaza;
  } catch (const TGreskaUlaza& e) {
    Greske << Program << ZaTerminal(e.what()) << '\n';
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
  std::vector<TRez> rezultati(projekt ? ulazi.Stupci.size() : 0);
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
  }, ulazi.Projekt ? &ulazi.Podaci : nullptr);
  if (neSpremljeno) kod = IzlazGreskaUlaza;

  if (projekt) {
    std::vector<TStupIzvjestaja> stupovi;
    for (std::size_t i = 0; i < ulazi.Stupci.size(); ++i)
      stupovi.push_back({&ulazi.Stupci[i], &rezultati[i], ""});
    try {
      OsigurajQt();
      TTijekIzvjestaja tijek;
      tijek.Poslova = opcije.Poslova;  // 0: every core
      if (!opcije.ProjektDocx.empty())
        SpremiIzvjestajProjekta(opcije.ProjektDocx, ulazi.Podaci, stupovi, 0, nullptr, tijek);
      if (!opcije.SazetiDocx.empty())
        SpremiSazetiIzvjestajProjekta(opcije.SazetiDocx, ulazi.Podaci, stupovi, 0, nullptr, tijek);
    } catch (const std::exception& e) {
      Greske << Program << ZaTerminal(e.what()) << '\n';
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
