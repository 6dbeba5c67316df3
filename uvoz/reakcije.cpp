/*
 * Parses a reaction table given as CSV text into per-column lists of load combinations, and merges
 * those lists into the project's columns. ProcitajReakcije strips a BOM and rejects text that is
 * not UTF-8. It then splits the lines, picks the separator from the header and maps the header
 * names onto the fixed column set. Each row is read through Polja and Broj, while a TDecimalni
 * keeps the decimal separator consistent across the file. Labels are grouped in order of first
 * appearance; look-alike labels and repeated combinations within a column are rejected.
 * UcitajReakcije reads a file and then parses it, and PrimijeniReakcije checks every table label
 * against the existing columns before it changes anything.
 */
#include "uvoz/reakcije.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/tekst/oznake.h"
#include "engine/ulazna_datoteka.h"

namespace {

// The enumerators serve as indices both into ImenaStupaca and into the per-row column index array;
// tsBroj sizes both of them.
enum TStupacTablice { tsStup, tsKombinacija, tsVEd, tsMx, tsMy, tsBroj };
constexpr std::array<std::string_view, tsBroj> ImenaStupaca = {"Stup", "Kombinacija", "VEd",
                                                                "Mx", "My"};

// Redak 0 means no particular line, so the message names only the file; file-level failures such
// as an empty table use it.
[[noreturn]] void Greska(const std::string& Datoteka, std::size_t Redak,
                         const std::string& Poruka) {
  std::string s = "Tablica reakcija \"" + Datoteka + "\"";
  if (Redak > 0) s += ", redak " + std::to_string(Redak);
  throw std::runtime_error(s + ": " + Poruka);
}

// Trims only spaces and tabs; any other whitespace, such as a CR, is kept.
std::string_view Obrezi(std::string_view s) {
  const auto prazno = [](char z) { return z == ' ' || z == '\t'; };
  while (!s.empty() && prazno(s.front())) s.remove_prefix(1);
  while (!s.empty() && prazno(s.back())) s.remove_suffix(1);
  return s;
}

// Case folding covers ASCII A–Z only, so "vEd" matches "VEd", while any other byte, including each
// byte of a multi-byte UTF-8 letter, must match exactly.
bool IstoImeBezVelicine(std::string_view a, std::string_view b) {
  const auto malo = [](char z) { return z >= 'A' && z <= 'Z' ? char(z - 'A' + 'a') : z; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return malo(x) == malo(y); });
}

