/*
 * Indexes a STEP physical file in one linear pass without building any values. TSkener walks the
 * text with an offset and a line counter, skipping blanks and comments and jumping over balanced
 * parentheses and quoted strings. The constructor checks the ISO-10303-21 opening and reads the
 * HEADER entries, parsing FILE_SCHEMA through parsiraj. It then walks one or more DATA sections,
 * recording each instance's number, type index, attribute span and line. Afterwards the instances
 * are sorted by number, duplicates are rejected, and a direct lookup table is built when numbers
 * are dense; Nadji and Atributi answer from this index.
 */
#include "uvoz/step.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace {

bool SlovoKljucne(char z) { return (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z') || z == '_'; }
// Later keyword characters may also be digits and hyphens, which keeps ISO-10303-21 and
// END-ISO-10303-21 single words.
bool ZnakKljucne(char z) { return SlovoKljucne(z) || (z >= '0' && z <= '9') || z == '-'; }
bool Znamenka(char z) { return z >= '0' && z <= '9'; }

std::string Velika(std::string_view s) {
  std::string v(s);
  for (char& z : v)
    if (z >= 'a' && z <= 'z') z = static_cast<char>(z - 'a' + 'A');
  return v;
}

// Control and non-ASCII bytes are shown as hex, so nothing unprintable goes into a message.
std::string OpisZnaka(char z) {
  if (z == '\0') return "znak NUL";
  const auto b = static_cast<unsigned char>(z);
  if (b < 32 || b >= 127) {
    static const char hex[] = "0123456789ABCDEF";
    return std::string("bajt 0x") + hex[b >> 4] + hex[b & 15];
  }
  return std::string("znak '") + z + "'";
}

// The linear scanner of the index pass.
class TSkener {
 public:
  // Keeps references to the text and to the file for error reports, so it must not outlive either.
  TSkener(const std::string& Tekst, const TStepDatoteka& D) : t_(Tekst), d_(D) {}

  // p is the byte offset and redak the 1-based line of p; the constructor reads and sets both
  // directly.
  std::size_t p = 0;
  std::size_t redak = 1;

  bool Kraj() const { return p >= t_.size(); }
  // Does no bounds check; callers test Kraj first.
  char Znak() const { return t_[p]; }

  [[noreturn]] void Prekinuto() const {
    d_.Greska(redak, "datoteka je prekinuta prije kraja (nedostaje END-ISO-10303-21;).");
  }

  // Spaces, line ends and comments.
  void Praznine() {
    while (p < t_.size()) {
      const char z = t_[p];
      if (z == '\n') {
        ++redak;
        ++p;
      } else if (z == ' ' || z == '\t' || z == '\r') {
        ++p;
      } else if (z == '/' && p + 1 < t_.size() && t_[p + 1] == '*') {
        Komentar();
      } else {
        return;
      }
    }
  }

  void Komentar() {
    const std::size_t k = t_.find("*/", p + 2);
    const std::size_t do_ = k == std::string::npos ? t_.size() : k;
    const std::size_t pocetniRedak = redak;
    redak +=
        static_cast<std::size_t>(std::count(t_.begin() + static_cast<std::ptrdiff_t>(p),
                                            t_.begin() + static_cast<std::ptrdiff_t>(do_), '\n'));
    if (k == std::string::npos) d_.Greska(pocetniRedak, "komentar otvoren s /* nije zatvoren.");
    p = k + 2;
  }

  // Does not skip blanks; callers run Praznine first. The returned view points into the text.
  std::string_view Kljucna() {
    if (Kraj()) Prekinuto();
    if (!SlovoKljucne(t_[p]))
      d_.Greska(redak, "očekuje se ključna riječ, a ne " + OpisZnaka(t_[p]) + ".");
    const std::size_t p0 = p;
    while (p < t_.size() && ZnakKljucne(t_[p])) ++p;
    return std::string_view(t_).substr(p0, p - p0);
  }

  void Ocekuj(char z) {
    Praznine();
    if (Kraj()) Prekinuto();
    if (t_[p] != z)
      d_.Greska(redak, std::string("očekuje se '") + z + "', a ne " + OpisZnaka(t_[p]) + ".");
    ++p;
  }

  void OcekujRijec(std::string_view Rijec) {
    Praznine();
    const std::string_view r = Kljucna();
    // The read word is upper-cased before comparing, so keywords are case-insensitive and Rijec
    // must be given in upper case.
    if (Velika(r) != Rijec)
      d_.Greska(redak, "očekuje se " + std::string(Rijec) + ", a ne " + std::string(r) + ".");
  }

  // From the '(' at p past its matching ')': strings, comments and depth counted.
  void Zagrade() {
    // Requires p at a '('; returns as soon as the depth falls back to 0 after that bracket.
    int dubina = 0;
    const std::size_t n = t_.size();
    while (p < n) {
      const char z = t_[p];
      switch (z) {
        case '(':
          // With NajvecaDubinaStep at 64, the 65th nested '(' throws.
          if (++dubina > NajvecaDubinaStep)
            d_.Greska(redak, "zagrade su ugniježđene dublje od " +
                                 std::to_string(NajvecaDubinaStep) + " razina.");
          ++p;
          break;
        case ')':
          ++p;
          if (--dubina == 0) return;
          break;
        case '\n':
          ++redak;
          ++p;
          break;
        // Strings are skipped whole, so brackets, semicolons and comment marks inside them are not
        // counted.
        case '\'':
          Niz('\'');
          break;
        case '"':
          Niz('"');
          break;
        case '/':
          if (p + 1 < n && t_[p + 1] == '*') {
            Komentar();
          } else {
            d_.Greska(redak, "neočekivan znak '/'.");
          }
          break;
        case ';':
          d_.Greska(redak, "zapis je prekinut znakom ';' prije zatvorene zagrade.");
        case '\0':
          d_.Greska(redak, "neočekivan znak NUL.");
        default:
          ++p;
      }
    }
    Prekinuto();
  }

  // A quoted string from its opening quote past its closing one; '' is a quote in it.
  void Niz(char Navodnik) {
    const std::size_t pocetniRedak = redak;
    ++p;
    while (true) {
      // memchr jumps to the next quote; the bytes before it are then checked for NUL and their
      // line feeds counted.
      const void* k = std::memchr(t_.data() + p, Navodnik, t_.size() - p);
      const std::size_t do_ =
          k ? static_cast<std::size_t>(static_cast<const char*>(k) - t_.data()) : t_.size();
      const char* a = t_.data() + p;
      const char* b = t_.data() + do_;
      // A NUL is reported at its own line, found from the line feeds before it.
      if (const void* nul = std::memchr(a, '\0', static_cast<std::size_t>(b - a)))
        d_.Greska(
            redak + static_cast<std::size_t>(std::count(a, static_cast<const char*>(nul), '\n')),
            "neočekivan znak NUL u nizu znakova.");
      redak += static_cast<std::size_t>(std::count(a, b, '\n'));
      if (!k) d_.Greska(pocetniRedak, "niz znakova nije zatvoren.");
      p = do_ + 1;
      // Only single-quoted strings escape a quote by doubling it, so after '' the scan goes on;
      // double quotes enclose binary values, which have no escape.
      if (Navodnik == '\'' && p < t_.size() && t_[p] == '\'') {
        ++p;
        continue;
      }
      return;
    }
  }

 private:
  const std::string& t_;
  const TStepDatoteka& d_;
};

}  // namespace

void TStepDatoteka::Greska(std::size_t Redak, const std::string& Poruka) const {
  std::string s = "IFC datoteka \"" + ime_ + "\"";
  if (Redak > 0) s += ", redak " + std::to_string(Redak);
  throw std::runtime_error(s + ": " + Poruka);
}

TStepDatoteka::TStepDatoteka(std::string Tekst, std::string Ime, const TNapredak& Napredak)
    : tekst_(std::move(Tekst)), ime_(std::move(Ime)) {
  // Index 0 of tipovi_ is an empty name reserved for complex instances, so each simple type gets
  // an index of 1 or more.
  tipovi_.emplace_back();
  TSkener s(tekst_, *this);
  if (tekst_.compare(0, 3, "\xEF\xBB\xBF") == 0) s.p = 3;
  s.Praznine();
  if (s.Kraj()) Greska(0, "datoteka je prazna.");
  // Checked before OcekujRijec so that an unrelated file gets a message about the format and not a
  // keyword error.
  if (tekst_.compare(s.p, 12, "ISO-10303-21") != 0)
    Greska(s.redak, "nije datoteka ISO 10303-21 (STEP): ne počinje s ISO-10303-21;.");
  s.OcekujRijec("ISO-10303-21");
  s.Ocekuj(';');
  s.OcekujRijec("HEADER");
  s.Ocekuj(';');
  while (true) {
    s.Praznine();
    const std::size_t redak = s.redak;
    const std::string rijec = Velika(s.Kljucna());
    if (rijec == "ENDSEC") break;
    s.Praznine();
    if (s.Kraj()) s.Prekinuto();
    if (s.Znak() != '(') Greska(s.redak, "zaglavlje " + rijec + " nema zagradu s podacima.");
    const std::size_t p0 = s.p;
    s.Zagrade();
    // FILE_SCHEMA is parsed in full, but only the string members of its first list are kept,
    // upper-cased.
    if (rijec == "FILE_SCHEMA") {
      const auto a = parsiraj(p0, s.p, redak);
      if (a.empty() || a[0].Vrsta != svLista) Greska(redak, "FILE_SCHEMA ne navodi sheme.");
      for (const TStepVrijednost& v : a[0].Clanovi)
        if (v.Vrsta == svTekst) sheme_.push_back(Velika(v.Tekst));
    }
    s.Ocekuj(';');
  }
  s.Ocekuj(';');

  // an instance a line is usual: room for those lines at once, not doubled as they come
  {
    // Counts the lines whose first byte is '#'.
    std::size_t pocetaka = 0;
    const char* z = tekst_.data() + s.p;
    const char* const kraj = tekst_.data() + tekst_.size();
    while (
        (z = static_cast<const char*>(std::memchr(z, '\n', static_cast<std::size_t>(kraj - z))))) {
      if (++z < kraj && *z == '#') ++pocetaka;
    }
    instance_.reserve(pocetaka + 1);
  }
  std::size_t sljedeciNapredak = 0;
  // Progress is reported at most once per 4 << 20 = 4,194,304 bytes; sljedeciNapredak starts at 0,
  // so the first report comes at the first pass through the loop.
  constexpr std::size_t KorakNapretka = std::size_t{4} << 20;
  bool kraj = false;
  while (!kraj) {
    s.OcekujRijec("DATA");
    s.Praznine();
    if (!s.Kraj() && s.Znak() == '(') s.Zagrade();  // edition 3: the section's name and schema
    s.Ocekuj(';');
    while (true) {
      s.Praznine();
      if (s.Kraj()) s.Prekinuto();
      if (s.p >= sljedeciNapredak) {
        if (Napredak && !Napredak(static_cast<double>(s.p) / static_cast<double>(tekst_.size())))
          throw std::runtime_error("Uvoz je prekinut.");
        sljedeciNapredak = s.p + KorakNapretka;
      }
      if (s.Znak() != '#') {
        s.OcekujRijec("ENDSEC");
        s.Ocekuj(';');
        s.Praznine();
        if (s.Kraj()) s.Prekinuto();
        // After ENDSEC, a word starting with E must be END-ISO-10303-21; anything else loops back
        // and must start another DATA section.
        if (s.Znak() == 'E' || s.Znak() == 'e') {
          s.OcekujRijec("END-ISO-10303-21");
          s.Ocekuj(';');
          kraj = true;
        }
        break;
      }
      TInstanca ins;
      // The line is clamped to fit the 32-bit field.
      ins.Redak = static_cast<std::uint32_t>(std::min<std::size_t>(s.redak, UINT32_MAX));
      ++s.p;
      const std::size_t p0 = s.p;
      while (!s.Kraj() && Znamenka(s.Znak())) ++s.p;
      // At most 18 digits keep the number below 10^18, so it always fits in std::uint64_t.
      if (s.p == p0 || s.p - p0 > 18) Greska(s.redak, "neispravan broj instance iza '#'.");
      std::from_chars(tekst_.data() + p0, tekst_.data() + s.p, ins.Broj);
      s.Ocekuj('=');
      s.Praznine();
      if (s.Kraj()) s.Prekinuto();
      // A '(' straight after '=' marks a complex instance, which keeps Tip 0.
      if (s.Znak() != '(') {
        const std::string_view tip = s.Kljucna();
        // brojTipa_ maps both the spelling as written and its upper-case form to one index, and
        // THash with std::equal_to<> lets a string_view be looked up. "IfcWall" seen first adds
        // "IFCWALL" to tipovi_ and then the alias "IfcWall"; a later "IFCWALL" is found directly.
        auto it = brojTipa_.find(tip);
        if (it == brojTipa_.end()) {
          const std::string v = Velika(tip);
          auto iv = brojTipa_.find(v);
          if (iv == brojTipa_.end()) {
            tipovi_.push_back(v);
            iv = brojTipa_.emplace(v, static_cast<std::uint32_t>(tipovi_.size() - 1)).first;
          }
          it = brojTipa_.emplace(std::string(tip), iv->second).first;
        }
        ins.Tip = it->second;
        s.Praznine();
        if (s.Kraj()) s.Prekinuto();
        if (s.Znak() != '(')
          Greska(s.redak, "iza imena tipa " + std::string(tip) + " očekuje se '('.");
      }
      // Pocetak and Duljina cover the attributes from '(' through the matching ')', the span that
      // parsiraj reads later.
      ins.Pocetak = s.p;
      s.Zagrade();
      ins.Duljina = s.p - ins.Pocetak;
      s.Ocekuj(';');
      instance_.push_back(ins);
    }
  }
  if (Napredak && !Napredak(1.0)) throw std::runtime_error("Uvoz je prekinut.");

  const auto poBroju = [](const TInstanca& a, const TInstanca& b) { return a.Broj < b.Broj; };
  // Sorting is skipped when the file is already in order; after a sort, equal numbers sit next to
  // each other, which the duplicate check relies on.
  if (!std::is_sorted(instance_.begin(), instance_.end(), poBroju))
    std::stable_sort(instance_.begin(), instance_.end(), poBroju);
  for (std::size_t i = 1; i < instance_.size(); ++i)
    if (instance_[i].Broj == instance_[i - 1].Broj)
      Greska(std::max(instance_[i].Redak, instance_[i - 1].Redak),
             "instanca #" + std::to_string(instance_[i].Broj) + " navedena je dvaput.");
  // Numbering counts as dense when the largest number is at most 4·count + 1024. 1000 instances
  // numbered up to 4500 give a 4501-entry table, since 4500 ≤ 5024; otherwise Nadji uses binary
  // search.
  if (!instance_.empty() && instance_.back().Broj <= 4 * instance_.size() + 1024) {
    izravno_.assign(instance_.back().Broj + 1, 0);
    for (std::size_t i = 0; i < instance_.size(); ++i)
      izravno_[instance_[i].Broj] = static_cast<std::uint32_t>(i + 1);
  }
}

std::uint32_t TStepDatoteka::BrojTipa(std::string_view Tip) const {
  // Looks up the upper-case key, which exists for every type seen; the 0 for absent is the same
  // index complex instances use.
  const auto it = brojTipa_.find(Velika(Tip));
  return it == brojTipa_.end() ? 0 : it->second;
}

const TStepDatoteka::TInstanca* TStepDatoteka::Nadji(std::uint64_t Broj) const {
  if (!izravno_.empty()) {
    // Entries hold index+1, so both 0 and a number past the table's end mean there is no such
    // instance.
    if (Broj >= izravno_.size() || izravno_[Broj] == 0) return nullptr;
    return &instance_[izravno_[Broj] - 1];
  }
  // instance_ is sorted by number, so lower_bound lands on the only possible match.
  const auto it = std::lower_bound(instance_.begin(), instance_.end(), Broj,
                                   [](const TInstanca& a, std::uint64_t b) { return a.Broj < b; });
  return it != instance_.end() && it->Broj == Broj ? &*it : nullptr;
}

std::vector<TStepVrijednost> TStepDatoteka::Atributi(const TInstanca& I) const {
  // Complex instances have no single type and are refused.
  if (I.Tip == 0)
    Greska(I.Redak,
           "instanca #" + std::to_string(I.Broj) + " je složena (više tipova) i ne čita se.");
  return parsiraj(I.Pocetak, I.Pocetak + I.Duljina, I.Redak);
}
