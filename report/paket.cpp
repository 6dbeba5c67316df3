/*
 * Produces the fixed XML parts of a WordprocessingML package as strings: content types, package
 * and document relationships, section properties, the document wrapper, core and app properties,
 * and settings. Relationship ids are fixed. The package uses rId1 to rId3, and the document uses
 * rId2 to rId4 for styles, footer and settings, with headers named rIdH1, rIdH2 and so on.
 * DioZaglavlja and VezaZaglavlja give header k's part name and id. SadrzajTipovaXml,
 * DokumentVezeXml and SektorXml therefore need the same header numbering for the references to
 * resolve.
 */
#include "report/paket.h"

#include "engine/verzija.h"
#include "report/xml_tekst.h"

namespace {

const char* const NsVeze = "http://schemas.openxmlformats.org/package/2006/relationships";
const char* const TipVeze = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Id and Target are inserted as given; Tip is appended to the shared officeDocument relationship
// prefix.
std::string Veza(const std::string& Id, const std::string& Tip, const std::string& Cilj) {
  return "<Relationship Id=\"" + Id + "\" Type=\"" + TipVeze + Tip + "\" Target=\"" + Cilj +
         "\"/>";
}

}  // namespace

std::string SadrzajTipovaXml(int BrojZaglavlja) {
  std::string zaglavlja;
  // One Override per header: BrojZaglavlja 2 adds /word/header1.xml and /word/header2.xml, and 0
  // or less adds none. Pictures need no override because the png Default covers them.
  for (int k = 1; k <= BrojZaglavlja; ++k)
    zaglavlja += "<Override PartName=\"/word/" + DioZaglavlja(k) +
                 "\" ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>";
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
         "<Override PartName=\"/word/settings.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
         "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/"
         "vnd.openxmlformats-package.core-properties+xml\"/>"
         "<Override PartName=\"/docProps/app.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.extended-properties+xml\"/>" +
         zaglavlja + "</Types>";
}

std::string PaketVezeXml() {
  // The core-properties type sits under the package namespace, not the prefix Veza prepends, so it
  // is written out in full.
  return XmlZaglavlje() + "<Relationships xmlns=\"" + NsVeze + "\">" +
         Veza("rId1", "officeDocument", "word/document.xml") +
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
         "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>" +
         Veza("rId3", "extended-properties", "docProps/app.xml") + "</Relationships>";
}

std::string DioZaglavlja(int k) { return "header" + std::to_string(k) + ".xml"; }

std::string VezaZaglavlja(int k) { return "rIdH" + std::to_string(k); }

std::string DokumentVezeXml(const std::vector<TVezaSlike>& Slike, int BrojZaglavlja) {
  // The footer's id rId3 is the one SektorXml references, so the two must change together.
  std::string x = XmlZaglavlje() + "<Relationships xmlns=\"" + NsVeze + "\">" +
                  Veza("rId2", "styles", "styles.xml") + Veza("rId3", "footer", "footer1.xml") +
                  Veza("rId4", "settings", "settings.xml");
  // Pictures come in the order given, then headers 1 to BrojZaglavlja.
  for (const TVezaSlike& s : Slike) x += Veza(s.Id, "image", s.Cilj);
  for (int k = 1; k <= BrojZaglavlja; ++k) x += Veza(VezaZaglavlja(k), "header", DioZaglavlja(k));
  return x + "</Relationships>";
}

std::string SektorXml(int Zaglavlje) {
  std::string x = "<w:sectPr>";
  // With Zaglavlje 0 or less the section carries only the footer reference.
  if (Zaglavlje > 0)
    x += "<w:headerReference w:type=\"default\" r:id=\"" + VezaZaglavlja(Zaglavlje) + "\"/>";
  // Text column 11906 - 2 x 1418 = 9070 twips, the width of every table.
  return x + "<w:footerReference w:type=\"default\" r:id=\"rId3\"/>"
             "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
             "<w:pgMar w:top=\"1134\" w:right=\"1418\" w:bottom=\"1134\" w:left=\"1418\""
             " w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/></w:sectPr>";
}

// ZapisiPaketSlikePrvo passes its header count here, so the final sectPr names the last header and
// that header heads the document's last section. Zaglavlje 0 gives a section with no header.
std::string DokumentXml(const std::string& TijeloXml, int Zaglavlje) {
  return XmlZaglavlje() +
         "<w:document"
         " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
         " xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
         " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
         " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
         " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
         " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
         "<w:body>" +
         TijeloXml + SektorXml(Zaglavlje) + "</w:body></w:document>";
}

namespace {

// xsd:dateTime in UTC, as W3CDTF wants it: 2024-03-05T09:30:00Z.
std::string VrijemeW3c(const std::tm& t) {
  // Pads to two digits: 5 gives "05", and 12 stays "12"; the year is not padded.
  auto dva = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  // struct tm counts years from 1900 and months from 0, hence the +1900 and +1.
  return std::to_string(t.tm_year + 1900) + "-" + dva(t.tm_mon + 1) + "-" + dva(t.tm_mday) +
         "T" + dva(t.tm_hour) + ":" + dva(t.tm_min) + ":" + dva(t.tm_sec) + "Z";
}

}  // namespace

std::string JezgraSvojstavaXml(const std::string& Naslov, const std::string& Autor,
                               const std::optional<std::tm>& Utc) {
  std::string x = XmlZaglavlje() +
                  "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/"
                  "metadata/core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                  "xmlns:dcterms=\"http://purl.org/dc/terms/\" "
                  "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                  "<dc:title>" + XmlTekst(Naslov) + "</dc:title>";
  // An empty author leaves dc:creator out entirely rather than writing an empty element.
  if (!Autor.empty()) x += "<dc:creator>" + XmlTekst(Autor) + "</dc:creator>";
  // Without a moment both timestamps are omitted; with one, created and modified carry the same
  // value.
  if (Utc) {
    const std::string vrijeme = VrijemeW3c(*Utc);
    x += "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" + vrijeme +
         "</dcterms:created><dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + vrijeme +
         "</dcterms:modified>";
  }
  return x + "</cp:coreProperties>";
}

std::string SvojstvaAplikacijeXml() {
  return XmlZaglavlje() +
         "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "extended-properties\"><Application>Zelvarinta</Application><AppVersion>" +
         std::string(VerzijaPrograma) + "</AppVersion></Properties>";
}

// DodajDokument asks for field updates only when there are headers, that is for a project report
// whose contents use page fields.
std::string PostavkeXml(bool AzurirajPolja) {
  return XmlZaglavlje() +
         "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" +
         (AzurirajPolja ? "<w:updateFields w:val=\"true\"/>" : "") +
         "<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
         "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat>"
         "</w:settings>";
}
