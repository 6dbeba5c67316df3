/*
 * Tests how openings near the column pass through the report. The input chapter lists them and the
 * perimeter chapter subtracts their share or marks them as ignored. The conclusion and the summary
 * mention the reduced perimeter. The last test checks that the chapter 8 row, the layout line and
 * the summary agree on stud counts when a round opening shortens rails. The fixture runs the
 * engine once on the example with two openings; the tests then render chapters into the shared
 * Tijelo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/proracun.h"
#include "engine/ploca/raspored.h"
#include "engine/tekst/sklonidba.h"
#include "report/poglavlja_provjera.h"
#include "report/poglavlja_ulaz.h"
#include "report/rezultati.h"
#include "report/sazetak.h"
#include "xml_provjera.h"

namespace {

using Redovi = std::vector<std::string>;

// The 400 x 400 example with a 300 x 300 opening 600 mm out on x (counted) and
// a 200 mm circle 1900 mm out (beyond 6d = 1224 mm).
class Otvori : public zvtest::TijeloTest {
 protected:
  void SetUp() override {
    zvtest::TijeloTest::SetUp();
    U = ZadaniUlaz();
    U.kMax = 2.0;  // the opening raises vEd,1 past 1.5 vRd,c
    // Fields as the input table shows them: kind, centre x and y, sides a and b, and diameter D.
    // Unused sizes are 0.
    U.Otvori = {{voPravokutni, 600, 0, 300, 300, 0}, {voOkrugli, -1900, 400, 0, 0, 200}};
    Proracunaj(U, R);
    ASSERT_TRUE(R.Izracunato) << R.Greske;
  }
  Redovi Citaj() const { return zvtest::CitljiviRedovi(Tijelo); }
  TUlaz U;
  TRez R;
};

}  // namespace

TEST_F(Otvori, UlazniPodaciNavodeOtvore) {
  PoglavljeUlaz(U);
  const Redovi r = Citaj();
  ASSERT_GE(r.size(), 3u);
  // The openings table closes the input chapter, one row per opening after its header.
  EXPECT_EQ(Redovi(r.end() - 3, r.end()), (Redovi{
                                               "Otvor | Oblik | Središte x / y [mm] | a × b ili D [mm]",
                                               "1 | pravokutni | 600 / 0 | 300 × 300",
                                               "2 | okrugli | -1900 / 400 | D = 200",
                                           }));
  ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);
}

// Hand values: u1 = 4164 - (400 + 2 * 408 * 0.00653) = 3758, u0 = 1600 - 400/3 = 1467.
TEST_F(Otvori, OpseziPoOtvoru) {
  PoglavljeOpsezi(U, R);
  const Redovi r = Citaj();
  ASSERT_GE(r.size(), 10u);
  EXPECT_EQ(r[2], "u_1=2(c_x+c_y)+4πd=2(400+400)+4π·204,0=4164 mm | sl. 6.13");
  EXPECT_EQ(r[4], "u_0=2(c_x+c_y)=1600 mm | 6.4.5(3)");
  EXPECT_NE(r[5].find("6.4.2(3), slika 6.14"), std::string::npos) << r[5];
  // The first opening reduces u_1 by 405 and u_0 by 133; the second, beyond 6d, is listed but
  // ignored.
  EXPECT_EQ(Redovi(r.begin() + 6, r.end()),
            (Redovi{
                "Otvor | l1 [mm] | l2 [mm] | Širina [mm] | Kut sektora [°] | Δu0 [mm] | Δu1 [mm] | Δuout [mm]",
                "1 | 300 | 300 | - | -18,4 do 18,4 (36,9) | 133 | 405 | 637",
                "2 | izvan 6d (1612 mm), nije uzet |  |  |  |  |  | ",
                "u_1=4164−405=3758 mm | 6.4.2(3)",
                "u_0=1600−133=1467 mm | 6.4.2(3)",
            }));
  ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);
}

TEST_F(Otvori, PretpostavkeISazetak) {
  PoglavljeZakljucak(U, R);
  // one sentence: the openings' clause does not swallow the capitals'
  EXPECT_NE(Tijelo.find("ploča je konstantne debljine i bez kapitela, a otvori u blizini stupa uzeti "
                        "su prema 6.4.2(3) i slici 6.14; armatura ploče"),
            std::string::npos);
  EXPECT_EQ(Tijelo.find("bez otvora"), std::string::npos);
  // The summary shows both the reduced and the full u1, then one line per opening.
  const Redovi s = PrikaziRezultate(R);
  ASSERT_GE(s.size(), 7u);
  EXPECT_EQ(s[3], "Opseg u1 (2d)                        3758 mm");
  EXPECT_EQ(s[4], "Opseg u1 bez otvora                  4164 mm");
  EXPECT_EQ(s[5], "Otvor 1: u1 manji za 405 mm");
  EXPECT_EQ(s[6], "Otvor 2: izvan 6d, nije uzet");
}

// Rails ending before a round opening carry fewer studs: chapter 8's row, the layout line
// and the summary say which and how many, and every one adds up to the studs placed.
TEST(KraciKraci, BrojSipkiKakavJeURasporedu) {
  TUlaz u = ZadaniUlaz();
  u.kMax = 2.0;
  u.VEd = 600;
  u.Otvori = {{voOkrugli, 150, 480, 0, 0, 200}};
  TRez r;
  Proracunaj(u, r);
  ASSERT_EQ(r.Stanje, stPotrebna) << r.Greske;
  const long long sipki = BrojSipki(r);
  // At least one rail must hold fewer studs than the full grid of rails times perimeters.
  ASSERT_LT(sipki, static_cast<long long>(r.BrojKrakova) * r.BrojOpsega);

  // the groups the texts name, counted back into studs
  const std::string kraci = KraciKraci(r);
  // Each match is one group, such as "2 kraka po 3 reda": the count of rails and the rows each
  // carries.
  const std::regex grupa("(\\d+) krak(?:a|ova)? po (\\d+) red(?:a|ova)?");
  long long kracih = 0, uKracima = 0;
  for (std::sregex_iterator g(kraci.begin(), kraci.end(), grupa), kraj; g != kraj; ++g) {
    kracih += std::stoll((*g)[1]);
    uKracima += std::stoll((*g)[1]) * std::stoll((*g)[2]);
  }
  ASSERT_GT(kracih, 0) << kraci;
  // Shortened rails add N·M studs, the rest BrojOpsega each. With 12 rails of 5 rows and the group
  // "2 kraka po 3 reda", that is 2·3 + 10·5 = 56 studs, which must equal BrojSipki.
  EXPECT_EQ(uKracima + (r.BrojKrakova - kracih) * r.BrojOpsega, sipki) << kraci;

  // Tijelo is reached here without the fixture, so it is cleared before the build and after
  // reading, neither seeing nor leaving other output.
  Tijelo.clear();
  PoglavljeArmatura(u, r);
  const Redovi t = zvtest::CitljiviRedovi(Tijelo);
  Tijelo.clear();
  const auto ima = [&](const std::string& Red) { return std::find(t.begin(), t.end(), Red) != t.end(); };
  EXPECT_TRUE(ima("Broj opsega (redova) na kraku | " + std::to_string(r.BrojOpsega) +
                  " (kraći kraci uz otvor: " + kraci + ")"));
  EXPECT_TRUE(ima("Ukupno šipki | " + std::to_string(sipki) + " kom"));
  // With shortened rails, no row may claim a count holds on every rail.
  for (const std::string& red : t) EXPECT_EQ(red.find("na svakom kraku"), std::string::npos) << red;

  EXPECT_NE(RasporedTekst(u, r).find(" × " + BrojIImenica(r.BrojOpsega, ImOpseg) + " (kraći uz otvor: " +
                                     kraci + "), Ø10"),
            std::string::npos)
      << RasporedTekst(u, r);
  EXPECT_EQ(UsvojenoTekst(r), BrojIImenica(r.BrojKrakova, ImKrak) + " × " + BrojIImenica(r.BrojOpsega, ImOpseg) +
                                  ", kraći uz otvor: " + BrojIImenica(kracih, ImKrak));
  const Redovi s = PrikaziRezultate(r);
  // Full grid minus the studs removed at the opening must equal the studs placed.
  const std::string usvojeno = "Usvojeno: " + BrojIImenica(r.BrojKrakova, ImKrak) + " × " +
                               BrojIImenica(r.BrojOpsega, ImOpseg) + " − " +
                               std::to_string(r.BrojKrakova * r.BrojOpsega - sipki) + " uz otvor = " +
                               std::to_string(sipki) + " kom";
  EXPECT_NE(std::find(s.begin(), s.end(), usvojeno), s.end()) << usvojeno;
}
