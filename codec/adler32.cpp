#include "codec/adler32.h"

namespace {

constexpr std::uint32_t Baza = 65521;  // largest prime below 65536
// Longest run whose sums cannot overflow 32 bits (zlib's NMAX): the modulo is taken once
// per run instead of once per byte.
constexpr std::size_t NMax = 5552;

}  // namespace

std::uint32_t Adler32Nastavi(std::uint32_t Adler, const std::uint8_t* Podaci, std::size_t N) {
  std::uint32_t s1 = Adler & 0xFFFFu;
  std::uint32_t s2 = Adler >> 16;
  while (N > 0) {
    const auto k = static_cast<std::uint32_t>(N < NMax ? N : NMax);
    // Over k bytes s1 grows by their sum and s2 by k * s1 plus each byte times the number
    // of sums it enters (k - i): the same integers as the byte-by-byte recurrence, without
    // its serial dependence, so the loop vectorises. The weighted sum stays below
    // 255 * k (k + 1) / 2 < 2^32.
    std::uint32_t zbroj = 0, tezinski = 0;
    for (std::uint32_t i = 0; i < k; ++i) {
      zbroj += Podaci[i];
      tezinski += Podaci[i] * (k - i);
    }
    s2 = static_cast<std::uint32_t>(
        (s2 + static_cast<std::uint64_t>(k) * s1 + tezinski) % Baza);
    s1 = (s1 + zbroj) % Baza;
    Podaci += k;
    N -= k;
  }
  return (s2 << 16) | s1;
}
