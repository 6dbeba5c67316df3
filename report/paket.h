// The package parts around the body: content types, relationships and the
// document part with its page set-up (Open Packaging Conventions, ECMA-376).
#pragma once

#include <string>

std::string SadrzajTipovaXml();
std::string PaketVezeXml();
// Document relationships: styles, footer, both drawings and, with a logo, rId12.
std::string DokumentVezeXml(bool ImaLogo);
// word/document.xml around the body markup, with the A4 section properties.
std::string DokumentXml(const std::string& TijeloXml);
