#include "codec/zip_pisac.h"

#include <stdexcept>

#include "codec/crc32.h"
#include "codec/deflate.h"
#include "codec/vrijeme.h"

namespace {

// Without ZIP64 records sizes and offsets are 32-bit and counts 16-bit (APPNOTE 4.4).
constexpr std::uint64_t MaxDWord = 0xFFFFFFFFu;
constexpr std::uint64_t MaxWord = 0xFFFFu;

constexpr std::uint16_t VerzijaPotrebna = 20;  // 2.0: stored and deflated entries, folders
constexpr std::uint16_t VerzijaIzradjena = 20;

void Preveliko() { throw std::runtime_error("ZIP arhiva prelazi granice formata."); }

}  // namespace

std::uint32_t DosVrijemeIz(const std::tm& Lokalno) {
  const long long godina = static_cast<long long>(Lokalno.tm_year) + 1900;
  if (godina < 1980 || godina > 2107) return 0;
  // Unsigned arithmetic: out-of-range fields wrap instead of overflowing.
  const std::uint32_t vrijeme = static_cast<std::uint32_t>(Lokalno.tm_hour) * 2048u +
                                static_cast<std::uint32_t>(Lokalno.tm_min) * 32u +
                                static_cast<std::uint32_t>(Lokalno.tm_sec) / 2u;
  const std::uint32_t datum = static_cast<std::uint32_t>(godina - 1980) * 512u +
                              static_cast<std::uint32_t>(Lokalno.tm_mon + 1) * 32u +
                              static_cast<std::uint32_t>(Lokalno.tm_mday);
  return ((datum & 0xFFFFu) << 16) | (vrijeme & 0xFFFFu);
}

TZipPisac::TZipPisac(std::ostream& Stream, std::time_t Sada) : Stream(Stream) {
  if (const auto t = VrijemeZapisa(Sada)) DosVrijeme = DosVrijemeIz(*t);
}

TZipPisac::TZipPisac(std::ostream& Stream, const std::tm& Vrijeme)
    : Stream(Stream), DosVrijeme(DosVrijemeIz(Vrijeme)) {}

void TZipPisac::PisiWord(std::uint16_t Vrijednost) {
  Zaglavlje.push_back(static_cast<char>(Vrijednost & 0xFFu));
  Zaglavlje.push_back(static_cast<char>(Vrijednost >> 8));
}

void TZipPisac::PisiDWord(std::uint32_t Vrijednost) {
  PisiWord(static_cast<std::uint16_t>(Vrijednost & 0xFFFFu));
  PisiWord(static_cast<std::uint16_t>(Vrijednost >> 16));
}

void TZipPisac::Isprazni(std::string_view Bajtovi) {
  if (Bajtovi.empty()) return;
  Stream.write(Bajtovi.data(), static_cast<std::streamsize>(Bajtovi.size()));
  if (!Stream) throw std::runtime_error("Pisanje ZIP arhive nije uspjelo.");
  Pozicija += Bajtovi.size();
}

void TZipPisac::Dodaj(std::string_view Ime, std::string_view Podaci) { Unos(Ime, Podaci, Podaci, 0); }

void TZipPisac::DodajSazeto(std::string_view Ime, std::string_view Podaci) {
  std::string sazeto;
  DeflateTekst(Podaci, sazeto);
  Unos(Ime, Podaci, sazeto, 8);
}

// Podaci is the entry's content, Zapis its bytes in the archive by Metoda.
void TZipPisac::Unos(std::string_view Ime, std::string_view Podaci, std::string_view Zapis,
                     std::uint16_t Metoda) {
  if (Zavrseno) throw std::logic_error("TZipPisac::Dodaj nakon Zavrsi");
  // Refuse what the headers cannot describe rather than write a damaged archive.
  if (Ime.size() > MaxWord || Podaci.size() > MaxDWord || Zapis.size() > MaxDWord ||
      Pozicija > MaxDWord || Unosi.size() >= MaxWord)
    Preveliko();

  TZipUnos unos;
  unos.Ime = std::string(Ime);
  unos.Crc = Podaci.empty() ? 0 : Crc32(Podaci);
  unos.Velicina = static_cast<std::uint32_t>(Podaci.size());
  unos.Sazeto = static_cast<std::uint32_t>(Zapis.size());
  unos.Metoda = Metoda;
  unos.Pomak = static_cast<std::uint32_t>(Pozicija);

  // Local file header (APPNOTE 4.3.7).
  Zaglavlje.clear();
  PisiDWord(0x04034B50u);
  PisiWord(VerzijaPotrebna);
  PisiWord(0);  // flags: no data descriptor, names not marked UTF-8
  PisiWord(unos.Metoda);
  PisiWord(static_cast<std::uint16_t>(DosVrijeme & 0xFFFFu));
  PisiWord(static_cast<std::uint16_t>(DosVrijeme >> 16));
  PisiDWord(unos.Crc);
  PisiDWord(unos.Sazeto);
  PisiDWord(unos.Velicina);
  PisiWord(static_cast<std::uint16_t>(Ime.size()));
  PisiWord(0);  // extra field length
  Zaglavlje.append(Ime);

  Unosi.push_back(std::move(unos));
  Isprazni(Zaglavlje);
  Isprazni(Zapis);
}

void TZipPisac::Zavrsi() {
  if (Zavrseno) throw std::logic_error("TZipPisac::Zavrsi pozvan dvaput");
  Zavrseno = true;
  if (Pozicija > MaxDWord) Preveliko();
  const std::uint64_t p = Pozicija;

  // Central directory headers (APPNOTE 4.3.12), in the order the entries were added.
  Zaglavlje.clear();
  for (const TZipUnos& u : Unosi) {
    PisiDWord(0x02014B50u);
    PisiWord(VerzijaIzradjena);
    PisiWord(VerzijaPotrebna);
    PisiWord(0);  // flags
    PisiWord(u.Metoda);
    PisiWord(static_cast<std::uint16_t>(DosVrijeme & 0xFFFFu));
    PisiWord(static_cast<std::uint16_t>(DosVrijeme >> 16));
    PisiDWord(u.Crc);
    PisiDWord(u.Sazeto);
    PisiDWord(u.Velicina);
    PisiWord(static_cast<std::uint16_t>(u.Ime.size()));
    PisiWord(0);   // extra field length
    PisiWord(0);   // file comment length
    PisiWord(0);   // disk number start
    PisiWord(0);   // internal attributes
    PisiDWord(0);  // external attributes
    PisiDWord(u.Pomak);
    Zaglavlje.append(u.Ime);
  }
  const std::uint64_t velicina = Zaglavlje.size();
  if (p + velicina > MaxDWord) Preveliko();

  // End of central directory record (APPNOTE 4.3.16).
  const auto broj = static_cast<std::uint16_t>(Unosi.size());
  PisiDWord(0x06054B50u);
  PisiWord(0);  // this disk
  PisiWord(0);  // disk of the central directory
  PisiWord(broj);
  PisiWord(broj);
  PisiDWord(static_cast<std::uint32_t>(velicina));
  PisiDWord(static_cast<std::uint32_t>(p));
  PisiWord(0);  // comment length
  Isprazni(Zaglavlje);
  Stream.flush();
  if (!Stream) throw std::runtime_error("Pisanje ZIP arhive nije uspjelo.");
}
