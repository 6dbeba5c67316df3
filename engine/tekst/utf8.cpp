/*
 * Decodes UTF-8 one code point per call, turning a malformed byte into U+FFFD and stepping over
 * that byte alone, and encodes a code point back into bytes.
 */
#include "engine/tekst/utf8.h"

char32_t SljedeciZnakUtf8(std::string_view Tekst, std::size_t& Pos) {
  constexpr char32_t Zamjena = U'\uFFFD';
  const auto b = static_cast<unsigned char>(Tekst[Pos]);
  // Length from the lead byte; 80 to C1 and F5 to FF start no sequence.
  const std::size_t n = b < 0x80                  ? 1
                        : b >= 0xC2 && b <= 0xDF ? 2
                        : b >= 0xE0 && b <= 0xEF ? 3
                        : b >= 0xF0 && b <= 0xF4 ? 4
                                                 : 0;
  if (n == 1) {
    ++Pos;
    return b;
  }
  if (n == 0 || Tekst.size() - Pos < n) {
    ++Pos;
    return Zamjena;
  }
  // Lead-byte payload: 0x7F >> 3 = 0x0F keeps the four bits of a three-byte lead.
  char32_t z = b & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(Tekst[Pos + k]);
    if ((c & 0xC0) != 0x80) {
      ++Pos;
      return Zamjena;
    }
    z = (z << 6) | (c & 0x3F);
  }
  // Catches what the lead byte alone cannot: E0 80 80 decodes to 0, an overlong three-byte form.
  if ((n == 3 && z < 0x800) || (n == 4 && (z < 0x10000 || z > 0x10FFFF)) || (z >= 0xD800 && z <= 0xDFFF)) {
    ++Pos;
    return Zamjena;
  }
  Pos += n;
  return z;
}

void DodajZnakUtf8(std::string& r, char32_t z) {
  if (z < 0x80) {
    r += static_cast<char>(z);
  } else if (z < 0x800) {
    r += static_cast<char>(0xC0 | (z >> 6));
    r += static_cast<char>(0x80 | (z & 0x3F));
  } else if (z < 0x10000) {
    r += static_cast<char>(0xE0 | (z >> 12));
    r += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (z & 0x3F));
  } else {
    r += static_cast<char>(0xF0 | (z >> 18));
    r += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
    r += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (z & 0x3F));
  }
}
