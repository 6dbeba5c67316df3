// Labels as the user typed them in another program: UTF-8 checked, trimmed, in
// Unicode NFC, and a key under which labels that only look alike meet.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Byte offset of the first byte that is not part of well-formed UTF-8 (overlong
// forms, surrogates and values beyond U+10FFFF are not); nothing when all is.
std::optional<std::size_t> NeispravanUtf8(std::string_view Tekst);

// Without white space at either end: blanks, tabs, the no-break and the other
// Unicode spaces. Zero-width characters are not white space and stay.
std::string_view ObreziRazmake(std::string_view Tekst);

// Unicode NFC of the Latin, Greek and Cyrillic letters with their combining marks
// (U+0300 to U+036F); any other text is kept as it is.
std::string Nfc(std::string_view Tekst);

// The label trimmed and in NFC: two labels name the same column when these are equal.
std::string NormiranaOznaka(std::string_view Oznaka);

// The key under which two labels of a project are one: NFC and lower case (Latin,
// Greek, Cyrillic), so "Č1" composed, "Č1" decomposed and "č1" meet. Text that is not
// UTF-8 is its own key, with ASCII in lower case.
std::string KljucOznake(std::string_view Oznaka);

// NormiranaOznaka without invisible characters (zero-width, joiners, direction
// marks, soft hyphen, variation selectors), with full-width forms as ASCII and
// letters in lower case. Two labels with the same key and different NormiranaOznaka
// look alike but are not the same.
std::string KljucSlicnosti(std::string_view Oznaka);
