#include "codec/crc32.h"

#include <array>

namespace {

// Entry i is i shifted right eight times, each time XORed with the polynomial when the
// bit shifted out is 1. Built by the compiler, so it exists before any writer runs.
constexpr std::array<std::uint32_t, 256> NapraviTablicu() {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    t[i] = c;
  }
  return t;
}

constexpr std::array<std::uint32_t, 256> Tablica = NapraviTablicu();

static_assert(Tablica[1] == 0x77073096u && Tablica[255] == 0x2D02EF8Du);

}  // namespace

std::uint32_t Crc32(std::string_view Bajtovi) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (char z : Bajtovi) c = Tablica[(c ^ static_cast<std::uint8_t>(z)) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}
