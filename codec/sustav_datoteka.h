// The few calls of the operating system that the file writer needs, on POSIX or
// Win32; the only place of the program that speaks to either directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

enum class TVrstaCilja { Nema, Obicna, Veza, Mapa, Uredjaj, Cijev, Prikljucnica, Ostalo };

// What stands at a path, seen without following a link.
struct TCilj {
  TVrstaCilja Vrsta = TVrstaCilja::Nema;
  bool SamoCitanje = false;
  // Of a regular file on POSIX: permission bits, owner and group.
  unsigned Dozvole = 0;
  long long Vlasnik = -1, Grupa = -1;
};

// Handle of an open file (a descriptor or a HANDLE).
using TRucka = std::intptr_t;

// A name that does not exist (or lies under a missing folder) is Nema.
std::error_code IspitajCilj(const std::filesystem::path& Put, TCilj& Cilj);

// Creates Put as a new file, failing with errc::file_exists when anything, a link
// included, already has that name. A regular Uzor lends its owner and permission
// bits; otherwise the file gets the usual ones.
std::error_code StvoriNovuDatoteku(const std::filesystem::path& Put, const TCilj& Uzor,
                                   TRucka& Rucka);

std::error_code PisiUDatoteku(TRucka Rucka, const char* Podaci, std::size_t Duljina);

// Flushes the content to the disk and closes; the handle is closed also on failure.
std::error_code ZatvoriDatoteku(TRucka Rucka);

// Puts Izvor in the place of Cilj in one step; a link at Cilj is replaced, not followed.
std::error_code ZamijeniDatoteku(const std::filesystem::path& Izvor,
                                 const std::filesystem::path& Cilj);

// Removes a file, quietly when it is already gone.
void ObrisiDatoteku(const std::filesystem::path& Put);

// StvoriNovuDatoteku for a temporary that is removed should the program be stopped
// by a signal it can catch (SIGINT, SIGTERM, SIGHUP on POSIX; Ctrl-C, Ctrl-Break or a
// closed console on Windows), however many threads are writing; the signal then takes
// its usual course. Mjesto: the place to forget it by once it is renamed or removed
// (-1 when it cannot be kept, or the file was not created).
std::error_code StvoriPrivremenu(const std::filesystem::path& Put, const TCilj& Uzor,
                                 TRucka& Rucka, int& Mjesto);
void ZaboraviPrivremenu(int Mjesto);
