#include "codec/deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace {

// ---- Bit writer (RFC 1951, 3.1.1: data elements are packed starting with the least
// significant bit of each byte). ----

// Pending bits live in a 64-bit word; after every write the whole word is stored and the
// pointer moves over the completed bytes, so fewer than 8 bits stay pending. The owner
// keeps at least 8 bytes of room after Izlaz.
struct TBitPisac {
  std::uint8_t* Izlaz = nullptr;
  std::uint64_t Buffer = 0;
  int BrojBitova = 0;
};

inline void Spremi64(std::uint8_t* Kamo, std::uint64_t Vrijednost) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(Kamo, &Vrijednost, 8);
  } else {
    for (int i = 0; i < 8; ++i) Kamo[i] = static_cast<std::uint8_t>(Vrijednost >> (8 * i));
  }
}

// Broj at most 32 and Vrijednost below 2^Broj.
inline void PisiBitove(TBitPisac& B, std::uint64_t Vrijednost, int Broj) {
  B.Buffer |= Vrijednost << B.BrojBitova;
  B.BrojBitova += Broj;
  Spremi64(B.Izlaz, B.Buffer);
  const int bajtova = B.BrojBitova >> 3;
  B.Izlaz += bajtova;
  B.Buffer >>= 8 * bajtova;
  B.BrojBitova &= 7;
}

// Huffman codes are sent most significant bit first (3.1.1), so they are stored reversed.
constexpr std::uint32_t ObrniBitove(std::uint32_t Vrijednost, int Broj) {
  std::uint32_t r = 0;
  for (int i = 0; i < Broj; ++i) r = (r << 1) | ((Vrijednost >> i) & 1u);
  return r;
}

// A code ready for PisiBitove: bits least significant first, and how many.
struct TKod {
  std::uint32_t Bitovi = 0;
  int Broj = 0;
};

// Fixed literal/length code (3.2.6).
constexpr TKod FiksniKod(int Simbol) {
  if (Simbol <= 143) return {ObrniBitove(48 + Simbol, 8), 8};
  if (Simbol <= 255) return {ObrniBitove(400 + (Simbol - 144), 9), 9};
  if (Simbol <= 279) return {ObrniBitove(Simbol - 256, 7), 7};
  return {ObrniBitove(192 + (Simbol - 280), 8), 8};
}

