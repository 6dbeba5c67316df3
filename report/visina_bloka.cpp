/*
 * Estimates the height in twips of WordprocessingML markup, and the width of text, by scanning the
 * XML as text. VisinaBloka walks paragraphs and tables in document order. It hands tables to
 * VisinaTablice, which sizes each row by its tallest cell through VisinaBloka again, and
 * paragraphs to VisinaOdlomka, which multiplies BrojRedaka's line count by a line height and adds
 * spacing. Character widths come from fixed tables of a bold font, and defaults mirror StiloviXml,
 * so results are estimates for this report's own markup.
 */
#include "report/visina_bloka.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/tekst/utf8.h"

namespace {

// Advance widths of Carlito Bold (= Calibri Bold), 1/1000 em, for ' ' to '~'.
constexpr std::array<short, 95> SirineAscii = {
    226, 326, 438, 498, 507, 729, 705, 233, 312, 312, 498, 498, 258, 306, 267, 430, 507, 507, 507,
    507, 507, 507, 507, 507, 507, 507, 276, 276, 498, 498, 498, 463, 898, 606, 561, 529, 630, 488,
    459, 637, 631, 267, 331, 547, 423, 874, 659, 676, 532, 686, 563, 473, 495, 653, 591, 906, 551,
    520, 478, 325, 430, 325, 498, 498, 300, 494, 537, 418, 537, 503, 316, 474, 537, 246, 255, 480,
    246, 813, 537, 538, 537, 537, 355, 399, 347, 537, 473, 745, 459, 474, 397, 344, 475, 344, 498};

// Croatian letters, the Greek letters and signs the report writes (Carlito Bold);
// anything else as wide as the widest letter.
constexpr std::pair<char32_t, short> SirineOstalih[] = {
    {U'č', 418}, {U'ć', 418}, {U'Č', 529}, {U'Ć', 529}, {U'š', 399}, {U'Š', 473},
    {U'ž', 397}, {U'Ž', 478}, {U'đ', 569}, {U'Đ', 639}, {U'\u00a0', 226}, {U'α', 591},
    {U'β', 545}, {U'γ', 467}, {U'η', 544}, {U'π', 579}, {U'ρ', 530}, {U'σ', 544},
    {U'τ', 393}, {U'φ', 699}, {U'ω', 718}, {U'Δ', 578}, {U'Ø', 681}, {U'×', 498},
    {U'·', 268}, {U'–', 498}, {U'—', 905}, {U'≤', 498}, {U'≥', 498}, {U'∗', 507},
    {U'²', 338}, {U'³', 336}, {U'°', 342}};

// Printable ASCII is indexed directly, other listed code points are found by a linear search, and
// unlisted ones take the fallback width.
int SirinaZnaka(char32_t Z) {
  if (Z >= 32 && Z < 127) return SirineAscii[Z - 32];
  for (const auto& [znak, sirina] : SirineOstalih)
    if (znak == Z) return sirina;
  return 906;
}

// The next code point of UTF-8 text with XML references decoded (&#N;, &amp; ...).
char32_t SljedeciZnak(std::string_view T, std::size_t& i) {
  // A reference is taken only when its ';' lies fewer than 12 bytes after '&'; otherwise '&' is
  // decoded as ordinary UTF-8.
  const auto b = static_cast<unsigned char>(T[i]);
  if (b == '&') {
    const std::size_t kraj = T.find(';', i);
    if (kraj != std::string_view::npos && kraj - i < 12) {
      const std::string_view ref = T.substr(i + 1, kraj - i - 1);
      i = kraj + 1;
      // Decimal digits are accumulated and capped at 0x10FFFF, with other characters skipped, so
      // &#216; gives 216.
      if (ref.size() > 1 && ref[0] == '#') {
        std::uint32_t v = 0;
        for (char c : ref.substr(1))
          if (c >= '0' && c <= '9') v = std::min<std::uint32_t>(v * 10 + std::uint32_t(c - '0'), 0x10FFFF);
        return v;
      }
      // The three listed names map to their characters, and every other name is measured as a
      // double quote.
      if (ref == "amp") return U'&';
      if (ref == "lt") return U'<';
      if (ref == "gt") return U'>';
      return U'"';
    }
  }
  // The callers' loops rely on i moving forward here.
  return SljedeciZnakUtf8(T, i);
}

// Where the element opened at Od (tag Ime, e.g. "w:tbl") ends, past its closing tag,
// counting elements of the same name nested in it.
std::size_t KrajElementa(std::string_view X, std::size_t Od, std::string_view Ime) {
  // Tags count toward the depth only when Ime is followed by '>', ' ' or '/', so <w:p never
  // matches <w:pPr. On '<w:p><w:p/></w:p>', the outer tag sets the depth to 1 and the inner
  // self-closed one is ignored. The closing tag then drops the depth to 0, and the result is 17,
  // its end. With no closing tag, the result is X.size().
  const std::string otvori = "<" + std::string(Ime), zatvori = "</" + std::string(Ime) + ">";
  int dubina = 0;
  std::size_t i = Od;
  while (i < X.size()) {
    const std::size_t o = X.find(otvori, i), z = X.find(zatvori, i);
    if (z == std::string_view::npos) return X.size();
    if (o != std::string_view::npos && o < z) {
      const char c = o + otvori.size() < X.size() ? X[o + otvori.size()] : '>';
      const std::size_t gt = X.find('>', o);
      if ((c == '>' || c == ' ' || c == '/') && gt != std::string_view::npos) {
        if (X[gt - 1] != '/') ++dubina;
        else if (dubina == 0) return gt + 1;  // <w:p/>
      }
      i = o + otvori.size();
      continue;
    }
    if (--dubina <= 0) return z + zatvori.size();
    i = z + zatvori.size();
  }
  return X.size();
}

// The number of attribute Ime in the first element named Element of X, or Inace.
double Atribut(std::string_view X, std::string_view Element, std::string_view Ime, double Inace) {
  // Only the first Element tag that has attributes is examined, and the leading space in the
  // searched name keeps a longer attribute ending in Ime from matching.
  const std::size_t e = X.find("<" + std::string(Element) + " ");
  if (e == std::string_view::npos) return Inace;
  const std::size_t gt = X.find('>', e);
  const std::string_view el = X.substr(e, gt - e);
  const std::size_t a = el.find(" " + std::string(Ime) + "=\"");
  if (a == std::string_view::npos) return Inace;
  double v = 0;
  bool ima = false;
  // The scan starts past the space, the '=' and the quote and reads leading decimal digits only,
  // so w:line="264" gives 264 and a value without a leading digit gives Inace.
  for (std::size_t i = a + Ime.size() + 3; i < el.size() && el[i] >= '0' && el[i] <= '9'; ++i) {
    v = v * 10 + (el[i] - '0');
    ima = true;
  }
  return ima ? v : Inace;
}

// The default paragraph matches StiloviXml's defaults.
struct TStil {
  double Velicina = 21, Prije = 0, Poslije = 100;  // half-points, twips
};

// The 17 skips <w:pStyle w:val=". Only the four styles StiloviXml defines are known; any other
// style, or none, gives the defaults.
TStil StilOdlomka(std::string_view PPr) {
  const std::size_t s = PPr.find("<w:pStyle w:val=\"");
  if (s == std::string_view::npos) return {};
  const std::string_view ime = PPr.substr(s + 17, PPr.find('"', s + 17) - s - 17);
  if (ime == "Title") return {40, 0, 60};
  if (ime == "Heading1") return {27, 280, 100};
  if (ime == "Heading2") return {23, 180, 60};
  if (ime == "Caption") return {19, 60, 200};
  return {};
}

// Calibri's line: ascent + descent + gap = 1,22 em.
constexpr double VisinaRetka = 1.2207;

double VisinaOdlomka(std::string_view P, double SirinaTw) {
  const std::size_t krajPPr = P.find("</w:pPr>");
  const std::string_view pPr = krajPPr == std::string_view::npos ? std::string_view() : P.substr(0, krajPPr);
  const std::string_view sadrzaj = krajPPr == std::string_view::npos ? P : P.substr(krajPPr);
  TStil st = StilOdlomka(pPr);
  // Direct spacing in w:pPr overrides the style's before and after.
  st.Prije = Atribut(pPr, "w:spacing", "w:before", st.Prije);
  st.Poslije = Atribut(pPr, "w:spacing", "w:after", st.Poslije);
  const double linija = Atribut(pPr, "w:spacing", "w:line", 264);
  const bool tocno = pPr.find("w:lineRule=\"exact\"") != std::string_view::npos ||
                     pPr.find("w:lineRule=\"atLeast\"") != std::string_view::npos;
  // The first w:sz in the content sets the size of all its text.
  const double velicina = Atribut(sadrzaj, "w:sz", "w:val", st.Velicina) / 2;
  std::string tekst;
  for (std::size_t t = sadrzaj.find("<w:t"); t != std::string_view::npos; t = sadrzaj.find("<w:t", t + 1)) {
    const char c = sadrzaj[t + 4];
    if (c != '>' && c != ' ') continue;
    const std::size_t od = sadrzaj.find('>', t) + 1, kraj = sadrzaj.find("</w:t>", od);
    if (kraj == std::string_view::npos) break;
    tekst += sadrzaj.substr(od, kraj - od);
  }
  // An exact or atLeast rule takes w:line as twips, while auto scales the font's line, e.g. 10.5 ×
  // 20 × 1.2207 × 264 / 240 ≈ 282 twips.
  const double redak = tocno ? linija : velicina * 20 * VisinaRetka * linija / 240;
  const bool slika = sadrzaj.find("<wp:extent ") != std::string_view::npos;
  // A paragraph holding only a picture has no text line; the loop below sets its height from cy,
  // at 635 EMU per twip.
  double visina = slika && tekst.empty() ? 0 : BrojRedaka(tekst, SirinaTw, velicina) * redak;
  // an inline picture sets its line's height
  for (std::size_t e = sadrzaj.find("<wp:extent "); e != std::string_view::npos;
       e = sadrzaj.find("<wp:extent ", e + 1))
    visina = std::max(visina, Atribut(sadrzaj.substr(e), "wp:extent", "cy", 0) / 635.0);
  return st.Prije + visina + st.Poslije;
}

// Each row's height is its tallest cell, at least w:trHeight, plus 10 twips when the table is
// bordered.
double VisinaTablice(std::string_view T) {
  const std::string_view tblPr = T.substr(0, T.find("</w:tblPr>"));
  // the cells' margins (Word's default 108 twips), not the borders' sides of the same names
  const std::size_t mar = tblPr.find("<w:tblCellMar>");
  // Margins are read only inside tblCellMar so that left and right borders are not taken as
  // margins.
  const std::string_view margine = mar == std::string_view::npos ? std::string_view() : tblPr.substr(mar);
  const double lijevo = Atribut(margine, "w:left", "w:w", 108);
  const double desno = Atribut(margine, "w:right", "w:w", 108);
  const bool rubovi = tblPr.find("w:val=\"single\"") != std::string_view::npos;
  double ukupno = 0;
  // Rows are sought after the grid, and each search restarts past the previous row, so rows of
  // nested tables are not counted twice.
  std::size_t i = std::min(T.find("</w:tblGrid>"), T.size());
  for (std::size_t r = T.find("<w:tr>", i); r != std::string_view::npos; r = T.find("<w:tr>", i)) {
    const std::size_t krajReda = KrajElementa(T, r, "w:tr");
    const std::string_view red = T.substr(r, krajReda - r);
    const std::size_t krajTrPr = red.find("</w:trPr>");
    const double najmanje =
        krajTrPr == std::string_view::npos ? 0 : Atribut(red.substr(0, krajTrPr), "w:trHeight", "w:val", 0);
    double visina = 0;
    for (std::size_t c = red.find("<w:tc>"); c != std::string_view::npos;) {
      const std::size_t krajCelije = KrajElementa(red, c, "w:tc");
      const std::string_view celija = red.substr(c, krajCelije - c);
      const std::size_t krajTcPr = celija.find("</w:tcPr>");
      // The text width is tcW less both margins, e.g. 1814 - 80 - 80 = 1654 twips in
      // TablicaSpecifikacije.
      const double sirina = Atribut(celija.substr(0, krajTcPr), "w:tcW", "w:w", 0) - lijevo - desno;
      const std::string_view unutra =
          krajTcPr == std::string_view::npos ? celija : celija.substr(krajTcPr + 9);
      visina = std::max(visina, VisinaBloka(unutra, sirina));
      c = red.find("<w:tc>", krajCelije);
    }
    // a border of half a point between rows
    ukupno += std::max(visina, najmanje) + (rubovi ? 10 : 0);
    i = krajReda;
  }
  return ukupno;
}

}  // namespace

