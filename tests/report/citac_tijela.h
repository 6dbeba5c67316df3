// Test reader of report body markup: runs a chapter builder on an empty body
// and turns what it appended into one readable line per block, so that a
// test can state a whole chapter as a list of lines.
//
// Lines: "Heading1: text" for styled paragraphs, "text" for plain ones,
// "(label) math" for formula rows, "TH: a | b" and "T: a | b" for the header
// and body rows of data tables. Bold text is wrapped in *...*, inline math in
// $...$. Math is linearised: x_{s}, x^{s}, {a}/{b}, √{a}, (a), u_{1}^{*}.
// Markup is read strictly (a malformed part throws); numeric character
// references are decoded to UTF-8; spacer paragraphs without runs are left out.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "report/xml_tekst.h"
#include "xml_provjera.h"

namespace zvg {

using zvtest::Dijete;
using zvtest::TCvor;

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
  return s ? zvtest::Atribut(*s, "w:val") : "";
}

inline std::vector<std::string> Celije(const TCvor& Red) {
  std::vector<std::string> r;
  for (const TCvor& tc : Red.Djeca)
    if (tc.Ime == "w:tc") r.push_back(TekstOdlomka(*Dijete(tc, "w:p")));
  return r;
}

inline std::vector<std::string> Citaj(const std::string& Xml) {
  std::vector<std::string> Retci;
  for (const TCvor& b : zvtest::ParsirajXml(Xml, true)) {
    if (b.Ime == "w:p") {
      if (!ImaSadrzaj(b)) continue;
      const std::string s = Stil(b);
      Retci.push_back(s.empty() ? TekstOdlomka(b) : s + ": " + TekstOdlomka(b));
    } else if (b.Ime == "w:tbl") {
      const TCvor* Mreza = Dijete(b, "w:tblGrid");
      const bool Formula = Mreza && Mreza->Djeca.size() == 2 &&
                           zvtest::Atribut(Mreza->Djeca[0], "w:w") == "7870";
      for (const TCvor& tr : b.Djeca) {
        if (tr.Ime != "w:tr") continue;
        if (Formula) {
          std::vector<const TCvor*> tc;  // the cells, after the row's properties
          for (const TCvor& d : tr.Djeca)
            if (d.Ime == "w:tc") tc.push_back(&d);
          const TCvor* Para = Dijete(*Dijete(*tc.at(0), "w:p"), "m:oMathPara");
          Retci.push_back("(" + TekstOdlomka(*Dijete(*tc.at(1), "w:p")) + ") " +
                          MatematikaDjece(Dijete(*Para, "m:oMath")));
          continue;
        }
        const TCvor* svojstva = Dijete(tr, "w:trPr");
        std::string Red = svojstva && Dijete(*svojstva, "w:tblHeader") ? "TH: " : "T: ";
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
