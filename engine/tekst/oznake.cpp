/*
 * Normalises UTF-8 labels and builds keys for comparing them. Dekodiraj and Kodiraj convert
 * between bytes and code points. NfcZnakova decomposes each character through the Slaganja table,
 * orders each run of combining marks by the class in RazrediZnakova, and then recomposes.
 * NormiranaOznaka trims ASCII and Unicode spaces before NFC; KljucOznake also lower-cases for
 * case-insensitive matching; KljucSlicnosti also drops invisible characters and maps fullwidth
 * ASCII forms, for a looser match. Nfc and KljucOznake pass all-ASCII text through without
 * decoding.
 */
#include "engine/tekst/oznake.h"

#include <algorithm>
#include <vector>

#include "engine/tekst/slaganja_znakova.h"
#include "engine/tekst/utf8.h"

namespace {

// Code points of well-formed UTF-8; a malformed byte becomes U+FFFD.
std::u32string Dekodiraj(std::string_view s) {
  std::u32string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) r += SljedeciZnakUtf8(s, i);
  return r;
}

std::string Kodiraj(const std::u32string& s) {
  std::string r;
  r.reserve(s.size());
  for (const char32_t z : s) DodajZnakUtf8(r, z);
  return r;
}

// Only U+0300 to U+036F get a nonzero class; any other character counts as a starter.
int Razred(char32_t z) { return z >= 0x300 && z < 0x370 ? RazrediZnakova[z - 0x300] : 0; }

// The composed letters sorted by themselves, for the decomposition.
const std::array<TSlaganje, Slaganja.size()>& PoSlovu() {
  // The sorted copy is built once, on first use.
  static const auto t = [] {
    auto k = Slaganja;
    std::sort(k.begin(), k.end(), [](const TSlaganje& a, const TSlaganje& b) { return a.Slovo < b.Slovo; });
    return k;
  }();
  return t;
}

// Recurses because the base may itself be a composed letter, so a letter with two marks expands to
// its bare base followed by both marks, in order.
void Rastavi(char32_t z, std::u32string& r) {
  const auto& t = PoSlovu();
  const auto it = std::lower_bound(t.begin(), t.end(), z, [](const TSlaganje& s, char32_t v) { return s.Slovo < v; });
  if (it == t.end() || it->Slovo != z) {
    r += z;
    return;
  }
  Rastavi(it->Osnova, r);
  r += it->Znak;
}

char32_t Slozi(char32_t Osnova, char32_t Znak) {
  // lower_bound on the pair (Osnova, Znak) requires Slaganja to be sorted by that pair; the
  // function returns 0 when the pair has no composed letter.
  const auto it = std::lower_bound(Slaganja.begin(), Slaganja.end(), std::pair{Osnova, Znak},
                                   [](const TSlaganje& s, const std::pair<char32_t, char32_t>& v) {
                                     return s.Osnova != v.first ? s.Osnova < v.first : s.Znak < v.second;
                                   });
  return it != Slaganja.end() && it->Osnova == Osnova && it->Znak == Znak ? it->Slovo : 0;
}

// Canonical decomposition, reordering of the marks and canonical composition (UAX #15).
std::u32string NfcZnakova(const std::u32string& s) {
  std::u32string d;
  d.reserve(s.size());
  for (const char32_t z : s) Rastavi(z, d);
  for (std::size_t i = 0; i < d.size();) {
    if (Razred(d[i]) == 0) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < d.size() && Razred(d[j]) != 0) ++j;
    // The sort is stable, so marks of equal class keep their order.
    std::stable_sort(d.begin() + static_cast<std::ptrdiff_t>(i), d.begin() + static_cast<std::ptrdiff_t>(j),
                     [](char32_t a, char32_t b) { return Razred(a) < Razred(b); });
    i = j;
  }
  std::u32string r;
  r.reserve(d.size());
  std::size_t osnova = std::u32string::npos;
  int zadnji = -1;
  for (const char32_t z : d) {
    const int razred = Razred(z);
    // A character joins the last starter only if nothing between them has an equal or higher
    // class. With two class-230 marks after a letter, the second is tried only if the first
    // composed (zadnji stays 0); otherwise zadnji is 230 and the second is blocked.
    if (osnova != std::u32string::npos && (zadnji < razred || zadnji == 0)) {
      if (const char32_t s2 = Slozi(r[osnova], z)) {
        r[osnova] = s2;
        continue;
      }
    }
    // An uncomposed starter becomes the new base; an uncomposed mark records its class, and that
    // class blocks later marks of the same or a lower class.
    if (razred == 0) {
      osnova = r.size();
      zadnji = 0;
    } else {
      zadnji = razred;
    }
    r += z;
    if (razred == 0) zadnji = 0;
  }
  return r;
}

