// Test helpers for report markup: wrap a body fragment into a document, check
// it with a real XML reader (xmllint) against the Office Open XML schemas, and
// read back the text a reader of the document sees.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "report/tablice.h"
#include "tests/izvrsi.h"
#include "report/xml_tekst.h"

namespace zvtest {

// The declarations of the document part, in the order the report writes them.
inline std::string ImenskiProstori() {
  return "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
         " xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
         " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
         " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
         " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
         " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";
}

// A body fragment (paragraphs, tables) as a complete document part.
inline std::string UDokument(const std::string& Fragment) {
  return XmlZaglavlje() + "<w:document " + ImenskiProstori() + "><w:body>" + Fragment +
         "</w:body></w:document>";
}

// Run-level markup (runs, inline math) inside one paragraph of a document.
inline std::string UOdlomakDokument(const std::string& Runovi) {
  return UDokument("<w:p>" + Runovi + "</w:p>");
}

struct TXmlProvjera {
  bool Prosla = false;
  bool Preskocena = false;
  std::string Poruka;  // xmllint's output, or why the check was skipped
};

inline bool ImaXmllint() { return std::system("command -v xmllint >/dev/null 2>&1") == 0; }

inline std::string XsdMapa() { return ZV_XSD_DIR; }

// Runs xmllint on Xml written to a temporary file; with Shema, against the schema
// file Xsd of the schema folder.
inline TXmlProvjera PokreniXmllint(const std::string& Xml, bool Shema,
                                   const std::string& Xsd = "docx-all.xsd") {
  TXmlProvjera R;
  if (!ImaXmllint()) {
    R.Preskocena = true;
    R.Poruka = "xmllint is not installed";
    return R;
  }
  if (Shema && XsdMapa().empty()) {
    R.Preskocena = true;
    R.Poruka = "ZV_XSD_DIR is empty";
    return R;
  }
  char Ime[] = "/tmp/zv_xml_XXXXXX";
  int Fd = mkstemp(Ime);
  if (Fd < 0) {
    R.Poruka = "cannot create a temporary file";
    return R;
  }
  close(Fd);
  {
    std::ofstream Izlaz(Ime, std::ios::binary);
    Izlaz << Xml;
  }
  std::string Naredba = "xmllint --noout --nonet ";
  if (Shema) Naredba += "--schema '" + XsdMapa() + "/" + Xsd + "' ";
  Naredba += std::string(Ime) + " 2>&1";
  int Kod = -1;
  R.Poruka = zvtest::Izvrsi(Naredba, &Kod);
  R.Prosla = Kod == 0;
  if (Kod < 0 && R.Poruka.empty()) R.Poruka = "cannot start xmllint";
  std::remove(Ime);
  return R;
}

// Well-formed and valid against the Office Open XML schemas (a complete part).
inline TXmlProvjera ProvjeriShemom(const std::string& Xml,
                                   const std::string& Xsd = "docx-all.xsd") {
  return PokreniXmllint(Xml, true, Xsd);
}
// Well-formed only.
inline TXmlProvjera ProvjeriOblik(const std::string& Xml) { return PokreniXmllint(Xml, false); }

}  // namespace zvtest

// Inside a TEST: a complete XML part must validate; skips without xmllint or schemas.
#define ZV_OCEKUJ_VALJAN_DIO(xml)                                 \
  do {                                                            \
    const ::zvtest::TXmlProvjera zv_r_ = ::zvtest::ProvjeriShemom(xml); \
    if (zv_r_.Preskocena) GTEST_SKIP() << zv_r_.Poruka;           \
    EXPECT_TRUE(zv_r_.Prosla) << zv_r_.Poruka;                    \
  } while (0)

// Inside a TEST: a body fragment, wrapped into w:document/w:body, must validate.
#define ZV_OCEKUJ_VALJAN_FRAGMENT(fragment) ZV_OCEKUJ_VALJAN_DIO(::zvtest::UDokument(fragment))

