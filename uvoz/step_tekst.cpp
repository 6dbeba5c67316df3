// Decoding STEP strings to UTF-8.
#include <string>

#include "engine/tekst/utf8.h"
#include "uvoz/step.h"

namespace {

// ISO 8859-2 from 0xA0: the Croatian letters of a model written with \PB\.
constexpr char16_t Latin2[96] = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164,
    0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Returns the value of one hex digit in either case, or -1 for any other character.
int Heks(char z) {
  if (z >= '0' && z <= '9') return z - '0';
  if (z >= 'A' && z <= 'F') return z - 'A' + 10;
  if (z >= 'a' && z <= 'f') return z - 'a' + 10;
  return -1;
}

// Brojeva hex digits at Pos as one number; -1 when any is not a hex digit.
long long HeksBroj(std::string_view s, std::size_t Pos, int Znamenki) {
  // Rejects a run that would pass the end: Pos 3 with two digits needs at least five characters.
  if (Pos + static_cast<std::size_t>(Znamenki) > s.size()) return -1;
  long long v = 0;
  for (int i = 0; i < Znamenki; ++i) {
    const int h = Heks(s[Pos + static_cast<std::size_t>(i)]);
    if (h < 0) return -1;
    v = v * 16 + h;
  }
  return v;
}

// A code point is accepted only below 0x110000 and outside the surrogate range D800–DFFF.
bool Valjan(char32_t z) { return z < 0x110000 && (z < 0xD800 || z > 0xDFFF); }

}  // namespace

// Decodes the body of a STEP string into UTF-8. On false, Greska holds the message, and Izlaz
// keeps whatever was decoded before the bad escape.
bool DekodirajStepTekst(std::string_view s, std::string& Izlaz, std::string& Greska) {
  Izlaz.clear();
  char stranica = 'A';
  std::size_t i = 0;
  const auto los = [&](const std::string& opis) {
    Greska = "neispravan izlazni slijed u nizu znakova: " + opis + ".";
    return false;
  };
  while (i < s.size()) {
    const char z = s[i];
    // A quote is taken as the first of a doubled pair, so two bytes are consumed and one quote is
    // emitted.
    if (z == '\'') {
      Izlaz += '\'';
      i += 2;
      continue;
    }
    const auto b = static_cast<unsigned char>(z);
    if (b >= 0x80) {
      std::size_t j = i;
      const char32_t k = SljedeciZnakUtf8(s, j);
      // A U+FFFD result that is not the literal three-byte encoding of U+FFFD counts as a decoding
      // failure.
      if (k == 0xFFFD && s.substr(i, 3) != "\xEF\xBF\xBD") {
        DodajZnakUtf8(Izlaz, b);  // not UTF-8: Latin-1, as older exporters wrote
        ++i;
      } else {
        // A valid multibyte sequence is copied unchanged, and j already points past it.
        Izlaz.append(s.substr(i, j - i));
        i = j;
      }
      continue;
    }
    if (z != '\\') {
      Izlaz += z;
      ++i;
      continue;
    }
    const std::string_view ostatak = s.substr(i);
    if (ostatak.starts_with("\\\\")) {
      Izlaz += '\\';
      i += 2;
    } else if (ostatak.starts_with("\\S\\")) {
      if (ostatak.size() < 4) return los("\\S\\ bez znaka");
      const auto c = static_cast<unsigned char>(ostatak[3]);
      if (c < 32 || c > 126) return los("\\S\\ uz znak izvan osnovnog skupa");
      // Both pages add 128 to the character: 'h' (0x68) gives 0xE8. Page A emits U+00E8, and page
      // B emits Latin2[0x48].
      const unsigned kod = c + 128u;
      if (stranica == 'A' || kod < 0xA0) {
        DodajZnakUtf8(Izlaz, kod);
      } else if (stranica == 'B') {
        DodajZnakUtf8(Izlaz, Latin2[kod - 0xA0]);
      } else {
        return los(std::string("kodna stranica \\P") + stranica + "\\ nije podržana");
      }
      i += c == '\'' ? 5 : 4;
    } else if (ostatak.size() >= 4 && ostatak[1] == 'P' && ostatak[3] == '\\' &&
               ostatak[2] >= 'A' && ostatak[2] <= 'I') {
      stranica = ostatak[2];
      i += 4;
    } else if (ostatak.starts_with("\\X\\")) {
      const long long h = HeksBroj(s, i + 3, 2);
      if (h < 0) return los("\\X\\ traži dvije heksadekadske znamenke");
      DodajZnakUtf8(Izlaz, static_cast<char32_t>(h));
      i += 5;
    } else if (ostatak.starts_with("\\X2\\") || ostatak.starts_with("\\X4\\")) {
      const int znamenki = ostatak[2] == '2' ? 4 : 8;
      i += 4;
      // Holds a pending high surrogate, and zero means none is pending.
      char16_t visoki = 0;
      while (true) {
        if (s.substr(i).starts_with("\\X0\\")) {
          i += 4;
          break;
        }
        const long long h = HeksBroj(s, i, znamenki);
        if (h < 0)
          return los("\\X2\\ ili \\X4\\ nije zatvoren s \\X0\\ ili nema heksadekadske znamenke");
        i += static_cast<std::size_t>(znamenki);
        auto kod = static_cast<char32_t>(h);
        if (znamenki == 4 && kod >= 0xD800 && kod <= 0xDBFF) {
          if (visoki) return los("dva visoka surogata UTF-16 zaredom");
          visoki = static_cast<char16_t>(kod);
          continue;
        }
        if (znamenki == 4 && kod >= 0xDC00 && kod <= 0xDFFF) {
          if (!visoki) return los("niski surogat UTF-16 bez visokog");
          // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
          kod = 0x10000 + ((static_cast<char32_t>(visoki) - 0xD800) << 10) + (kod - 0xDC00);
          visoki = 0;
        } else if (visoki) {
          return los("visoki surogat UTF-16 bez niskog");
        }
        if (!Valjan(kod)) return los("kod znaka izvan Unicodea");
        DodajZnakUtf8(Izlaz, kod);
      }
      if (visoki) return los("visoki surogat UTF-16 bez niskog");
    } else {
      // An unknown escape is shown in the message using at most its first four characters.
      const std::string_view prikaz = ostatak.substr(0, 4);
      return los("'" + std::string(prikaz) + "'");
    }
  }
  return true;
}
