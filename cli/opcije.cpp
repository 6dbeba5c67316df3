/*
 * Turns the command-line arguments into TOpcije and holds the usage text. It also turns raw text
 * and exceptions into what the terminal shows. ProcitajOpcije walks the arguments once: options
 * that take a path consume the next argument, flags set booleans, and any other argument is the
 * single input file. ZaTerminal escapes input text before it is printed. PorukaIznimke maps
 * library and system exceptions to a Croatian message.
 */
#include "opcije.h"

#include <charconv>
#include <new>
#include <system_error>

#include "engine/tekst/oznake.h"

// The exit codes listed at the end match IzlazUspjeh, IzlazGreskeProracuna and IzlazGreskaUlaza:
// 0, 1 and 2.
const char* const UputaCli =
    "Upotreba: zelvarinta-cli [mogućnosti] [DATOTEKA]\n"
    "          zelvarinta-cli --ifc MODEL.ifc [--ifc-slab PLOČA [--ifc-grid]\n"
    "                         [--project-out PROJEKT.zelvarinta] [mogućnosti]]\n"
    "\n"
    "Proračun proboja stropne ploče i temelja samca (HRN EN 1992-1-1, 6.4 i 9.4.3)\n"
    "bez prozora. DATOTEKA (ili standardni ulaz, kad je nema ili je \"-\") sadrži:\n"
    "  - jedan stup: JSON objekt, npr. {\"Oznaka\": \"S1\", \"cx\": 400, \"VEd\": 900},\n"
    "  - niz stupova: JSON niz takvih objekata, ili\n"
    "  - datoteku projekta (.zelvarinta), kakvu sprema prozor.\n"
    "Ključevi stupa su imena podataka iz prozora (Oznaka, Oblik, cx, cy, D, h, c, fck,\n"
    "VEd, Mx, My, Kombinacije, Otvori...); ključ koji nedostaje uzima zadanu\n"
    "vrijednost prozora, pa je {} primjer stupa 400×400. Ispisuje sažetak rezultata\n"
    "svakog stupa.\n"
    "\n"
    "Mogućnosti:\n"
    "  --json                        rezultati kao JSON, jedan redak po stupu\n"
    "  --plan SLIKA.png              tlocrt kao PNG (samo jedan stup)\n"
    "  --section SLIKA.png           presjek kao PNG (samo jedan stup)\n"
    "  --docx PUTANJA                izvještaj u Wordu; za niz stupova ili projekt\n"
    "                                PUTANJA je mapa s datotekama Zelvarinta_<oznaka>.docx\n"
    "  --dxf PUTANJA                 tlocrt kao DXF crtež (mm, 1:1), imenovan kao --docx\n"
    "  --reactions TABLICA.csv       kombinacije opterećenja (Stup;Kombinacija;VEd;Mx;My):\n"
    "                                stup iste oznake dobiva njene kombinacije, ostale\n"
    "                                oznake postaju novi stupovi\n"
    "  --project-report IZVJESTAJ.docx\n"
    "                                jedan izvještaj projekta sa svim stupovima\n"
    "  --project-report-short IZVJESTAJ.docx\n"
    "                                sažeti izvještaj projekta: sažetak, iskaz armature\n"
    "                                i po jedna stranica za svaki stup\n"
    "  --floor-plan TLOCRT.png       tlocrt kata projekta (ključ \"Kat\") sa svim\n"
    "                                stupovima na njemu, kao PNG\n"
    "  --floor-dxf TLOCRT.dxf        isti tlocrt kata kao DXF (mm, 1:1, koordinate kata)\n"
    "  -j N, --jobs N                broj niti za izvještaje i velike nizove (zadano i\n"
    "                                najviše: broj jezgri)\n"
    "  --ifc MODEL.ifc               etaže i ploče modela zgrade (IFC2X3, IFC4, IFC4X3);\n"
    "                                ništa se ne računa\n"
    "  --ifc-slab PLOČA              uz --ifc: pregled ploče (ime, GlobalId ili #broj):\n"
    "                                otvori i stupovi ispod nje s oblikom, mjerom,\n"
    "                                položajem i izvorom, što je približno ili preskočeno;\n"
    "                                s --reactions ili drugom mogućnošću rezultata\n"
    "                                računa se cijeli kat iz modela\n"
    "  --ifc-grid                    uz --ifc-slab: oznake stupova po najbližem sjecištu\n"
    "                                osi modela (npr. \"B-3\") umjesto oznaka iz modela\n"
    "  --project-out PROJEKT.zelvarinta\n"
    "                                uz --ifc-slab: kat i stupovi spremaju se kao projekt\n"
    "                                (zadani materijali i armatura; opterećenje iz\n"
    "                                --reactions ako je zadano)\n"
    "  -h, --help                    ispisuje ovu pomoć\n"
    "  -v, --version                 ispisuje naziv i verziju programa\n"
    "  --                            sve iza toga je ime datoteke\n"
    "\n"
    "Izlazni kod: 0 proračun završen, 1 proračun s greškama,\n"
    "2 pogrešna upotreba, neispravan ulaz ili neuspjelo spremanje.\n";

