// The package parts around the body: content types, relationships and the
// document part with its page set-up (Open Packaging Conventions, ECMA-376).
#pragma once

#include <string>

std::string SadrzajTipovaXml();
std::string PaketVezeXml();
#include <vector>

// A picture of the package: its relationship id and its part under word/.
struct TVezaSlike {
  std::string Id;    // "rId10"
  std::string Cilj;  // "media/image1.png"
};

// Document relationships: styles, footer and the pictures in the given order.
std::string DokumentVezeXml(const std::vector<TVezaSlike>& Slike);
// word/document.xml around the body markup, with the A4 section properties.
std::string DokumentXml(const std::string& TijeloXml);
