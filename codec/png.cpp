#include "codec/png.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "codec/adler32.h"
#include "codec/crc32.h"
#include "codec/deflate.h"

namespace {

void DodajBigEndian32(std::string& Kamo, std::uint32_t Vrijednost) {
  for (int pomak = 24; pomak >= 0; pomak -= 8)
    Kamo.push_back(static_cast<char>((Vrijednost >> pomak) & 0xFFu));
}

// A chunk is written in place: its length is filled in once the data is there.
std::size_t PocniBlok(std::string& Png, std::string_view Tip) {
  const std::size_t pocetak = Png.size();
  DodajBigEndian32(Png, 0);
  Png.append(Tip);
  return pocetak;
}

void ZavrsiBlok(std::string& Png, std::size_t Pocetak) {
  const std::size_t duljina = Png.size() - Pocetak - 8;
  // Chunk lengths are limited to 2^31 - 1 (PNG 5.3).
  if (duljina > 0x7FFFFFFFu) throw std::runtime_error("PNG slika je prevelika.");
  const std::string d = BigEndian32(static_cast<std::uint32_t>(duljina));
  Png.replace(Pocetak, 4, d);
  // The CRC is taken of the chunk type and data, not of the length.
  DodajBigEndian32(Png, Crc32(std::string_view(Png).substr(Pocetak + 4)));
}

// ---- Up filter (PNG 9.2, filter type 2) ----

constexpr std::uint64_t MaskaBajtova(int Pocetak, int Ostatak) {
  std::uint64_t m = 0;
  for (int k = 0; k < 8; ++k)
    if ((Pocetak + k) % 3 == Ostatak) m |= std::uint64_t{0xFF} << (8 * k);
  return m;
}

// Bytes of the three words of a 24-byte group by their place in the pixel: green stays,
// blue and red trade places.
constexpr std::uint64_t Ostaje[3] = {MaskaBajtova(0, 1), MaskaBajtova(8, 1), MaskaBajtova(16, 1)};
constexpr std::uint64_t Odozgo[3] = {MaskaBajtova(0, 0), MaskaBajtova(8, 0), MaskaBajtova(16, 0)};
constexpr std::uint64_t Odozdo[3] = {MaskaBajtova(0, 2), MaskaBajtova(8, 2), MaskaBajtova(16, 2)};

inline std::uint64_t Ucitaj64(const std::uint8_t* Odakle) {
  std::uint64_t v;
  std::memcpy(&v, Odakle, 8);
  return v;
}

inline void Spremi64(std::uint8_t* Kamo, std::uint64_t Vrijednost) { std::memcpy(Kamo, &Vrijednost, 8); }

// Eight byte-wise differences modulo 256, no borrow crossing a byte.
inline std::uint64_t RazlikaBajtova(std::uint64_t A, std::uint64_t B) {
  constexpr std::uint64_t h = 0x8080808080808080u;
  return ((A | h) - (B & ~h)) ^ ((A ^ ~B) & h);
}

// One row of Red bytes: Cilj = Tren - Gore per byte, blue-green-red turned to
// red-green-blue. Eight pixels at a time as three 64-bit words where the byte order allows.
void FiltrirajRed(const std::uint8_t* Tren, const std::uint8_t* Gore, std::uint8_t* Cilj,
                  std::size_t Red) {
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 24 <= Red; i += 24) {
      const std::uint64_t w0 = RazlikaBajtova(Ucitaj64(Tren + i), Ucitaj64(Gore + i));
      const std::uint64_t w1 = RazlikaBajtova(Ucitaj64(Tren + i + 8), Ucitaj64(Gore + i + 8));
      const std::uint64_t w2 = RazlikaBajtova(Ucitaj64(Tren + i + 16), Ucitaj64(Gore + i + 16));
      Spremi64(Cilj + i, (w0 & Ostaje[0]) | (((w0 >> 16) | (w1 << 48)) & Odozgo[0]) |
                             ((w0 << 16) & Odozdo[0]));
      Spremi64(Cilj + i + 8, (w1 & Ostaje[1]) | (((w1 >> 16) | (w2 << 48)) & Odozgo[1]) |
                                 (((w1 << 16) | (w0 >> 48)) & Odozdo[1]));
      Spremi64(Cilj + i + 16, (w2 & Ostaje[2]) | ((w2 >> 16) & Odozgo[2]) |
                                  (((w2 << 16) | (w1 >> 48)) & Odozdo[2]));
    }
  }
  for (; i < Red; i += 3) {
    Cilj[i] = static_cast<std::uint8_t>(Tren[i + 2] - Gore[i + 2]);
    Cilj[i + 1] = static_cast<std::uint8_t>(Tren[i + 1] - Gore[i + 1]);
    Cilj[i + 2] = static_cast<std::uint8_t>(Tren[i] - Gore[i]);
  }
}

}  // namespace

