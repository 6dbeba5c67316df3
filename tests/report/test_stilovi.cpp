/*
 * Checks the report's styles part and footer part by comparing each builder's output with the
 * exact expected WordprocessingML, then passing each part to ZV_OCEKUJ_VALJAN_DIO. The styles test
 * also counts style entries, so its structural rules are stated apart from the long literal. Broj
 * is the counting helper the styles test uses.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/stilovi.h"
#include "xml_provjera.h"

namespace {

// Counts occurrences of Uzorak in Tekst. The search restarts one character past each match, so
// overlapping matches count: Broj("aaa", "aa") is 2. An empty Uzorak matches at every position,
// giving Tekst.size() + 1.
std::size_t Broj(const std::string& Tekst, const std::string& Uzorak) {
  std::size_t n = 0;
  for (std::size_t i = Tekst.find(Uzorak); i != std::string::npos; i = Tekst.find(Uzorak, i + 1)) ++n;
  return n;
}

}  // namespace

// StilXml always adds basedOn Normal, next Normal and qFormat. Its third argument is placed
// verbatim after them, just before the closing tag.
TEST(Stilovi, StilXml) {
  EXPECT_EQ(StilXml("Caption", "caption", "<w:pPr/>"),
            "<w:style w:type=\"paragraph\" w:styleId=\"Caption\"><w:name w:val=\"caption\"/>"
            "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr/></w:style>");
}

TEST(Stilovi, StilskiList) {
  const std::string S = StiloviXml();
  // w:sz counts half-points, so the default 21 is 10,5 pt, the size the column-width test measures
  // with. Likewise, Title's 40 is 20 pt and Caption's 19 is 9,5 pt.
  EXPECT_EQ(S,
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
            "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
            "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:cs=\"Calibri\"/>"
            "<w:sz w:val=\"21\"/><w:lang w:val=\"hr-HR\"/></w:rPr></w:rPrDefault>"
            "<w:pPrDefault><w:pPr><w:spacing w:after=\"100\" w:line=\"264\" w:lineRule=\"auto\"/></w:pPr>"
            "</w:pPrDefault></w:docDefaults>"
            "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
            "<w:qFormat/></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Title\"><w:name w:val=\"Title\"/><w:basedOn w:val=\"Normal\"/>"
            "<w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:after=\"60\"/></w:pPr>"
            "<w:rPr><w:b/><w:color w:val=\"1F3A5F\"/><w:sz w:val=\"40\"/></w:rPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
            "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>"
            "<w:pPr><w:keepNext/><w:spacing w:before=\"280\" w:after=\"100\"/><w:outlineLvl w:val=\"0\"/></w:pPr>"
            "<w:rPr><w:b/><w:color w:val=\"1F3A5F\"/><w:sz w:val=\"27\"/></w:rPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"
            "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>"
            "<w:pPr><w:keepNext/><w:spacing w:before=\"180\" w:after=\"60\"/><w:outlineLvl w:val=\"1\"/></w:pPr>"
            "<w:rPr><w:b/><w:color w:val=\"1F3A5F\"/><w:sz w:val=\"23\"/></w:rPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Caption\"><w:name w:val=\"caption\"/>"
            "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>"
            "<w:pPr><w:spacing w:before=\"60\" w:after=\"200\"/><w:jc w:val=\"center\"/></w:pPr>"
            "<w:rPr><w:i/><w:color w:val=\"555555\"/><w:sz w:val=\"19\"/></w:rPr></w:style>"
            "</w:styles>");
  // The counts restate what the literal fixes: five styles, with only Normal marked default. The
  // other four are each based on Normal and followed by it.
  EXPECT_EQ(Broj(S, "<w:style "), 5u);
  EXPECT_EQ(Broj(S, "w:default="), 1u);
  EXPECT_EQ(Broj(S, "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/>"), 4u);
  ZV_OCEKUJ_VALJAN_DIO(S);
}

TEST(Stilovi, Podnozje) {
  const std::string P = PodnozjeXml();
  // PAGE and NUMPAGES are simple fields whose stored result is "1" until the reading application
  // updates them. Each run repeats the same grey 9 pt formatting, because a run inside a field
  // does not inherit it from its neighbours.
  EXPECT_EQ(P,
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
            "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
            "<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr>"
            "<w:r><w:rPr><w:color w:val=\"666666\"/><w:sz w:val=\"18\"/></w:rPr>"
            "<w:t xml:space=\"preserve\">Zelvarinta  |  Stranica </w:t></w:r>"
            "<w:fldSimple w:instr=\" PAGE \"><w:r><w:rPr><w:color w:val=\"666666\"/><w:sz w:val=\"18\"/></w:rPr>"
            "<w:t>1</w:t></w:r></w:fldSimple>"
            "<w:r><w:rPr><w:color w:val=\"666666\"/><w:sz w:val=\"18\"/></w:rPr>"
            "<w:t xml:space=\"preserve\"> od </w:t></w:r>"
            "<w:fldSimple w:instr=\" NUMPAGES \"><w:r><w:rPr><w:color w:val=\"666666\"/><w:sz w:val=\"18\"/></w:rPr>"
            "<w:t>1</w:t></w:r></w:fldSimple></w:p></w:ftr>");
  ZV_OCEKUJ_VALJAN_DIO(P);
}
