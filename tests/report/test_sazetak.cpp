#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/proracun.h"
#include "engine/tekst/format_broj.h"
#include "engine/provjera.h"
#include "report/rezultati.h"
#include "report/redovi_sazetka.h"
#include "report/sazetak.h"

namespace {

using Redovi = std::vector<std::string>;

// A complete result as the engine leaves it after stPotrebna.
TRez PotrebnaArmatura() {
  TRez r;
  r.Izracunato = true;
  r.Stanje = stPotrebna;
  r.d = 211;
  r.rhoL = 0.006;
  r.u0 = 1600;
  r.u1 = 4251.5;
  r.beta = 1.15;
  r.vEd0 = 2.4;
  r.vRdMax = 4.224;
  r.vEd1 = 0.9;
  r.vRdc = 0.7;
  r.uoutEf = 5000;
  r.rOut = 600;
  r.sr = 155;
  r.s0 = 105;
  r.AswPot = 512.4;
  r.AswUsv = 942.5;
  r.vRdcs = 1.25;
  r.kMaxVRdc = 1.05;
  r.BrojKrakova = 12;
  r.BrojOpsega = 4;
  return r;
}

// The outcome's lines: those after the blank that ends the stresses (vRd,c and,
// where reinforcement is needed without a layout, kmax·vRd,c).
Redovi Ishod(const Redovi& r) {
  auto i = std::find_if(r.begin(), r.end(), [](const std::string& Red) { return Red.starts_with("vRd,c "); });
  i = std::find(i, r.end(), "");
  return Redovi(i == r.end() ? i : i + 1, r.end());
}

}  // namespace

TEST(Sazetak, WorkedExampleLineByLine) {
  TRez rez;
  Proracunaj(ZadaniUlaz(), rez);
  ASSERT_TRUE(rez.Izracunato) << rez.Greske;
  const Redovi ocekivano{
      "Statička visina d                   204,0 mm",
      "Koef. armiranja rho,l             0,00789 ",
      "Opseg u0                             1600 mm",
      "Opseg u1 (2d)                        4164 mm",
      "Beta                                1,150 ",
      "",
      "vEd,0                               2,466 MPa",
      "vRd,max                             4,224 MPa (η = 0,58)",
      "vEd,1                               0,948 MPa",
      "vRd,c                               0,686 MPa (η = 1,38)",
      "",
      "Opseg uout                           5755 mm",
      "Udaljenost uout od stupa              661 mm",
      "Razmak sr                             150 mm",
      "Razmak s0                             100 mm",
      "Asw potrebno / opseg                  600 mm²",
      "Asw provedeno / opseg                1257 mm²",
      "vRd,cs                              1,423 MPa (η = 0,67)",
      "kmax·vRd,c                          1,029 MPa (η = 0,92) ← mjerodavna",
      "",
      "Usvojeno: 16 krakova × 3 opsega = 48 kom",
      "",
      "NAPOMENE",
      "Približne vrijednosti beta vrijede samo za pridržane sustave kod kojih se susjedni "
      "rasponi ne razlikuju više od 25 % (6.4.3(6)).",
  };
  const Redovi dobiveno = PrikaziRezultate(rez);
  ASSERT_EQ(dobiveno.size(), ocekivano.size());
  for (std::size_t i = 0; i < ocekivano.size(); ++i)
    EXPECT_EQ(dobiveno[i], ocekivano[i]) << "line " << i + 1;
}

TEST(Sazetak, ValueLinesArePaddedByHand) {
  const Redovi r = PrikaziRezultate(PotrebnaArmatura());
  // Label to 28 characters (č is one, though two bytes), blank, number right-aligned
  // in 12, blank, unit.
  EXPECT_EQ(r[0], "Statička visina d" + std::string(11, ' ') + " " + std::string(7, ' ') +
                      "211,0 mm");
  EXPECT_EQ(r[1], "Koef. armiranja rho,l" + std::string(7, ' ') + " " + std::string(5, ' ') +
                      "0,00600 ");
}

TEST(Sazetak, LongNumberIsNotCut) {
  TRez rez = PotrebnaArmatura();
  rez.u0 = 12345678901234.0;  // 14 digits, wider than the field
  EXPECT_EQ(PrikaziRezultate(rez)[2],
            "Opseg u0" + std::string(20, ' ') + " 12345678901234 mm");
}