// Length and distance bases with their extra bits (3.2.5).
constexpr std::array<int, 29> DuljinaBaza = {3,  4,  5,  6,  7,  8,  9,  10,  11,  13,
                                             15, 17, 19, 23, 27, 31, 35, 43,  51,  59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> DuljinaDodatni = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> UdaljenostBaza = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> UdaljenostDodatni = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Length symbol and its extra bits as one code: at most 8 + 5 bits.
constexpr TKod KodDuljine(int Duljina) {
  int i = 28;
  while (DuljinaBaza[i] > Duljina) --i;
  const TKod s = FiksniKod(257 + i);
  return {s.Bitovi | (static_cast<std::uint32_t>(Duljina - DuljinaBaza[i]) << s.Broj),
          s.Broj + DuljinaDodatni[i]};
}

// Distance code (fixed 5-bit codes equal to the index) and its extra bits: at most 5 + 13.
constexpr TKod KodUdaljenosti(int Udaljenost) {
  int j = 29;
  while (UdaljenostBaza[j] > Udaljenost) --j;
  return {ObrniBitove(static_cast<std::uint32_t>(j), 5) |
              (static_cast<std::uint32_t>(Udaljenost - UdaljenostBaza[j]) << 5),
          5 + UdaljenostDodatni[j]};
}

template <int N, typename F>
constexpr std::array<TKod, N> Tablica(F Kod, int Od) {
  std::array<TKod, N> t{};
  for (int i = 0; i < N; ++i) t[i] = Kod(Od + i);
  return t;
}

constexpr auto Literali = Tablica<257>(FiksniKod, 0);                 // 0..256
constexpr auto Duljine = Tablica<256>(KodDuljine, 3);                 // 3..258
static_assert(FiksniKod(0).Broj == 8 && FiksniKod(256).Bitovi == 0 && FiksniKod(287).Broj == 8);
static_assert(KodDuljine(258).Broj == 8 && KodDuljine(257).Broj == 13);
static_assert(KodUdaljenosti(32768).Broj == 18 && KodUdaljenosti(24577).Bitovi == 0b10111);

inline void PisiSimbol(TBitPisac& B, int Simbol) {
  PisiBitove(B, Literali[Simbol].Bitovi, Literali[Simbol].Broj);
}

// The distance code comes precomputed: only two distances are ever used.
inline void PisiPodudaranje(TBitPisac& B, int Duljina, TKod Udaljenost) {
  const TKod d = Duljine[Duljina - 3];
  PisiBitove(B, d.Bitovi | (static_cast<std::uint64_t>(Udaljenost.Bitovi) << d.Broj),
             d.Broj + Udaljenost.Broj);
}

// ---- Match search ----

inline std::uint64_t Ucitaj64(const std::uint8_t* Odakle) {
  std::uint64_t v;
  std::memcpy(&v, Odakle, 8);
  return v;
}

// How many bytes from A equal those from B, up to Maks. Compares eight bytes at a time.
inline std::size_t DuljinaJednakih(const std::uint8_t* A, const std::uint8_t* B, std::size_t Maks) {
  std::size_t j = 0;
  for (; j + 8 <= Maks; j += 8) {
    const std::uint64_t razlika = Ucitaj64(A + j) ^ Ucitaj64(B + j);
    if (razlika != 0) {
      if constexpr (std::endian::native == std::endian::little)
        return j + static_cast<std::size_t>(std::countr_zero(razlika) >> 3);
      else
        return j + static_cast<std::size_t>(std::countl_zero(razlika) >> 3);
    }
  }
  while (j < Maks && A[j] == B[j]) ++j;
  return j;
}

constexpr std::size_t NajvecaDuljina = 258;
constexpr std::size_t Prozor = 32768;
constexpr std::size_t Piksel = 3;  // one pixel back in 24-bit rows
// The input window grows to at least this before old bytes are moved down.
constexpr std::size_t NajmanjiProzor = 1 << 16;

}  // namespace

void TDeflatePotok::Pocni(std::size_t N, std::size_t Korak, std::string& Izlaz) {
  N_ = N;
  Korak_ = Korak;
  Izlaz_ = &Izlaz;
  PocetakProzora_ = Uneseno_ = Pos_ = 0;
  Napisano_ = Izlaz.size();
  Izlaz.resize(Napisano_ + 16);
  TBitPisac b;
  b.Izlaz = reinterpret_cast<std::uint8_t*>(Izlaz.data()) + Napisano_;
  PisiBitove(b, 1, 1);  // BFINAL
  PisiBitove(b, 1, 2);  // BTYPE 01: fixed Huffman codes
  Napisano_ = static_cast<std::size_t>(b.Izlaz - reinterpret_cast<std::uint8_t*>(Izlaz.data()));
  Bitovi_ = b.Buffer;
  BrojBitova_ = b.BrojBitova;
}

std::uint8_t* TDeflatePotok::Mjesto(std::size_t Broj) {
  const std::size_t kraj = Uneseno_ - PocetakProzora_;
  if (kraj + Broj > Prozor_.size()) {
    // Keep what the matches still look back at: one row, or one pixel.
    const std::size_t natrag = std::max(Korak_ <= Prozor ? Korak_ : 0, Piksel);
    const std::size_t od = Pos_ > natrag ? std::max(Pos_ - natrag, PocetakProzora_) : PocetakProzora_;
    const std::size_t pomak = od - PocetakProzora_;
    if (pomak > 0) std::memmove(Prozor_.data(), Prozor_.data() + pomak, kraj - pomak);
    PocetakProzora_ = od;
    const std::size_t treba = kraj - pomak + Broj;
    if (treba > Prozor_.size()) Prozor_.resize(std::max(treba, NajmanjiProzor));
  }
  return Prozor_.data() + (Uneseno_ - PocetakProzora_);
}

