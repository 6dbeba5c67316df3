// Input files (project, columns, reactions) are read whole into memory: one larger
// than this is refused before a byte of it is read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

inline constexpr std::uintmax_t NajvecaUlaznaDatoteka = std::uintmax_t{256} << 20;

// "datoteka ima 300,0 MB, a čita se najviše 256 MB" for a file at Put larger than
// NajvecaUlaznaDatoteka; nothing otherwise, also when its size cannot be told.
std::optional<std::string> PrevelikaDatoteka(const std::filesystem::path& Put);

// The size in MB with one decimal, decimal comma.
std::string MegabajtaTekst(std::uintmax_t Bajtova);