// The fields of one line; a quoted field may hold the separator and "" for a quote.
// Nothing when a quote is not closed or text follows a closing quote.
std::optional<std::vector<std::string>> Polja(std::string_view Red, char Razdvojnik) {
  std::vector<std::string> polja;
  std::size_t i = 0;
  for (;;) {
    std::string polje;
    while (i < Red.size() && (Red[i] == ' ' || (Red[i] == '\t' && Razdvojnik != '\t'))) ++i;
    if (i < Red.size() && Red[i] == '"') {
      for (++i;; ++i) {
        if (i >= Red.size()) return std::nullopt;
        if (Red[i] == '"') {
          // Inside quotes a doubled quote stands for one literal quote, so "a""b" gives a"b.
          if (i + 1 < Red.size() && Red[i + 1] == '"') {
            polje += '"';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        polje += Red[i];
      }
      while (i < Red.size() && Red[i] != Razdvojnik && Obrezi(Red.substr(i, 1)).empty()) ++i;
      // After the closing quote only blanks may come before the separator or the line end.
      if (i < Red.size() && Red[i] != Razdvojnik) return std::nullopt;
      // "S1 " is the label S1 as much as S1 is
      polje = std::string(ObreziRazmake(polje));
    } else {
      // An unquoted field runs to the next separator or to the end of the line; find returns npos
      // on the last field, which the min turns into the line length.
      const std::size_t kraj = std::min(Red.find(Razdvojnik, i), Red.size());
      polje = std::string(ObreziRazmake(Red.substr(i, kraj - i)));
      i = kraj;
    }
    polja.push_back(std::move(polje));
    // A separator at the very end still yields a final empty field, because the loop runs once
    // more with i at the end: "a,b," gives three fields.
    if (i >= Red.size()) return polja;
    ++i;  // the separator
  }
}

// A decimal number with a comma or a point; nothing for anything else,
// also for "inf", "nan" and values beyond a double.
std::optional<double> Broj(std::string s) {
  std::replace(s.begin(), s.end(), ',', '.');
  // from_chars does not accept a leading '+', so a single one is skipped; "+-5" and a lone "+"
  // keep it and are then rejected.
  std::size_t pocetak = s.size() > 1 && s[0] == '+' && s[1] != '-' ? 1 : 0;
  double x = 0;
  const char* kraj = s.data() + s.size();
  const auto [p, ec] = std::from_chars(s.data() + pocetak, kraj, x);
  // Requiring p to reach the end rejects trailing text. After the replace, "1,234.5" becomes
  // "1.234.5", parsing stops at the second point, and the result is nothing.
  if (ec != std::errc() || p != kraj || !std::isfinite(x)) return std::nullopt;
  return x;
}

// 1.234 or -12.500.000: a point that may group thousands.
bool MozdaTisucice(std::string_view s) {
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  // Traced: "12.500.000" has groups 2, 3 and 3 and passes; "1.5" ends with a one-digit group and
  // fails; "1234.5" fails at its first point because that group has four digits.
  std::size_t skupina = 0, skupina0 = 0, skupina1 = 0;  // digits in the group; groups
  for (const char z : s) {
    if (z == '.') {
      // The first group may hold one to three digits, and every later group before a point must
      // hold exactly three.
      if (skupina == 0 || skupina > 3 || (skupina1 > 0 && skupina != 3)) return false;
      ++skupina1;
      skupina0 = skupina;
      skupina = 0;
    } else if (z >= '0' && z <= '9') {
      ++skupina;
    } else {
      return false;
    }
  }
  return skupina1 > 0 && skupina0 > 0 && skupina == 3;
}

// One decimal separator per file: the first number with a comma or a point sets it.
struct TDecimalni {
  // Znak 0 means no separator has been seen yet; Redak and Primjer keep the number that set it,
  // for the message.
  char Znak = 0;
  std::size_t Redak = 0;
  std::string Primjer;
};

std::string Navodnici(const std::string& s) { return "\"" + s + "\""; }

void ProvjeriDecimalni(TDecimalni& D, const std::string& Tekst, std::size_t Redak, std::string_view Polje,
                       const std::string& Datoteka) {
  // A number with neither mark, such as "12", fits either separator and sets nothing.
  const bool zarez = Tekst.find(',') != std::string::npos, tocka = Tekst.find('.') != std::string::npos;
  if (!zarez && !tocka) return;
  if (zarez && tocka) return;  // not a number: said by the caller
  const char znak = zarez ? ',' : '.';
  if (D.Znak == 0) {
    D = {znak, Redak, Tekst};
    return;
  }
  if (znak == D.Znak) return;
  const std::string sTockom = zarez ? D.Primjer : Tekst;
  std::string poruka = "polje " + std::string(Polje) + " " + Navodnici(Tekst) + " ima decimal" +
                       (zarez ? "ni zarez" : "nu točku") + ", a raniji brojevi decimal" +
                       (zarez ? "nu točku" : "ni zarez") + " (redak " + std::to_string(D.Redak) + ": " +
                       Navodnici(D.Primjer) + "); datoteka smije imati samo jedan decimalni znak";
  if (MozdaTisucice(sTockom)) poruka += " (" + Navodnici(sTockom) + ": tisućice?)";
  Greska(Datoteka, Redak, poruka + ".");
}

}  // namespace

TReakcije ProcitajReakcije(std::string_view Tekst, const std::string& Datoteka) {
  // The byte-order mark is removed first so it cannot stick to the first header name.
  if (Tekst.starts_with("\xEF\xBB\xBF")) Tekst.remove_prefix(3);
  if (const auto los = NeispravanUtf8(Tekst)) {
    // The reported line is one plus the number of line feeds before the offset of the first bad
    // byte.
    const std::size_t redak = 1 + static_cast<std::size_t>(
                                      std::count(Tekst.begin(), Tekst.begin() + static_cast<std::ptrdiff_t>(*los), '\n'));
    Greska(Datoteka, redak,
           "tekst nije u kodiranju UTF-8; spremite tablicu kao CSV UTF-8 (u Excelu \"CSV UTF-8\").");
  }

  // the lines with their numbers from 1; blank lines carry nothing
  std::vector<std::pair<std::size_t, std::string_view>> redovi;
  // broj also counts blank lines, so every message points at the line as an editor numbers it.
  std::size_t broj = 0;
  while (!Tekst.empty()) {
    const std::size_t kraj = std::min(Tekst.find('\n'), Tekst.size());
    std::string_view red = Tekst.substr(0, kraj);
    Tekst.remove_prefix(std::min(kraj + 1, Tekst.size()));
    ++broj;
    // Lines are split on LF only; the CR of a CR LF ending is removed line by line.
    if (red.ends_with('\r')) red.remove_suffix(1);
    if (!ObreziRazmake(red).empty()) redovi.emplace_back(broj, red);
  }
  // Input made only of blank lines counts as empty too.
  if (redovi.empty()) Greska(Datoteka, 0, "datoteka je prazna.");

  const auto [redZaglavlja, zaglavlje] = redovi.front();
  // Comma is the default separator. ';' and then tab replace it only when the header holds
  // strictly more of them, so "Stup;Kombinacija;VEd" picks ';', and equal counts keep the earlier
  // choice.
  char razdvojnik = ',';
  for (const char z : {';', '\t'})
    if (std::count(zaglavlje.begin(), zaglavlje.end(), z) >
        std::count(zaglavlje.begin(), zaglavlje.end(), razdvojnik))
      razdvojnik = z;
  const auto imena = Polja(zaglavlje, razdvojnik);
  if (!imena) Greska(Datoteka, redZaglavlja, "navodnici u zaglavlju nisu zatvoreni.");

  // column index of each known name in the table, -1 when absent
  std::array<int, tsBroj> indeks;
  indeks.fill(-1);
  for (std::size_t i = 0; i < imena->size(); ++i) {
    const std::string& ime = (*imena)[i];
    const auto it = std::find_if(ImenaStupaca.begin(), ImenaStupaca.end(),
                                 [&](std::string_view s) { return IstoImeBezVelicine(s, ime); });
    if (it == ImenaStupaca.end())
      Greska(Datoteka, redZaglavlja,
             "nepoznat stupac " + Navodnici(ime) +
                 " u zaglavlju; dopušteni su Stup, Kombinacija, VEd, Mx i My.");
    // The slot comes from the matched name's enum position, so header order is free; a slot
    // already filled means the name appears twice.
    int& mjesto = indeks[it - ImenaStupaca.begin()];
    if (mjesto >= 0)
      Greska(Datoteka, redZaglavlja, "stupac " + std::string(*it) + " je naveden dvaput.");
    mjesto = static_cast<int>(i);
  }
  for (const int s : {tsStup, tsKombinacija, tsVEd})
    if (indeks[s] < 0)
      Greska(Datoteka, redZaglavlja,
             "zaglavlje nema stupac " + std::string(ImenaStupaca[s]) +
                 " (potrebni su Stup, Kombinacija i VEd).");

  TReakcije r;
  r.Datoteka = Datoteka;
  // Moments count as present when either Mx or My is a column; a missing one of the two reads as 0
  // on every row.
  r.ImaMomente = indeks[tsMx] >= 0 || indeks[tsMy] >= 0;
  TDecimalni decimalni;
  // each label's column, and the first label of each look-alike key
  std::unordered_map<std::string, std::size_t> stupci, slicni;
  // line of each combination already read, per column, for the duplicate message
  std::vector<std::unordered_map<std::string, std::size_t>> retciKombinacija;
  // Entry 0 of redovi is the header.
  for (std::size_t n = 1; n < redovi.size(); ++n) {
    const auto [redak, red] = redovi[n];
    const auto polja = Polja(red, razdvojnik);
    if (!polja) Greska(Datoteka, redak, "navodnici nisu zatvoreni.");
    // Rows with fewer fields than the header are accepted; polje reports a needed field that lies
    // past the row's end as missing.
    if (polja->size() > imena->size())
      Greska(Datoteka, redak,
             "redak ima " + std::to_string(polja->size()) + " polja, a zaglavlje " +
                 std::to_string(imena->size()) + ".");
    // An absent column yields a shared empty string. A present column whose field is empty throws,
    // so an empty Mx cell is an error even though leaving out the Mx column is not.
    const auto polje = [&](int s) -> const std::string& {
      static const std::string prazno;
      const int i = indeks[s];
      if (i < 0) return prazno;
      const std::size_t j = static_cast<std::size_t>(i);
      if (j >= polja->size() || (*polja)[j].empty())
        Greska(Datoteka, redak, "nedostaje polje " + std::string(ImenaStupaca[s]) + ".");
      return (*polja)[j];
    };
    // Returns 0.0 for an absent column; the decimal-separator check runs only once the text has
    // parsed as a number.
    const auto brojPolja = [&](int s) {
      if (indeks[s] < 0) return 0.0;
      const std::string& t = polje(s);
      const auto x = Broj(t);
      if (!x)
        Greska(Datoteka, redak,
               "polje " + std::string(ImenaStupaca[s]) + " nije broj: " + Navodnici(t) + ".");
      ProvjeriDecimalni(decimalni, t, redak, ImenaStupaca[s], Datoteka);
      return *x;
    };

    TKombinacija k;
    const std::string stup = Nfc(polje(tsStup));
    k.Naziv = Nfc(polje(tsKombinacija));
    k.VEd = brojPolja(tsVEd);
    k.Mx = brojPolja(tsMx);
    k.My = brojPolja(tsMy);
    // Zero and negative shear values are rejected.
    if (!(k.VEd > 0)) Greska(Datoteka, redak, "VEd mora biti veći od 0.");

    // The new column's index is taken from r.Stupci.size() before the push below, so it matches
    // the slot the column will occupy.
    auto [it, novi] = stupci.try_emplace(stup, r.Stupci.size());
    if (novi) {
      // Only a label seen for the first time is compared by its similarity key; later rows with
      // the same label skip this check.
      const auto [slican, prvi] = slicni.try_emplace(KljucSlicnosti(stup), r.Stupci.size());
      if (!prvi) {
        const TReakcijeStupa& drugi = r.Stupci[slican->second];
        Greska(Datoteka, redak,
               "oznaka stupa " + Navodnici(stup) + " razlikuje se od oznake " + Navodnici(drugi.Stup) +
                   " iz retka " + std::to_string(drugi.Redak) +
                   " samo u velikim i malim slovima ili nevidljivim znakovima; ispravite jednu od njih.");
      }
      r.Stupci.push_back({stup, {}, redak});
      // retciKombinacija stays parallel to r.Stupci, holding one map per column.
      retciKombinacija.emplace_back();
    }
    const std::size_t s = it->second;
    // Combination names must be unique within a column; the same name under another column is
    // allowed.
    const auto [kombinacija, nova] = retciKombinacija[s].try_emplace(k.Naziv, redak);
    if (!nova)
      Greska(Datoteka, redak,
             "kombinacija " + Navodnici(k.Naziv) + " stupa " + Navodnici(stup) +
                 " već je zadana u retku " + std::to_string(kombinacija->second) + ".");
    r.Stupci[s].Kombinacije.push_back(std::move(k));
  }
  // A table with a header but no data rows ends here.
  if (r.Stupci.empty()) Greska(Datoteka, 0, "tablica nema redaka s reakcijama.");
  return r;
}

TReakcije UcitajReakcije(const std::string& Datoteka) {
  // Building the path from a u8string makes the bytes be read as UTF-8 and not in the system's
  // narrow encoding.
  const std::filesystem::path put(std::u8string(Datoteka.begin(), Datoteka.end()));
  std::string tekst;
  try {
    tekst = ProcitajUlaznuDatoteku(put);
  } catch (const std::runtime_error& e) {
    Greska(Datoteka, 0, e.what() + std::string("."));
  }
  return ProcitajReakcije(tekst, Datoteka);
}

int PrimijeniReakcije(std::vector<TUlaz>& Stupci, const TReakcije& Reakcije,
                      std::vector<std::string>* Novi) {
  // Only the columns present on entry are indexed; columns appended below are not matched against
  // later table labels.
  const std::size_t postojecih = Stupci.size();
  // the columns of each label, and the first label of each look-alike key
  std::unordered_map<std::string, std::vector<std::size_t>> poOznaci;
  std::unordered_map<std::string, std::size_t> slicni;
  for (std::size_t i = 0; i < postojecih; ++i) {
    // Several existing columns may share one normalized label, and each of them receives the
    // table's combinations.
    poOznaci[NormiranaOznaka(Stupci[i].Oznaka)].push_back(i);
    // try_emplace keeps the first column for each similarity key, and that column is the one the
    // message names.
    slicni.try_emplace(KljucSlicnosti(Stupci[i].Oznaka), i);
  }
  // checked before anything changes: a look-alike label is an error naming both
  for (const TReakcijeStupa& r : Reakcije.Stupci) {
    // A label that matches exactly after normalization is not a look-alike, even when another
    // column shares its similarity key.
    if (poOznaci.contains(NormiranaOznaka(r.Stup))) continue;
    const auto slican = slicni.find(KljucSlicnosti(r.Stup));
    if (slican == slicni.end()) continue;
    std::string s = "Tablica reakcija";
    // The message is built here because Datoteka may be empty, in which case the quoted name is
    // left out, just as Redak 0 leaves out the line.
    if (!Reakcije.Datoteka.empty()) s += " \"" + Reakcije.Datoteka + "\"";
    if (r.Redak > 0) s += ", redak " + std::to_string(r.Redak);
    throw std::runtime_error(s + ": oznaka stupa " + Navodnici(r.Stup) + " razlikuje se od stupa " +
                             Navodnici(Stupci[slican->second].Oznaka) +
                             " samo u velikim i malim slovima ili nevidljivim znakovima; "
                             "ispravite oznaku u tablici ili u projektu.");
  }
  int novih = 0;
  for (const TReakcijeStupa& r : Reakcije.Stupci) {
    if (const auto it = poOznaci.find(NormiranaOznaka(r.Stup)); it != poOznaci.end()) {
      // Copies the table's combinations into every matching column, replacing what each one held.
      for (const std::size_t i : it->second) Stupci[i].Kombinacije = r.Kombinacije;
      continue;
    }
    TUlaz u = ZadaniUlaz();
    u.Oznaka = r.Stup;
    // A new column takes beta from the moments only when the table has Mx or My; otherwise the
    // setting from ZadaniUlaz stays.
    if (Reakcije.ImaMomente) u.BetaNacin = bnIzMomenata;
    u.Kombinacije = r.Kombinacije;
    Stupci.push_back(std::move(u));
    if (Novi) Novi->push_back(r.Stup);
    ++novih;
  }
  return novih;
}