void TDeflatePotok::Dodano(std::size_t Broj) {
  Uneseno_ += Broj;
  // A match reaches at most NajvecaDuljina ahead: encode only what cannot change when
  // more input arrives.
  if (Uneseno_ >= N_)
    Kodiraj(N_);
  else if (Uneseno_ > NajvecaDuljina)
    Kodiraj(Uneseno_ - NajvecaDuljina);
}

void TDeflatePotok::Kodiraj(std::size_t Do) {
  if (Pos_ >= Do) return;
  std::string& izlaz = *Izlaz_;
  // Room for the output of this piece of input (at most 9 bits a byte), the longest
  // match past its end and the 8-byte stores of the writer.
  const std::size_t treba = Napisano_ + (9 * (Do - Pos_ + NajvecaDuljina) + 7) / 8 + 16;
  if (treba > izlaz.size()) izlaz.resize(std::max(treba, 2 * izlaz.size()));
  auto* pocetak = reinterpret_cast<std::uint8_t*>(izlaz.data());
  TBitPisac b;
  b.Izlaz = pocetak + Napisano_;
  b.Buffer = Bitovi_;
  b.BrojBitova = BrojBitova_;

  const bool redNatrag = Korak_ >= 1 && Korak_ <= Prozor;
  const TKod kod3 = KodUdaljenosti(static_cast<int>(Piksel));
  const TKod kodRed = redNatrag ? KodUdaljenosti(static_cast<int>(Korak_)) : TKod{};
  std::size_t pos = Pos_;
  while (pos < Do) {
    const std::uint8_t* p = Prozor_.data() + (pos - PocetakProzora_);
    const std::size_t maks = std::min(NajvecaDuljina, N_ - pos);
    // Candidates in order: 3 bytes back, then one row back; a later one must be
    // strictly longer, so on equal lengths the pixel distance wins.
    const std::size_t l3 = pos >= Piksel ? DuljinaJednakih(p, p - Piksel, maks) : 0;
    const std::size_t lRed =
        redNatrag && pos >= Korak_ && l3 < maks ? DuljinaJednakih(p, p - Korak_, maks) : 0;
    if (lRed > l3 && lRed >= 3) {
      PisiPodudaranje(b, static_cast<int>(lRed), kodRed);
      pos += lRed;
    } else if (l3 >= 3) {
      PisiPodudaranje(b, static_cast<int>(l3), kod3);
      pos += l3;
    } else {
      PisiSimbol(b, *p);
      ++pos;
    }
  }
  Pos_ = pos;
  Napisano_ = static_cast<std::size_t>(b.Izlaz - pocetak);
  Bitovi_ = b.Buffer;
  BrojBitova_ = b.BrojBitova;
}

void TDeflatePotok::Zavrsi() {
  if (Uneseno_ != N_) throw std::logic_error("TDeflatePotok::Zavrsi prije kraja ulaza");
  Kodiraj(N_);
  std::string& izlaz = *Izlaz_;
  if (Napisano_ + 16 > izlaz.size()) izlaz.resize(Napisano_ + 16);
  TBitPisac b;
  b.Izlaz = reinterpret_cast<std::uint8_t*>(izlaz.data()) + Napisano_;
  b.Buffer = Bitovi_;
  b.BrojBitova = BrojBitova_;
  PisiSimbol(b, 256);  // end of block
  // Fewer than 8 bits are pending; the stored word already holds them zero-padded.
  izlaz.resize(static_cast<std::size_t>(b.Izlaz - reinterpret_cast<std::uint8_t*>(izlaz.data())) +
               (b.BrojBitova > 0 ? 1 : 0));
  Izlaz_ = nullptr;
}

