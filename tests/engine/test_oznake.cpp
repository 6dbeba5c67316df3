#include <gtest/gtest.h>

#include <string>

#include "engine/tekst/oznake.h"
#include "engine/tekst/utf8.h"

namespace {

TEST(Oznake, Nfc) {
  const std::pair<std::string, std::string> slucajevi[] = {
      {"C\u030C1", "\u010C1"},                     // Č
      {"Z\u030Cuti s\u030Cah", "\u017Duti \u0161ah"},  // Ž, š
      {"c\u0301", "\u0107"},                       // ć
      {"\u0110\u0111", "\u0110\u0111"},            // Đ đ have no decomposition
      {"a\u0323\u0302", "\u1EAD"},                 // ậ: marks in either order
      {"a\u0302\u0323", "\u1EAD"},
      {"\u0418\u0306", "\u0419"},                  // Й
      {"\u03B1\u0301", "\u03AC"},                  // ά
      {"x\u030C", "x\u030C"},                      // no such letter: kept
      {"\u030CA", "\u030CA"},                      // a mark before any letter
      {"S1", "S1"},
  };
  for (const auto& [ulaz, nfc] : slucajevi) EXPECT_EQ(Nfc(ulaz), nfc) << ulaz;
}

TEST(Oznake, ObrezivanjeIKljucSlicnosti) {
  EXPECT_EQ(ObreziRazmake(" \t\u00A0S 1\u2003 "), "S 1");
  EXPECT_EQ(ObreziRazmake("\u200BS1"), "\u200BS1");  // zero width is not white space
  EXPECT_EQ(ObreziRazmake(" \u00A0 "), "");
  EXPECT_EQ(NormiranaOznaka(" C\u030C1 "), "\u010C1");
  const std::string s1 = KljucSlicnosti("S1");
  for (const char* slican : {"s1", "S\u200B1", "\uFF331", "\u00ADS1\uFEFF", "S1\u200E"})
    EXPECT_EQ(KljucSlicnosti(slican), s1) << slican;
  EXPECT_EQ(KljucSlicnosti("\u010C1"), KljucSlicnosti("\u010D1"));
  EXPECT_EQ(KljucSlicnosti("\u0110"), KljucSlicnosti("\u0111"));
  EXPECT_NE(KljucSlicnosti("\u010C1"), KljucSlicnosti("C1"));  // a letter of its own
  EXPECT_NE(KljucSlicnosti("S1"), KljucSlicnosti("S2"));
}

TEST(Oznake, NeispravanUtf8) {
  const std::pair<std::string, std::optional<std::size_t>> slucajevi[] = {
      {"S1 \u010C \u20AC \U0001F600", std::nullopt},
      {"ab\xC8" "1", 2},         // Windows-1250 Č
      {"\xC0\x80", 0},           // overlong
      {"a\xE0\x80\x80", 1},      // overlong
      {"\xED\xA0\x80", 0},       // surrogate
      {"\xF4\x90\x80\x80", 0},   // beyond U+10FFFF
      {"xy\xE2\x82", 2},         // cut short
      {"\xFF\xFE", 0},           // UTF-16 BOM
      {"\x80", 0},
  };
  for (const auto& [tekst, mjesto] : slucajevi) {
    EXPECT_EQ(NeispravanUtf8(tekst), mjesto) << tekst;
    // read a character at a time, the first bad byte is where U+FFFD comes
    std::optional<std::size_t> prvi;
    std::u32string znakovi;
    for (std::size_t i = 0; i < tekst.size();) {
      const std::size_t prije = i;
      znakovi += SljedeciZnakUtf8(tekst, i);
      ASSERT_GT(i, prije);
      if (!prvi && znakovi.back() == U'\uFFFD') prvi = prije;
    }
    EXPECT_EQ(prvi, mjesto) << tekst;
  }
  std::size_t i = 0;
  EXPECT_EQ(SljedeciZnakUtf8("\U0001F600", i), U'\U0001F600');
  EXPECT_EQ(i, 4u);
}

}  // namespace
