// Schedule of the punching reinforcement: the rails by type, or the stirrup
// legs, with the total count and the steel mass, for the bill of materials.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/zapisi.h"

// Rails of one type: equal in studs, spacings and length.
struct TTipKraka {
  std::int32_t Sipki = 0;  // studs on one rail
  double s0 = 0;           // first stud from the column face, mm
  double sr = 0;           // spacing of the studs along the rail, mm
  double Duljina = 0;      // rail length, mm
  std::int32_t Komada = 0; // rails of this type
};

struct TSpecifikacija {
  bool Postoji = false;  // false: no reinforcement was laid out
  TVrstaArmature Vrsta = vaMozdanici;
  double Promjer = 0;    // fiSw, mm
  double Visina = 0;     // stud or leg height (VisinaSipke), mm
  std::vector<TTipKraka> Tipovi;  // headed studs only
  std::int32_t KrakovaURedu = 0;  // stirrups: legs per row
  std::int32_t Redova = 0;        // stirrups: rows
  std::int64_t Ukupno = 0;        // studs or legs
  double Masa = 0;                // kg, shank only
};

// Steel density for the mass, kg/m3.
constexpr double GustocaCelika = 7850;
// A rail starts half a spacing before its first stud (never inside the column)
// and ends this far beyond its last one, mm.
constexpr double KrajKraka = 30;

// Bars left out of BrojKrakova × BrojOpsega: by rails that end before an
// opening, and by rails that start farther out at the column's corners.
struct TIzostavljeneSipke {
  long long UzOtvor = 0, UzKut = 0;
};
TIzostavljeneSipke IzostavljeneSipke(const TRez& Rez);

// The count as the schedule makes it: "17 krakova × 4 opsega − 3 uz otvor",
// with " − 4 uz kutove stupa" for rails starting farther out.
std::string OpisBrojaSipki(const TRez& Rez);

// Empty (Postoji false) unless the result holds an adopted layout.
TSpecifikacija Specifikacija(const TUlaz& Ulaz, const TRez& Rez);
