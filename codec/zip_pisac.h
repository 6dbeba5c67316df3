// ZIP archive writer with stored (uncompressed) or deflated entries, after PKWARE's
// APPNOTE.TXT.
// The .docx report is such an archive.
#pragma once

#include <ctime>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// One entry, kept until the central directory is written.
struct TZipUnos {
  std::string Ime;          // name as stored, byte for byte
  std::uint32_t Crc = 0;
  std::uint32_t Velicina = 0;  // uncompressed size
  std::uint32_t Sazeto = 0;    // size in the archive (Velicina when stored)
  std::uint16_t Metoda = 0;    // 0: stored, 8: deflated
  std::uint32_t Pomak = 0;     // offset of the local file header
};

// MS-DOS date (high 16 bits) and time (low 16 bits) of a local time; 0 outside 1980..2107,
// which the format cannot hold.
std::uint32_t DosVrijemeIz(const std::tm& Lokalno);

// Writes the archive onto Stream, which it does not own and leaves open. Offsets are
// counted from the stream's position at creation, so that must be the start of the file.
// Write failures throw std::runtime_error; the caller then discards the stream.
class TZipPisac {
 public:
  // Sada: the creation time stamped on every entry (0 = now).
  explicit TZipPisac(std::ostream& Stream, std::time_t Sada = 0);
  // Vrijeme: the calendar time stamped on every entry, as given.
  TZipPisac(std::ostream& Stream, const std::tm& Vrijeme);
  TZipPisac(const TZipPisac&) = delete;
  TZipPisac& operator=(const TZipPisac&) = delete;

  // Local file header, name and data of one stored entry; data may be empty.
  void Dodaj(std::string_view Ime, std::string_view Podaci);
  // The same entry deflated (DeflateTekst): for text, which shrinks several times.
  void DodajSazeto(std::string_view Ime, std::string_view Podaci);
  // Central directory and end record; once, after the last Dodaj.
  void Zavrsi();

  std::uint32_t Vrijeme() const { return DosVrijeme; }

 private:
  void PisiWord(std::uint16_t Vrijednost);
  void PisiDWord(std::uint32_t Vrijednost);
  void Isprazni(std::string_view Bajtovi);
  void Unos(std::string_view Ime, std::string_view Podaci, std::string_view Zapis,
            std::uint16_t Metoda);

  std::ostream& Stream;
  std::vector<TZipUnos> Unosi;
  std::uint32_t DosVrijeme = 0;
  std::uint64_t Pozicija = 0;  // bytes written since creation
  std::string Zaglavlje;       // header being assembled, written in one piece
  bool Zavrseno = false;
};
