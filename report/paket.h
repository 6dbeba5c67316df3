// The package parts around the body: content types, relationships and the
// document part with its page set-up (Open Packaging Conventions, ECMA-376).
#pragma once

#include <ctime>
#include <optional>
#include <string>

std::string SadrzajTipovaXml();
std::string PaketVezeXml();
#include <vector>

// A picture of the package: its relationship id and its part under word/.
struct TVezaSlike {
  std::string Id;    // "rId10"
  std::string Cilj;  // "media/image1.png"
};

// Document relationships: styles, footer, settings and the pictures in the given order.
std::string DokumentVezeXml(const std::vector<TVezaSlike>& Slike);
// word/document.xml around the body markup, with the A4 section properties.
std::string DokumentXml(const std::string& TijeloXml);

// docProps/core.xml: title, author (left out when empty), created and modified at the
// UTC moment Utc (left out when there is none).
std::string JezgraSvojstavaXml(const std::string& Naslov, const std::string& Autor,
                               const std::optional<std::tm>& Utc);
// docProps/app.xml: the application that wrote the document and its version.
std::string SvojstvaAplikacijeXml();
// word/settings.xml: compatibility mode of current Word (15), so it opens the report
// as a current document, not in Compatibility Mode.
std::string PostavkeXml();
