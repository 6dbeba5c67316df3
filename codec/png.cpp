#include "codec/png.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <utility>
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

namespace {

// The signature, IHDR of a Sirina x Visina picture of 8-bit samples, and the palette
// when there is one (PNG 5.2, 11.2.2, 11.2.3).
void PocniPng(std::string& Png, std::size_t Sirina, std::size_t Visina, char VrstaBoja,
              std::string_view Paleta) {
  Png.clear();
  Png.append("\x89PNG\r\n\x1A\n", 8);
  std::string ihdr = BigEndian32(static_cast<std::uint32_t>(Sirina));
  ihdr += BigEndian32(static_cast<std::uint32_t>(Visina));
  ihdr.push_back(8);          // bit depth
  ihdr.push_back(VrstaBoja);  // 2: truecolour, 3: indexed colour
  ihdr.push_back(0);          // compression method: deflate
  ihdr.push_back(0);          // filter method: adaptive (per-row filter byte)
  ihdr.push_back(0);          // no interlace
  Png += PngBlok("IHDR", ihdr);
  // PLTE comes before the image data.
  if (!Paleta.empty()) Png += PngBlok("PLTE", Paleta);
}

// All image data in one IDAT: a zlib stream (RFC 1950) of Visina rows of Red bytes after
// their filter byte, which Filtriraj writes (filter byte first) row by row straight into
// the deflate window. Then IEND.
template <typename F>
void SlikovniPodaci(std::string& Png, TPngRadno& Radno, std::size_t Visina, std::size_t Red,
                    F&& Filtriraj) {
  const std::size_t korak = Red + 1;
  const std::size_t idat = PocniBlok(Png, "IDAT");
  // CMF 0x78: deflate with a 32 KB window; FLG 0x01: fastest level, no preset
  // dictionary, and 0x7801 is a multiple of 31 as the check requires.
  Png.push_back(0x78);
  Png.push_back(0x01);
  TDeflatePotok& deflate = Radno.Deflate;
  deflate.Pocni(korak * Visina, korak, Png);
  std::uint32_t adler = 1;
  for (std::size_t y = 0; y < Visina; ++y) {
    std::uint8_t* cilj = deflate.Mjesto(korak);
    Filtriraj(y, cilj);
    adler = Adler32Nastavi(adler, cilj, korak);  // while the row is still in cache
    deflate.Dodano(korak);
  }
  deflate.Zavrsi();
  DodajBigEndian32(Png, adler);
  ZavrsiBlok(Png, idat);
  Png += PngBlok("IEND", {});
}

void ProvjeriVelicinu(int Sirina, int Visina) {
  if (Sirina <= 0 || Visina <= 0)
    throw std::invalid_argument("PNG slika mora imati barem jedan piksel.");
}

// ---- Palette (PNG 11.2.3: at most 256 entries) ----

std::uint32_t Boja(const std::uint8_t* Piksel) {  // blue, green, red in; 0xRRGGBB out
  return (std::uint32_t{Piksel[2]} << 16) | (std::uint32_t{Piksel[1]} << 8) | Piksel[0];
}

int Udaljenost2(std::uint32_t a, std::uint32_t b) {
  int z = 0;
  for (int pomak = 0; pomak <= 16; pomak += 8) {
    const int d = static_cast<int>((a >> pomak) & 0xFF) - static_cast<int>((b >> pomak) & 0xFF);
    z += d * d;
  }
  return z;
}

// More distinct colours than this are not counted; the rest map to their nearest entry.
constexpr std::size_t NajviseBrojanih = 1 << 16;
// A colour this close to an entry (squared distance, about 4 levels a channel) adds
// no entry of its own when the palette is short of room: edge shades merge.
constexpr int PragSlicnih = 48;

std::uint8_t Najbliza(const std::vector<std::uint32_t>& Paleta, std::uint32_t Boja) {
  std::size_t najbolja = 0;
  int najmanja = Udaljenost2(Paleta[0], Boja);
  for (std::size_t k = 1; k < Paleta.size() && najmanja > 0; ++k)
    if (const int d = Udaljenost2(Paleta[k], Boja); d < najmanja) {
      najmanja = d;
      najbolja = k;
    }
  return static_cast<std::uint8_t>(najbolja);
}

}  // namespace

