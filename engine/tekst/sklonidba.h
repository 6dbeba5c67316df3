// Croatian number agreement of a noun after a count: 1 krak, 2-4 kraka,
// 5-20 krakova, 21 krak, 22 kraka ... (11-14 take the plural).
#pragma once

#include <string>

struct TImenica {
  const char* Jednina;  // 1, 21, 31 ... but not 11
  const char* Paukal;   // 2-4, 22-24 ... but not 12-14
  const char* Mnozina;  // everything else
};

inline constexpr TImenica ImKrak{"krak", "kraka", "krakova"};
inline constexpr TImenica ImOpseg{"opseg", "opsega", "opsega"};
inline constexpr TImenica ImRed{"red", "reda", "redova"};
inline constexpr TImenica ImKomad{"komad", "komada", "komada"};
inline constexpr TImenica ImMozdanik{"moždanik", "moždanika", "moždanika"};
inline constexpr TImenica ImStup{"stup", "stupa", "stupova"};

// The form of Imenica that agrees with the count Broj.
const char* OblikImenice(long long Broj, const TImenica& Imenica);

// "22 kraka": the count and the agreeing noun.
std::string BrojIImenica(long long Broj, const TImenica& Imenica);
