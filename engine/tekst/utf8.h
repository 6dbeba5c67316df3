// Reading UTF-8 text one character at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The code point at Pos, with Pos moved past it. A byte that starts no
// well-formed sequence (overlong forms, surrogates and values beyond U+10FFFF
// are not) reads as U+FFFD and is passed alone. Pos must be before the end.
char32_t SljedeciZnakUtf8(std::string_view Tekst, std::size_t& Pos);

// Appends the UTF-8 form of a code point (at most U+10FFFF, not a surrogate).
void DodajZnakUtf8(std::string& Tekst, char32_t Znak);
