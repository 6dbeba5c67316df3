// ISO 10303-21 (STEP) physical files: one linear pass indexes every entity
// instance (number, type, text span, line); the attributes of an instance are
// parsed only when asked for. Nothing here recurses on the input's nesting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum TStepVrsta {
  svPrazno,      // $
  svIzvedeno,    // *
  svCijeli,      // 12
  svRealni,      // 1.5E-3
  svTekst,       // 'text', decoded to UTF-8
  svEnum,        // .T.
  svRef,         // #12
  svBinarni,     // "0FF"
  svLista,       // (a, b, ...)
  svTipizirana,  // IFCLENGTHMEASURE(1.5)
};

struct TStepVrijednost {
  TStepVrsta Vrsta = svPrazno;
  double Broj = 0;        // svCijeli, svRealni
  std::uint64_t Ref = 0;  // svRef
  std::string Tekst;      // svTekst, svEnum (without dots), svBinarni, type of svTipizirana
  std::vector<TStepVrijednost> Clanovi;  // svLista; the one value of svTipizirana
};

// Lists nest at most this deep in one instance: IFC needs three or four.
inline constexpr int NajvecaDubinaStep = 64;

// Called with the share read (0..1); returning false stops the reading with
// std::runtime_error("Uvoz je prekinut.").
using TNapredak = std::function<bool(double)>;

class TStepDatoteka {
 public:
  struct TInstanca {
    std::uint64_t Broj = 0;
    std::size_t Pocetak = 0;  // offset of the '(' that opens the attributes
    std::size_t Duljina = 0;  // up to and with the matching ')'
    std::uint32_t Tip = 0;    // index into Tipovi(); 0 is a complex instance
    std::uint32_t Redak = 0;  // line of the '#'
  };

  // Indexes Tekst; any malformed input throws std::runtime_error naming Ime and the line.
  TStepDatoteka(std::string Tekst, std::string Ime, const TNapredak& Napredak = {});

  const std::string& Ime() const { return ime_; }
  const std::vector<std::string>& Sheme() const { return sheme_; }      // FILE_SCHEMA, upper case
  const std::vector<TInstanca>& Instance() const { return instance_; }  // by number
  // type names in upper case; index 0 is "" (complex instances)
  const std::vector<std::string>& Tipovi() const { return tipovi_; }
  std::string_view Tip(const TInstanca& I) const { return tipovi_[I.Tip]; }
  // the type's index, or 0 when no instance has it
  std::uint32_t BrojTipa(std::string_view Tip) const;

  // nullptr when there is no instance of that number
  const TInstanca* Nadji(std::uint64_t Broj) const;
  // The attributes in order; malformed text throws naming the instance and its line.
  std::vector<TStepVrijednost> Atributi(const TInstanca& I) const;

  [[noreturn]] void Greska(std::size_t Redak, const std::string& Poruka) const;
  std::size_t Velicina() const { return tekst_.size(); }

 private:
  std::string tekst_;
  std::string ime_;
  std::vector<std::string> sheme_;
  std::vector<TInstanca> instance_;
  std::vector<std::string> tipovi_;
  struct THash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::uint32_t, THash, std::equal_to<>> brojTipa_;
  std::vector<std::uint32_t> izravno_;  // number -> index+1, when numbers are dense

  std::vector<TStepVrijednost> parsiraj(std::size_t Pocetak, std::size_t Kraj,
                                        std::size_t Redak) const;
};

// A STEP string's content (between the quotes, '' still doubled) as UTF-8:
// \X2\..\X0\, \X4\..\X0\, \X\hh, \S\c with the code pages \PA\ (Latin-1) and
// \PB\ (Latin-2), \\ and ''. Bytes above 127 are taken as UTF-8 where they form
// it, else as Latin-1. Returns false on a malformed escape, with Greska set.
bool DekodirajStepTekst(std::string_view Sirovi, std::string& Izlaz, std::string& Greska);
