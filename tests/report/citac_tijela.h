// Test reader of report body markup: runs a chapter builder on an empty body
// and turns what it appended into one readable line per block, so that a
// test can state a whole chapter as a list of lines.
//
// Lines: "Heading1: text" for styled paragraphs, "text" for plain ones,
// "(label) math" for formula rows, "TH: a | b" and "T: a | b" for the header
// and body rows of data tables. Bold text is wrapped in *...*, inline math in
// $...$. Math is linearised: x_{s}, x^{s}, {a}/{b}, √{a}, (a), u_{1}^{*}.
// Numeric character references are decoded to UTF-8; spacer paragraphs
// without runs are left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "report/xml_tekst.h"

namespace zvg {

struct TCvor {
  std::string Ime;  // empty for a text node
  std::string Atributi;
  std::string Tekst;
  std::vector<TCvor> Djeca;
};

inline void DodajUtf8(std::string& Izlaz, std::uint32_t z) {
  if (z < 0x80) {
    Izlaz += static_cast<char>(z);
  } else if (z < 0x800) {
    Izlaz += static_cast<char>(0xC0 | (z >> 6));
    Izlaz += static_cast<char>(0x80 | (z & 0x3F));
  } else if (z < 0x10000) {
    Izlaz += static_cast<char>(0xE0 | (z >> 12));
    Izlaz += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    Izlaz += static_cast<char>(0x80 | (z & 0x3F));
  } else {
    Izlaz += static_cast<char>(0xF0 | (z >> 18));
    Izlaz += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
    Izlaz += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    Izlaz += static_cast<char>(0x80 | (z & 0x3F));
  }
}

inline std::string Dekodiraj(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      r += s[i];
      continue;
    }
    const std::size_t Kraj = s.find(';', i);
    if (Kraj == std::string::npos) throw std::runtime_error("unterminated entity");
    const std::string Ent = s.substr(i + 1, Kraj - i - 1);
    if (Ent == "amp") r += '&';
    else if (Ent == "lt") r += '<';
    else if (Ent == "gt") r += '>';
    else if (Ent == "quot") r += '"';
    else if (Ent == "apos") r += '\'';
    else if (Ent.size() > 1 && Ent[0] == '#')
      DodajUtf8(r, Ent[1] == 'x' ? std::stoul(Ent.substr(2), nullptr, 16) : std::stoul(Ent.substr(1)));
    else
      throw std::runtime_error("unknown entity " + Ent);
    i = Kraj;
  }
  return r;
}

// Parses content up to the closing tag of the parent (or the end).
inline std::vector<TCvor> ParsirajSadrzaj(const std::string& x, std::size_t& i) {
  std::vector<TCvor> Djeca;
  while (i < x.size()) {
    if (x[i] != '<') {
      const std::size_t Kraj = x.find('<', i);
      TCvor t;
      t.Tekst = Dekodiraj(x.substr(i, Kraj == std::string::npos ? std::string::npos : Kraj - i));
      Djeca.push_back(std::move(t));
      i = Kraj == std::string::npos ? x.size() : Kraj;
      continue;
    }
    if (x.compare(i, 2, "</") == 0) return Djeca;
    const std::size_t Kraj = x.find('>', i);
    if (Kraj == std::string::npos) throw std::runtime_error("unterminated tag");
    std::string Oznaka = x.substr(i + 1, Kraj - i - 1);
    const bool Prazan = !Oznaka.empty() && Oznaka.back() == '/';
    if (Prazan) Oznaka.pop_back();
    TCvor e;
    const std::size_t Razmak = Oznaka.find(' ');
    e.Ime = Oznaka.substr(0, Razmak);
    if (Razmak != std::string::npos) e.Atributi = Oznaka.substr(Razmak + 1);
    i = Kraj + 1;
    if (!Prazan) {
      e.Djeca = ParsirajSadrzaj(x, i);
      const std::string Zatvori = "</" + e.Ime + ">";
      if (x.compare(i, Zatvori.size(), Zatvori) != 0) throw std::runtime_error("expected " + Zatvori);
      i += Zatvori.size();
    }
    Djeca.push_back(std::move(e));
  }
  return Djeca;
}

inline std::vector<TCvor> Parsiraj(const std::string& x) {
  std::size_t i = 0;
  std::vector<TCvor> r = ParsirajSadrzaj(x, i);
  if (i != x.size()) throw std::runtime_error("stray closing tag at " + std::to_string(i));
  return r;
}

inline const TCvor* Dijete(const TCvor& c, const std::string& Ime) {
  for (const TCvor& d : c.Djeca)
    if (d.Ime == Ime) return &d;
  return nullptr;
}

inline std::string SviTekstovi(const TCvor& c) {
  if (c.Ime.empty()) return c.Tekst;
  std::string r;
  for (const TCvor& d : c.Djeca) r += SviTekstovi(d);
  return r;
}

inline std::string Matematika(const TCvor& c);

