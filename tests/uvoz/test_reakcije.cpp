/*
 * Tests for the reaction-table reader. ProcitajReakcije parses CSV text into per-column (Stup)
 * lists of combinations with VEd, Mx and My, UcitajReakcije reads the same from a path, and
 * PrimijeniReakcije merges a parsed table into a vector of TUlaz. The tests check several points.
 * Every accepted layout gives identical content. Every malformed table throws a runtime_error that
 * starts with the table name and names the offending line. Labels are matched against existing
 * columns with nothing changed on error. A merged table of 40 columns can be calculated by
 * ProracunajKombinacije.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/kombinacije.h"
#include "uvoz/reakcije.h"

namespace {

// ZV_SOURCE_DIR is a string-literal macro joined to the path at compile time; the tests that use
// Primjer need this file to exist.
const std::string Primjer = ZV_SOURCE_DIR "/examples/reakcije.csv";

// Flattens a table into one line per combination, "stup|naziv|VEd|Mx|My", in the reader's order.
// std::to_string prints six decimals, so 700.5 becomes "700.500000". Comparing two of these
// strings compares both the values and the order of columns and rows.
std::string Opis(const TReakcije& r) {
  std::string s;
  for (const TReakcijeStupa& st : r.Stupci)
    for (const TKombinacija& k : st.Kombinacije)
      s += st.Stup + "|" + k.Naziv + "|" + std::to_string(k.VEd) + "|" + std::to_string(k.Mx) +
           "|" + std::to_string(k.My) + "\n";
  return s;
}

// The example file must give three columns, with three combinations in the second one, and exact
// values for the second column's first combination.
TEST(Reakcije, PrimjerIzMapeExamples) {
  const TReakcije r = UcitajReakcije(Primjer);
  EXPECT_TRUE(r.ImaMomente);
  ASSERT_EQ(r.Stupci.size(), 3u);
  EXPECT_EQ(r.Stupci[0].Stup, "S1");
  EXPECT_EQ(r.Stupci[2].Stup, "S3");
  ASSERT_EQ(r.Stupci[1].Kombinacije.size(), 3u);
  const TKombinacija& k = r.Stupci[1].Kombinacije[0];
  EXPECT_EQ(k.Naziv, "ULS1 1,35G+1,5Q");
  EXPECT_EQ(k.VEd, 810.5);
  EXPECT_EQ(k.Mx, 12);
  EXPECT_EQ(k.My, -8);
  // EXPECT_EQ on a double holds only if the reader rounds "455.2" to the same double as the
  // compiler rounds the literal.
  EXPECT_EQ(r.Stupci[2].Kombinacije[1].VEd, 455.2);
}

// One table written in every accepted form reads the same.
TEST(Reakcije, OblikTabliceNeMijenjaSadrzaj) {
  // The reference form uses decimal commas and writes Mx as "1e1". Every other form must also give
  // Mx = 10, so exponent notation and either decimal mark (one per file) are read alike.
  const std::string ocekivano = Opis(ProcitajReakcije(
      "Stup;Kombinacija;VEd;Mx;My\nA;K1;700,5;10;-5\nA;K2;600;0;0\nB;K1;300;1e1;0\n", "t"));
  // The forms vary in these ways: a byte-order mark and CRLF line ends; comma separators with a
  // blank line, a leading '+' and no final newline; tabs; reordered columns with a lowercase
  // "stup" header; and quoted fields, with spaces around unquoted fields and after a closing
  // quote.
  const char* const oblici[] = {
      "\xEF\xBB\xBFStup;Kombinacija;VEd;Mx;My\r\nA;K1;700.5;10;-5\r\nA;K2;600;0;0\r\nB;K1;300;10;0\r\n",
      "Stup,Kombinacija,VEd,Mx,My\nA,K1,700.5,10,-5\nA,K2,600,0,0\n\nB,K1,+300,10,0",
      "Stup\tKombinacija\tVEd\tMx\tMy\nA\tK1\t700,5\t10\t-5\nA\tK2\t600\t0\t0\nB\tK1\t300\t10\t0\n",
      "My;VEd;stup;Kombinacija;Mx\n-5;700,5;A;K1;10\n0;600;A;K2;0\n0;300;B;K1;10\n",
      "Stup,Kombinacija,VEd,Mx,My\n\"A\",\"K1\",\"700,5\",10,-5\n A , K2 ,600,0,0\nB,\"K1\" ,300,10,0\n",
  };
  for (const char* t : oblici) EXPECT_EQ(Opis(ProcitajReakcije(t, "t")), ocekivano) << t;
  // A doubled quote inside a quoted field becomes one quote. A comma inside quotes stays part of
  // the name even though the comma is the separator.
  EXPECT_EQ(ProcitajReakcije("Stup,Kombinacija,VEd\nA,\"1,35G \"\"Q\"\"\",5\n", "t")
                .Stupci[0].Kombinacije[0].Naziv,
            "1,35G \"Q\"");
  // A header with no Mx and My columns is accepted. ImaMomente is then false and both moments read
  // as 0.
  const TReakcije bezMomenata = ProcitajReakcije("VEd;Kombinacija;Stup\n500;G;S9\n", "t");
  EXPECT_FALSE(bezMomenata.ImaMomente);
  EXPECT_EQ(Opis(bezMomenata), "S9|G|500.000000|0.000000|0.000000\n");
}

TEST(Reakcije, LosRedakImenujeRedakINistaNeVraca) {
  const std::pair<const char*, const char*> slucajevi[] = {
      {"", "\"t.csv\": datoteka je prazna."},
      {"Stup;Kombinacija;VEd\n", "tablica nema redaka s reakcijama."},
      {"Stup;Kombinacija;Mx\nA;K;1\n", "redak 1: zaglavlje nema stupac VEd"},
      {"Stup;Kombinacija;VEd;Mz\n", "redak 1: nepoznat stupac \"Mz\""},
      {"Stup;Kombinacija;VEd;VEd\n", "redak 1: stupac VEd je naveden dvaput."},
      {"Stup;Kombinacija;VEd;Mx\nA;K1;700;0\nA;K2;700\n", "redak 3: nedostaje polje Mx."},
      {"Stup;Kombinacija;VEd\nA;K1;700\n;K2;700\n", "redak 3: nedostaje polje Stup."},
      {"Stup;Kombinacija;VEd\nA;K1;7OO\n", "redak 2: polje VEd nije broj: \"7OO\"."},
      {"Stup;Kombinacija;VEd;Mx\nA;K1;700;nan\n", "redak 2: polje Mx nije broj"},
      {"Stup;Kombinacija;VEd\nA;K1;1e999\n", "redak 2: polje VEd nije broj"},
      {"Stup,Kombinacija,VEd,Mx\nA,K1,700,1,5\n", "redak 2: redak ima 5 polja, a zaglavlje 4."},
      {"Stup;Kombinacija;VEd\nA;K1;700\n\nA;K2;0\n", "redak 4: VEd mora biti veći od 0."},
      {"Stup;Kombinacija;VEd\nA;K1;700\nB;K1;5\nA;K1;600\n",
       "redak 4: kombinacija \"K1\" stupa \"A\" već je zadana u retku 2."},
      {"Stup;Kombinacija;VEd\nA;\"K1;700\n", "redak 2: navodnici nisu zatvoreni."},
      {"Stup;Kombinacija;VEd\nA;\"K\"1;700\n", "redak 2: navodnici nisu zatvoreni."},
      // one decimal separator per file
      {"Stup;Kombinacija;VEd\nS1;K;810,5\nS2;K;1.234\n",
       "redak 3: polje VEd \"1.234\" ima decimalnu točku, a raniji brojevi decimalni zarez (redak 2: "
       "\"810,5\"); datoteka smije imati samo jedan decimalni znak (\"1.234\": tisućice?)."},
      {"Stup;Kombinacija;VEd\nS1;K;810,5\nS2;K;\"1.400\"\n", "redak 3: polje VEd \"1.400\" ima decimalnu"},
      {"Stup;Kombinacija;VEd;Mx\nS1;K;700.5;0\nS2;K;700;2,5\n",
       "redak 3: polje Mx \"2,5\" ima decimalni zarez, a raniji brojevi decimalnu točku (redak 2"},
      // Windows-1250 from Excel
      {"Stup;Kombinacija;VEd\nS1;K;700\n\xC8" "1;K;700\n",
       "redak 3: tekst nije u kodiranju UTF-8; spremite tablicu kao CSV UTF-8"},
      {"\xEF\xBB\xBFStup;Kombinacija;VEd\nS\xED\xA0\x80;K;700\n", "redak 2: tekst nije u kodiranju UTF-8"},
      {"Stup;Kombinacija;VEd\nS1;K;700\ns1;K;600\n",
       "redak 3: oznaka stupa \"s1\" razlikuje se od oznake \"S1\" iz retka 2 samo u velikim i malim "
       "slovima ili nevidljivim znakovima"},
  };
  // Only runtime_error is caught, so any other exception type escapes and fails the test.
  for (const auto& [tekst, dio] : slucajevi) {
    try {
      ProcitajReakcije(tekst, "t.csv");
      ADD_FAILURE() << "prihvaćeno: " << tekst;
    } catch (const std::runtime_error& e) {
      const std::string poruka = e.what();
      EXPECT_EQ(poruka.find("Tablica reakcija \"t.csv\""), 0u) << poruka;
      EXPECT_NE(poruka.find(dio), std::string::npos) << poruka;
    }
  }
  // Both a missing file and a directory passed as a path must throw.
  EXPECT_THROW(UcitajReakcije(ZV_SOURCE_DIR "/examples/nema.csv"), std::runtime_error);
  EXPECT_THROW(UcitajReakcije(ZV_SOURCE_DIR "/examples"), std::runtime_error);
}

// S2 already exists and is not in first place; X is not in the table. S1 and S3 come from the
// table and are new, so the returned count of added columns is 2.
TEST(Reakcije, PostojeciStupDobivaKombinacijeNoviDobivaZadano) {
  TUlaz s2 = ZadaniUlaz();
  s2.Oznaka = "S2";
  s2.h = 300;
  TUlaz x = ZadaniUlaz();
  x.Oznaka = "X";
  x.Kombinacije = {{"stara", 100, 0, 0}};
  std::vector<TUlaz> stupci = {x, s2};
  // The existing S2 keeps its own fields (h = 300) and takes the table's three combinations. The
  // new columns are appended in table order with ZadaniUlaz defaults.
  EXPECT_EQ(PrimijeniReakcije(stupci, UcitajReakcije(Primjer)), 2);
  ASSERT_EQ(stupci.size(), 4u);
  EXPECT_EQ(stupci[0].Kombinacije.size(), 1u);  // not in the table: untouched
  EXPECT_EQ(stupci[1].h, 300);
  EXPECT_EQ(stupci[1].Kombinacije.size(), 3u);
  EXPECT_EQ(stupci[1].Kombinacije[1].Mx, -110);
  EXPECT_EQ(stupci[2].Oznaka, "S1");
  EXPECT_EQ(stupci[3].Oznaka, "S3");
  EXPECT_EQ(stupci[3].h, ZadaniUlaz().h);
  EXPECT_EQ(stupci[3].BetaNacin, bnIzMomenata);  // the table has moments
  // When the table has no moment columns, a new column keeps the default BetaNacin instead of
  // bnIzMomenata.
  std::vector<TUlaz> bez;
  PrimijeniReakcije(bez, ProcitajReakcije("Stup;Kombinacija;VEd\nA;K;5\n", "t"));
  EXPECT_EQ(bez.at(0).BetaNacin, ZadaniUlaz().BetaNacin);
}

// A label is the same column trimmed, quoted or not, and in NFC; one that only
// looks like an existing label is an error naming both, and nothing changes.
TEST(Reakcije, OznakeSeUsporeduju) {
  // In the table, "S1 " (quoted) and " S1" followed by a no-break space both trim to S1, so S1
  // gets two combinations. The decomposed C with a combining caron matches Č1 after NFC, so Č1
  // gets one. S9 is the only new label, which gives a return value of 1 and novi = {"S9"}.
  TUlaz s1 = ZadaniUlaz(), c1 = ZadaniUlaz();
  s1.Oznaka = "S1";
  c1.Oznaka = "\u010C1";  // Č1 as one letter
  const std::vector<TUlaz> projekt = {s1, c1};
  std::vector<TUlaz> stupci = projekt;
  std::vector<std::string> novi;
  const std::string tablica =
      "Stup;Kombinacija;VEd\n\"S1 \";K1;700\n S1\u00A0;K2;710\nC\u030C1;K1;600\n\"S9\";K1;500\n";
  EXPECT_EQ(PrimijeniReakcije(stupci, ProcitajReakcije(tablica, "t.csv"), &novi), 1);
  ASSERT_EQ(stupci.size(), 3u);
  EXPECT_EQ(stupci[0].Kombinacije.size(), 2u);
  EXPECT_EQ(stupci[1].Kombinacije.size(), 1u);
  EXPECT_EQ(novi, std::vector<std::string>{"S9"});

  const std::pair<const char*, const char*> slicni[] = {
      {"s1", "\"s1\""},
      {"S1\u200B", "\"S1\u200B\""},
      {"\uFF331", "\"\uFF331\""},
      {"\u010D1", "\"\u010D1\""},
  };
  for (const auto& [oznaka, navedena] : slicni) {
    stupci = projekt;
    try {
      PrimijeniReakcije(stupci,
                        ProcitajReakcije("Stup;Kombinacija;VEd\nS2;K;5\n" + std::string(oznaka) + ";K;5\n", "t.csv"));
      ADD_FAILURE() << "prihvaćeno: " << oznaka;
    } catch (const std::runtime_error& e) {
      const std::string poruka = e.what();
      EXPECT_EQ(poruka.find("Tablica reakcija \"t.csv\", redak 3: oznaka stupa " + std::string(navedena) +
                            " razlikuje se od stupa \""),
                0u)
          << poruka;
    }
    EXPECT_EQ(stupci.size(), 2u);
    EXPECT_TRUE(stupci[0].Kombinacije.empty());
  }
}

// 40 columns x 12 combinations in one step; every column calculates with a governing one.
TEST(Reakcije, CetrdesetStupovaDvanaestKombinacija) {
  // The loop builds 480 rows. VEd is 300 + 7s + 11k with ",5" added, so for s = 1 and k = 1 it is
  // "318,5"; every value stays positive. Mx = (s·k) % 90 − 45 lies in −45..44 and My = (s + 3k) %
  // 70 − 35 lies in −35..34. For s = 40 and k = 12 the row gives 712,5, −15 and −11.
  std::string t = "Stup;Kombinacija;VEd;Mx;My\r\n";
  for (int s = 1; s <= 40; ++s)
    for (int k = 1; k <= 12; ++k)
      t += "S" + std::to_string(s) + ";ULS" + std::to_string(k) + ";" +
           std::to_string(300 + 7 * s + 11 * k) + ",5;" + std::to_string((s * k) % 90 - 45) +
           ";" + std::to_string((s + 3 * k) % 70 - 35) + "\r\n";
  std::vector<TUlaz> stupci;
  // stupci starts empty, so all 40 columns are added and counted.
  EXPECT_EQ(PrimijeniReakcije(stupci, ProcitajReakcije(t, "t")), 40);
  ASSERT_EQ(stupci.size(), 40u);
  for (const TUlaz& u : stupci) {
    ASSERT_EQ(u.Kombinacije.size(), 12u);
    TRez r;
    ProracunajKombinacije(u, r);
    ASSERT_TRUE(r.Izracunato) << u.Oznaka << ": " << r.Greske;
    EXPECT_GE(r.Mjerodavna, 0);
  }
}

}  // namespace