TEST(Sazetak, ReinforcementNeededListsLayout) {
  const Redovi r = Ishod(PrikaziRezultate(PotrebnaArmatura()));
  const Redovi ocekivano{
      "Opseg uout                           5000 mm",
      "Udaljenost uout od stupa              600 mm",
      "Razmak sr                             155 mm",
      "Razmak s0                             105 mm",
      "Asw potrebno / opseg                  512 mm²",
      "Asw provedeno / opseg                 943 mm²",
      "vRd,cs                              1,250 MPa (η = 0,72)",
      "kmax·vRd,c                          1,050 MPa (η = 0,86) ← mjerodavna",
      "",
      "Usvojeno: 12 krakova × 4 opsega = 48 kom",
  };
  EXPECT_EQ(r, ocekivano);  // no notes: nothing after the outcome block
}

TEST(Sazetak, HugeCountsDoNotOverflowTheProduct) {
  TRez rez = PotrebnaArmatura();
  rez.BrojKrakova = INT_MAX;
  rez.BrojOpsega = 4;
  EXPECT_EQ(PrikaziRezultate(rez)[20], "Usvojeno: 2147483647 krakova × 4 opsega = 8589934588 kom");
}

// Each failing outcome: the governing check's reason, then every other failing
// check; the kmax·vRd,c line whenever reinforcement is needed, marked where it governs.
TEST(Sazetak, OtherOutcomesPrintOnlyTheirLine) {
  const std::string KMaxRedak = "kmax·vRd,c                          1,050 MPa (η = ";
  struct Slucaj {
    const char* Ime;
    TStanje Stanje;
    double vEd0, vEd1;
    bool PretankaPloca;
    TStanje Konacno;
    const char* KMax;  // the kmax·vRd,c line's η and mark; nullptr: no such line
    Redovi Ishod;
  } const slucajevi[] = {
      {"nije potrebna", stNijePotrebna, 2.4, 0.6, false, stNijePotrebna, nullptr,
       {"Armatura za proboj nije potrebna."}},
      {"kmax", stPrekoracenKMax, 2.4, 1.2, false, stPrekoracenKMax, "1,14) ← mjerodavna",
       {"NE ZADOVOLJAVA: Prekoračena nosivost kmax·vRd,c, armatura ne može preuzeti silu."}},
      {"vRd,max", stPrekoracenVRdMax, 4.3, 0.9, false, stPrekoracenVRdMax, "0,86)",
       {"NE ZADOVOLJAVA: Prekoračena nosivost vRd,max, nedozvoljeno područje."}},
      // both fail: the larger η governs the outcome, the other is named after it
      {"oboje, kmax vodi", stPrekoracenVRdMax, 4.3, 1.5, false, stPrekoracenKMax, "1,43) ← mjerodavna",
       {"NE ZADOVOLJAVA: Prekoračena nosivost kmax·vRd,c, armatura ne može preuzeti silu.",
        "Ne zadovoljava ni provjera vRd,max (η = 1,02)."}},
      {"oboje, vRd,max vodi", stPrekoracenKMax, 8.0, 1.1, false, stPrekoracenVRdMax, "1,05)",
       {"NE ZADOVOLJAVA: Prekoračena nosivost vRd,max, nedozvoljeno područje.",
        "Ne zadovoljava ni provjera kmax·vRd,c (η = 1,05)."}},
      // uout, the spacings and the rows are filled but not listed
      {"raspored", stNemaRasporeda, 2.4, 0.9, false, stNemaRasporeda, "0,86)",
       {"NE ZADOVOLJAVA: Nije pronađen raspored armature koji zadovoljava 9.4.3."}},
      // 9.3.2(1): a slab under 200 mm takes no punching reinforcement
      {"debljina", stNemaRasporeda, 2.4, 0.9, true, stNemaRasporeda, "0,86)",
       {"NE ZADOVOLJAVA: Ploča tanja od 200 mm ne smije imati armaturu za proboj (9.3.2(1))."}},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.Ime);
    TRez rez = PotrebnaArmatura();
    rez.Stanje = s.Stanje;
    rez.vEd0 = s.vEd0;
    rez.vEd1 = s.vEd1;
    rez.PretankaPloca = s.PretankaPloca;
    OdrediMjerodavnuProvjeru(rez);
    EXPECT_EQ(rez.Stanje, s.Konacno);
    const Redovi r = PrikaziRezultate(rez);
    EXPECT_EQ(Ishod(r), s.Ishod);
    const auto kMax = std::find_if(r.begin(), r.end(), [&](const std::string& Red) { return Red.starts_with(KMaxRedak); });
    if (s.KMax) {
      ASSERT_NE(kMax, r.end());
      EXPECT_EQ(*kMax, KMaxRedak + s.KMax);
    } else {
      EXPECT_EQ(kMax, r.end());
    }
  }
  // a state outside the type prints no outcome
  TRez rez = PotrebnaArmatura();
  rez.Stanje = static_cast<TStanje>(9);
  EXPECT_EQ(Ishod(PrikaziRezultate(rez)), Redovi{});
}