void RedoviUPng(int Sirina, int Visina, const TIzvorReda& Izvor, std::string& Png,
                TPngRadno& Radno) {
  ProvjeriVelicinu(Sirina, Visina);
  const auto w = static_cast<std::size_t>(Sirina);
  const auto h = static_cast<std::size_t>(Visina);
  const std::size_t red = 3 * w;
  PocniPng(Png, w, h, 2, {});
  // Filter type 2 (Up) on every row: each byte minus the byte above it, modulo 256; the
  // row above the first is zero. Pixels come blue, green, red and go out red, green,
  // blue; the difference commutes with the reordering.
  Radno.Redovi.assign(3 * red, 0);  // the zero row, then two for the source
  const std::uint8_t* gore = Radno.Redovi.data();
  SlikovniPodaci(Png, Radno, h, red, [&](std::size_t y, std::uint8_t* cilj) {
    const std::uint8_t* tren =
        Izvor(static_cast<int>(y), Radno.Redovi.data() + (1 + y % 2) * red);
    cilj[0] = 2;
    FiltrirajRed(tren, gore, cilj + 1, red);
    gore = tren;
  });
}

bool RedoviUPngPaleta(int Sirina, int Visina, const TIzvorReda& Izvor, std::string& Png,
                      TPngRadno& Radno) {
  ProvjeriVelicinu(Sirina, Visina);
  const auto w = static_cast<std::size_t>(Sirina);
  const auto h = static_cast<std::size_t>(Visina);
  Radno.Redovi.resize(3 * w);

  // First pass: how often each colour occurs.
  std::unordered_map<std::uint32_t, std::uint32_t> broj;
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* r = Izvor(static_cast<int>(y), Radno.Redovi.data());
    // a drawing is runs of one colour: each run is looked up once
    for (std::size_t x = 0; x < w;) {
      const std::uint32_t b = Boja(r + 3 * x);
      std::uint32_t n = 1;
      while (x + n < w && Boja(r + 3 * (x + n)) == b) ++n;
      x += n;
      if (auto it = broj.find(b); it != broj.end())
        it->second += n;
      else if (broj.size() < NajviseBrojanih)
        broj.emplace(b, n);
    }
  }
  // The most frequent first, then by colour, so the palette does not depend on the
  // order of the map.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> boje(broj.begin(), broj.end());
  std::sort(boje.begin(), boje.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  const bool svaStane = boje.size() <= 256 && broj.size() < NajviseBrojanih;
  std::vector<std::uint32_t> paleta;
  for (const auto& [b, n] : boje) {
    if (paleta.size() == 256) break;
    if (svaStane || paleta.empty() || Udaljenost2(paleta[Najbliza(paleta, b)], b) > PragSlicnih)
      paleta.push_back(b);
  }
  // each counted colour's entry, found once
  for (auto& [b, n] : broj) n = Najbliza(paleta, b);

  std::string plte;
  for (std::uint32_t b : paleta) {
    plte.push_back(static_cast<char>(b >> 16));
    plte.push_back(static_cast<char>((b >> 8) & 0xFF));
    plte.push_back(static_cast<char>(b & 0xFF));
  }
  PocniPng(Png, w, h, 3, plte);
  // Second pass: indices with filter type 0 (None), as PNG 12.8 advises for palettes;
  // equal rows still match one row back.
  SlikovniPodaci(Png, Radno, h, w, [&](std::size_t y, std::uint8_t* cilj) {
    const std::uint8_t* r = Izvor(static_cast<int>(y), Radno.Redovi.data());
    cilj[0] = 0;
    std::uint32_t prethodna = 0;
    std::uint8_t indeks = 0;
    for (std::size_t x = 0; x < w; ++x) {
      const std::uint32_t b = Boja(r + 3 * x);
      if (x == 0 || b != prethodna) {
        const auto it = broj.find(b);
        indeks = it != broj.end() ? static_cast<std::uint8_t>(it->second) : Najbliza(paleta, b);
        prethodna = b;
      }
      cilj[1 + x] = indeks;
    }
  });
  return svaStane;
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
