// The fixed parts of the report: the style sheet, the page footer and header.
#pragma once

#include <string>

// One paragraph style based on Normal and followed by Normal; Svojstva is the
// w:pPr and w:rPr markup.
std::string StilXml(const std::string& Id, const std::string& Ime, const std::string& Svojstva);
// word/styles.xml, declaration included.
std::string StiloviXml();
// word/footer1.xml, declaration included.
std::string PodnozjeXml();
// A page header (w:hdr, declaration included): Lijevo at the left margin, Desno at
// the right, grey 9 pt over a thin line.
std::string ZaglavljeXml(const std::string& Lijevo, const std::string& Desno);
