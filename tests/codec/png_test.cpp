#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "codec/adler32.h"
#include "codec/crc32.h"
#include "codec/deflate.h"
#include "codec/png.h"
#include "pomocnici.h"

namespace {

// ---- A plain transcription of the encoder's rules, one bit and one byte at a time, to
// pin the exact output of the fast encoder. Code tables are derived from RFC 1951 3.2.5
// here rather than copied. ----

struct TRefBitovi {
  std::string Izlaz;
  std::uint32_t Buffer = 0;
  int BrojBitova = 0;
  void Pisi(std::uint32_t v, int n) {
    Buffer |= v << BrojBitova;
    BrojBitova += n;
    while (BrojBitova >= 8) {
      Izlaz.push_back(static_cast<char>(Buffer & 0xFF));
      Buffer >>= 8;
      BrojBitova -= 8;
    }
  }
};

std::uint32_t Obrni(std::uint32_t v, int n) {
  std::uint32_t r = 0;
  for (int i = 0; i < n; ++i) r = (r << 1) | ((v >> i) & 1);
  return r;
}

void RefSimbol(TRefBitovi& b, int s) {
  if (s <= 143) b.Pisi(Obrni(48 + s, 8), 8);
  else if (s <= 255) b.Pisi(Obrni(400 + s - 144, 9), 9);
  else if (s <= 279) b.Pisi(Obrni(s - 256, 7), 7);
  else b.Pisi(Obrni(192 + s - 280, 8), 8);
}

void RefPodudaranje(TRefBitovi& b, int duljina, int udaljenost) {
  int lBaza[29], lDod[29], dBaza[30], dDod[30];
  for (int i = 0; i < 28; ++i) {
    lDod[i] = i < 8 ? 0 : (i - 4) / 4;
    lBaza[i] = i == 0 ? 3 : lBaza[i - 1] + (1 << lDod[i - 1]);
  }
  lBaza[28] = 258;
  lDod[28] = 0;
  for (int j = 0; j < 30; ++j) {
    dDod[j] = j < 4 ? 0 : (j - 2) / 2;
    dBaza[j] = j == 0 ? 1 : dBaza[j - 1] + (1 << dDod[j - 1]);
  }
  int i = 28;
  while (lBaza[i] > duljina) --i;
  RefSimbol(b, 257 + i);
  b.Pisi(duljina - lBaza[i], lDod[i]);
  int j = 29;
  while (dBaza[j] > udaljenost) --j;
  b.Pisi(Obrni(j, 5), 5);
  b.Pisi(udaljenost - dBaza[j], dDod[j]);
}

std::string RefDeflate(const std::string& d, std::size_t s) {
  TRefBitovi b;
  b.Pisi(1, 1);
  b.Pisi(1, 2);
  const std::size_t n = d.size();
  std::size_t pos = 0;
  while (pos < n) {
    std::size_t l = 0, udaljenost = 0;
    for (std::size_t kand : {std::size_t{3}, s}) {
      if (kand > pos || kand > 32768) continue;
      std::size_t j = 0;
      while (j < 258 && pos + j < n && d[pos + j] == d[pos + j - kand]) ++j;
      if (j > l) {
        l = j;
        udaljenost = kand;
      }
    }
    if (l >= 3) {
      RefPodudaranje(b, static_cast<int>(l), static_cast<int>(udaljenost));
      pos += l;
    } else {
      RefSimbol(b, static_cast<std::uint8_t>(d[pos]));
      ++pos;
    }
  }
  RefSimbol(b, 256);
  if (b.BrojBitova > 0) b.Pisi(0, 8 - b.BrojBitova);
  return b.Izlaz;
}

// Up-filtered RGB rows, each behind its filter byte 2.
std::string RefFiltrirano(const TRaster& r) {
  std::string f;
  std::vector<std::uint8_t> prethodni(3 * r.Sirina, 0);
  for (int y = 0; y < r.Visina; ++y) {
    f.push_back(2);
    for (int x = 0; x < r.Sirina; ++x)
      for (int k = 0; k < 3; ++k) {
        const std::uint8_t b = r.Red(y)[3 * x + 2 - k];
        f.push_back(static_cast<char>(b - prethodni[3 * x + k]));
        prethodni[3 * x + k] = b;
      }
  }
  return f;
}

std::string Be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

struct TBlok {
  std::string Tip, Podaci;
};

// Splits a PNG file into its chunks, checking the signature, lengths and CRCs.
std::vector<TBlok> Blokovi(const std::string& png) {
  std::vector<TBlok> r;
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
  std::size_t i = 8;
  while (i + 12 <= png.size()) {
    const std::uint32_t duljina = static_cast<std::uint32_t>(
        (static_cast<std::uint8_t>(png[i]) << 24) | (static_cast<std::uint8_t>(png[i + 1]) << 16) |
        (static_cast<std::uint8_t>(png[i + 2]) << 8) | static_cast<std::uint8_t>(png[i + 3]));
    if (i + 12 + duljina > png.size()) break;
    r.push_back({png.substr(i + 4, 4), png.substr(i + 8, duljina)});
    EXPECT_EQ(png.substr(i + 8 + duljina, 4), Be32(Crc32(png.substr(i + 4, 4 + duljina))))
        << r.back().Tip;
    i += 12 + duljina;
  }
  EXPECT_EQ(i, png.size());
  return r;
}

// Decodes with Qt's PNG reader and compares every pixel.
void ProvjeriQt(const std::string& png, const TRaster& r) {
  QImage slika = QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                                  static_cast<int>(png.size()), "PNG");
  ASSERT_FALSE(slika.isNull());
  ASSERT_EQ(slika.width(), r.Sirina);
  ASSERT_EQ(slika.height(), r.Visina);
  slika = slika.convertToFormat(QImage::Format_RGB888);
  for (int y = 0; y < r.Visina; ++y) {
    const uchar* q = slika.constScanLine(y);
    const std::uint8_t* p = r.Red(y);
    for (int x = 0; x < r.Sirina; ++x)
      ASSERT_TRUE(q[3 * x] == p[3 * x + 2] && q[3 * x + 1] == p[3 * x + 1] && q[3 * x + 2] == p[3 * x])
          << "pixel " << x << "," << y;
  }
}

