#include "ulazna_datoteka.h"

#include <system_error>

#include "format_broj.h"

std::string MegabajtaTekst(std::uintmax_t Bajtova) {
  return FormatBroj(static_cast<double>(Bajtova) / (1 << 20), 1) + " MB";
}

std::optional<std::string> PrevelikaDatoteka(const std::filesystem::path& Put) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(Put, ec)) return std::nullopt;
  const std::uintmax_t velicina = std::filesystem::file_size(Put, ec);
  if (ec || velicina <= NajvecaUlaznaDatoteka) return std::nullopt;
  return "datoteka ima " + MegabajtaTekst(velicina) + ", a čita se najviše " +
         MegabajtaTekst(NajvecaUlaznaDatoteka);
}
