/*
 * Tests the text layer that all builders rest on: the UTF-8 conversion, XmlTekst escaping of user
 * text, runs, and paragraphs that append to Tijelo. XmlTekst escapes markup characters and lets
 * through only complete numeric references to characters XML 1.0 allows. It drops control
 * characters and byte sequences that are not well-formed UTF-8, so any label still gives a
 * document that parses and validates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/xml_tekst.h"
#include "xml_provjera.h"

using zvtest::TijeloTest;

TEST(XmlTekst, Zaglavlje) {
  EXPECT_EQ(XmlZaglavlje(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
}

// UUtf8 only converts the encoding and leaves "<", "&" and ">" as they are; escaping is left to
// XmlTekst.
TEST(XmlTekst, Utf8PropustaHrvatskaSlovaIStupanj) {
  const std::string Slova = "čćđšž ČĆĐŠŽ °";
  EXPECT_EQ(UUtf8(Slova),
            "\xC4\x8D\xC4\x87\xC4\x91\xC5\xA1\xC5\xBE \xC4\x8C\xC4\x86\xC4\x90\xC5\xA0\xC5\xBD \xC2\xB0");
  EXPECT_EQ(UUtf8("abc <&>"), "abc <&>");
  EXPECT_EQ(UUtf8(""), "");
}

TEST(XmlTekst, Zamjene) {
  struct Slucaj {
    std::string Ulaz, Izlaz;
  };
  // "&" starts a kept reference only for &#digits; or a lowercase &#x with hex digits and a
  // semicolon. The number must be a character XML 1.0 allows: tab, LF and CR pass, 0, other
  // controls, surrogates, FFFE/FFFF and anything above 1114111 do not. An overlong number is
  // rejected while leading zeros are fine, and "&amp;" itself is escaped again. The double quote
  // is escaped and the apostrophe is not.
  const std::vector<Slucaj> Slucajevi = {
      {"a&b", "a&amp;b"},
      {"&#947;", "&#947;"},
      {"x &#947; y &#216;16", "x &#947; y &#216;16"},
      {"kraj&", "kraj&amp;"},
      {"<a>", "&lt;a&gt;"},
      {"\"navodnici\"", "&quot;navodnici&quot;"},
      {"Tomin stup'", "Tomin stup'"},
      {"čćđšž°", "čćđšž°"},
      {"", ""},
      // Only a complete reference to a character XML allows passes.
      {"&#x3B3;&#x3b3;", "&#x3B3;&#x3b3;"},
      {"&#X3B3;", "&amp;#X3B3;"},
      {"&#;", "&amp;#;"},
      {"&#x;", "&amp;#x;"},
      {"&#12", "&amp;#12"},
      {"&#", "&amp;#"},
      {"&#12a;", "&amp;#12a;"},
      {"&#0;", "&amp;#0;"},
      {"&#1;&#x1F;", "&amp;#1;&amp;#x1F;"},
      {"&#9;&#10;&#13;", "&#9;&#10;&#13;"},
      {"&#55296;&#xD800;", "&amp;#55296;&amp;#xD800;"},
      {"&#65534;&#xFFFF;", "&amp;#65534;&amp;#xFFFF;"},
      {"&#1114111;", "&#1114111;"},
      {"&#1114112;&#x110000;", "&amp;#1114112;&amp;#x110000;"},
      {"&#99999999999999999999999;", "&amp;#99999999999999999999999;"},
      {"&#x00000000000000041;", "&#x00000000000000041;"},
      {"&&#947;", "&amp;&#947;"},
      {"&amp;", "&amp;amp;"},
      // Characters XML 1.0 forbids are left out; tab, LF and CR stay.
      {"a\x01" "b\x1F" "c\td\ne\rf", "abc\td\ne\rf"},
      {std::string("a\0b", 3), "ab"},
      {"\x7F", "\x7F"},
      {"x\xC4y", "xy"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF", ""},
      {"\xED\xA0\x80", ""},
      {"\xC0\xAF", ""},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  // The input is printed with each failure so the failing case can be told apart.
  for (const Slucaj& s : Slucajevi) EXPECT_EQ(XmlTekst(s.Ulaz), s.Izlaz) << "ulaz: " << s.Ulaz;
}

TEST(XmlTekst, Runovi) {
  // Every run carries xml:space="preserve", so leading and trailing spaces survive in Word.
  EXPECT_EQ(WRun("Stup"), "<w:r><w:t xml:space=\"preserve\">Stup</w:t></w:r>");
  EXPECT_EQ(WRun(""), "<w:r><w:t xml:space=\"preserve\"></w:t></w:r>");
  EXPECT_EQ(WRun(" a & <b> "), "<w:r><w:t xml:space=\"preserve\"> a &amp; &lt;b&gt; </w:t></w:r>");
  EXPECT_EQ(WRunB("Stup: "), "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Stup: </w:t></w:r>");
  EXPECT_EQ(WRunB(""), "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\"></w:t></w:r>");
}

TEST_F(TijeloTest, OdlomciSeDodajuTijelu) {
  // With an empty style name WOdlomak writes no w:pPr at all.
  WOdlomak(WRunB("Datum: ") + WRun("05.03.2024."), "");
  EXPECT_EQ(Tijelo,
            "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Datum: </w:t></w:r>"
            "<w:r><w:t xml:space=\"preserve\">05.03.2024.</w:t></w:r></w:p>");
  Tijelo.clear();
  WOdlomak(WRun("Naslov"), "Title");
  WNaslov1("1. Ulazni podaci");
  WNaslov2("8.2 Razmaci");
  WTekst("Armatura & beton");
  // An empty paragraph is still written as a complete w:p.
  WOdlomak("", "");
  EXPECT_EQ(Tijelo,
            "<w:p><w:pPr><w:pStyle w:val=\"Title\"/></w:pPr><w:r><w:t xml:space=\"preserve\">Naslov</w:t></w:r></w:p>"
            "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>"
            "<w:r><w:t xml:space=\"preserve\">1. Ulazni podaci</w:t></w:r></w:p>"
            "<w:p><w:pPr><w:pStyle w:val=\"Heading2\"/></w:pPr>"
            "<w:r><w:t xml:space=\"preserve\">8.2 Razmaci</w:t></w:r></w:p>"
            "<w:p><w:r><w:t xml:space=\"preserve\">Armatura &amp; beton</w:t></w:r></w:p>"
            "<w:p></w:p>");
}

// Labels typed by a user: whatever they hold, the document stays readable and
// a complete reference shows as its character.
TEST_F(TijeloTest, NeprijateljskeOznakeDajuValjanDokument) {
  // One label combines every hostile case from the Zamjene table above.
  const std::string Oznaka = "S&1 <\"A\"> &#269;&#x161; &#0; &#x1; &#; &#12 &amp\x01\x02\x0B\x1F\xC4 '&";
  WOdlomak(WRunB("Stup: ") + WRun(Oznaka), "");
  WNaslov1(Oznaka);
  WNaslov2(Oznaka);
  WTekst(Oznaka);
  const std::vector<std::string> Redovi = zvtest::CitljiviRedovi(Tijelo);
  // CitljiviRedovi gives one entry for each of the four paragraphs, and none of them is empty.
  ASSERT_EQ(Redovi.size(), 4u);
  // The two complete references show as their characters. The invalid ones stay as literal text
  // because their "&" was escaped, and the control bytes and the stray lead byte are gone.
  const std::string Vidljivo = "S&1 <\"A\"> čš &#0; &#x1; &#; &#12 &amp '&";
  EXPECT_EQ(Redovi[0], "Stup: " + Vidljivo);
  EXPECT_EQ(Redovi[3], Vidljivo);
  ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);
}