namespace {

// A whole number of threads, 1 to 1024.
unsigned ProcitajBrojPoslova(const std::string& Opcija, const std::string& Tekst) {
  unsigned n = 0;
  const char* kraj = Tekst.data() + Tekst.size();
  // from_chars accepts no sign or leading space for an unsigned value, and a value too large for
  // unsigned gives result_out_of_range.
  const auto [p, ec] = std::from_chars(Tekst.data(), kraj, n);
  // The p != kraj check rejects trailing text, so "4x" fails. "0" and "2048" fail the range check,
  // and an empty string fails before the parse result is used.
  if (Tekst.empty() || ec != std::errc() || p != kraj || n < 1 || n > 1024)
    throw TGreskaUpotrebe("opcija " + Opcija + " traži broj niti od 1 do 1024");
  return n;
}

}  // namespace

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
    // The sequence length comes from the lead byte alone: below 0x80 one byte, below 0xE0 two,
    // below 0xF0 three, otherwise four.
    const std::size_t duljina = z < 0x80 ? 1 : z < 0xE0 ? 2 : z < 0xF0 ? 3 : 4;
    // A sequence cut off at the end, or one NeispravanUtf8 rejects, costs only its lead byte. For
    // example, a lone 0xC3 at the end becomes "\xC3", and scanning resumes at the next byte.
    if (z >= 0x80 && (i + duljina > Tekst.size() || NeispravanUtf8(Tekst.substr(i, duljina)))) {
      t += "\\x";
      t += heks[z >> 4];
      t += heks[z & 15];
      ++i;
      continue;
    }
    // Four-byte sequences are not decoded. k keeps the lead byte's value of 0xF0 or more, which
    // lies outside every control range, so they are copied unchanged.
    char32_t k = z;
    if (duljina == 2) k = (z & 0x1F) << 6 | (Tekst[i + 1] & 0x3F);
    if (duljina == 3) k = (z & 0x0F) << 12 | (Tekst[i + 1] & 0x3F) << 6 | (Tekst[i + 2] & 0x3F);
    const bool upravljacki = k < 0x20 || (k >= 0x7F && k <= 0x9F) || k == 0x2028 || k == 0x2029 ||
                             (k >= 0x202A && k <= 0x202E) || (k >= 0x2066 && k <= 0x2069);
    if (upravljacki) {
      t += "\\u";
      // Four hex digits from the highest nibble down. Every code point tested here fits in 16
      // bits.
      for (const int pomak : {12, 8, 4, 0}) t += heks[(k >> pomak) & 15];
    } else {
      t.append(Tekst.substr(i, duljina));
    }
    i += duljina;
  }
  return t;
}