// Fills lines greedily at spaces: a word joins the line when it fits after the last space's width,
// and otherwise starts a new line. A word wider than the line is split between its characters. k
// turns 1/1000 em into twips; at 10.5 pt, k = 0.21, so a character of 500 units is 105 twips.
int BrojRedaka(std::string_view Tekst, double SirinaTw, double VelicinaPt) {
  // twips per 1/1000 em
  const double k = VelicinaPt * 20 / 1000;
  const double sirina = std::max(SirinaTw, 0.0);
  int redaka = 1;
  double red = 0, razmak = 0;
  std::vector<double> rijec;  // the widths of the word's characters
  const auto dodajRijec = [&] {
    double r = 0;
    for (double z : rijec) r += z;
    // An empty word, from leading or repeated spaces, adds nothing; empty text still counts as one
    // line.
    if (r <= 0) return;
    if (red > 0 && red + razmak + r <= sirina) {
      red += razmak + r;
    } else {
      if (red > 0) ++redaka;
      // a word wider than the line is broken between its characters
      red = 0;
      for (double z : rijec) {
        if (red > 0 && red + z > sirina) {
          ++redaka;
          red = 0;
        }
        red += z;
      }
    }
    rijec.clear();
  };
  // The count stops at 100000 lines so that a zero width cannot make the loop run unbounded.
  for (std::size_t i = 0; i < Tekst.size() && redaka < 100000;) {
    const char32_t z = SljedeciZnak(Tekst, i);
    if (z == U' ') {
      dodajRijec();
      razmak = SirinaZnaka(z) * k;
    } else {
      rijec.push_back(SirinaZnaka(z) * k);
    }
  }
  dodajRijec();
  return std::min(redaka, 100000);
}

