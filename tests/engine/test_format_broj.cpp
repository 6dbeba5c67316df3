#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "engine/tekst/format_broj.h"

namespace {

struct Slucaj {
  double Vrijednost;
  int Decimala;
  const char* Tekst;
};

}  // namespace

TEST(FormatBroj, RoundsHalvesAwayFromZeroOnTheDecimalValue) {
  const Slucaj slucajevi[] = {
      {160.5, 0, "161"},       // 0,75 d for d = 214
      {2.5, 0, "3"},           {-2.5, 0, "-3"},
      {0.5, 0, "1"},           {0.125, 2, "0,13"},   // exact in binary, a true half
      {0.05, 1, "0,1"},        {1.005, 2, "1,00"},   // 1.00499999999999989... below the half
      {99.5, 0, "100"},        {0.96, 1, "1,0"},     // carry into a new digit
      {9.9996, 3, "10,000"},   {211, 1, "211,0"},
      {1234.5, 1, "1234,5"},   {7, 0, "7"},
      {0.02, 5, "0,02000"},    {0.006, 5, "0,00600"},
      {0.0004, 3, "0,000"},    {0.0005, 3, "0,001"},
      {1e-300, 5, "0,00000"},  {5e-324, 2, "0,00"},
  };
  for (const Slucaj& s : slucajevi)
    EXPECT_EQ(FormatBroj(s.Vrijednost, s.Decimala), s.Tekst)
        << s.Vrijednost << " / " << s.Decimala;
}

TEST(FormatBroj, ZeroHasNoSign) {
  EXPECT_EQ(FormatBroj(-0.04, 1), "0,0");
  EXPECT_EQ(FormatBroj(-0.0, 0), "0");
  EXPECT_EQ(FormatBroj(-0.4, 0), "0");
  EXPECT_EQ(FormatBroj(-1e-20, 3), "0,000");
  EXPECT_EQ(FormatBroj(-0.05, 1), "-0,1");
}

TEST(FormatBroj, LargeValuesKeepEveryDigit) {
  EXPECT_EQ(FormatBroj(123456789012345.0, 0), "123456789012345");
  EXPECT_EQ(FormatBroj(1e20, 2), "100000000000000000000,00");
  EXPECT_EQ(FormatBroj(-4294967296.5, 0), "-4294967297");
  // Beyond 18 significant digits the text is the 18-digit expansion padded with zeros.
  const std::string najveci = FormatBroj(DBL_MAX, 5);
  EXPECT_EQ(najveci.size(), 309u + 6);
  EXPECT_EQ(najveci.substr(0, 18), "179769313486231571");
  EXPECT_EQ(najveci.substr(18, 291), std::string(291, '0'));
  EXPECT_EQ(najveci.substr(309), ",00000");
}

TEST(FormatBroj, OutOfRangeArgumentsAreSafe) {
  EXPECT_EQ(FormatBroj(std::nan(""), 2), "NAN");
  EXPECT_EQ(FormatBroj(std::numeric_limits<double>::infinity(), 0), "INF");
  EXPECT_EQ(FormatBroj(-std::numeric_limits<double>::infinity(), 0), "-INF");
  EXPECT_EQ(FormatBroj(2.5, -3), "3");  // negative decimals count as none
  EXPECT_EQ(FormatBroj(1.0 / 3, 1000).size(), 2u + 20);
}

// The window runs under the user's locale; a Croatian or German one writes a
// decimal comma in printf, which must not leak into the digits.
TEST(FormatBroj, IgnoresTheNumericLocale) {
  const char* stari = std::setlocale(LC_NUMERIC, nullptr);
  const std::string sacuvan = stari ? stari : "C";
  bool postavljen = false;
  for (const char* ime : {"hr_HR.UTF-8", "hr_HR.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_NUMERIC, ime)) {
      postavljen = true;
      break;
    }
  if (!postavljen) GTEST_SKIP() << "no locale with a decimal comma is installed";
  const std::string a = FormatBroj(160.5, 0), b = FormatBroj(0.125, 2), c = FormatBroj(-2.5, 1);
  std::setlocale(LC_NUMERIC, sacuvan.c_str());
  EXPECT_EQ(a, "161");
  EXPECT_EQ(b, "0,13");
  EXPECT_EQ(c, "-2,5");
}
