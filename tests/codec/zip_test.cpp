/*
 * Tests the ZIP writer, CRC-32 and the record-time helpers by building archives in memory and
 * reading their bytes back at fixed offsets. Arhiva drives TZipPisac in the needed order: one
 * Dodaj per part, then Zavrsi, which writes the central directory and end record. Two tests hand
 * the archive file to unzip and Python's zipfile and compare their listing with the expected text,
 * and are skipped when either program is missing. A stream buffer that stops accepting bytes fakes
 * a full disk. The SOURCE_DATE_EPOCH test sets and unsets the process environment, so it changes
 * what later calls to the time helpers see.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include "codec/crc32.h"
#include "codec/png.h"
#include "codec/vrijeme.h"
#include "codec/zip_pisac.h"
#include "pomocnici.h"

namespace {

// Reads a little-endian 16-bit value. Each byte is cast to uint8_t first so that a char above 0x7F
// does not sign-extend; bytes 0x50 0x4B give 0x4B50.
std::uint32_t Le16(const std::string& s, std::size_t i) {
  return static_cast<std::uint8_t>(s[i]) | (static_cast<std::uint8_t>(s[i + 1]) << 8);
}
// The low half comes first, so the bytes "PK\x03\x04" give 0x04034B50.
std::uint32_t Le32(const std::string& s, std::size_t i) { return Le16(s, i) | (Le16(s, i + 2) << 16); }

// tm_isdst is -1, so mktime works out daylight saving itself instead of taking it from the caller.
std::tm Lokalno(int Godina, int Mjesec, int Dan, int Sat, int Minuta, int Sekunda) {
  std::tm t{};
  t.tm_year = Godina - 1900;
  t.tm_mon = Mjesec - 1;
  t.tm_mday = Dan;
  t.tm_hour = Sat;
  t.tm_min = Minuta;
  t.tm_sec = Sekunda;
  t.tm_isdst = -1;
  return t;
}

// mktime reads the fields as local time, so the time_t passed to the writer depends on the
// machine's time zone.
std::time_t Trenutak(int Godina, int Mjesec, int Dan, int Sat, int Minuta, int Sekunda) {
  std::tm t = Lokalno(Godina, Mjesec, Dan, Sat, Minuta, Sekunda);
  return std::mktime(&t);
}

struct TDio {
  std::string Ime, Podaci;
};

// Every entry gets the same time Sada. Zavrsi must come last, because it appends the central
// directory after all entry data.
std::string Arhiva(const std::vector<TDio>& Dijelovi, std::time_t Sada) {
  std::ostringstream s(std::ios::binary);
  TZipPisac zip(s, Sada);
  for (const auto& d : Dijelovi) zip.Dodaj(d.Ime, d.Podaci);
  zip.Zavrsi();
  return s.str();
}

// Python's zipfile lists every entry (name, size, CRC, data in hex) after testzip().
constexpr const char* PythonProvjera = R"(import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    print("testzip", z.testzip())
    for i in z.infolist():
        print(i.filename, i.file_size, "%08x" % i.CRC, i.compress_type, z.read(i).hex())
)";

// Builds the exact text the Python script prints for stored entries: method 0, and the data as two
// lowercase hex digits per byte, so "abc" becomes 616263.
std::string OcekivaniIspis(const std::vector<TDio>& Dijelovi) {
  std::string r = "testzip None\n";
  char crc[16];
  for (const auto& d : Dijelovi) {
    // %08x pads the CRC to eight digits, the same as Python's "%08x".
    std::snprintf(crc, sizeof crc, "%08x", Crc32(d.Podaci));
    std::string hex;
    for (unsigned char c : d.Podaci) {
      static const char* z = "0123456789abcdef";
      hex += z[c >> 4];
      hex += z[c & 15];
    }
    r += d.Ime + " " + std::to_string(d.Podaci.size()) + " " + crc + " 0 " + hex + "\n";
  }
  return r;
}

// A stream buffer that takes Kapacitet bytes and then refuses, like a full disk.
class TPuniDisk : public std::streambuf {
 public:
  explicit TPuniDisk(std::size_t Kapacitet) : Preostalo(Kapacitet) {}

 protected:
  // No put area is ever set, so every single character ends up here. An eof argument is a
  // flush-like call and succeeds. Otherwise one byte of capacity is used, and eof is returned once
  // none is left, which makes the ostream fail.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (Preostalo == 0) return traits_type::eof();
    --Preostalo;
    return c;
  }
  // Accepts only what capacity remains; a short count makes ostream::write set badbit.
  std::streamsize xsputn(const char*, std::streamsize n) override {
    const auto k = std::min<std::streamsize>(n, static_cast<std::streamsize>(Preostalo));
    Preostalo -= static_cast<std::size_t>(k);
    return k;
  }

 private:
  std::size_t Preostalo;
};

}  // namespace

// The CRC of "IEND" is the same value that ends every PNG IEND chunk.
TEST(Crc32, PoznateVrijednosti) {
  EXPECT_EQ(Crc32(""), 0u);
  EXPECT_EQ(Crc32("abc"), 0x352441C2u);
  EXPECT_EQ(Crc32("IEND"), 0xAE426082u);
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);  // the check value of CRC-32/ISO-HDLC
}

// The date goes in the high 16 bits as (year−1980)*512 + month*32 + day, the time in the low 16 as
// hour*2048 + minute*32 + second/2. For 2024-05-17 13:45:31 that is year 44 and 31/2 = 15. Years
// outside 1980..2107 give 0.
TEST(ZipPisac, DosVrijemeIGraniceGodina) {
  struct {
    std::tm t;
    std::uint32_t ocekivano;
  } slucajevi[] = {
      {Lokalno(1979, 12, 31, 23, 59, 59), 0},
      {Lokalno(1980, 1, 1, 0, 0, 0), (1u * 32 + 1) << 16},
      {Lokalno(2024, 5, 17, 13, 45, 31),
       ((44u * 512 + 5 * 32 + 17) << 16) | (13u * 2048 + 45 * 32 + 15)},
      {Lokalno(2107, 12, 31, 23, 59, 58),
       ((127u * 512 + 12 * 32 + 31) << 16) | (23u * 2048 + 59 * 32 + 29)},
      {Lokalno(2108, 1, 1, 0, 0, 0), 0},
  };
  for (const auto& s : slucajevi)
    EXPECT_EQ(DosVrijemeIz(s.t), s.ocekivano) << s.t.tm_year + 1900;
}

// With no entries, only the 22-byte end record is left, with every count, size and offset zero.
TEST(ZipPisac, PraznaArhivaJeSamoZavrsniZapis) {
  const std::string z = Arhiva({}, Trenutak(2024, 5, 17, 13, 45, 31));
  const std::string ocekivano("PK\x05\x06" + std::string(18, '\0'));
  EXPECT_EQ(z, ocekivano);
}

// Layout: a 30-byte local header, 5 name bytes and 3 data bytes end at 38. The 46-byte central
// header plus the name gives 51 bytes, so the end record starts at 89, and 89 + 22 = 111.
TEST(ZipPisac, JedanUnosBajtPoBajt) {
  const std::time_t t = Trenutak(2024, 5, 17, 13, 45, 31);
  const std::string z = Arhiva({{"a.txt", "abc"}}, t);
  ASSERT_EQ(z.size(), 111u);
  const std::uint32_t dos = ((44u * 512 + 5 * 32 + 17) << 16) | (13u * 2048 + 45 * 32 + 15);

  // Local file header, name, data.
  EXPECT_EQ(Le32(z, 0), 0x04034B50u);
  EXPECT_EQ(Le16(z, 4), 20u);
  EXPECT_EQ(Le16(z, 6), 0u);
  EXPECT_EQ(Le16(z, 8), 0u);
  EXPECT_EQ(Le16(z, 10), dos & 0xFFFF);
  EXPECT_EQ(Le16(z, 12), dos >> 16);
  EXPECT_EQ(Le32(z, 14), 0x352441C2u);
  EXPECT_EQ(Le32(z, 18), 3u);
  EXPECT_EQ(Le32(z, 22), 3u);
  EXPECT_EQ(Le16(z, 26), 5u);
  EXPECT_EQ(Le16(z, 28), 0u);
  EXPECT_EQ(z.substr(30, 8), "a.txtabc");

  // Central directory at 38, 51 bytes.
  EXPECT_EQ(Le32(z, 38), 0x02014B50u);
  EXPECT_EQ(Le16(z, 38 + 4), 20u);
  EXPECT_EQ(Le16(z, 38 + 6), 20u);
  EXPECT_EQ(Le32(z, 38 + 12), dos);
  EXPECT_EQ(Le32(z, 38 + 16), 0x352441C2u);
  EXPECT_EQ(Le32(z, 38 + 20), 3u);
  EXPECT_EQ(Le32(z, 38 + 24), 3u);
  EXPECT_EQ(Le16(z, 38 + 28), 5u);
  EXPECT_EQ(z.substr(38 + 30, 16), std::string(16, '\0'));  // extra .. attributes, offset 0
  EXPECT_EQ(z.substr(38 + 46, 5), "a.txt");

  // End record.
  EXPECT_EQ(Le32(z, 89), 0x06054B50u);
  EXPECT_EQ(Le32(z, 89 + 4), 0u);
  EXPECT_EQ(Le16(z, 89 + 8), 1u);
  EXPECT_EQ(Le16(z, 89 + 10), 1u);
  EXPECT_EQ(Le32(z, 89 + 12), 51u);
  EXPECT_EQ(Le32(z, 89 + 16), 38u);
  EXPECT_EQ(Le16(z, 89 + 20), 0u);
}

// Local entries take 30 + 1 + data bytes: 32, 31 and 34, so they start at 0, 32 and 63. The
// 47-byte central headers follow from 97. A local header has the time at +10 and a central header
// at +12. One minute adds 32 to the low time word, since minutes start at bit 5 and 13:45 to 13:46
// carries into no other field.
TEST(ZipPisac, JednoVrijemeZaCijeluArhivu) {
  const std::vector<TDio> dijelovi = {{"a", "1"}, {"b", ""}, {"c", "333"}};
  const std::string z1 = Arhiva(dijelovi, Trenutak(2024, 5, 17, 13, 45, 31));
  const std::string z2 = Arhiva(dijelovi, Trenutak(2024, 5, 17, 13, 46, 31));
  // Local headers at 0, 32 and 63; central headers after them.
  const std::size_t lokalni[] = {0, 32, 63}, sredisnji[] = {97, 144, 191};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Le32(z1, lokalni[i] + 10), Le32(z1, 10));
    EXPECT_EQ(Le32(z1, sredisnji[i] + 12), Le32(z1, 10));
    EXPECT_EQ(Le32(z2, lokalni[i] + 10), Le32(z2, 10));
  }
  EXPECT_NE(Le16(z1, 10), Le16(z2, 10));
  EXPECT_EQ(Le16(z2, 10) - Le16(z1, 10), 32u);  // one minute
  // The empty entry: CRC 0, sizes 0, the next local header right after its name.
  EXPECT_EQ(Le32(z1, 32 + 14), 0u);
  EXPECT_EQ(Le32(z1, 32 + 18), 0u);
  EXPECT_EQ(Le32(z1, 63), 0x04034B50u);
}

// Only the fixed paths are checked for existence. File paths are wrapped in single quotes for the
// shell.
TEST(ZipPisac, CitajuGaUnzipIPython) {
  const bool unzip = ImaProgram("/usr/bin/unzip"), python = ImaProgram("/usr/bin/python3");
  if (!unzip || !python) GTEST_SKIP() << "unzip or /usr/bin/python3 missing";
  TPrivremenaMapa mapa;
  const std::string skripta = mapa.Spremi("provjera.py", PythonProvjera);

  std::string sviBajtovi;
  for (int i = 0; i < 256; ++i) sviBajtovi.push_back(static_cast<char>(i));
  TRaster slika = CrtezRaster(37, 23, 5);
  std::string veliki(300000, '\0');
  std::mt19937 gen(1);
  for (auto& c : veliki) c = static_cast<char>(gen());

  const std::vector<std::vector<TDio>> arhive = {
      {{"[Content_Types].xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types/>"},
       {"word/prazan.xml", ""},
       {"word/media/image1.png", BitmapUPng(slika)},
       {"bajtovi.bin", sviBajtovi},
       {"veliki.bin", veliki}},
      {{"a.txt", "abc"}},
  };
  for (const auto& dijelovi : arhive) {
    const std::string put = mapa.Spremi("a.zip", Arhiva(dijelovi, 0));
    // unzip -t checks each entry's CRC against its data.
    const TIzlazNaredbe u = Izvrsi("/usr/bin/unzip -t '" + put + "'");
    EXPECT_EQ(u.Kod, 0) << u.Tekst;
    EXPECT_NE(u.Tekst.find("No errors detected"), std::string::npos) << u.Tekst;
    const TIzlazNaredbe p = Izvrsi("/usr/bin/python3 '" + skripta + "' '" + put + "'");
    EXPECT_EQ(p.Kod, 0) << p.Tekst;
    EXPECT_EQ(p.Tekst, OcekivaniIspis(dijelovi));
  }

  // The empty archive: unzip reports it empty (a warning), Python lists nothing.
  const std::string prazna = mapa.Spremi("p.zip", Arhiva({}, 0));
  const TIzlazNaredbe u = Izvrsi("/usr/bin/unzip -t '" + prazna + "'");
  EXPECT_NE(u.Tekst.find("zipfile is empty"), std::string::npos) << u.Tekst;
  EXPECT_EQ(Izvrsi("/usr/bin/python3 '" + skripta + "' '" + prazna + "'").Tekst, "testzip None\n");
}

// Entry a.txt ends at 38 and b.txt's header at 38 + 35 = 73, its data at 83. So 0, 40, 75 and 90
// each fail inside a different record.
TEST(ZipPisac, GreskaPisanjaJeRuntimeError) {
  // The disk fills in the first header, the second header, the second entry's data and
  // the central directory.
  for (std::size_t kapacitet : {0u, 40u, 75u, 90u}) {
    TPuniDisk disk(kapacitet);
    std::ostream s(&disk);
    TZipPisac zip(s, 0);
    EXPECT_THROW(
        {
          zip.Dodaj("a.txt", "abc");
          zip.Dodaj("b.txt", std::string(10, 'x'));
          zip.Zavrsi();
        },
        std::runtime_error)
        << kapacitet;
  }
  // A stream whose file could not be created.
  std::ofstream nema("/nonexistent-folder/x.docx", std::ios::binary);
  // The stream failed to open, so the first write fails and Dodaj throws.
  TZipPisac zip(nema);
  EXPECT_THROW(zip.Dodaj("a", "b"), std::runtime_error);
}

// A 70000-byte name does not fit the 16-bit name-length field, so it is refused before any byte is
// written. The writer still finishes, and any Dodaj after Zavrsi is a logic_error.
TEST(ZipPisac, OdbijaStoZaglavljaNeMoguOpisati) {
  std::ostringstream s;
  TZipPisac zip(s, 0);
  EXPECT_THROW(zip.Dodaj(std::string(70000, 'n'), "x"), std::runtime_error);
  EXPECT_EQ(s.str().size(), 0u);
  zip.Zavrsi();
  EXPECT_THROW(zip.Dodaj("a", "b"), std::logic_error);
}

// SOURCE_DATE_EPOCH replaces the clock only when it is a whole non-negative number,
// and is read in UTC.
TEST(VrijemeZapisa, SourceDateEpoch) {
  const struct {
    const char* Tekst;
    bool Vrijedi;
  } slucajevi[] = {{"1700000000", true}, {"0", true},  {"", false},   {"12a", false},
                   {"-5", false},        {" 1", false}, {"1.5", false},
                   {"99999999999999999999999", false}};
  for (const auto& s : slucajevi) {
    // setenv overwrites the variable. It stays set for the rest of the process until the unsetenv
    // below.
    ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", s.Tekst, 1), 0);
    EXPECT_EQ(IzvornoVrijeme().has_value(), s.Vrijedi) << s.Tekst;
  }
  ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", "1700000000", 1), 0);
  const std::tm t = VrijemeZapisa().value();
  // Date 43*512 + 11*32 + 14 = 0x576E; time 22*2048 + 13*32 + 20/2 = 0xB1AA.
  EXPECT_EQ(DosVrijemeIz(t), 0x576EB1AAu);  // 14.11.2023. 22:13:20
  unsetenv("SOURCE_DATE_EPOCH");
  // tm_year counts from 1900, so 124 is 2024.
  EXPECT_GE(VrijemeZapisa()->tm_year, 124);  // the clock again
}

// Deflated entries of text: unzip and Python's zlib inflate them to the same bytes,
// with method 8 in the directory; repeating XML shrinks several times, noise and
// the empty text stay valid.
TEST(ZipPisac, SazetiUnosiTeksta) {
  const bool unzip = ImaProgram("/usr/bin/unzip"), python = ImaProgram("/usr/bin/python3");
  if (!unzip || !python) GTEST_SKIP() << "unzip or /usr/bin/python3 missing";
  TPrivremenaMapa mapa;
  const std::string skripta = mapa.Spremi("provjera.py", PythonProvjera);
  std::string xml;
  for (int i = 0; i < 4000; ++i)
    xml += "<w:p><w:r><w:t xml:space=\"preserve\">Redak " + std::to_string(i * 7919 % 1000) +
           " čćžšđ</w:t></w:r></w:p>";
  std::string sum(70000, '\0');
  std::mt19937 gen(3);
  for (auto& c : sum) c = static_cast<char>(gen());
  // a run longer than 258 and repeats at the far end of the 32 KB window
  const std::string daleko = sum.substr(0, 40000) + std::string(1000, 'a') + sum.substr(100, 32668) +
                             sum.substr(7000, 300);
  const std::vector<TDio> dijelovi = {
      {"word/document.xml", xml}, {"prazan.xml", ""}, {"sum.bin", sum}, {"daleko.bin", daleko},
      {"a.txt", "abcabcabcabca"}};
  std::ostringstream s(std::ios::binary);
  {
    TZipPisac zip(s, 0);
    for (const auto& d : dijelovi) zip.DodajSazeto(d.Ime, d.Podaci);
    zip.Zavrsi();
  }
  const std::string put = mapa.Spremi("s.zip", s.str());
  const TIzlazNaredbe u = Izvrsi("/usr/bin/unzip -t '" + put + "'");
  EXPECT_NE(u.Tekst.find("No errors detected"), std::string::npos) << u.Tekst;
  const TIzlazNaredbe p = Izvrsi("/usr/bin/python3 '" + skripta + "' '" + put + "'");
  // the fourth field of each entry's line is the method
  std::string ocekivano;
  std::istringstream redovi(OcekivaniIspis(dijelovi));
  for (std::string red; std::getline(redovi, red);) {
    std::size_t i = 0;
    // Moves to the third space of an entry line. In "a.txt 3 352441c2 0 616263" it lands at index
    // 16, and index 17, the method, becomes '8'.
    for (int polje = 0; polje < 3 && i != std::string::npos; ++polje) i = red.find(' ', i + 1);
    // The testzip line has no method field and is left as it is.
    if (red.rfind("testzip", 0) != 0 && i != std::string::npos) red[i + 1] = '8';
    ocekivano += red + "\n";
  }
  EXPECT_EQ(p.Tekst, ocekivano);
  // the local header of the first entry: method 8, compressed size well under the text's
  EXPECT_EQ(Le16(s.str(), 8), 8u);
  // Requires the XML to shrink more than fivefold.
  EXPECT_LT(Le32(s.str(), 18) * 5, xml.size());
  EXPECT_EQ(Le32(s.str(), 22), xml.size());
}
