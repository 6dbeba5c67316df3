// Numbers typed into the input panel: a decimal comma or point, never the locale.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

class QLineEdit;

// Removes every character up to and including the blank (codes 0 to 32) from both ends.
std::string Obrezi(const std::string& Tekst);

// The value of a decimal number in point notation after trimming (Obrezi, and the Unicode
// spaces such as U+00A0 and U+202F a pasted number brings) and turning every comma
// into a point: optional sign, digits with at most one point (at least one digit), optional
// exponent. Nothing for any other text, also for a lone sign or point and for values beyond
// the range of a double.
std::optional<double> ProcitajBroj(const std::string& Tekst);

// The shortest text that reads back as exactly x, with a decimal comma.
std::string TekstBroja(double x);

// As ProcitajBroj; throws std::runtime_error "Neispravan broj u polju: " + ImePolja.
double CitajBroj(const std::string& Tekst, const std::string& ImePolja);

// The field name an edit of the input panel carries (its label text).
extern const char* const SvojstvoImePolja;

// A field of the input panel that could not be read: the window puts the cursor in it.
struct TGreskaPolja : std::runtime_error {
  TGreskaPolja(const std::string& Poruka, const QLineEdit* Polje)
      : std::runtime_error(Poruka), Polje(Polje) {}
  const QLineEdit* Polje;
};

// Reads an edit of the input panel; throws TGreskaPolja naming the edit's field.
double CitajBroj(const QLineEdit& Polje);
