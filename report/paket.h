// The package parts around the body: content types, relationships and the
// document part with its page set-up (Open Packaging Conventions, ECMA-376).
#pragma once

#include <ctime>
#include <optional>
#include <string>

// BrojZaglavlja: the header parts header1.xml ... headerN.xml of a project report.
std::string SadrzajTipovaXml(int BrojZaglavlja = 0);
std::string PaketVezeXml();
#include <vector>

// A picture of the package: its relationship id and its part under word/.
struct TVezaSlike {
  std::string Id;    // "rId10"
  std::string Cilj;  // "media/image1.png"
};

// The part "headerK.xml" and its relationship id "rIdHK".
std::string DioZaglavlja(int k);
std::string VezaZaglavlja(int k);

// Document relationships: styles, footer, settings, the pictures in the given order,
// then the header parts 1 to BrojZaglavlja.
std::string DokumentVezeXml(const std::vector<TVezaSlike>& Slike, int BrojZaglavlja = 0);
// The A4 section properties with the page footer, and header part Zaglavlje (0: none).
std::string SektorXml(int Zaglavlje = 0);
// word/document.xml around the body markup; its last section has header Zaglavlje.
std::string DokumentXml(const std::string& TijeloXml, int Zaglavlje = 0);

// docProps/core.xml: title, author (left out when empty), created and modified at the
// UTC moment Utc (left out when there is none).
std::string JezgraSvojstavaXml(const std::string& Naslov, const std::string& Autor,
                               const std::optional<std::tm>& Utc);
// docProps/app.xml: the application that wrote the document and its version.
std::string SvojstvaAplikacijeXml();
// word/settings.xml: compatibility mode of current Word (15), so it opens the report
// as a current document, not in Compatibility Mode.
// AzurirajPolja: Word updates the fields (the page numbers of the contents) on opening.
std::string PostavkeXml(bool AzurirajPolja = false);
