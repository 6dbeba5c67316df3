// Input files (project, columns, reactions) are read whole into memory, at most
// NajvecaUlaznaDatoteka bytes of them, whatever the file is: a larger regular file is
// refused before a byte of it is read, a pipe or a device once that much has come.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

inline constexpr std::uintmax_t NajvecaUlaznaDatoteka = std::uintmax_t{256} << 20;

// "datoteka ima 300,0 MB, a čita se najviše 256 MB" for a file at Put larger than
// NajvecaUlaznaDatoteka; nothing otherwise, also when its size cannot be told.
std::optional<std::string> PrevelikaDatoteka(const std::filesystem::path& Put);

// The size in MB with one decimal, decimal comma.
std::string MegabajtaTekst(std::uintmax_t Bajtova);

// The whole content of the file at Put, as bytes. Throws std::runtime_error with the
// reason alone, without the file's name: "datoteka se ne može otvoriti", "datoteka se
// ne može pročitati", PrevelikaDatoteka's text, or for a pipe or a device "datoteka ima
// više od 256,0 MB, koliko se najviše čita".
std::string ProcitajUlaznuDatoteku(const std::filesystem::path& Put);

// Appends what Tok gives to Tekst, up to NajvecaUlaznaDatoteka bytes in all. False when
// there was more (Tekst then holds a part only); a failed read sets Tok's badbit.
bool ProcitajDoGranice(std::istream& Tok, std::string& Tekst);
