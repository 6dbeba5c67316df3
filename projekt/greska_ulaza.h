// The one error of reading input: malformed JSON, an unknown key, a value of the
// wrong type or range, a file that cannot be read. The message is one line, in
// Croatian, naming the file, the position or the key.
#pragma once

#include <stdexcept>

struct TGreskaUlaza : std::runtime_error {
  using std::runtime_error::runtime_error;
};