// Each row is the one above plus the same noise: after the Up filter all rows but the
// first are equal noise, which only the one-row-back distance finds.
TRaster RastuciSum(int W, int H) {
  TRaster r(W, H);
  const TRaster sum = SumRaster(W, 1, 9);
  for (int y = 0; y < H; ++y)
    for (std::size_t i = 0; i < sum.Pikseli.size(); ++i)
      r.Red(y)[i] = static_cast<std::uint8_t>(sum.Pikseli[i] * (y + 1));
  return r;
}

TRaster JednakiRedovi(int W, int H) {
  TRaster r(W, H);
  const TRaster red = CrtezRaster(W, 1, 3);
  for (int y = 0; y < H; ++y) std::copy(red.Pikseli.begin(), red.Pikseli.end(), r.Red(y));
  return r;
}

}  // namespace

TEST(Png, BijeliPiksel) {
  const std::string png = BitmapUPng(BijeliRaster(1, 1));
  const std::string ocekivano =
      std::string("\x89PNG\r\n\x1A\n", 8) +
      std::string("\0\0\0\x0DIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0", 21) + Be32(Crc32(
          std::string("IHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0", 17))) +
      std::string("\0\0\0\x0CIDAT\x78\x01\x63\xFA\xFF\xFF\x3F\x00\x06\x06\x03\x00", 20) +
      Be32(Crc32(std::string("IDAT\x78\x01\x63\xFA\xFF\xFF\x3F\x00\x06\x06\x03\x00", 16))) +
      std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
  EXPECT_EQ(png, ocekivano);
  EXPECT_EQ(Adler32(std::string("\x02\xFF\xFF\xFF")), 0x06060300u);
  EXPECT_EQ(PngBlok("IEND", ""), std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));
  EXPECT_EQ(BigEndian32(0x01020304u), "\x01\x02\x03\x04");
  ProvjeriQt(png, BijeliRaster(1, 1));
}