namespace zvtest {

// A minimal element tree of our own markup, enough to read back the text.
struct TCvor {
  std::string Ime;       // element name with prefix; empty for a text node
  std::string Atributi;  // the start tag's attributes as written
  std::string Tekst;     // text of a text node, references resolved
  std::vector<TCvor> Djeca;
};

inline void DodajUtf8(std::string& Izlaz, unsigned long Znak) {
  if (Znak < 0x80) {
    Izlaz += static_cast<char>(Znak);
  } else if (Znak < 0x800) {
    Izlaz += static_cast<char>(0xC0 | (Znak >> 6));
    Izlaz += static_cast<char>(0x80 | (Znak & 0x3F));
  } else if (Znak < 0x10000) {
    Izlaz += static_cast<char>(0xE0 | (Znak >> 12));
    Izlaz += static_cast<char>(0x80 | ((Znak >> 6) & 0x3F));
    Izlaz += static_cast<char>(0x80 | (Znak & 0x3F));
  } else {
    Izlaz += static_cast<char>(0xF0 | (Znak >> 18));
    Izlaz += static_cast<char>(0x80 | ((Znak >> 12) & 0x3F));
    Izlaz += static_cast<char>(0x80 | ((Znak >> 6) & 0x3F));
    Izlaz += static_cast<char>(0x80 | (Znak & 0x3F));
  }
}

// Resolves the predefined entities and numeric character references. Leniently
// an unknown or unterminated reference stays as written; Strogo throws instead,
// for readers whose test must fail on markup a word processor would reject.
inline std::string RazrijesiReference(const std::string& Tekst, bool Strogo = false) {
  std::string Izlaz;
  for (std::size_t i = 0; i < Tekst.size(); ++i) {
    if (Tekst[i] != '&') {
      Izlaz += Tekst[i];
      continue;
    }
    const std::size_t Kraj = Tekst.find(';', i);
    if (Kraj == std::string::npos) {
      if (Strogo) throw std::runtime_error("unterminated entity");
      Izlaz += Tekst.substr(i);
      break;
    }
    const std::string Ime = Tekst.substr(i + 1, Kraj - i - 1);
    if (Ime == "lt") Izlaz += '<';
    else if (Ime == "gt") Izlaz += '>';
    else if (Ime == "amp") Izlaz += '&';
    else if (Ime == "quot") Izlaz += '"';
    else if (Ime == "apos") Izlaz += '\'';
    else if (Ime.size() > 2 && Ime[0] == '#' && Ime[1] == 'x') DodajUtf8(Izlaz, std::stoul(Ime.substr(2), nullptr, 16));
    else if (Ime.size() > 1 && Ime[0] == '#') DodajUtf8(Izlaz, std::stoul(Ime.substr(1)));
    else if (Strogo) throw std::runtime_error("unknown entity " + Ime);
    else Izlaz += "&" + Ime + ";";
    i = Kraj;
  }
  return Izlaz;
}

// Parses markup into a list of top-level nodes; declarations and comments are
// skipped. Leniently it reads what xmllint accepts and passes over the rest;
// Strogo throws std::runtime_error on an unterminated tag, a closing tag that
// does not match the open element, or a bad reference.
inline std::vector<TCvor> ParsirajXml(const std::string& Xml, bool Strogo = false) {
  TCvor Korijen;
  std::vector<TCvor*> Stog{&Korijen};
  std::size_t i = 0;
  while (i < Xml.size()) {
    if (Xml[i] == '<') {
      const std::size_t Kraj = Xml.find('>', i);
      if (Kraj == std::string::npos) {
        if (Strogo) throw std::runtime_error("unterminated tag");
        break;
      }
      std::string Oznaka = Xml.substr(i + 1, Kraj - i - 1);
      const std::size_t Pocetak = i;
      i = Kraj + 1;
      if (Oznaka.empty() || Oznaka[0] == '?' || Oznaka[0] == '!') continue;
      if (Oznaka[0] == '/') {
        if (Strogo && Stog.size() == 1) throw std::runtime_error("stray closing tag at " + std::to_string(Pocetak));
        if (Strogo && Oznaka.compare(1, std::string::npos, Stog.back()->Ime) != 0)
          throw std::runtime_error("expected </" + Stog.back()->Ime + ">");
        if (Stog.size() > 1) Stog.pop_back();
        continue;
      }
      const bool Prazan = Oznaka.back() == '/';
      if (Prazan) Oznaka.pop_back();
      const std::size_t KrajImena = Oznaka.find(' ');
      TCvor Novi;
      Novi.Ime = Oznaka.substr(0, KrajImena);
      if (KrajImena != std::string::npos) Novi.Atributi = Oznaka.substr(KrajImena + 1);
      Stog.back()->Djeca.push_back(std::move(Novi));
      if (!Prazan) Stog.push_back(&Stog.back()->Djeca.back());
    } else {
      const std::size_t Kraj = Xml.find('<', i);
      TCvor Tekst;
      Tekst.Tekst = RazrijesiReference(Xml.substr(i, Kraj == std::string::npos ? std::string::npos : Kraj - i), Strogo);
      Stog.back()->Djeca.push_back(std::move(Tekst));
      i = Kraj == std::string::npos ? Xml.size() : Kraj;
    }
  }
  if (Strogo && Stog.size() > 1) throw std::runtime_error("expected </" + Stog.back()->Ime + ">");
  return Korijen.Djeca;
}

// The value of attribute Ime as written, or "" when the element has none.
inline std::string Atribut(const TCvor& Cvor, const std::string& Ime) {
  const std::string Trazi = Ime + "=\"";
  for (std::size_t i = Cvor.Atributi.find(Trazi); i != std::string::npos; i = Cvor.Atributi.find(Trazi, i + 1)) {
    if (i > 0 && Cvor.Atributi[i - 1] != ' ') continue;
    const std::size_t Od = i + Trazi.size();
    const std::size_t Do = Cvor.Atributi.find('"', Od);
    return Cvor.Atributi.substr(Od, Do == std::string::npos ? std::string::npos : Do - Od);
  }
  return "";
}

inline const TCvor* Dijete(const TCvor& Cvor, const std::string& Ime) {
  for (const TCvor& d : Cvor.Djeca)
    if (d.Ime == Ime) return &d;
  return nullptr;
}

inline std::string Citaj(const TCvor& Cvor);

inline std::string CitajDijete(const TCvor& Cvor, const std::string& Ime) {
  const TCvor* d = Dijete(Cvor, Ime);
  return d ? Citaj(*d) : std::string();
}

// Text of a fraction part; in brackets when a reader would need them.
inline std::string DioRazlomka(const TCvor* Dio, bool Nazivnik) {
  if (!Dio) return "";
  std::size_t Elemenata = 0;
  bool Zbroj = false;
  for (const TCvor& d : Dio->Djeca) {
    if (d.Ime.empty()) continue;
    ++Elemenata;
    if (d.Ime == "m:r") {
      const std::string t = Citaj(d);
      if (t == "+" || t == "-") Zbroj = true;
    }
  }
  const std::string t = Citaj(*Dio);
  return (Nazivnik ? Elemenata > 1 : Zbroj) ? "(" + t + ")" : t;
}

// The text a reader sees, math set linearly: x_i, x^2, a/b, √(x), (x).
inline std::string Citaj(const TCvor& Cvor) {
  if (Cvor.Ime.empty()) return Cvor.Tekst;
  if (Cvor.Ime == "w:rPr" || Cvor.Ime == "m:rPr" || Cvor.Ime == "w:pPr" || Cvor.Ime == "w:tcPr" ||
      Cvor.Ime == "w:tblPr" || Cvor.Ime == "w:trPr" || Cvor.Ime == "m:radPr" || Cvor.Ime == "m:oMathParaPr" ||
      Cvor.Ime == "wp:docPr")
    return "";
  if (Cvor.Ime == "m:sSub") return CitajDijete(Cvor, "m:e") + "_" + CitajDijete(Cvor, "m:sub");
  if (Cvor.Ime == "m:sSup") return CitajDijete(Cvor, "m:e") + "^" + CitajDijete(Cvor, "m:sup");
  if (Cvor.Ime == "m:sSubSup")
    return CitajDijete(Cvor, "m:e") + "_" + CitajDijete(Cvor, "m:sub") + "^" + CitajDijete(Cvor, "m:sup");
  if (Cvor.Ime == "m:f")
    return DioRazlomka(Dijete(Cvor, "m:num"), false) + "/" + DioRazlomka(Dijete(Cvor, "m:den"), true);
  if (Cvor.Ime == "m:rad") return "√(" + CitajDijete(Cvor, "m:e") + ")";
  if (Cvor.Ime == "m:d") return "(" + CitajDijete(Cvor, "m:e") + ")";
  std::string Tekst;
  for (const TCvor& d : Cvor.Djeca) Tekst += Citaj(d);
  return Tekst;
}

inline void SkupiRedove(const TCvor& Cvor, std::vector<std::string>& Redovi) {
  if (Cvor.Ime == "w:tr") {
    std::string Red;
    bool Prvi = true;
    for (const TCvor& d : Cvor.Djeca) {
      if (d.Ime != "w:tc") continue;
      if (!Prvi) Red += " | ";
      Red += Citaj(d);
      Prvi = false;
    }
    Redovi.push_back(Red);
  } else if (Cvor.Ime == "w:p") {
    const std::string t = Citaj(Cvor);
    if (!t.empty()) Redovi.push_back(t);
  } else {
    for (const TCvor& d : Cvor.Djeca) SkupiRedove(d, Redovi);
  }
}

// What a reader sees, one entry per paragraph with text and per table row
// (cells joined by " | "); empty spacer paragraphs are left out.
inline std::vector<std::string> CitljiviRedovi(const std::string& Markup) {
  std::vector<std::string> Redovi;
  for (const TCvor& c : ParsirajXml(Markup)) SkupiRedove(c, Redovi);
  return Redovi;
}

}  // namespace zvtest

namespace zvtest {

// Fixture for block builders: the body accumulator and the open table's
// widths start and end empty, as between two reports.
class TijeloTest : public ::testing::Test {
 protected:
  void SetUp() override { Isprazni(); }
  void TearDown() override { Isprazni(); }
  static void Isprazni() {
    Tijelo.clear();
    SirineStupaca.clear();
  }
};

}  // namespace zvtest
