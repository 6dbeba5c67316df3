#include "engine/ploca/raspored.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/tekst/format_broj.h"
#include "engine/zajednicko/obris.h"
#include "engine/ploca/otvori.h"
#include "engine/poruke.h"
#include "engine/ploca/raspored_brza_provjera.h"
#include "engine/ploca/raspored_detalji.h"
#include "engine/ploca/raspored_razmaci.h"
#include "engine/ploca/razmak_mozdanika.h"
#include "engine/tekst/sklonidba.h"

using namespace raspored;

namespace {

TRasponi RasponiBrojeva(const TUlaz& Ulaz, const TRez& Rez) {
  const int broj = BrojKoristenih(Rez);
  bool imaRavni0 = false, imaRavni1 = false;
  for (int i = 0; i < broj; ++i) {
    const TSegment& s = Rez.Obris[i];
    if (s.Luk) continue;
    if (s.Grupa == 0) imaRavni0 = true;
    if (s.Grupa == 1) imaRavni1 = true;
  }
  TRasponi r;
  // A straight segment that reaches a free edge always carries rails, so an
  // open outline (and both sides of a corner column) starts from one.
  r.Grupa[0] = imaRavni0 ? TRaspon{Rez.Zatvoren ? 0 : 1, 40} : TRaspon{0, 0};
  r.Grupa[1] = imaRavni1 ? TRaspon{Ulaz.Polozaj == poKutni ? 1 : 0, 40} : TRaspon{0, 0};
  if (broj == 1)
    r.Grupa[2] = {4, 300};
  else if (Ulaz.Oblik == obOkrugli)
    r.Grupa[2] = {1, 80};
  else
    r.Grupa[2] = {1, 16};
  return r;
}

// "otvor 2", "otvore 1, 3": the openings marked, for notes.
std::string PopisOtvora(const std::vector<char>& Oznaceni) {
  std::string s;
  int n = 0;
  for (std::size_t i = 0; i < Oznaceni.size(); ++i)
    if (Oznaceni[i]) {
      s += (n++ ? ", " : "") + std::to_string(i + 1);
    }
  if (n == 0) return s;
  return (n == 1 ? "otvor " : "otvore ") + s;
}

}  // namespace

