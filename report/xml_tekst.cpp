#include "report/xml_tekst.h"

#include <cstddef>
#include <cstdint>

thread_local std::string Tijelo;
thread_local std::string OznakaStupaPoglavlja;

std::string XmlZaglavlje() { return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"; }

std::string UUtf8(const std::string& Tekst) { return Tekst; }

namespace {

// Char production of XML 1.0 (section 2.2).
bool XmlDopusta(std::uint32_t Znak) {
  return Znak == 0x9 || Znak == 0xA || Znak == 0xD || (Znak >= 0x20 && Znak <= 0xD7FF) ||
         (Znak >= 0xE000 && Znak <= 0xFFFD) || (Znak >= 0x10000 && Znak <= 0x10FFFF);
}

// Length of a complete numeric character reference to an allowed character
// starting at Pos ("&#947;" or "&#x3B3;"), 0 when there is none.
std::size_t DuljinaReference(const std::string& Tekst, std::size_t Pos) {
  std::size_t i = Pos + 2;  // after "&#"
  if (i > Tekst.size()) return 0;
  bool Heks = i < Tekst.size() && Tekst[i] == 'x';
  if (Heks) ++i;
  const std::size_t Pocetak = i;
  std::uint32_t Znak = 0;
  for (; i < Tekst.size(); ++i) {
    const char z = Tekst[i];
    int Znamenka;
    if (z >= '0' && z <= '9')
      Znamenka = z - '0';
    else if (Heks && z >= 'a' && z <= 'f')
      Znamenka = z - 'a' + 10;
    else if (Heks && z >= 'A' && z <= 'F')
      Znamenka = z - 'A' + 10;
    else
      break;
    // Anything past 0x10FFFF is out of range anyway; stop growing before overflow.
    if (Znak <= 0x10FFFF) Znak = Znak * (Heks ? 16u : 10u) + static_cast<std::uint32_t>(Znamenka);
  }
  if (i == Pocetak || i >= Tekst.size() || Tekst[i] != ';') return 0;
  if (!XmlDopusta(Znak)) return 0;
  return i + 1 - Pos;
}

// Length of the well-formed UTF-8 sequence of an allowed character at Pos,
// 0 when the bytes there are malformed or encode a character XML forbids.
std::size_t DuljinaZnaka(const std::string& Tekst, std::size_t Pos) {
  const auto b0 = static_cast<unsigned char>(Tekst[Pos]);
  std::size_t n;
  std::uint32_t Znak;
  if (b0 < 0x80) {
    return XmlDopusta(b0) ? 1 : 0;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
    Znak = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    Znak = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    Znak = b0 & 0x07;
  } else {
    return 0;
  }
  if (Pos + n > Tekst.size()) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(Tekst[Pos + i]);
    if ((b & 0xC0) != 0x80) return 0;
    Znak = (Znak << 6) | (b & 0x3F);
  }
  // Overlong forms and surrogates are not characters.
  if ((n == 3 && Znak < 0x800) || (n == 4 && Znak < 0x10000)) return 0;
  if (Znak >= 0xD800 && Znak <= 0xDFFF) return 0;
  return XmlDopusta(Znak) ? n : 0;
}

}  // namespace

std::string XmlTekst(const std::string& Tekst) {
  std::string Izlaz;
  Izlaz.reserve(Tekst.size() + Tekst.size() / 8);
  std::size_t i = 0;
  while (i < Tekst.size()) {
    const char z = Tekst[i];
    if (z == '"') {
      Izlaz += "&quot;";
      ++i;
    } else if (z == '&') {
      // Callers embed Greek letters and signs as references: let those through.
      const std::size_t Ref = (i + 1 < Tekst.size() && Tekst[i + 1] == '#') ? DuljinaReference(Tekst, i) : 0;
      if (Ref > 0) {
        Izlaz.append(Tekst, i, Ref);
        i += Ref;
      } else {
        Izlaz += "&amp;";
        ++i;
      }
    } else if (z == '<') {
      Izlaz += "&lt;";
      ++i;
    } else if (z == '>') {
      Izlaz += "&gt;";
      ++i;
    } else {
      const std::size_t n = DuljinaZnaka(Tekst, i);
      if (n == 0) {
        ++i;  // not a character a word processor could read: leave it out
      } else {
        Izlaz.append(Tekst, i, n);
        i += n;
      }
    }
  }
  return Izlaz;
}

std::string WRun(const std::string& Tekst) {
  return "<w:r><w:t xml:space=\"preserve\">" + XmlTekst(Tekst) + "</w:t></w:r>";
}

std::string WRunB(const std::string& Tekst) {
  return "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">" + XmlTekst(Tekst) + "</w:t></w:r>";
}

void WOdlomak(const std::string& Sadrzaj, const std::string& Stil) {
  Tijelo += "<w:p>";
  if (!Stil.empty()) Tijelo += "<w:pPr><w:pStyle w:val=\"" + XmlTekst(Stil) + "\"/></w:pPr>";
  Tijelo += Sadrzaj;
  Tijelo += "</w:p>";
}

std::string NaslovPoglavlja(const std::string& Tekst) {
  // only numbered chapters: "Napomene" stays as it is
  if (OznakaStupaPoglavlja.empty() || Tekst.empty() || Tekst[0] < '0' || Tekst[0] > '9')
    return Tekst;
  return OznakaStupaPoglavlja + " – " + Tekst;
}

std::string BrojSlike(int N) {
  if (OznakaStupaPoglavlja.empty()) return std::to_string(N);
  return OznakaStupaPoglavlja + "-" + std::to_string(N);
}

void WNaslov1(const std::string& Tekst) { WOdlomak(WRun(NaslovPoglavlja(Tekst)), "Heading1"); }

void WNaslov2(const std::string& Tekst) { WOdlomak(WRun(NaslovPoglavlja(Tekst)), "Heading2"); }

void WTekst(const std::string& Tekst) { WOdlomak(WRun(Tekst), ""); }
