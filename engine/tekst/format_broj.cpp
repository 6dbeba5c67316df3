#include "engine/tekst/format_broj.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

// Rounds on the decimal expansion (18 significant digits) rather than on the
// binary value, so 160.5 -> 161 and 0.125 -> 0,13 as an engineer expects.
std::string FormatBroj(double Vrijednost, int Decimala) {
  if (std::isnan(Vrijednost)) return "NAN";
  if (std::isinf(Vrijednost)) return Vrijednost < 0 ? "-INF" : "INF";
  const int dec = std::clamp(Decimala, 0, 20);
  const bool negativan = std::signbit(Vrijednost);

  // to_chars, not printf: printf writes the locale's decimal separator, and
  // the window runs under the user's locale.
  char buf[64];
  const auto kraj = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(Vrijednost),
                                  std::chars_format::scientific, 17)
                        .ptr;
  *kraj = '\0';
  // buf = "d.ddddddddddddddddde+XX": 18 significant digits and the exponent
  std::string znamenke;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') znamenke += *p;
  const int eksponent = *p ? std::atoi(p + 1) : 0;

  // Digits of |value| * 10^dec that lie before the decimal point.
  const int cijelih = eksponent + 1 + dec;
  std::string cijeli;
  if (znamenke.find_first_not_of('0') == std::string::npos) {
    cijeli.assign(1, '0');
  } else if (cijelih <= 0) {
    cijeli.assign(1, (cijelih == 0 && znamenke[0] >= '5') ? '1' : '0');
  } else if (cijelih >= static_cast<int>(znamenke.size())) {
    cijeli = znamenke + std::string(cijelih - znamenke.size(), '0');
  } else {
    cijeli = znamenke.substr(0, cijelih);
    if (znamenke[cijelih] >= '5') {
      int i = static_cast<int>(cijeli.size()) - 1;
      while (i >= 0 && cijeli[i] == '9') cijeli[i--] = '0';
      if (i >= 0)
        ++cijeli[i];
      else
        cijeli.insert(cijeli.begin(), '1');
    }
  }

  if (static_cast<int>(cijeli.size()) < dec + 1)
    cijeli.insert(0, dec + 1 - cijeli.size(), '0');
  std::string tekst = cijeli.substr(0, cijeli.size() - dec);
  if (dec > 0) tekst += ',' + cijeli.substr(cijeli.size() - dec);
  const bool nula = cijeli.find_first_not_of('0') == std::string::npos;
  return (negativan && !nula) ? '-' + tekst : tekst;
}