void OdaberiRaspored(const TUlaz& Ulaz, TRez& Rez) {
  const double Asw1 = std::numbers::pi * Ulaz.fiSw * Ulaz.fiSw / 4;
  // 9.11 with vertical legs: Asw,min * 1.5 / (sr * st) >= 0.08 sqrt(fck) / fywk
  const double RhoW = 0.08 * std::sqrt(Ulaz.fck) / Ulaz.fywk / 1.5;

  Rez.AswMin = 0;
  int najboljiBroj = 2147483647;
  double najboljaOcjena = 1e30;
  int najboljiBrojevi[3] = {0, 0, 0};
  double najStIn = 0, najStOut = 0, najStMin = 0;
  TKrakovi najbolji, kandidat;

  const int broj = BrojKoristenih(Rez);
  const TRasponi r = RasponiBrojeva(Ulaz, Rez);
  const bool moguc = RubniSegmentiPrimajuKrak(Rez);
  // With openings the rails in a sector are dropped and those beside one
  // shortened, so the counts no longer bound the total and the quick rejection
  // (which sees every rail) is off.
  const bool otvori = !Rez.Sektori.empty() || !Ulaz.Otvori.empty();
  const std::vector<TNeucinkovito> neucinkoviti = NeucinkovitiRedovi(Rez);
  const double prviRed = Rez.Opsezi.empty() ? 0 : Rez.Opsezi.front();
  // The rails kept of n on a segment, worked out once per segment and count:
  // none in a sector, and each ending before the first bar too near an
  // opening; with, per row, the largest effective gap between them (a layout
  // in which that gap breaks a limit fails whatever the other segments hold).
  // A shortened rail whose last bar lies more than 1.5d inside an effective
  // part of uout fails its count (9.4.3(4)).
  struct TZadrzani {
    bool Gotovo = false, Nevaljan = false;
    TKrakovi Krakovi;
    std::vector<double> Unutar;
  };
  std::vector<TDuljine> duljineRedova;
  if (otvori)
    for (const double a : Rez.Opsezi) duljineRedova.push_back(DuljineOpsega(Rez, a));
  std::vector<char> skracuje(Ulaz.Otvori.size(), 0);
  std::array<std::vector<TZadrzani>, MaxSegmenata> zadrzani;
  auto neucinkovitoDo = [&](std::size_t red, int i, double t) {
    return red < neucinkoviti.size() ? NeucinkovitoDo(neucinkoviti[red], i, t) : 0.0;
  };
  auto zadrzaniNa = [&](int i, int n) -> const TZadrzani& {
    auto& poBroju = zadrzani[i];
    if (poBroju.size() <= static_cast<size_t>(n)) poBroju.resize(n + 1);
    TZadrzani& z = poBroju[n];
    if (z.Gotovo) return z;
    z.Gotovo = true;
    const TSegment& s = Rez.Obris[i];
    const double L = DuljinaSegmenta(s, 0);
    for (int k = 0; k < n; ++k) {
      TKrak krak{i, ParamKraka(Rez, s, broj, n, k, L)};
      int otvor = -1;
      const int redova = RedovaUzOtvore(Ulaz, Rez, krak, otvor);
      if (otvor >= 0) skracuje[otvor] = 1;
      if (redova == 0 || KrakSmetaOtvoru(Ulaz, Rez, krak, prviRed, Rez.Opsezi[redova - 1]))
        continue;
      krak.Redova = redova;
      if (redova < static_cast<int>(Rez.Opsezi.size())) {
        const TTocka u = TockaSegmenta(s, krak.Param, Rez.rOut);
        if (Rez.rOut - Rez.Opsezi[redova - 1] > 1.5 * Rez.d + 1e-6 &&
            !USektoru(Rez.Sektori, std::atan2(u.Y, u.X)))
          z.Nevaljan = true;
      }
      z.Krakovi.push_back(krak);
    }
    z.Unutar.assign(Rez.Opsezi.size(), 0.0);
    for (std::size_t red = 0; red < Rez.Opsezi.size(); ++red) {
      const TDuljine& du = duljineRedova[red];
      const TKrak* prethodni = nullptr;
      for (const TKrak& krak : z.Krakovi) {
        if (!NaRedu(Rez, krak, Rez.Opsezi[red])) continue;
        if (prethodni) {
          const double t0 = prethodni->Param, t1 = krak.Param;
          const double razmak =
              (t1 - t0) * du.Duljina[i] - (neucinkovitoDo(red, i, t1) - neucinkovitoDo(red, i, t0));
          z.Unutar[red] = std::max(z.Unutar[red], razmak);
        }
        prethodni = &krak;
      }
    }
    return z;
  };
  auto zadrzaniKrakovi = [&](int i, int n) -> const TKrakovi& { return zadrzaniNa(i, n).Krakovi; };
  auto odbijaOkoOtvora = [&](const int* b) {
    for (int i = 0; i < broj; ++i)
      if (const int m = b[std::clamp<int>(Rez.Obris[i].Grupa, 0, 2)]; m > 0 && zadrzaniNa(i, m).Nevaljan)
        return true;
    for (std::size_t red = 0; red < Rez.Opsezi.size(); ++red) {
      double g = 0;
      for (int i = 0; i < broj; ++i)
        if (const int m = b[std::clamp<int>(Rez.Obris[i].Grupa, 0, 2)]; m > 0)
          g = std::max(g, zadrzaniNa(i, m).Unutar[red]);
      const double granica = Rez.Opsezi[red] <= 2 * Rez.d + 1e-6 ? Rez.stInMax : Rez.stOutMax;
      if (!(g <= granica + 1e-6) || Asw1 < RhoW * Rez.sr * g - 1e-9) return true;
    }
    return false;
  };
  auto brojOkoOtvora = [&](const int* b) {
    int n = 0;
    for (int i = 0; i < broj; ++i)
      if (const int m = b[std::clamp<int>(Rez.Obris[i].Grupa, 0, 2)]; m > 0)
        n += static_cast<int>(zadrzaniKrakovi(i, m).size());
    return n;
  };
  // rails that reach the outermost row: the perimeter with the fewest bars
  auto punihOkoOtvora = [&](const int* b) {
    int n = 0;
    const int redova = static_cast<int>(Rez.Opsezi.size());
    for (int i = 0; i < broj; ++i)
      if (const int m = b[std::clamp<int>(Rez.Obris[i].Grupa, 0, 2)]; m > 0)
        for (const TKrak& k : zadrzaniKrakovi(i, m)) n += k.Redova >= redova ? 1 : 0;
    return n;
  };
  auto rasporediOkoOtvora = [&](const int* b, TKrakovi& Krakovi) {
    Krakovi.clear();
    for (int i = 0; i < broj; ++i)
      if (const int m = b[std::clamp<int>(Rez.Obris[i].Grupa, 0, 2)]; m > 0) {
        const TKrakovi& z = zadrzaniKrakovi(i, m);
        Krakovi.insert(Krakovi.end(), z.begin(), z.end());
      }
  };
  const bool mozdanici = Ulaz.VrstaArmature == vaMozdanici;
  bool preblizu = false;  // a layout met 9.4.3 but its heads could not be placed
  // The last stud of a rail always stays, so two rails of one segment whose
  // last studs clash fail every layout with that count: worked out once per
  // segment and count (-1 not yet).
  std::array<std::vector<signed char>, MaxSegmenata> zadnjiSeSudaraju;
  const double granica = PotrebniRazmakMozdanika(Ulaz) - 1e-6;
  auto zadnjiPreblizu = [&](int i, int n) {
    auto& poBroju = zadnjiSeSudaraju[i];
    if (poBroju.size() <= static_cast<std::size_t>(n)) poBroju.resize(n + 1, -1);
    if (poBroju[n] >= 0) return poBroju[n] == 1;
    const TSegment& s = Rez.Obris[i];
    const double L = DuljinaSegmenta(s, 0);
    TKrakovi krakovi;
    if (otvori)
      krakovi = zadrzaniKrakovi(i, n);
    else
      for (int k = 0; k < n; ++k) krakovi.push_back({i, ParamKraka(Rez, s, broj, n, k, L)});
    TTocke zadnji;
    for (const TKrak& k : krakovi)
      if (const int redova = RedovaKraka(Rez, k); redova > 0)
        zadnji.push_back(TockaSegmenta(s, k.Param, Rez.Opsezi[redova - 1]));
    bool sudar = false;
    for (std::size_t a = 0; a < zadnji.size() && !sudar; ++a)
      for (std::size_t b = a + 1; b < zadnji.size() && !sudar; ++b)
        sudar = std::hypot(zadnji[a].X - zadnji[b].X, zadnji[a].Y - zadnji[b].Y) < granica;
    poBroju[n] = sudar ? 1 : 0;
    return sudar;
  };
  auto sudarZadnjih = [&](const int* b) {
    for (int i = 0; i < broj; ++i)
      if (const int m = b[GrupaSegmenta(Rez.Obris[i])]; m > 0 && zadnjiPreblizu(i, m)) return true;
    return false;
  };
  auto Izvedivo = [&](TKrakovi& Krakovi, double& stIn, double& stOut, double& stMin) {
    if (!RazmakniMozdanike(Ulaz, Rez, Krakovi)) return false;
    if (std::none_of(Krakovi.begin(), Krakovi.end(), [](const TKrak& k) { return k.Od > 0; }))
      return true;
    return Razmaci(Rez, Krakovi, stIn, stOut, stMin, RhoW, Asw1, neucinkoviti) &&
           Rez.AswPot - 1e-6 <= SipkiUNajslabijemOpsegu(Rez, Krakovi) * Asw1;
  };
  if (moguc) {
    TBrzaProvjera brza(Rez, r, RhoW, Asw1);
    kandidat.reserve(512);
    int segmenataGrupe[3] = {0, 0, 0};
    for (int i = 0; i < broj; ++i) ++segmenataGrupe[std::clamp<int>(Rez.Obris[i].Grupa, 0, 2)];
    auto ukupno = [&](const int* b) {
      return segmenataGrupe[0] * b[0] + segmenataGrupe[1] * b[1] + segmenataGrupe[2] * b[2];
    };
    // The total never falls as a count grows, so once it passes the best
    // count the rest of a loop is skipped as a whole.
    int b[3];
    for (b[2] = r.Grupa[2].Od; b[2] <= r.Grupa[2].Do; ++b[2]) {
      b[0] = r.Grupa[0].Od;
      b[1] = r.Grupa[1].Od;
      if (!otvori && ukupno(b) > najboljiBroj) break;
      if (!otvori && brza.OdbijaGrupu(2, b[2])) continue;
      for (b[0] = r.Grupa[0].Od; b[0] <= r.Grupa[0].Do; ++b[0]) {
        b[1] = r.Grupa[1].Od;
        if (!otvori && ukupno(b) > najboljiBroj) break;
        if (!otvori && brza.OdbijaGrupu(0, b[0])) continue;
        for (b[1] = r.Grupa[1].Od; b[1] <= r.Grupa[1].Do; ++b[1]) {
          int n = ukupno(b);
          if (!otvori) {
            if (n > najboljiBroj) break;
            if (brza.OdbijaGrupu(1, b[1])) continue;
            if (Rez.AswPot - 1e-6 > n * Asw1) continue;
            if (brza.Odbija(b)) continue;
            RasporediKrakove(Rez, b, kandidat);
          }
          if (otvori) {
            n = brojOkoOtvora(b);
            if (n == 0 || n > najboljiBroj || Rez.AswPot - 1e-6 > punihOkoOtvora(b) * Asw1) continue;
            if (odbijaOkoOtvora(b)) continue;
            rasporediOkoOtvora(b, kandidat);
          }
          double stIn, stOut, stMin;
          if (!Razmaci(Rez, kandidat, stIn, stOut, stMin, RhoW, Asw1, neucinkoviti)) continue;

          // fewest rails first, then the smallest largest spacing, with a slight
          // preference for equal counts on the two kinds of straight sides
          auto ocjena = [&] { return std::max(stIn, stOut) + 0.01 * std::abs(b[0] - b[1]); };
          if (!(n < najboljiBroj || ocjena() < najboljaOcjena)) continue;
          // Heads that would touch: rails that converge start farther out, and
          // the rows they leave must still meet 9.4.3 and hold Asw. Leaving
          // studs out only widens the gaps, so a layout that would not win
          // before is not looked at.
          if (mozdanici && (sudarZadnjih(b) || !Izvedivo(kandidat, stIn, stOut, stMin))) {
            preblizu = true;
            continue;
          }
          if (n < najboljiBroj || ocjena() < najboljaOcjena) {
            najbolji = kandidat;
            std::copy(b, b + 3, najboljiBrojevi);
            najStIn = stIn;
            najStOut = stOut;
            najStMin = stMin;
            najboljiBroj = n;
            najboljaOcjena = ocjena();
          }
        }
      }
    }
  }

  if (najboljiBroj == 2147483647) {
    Rez.Stanje = stNemaRasporeda;
    DodajPoruku(Rez.Napomene,
                "Nije pronađen raspored krakova koji zadovoljava uvjete 9.4.3. Povećajte promjer "
                "armature ili smanjite radijalni razmak.");
    if (!Rez.Sektori.empty())
      DodajPoruku(Rez.Napomene, "Krakovi ne smiju ležati u sektoru otvora niti prolaziti kroz "
                                "otvor (" + PopisUzetihOtvora(Rez) + ", 6.4.2(3)).");
    if (const std::string popis = PopisOtvora(skracuje); !popis.empty())
      DodajPoruku(Rez.Napomene, "Krakovi uz " + popis + " završavaju prije šipke koja bi bila bliže "
                                "licu otvora od " + FormatBroj(RazmakSipkeOdOtvora(Ulaz), 0) +
                                " mm (zaštitni sloj c iza glave ili kraka); s tako skraćenim krakovima "
                                "nema rasporeda koji zadovoljava 9.4.3.");
    if (preblizu)
      DodajPoruku(Rez.Napomene, "Rasporedi koji zadovoljavaju 9.4.3 imaju moždanike susjednih krakova "
                                "na osnom razmaku manjem od 3 Ø + 10 mm = " +
                                FormatBroj(PotrebniRazmakMozdanika(Ulaz), 0) +
                                " mm, pa se glave ne mogu smjestiti ni kad krakovi uz kutove stupa "
                                "počinju dalje od stupa. Povećajte promjer armature (manje krakova) "
                                "ili smanjite radijalni razmak sr (manje armature po opsegu).");
    return;
  }

  std::vector<char> skraceni(Ulaz.Otvori.size(), 0);
  for (const TKrak& k : najbolji) {
    int otvor = -1;
    if (RedovaUzOtvore(Ulaz, Rez, k, otvor) < static_cast<int>(Rez.Opsezi.size()) && otvor >= 0)
      skraceni[otvor] = 1;
  }
  if (const std::string popis = PopisOtvora(skraceni); !popis.empty())
    DodajPoruku(Rez.Napomene, "Krakovi uz " + popis + " završavaju prije otvora: šipka ne smije biti "
                              "bliže licu otvora od " + FormatBroj(RazmakSipkeOdOtvora(Ulaz), 0) +
                              " mm (zaštitni sloj c iza glave ili kraka).");
  if (const auto kasnije = std::count_if(najbolji.begin(), najbolji.end(),
                                         [](const TKrak& k) { return k.Od > 0; }))
    DodajPoruku(Rez.Napomene, "Krakovi uz kutove stupa (" + BrojIImenica(kasnije, ImKrak) +
                              ") počinju dalje od stupa (9.4.3): glava njihova prvog moždanika bila "
                              "bi bliže glavi susjednog kraka od 3 Ø + 10 mm = " +
                              FormatBroj(PotrebniRazmakMozdanika(Ulaz), 0) + " mm.");
  Rez.Krakovi = std::move(najbolji);
  Rez.BrojKrakova = najboljiBroj;
  Rez.BrojKrakova0 = najboljiBrojevi[0];
  Rez.BrojKrakova1 = najboljiBrojevi[1];
  Rez.BrojKrakova2 = najboljiBrojevi[2];
  Rez.stIn = najStIn;
  Rez.stOut = najStOut;
  Rez.stMin = najStMin;
  Rez.Asw1 = Asw1;
  Rez.AswUsv = Asw1 * SipkiUNajslabijemOpsegu(Rez);
  Rez.AswMin = std::max(Rez.stIn, Rez.stOut) * RhoW * Rez.sr;
  // 6.52 with sin(alpha) = 1
  Rez.vRdcs = 0.75 * Rez.vRdc + 1.5 * (Rez.d / Rez.sr) * Rez.AswUsv * Rez.fywdEf / (Rez.u1 * Rez.d);
  if (3 * Ulaz.fiSw > Rez.stMin)
    DodajPoruku(Rez.Napomene,
                "Tangencijalni razmak krakova uz stup je malen; razmotrite veći promjer armature.");
}
