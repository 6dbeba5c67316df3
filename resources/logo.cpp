#include "logo.h"

// Placeholder until the logo bitmaps exist: no resource is found.
bool UcitajBitmapu(const std::string&, TRaster& Slika) {
  Slika = TRaster();
  return false;
}