// Covers ASCII space and tab, the no-break spaces, the U+2000 to U+200A spaces, and the
// ideographic and Ogham spaces.
bool Razmak(char32_t z) {
  return z == U' ' || z == U'\t' || z == 0xA0 || (z >= 0x2000 && z <= 0x200A) || z == 0x202F ||
         z == 0x205F || z == 0x3000 || z == 0x1680;
}

bool Nevidljiv(char32_t z) {
  return z == 0xAD || z == 0x34F || z == 0x61C || z == 0x115F || z == 0x1160 || z == 0x180E ||
         (z >= 0x200B && z <= 0x200F) || (z >= 0x202A && z <= 0x202E) || (z >= 0x2060 && z <= 0x206F) ||
         z == 0xFEFF || (z >= 0xFE00 && z <= 0xFE0F) || z == 0x3164 || z == 0xFFA0;
}

// Simple one-to-one lower-casing for Latin, Greek and Cyrillic, where case pairs differ by a fixed
// offset or alternate between even and odd code points; any other character is returned unchanged.
char32_t MaloSlovo(char32_t z) {
  if (z >= U'A' && z <= U'Z') return z + 0x20;
  // U+00D7 is the multiplication sign, not a letter, so it is skipped.
  if (z >= 0xC0 && z <= 0xDE && z != 0xD7) return z + 0x20;
  if (((z >= 0x100 && z <= 0x137) || (z >= 0x14A && z <= 0x177) || (z >= 0x182 && z <= 0x185) ||
       (z >= 0x1A0 && z <= 0x1A5) || (z >= 0x1DE && z <= 0x1EF) || (z >= 0x1F8 && z <= 0x24F) ||
       (z >= 0x1E00 && z <= 0x1E95) || (z >= 0x1EA0 && z <= 0x1EFF)) &&
      z % 2 == 0)
    return z + 1;
  if (((z >= 0x139 && z <= 0x148) || (z >= 0x179 && z <= 0x17E) || (z >= 0x1CD && z <= 0x1DC)) && z % 2 == 1)
    return z + 1;
  // The upper-case Y with diaeresis has its lower-case form in Latin-1.
  if (z == 0x178) return 0xFF;
  if ((z >= 0x391 && z <= 0x3A9) || (z >= 0x410 && z <= 0x42F)) return z + 0x20;
  if (z >= 0x400 && z <= 0x40F) return z + 0x50;
  if (z >= 0x460 && z <= 0x4FF && z % 2 == 0 && !(z >= 0x482 && z <= 0x489) && !(z >= 0x4C1 && z <= 0x4CE))
    return z + 1;
  if (z >= 0x4C1 && z <= 0x4CE && z % 2 == 1) return z + 1;
  return z;
}

}  // namespace

