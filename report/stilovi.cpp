/*
 * Builds the fixed XML parts of the report as strings: the style sheet, the page footer and a page
 * header. StilXml wraps one style's properties so that each custom style inherits from Normal and
 * returns to it. StiloviXml chains the defaults, Normal and four such styles. Each part starts
 * with XmlZaglavlje's declaration and declares only the w prefix, so any markup placed in it may
 * use no other prefix.
 */
#include "report/stilovi.h"

#include "report/xml_tekst.h"

namespace {

const char* const NsW = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// Grey 9 pt of the page number line.
const char* const SivoSitno = "<w:rPr><w:color w:val=\"666666\"/><w:sz w:val=\"18\"/></w:rPr>";

}  // namespace

// Id and Ime are escaped because they land in attribute values, but Svojstva goes in raw and must
// already be well-formed w:pPr and w:rPr markup, in that order.
std::string StilXml(const std::string& Id, const std::string& Ime, const std::string& Svojstva) {
  return "<w:style w:type=\"paragraph\" w:styleId=\"" + XmlTekst(Id) + "\"><w:name w:val=\"" + XmlTekst(Ime) +
         "\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>" + Svojstva + "</w:style>";
}

std::string StiloviXml() {
  std::string S = XmlZaglavlje() + "<w:styles " + NsW + ">";
  // These defaults are 10.5 pt text and 100 twips after each paragraph, with a line of 264/240, or
  // 1.1 times single. VisinaOdlomka assumes the same numbers when a paragraph states none, so the
  // two must change together.
  S += "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:cs=\"Calibri\"/>"
       "<w:sz w:val=\"21\"/><w:lang w:val=\"hr-HR\"/></w:rPr></w:rPrDefault>"
       "<w:pPrDefault><w:pPr><w:spacing w:after=\"100\" w:line=\"264\" w:lineRule=\"auto\"/></w:pPr>"
       "</w:pPrDefault></w:docDefaults>";
  S += "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
       "<w:qFormat/></w:style>";
  // The sizes and spacings of these four styles are copied in StilOdlomka for height estimates; a
  // change here needs the same change there.
  S += StilXml("Title", "Title",
               "<w:pPr><w:keepNext/><w:spacing w:after=\"60\"/></w:pPr>"
               "<w:rPr><w:b/><w:color w:val=\"1F3A5F\"/><w:sz w:val=\"40\"/></w:rPr>");
  S += StilXml("Heading1", "heading 1",
               "<w:pPr><w:keepNext/><w:spacing w:before=\"280\" w:after=\"100\"/><w:outlineLvl w:val=\"0\"/></w:pPr>"
               "<w:rPr><w:b/><w:color w:val=\"1F3A5F\"/><w:sz w:val=\"27\"/></w:rPr>");
  S += StilXml("Heading2", "heading 2",
               "<w:pPr><w:keepNext/><w:spacing w:before=\"180\" w:after=\"60\"/><w:outlineLvl w:val=\"1\"/></w:pPr>"
               "<w:rPr><w:b/><w:color w:val=\"1F3A5F\"/><w:sz w:val=\"23\"/></w:rPr>");
  S += StilXml("Caption", "caption",
               "<w:pPr><w:spacing w:before=\"60\" w:after=\"200\"/><w:jc w:val=\"center\"/></w:pPr>"
               "<w:rPr><w:i/><w:color w:val=\"555555\"/><w:sz w:val=\"19\"/></w:rPr>");
  S += "</w:styles>";
  return S;
}

// The PAGE and NUMPAGES fields hold a cached 1 until the fields are updated.
std::string PodnozjeXml() {
  return XmlZaglavlje() + "<w:ftr " + NsW + "><w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:r>" + SivoSitno +
         "<w:t xml:space=\"preserve\">Zelvarinta  |  Stranica </w:t></w:r>"
         "<w:fldSimple w:instr=\" PAGE \"><w:r>" + SivoSitno + "<w:t>1</w:t></w:r></w:fldSimple><w:r>" +
         SivoSitno + "<w:t xml:space=\"preserve\"> od </w:t></w:r>"
         "<w:fldSimple w:instr=\" NUMPAGES \"><w:r>" + SivoSitno + "<w:t>1</w:t></w:r></w:fldSimple></w:p></w:ftr>";
}

// The right tab at 9070 twips equals the full text width used by FormulaRed, so Desno ends at the
// right margin.
std::string ZaglavljeXml(const std::string& Lijevo, const std::string& Desno) {
  // the right text at the right margin, a thin line under both
  return XmlZaglavlje() + "<w:hdr " + NsW +
         "><w:p><w:pPr><w:pBdr><w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"1\" "
         "w:color=\"999999\"/></w:pBdr><w:tabs><w:tab w:val=\"right\" w:pos=\"9070\"/></w:tabs>"
         "<w:spacing w:after=\"0\"/></w:pPr><w:r>" + SivoSitno + "<w:t xml:space=\"preserve\">" +
         XmlTekst(Lijevo) + "</w:t></w:r><w:r>" + SivoSitno + "<w:tab/><w:t xml:space=\"preserve\">" +
         XmlTekst(Desno) + "</w:t></w:r></w:p></w:hdr>";
}