void DeflateFiksni(const std::uint8_t* Podaci, std::size_t N, std::size_t Korak,
                   std::string& Izlaz) {
  TDeflatePotok potok;
  potok.Pocni(N, Korak, Izlaz);
  for (std::size_t pos = 0; pos < N;) {
    const std::size_t n = std::min(N - pos, NajmanjiProzor);
    std::memcpy(potok.Mjesto(n), Podaci + pos, n);
    potok.Dodano(n);
    pos += n;
  }
  potok.Zavrsi();
}

namespace {

// Chains of earlier positions with the same next three bytes (RFC 1951, 4: "hash
// chains"); a longer search finds longer repeats, a shorter one stays fast.
constexpr int BitovaHasha = 15;
constexpr int NajduljiLanac = 48;
constexpr std::size_t DovoljnoDugo = 128;  // a match this long ends the search

inline std::uint32_t Hash3(const std::uint8_t* p) {
  return ((std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]) * 2654435761u) >>
         (32 - BitovaHasha);
}

}  // namespace

void DeflateTekst(std::string_view Podaci, std::string& Izlaz) {
  const auto* ulaz = reinterpret_cast<const std::uint8_t*>(Podaci.data());
  const std::size_t n = Podaci.size();
  const std::size_t pocetak = Izlaz.size();
  // at most 9 bits a byte, the block header and end, and the writer's 8-byte stores
  Izlaz.resize(pocetak + (9 * n + 7) / 8 + 16);
  TBitPisac b;
  b.Izlaz = reinterpret_cast<std::uint8_t*>(Izlaz.data()) + pocetak;
  PisiBitove(b, 1, 1);  // BFINAL
  PisiBitove(b, 1, 2);  // BTYPE 01: fixed Huffman codes

  std::vector<std::int64_t> glava(std::size_t{1} << BitovaHasha, -1);
  std::vector<std::int64_t> prethodni(Prozor, -1);  // by position modulo the window
  const auto upisi = [&](std::size_t pos) {
    if (pos + 3 > n) return;
    const std::uint32_t h = Hash3(ulaz + pos);
    prethodni[pos % Prozor] = glava[h];
    glava[h] = static_cast<std::int64_t>(pos);
  };
  std::size_t pos = 0;
  while (pos < n) {
    std::size_t najdulja = 0, udaljenost = 0;
    if (pos + 3 <= n) {
      const std::size_t maks = std::min(NajvecaDuljina, n - pos);
      std::int64_t kand = glava[Hash3(ulaz + pos)];
      for (int k = 0; k < NajduljiLanac && kand >= 0; ++k) {
        const auto c = static_cast<std::size_t>(kand);
        if (pos - c > Prozor) break;
        const std::size_t l = DuljinaJednakih(ulaz + pos, ulaz + c, maks);
        if (l > najdulja) {
          najdulja = l;
          udaljenost = pos - c;
          if (l >= DovoljnoDugo || l == maks) break;
        }
        kand = prethodni[c % Prozor];
      }
    }
    if (najdulja >= 3) {
      PisiPodudaranje(b, static_cast<int>(najdulja), KodUdaljenosti(static_cast<int>(udaljenost)));
      for (std::size_t i = 0; i < najdulja; ++i) upisi(pos + i);
      pos += najdulja;
    } else {
      PisiSimbol(b, ulaz[pos]);
      upisi(pos);
      ++pos;
    }
  }
  PisiSimbol(b, 256);  // end of block
  Izlaz.resize(static_cast<std::size_t>(b.Izlaz - reinterpret_cast<std::uint8_t*>(Izlaz.data())) +
               (b.BrojBitova > 0 ? 1 : 0));
}
