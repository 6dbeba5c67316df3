// Deflate (RFC 1951) in one final block with the fixed Huffman codes, tuned for
// Up-filtered raster rows: repeats are looked for only one pixel back and one row back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Appends the compressed form of Podaci[0, N) to Izlaz. Korak is the row stride in bytes
// (the one-row-back distance); strides above the 32 KB window are not used.
void DeflateFiksni(const std::uint8_t* Podaci, std::size_t N, std::size_t Korak,
                   std::string& Izlaz);

// Text (XML parts of a package): the same fixed codes, with repeats looked for at any
// distance in the 32 KB window through chains of 3-byte hashes (RFC 1951, 4).
void DeflateTekst(std::string_view Podaci, std::string& Izlaz);

// The same stream fed a piece at a time: Pocni, then Mjesto/Dodano until all N bytes are
// in, then Zavrsi. The output is byte for byte that of DeflateFiksni on the whole input;
// only one row back plus one longest match ahead is held. The window stays allocated
// between streams, so one object serves a whole batch of pictures.
class TDeflatePotok {
 public:
  void Pocni(std::size_t N, std::size_t Korak, std::string& Izlaz);
  // Room for the next Broj input bytes; valid until Dodano.
  std::uint8_t* Mjesto(std::size_t Broj);
  // Broj bytes written at Mjesto are part of the input.
  void Dodano(std::size_t Broj);
  void Zavrsi();

 private:
  void Kodiraj(std::size_t Do);

  std::vector<std::uint8_t> Prozor_;
  std::size_t PocetakProzora_ = 0;  // input position of Prozor_[0]
  std::size_t Uneseno_ = 0;         // input bytes received
  std::size_t Pos_ = 0;             // next input byte to encode
  std::size_t N_ = 0;
  std::size_t Korak_ = 0;
  std::string* Izlaz_ = nullptr;
  std::size_t Napisano_ = 0;        // complete output bytes in *Izlaz_
  std::uint64_t Bitovi_ = 0;        // pending bits, fewer than 8
  int BrojBitova_ = 0;
};
