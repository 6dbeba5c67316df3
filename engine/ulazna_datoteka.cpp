/*
 * Reads an input file whole into a string of at most NajvecaUlaznaDatoteka bytes.
 * ProcitajUlaznuDatoteku first lets PrevelikaDatoteka refuse a regular file by its reported size.
 * It then opens the stream, and ProcitajDoGranice reads 64 KiB blocks until the stream ends or the
 * cap is reached, which also stops pipes and devices. Every failure reaches the caller as a
 * std::runtime_error.
 */
#include "engine/ulazna_datoteka.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/tekst/format_broj.h"

std::string MegabajtaTekst(std::uintmax_t Bajtova) {
  return FormatBroj(static_cast<double>(Bajtova) / (1 << 20), 1) + " MB";
}

std::optional<std::string> PrevelikaDatoteka(const std::filesystem::path& Put) {
  std::error_code ec;
  // A non-regular file, or one whose type cannot be checked, is left to the capped read.
  if (!std::filesystem::is_regular_file(Put, ec)) return std::nullopt;
  const std::uintmax_t velicina = std::filesystem::file_size(Put, ec);
  if (ec || velicina <= NajvecaUlaznaDatoteka) return std::nullopt;
  return "datoteka ima " + MegabajtaTekst(velicina) + ", a čita se najviše " +
         MegabajtaTekst(NajvecaUlaznaDatoteka);
}

bool ProcitajDoGranice(std::istream& Tok, std::string& Tekst) {
  char blok[1 << 16];
  // libstdc++ throws from the stream buffer on a read error (a directory, EIO)
  try {
    // A short last block makes read() fail while gcount() still holds its bytes, so they are
    // taken.
    while (Tok.read(blok, sizeof blok) || Tok.gcount() > 0) {
      const auto n = static_cast<std::size_t>(Tok.gcount());
      // Checked before appending, so Tekst never passes the cap; exactly the cap is accepted.
      if (Tekst.size() + n > NajvecaUlaznaDatoteka) return false;
      Tekst.append(blok, n);
    }
  } catch (const std::exception&) {
    Tok.setstate(std::ios::badbit);
  }
  return true;
}

std::string ProcitajUlaznuDatoteku(const std::filesystem::path& Put) {
  if (const auto prevelika = PrevelikaDatoteka(Put)) throw std::runtime_error(*prevelika);
  std::ifstream tok(Put, std::ios::binary);
  if (!tok) throw std::runtime_error("datoteka se ne može otvoriti");
  std::string tekst;
  std::error_code ec;
  // The reserve is only a hint; without a size the read goes on unreserved.
  if (const auto velicina = std::filesystem::file_size(Put, ec); !ec) tekst.reserve(velicina);
  // A regular file that grew since its size was looked at, a pipe, a device (/dev/zero)
  // are all stopped at the limit.
  if (!ProcitajDoGranice(tok, tekst))
    throw std::runtime_error("datoteka ima više od " + MegabajtaTekst(NajvecaUlaznaDatoteka) +
                             ", koliko se najviše čita");
  // A read error caught inside ProcitajDoGranice arrives here as badbit.
  if (tok.bad()) throw std::runtime_error("datoteka se ne može pročitati");
  return tekst;
}