// Gives the widest run of non-space characters in twips, with the run reset at each space.
double SirinaNajduljeRijeci(std::string_view Tekst, double VelicinaPt) {
  const double k = VelicinaPt * 20 / 1000;
  double najvise = 0, rijec = 0;
  for (std::size_t i = 0; i < Tekst.size();) {
    const char32_t z = SljedeciZnak(Tekst, i);
    rijec = z == U' ' ? 0 : rijec + SirinaZnaka(z) * k;
    najvise = std::max(najvise, rijec);
  }
  return najvise;
}

// Whichever comes first, a table or a paragraph, is measured whole and skipped past, so paragraphs
// inside tables are counted only through VisinaTablice. Markup outside both adds nothing.
double VisinaBloka(std::string_view Xml, double SirinaTw) {
  double ukupno = 0;
  std::size_t i = 0;
  while (i < Xml.size()) {
    const std::size_t p = Xml.find("<w:p", i), t = Xml.find("<w:tbl>", i);
    if (t != std::string_view::npos && (p == std::string_view::npos || t <= p)) {
      const std::size_t kraj = KrajElementa(Xml, t, "w:tbl");
      ukupno += VisinaTablice(Xml.substr(t, kraj - t));
      i = kraj;
      continue;
    }
    if (p == std::string_view::npos) break;
    const char c = p + 4 < Xml.size() ? Xml[p + 4] : 'x';
    // Longer tags that begin with <w:p are skipped four characters at a time.
    if (c != '>' && c != ' ' && c != '/') {  // <w:pPr>, <w:pStyle>...
      i = p + 4;
      continue;
    }
    const std::size_t kraj = KrajElementa(Xml, p, "w:p");
    ukupno += VisinaOdlomka(Xml.substr(p, kraj - p), SirinaTw);
    i = kraj;
  }
  return ukupno;
}
