// Typed access to an indexed IFC file: references checked for their type,
// numbers in mm, placements composed once and checked for cycles.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "uvoz/ravnina.h"
#include "uvoz/step.h"

using TInstancaStep = TStepDatoteka::TInstanca;
using TAtributi = std::vector<TStepVrijednost>;

class TIfcCitac {
 public:
  explicit TIfcCitac(const TStepDatoteka& D) : D(D) {}

  const TStepDatoteka& D;
  double Mm = 1;   // mm per length unit of the file
  double Rad = 1;  // radians per plane angle unit of the file

  // "#12 (redak 40)" for the messages
  std::string Opis(const TInstancaStep& I) const;
  [[noreturn]] void Greska(const TInstancaStep& I, const std::string& Poruka) const;

  // The instance a reference points to, which must be one of Tipovi (none given takes any);
  // a missing instance or another type throws, naming Od (the instance referring).
  const TInstancaStep& Ref(const TStepVrijednost& V, const TInstancaStep& Od,
                           std::initializer_list<std::string_view> Tipovi) const;
  bool JeTip(const TInstancaStep& I, std::initializer_list<std::string_view> Tipovi) const;
  // Attributes, at least Najmanje of them.
  TAtributi Atr(const TInstancaStep& I, std::size_t Najmanje) const;

  // A number, also a typed one (IFCLENGTHMEASURE(2.)); anything else throws.
  double Broj(const TStepVrijednost& V, const TInstancaStep& Od) const;
  const TAtributi& Lista(const TStepVrijednost& V, const TInstancaStep& Od) const;
  // The list that is attribute Indeks of I.
  TAtributi ListaAtr(const TInstancaStep& I, std::size_t Indeks) const;
  static std::string Tekst(const TStepVrijednost& V);  // "" for $ and non-strings

  TV3 TockaMm(const TStepVrijednost& V, const TInstancaStep& Od) const;  // IFCCARTESIANPOINT
  TV3 Smjer(const TStepVrijednost& V, const TInstancaStep& Od, TV3 Zadani) const;  // unit
  // IFCAXIS2PLACEMENT3D or 2D; $ is the identity.
  TPolozaj3 Postava(const TStepVrijednost& V, const TInstancaStep& Od) const;
  // An IFCLOCALPLACEMENT chain to the world; $ is the identity.
  TPolozaj3 ObjektnaPostava(const TStepVrijednost& V, const TInstancaStep& Od);

 private:
  std::unordered_map<std::uint64_t, TPolozaj3> postave_;
};

// One solid of a product's body, in plan, in the world's coordinates (mm).
struct TKomad {
  std::vector<TT2> Obris;                  // counter-clockwise
  std::vector<std::vector<TT2>> Supljine;  // voids of the profile
  bool Pravokutnik = false;                // a rectangle profile, exactly
  TPravokutnik Prav;
  bool Krug = false;  // a circle profile, exactly
  TKrug Kr;
  bool Priblizno = false;  // a hull of projected vertices, or the box of a steel section
  bool Vodoravno = true;   // every vertex lies on the level of the bottom or of the top
  double Dno = 0, Vrh = 0;
  std::string Izvor;  // the IFC types it came from
};

struct TTijelo {
  std::vector<TKomad> Komadi;
  std::vector<std::string> Napomene;
};

// The body of a product (its Representation attribute) at its placement.
// No body gives no pieces; a malformed one throws.
TTijelo CitajTijelo(TIfcCitac& C, const TStepVrijednost& Prikaz, const TInstancaStep& Proizvod,
                    const TPolozaj3& Postava);
