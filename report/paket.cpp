#include "report/paket.h"

#include "report/xml_tekst.h"

namespace {

const char* const NsVeze = "http://schemas.openxmlformats.org/package/2006/relationships";
const char* const TipVeze = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string Veza(const std::string& Id, const std::string& Tip, const std::string& Cilj) {
  return "<Relationship Id=\"" + Id + "\" Type=\"" + TipVeze + Tip + "\" Target=\"" + Cilj +
         "\"/>";
}

}  // namespace

std::string SadrzajTipovaXml() {
  return XmlZaglavlje() +
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Default Extension=\"png\" ContentType=\"image/png\"/>"
         "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
         "<Override PartName=\"/word/footer1.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
         "</Types>";
}

std::string PaketVezeXml() {
  return XmlZaglavlje() + "<Relationships xmlns=\"" + NsVeze + "\">" +
         Veza("rId1", "officeDocument", "word/document.xml") + "</Relationships>";
}

std::string DokumentVezeXml(const std::vector<TVezaSlike>& Slike) {
  std::string x = XmlZaglavlje() + "<Relationships xmlns=\"" + NsVeze + "\">" +
                  Veza("rId2", "styles", "styles.xml") + Veza("rId3", "footer", "footer1.xml");
  for (const TVezaSlike& s : Slike) x += Veza(s.Id, "image", s.Cilj);
  return x + "</Relationships>";
}

std::string DokumentXml(const std::string& TijeloXml) {
  // Text column 11906 - 2 x 1418 = 9070 twips, the width of every table.
  return XmlZaglavlje() +
         "<w:document"
         " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
         " xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
         " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
         " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
         " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
         " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
         "<w:body>" +
         TijeloXml +
         "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rId3\"/>"
         "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
         "<w:pgMar w:top=\"1134\" w:right=\"1418\" w:bottom=\"1134\" w:left=\"1418\""
         " w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/>"
         "</w:sectPr></w:body></w:document>";
}
