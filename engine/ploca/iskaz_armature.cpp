/*
 * Builds the schedule of an adopted punching layout: the total bar count, the shank mass and, for
 * headed studs, the rails grouped into types. Each rail gets its own count of rows and its own
 * first row, so rails cut short beside an opening or starting farther out at a corner form
 * separate types. IzostavljeneSipke counts the bars left out of the full grid, and OpisBrojaSipki
 * words them.
 */
#include "engine/ploca/iskaz_armature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ploca/raspored.h"
#include "engine/tekst/sklonidba.h"

namespace {

// Lengths are compared within 1e-6 mm, so rounding does not split one type in two.
bool Jednaki(const TTipKraka& a, const TTipKraka& b) {
  auto blizu = [](double x, double y) { return std::fabs(x - y) < 1e-6; };
  return a.Sipki == b.Sipki && blizu(a.s0, b.s0) && blizu(a.sr, b.sr) &&
         blizu(a.Duljina, b.Duljina);
}

}  // namespace

TSpecifikacija Specifikacija(const TUlaz& Ulaz, const TRez& Rez) {
  TSpecifikacija s;
  // The row count is clamped to the listed perimeters, which keeps Opsezi[n - 1] in range.
  const int redova = std::clamp<int>(Rez.BrojOpsega, 0, static_cast<int>(Rez.Opsezi.size()));
  if (!Rez.Izracunato || Rez.Stanje != stPotrebna || Rez.Krakovi.empty() || redova == 0) return s;
  s.Postoji = true;
  s.Vrsta = Ulaz.VrstaArmature;
  s.Promjer = Ulaz.fiSw;
  s.Visina = Rez.VisinaSipke;
  const auto krakova = static_cast<std::int64_t>(Rez.Krakovi.size());
  s.Ukupno = BrojSipki(Rez);
  // Shank only: the heads are the supplier's detail.
  const double Povrsina = std::numbers::pi * Ulaz.fiSw * Ulaz.fiSw / 4;
  // mm² · mm · 1e-9 gives m³; fiSw 10 and height 200 give 15708 mm³, about 0.123 kg per bar.
  s.Masa = static_cast<double>(s.Ukupno) * Povrsina * Rez.VisinaSipke * 1e-9 * GustocaCelika;

  if (s.Vrsta == vaVilice) {
    s.KrakovaURedu = static_cast<std::int32_t>(krakova);
    s.Redova = redova;
    return s;
  }
  // A rail beside an opening may end early, one at a corner start farther
  // out; equal rails make one type.
  for (std::size_t i = 0; i < Rez.Krakovi.size(); ++i) {
    // At least one row per rail, and the first row is never past the last.
    const int n = std::clamp(RedovaKraka(Rez, Rez.Krakovi[i]), 1, redova);
    const int od = std::clamp(PrviRedKraka(Rez, Rez.Krakovi[i]), 0, n - 1);
    const double prvi = Rez.Opsezi[od], zadnji = Rez.Opsezi[n - 1];
    TTipKraka t;
    t.Sipki = n - od;
    t.s0 = prvi;
    t.sr = Rez.sr;
    // Half a spacing before the first stud, but not back past the column face. With sr 150, first
    // 75 and last 525 the rail is 75 + 450 + 30 = 555 mm.
    t.Duljina = std::clamp(Rez.sr / 2, 0.0, std::max(prvi, 0.0)) + (zadnji - prvi) + KrajKraka;
    t.Komada = 1;
    auto isti = std::find_if(s.Tipovi.begin(), s.Tipovi.end(),
                             [&](const TTipKraka& p) { return Jednaki(p, t); });
    if (isti != s.Tipovi.end())
      ++isti->Komada;
    else
      s.Tipovi.push_back(t);
  }
  return s;
}

TIzostavljeneSipke IzostavljeneSipke(const TRez& Rez) {
  TIzostavljeneSipke r;
  const int n = static_cast<int>(Rez.Opsezi.size());
  for (const TKrak& k : Rez.Krakovi) {
    // Counted against every listed perimeter.
    r.UzOtvor += n - RedovaKraka(Rez, k);
    r.UzKut += PrviRedKraka(Rez, k);
  }
  return r;
}

std::string OpisBrojaSipki(const TRez& Rez) {
  const TIzostavljeneSipke bez = IzostavljeneSipke(Rez);
  std::string s = BrojIImenica(Rez.BrojKrakova, ImKrak) + " × " + BrojIImenica(Rez.BrojOpsega, ImOpseg);
  if (bez.UzOtvor > 0) s += " − " + std::to_string(bez.UzOtvor) + " uz otvor";
  if (bez.UzKut > 0) s += " − " + std::to_string(bez.UzKut) + " uz kutove stupa";
  return s;
}
