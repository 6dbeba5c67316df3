// The two fixed parts of the report: the style sheet and the page footer.
#pragma once

#include <string>

// One paragraph style based on Normal and followed by Normal; Svojstva is the
// w:pPr and w:rPr markup.
std::string StilXml(const std::string& Id, const std::string& Ime, const std::string& Svojstva);
// word/styles.xml, declaration included.
std::string StiloviXml();
// word/footer1.xml, declaration included.
std::string PodnozjeXml();
