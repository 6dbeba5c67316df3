#include "app/aplikacija.h"
#include "testovi.h"

int main(int argc, char** argv) {
  TAplikacija Aplikacija(argc, argv);
  int Neuspjeh = 0;
  Neuspjeh |= TestoviCitajBroj(argc, argv);
  Neuspjeh |= TestoviLogo(argc, argv);
  Neuspjeh |= TestoviGlavniProzor(argc, argv);
  Neuspjeh |= TestoviAplikacija(argc, argv);
  Neuspjeh |= TestoviIzvjestajKlik(argc, argv);
  Neuspjeh |= TestoviOtvoriTablica(argc, argv);
  Neuspjeh |= TestoviKombinacijeTablica(argc, argv);
  Neuspjeh |= TestoviProjektProzor(argc, argv);
  return Neuspjeh;
}
