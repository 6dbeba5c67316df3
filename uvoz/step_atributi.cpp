// The attributes of one instance, parsed with an explicit stack of open lists.
#include <charconv>
#include <string>

#include "uvoz/step.h"

namespace {

// The position within the innermost open bracket: at its start, right after a value, or right
// after a comma. It enforces exactly one comma between values and none at either end.
enum TStanje { snPocetak, snPoslijeVrijednosti, snPoslijeZareza };

// One open bracket: a plain list when Tip is empty, otherwise a typed value such as
// IFCLENGTHMEASURE(...).
struct TOkvir {
  std::vector<TStepVrijednost> Clanovi;
  std::string Tip;  // of a typed value; "" for a list
  TStanje Stanje = snPocetak;
};

bool Slovo(char z) { return (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z') || z == '_'; }
bool Znamenka(char z) { return z >= '0' && z <= '9'; }

}  // namespace

// Walks the span once with a stack of frames in place of recursion. The first non-blank must be
// '('. Each ')' turns the top frame into a list or a typed value and appends it to its parent.
// Closing the outermost frame returns its members, and that ')' must sit exactly at Kraj.
std::vector<TStepVrijednost> TStepDatoteka::parsiraj(std::size_t Pocetak, std::size_t Kraj,
                                                     std::size_t Redak) const {
  const std::string& t = tekst_;
  std::size_t p = Pocetak;
  std::size_t redak = Redak;
  std::vector<TOkvir> stog;
  stog.reserve(4);
  const auto greska = [&](const std::string& poruka) { Greska(redak, poruka); };

  while (p < Kraj) {
    const char z = t[p];
    if (z == '\n') {
      ++redak;
      ++p;
      continue;
    }
    if (z == ' ' || z == '\t' || z == '\r') {
      ++p;
      continue;
    }
    if (z == '/' && p + 1 < Kraj && t[p + 1] == '*') {
      const std::size_t k = t.find("*/", p + 2);
      if (k == std::string::npos || k + 2 > Kraj) greska("komentar nije zatvoren.");
      for (std::size_t i = p; i < k; ++i) redak += t[i] == '\n';
      p = k + 2;
      continue;
    }
    if (stog.empty()) {
      if (z != '(') greska("očekuje se '(' s atributima.");
      stog.emplace_back();
      stog.back().Clanovi.reserve(12);  // an entity's attributes
      ++p;
      continue;
    }
    TOkvir& okvir = stog.back();
    if (z == ')') {
      // A trailing comma is rejected, while an empty list () passes because its state is still
      // snPocetak.
      if (okvir.Stanje == snPoslijeZareza) greska("iza zareza nedostaje vrijednost.");
      TStepVrijednost v;
      v.Clanovi = std::move(okvir.Clanovi);
      if (okvir.Tip.empty()) {
        v.Vrsta = svLista;
      } else {
        v.Vrsta = svTipizirana;
        v.Tekst = std::move(okvir.Tip);
        if (v.Clanovi.size() != 1)
          greska("tipizirana vrijednost " + v.Tekst + " mora imati točno jednu vrijednost.");
      }
      stog.pop_back();
      ++p;
      if (stog.empty()) {
        if (p != Kraj) greska("iza zatvorene zagrade atributa ima još teksta.");
        return std::move(v.Clanovi);
      }
      stog.back().Clanovi.push_back(std::move(v));
      stog.back().Stanje = snPoslijeVrijednosti;
      continue;
    }
    if (z == ',') {
      if (okvir.Stanje != snPoslijeVrijednosti) greska("zarez bez vrijednosti ispred.");
      okvir.Stanje = snPoslijeZareza;
      ++p;
      continue;
    }
    if (okvir.Stanje == snPoslijeVrijednosti) greska("između vrijednosti nedostaje zarez.");
    // Catches a typed value's second member after a comma: IFCREAL(1,2) fails at the 2.
    if (!okvir.Tip.empty() && !okvir.Clanovi.empty())
      greska("tipizirana vrijednost " + okvir.Tip + " ima više vrijednosti.");

    TStepVrijednost v;
    if (z == '(' || Slovo(z)) {
      std::string tip;
      if (z != '(') {
        const std::size_t p0 = p;
        while (p < Kraj && (Slovo(t[p]) || Znamenka(t[p]))) ++p;
        tip.assign(t, p0, p - p0);
        while (p < Kraj && (t[p] == ' ' || t[p] == '\t' || t[p] == '\r' || t[p] == '\n'))
          redak += t[p++] == '\n';
        if (p >= Kraj || t[p] != '(') greska("iza imena " + tip + " očekuje se '('.");
        for (char& c : tip)
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      }
      // The outermost frame is already on the stack, so with NajvecaDubinaStep at 64 the 65th
      // nested bracket fails.
      if (static_cast<int>(stog.size()) >= NajvecaDubinaStep)
        greska("zagrade su ugniježđene dublje od " + std::to_string(NajvecaDubinaStep) +
               " razina.");
      // The parent's state is set before emplace_back, because that call may reallocate stog and
      // leave okvir dangling.
      okvir.Stanje = snPoslijeVrijednosti;
      stog.emplace_back();
      stog.back().Clanovi.reserve(4);  // a point's coordinates, a typed value
      stog.back().Tip = std::move(tip);
      ++p;
      continue;
    }
    if (z == '$') {
      v.Vrsta = svPrazno;
      ++p;
    } else if (z == '*') {
      v.Vrsta = svIzvedeno;
      ++p;
    } else if (z == '#') {
      const std::size_t p0 = ++p;
      while (p < Kraj && Znamenka(t[p])) ++p;
      if (p == p0 || p - p0 > 18) greska("neispravna referenca iza '#'.");
      v.Vrsta = svRef;
      std::from_chars(t.data() + p0, t.data() + p, v.Ref);
    } else if (z == '\'') {
      const std::size_t p0 = ++p;
      while (true) {
        while (p < Kraj && t[p] != '\'') redak += t[p++] == '\n';
        if (p >= Kraj) greska("niz znakova nije zatvoren.");
        // A '' pair is skipped whole, so the content passed to DekodirajStepTekst still holds it
        // doubled.
        if (p + 1 < Kraj && t[p + 1] == '\'') {
          p += 2;
          continue;
        }
        break;
      }
      std::string poruka;
      if (!DekodirajStepTekst(std::string_view(t).substr(p0, p - p0), v.Tekst, poruka))
        greska(poruka);
      v.Vrsta = svTekst;
      ++p;
    } else if (z == '"') {
      const std::size_t p0 = ++p;
      while (p < Kraj && t[p] != '"') ++p;
      if (p >= Kraj) greska("binarna vrijednost nije zatvorena.");
      v.Vrsta = svBinarni;
      v.Tekst.assign(t, p0, p - p0);
      ++p;
    } else if (z == '.') {
      const std::size_t p0 = ++p;
      while (p < Kraj && (Slovo(t[p]) || Znamenka(t[p]))) ++p;
      if (p == p0 || p >= Kraj || t[p] != '.') greska("neispravna vrijednost nabrajanja (.IME.).");
      v.Vrsta = svEnum;
      v.Tekst.assign(t, p0, p - p0);
      for (char& c : v.Tekst)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      ++p;
    } else if (Znamenka(z) || z == '-' || z == '+') {
      const std::size_t p0 = p;
      // A '+' stays in the scanned text for the message but is skipped before from_chars, which
      // does not accept it.
      if (z == '-' || z == '+') ++p;
      const std::size_t z0 = p;
      while (p < Kraj && Znamenka(t[p])) ++p;
      if (p == z0) greska("iza predznaka nedostaje broj.");
      bool realni = false;
      if (p < Kraj && t[p] == '.') {
        realni = true;
        ++p;
        while (p < Kraj && Znamenka(t[p])) ++p;
      }
      if (p < Kraj && (t[p] == 'E' || t[p] == 'e')) {
        realni = true;
        ++p;
        if (p < Kraj && (t[p] == '-' || t[p] == '+')) ++p;
        const std::size_t e0 = p;
        while (p < Kraj && Znamenka(t[p])) ++p;
        if (p == e0) greska("eksponent broja nema znamenki.");
      }
      const char* a = t.data() + (z == '+' ? p0 + 1 : p0);
      const auto r = std::from_chars(a, t.data() + p, v.Broj);
      if (r.ec != std::errc() || r.ptr != t.data() + p)
        greska("broj " + t.substr(p0, p - p0) + " nije ispravan.");
      // Both kinds are stored as double; a '.' or an exponent makes the value real, so "12" is
      // svCijeli and "12." is svRealni.
      v.Vrsta = realni ? svRealni : svCijeli;
    } else {
      std::string opis = z == '\0' ? std::string("znak NUL") : std::string("znak '") + z + "'";
      greska("neočekivan " + opis + " u atributima.");
    }
    okvir.Clanovi.push_back(std::move(v));
    okvir.Stanje = snPoslijeVrijednosti;
  }
  // Reaching Kraj with frames still open means a ')' is missing.
  Greska(redak, "atributi nisu zatvoreni.");
}
