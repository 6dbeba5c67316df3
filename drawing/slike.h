// The plan and the section as PNG pictures for the report, 2400 px wide.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codec/png.h"
#include "engine/zapisi.h"

// What drawing and encoding a picture allocate, kept from picture to picture: the
// drawing surface (grown to the largest picture so far) and the encoder's buffers.
// One per thread; a batch passes the same one to every picture it makes.
struct TRadnoSlike {
  std::vector<std::uint32_t> Povrsina;
  TPngRadno Png;
};

// The height of a view W pixels wide whose texts are VisinaTeksta pixels (0: the
// size for W, VisinaTekstaZa).
int VisinaSlikeTlocrta(int W, const TUlaz& Ulaz, const TRez& Rez, int VisinaTeksta = 0);
int VisinaSlikePresjeka(int W, const TUlaz& Ulaz, const TRez& Rez, int VisinaTeksta = 0);

// How a picture is made: its width in pixels (the drawing scales with it) and
// whether it is written as a palette PNG (RedoviUPngPaleta), a third of the bytes.
struct TOblikSlike {
  int Sirina = 2400;
  bool Paleta = false;
};

// Tlocrt true: the plan, false: the section. Png receives the file bytes.
void SlikaPng(bool Tlocrt, const TUlaz& Ulaz, const TRez& Rez, int& Sirina, int& Visina,
              std::string& Png, TRadnoSlike& Radno, const TOblikSlike& Oblik = {});
inline void SlikaPng(bool Tlocrt, const TUlaz& Ulaz, const TRez& Rez, int& Sirina,
                     int& Visina, std::string& Png) {
  TRadnoSlike radno;
  SlikaPng(Tlocrt, Ulaz, Rez, Sirina, Visina, Png, radno);
}
