/*
 * Reads a delimited table of column reactions (Stup, Kombinacija, VEd and optionally Mx and My)
 * and merges it into the column inputs. UcitajReakcije reads the file's bytes and passes them to
 * ProcitajReakcije. That function splits the lines, picks the separator from the header, maps the
 * header names to columns and groups the combinations per column in order of first appearance.
 * Every problem throws std::runtime_error through Greska, naming the file and, where there is one,
 * the line. PrimijeniReakcije then replaces the combinations of inputs whose Oznaka matches, or
 * appends new inputs.
 */
#include "reakcije.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace {

enum TStupacTablice { tsStup, tsKombinacija, tsVEd, tsMx, tsMy, tsBroj };
constexpr std::array<std::string_view, tsBroj> ImenaStupaca = {"Stup", "Kombinacija", "VEd",
                                                                "Mx", "My"};

// A Redak of 0 marks an error that belongs to the whole file rather than to one line.
[[noreturn]] void Greska(const std::string& Datoteka, std::size_t Redak,
                         const std::string& Poruka) {
  std::string s = "Tablica reakcija \"" + Datoteka + "\"";
  if (Redak > 0) s += ", redak " + std::to_string(Redak);
  throw std::runtime_error(s + ": " + Poruka);
}

std::string_view Obrezi(std::string_view s) {
  const auto prazno = [](char z) { return z == ' ' || z == '\t'; };
  while (!s.empty() && prazno(s.front())) s.remove_prefix(1);
  while (!s.empty() && prazno(s.back())) s.remove_suffix(1);
  return s;
}

bool IstoImeBezVelicine(std::string_view a, std::string_view b) {
  // Folds only ASCII letters, so "ved" and "VED" both match "VEd".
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
      // For example, "a"b yields nothing, because text follows the closing quote.
      if (i < Red.size() && Red[i] != Razdvojnik) return std::nullopt;
    } else {
      // find returns npos on the last field, and min turns that into the end of the line.
      const std::size_t kraj = std::min(Red.find(Razdvojnik, i), Red.size());
      polje = std::string(Obrezi(Red.substr(i, kraj - i)));
      i = kraj;
    }
    polja.push_back(std::move(polje));
    // A trailing separator gives a final empty field, so "a,b," yields three fields.
    if (i >= Red.size()) return polja;
    ++i;  // the separator
  }
}

// A decimal number with a comma or a point; nothing for anything else,
// also for "inf", "nan" and values beyond a double.
std::optional<double> Broj(std::string s) {
  // "1,5" becomes "1.5", but "1,000.5" becomes "1.000.5" and is rejected.
  std::replace(s.begin(), s.end(), ',', '.');
  // from_chars does not take a leading '+', so one is skipped; "+-5" keeps its '+' and fails.
  std::size_t pocetak = s.size() > 1 && s[0] == '+' && s[1] != '-' ? 1 : 0;
  double x = 0;
  const char* kraj = s.data() + s.size();
  const auto [p, ec] = std::from_chars(s.data() + pocetak, kraj, x);
  // from_chars also reads exponents such as "1e3"; overflow sets an error code, and "inf" and
  // "nan" parse but fail the finiteness test.
  if (ec != std::errc() || p != kraj || !std::isfinite(x)) return std::nullopt;
  return x;
}

