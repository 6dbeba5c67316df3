/*
 * Turns typed text into a double and back, using a decimal comma or point and never the locale.
 * ProcitajBroj trims ASCII blanks and the listed Unicode space sequences, turns commas into
 * points, checks the shape by hand with JeDecimalniBroj and only then converts with
 * std::from_chars. The CitajBroj overloads throw with the field's name; the QLineEdit one takes
 * that name from the SvojstvoImePolja property. TekstBroja goes the other way with std::to_chars.
 */
#include "citaj_broj.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <stdexcept>
#include <system_error>

// The property key each panel edit carries; the QLineEdit overload of CitajBroj reads it to name
// the field in its message.
const char* const SvojstvoImePolja = "ImePolja";

std::string Obrezi(const std::string& Tekst) {
  auto Prazno = [](char z) { return static_cast<unsigned char>(z) <= ' '; };
  std::size_t Pocetak = 0;
  std::size_t Kraj = Tekst.size();
  while (Pocetak < Kraj && Prazno(Tekst[Pocetak])) ++Pocetak;
  while (Kraj > Pocetak && Prazno(Tekst[Kraj - 1])) --Kraj;
  return Tekst.substr(Pocetak, Kraj - Pocetak);
}

namespace {

bool Znamenka(char z) { return z >= '0' && z <= '9'; }

// [+-] digits [. digits] | [+-] . digits, then [eE [+-] digits], and nothing else.
// Checked by hand so that "nan", "inf", hexadecimal and blanks never reach the converter.
bool JeDecimalniBroj(const std::string& s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t Znamenki = 0;
  while (i < n && Znamenka(s[i])) { ++i; ++Znamenki; }
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && Znamenka(s[i])) { ++i; ++Znamenki; }
  }
  // Digits before and after the point are counted together, so ".5" and "5." pass while "." and a
  // lone "-" fail.
  if (Znamenki == 0) return false;
  // An exponent marker must be followed by at least one digit, so "1e" and "2E+" fail.
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t ZnamenkiEksponenta = 0;
    while (i < n && Znamenka(s[i])) { ++i; ++ZnamenkiEksponenta; }
    if (ZnamenkiEksponenta == 0) return false;
  }
  return i == n;
}

// Obrezi, and also the Unicode spaces that a number copied from a word processor or
// a spreadsheet brings along (no-break, narrow no-break, thin, ideographic, BOM).
std::string ObreziRazmake(const std::string& Tekst) {
  static constexpr std::string_view Razmaci[] = {
      "\xc2\xa0", "\xc2\x85", "\xe1\x9a\x80", "\xe2\x80\x80", "\xe2\x80\x81", "\xe2\x80\x82",
      "\xe2\x80\x83", "\xe2\x80\x84", "\xe2\x80\x85", "\xe2\x80\x86", "\xe2\x80\x87", "\xe2\x80\x88",
      "\xe2\x80\x89", "\xe2\x80\x8a", "\xe2\x80\x8b", "\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\xaf",
      "\xe2\x81\x9f", "\xe2\x81\xa0", "\xe3\x80\x80", "\xef\xbb\xbf"};
  std::string s = Obrezi(Tekst);
  // Repeats until a pass strips nothing, because ASCII blanks and the listed sequences may
  // alternate at either end; each pass that strips something trims ASCII blanks again.
  for (bool Skraceno = true; Skraceno;) {
    Skraceno = false;
    for (const std::string_view r : Razmaci) {
      if (s.starts_with(r)) {
        s.erase(0, r.size());
        Skraceno = true;
      }
      if (s.ends_with(r)) {
        s.erase(s.size() - r.size());
        Skraceno = true;
      }
    }
    if (Skraceno) s = Obrezi(s);
  }
  return s;
}

}  // namespace

std::optional<double> ProcitajBroj(const std::string& Tekst) {
  std::string s = ObreziRazmake(Tekst);
  for (char& z : s)
    if (z == ',') z = '.';
  // Example: "1,234.5" becomes "1.234.5", and its second point leaves i short of n, so it is
  // rejected; " 1,5e3 " becomes "1.5e3" and reads as 1500.
  if (!JeDecimalniBroj(s)) return std::nullopt;
  // from_chars takes no leading plus.
  const char* Pocetak = s.data();
  const char* Kraj = s.data() + s.size();
  // JeDecimalniBroj has required at least one digit, so s is not empty and its first character
  // exists.
  if (*Pocetak == '+') ++Pocetak;
  double Vrijednost = 0;
  const auto [Ptr, Greska] = std::from_chars(Pocetak, Kraj, Vrijednost, std::chars_format::general);
  // An exponent too large, as in "1e400", makes from_chars report out of range, which gives
  // nullopt.
  if (Greska != std::errc() || Ptr != Kraj || !std::isfinite(Vrijednost)) return std::nullopt;
  return Vrijednost;
}

double CitajBroj(const std::string& Tekst, const std::string& ImePolja) {
  const std::optional<double> Vrijednost = ProcitajBroj(Tekst);
  if (!Vrijednost) throw std::runtime_error("Neispravan broj u polju: " + ImePolja);
  return *Vrijednost;
}

double CitajBroj(const QLineEdit& Polje) {
  const std::string ime = Polje.property(SvojstvoImePolja).toString().toStdString();
  if (const auto x = ProcitajBroj(Polje.text().toStdString())) return *x;
  throw TGreskaPolja("Neispravan broj u polju: " + ime, &Polje);
}

std::string TekstBroja(double x) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  // A conversion error gives an empty text; otherwise this is the shortest round-trip form, so 0.1
  // becomes "0,1".
  std::string t(buf, r.ec == std::errc() ? r.ptr : buf);
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}
