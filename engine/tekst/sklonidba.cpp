/*
 * Chooses the noun form agreeing with a count and joins the count to it.
 */
#include "engine/tekst/sklonidba.h"

const char* OblikImenice(long long Broj, const TImenica& Imenica) {
  // Last two digits with the sign dropped: -112 gives 12, so Mnozina.
  const long long n = Broj < 0 ? -(Broj % 100) : Broj % 100;
  if (n % 10 == 1 && n != 11) return Imenica.Jednina;
  if (n % 10 >= 2 && n % 10 <= 4 && (n < 12 || n > 14)) return Imenica.Paukal;
  return Imenica.Mnozina;
}

std::string BrojIImenica(long long Broj, const TImenica& Imenica) {
  return std::to_string(Broj) + " " + OblikImenice(Broj, Imenica);
}