TEST(Sazetak, NotesSplitAtCrLf) {
  TRez rez = PotrebnaArmatura();
  rez.Stanje = stNemaRasporeda;
  OdrediMjerodavnuProvjeru(rez);
  rez.Napomene = "Prva napomena.\r\nDruga: a\rb\nc.";
  const Redovi ocekivano{"NE ZADOVOLJAVA: Nije pronađen raspored armature koji zadovoljava 9.4.3.",
                         "", "NAPOMENE", "Prva napomena.",
                         "Druga: a\rb\nc."};
  EXPECT_EQ(Ishod(PrikaziRezultate(rez)), ocekivano);
}

// With the input the layout line is followed by the schedule (worked example:
// 16 rails x 3 studs fi 10 of 190 mm, 5,62 kg), and nothing without a layout.
TEST(Sazetak, SpecifikacijaIzaRasporeda) {
  TUlaz u = ZadaniUlaz();
  TRez rez;
  Proracunaj(u, rez);
  const Redovi r = PrikaziRezultate(u, rez);
  const auto usvojeno = std::find(r.begin(), r.end(), "Usvojeno: 16 krakova × 3 opsega = 48 kom");
  ASSERT_NE(usvojeno, r.end());
  const Redovi ocekivano{
      "",
      "SPECIFIKACIJA",
      "Moždanici Ø10, visina 190 mm",
      "16 krakova po 3 moždanika, s0 100, sr 150, L 405 mm",
      "Ukupno moždanika                       48 kom",
      "Masa (7850 kg/m3)                    5,62 kg",
  };
  EXPECT_EQ(Redovi(usvojeno + 1, usvojeno + 1 + static_cast<long>(ocekivano.size())), ocekivano);

  u.VrstaArmature = vaVilice;
  Proracunaj(u, rez);
  const Redovi v = PrikaziRezultate(u, rez);
  EXPECT_NE(std::find(v.begin(), v.end(), "16 krakova u redu × 3 reda"), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), "Ukupno krakova vilica                  48 kom"), v.end());

  u.VEd = 250;
  u.Oznaka.clear();
  Proracunaj(u, rez);
  const Redovi n = PrikaziRezultate(u, rez);
  EXPECT_EQ(std::find(n.begin(), n.end(), "SPECIFIKACIJA"), n.end());
  // the column's summary is headed by its VEd (and label), then the result's own
  const Redovi bez = PrikaziRezultate(rez);
  ASSERT_EQ(n.size(), bez.size() + 1);
  EXPECT_EQ(n[0], "Sila VEd                            250,0 kN");
  EXPECT_EQ(Redovi(n.begin() + 1, n.end()), bez);
  u.Oznaka = "S1";
  EXPECT_EQ(PrikaziRezultate(u, rez)[0], "Stup S1");
}

// Worked example with reinforcement: vEd,1 / kmax vRd,c = 0,948 / 1,029 governs over
// vEd,1 / vRd,cs = 0,67 and vEd,0 / vRd,max = 0,58; without, vEd,1 / vRd,c.
TEST(Sazetak, IskoristenostPrimjera) {
  TUlaz u = ZadaniUlaz();
  TRez rez;
  Proracunaj(u, rez);
  ASSERT_EQ(rez.Stanje, stPotrebna);
  EXPECT_EQ(FormatBroj(Iskoristenost(rez), 2), "0,92");
  EXPECT_EQ(FormatBroj(IskoristenostU1(rez), 2), "0,67");
  u.VEd = 300;
  Proracunaj(u, rez);
  ASSERT_EQ(rez.Stanje, stNijePotrebna);
  EXPECT_EQ(FormatBroj(Iskoristenost(rez), 2), "0,59");
  EXPECT_EQ(OmjerIskoristenosti(1, 0), 0.0);
}
