/*
 * Checks that OblikImenice picks a noun's form from a count, first against a table of counts for
 * ImKrak and ImRed, then across 1 to 25 against a rule for ImOpseg, ImKomad and ImKrak;
 * BrojIImenica joins the number and its form.
 */
#include <gtest/gtest.h>

#include "engine/tekst/sklonidba.h"

TEST(Sklonidba, KrakOpsegRedKomad) {
  struct Slucaj {
    long long n;
    const char* Krak;
    const char* Red;
  };
  // Counts ending in 11 to 14 (11, 12, 14, 111, 112) and 0 take the plural form, even though they
  // end in 1 to 4.
  const Slucaj slucajevi[] = {
      {1, "krak", "red"},       {2, "kraka", "reda"},     {4, "kraka", "reda"},
      {5, "krakova", "redova"}, {11, "krakova", "redova"}, {12, "krakova", "redova"},
      {14, "krakova", "redova"}, {20, "krakova", "redova"}, {21, "krak", "red"},
      {22, "kraka", "reda"},    {25, "krakova", "redova"}, {101, "krak", "red"},
      {111, "krakova", "redova"}, {112, "krakova", "redova"}, {0, "krakova", "redova"},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.n);
    EXPECT_STREQ(OblikImenice(s.n, ImKrak), s.Krak);
    EXPECT_STREQ(OblikImenice(s.n, ImRed), s.Red);
  }
  for (long long n = 1; n <= 25; ++n) {
    const bool jednina = n == 1 || n == 21;
    const bool paukal = (n >= 2 && n <= 4) || (n >= 22 && n <= 24);
    // ImOpseg and ImKomad have only two forms here: 2 to 4 give "opsega", the same as 5 and
    // beyond.
    EXPECT_STREQ(OblikImenice(n, ImOpseg), jednina ? "opseg" : "opsega") << n;
    EXPECT_STREQ(OblikImenice(n, ImKomad), jednina ? "komad" : "komada") << n;
    EXPECT_STREQ(OblikImenice(n, ImKrak), jednina ? "krak" : paukal ? "kraka" : "krakova") << n;
  }
  EXPECT_EQ(BrojIImenica(22, ImKrak), "22 kraka");
  EXPECT_EQ(BrojIImenica(3, ImOpseg), "3 opsega");
}
