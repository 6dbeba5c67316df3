// Lowest layer of the Word report: the XML declaration, escaping, text runs,
// paragraphs and the body accumulator. Markup is written compactly, without
// whitespace between tags, attributes in a fixed order.
#pragma once

#include <string>

#include "engine/tekst/format_broj.h"

// Body of the document under construction: every child of w:body except the
// final w:sectPr. Block builders append to it; only the report assembly empties
// and reads it, so one report is built at a time on each thread.
extern thread_local std::string Tijelo;

// <?xml version="1.0" encoding="UTF-8" standalone="yes"?> with nothing after it.
std::string XmlZaglavlje();

// Texts are UTF-8 already, so the part is stored as it is.
std::string UUtf8(const std::string& Tekst);

// Escapes quotes, ampersands and angle brackets. A complete numeric character
// reference ("&#947;", "&#x3B3;") to a character XML allows passes unchanged;
// characters XML 1.0 forbids are dropped.
std::string XmlTekst(const std::string& Tekst);

// <w:r><w:t xml:space="preserve">text</w:t></w:r>
std::string WRun(const std::string& Tekst);
// The same run in bold.
std::string WRunB(const std::string& Tekst);

// Appends one paragraph holding Sadrzaj (run markup, unchanged); with a style
// id it gets a w:pPr holding only w:pStyle.
void WOdlomak(const std::string& Sadrzaj, const std::string& Stil = "");
// The label of the column whose chapters are being written into a project report
// ("S1"), empty in the report of one column: chapter and figure numbers carry it.
extern thread_local std::string OznakaStupaPoglavlja;
// "S1 – 1. Ulazni podaci" for a numbered chapter while OznakaStupaPoglavlja is set,
// else the text itself.
std::string NaslovPoglavlja(const std::string& Tekst);
// The number of figure N as the caption and the text cite it: "S1-1", or "1".
std::string BrojSlike(int N);

// Chapter heading (style Heading1) of one run, with the column's label.
void WNaslov1(const std::string& Tekst);
// Sub-heading (style Heading2) of one run, with the column's label.
void WNaslov2(const std::string& Tekst);
// Plain paragraph of one run, document default style.
void WTekst(const std::string& Tekst);