// Returns the offset of the first byte of the first bad sequence. It rejects overlong forms (C0,
// C1, E0 below A0, F0 below 90), surrogates (ED above 9F) and values above U+10FFFF (F4 above 8F,
// F5 and up).
std::optional<std::size_t> NeispravanUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int duljina = 0;
    unsigned char najmanji = 0x80, najveci = 0xBF;  // the second byte's range
    if (b >= 0xC2 && b <= 0xDF) duljina = 2;
    else if (b == 0xE0) duljina = 3, najmanji = 0xA0;
    else if (b >= 0xE1 && b <= 0xEC) duljina = 3;
    else if (b == 0xED) duljina = 3, najveci = 0x9F;
    else if (b >= 0xEE && b <= 0xEF) duljina = 3;
    else if (b == 0xF0) duljina = 4, najmanji = 0x90;
    else if (b >= 0xF1 && b <= 0xF3) duljina = 4;
    else if (b == 0xF4) duljina = 4, najveci = 0x8F;
    else return i;
    // A sequence cut off by the end of the text.
    if (i + static_cast<std::size_t>(duljina) > s.size()) return i;
    const unsigned char b2 = static_cast<unsigned char>(s[i + 1]);
    if (b2 < najmanji || b2 > najveci) return i;
    for (int k = 2; k < duljina; ++k) {
      const unsigned char bk = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if (bk < 0x80 || bk > 0xBF) return i;
    }
    i += static_cast<std::size_t>(duljina);
  }
  return std::nullopt;
}

// ASCII blanks are trimmed first, and the text is decoded only when an end byte is non-ASCII.
std::string_view ObreziRazmake(std::string_view Tekst) {
  while (!Tekst.empty() && (Tekst.front() == ' ' || Tekst.front() == '\t')) Tekst.remove_prefix(1);
  while (!Tekst.empty() && (Tekst.back() == ' ' || Tekst.back() == '\t')) Tekst.remove_suffix(1);
  // ASCII at both ends: no other space to look for
  if (Tekst.empty() || (static_cast<unsigned char>(Tekst.front()) < 0x80 &&
                        static_cast<unsigned char>(Tekst.back()) < 0x80))
    return Tekst;
  const std::u32string z = Dekodiraj(Tekst);
  std::size_t od = 0, doKraja = z.size();
  while (od < doKraja && Razmak(z[od])) ++od;
  while (doKraja > od && Razmak(z[doKraja - 1])) --doKraja;
  // back to bytes: the spaces removed at each end, in UTF-8 length
  auto bajtova = [](char32_t c) { return c < 0x80 ? 1u : c < 0x800 ? 2u : c < 0x10000 ? 3u : 4u; };
  std::size_t prije = 0, poslije = 0;
  for (std::size_t i = 0; i < od; ++i) prije += bajtova(z[i]);
  for (std::size_t i = doKraja; i < z.size(); ++i) poslije += bajtova(z[i]);
  // Text made only of spaces gives an empty view.
  if (prije + poslije >= Tekst.size()) return {};
  return Tekst.substr(prije, Tekst.size() - prije - poslije);
}

std::string Nfc(std::string_view Tekst) {
  // ASCII is already NFC
  if (std::all_of(Tekst.begin(), Tekst.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(Tekst);
  return Kodiraj(NfcZnakova(Dekodiraj(Tekst)));
}

std::string NormiranaOznaka(std::string_view Oznaka) { return Nfc(ObreziRazmake(Oznaka)); }

std::string KljucOznake(std::string_view Oznaka) {
  const bool ascii = std::all_of(Oznaka.begin(), Oznaka.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Malformed UTF-8 is only ASCII lower-cased, so its bytes stay as they were.
  if (ascii || NeispravanUtf8(Oznaka)) {
    std::string k(Oznaka);
    for (char& z : k)
      if (z >= 'A' && z <= 'Z') z = static_cast<char>(z + 32);
    return k;
  }
  std::u32string k = NfcZnakova(Dekodiraj(Oznaka));
  for (char32_t& z : k) z = MaloSlovo(z);
  // NFC runs again because lower-cased letters can compose differently from their upper-case
  // forms.
  return Kodiraj(NfcZnakova(k));
}

std::string KljucSlicnosti(std::string_view Oznaka) {
  std::u32string k;
  for (char32_t z : NfcZnakova(Dekodiraj(ObreziRazmake(Oznaka)))) {
    if (Nevidljiv(z)) continue;
    // Fullwidth forms U+FF01 to U+FF5E move to ASCII U+0021 to U+007E; fullwidth 'A' (U+FF21)
    // becomes 'A' and then 'a'.
    if (z >= 0xFF01 && z <= 0xFF5E) z -= 0xFEE0;
    k += MaloSlovo(z);
  }
  return Kodiraj(NfcZnakova(k));
}
