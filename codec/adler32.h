// Adler-32 checksum of the zlib stream (RFC 1950, section 9).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Continues a running Adler-32 (start with 1) over N more bytes.
std::uint32_t Adler32Nastavi(std::uint32_t Adler, const std::uint8_t* Podaci, std::size_t N);

inline std::uint32_t Adler32(std::string_view Bajtovi) {
  return Adler32Nastavi(1, reinterpret_cast<const std::uint8_t*>(Bajtovi.data()), Bajtovi.size());
}
