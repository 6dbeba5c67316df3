// The JSON parser's account of malformed text, in the program's words.
#pragma once

#include <string>

// nlohmann's message of a parse error ("[json.exception.parse_error.101] parse error
// at line 1, column 4: syntax error while parsing value - invalid literal; last read:
// 'tru'") as a Croatian reason without the position ("nepoznata riječ (dopuštene su
// true, false i null)"); a message it does not know becomes a general one, never English.
std::string RazlogParsera(const std::string& Poruka);
