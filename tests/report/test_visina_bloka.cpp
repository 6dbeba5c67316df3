// The printed height of the builders' XML as LibreOffice sets it (Carlito): the lines
// of table cells as LibreOffice breaks them, and the height of the compact page's
// input tables against the page LibreOffice made of them.
#include <gtest/gtest.h>

#include <string>

#include "engine/proracun.h"
#include "report/poglavlja_ulaz.h"
#include "report/visina_bloka.h"
#include "report/xml_tekst.h"
#include "xml_provjera.h"

namespace {

// Cells of the input table (text width = cell less 2 x 80 twips) as LibreOffice broke
// them on the page, and words wider than their line.
TEST(VisinaBloka, RedciKaoULibreOfficeu) {
  struct Slucaj {
    const char* Tekst;
    double Sirina;
    int Redaka;
  };
  const Slucaj slucajevi[] = {
      {"pravokutni", 1640, 1},
      {"unutarnji (u polju ploče)", 1640, 2},
      {"moždanici s glavama na krakovima", 1640, 3},
      {"Mx [kNm] (ekscentricitet u smjeru x)", 2575, 2},
      {"Promjer armature za proboj [mm]", 2575, 2},
      {"Armatura x (vanjski sloj)", 2575, 1},
      {"1,037 / 0,686 MPa (&#951; = 1,51)", 2490, 1},
      {"", 1000, 1},
      // no space to break at: the word is broken between characters (a: 104 twips)
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 500, 10},
      {"aa aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 500, 11},
      // a cell of no width still takes a character a line
      {"a", 0, 1},
      {"aaa", 0, 3},
  };
  for (const Slucaj& s : slucajevi)
    EXPECT_EQ(BrojRedaka(s.Tekst, s.Sirina, 10.5), s.Redaka) << s.Tekst;
}

class VisinaStranice : public zvtest::TijeloTest {};

// The compact page of the worked example in LibreOffice: the column's title at 2,0 cm,
// the input tables' last row ending at 15,45 cm and their spacer at 16,05 cm, 14,05 cm
// in all. The estimate is never less, and at most two lines more.
TEST_F(VisinaStranice, UlazniPodaciKaoNaStranici) {
  WOdlomak(WRun("Stup S1"), "Title");
  PoglavljeUlaz(ZadaniUlaz());
  const double cm = VisinaBloka(Tijelo, 9070) / 1440 * 2.54;
  EXPECT_GE(cm, 14.05);
  EXPECT_LE(cm, 14.05 + 1.0);
}

}  // namespace