TEST(Png, PrazniUlazDeflatea) {
  std::string izlaz = "x";
  DeflateFiksni(nullptr, 0, 4, izlaz);
  EXPECT_EQ(izlaz, std::string("x\x03\x00", 3));  // header bits and end of block only
}

TEST(Png, OdgovaraPraviluIQtCita) {
  struct TSlucaj {
    const char* ime;
    TRaster r;
  };
  std::vector<TSlucaj> slucajevi = {
      {"bijela", BijeliRaster(200, 100)},
      {"sum", SumRaster(64, 48, 1)},
      {"jednaki redovi", JednakiRedovi(300, 50)},
      {"crtez", CrtezRaster(400, 300, 2)},
      {"rastuci sum", RastuciSum(100, 20)},
      {"sirina 10922, red natrag", RastuciSum(10922, 3)},
      {"sirina 10923, bez reda natrag", RastuciSum(10923, 3)},
      {"siroki crtez", CrtezRaster(11000, 12, 4)},
  };
  for (int w = 1; w <= 4; ++w)
    for (int h : {1, 2, 5}) {
      slucajevi.push_back({"uski sum", SumRaster(w, h, static_cast<unsigned>(w * 10 + h))});
      slucajevi.push_back({"uski crtez", CrtezRaster(w, h, static_cast<unsigned>(w + h))});
      slucajevi.push_back({"uski rastuci", RastuciSum(w, h)});
    }

  for (const auto& s : slucajevi) {
    SCOPED_TRACE(std::string(s.ime) + " " + std::to_string(s.r.Sirina) + " x " +
                 std::to_string(s.r.Visina));
    const std::string png = BitmapUPng(s.r);
    const auto blokovi = Blokovi(png);
    ASSERT_EQ(blokovi.size(), 3u);
    EXPECT_EQ(blokovi[0].Tip, "IHDR");
    EXPECT_EQ(blokovi[0].Podaci, Be32(s.r.Sirina) + Be32(s.r.Visina) +
                                     std::string("\x08\x02\x00\x00\x00", 5));
    EXPECT_EQ(blokovi[1].Tip, "IDAT");
    EXPECT_EQ(blokovi[2].Tip, "IEND");
    const std::string f = RefFiltrirano(s.r);
    const std::string zlib =
        std::string("\x78\x01") + RefDeflate(f, 3 * s.r.Sirina + 1) + Be32(Adler32(f));
    EXPECT_TRUE(blokovi[1].Podaci == zlib);  // not printed: megabytes
    ProvjeriQt(png, s.r);
  }
}

TEST(Png, RedNatragSamoDo32K) {
  // The same kind of picture compresses well while the row above is within the window
  // and turns into literals past it.
  const std::size_t unutra = BitmapUPng(RastuciSum(10922, 6)).size();
  const std::size_t izvan = BitmapUPng(RastuciSum(10923, 6)).size();
  // Six rows of about 32 KB: the first is noise in both; the other five cost a few
  // hundred bytes of matches, or about a byte per byte as literals.
  EXPECT_LT(unutra, 2 * 32768u);
  EXPECT_GT(izvan, 6 * 32768u);
}

TEST(Png, NeispravanRaster) {
  EXPECT_THROW(BitmapUPng(TRaster(0, 5)), std::invalid_argument);
  EXPECT_THROW(BitmapUPng(TRaster(5, 0)), std::invalid_argument);
  TRaster krivo(4, 4);
  krivo.Pikseli.resize(10);
  EXPECT_THROW(BitmapUPng(krivo), std::invalid_argument);
  TRaster negativno;
  negativno.Sirina = -2;
  negativno.Visina = -3;
  negativno.Pikseli.resize(18);
  EXPECT_THROW(BitmapUPng(negativno), std::invalid_argument);
}

