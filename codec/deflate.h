// Deflate (RFC 1951) in one final block with the fixed Huffman codes, tuned for
// Up-filtered raster rows: repeats are looked for only one pixel back and one row back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Appends the compressed form of Podaci[0, N) to Izlaz. Korak is the row stride in bytes
// (the one-row-back distance); strides above the 32 KB window are not used.
void DeflateFiksni(const std::uint8_t* Podaci, std::size_t N, std::size_t Korak,
                   std::string& Izlaz);
