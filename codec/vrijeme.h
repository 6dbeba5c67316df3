// The moment a written file is stamped with, as calendar fields: the one place that
// reads the clock and SOURCE_DATE_EPOCH, and the one wrapper around the thread-safe
// calendar conversions (localtime_r / localtime_s).
#pragma once

#include <ctime>
#include <optional>

// Sada != 0: that moment in local time (callers that pin the clock). Sada == 0: the
// time in SOURCE_DATE_EPOCH when it holds a valid integer, in UTC as the
// reproducible-builds convention asks, so the same input gives the same bytes on any
// machine; otherwise the clock, in local time.
// Empty when the moment is outside what the calendar conversions hold.
std::optional<std::tm> VrijemeZapisa(std::time_t Sada = 0);

// The same moment in UTC, as document properties state it (W3CDTF with "Z").
std::optional<std::tm> VrijemeUtc(std::time_t Sada = 0);

// SOURCE_DATE_EPOCH as seconds since 1970, when set to a non-negative integer.
std::optional<std::time_t> IzvornoVrijeme();