std::string Navodnici(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

TReakcije ProcitajReakcije(std::string_view Tekst, const std::string& Datoteka) {
  // Skips a leading UTF-8 byte order mark.
  if (Tekst.starts_with("\xEF\xBB\xBF")) Tekst.remove_prefix(3);

  // the lines with their numbers from 1; blank lines carry nothing
  std::vector<std::pair<std::size_t, std::string_view>> redovi;
  std::size_t broj = 0;
  while (!Tekst.empty()) {
    const std::size_t kraj = std::min(Tekst.find('\n'), Tekst.size());
    std::string_view red = Tekst.substr(0, kraj);
    // The min handles a last line that has no newline.
    Tekst.remove_prefix(std::min(kraj + 1, Tekst.size()));
    // Blank lines are counted as well, so the numbers in messages match the file.
    ++broj;
    // The file is read in binary mode, so CRLF line endings arrive here with their '\r'.
    if (red.ends_with('\r')) red.remove_suffix(1);
    if (!Obrezi(red).empty()) redovi.emplace_back(broj, red);
  }
  if (redovi.empty()) Greska(Datoteka, 0, "datoteka je prazna.");

  // The first non-blank line is the header.
  const auto [redZaglavlja, zaglavlje] = redovi.front();
  char razdvojnik = ',';
  // The separator is whichever of ',', ';' and tab occurs most often in the header; on a tie the
  // earlier one wins, so comma beats semicolon.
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
    // Any unknown name stops the read, including an empty header field left by a trailing
    // separator.
    if (it == ImenaStupaca.end())
      Greska(Datoteka, redZaglavlja,
             "nepoznat stupac " + Navodnici(ime) +
                 " u zaglavlju; dopušteni su Stup, Kombinacija, VEd, Mx i My.");
    int& mjesto = indeks[it - ImenaStupaca.begin()];
    if (mjesto >= 0)
      Greska(Datoteka, redZaglavlja, "stupac " + std::string(*it) + " je naveden dvaput.");
    mjesto = static_cast<int>(i);
  }
  // Mx and My are optional; a missing one reads as 0 through brojPolja.
  for (const int s : {tsStup, tsKombinacija, tsVEd})
    if (indeks[s] < 0)
      Greska(Datoteka, redZaglavlja,
             "zaglavlje nema stupac " + std::string(ImenaStupaca[s]) +
                 " (potrebni su Stup, Kombinacija i VEd).");

  TReakcije r;
  r.ImaMomente = indeks[tsMx] >= 0 || indeks[tsMy] >= 0;
  // line of each combination already read, per column, for the duplicate message
  std::vector<std::vector<std::size_t>> retciKombinacija;
  for (std::size_t n = 1; n < redovi.size(); ++n) {
    const auto [redak, red] = redovi[n];
    const auto polja = Polja(red, razdvojnik);
    if (!polja) Greska(Datoteka, redak, "navodnici nisu zatvoreni.");
    // Fewer fields than the header are allowed, but a present column whose field is missing or
    // empty is still an error through polje, even for Mx or My.
    if (polja->size() > imena->size())
      Greska(Datoteka, redak,
             "redak ima " + std::to_string(polja->size()) + " polja, a zaglavlje " +
                 std::to_string(imena->size()) + ".");
    const auto polje = [&](int s) -> const std::string& {
      static const std::string prazno;
      const int i = indeks[s];
      if (i < 0) return prazno;
      const std::size_t j = static_cast<std::size_t>(i);
      if (j >= polja->size() || (*polja)[j].empty())
        Greska(Datoteka, redak, "nedostaje polje " + std::string(ImenaStupaca[s]) + ".");
      return (*polja)[j];
    };
    const auto brojPolja = [&](int s) {
      if (indeks[s] < 0) return 0.0;
      const std::string& t = polje(s);
      const auto x = Broj(t);
      if (!x)
        Greska(Datoteka, redak,
               "polje " + std::string(ImenaStupaca[s]) + " nije broj: " + Navodnici(t) + ".");
      return *x;
    };

    TKombinacija k;
    const std::string& stup = polje(tsStup);
    k.Naziv = polje(tsKombinacija);
    k.VEd = brojPolja(tsVEd);
    k.Mx = brojPolja(tsMx);
    k.My = brojPolja(tsMy);
    if (!(k.VEd > 0)) Greska(Datoteka, redak, "VEd mora biti veći od 0.");

    // Columns match on the exact Stup text, so the comparison is case-sensitive.
    auto it = std::find_if(r.Stupci.begin(), r.Stupci.end(),
                           [&](const TReakcijeStupa& s) { return s.Stup == stup; });
    if (it == r.Stupci.end()) {
      r.Stupci.push_back({stup, {}});
      retciKombinacija.emplace_back();
      it = r.Stupci.end() - 1;
    }
    const std::size_t s = static_cast<std::size_t>(it - r.Stupci.begin());
    // retciKombinacija runs parallel to Stupci and to each Kombinacije list, so index j names the
    // line where the duplicate first appeared.
    for (std::size_t j = 0; j < it->Kombinacije.size(); ++j)
      if (it->Kombinacije[j].Naziv == k.Naziv)
        Greska(Datoteka, redak,
               "kombinacija " + Navodnici(k.Naziv) + " stupa " + Navodnici(stup) +
                   " već je zadana u retku " + std::to_string(retciKombinacija[s][j]) + ".");
    it->Kombinacije.push_back(std::move(k));
    retciKombinacija[s].push_back(redak);
  }
  // A header with no data lines ends here.
  if (r.Stupci.empty()) Greska(Datoteka, 0, "tablica nema redaka s reakcijama.");
  return r;
}

TReakcije UcitajReakcije(const std::string& Datoteka) {
  // Building the path from a u8string makes the name's bytes be read as UTF-8 on every platform.
  const std::filesystem::path put(std::u8string(Datoteka.begin(), Datoteka.end()));
  std::ifstream ulaz(put, std::ios::binary);
  if (!ulaz) Greska(Datoteka, 0, "datoteka se ne može otvoriti.");
  std::string tekst;
  // libstdc++ throws from the stream buffer on a read error (a directory, EIO).
  try {
    tekst.assign(std::istreambuf_iterator<char>(ulaz), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    // Turns the exception into badbit, so both kinds of failure end in the same message below.
    ulaz.setstate(std::ios::badbit);
  }
  if (ulaz.bad()) Greska(Datoteka, 0, "datoteka se ne može pročitati.");
  return ProcitajReakcije(tekst, Datoteka);
}

// Only inputs present before the call are searched, and every one with a matching Oznaka is
// updated, duplicates included. Returns the number of inputs appended.
int PrimijeniReakcije(std::vector<TUlaz>& Stupci, const TReakcije& Reakcije) {
  const std::size_t postojecih = Stupci.size();
  int novih = 0;
  for (const TReakcijeStupa& r : Reakcije.Stupci) {
    bool nadjen = false;
    for (std::size_t i = 0; i < postojecih; ++i)
      if (Stupci[i].Oznaka == r.Stup) {
        Stupci[i].Kombinacije = r.Kombinacije;
        nadjen = true;
      }
    if (nadjen) continue;
    TUlaz u = ZadaniUlaz();
    u.Oznaka = r.Stup;
    // New inputs start from ZadaniUlaz and take beta from the moments only when the table has an
    // Mx or My column.
    if (Reakcije.ImaMomente) u.BetaNacin = bnIzMomenata;
    u.Kombinacije = r.Kombinacije;
    Stupci.push_back(std::move(u));
    ++novih;
  }
  return novih;
}