inline std::string MatematikaDjece(const TCvor* c) {
  std::string r;
  if (c)
    for (const TCvor& d : c->Djeca) r += Matematika(d);
  return r;
}

inline std::string Matematika(const TCvor& c) {
  if (c.Ime == "m:r") return SviTekstovi(*Dijete(c, "m:t"));
  if (c.Ime == "m:sSub")
    return MatematikaDjece(Dijete(c, "m:e")) + "_{" + MatematikaDjece(Dijete(c, "m:sub")) + "}";
  if (c.Ime == "m:sSup")
    return MatematikaDjece(Dijete(c, "m:e")) + "^{" + MatematikaDjece(Dijete(c, "m:sup")) + "}";
  if (c.Ime == "m:sSubSup")
    return MatematikaDjece(Dijete(c, "m:e")) + "_{" + MatematikaDjece(Dijete(c, "m:sub")) + "}^{" +
           MatematikaDjece(Dijete(c, "m:sup")) + "}";
  if (c.Ime == "m:f")
    return "{" + MatematikaDjece(Dijete(c, "m:num")) + "}/{" + MatematikaDjece(Dijete(c, "m:den")) + "}";
  if (c.Ime == "m:rad") return "√{" + MatematikaDjece(Dijete(c, "m:e")) + "}";
  if (c.Ime == "m:d") return "(" + MatematikaDjece(Dijete(c, "m:e")) + ")";
  return "<?" + c.Ime + ">";
}

// Runs and inline math of one paragraph.
inline std::string TekstOdlomka(const TCvor& p) {
  std::string r;
  for (const TCvor& d : p.Djeca) {
    if (d.Ime == "w:r") {
      const TCvor* Svojstva = Dijete(d, "w:rPr");
      const bool Bold = Svojstva && Dijete(*Svojstva, "w:b");
      const TCvor* t = Dijete(d, "w:t");
      const std::string s = t ? SviTekstovi(*t) : "";
      r += Bold ? "*" + s + "*" : s;
    } else if (d.Ime == "m:oMath") {
      r += "$" + MatematikaDjece(&d) + "$";
    }
  }
  return r;
}

inline bool ImaSadrzaj(const TCvor& p) {
  for (const TCvor& d : p.Djeca)
    if (d.Ime == "w:r" || d.Ime == "m:oMath" || d.Ime == "m:oMathPara") return true;
  return false;
}

inline std::string Stil(const TCvor& p) {
  const TCvor* pPr = Dijete(p, "w:pPr");
  const TCvor* s = pPr ? Dijete(*pPr, "w:pStyle") : nullptr;
  if (!s) return "";
  const std::size_t a = s->Atributi.find('"');
  return s->Atributi.substr(a + 1, s->Atributi.find('"', a + 1) - a - 1);
}

inline std::vector<std::string> Celije(const TCvor& Red) {
  std::vector<std::string> r;
  for (const TCvor& tc : Red.Djeca)
    if (tc.Ime == "w:tc") r.push_back(TekstOdlomka(*Dijete(tc, "w:p")));
  return r;
}

inline std::vector<std::string> Citaj(const std::string& Xml) {
  std::vector<std::string> Retci;
  for (const TCvor& b : Parsiraj(Xml)) {
    if (b.Ime == "w:p") {
      if (!ImaSadrzaj(b)) continue;
      const std::string s = Stil(b);
      Retci.push_back(s.empty() ? TekstOdlomka(b) : s + ": " + TekstOdlomka(b));
    } else if (b.Ime == "w:tbl") {
      const TCvor* Mreza = Dijete(b, "w:tblGrid");
      const bool Formula = Mreza && Mreza->Djeca.size() == 2 &&
                           Mreza->Djeca[0].Atributi == "w:w=\"7870\"";
      for (const TCvor& tr : b.Djeca) {
        if (tr.Ime != "w:tr") continue;
        if (Formula) {
          const TCvor& Lijeva = tr.Djeca.at(0);
          const TCvor* Para = Dijete(*Dijete(Lijeva, "w:p"), "m:oMathPara");
          Retci.push_back("(" + TekstOdlomka(*Dijete(tr.Djeca.at(1), "w:p")) + ") " +
                          MatematikaDjece(Dijete(*Para, "m:oMath")));
          continue;
        }
        std::string Red = Dijete(tr, "w:trPr") ? "TH: " : "T: ";
        const std::vector<std::string> c = Celije(tr);
        for (std::size_t i = 0; i < c.size(); ++i) Red += (i ? " | " : "") + c[i];
        Retci.push_back(Red);
      }
    } else {
      Retci.push_back("<?" + b.Ime + ">");
    }
  }
  return Retci;
}

// What Builder appends to an empty body.
template <class F>
std::string Izgradi(F&& Builder) {
  Tijelo.clear();
  Builder();
  std::string r = std::move(Tijelo);
  Tijelo.clear();
  return r;
}

}  // namespace zvg