TEST(Png, Adler32KaoBajtPoBajt) {
  EXPECT_EQ(Adler32("Wikipedia"), 0x11E60398u);
  EXPECT_EQ(Adler32(""), 1u);
  // All 0xFF is the largest sum per run; lengths around the 5552-byte run.
  std::string sum(3 * 5552 + 7, '\xFF');
  const std::string jedinice = sum;
  std::mt19937 gen(7);
  for (auto& c : sum) c = static_cast<char>(gen());
  for (const std::string* podaci : std::vector<const std::string*>{&sum, &jedinice})
    for (std::size_t n : {5551u, 5552u, 5553u, 11104u, 16663u}) {
      std::uint32_t s1 = 1, s2 = 0;
      for (std::size_t i = 0; i < n; ++i) {
        s1 = (s1 + static_cast<std::uint8_t>((*podaci)[i])) % 65521;
        s2 = (s2 + s1) % 65521;
      }
      EXPECT_EQ(Adler32(std::string_view(*podaci).substr(0, n)), (s2 << 16) | s1) << n;
    }
}

// Fed in pieces of any size, with one window reused from stream to stream, deflate gives
// the bytes it gives on the whole input; a row source that converts into the encoder's
// alternating buffers gives the PNG of the raster.
TEST(Png, PotokKaoCijeliUlaz) {
  const std::vector<TRaster> slike = {CrtezRaster(400, 300, 2), RastuciSum(10922, 4),
                                      RastuciSum(10923, 3), SumRaster(3, 5, 7),
                                      JednakiRedovi(300, 50)};
  TDeflatePotok potok;
  TPngRadno radno;
  std::string izlaz;
  for (const TRaster& r : slike) {
    const std::string f = RefFiltrirano(r);
    const auto* podaci = reinterpret_cast<const std::uint8_t*>(f.data());
    const std::size_t korak = 3 * static_cast<std::size_t>(r.Sirina) + 1;
    std::string cijeli = "ab";
    DeflateFiksni(podaci, f.size(), korak, cijeli);
    for (std::size_t komad : {std::size_t{1}, std::size_t{257}, std::size_t{259}, korak,
                              std::size_t{70000}}) {
      SCOPED_TRACE(std::to_string(r.Sirina) + " x " + std::to_string(r.Visina) + ", komad " +
                   std::to_string(komad));
      izlaz = "ab";
      potok.Pocni(f.size(), korak, izlaz);
      for (std::size_t pos = 0; pos < f.size(); pos += komad) {
        const std::size_t n = std::min(komad, f.size() - pos);
        std::copy_n(podaci + pos, n, potok.Mjesto(n));
        potok.Dodano(n);
      }
      potok.Zavrsi();
      EXPECT_TRUE(izlaz == cijeli);
    }
    RedoviUPng(
        r.Sirina, r.Visina,
        [&](int y, std::uint8_t* Meduspremnik) {
          std::copy_n(r.Red(y), 3 * r.Sirina, Meduspremnik);
          return static_cast<const std::uint8_t*>(Meduspremnik);
        },
        izlaz, radno);
    EXPECT_TRUE(izlaz == BitmapUPng(r));
  }
  izlaz = "x";
  potok.Pocni(5, 4, izlaz);
  EXPECT_THROW(potok.Zavrsi(), std::logic_error);  // input short of N
}

namespace {

// The raster as a palette PNG, counting how often the encoder asked for each row.
std::string PaletaPng(const TRaster& r, bool& Tocna, std::vector<int>& Pitano) {
  Pitano.assign(static_cast<std::size_t>(r.Visina), 0);
  std::string png;
  TPngRadno radno;
  Tocna = RedoviUPngPaleta(
      r.Sirina, r.Visina,
      [&](int y, std::uint8_t*) {
        ++Pitano[static_cast<std::size_t>(y)];
        return r.Red(y);
      },
      png, radno);
  return png;
}

}  // namespace

