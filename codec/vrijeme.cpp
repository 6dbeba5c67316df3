/*
 * Turns a moment into calendar fields. VrijemeZapisa takes a nonzero Sada as local time, else
 * SOURCE_DATE_EPOCH as UTC, else the clock as local time; VrijemeUtc chooses the same way but
 * always gives UTC. Both return nullopt when the conversion fails.
 */
#include "codec/vrijeme.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

// False when the moment is outside what the calendar functions can hold.
bool Kalendar(std::time_t t, bool Utc, std::tm& Izlaz) {
#ifdef _WIN32
  return (Utc ? gmtime_s(&Izlaz, &t) : localtime_s(&Izlaz, &t)) == 0;
#else
  return (Utc ? gmtime_r(&t, &Izlaz) : localtime_r(&t, &Izlaz)) != nullptr;
#endif
}

}  // namespace

std::optional<std::time_t> IzvornoVrijeme() {
  const char* tekst = std::getenv("SOURCE_DATE_EPOCH");
  if (!tekst || !*tekst) return std::nullopt;
  const char* kraj = tekst + std::strlen(tekst);
  long long s = 0;
  const auto [p, ec] = std::from_chars(tekst, kraj, s);
  // The whole text must be a non-negative number: "12x" stops at 'x', so p != kraj.
  if (ec != std::errc() || p != kraj || s < 0) return std::nullopt;
  std::time_t t = static_cast<std::time_t>(s);
  // The value must also fit in time_t unchanged.
  if (static_cast<long long>(t) != s) return std::nullopt;
  return t;
}

std::optional<std::tm> VrijemeZapisa(std::time_t Sada) {
  std::tm t{};
  // Zero stands for no moment given.
  if (Sada != 0) {
    if (Kalendar(Sada, false, t)) return t;
    return std::nullopt;
  }
  if (const auto izvorno = IzvornoVrijeme()) {
    // Read as UTC, so the result does not depend on the time zone.
    if (Kalendar(*izvorno, true, t)) return t;
    return std::nullopt;
  }
  if (Kalendar(std::time(nullptr), false, t)) return t;
  return std::nullopt;
}

std::optional<std::tm> VrijemeUtc(std::time_t Sada) {
  std::tm t{};
  const std::time_t trenutak = Sada != 0 ? Sada : IzvornoVrijeme().value_or(std::time(nullptr));
  if (Kalendar(trenutak, true, t)) return t;
  return std::nullopt;
}