std::string BigEndian32(std::uint32_t Vrijednost) {
  std::string s;
  DodajBigEndian32(s, Vrijednost);
  return s;
}

std::string PngBlok(std::string_view Tip, std::string_view Podaci) {
  std::string blok;
  const std::size_t p = PocniBlok(blok, Tip);
  blok.append(Podaci);
  ZavrsiBlok(blok, p);
  return blok;
}

void RedoviUPng(int Sirina, int Visina, const TIzvorReda& Izvor, std::string& Png,
                TPngRadno& Radno) {
  if (Sirina <= 0 || Visina <= 0)
    throw std::invalid_argument("PNG slika mora imati barem jedan piksel.");
  const auto w = static_cast<std::size_t>(Sirina);
  const auto h = static_cast<std::size_t>(Visina);
  const std::size_t red = 3 * w;
  const std::size_t korak = red + 1;

  Png.clear();
  Png.append("\x89PNG\r\n\x1A\n", 8);

  std::string ihdr = BigEndian32(static_cast<std::uint32_t>(w));
  ihdr += BigEndian32(static_cast<std::uint32_t>(h));
  ihdr.push_back(8);  // bit depth
  ihdr.push_back(2);  // colour type: truecolour
  ihdr.push_back(0);  // compression method: deflate
  ihdr.push_back(0);  // filter method: adaptive (per-row filter byte)
  ihdr.push_back(0);  // no interlace
  Png += PngBlok("IHDR", ihdr);

  // All image data in one IDAT: a zlib stream (RFC 1950) of the filtered rows.
  const std::size_t idat = PocniBlok(Png, "IDAT");
  // CMF 0x78: deflate with a 32 KB window; FLG 0x01: fastest level, no preset
  // dictionary, and 0x7801 is a multiple of 31 as the check requires.
  Png.push_back(0x78);
  Png.push_back(0x01);

  // Filter type 2 (Up) on every row: each byte minus the byte above it, modulo 256; the
  // row above the first is zero. Pixels come blue, green, red and go out red, green,
  // blue; the difference commutes with the reordering. Each row is filtered straight
  // into the deflate window.
  Radno.Redovi.assign(3 * red, 0);  // the zero row, then two for the source
  const std::uint8_t* gore = Radno.Redovi.data();
  TDeflatePotok& deflate = Radno.Deflate;
  deflate.Pocni(korak * h, korak, Png);
  std::uint32_t adler = 1;
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* tren =
        Izvor(static_cast<int>(y), Radno.Redovi.data() + (1 + y % 2) * red);
    std::uint8_t* cilj = deflate.Mjesto(korak);
    cilj[0] = 2;
    FiltrirajRed(tren, gore, cilj + 1, red);
    adler = Adler32Nastavi(adler, cilj, korak);  // while the row is still in cache
    deflate.Dodano(korak);
    gore = tren;
  }
  deflate.Zavrsi();
  DodajBigEndian32(Png, adler);
  ZavrsiBlok(Png, idat);

  Png += PngBlok("IEND", {});
}

void BitmapUPng(const TRaster& Bitmapa, std::string& Png) {
  if (Bitmapa.Sirina <= 0 || Bitmapa.Visina <= 0)
    throw std::invalid_argument("PNG slika mora imati barem jedan piksel.");
  const auto w = static_cast<std::size_t>(Bitmapa.Sirina);
  const auto h = static_cast<std::size_t>(Bitmapa.Visina);
  if (Bitmapa.Pikseli.size() / 3 / w != h || Bitmapa.Pikseli.size() != 3 * w * h)
    throw std::invalid_argument("Pikseli slike ne odgovaraju njezinoj veličini.");
  TPngRadno radno;
  RedoviUPng(
      Bitmapa.Sirina, Bitmapa.Visina,
      [&](int y, std::uint8_t*) { return Bitmapa.Red(y); }, Png, radno);
}