// A drawing of few colours is kept exactly as indexed colour: IHDR colour type 3, a
// palette of its colours, each row asked for twice; Qt reads back every pixel.
TEST(PngPaleta, CrtezDoTristoBojaTocno) {
  for (const TRaster& r : {CrtezRaster(400, 300, 2), BijeliRaster(1, 1), CrtezRaster(3, 2, 5),
                           JednakiRedovi(300, 50)}) {
    SCOPED_TRACE(std::to_string(r.Sirina) + " x " + std::to_string(r.Visina));
    bool tocna = false;
    std::vector<int> pitano;
    const std::string png = PaletaPng(r, tocna, pitano);
    EXPECT_TRUE(tocna);
    EXPECT_TRUE(std::all_of(pitano.begin(), pitano.end(), [](int n) { return n == 2; }));
    const auto blokovi = Blokovi(png);
    ASSERT_EQ(blokovi.size(), 4u);
    EXPECT_EQ(blokovi[0].Podaci, Be32(r.Sirina) + Be32(r.Visina) + std::string("\x08\x03\x00\x00\x00", 5));
    EXPECT_EQ(blokovi[1].Tip, "PLTE");
    EXPECT_EQ(blokovi[1].Podaci.size() % 3, 0u);
    EXPECT_LE(blokovi[1].Podaci.size(), 3u * 256);
    EXPECT_EQ(blokovi[2].Tip, "IDAT");
    ProvjeriQt(png, r);
  }
  // fewer bytes than the truecolour file of the same drawing
  bool tocna = false;
  std::vector<int> pitano;
  EXPECT_LT(PaletaPng(CrtezRaster(400, 300, 2), tocna, pitano).size(),
            BitmapUPng(CrtezRaster(400, 300, 2)).size());
}

// More than 256 colours: the frequent flat colours stay exact, the rare edge shades
// (a grey ramp of one pixel each) take an entry a few levels away; never a far one.
TEST(PngPaleta, ViseBojaNajblizaBoja) {
  TRaster r(300, 60);
  const std::uint8_t ravne[][3] = {{255, 255, 255}, {0, 0, 200}, {0, 160, 0}, {200, 0, 0}, {30, 30, 30}};
  for (int y = 0; y < r.Visina; ++y)
    for (int x = 0; x < r.Sirina; ++x) {
      std::uint8_t* p = r.Red(y) + 3 * x;
      const auto& b = ravne[(x / 60) % 5];
      std::copy(b, b + 3, p);
    }
  // 256 greys and 200 bluish shades in the first row, once each
  for (int x = 0; x < 256; ++x) std::fill(r.Red(0) + 3 * x, r.Red(0) + 3 * x + 3, static_cast<std::uint8_t>(x));
  for (int x = 0; x < 200 && x < r.Sirina; ++x) {
    std::uint8_t* p = r.Red(1) + 3 * x;
    p[0] = static_cast<std::uint8_t>(55 + x);
    p[1] = static_cast<std::uint8_t>(x / 2);
    p[2] = 10;
  }
  bool tocna = true;
  std::vector<int> pitano;
  const std::string png = PaletaPng(r, tocna, pitano);
  EXPECT_FALSE(tocna);
  QImage slika = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
  ASSERT_FALSE(slika.isNull());
  slika = slika.convertToFormat(QImage::Format_RGB888);
  int najvecaRazlika = 0;
  for (int y = 0; y < r.Visina; ++y)
    for (int x = 0; x < r.Sirina; ++x) {
      const uchar* q = slika.constScanLine(y) + 3 * x;
      const std::uint8_t* p = r.Red(y) + 3 * x;
      const int razlika = std::max({std::abs(q[0] - p[2]), std::abs(q[1] - p[1]), std::abs(q[2] - p[0])});
      if (y >= 2) {
        ASSERT_EQ(razlika, 0) << x << "," << y;  // the flat colours
      }
      najvecaRazlika = std::max(najvecaRazlika, razlika);
    }
  EXPECT_GT(najvecaRazlika, 0);
  EXPECT_LE(najvecaRazlika, 12);
}