std::string PorukaIznimke(const std::exception& Iznimka) {
  // std::length_error is a logic_error, not a runtime_error, so it needs its own test to get the
  // memory message.
  if (dynamic_cast<const std::bad_alloc*>(&Iznimka) || dynamic_cast<const std::length_error*>(&Iznimka))
    return "nema dovoljno memorije";
  // std::system_error derives from std::runtime_error, so it must be tested first. Otherwise its
  // what() text would be shown instead of the category and code.
  if (const auto* s = dynamic_cast<const std::system_error*>(&Iznimka))
    return "greška sustava (" + std::string(s->code().category().name()) + " " +
           std::to_string(s->code().value()) + ")";
  if (dynamic_cast<const std::runtime_error*>(&Iznimka)) return Iznimka.what();
  // Any other type, such as std::logic_error, gets a fixed message rather than its what() text.
  return "neočekivana greška programa";
}

TOpcije ProcitajOpcije(const std::vector<std::string>& Argumenti) {
  TOpcije o;
  bool bezOpcija = false;  // after "--" everything is a file name
  bool imaDatoteku = false;
  for (std::size_t i = 0; i < Argumenti.size(); ++i) {
    const std::string& a = Argumenti[i];
    // A lone "-" is too short to be an option and becomes the file name, meaning standard input.
    // After "--", even "-x" is taken as a file name.
    if (!bezOpcija && a.size() > 1 && a[0] == '-') {
      if (a == "--plan" || a == "--section" || a == "--docx" || a == "--dxf" ||
          a == "--reactions" || a == "--project-report" || a == "--project-report-short" ||
          a == "--floor-plan" || a == "--floor-dxf" || a == "--ifc" || a == "--ifc-slab" ||
          a == "--project-out") {
        // The value is taken as given, so "--docx --json" sets Docx to "--json" rather than
        // reading the flag.
        if (i + 1 >= Argumenti.size() || Argumenti[i + 1].empty())
          throw TGreskaUpotrebe("opcija " + a + " traži putanju");
        // --project-report-short is the only path option not named earlier in the chain, so it
        // takes the final branch. A repeated option overwrites the earlier value, so the last one
        // wins.
        std::string& cilj = a == "--plan"      ? o.Tlocrt
                            : a == "--section" ? o.Presjek
                            : a == "--dxf"     ? o.Dxf
                            : a == "--docx"    ? o.Docx
                            : a == "--reactions" ? o.Reakcije
                            : a == "--project-report" ? o.ProjektDocx
                            : a == "--floor-plan" ? o.TlocrtKata
                            : a == "--floor-dxf" ? o.DxfKata
                            : a == "--ifc" ? o.Ifc
                            : a == "--ifc-slab" ? o.IfcPloca
                            : a == "--project-out" ? o.ProjektIzlaz
                                               : o.SazetiDocx;
        cilj = Argumenti[++i];
      } else if (a == "-j" || a == "--jobs") {
        // A missing value is passed as an empty string, which fails with the 1 to 1024 message.
        o.Poslova = ProcitajBrojPoslova(a, i + 1 < Argumenti.size() ? Argumenti[++i] : "");
      } else if (a == "--") {
        bezOpcija = true;
      } else if (a == "--ifc-grid") {
        o.IfcMreza = true;
      } else if (a == "--json") {
        o.Json = true;
      } else if (a == "--help" || a == "-h" || a == "-help") {
        o.Pomoc = true;
      } else if (a == "--version" || a == "-v" || a == "-version") {
        o.Verzija = true;
      } else {
        throw TGreskaUpotrebe("nepoznata opcija " + a);
      }
      continue;
    }
    // Only one input is allowed, and this counts names after "--" too.
    if (imaDatoteku) throw TGreskaUpotrebe("zadano je više od jedne ulazne datoteke");
    o.Datoteka = a;
    imaDatoteku = true;
  }
  return o;
}
