/*
 * Turns the JSON parser's parse-error message into a Croatian reason. It strips the bracketed
 * error id and the "parse error at ...:" position, keeps only syntax errors, and drops the context
 * before " - ". Any "; expected X" tail is translated through Zetoni. The rest is translated
 * either as an "unexpected X" token or as a scanner fault through GreskeZnakova. Any shape it does
 * not know gives Opce, so no English text gets through.
 */
#include "projekt/razlog_parsera.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

using Par = std::pair<std::string_view, std::string_view>;

// The parser's tokens as the text of the message names them: what it expected, and
// what it met instead.
struct TZeton {
  // En must equal the parser's text exactly, since it is matched both after "unexpected " and at
  // the end after "; expected ".
  std::string_view En, Ocekivan, Neocekivan;
};
constexpr std::array<TZeton, 15> Zetoni{{
    {"'[', '{', or a literal", "vrijednost (objekt, niz, tekst, broj, true, false ili null)",
     "neočekivana vrijednost"},
    {"true literal", "true", "neočekivana vrijednost true"},
    {"false literal", "false", "neočekivana vrijednost false"},
    {"null literal", "null", "neočekivana vrijednost null"},
    {"string literal", "tekst u navodnicima", "neočekivan tekst"},
    {"number literal", "broj", "neočekivan broj"},
    {"'['", "znak '['", "neočekivan znak '['"},
    {"'{'", "znak '{'", "neočekivan znak '{'"},
    {"']'", "znak ']'", "neočekivan znak ']'"},
    {"'}'", "znak '}'", "neočekivan znak '}'"},
    {"':'", "znak ':'", "neočekivan znak ':'"},
    {"','", "znak ','", "neočekivan znak ','"},
    {"<parse error>", "vrijednost", "neispravan znak"},
    {"end of input", "kraj teksta", "neočekivan kraj teksta"},
    {"<uninitialized>", "vrijednost", "neočekivana vrijednost"},
}};

// The scanner's faults; a control character is told apart below.
constexpr std::array<Par, 14> GreskeZnakova{{
    {"invalid string: ill-formed UTF-8 byte", "tekst nije ispravan UTF-8"},
    {"invalid string: missing closing quote", "tekstu nedostaju zatvarajući navodnici"},
    {"invalid string: '\\u' must be followed by 4 hex digits",
     "iza \\u moraju slijediti četiri heksadekadske znamenke"},
    {"invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF",
     "iza \\uD800 do \\uDBFF mora slijediti \\uDC00 do \\uDFFF"},
    {"invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF",
     "\\uDC00 do \\uDFFF smije stajati samo iza \\uD800 do \\uDBFF"},
    {"invalid string: forbidden character after backslash", "nedopušten znak iza obrnute kose crte"},
    {"invalid comment; missing closing '*/'", "komentari nisu dopušteni"},
    {"invalid comment; expecting '/' or '*' after '/'", "komentari nisu dopušteni"},
    {"invalid number; expected digit after '-'", "iza '-' u broju mora slijediti znamenka"},
    {"invalid number; expected digit after '.'", "iza decimalne točke mora slijediti znamenka"},
    {"invalid number; expected '+', '-', or digit after exponent",
     "iza eksponenta mora slijediti '+', '-' ili znamenka"},
    {"invalid number; expected digit after exponent sign",
     "iza predznaka eksponenta mora slijediti znamenka"},
    {"invalid literal", "nepoznata riječ (dopuštene su true, false i null)"},
    {"invalid BOM; must be 0xEF 0xBB 0xBF if given", "neispravan znak BOM na početku"},
}};

// Exact matching only; an empty result means the fault is not known, and the caller then uses
// Opce.
std::string_view Prevedi(std::string_view Tekst) {
  for (const auto& [en, hr] : GreskeZnakova)
    if (Tekst == en) return hr;
  return {};
}

constexpr std::string_view Opce = "zapis nije ispravan JSON";

}  // namespace

std::string RazlogParsera(const std::string& Poruka) {
  std::string_view s = Poruka;
  // "[json.exception.parse_error.101] parse error at line 1, column 4: "
  if (const auto kraj = s.find("] "); s.starts_with("[") && kraj != std::string_view::npos)
    s.remove_prefix(kraj + 2);
  if (const auto dvotocka = s.find(": "); s.starts_with("parse error") && dvotocka != std::string_view::npos)
    s.remove_prefix(dvotocka + 2);
  // Only syntax errors are broken down; every other parse error gives the general text.
  if (!s.starts_with("syntax error ")) return std::string(Opce);
  // "while parsing value " names the context, which the expected token says better
  const auto crtica = s.find("- ");
  // Without " - " there is no token or fault to translate.
  if (crtica == std::string_view::npos) return std::string(Opce);
  s.remove_prefix(crtica + 2);

  std::string ocekuje;
  // Removing the tail leaves only "unexpected X" or the scanner fault. For example, "unexpected
  // ']'; expected '[', '{', or a literal" gives "neočekivan znak ']', očekuje se vrijednost
  // (...)".
  for (const TZeton& z : Zetoni) {
    const std::string kraj = "; expected " + std::string(z.En);
    if (s.ends_with(kraj)) {
      s.remove_suffix(kraj.size());
      ocekuje = ", očekuje se " + std::string(z.Ocekivan);
      break;
    }
  }

  std::string razlog;
  if (s.starts_with("unexpected ")) {
    const auto z = std::find_if(Zetoni.begin(), Zetoni.end(),
                                [&](const TZeton& t) { return s.substr(11) == t.En; });
    // An unknown token drops the expected part too, so the reason is never half translated.
    if (z == Zetoni.end()) return std::string(Opce);
    razlog = z->Neocekivan;
  } else {
    // "<the scanner's fault>; last read: '<the text read>'": the line and column say
    // where, better than the text the scanner kept
    const auto procitano = s.find("; last read: '");
    // The fault text is only trusted when the message has the full "last read" tail, up to its
    // closing quote.
    if (procitano == std::string_view::npos || !s.ends_with("'")) return std::string(Opce);
    const std::string_view greska = s.substr(0, procitano);
    constexpr std::string_view upravljacki = "invalid string: control character U+";
    // The size check keeps substr inside the text; the four characters after "U+" are copied as
    // they stand.
    if (greska.starts_with(upravljacki) && greska.size() >= upravljacki.size() + 4) {
      const std::string kod(greska.substr(upravljacki.size(), 4));
      razlog = "upravljački znak U+" + kod + " u tekstu piše se kao \\u" + kod;
    } else {
      razlog = std::string(Prevedi(greska));
      if (razlog.empty()) razlog = Opce;
    }
  }
  // ocekuje is empty when the message had no known "expected" tail.
  return razlog + ocekuje;
}
