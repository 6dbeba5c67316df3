/*
 * Finds the smallest centre distance between studs on neighbouring rails and, for headed studs,
 * compares it with 3 fiSw + 10 mm. ProvjeriRazmakMozdanika is the entry point. It runs only for
 * stud reinforcement in the stPotrebna state, stores the distance in Rez.sMozdanika and then asks
 * MozdaniciPreblizu, which ignores a zero distance. Each stud position comes from TockaSegmenta,
 * using the outline segment the rail lies on and the row distance taken from Rez.Opsezi.
 */
#include "razmak_mozdanika.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "format_broj.h"
#include "obris.h"
#include "poruke.h"
#include "raspored.h"

double NajmanjiRazmakMozdanika(const TRez& Rez) {
  const std::size_t krakova = Rez.Krakovi.size();
  const std::size_t redova = Rez.Opsezi.size();
  if (krakova < 2 || redova == 0) return 0;
  const int segmenata = std::clamp<int>(Rez.BrojSegmenata, 0, MaxSegmenata);

  // Stud i of rail k at Tocke[k * redova + i], for the rows the rail carries.
  std::vector<TTocka> tocke(krakova * redova);
  std::vector<std::size_t> naKraku(krakova);
  for (std::size_t k = 0; k < krakova; ++k) {
    const TKrak& krak = Rez.Krakovi[k];
    // A rail referring to a segment outside the outline makes the whole measure 0, which
    // MozdaniciPreblizu reads as "no result" and so adds no note.
    if (krak.Segment < 0 || krak.Segment >= segmenata) return 0;
    naKraku[k] = static_cast<std::size_t>(RedovaKraka(Rez, krak));
    for (std::size_t i = 0; i < naKraku[k]; ++i)
      tocke[k * redova + i] = TockaSegmenta(Rez.Obris[krak.Segment], krak.Param, Rez.Opsezi[i]);
  }

  // Rails do not cross, so the nearest stud of another rail lies on a
  // neighbouring rail in chain order (the last one neighbours the first).
  double najmanji = INFINITY;
  for (std::size_t k = 0; k < krakova; ++k) {
    const std::size_t j = (k + 1) % krakova;
    for (std::size_t i = 0; i < naKraku[k]; ++i)
      for (std::size_t m = i > 0 ? i - 1 : 0; m <= i + 1 && m < naKraku[j]; ++m) {
        const TTocka& a = tocke[k * redova + i];
        const TTocka& b = tocke[j * redova + m];
        najmanji = std::min(najmanji, std::hypot(a.X - b.X, a.Y - b.Y));
      }
  }
  // Stays INFINITY when no rail carries a row; that value fails the "below the need" test, so no
  // note is added.
  return najmanji;
}

// For fiSw = 10 mm this gives 40 mm.
double PotrebniRazmakMozdanika(const TUlaz& Ulaz) { return 3 * Ulaz.fiSw + 10; }

bool MozdaniciPreblizu(const TUlaz& Ulaz, const TRez& Rez) {
  return Ulaz.VrstaArmature == vaMozdanici && Rez.sMozdanika > 0 &&
         Rez.sMozdanika < PotrebniRazmakMozdanika(Ulaz);
}

std::string NapomenaRazmakMozdanika(const TUlaz& Ulaz, const TRez& Rez) {
  return "Moždanici susjednih krakova uz stup su na osnom razmaku od samo " +
         FormatBroj(Rez.sMozdanika, 0) + " mm, manjem od 3 Ø + 10 mm = " +
         FormatBroj(PotrebniRazmakMozdanika(Ulaz), 0) +
         " mm, pa bi se glave mogle dodirivati: provjerite raspored s proizvođačem.";
}

void ProvjeriRazmakMozdanika(const TUlaz& Ulaz, TRez& Rez) {
  if (Ulaz.VrstaArmature != vaMozdanici || Rez.Stanje != stPotrebna) return;
  Rez.sMozdanika = NajmanjiRazmakMozdanika(Rez);
  if (MozdaniciPreblizu(Ulaz, Rez)) DodajPoruku(Rez.Napomene, NapomenaRazmakMozdanika(Ulaz, Rez));
}
