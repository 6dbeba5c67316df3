#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kombinacije.h"
#include "engine/proracun.h"
#include "report/kombinacije.h"
#include "report/rezultati.h"
#include "report/redovi_sazetka.h"
#include "report/sazetak.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"
#include "xml_provjera.h"

namespace {

using Redovi = std::vector<std::string>;

// The worked example (approximate beta 1,15) with three combinations; "G+Q" and
// "W" tie on beta·VEd = 805 kN and the first of them governs.
TRez TriKombinacije() {
  TUlaz u = ZadaniUlaz();
  u.Kombinacije = {{"G", 500, 0, 0}, {"G+Q", 700, 0, 0}, {"W", 700, 30, 0}};
  TRez r;
  ProracunajKombinacije(u, r);
  return r;
}

TEST(SazetakKombinacija, JednaKombinacijaJeDanasnjiSazetak) {
  TUlaz u = ZadaniUlaz();
  TRez danas;
  Proracunaj(u, danas);
  u.Kombinacije = {{"ULS1", 700, 0, 0}};
  TRez r;
  ProracunajKombinacije(u, r);
  EXPECT_EQ(PrikaziRezultate(r), PrikaziRezultate(danas));
}

TEST(SazetakKombinacija, PopisPrijeSazetkaMjerodavne) {
  const TRez r = TriKombinacije();
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  const Redovi s = PrikaziRezultate(r);
  // vEd,0 = 1,15 · VEd / (1600 · 204) against vRd,max 4,224; vEd,1 against vRd,cs 1,423;
  // η, the largest, is vEd,1 against kmax·vRd,c 1,029
  const Redovi ocekivano = {
      "  Kombinacija           β·VEd [kN] vEd,0/vRd,max  vEd,1/vRd,cs      η",
      "  G                          575,0         0,417         0,476   0,66",
      "* G+Q                        805,0         0,584         0,666   0,92",
      "  W                          805,0         0,584         0,666   0,92",
      "* mjerodavna kombinacija: G+Q",
      "",
  };
  ASSERT_GT(s.size(), ocekivano.size());
  EXPECT_EQ(Redovi(s.begin(), s.begin() + ocekivano.size()), ocekivano);
  TRez jedan;
  Proracunaj(ZadaniUlaz(), jedan);
  EXPECT_EQ(Redovi(s.begin() + ocekivano.size(), s.end()), PrikaziRezultate(jedan));

  // A name with a letter of two bytes lines up by characters, as a terminal shows it.
  TRez h = r;
  h.Kombinacije[2].Naziv = "Vjetar š";
  const Redovi k = RedoviKombinacija(h);
  EXPECT_EQ(k[3], "  Vjetar š                   805,0         0,584         0,666   0,92");
  EXPECT_EQ(BrojZnakova(k[3]), BrojZnakova(k[0]));
}

class TablicaKombinacijaTest : public zvtest::TijeloTest {};

TEST_F(TablicaKombinacijaTest, RedoviIMjerodavnaOznacena) {
  TablicaKombinacija(TriKombinacije());
  EXPECT_EQ(zvtest::CitljiviRedovi(Tijelo),
            (Redovi{
                "Kombinacije opterećenja",
                "Naziv | VEd [kN] | Mx [kNm] | My [kNm] | β | vEd,0 [MPa] | vEd,1 [MPa] | "
                "vEd,0 / vRd,max | vEd,1 / vRd,cs | η",
                "G | 500,0 | 0,0 | 0,0 | 1,150 | 1,762 | 0,677 | 0,417 | 0,476 | 0,66",
                "G+Q * | 700,0 | 0,0 | 0,0 | 1,150 | 2,466 | 0,948 | 0,584 | 0,666 | 0,92",
                "W | 700,0 | 30,0 | 0,0 | 1,150 | 2,466 | 0,948 | 0,584 | 0,666 | 0,92",
                "* Mjerodavna je kombinacija G+Q s najvećim umnoškom β·VEd = 805,0 kN; proračun "
                "u nastavku slijedi nju, a njen raspored armature nosi i ostale kombinacije. η je "
                "najveća iskorištenost provjera svake kombinacije uz taj raspored.",
            }));
  // bold: the header row and the governing row, ten cells each
  std::size_t podebljano = 0;
  for (std::size_t i = Tijelo.find("<w:b/>"); i != std::string::npos; i = Tijelo.find("<w:b/>", i + 1))
    ++podebljano;
  EXPECT_EQ(podebljano, 20u);
  EXPECT_LT(Tijelo.find("<w:b/>", Tijelo.find("1,762")), Tijelo.find("2,466"));
  ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);

  // one combination, or a rejected column: nothing
  Tijelo.clear();
  TRez jedan;
  ProracunajKombinacije(ZadaniUlaz(), jedan);
  TablicaKombinacija(jedan);
  TRez odbijen = TriKombinacije();
  odbijen.Mjerodavna = -1;
  TablicaKombinacija(odbijen);
  EXPECT_EQ(Tijelo, "");
  EXPECT_TRUE(RedoviKombinacija(odbijen).empty());
}

}  // namespace
