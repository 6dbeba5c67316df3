/*
 * Tests message joining and input validation. DodajPoruku joins lines with CR LF. ProvjeriUlaz
 * appends one fixed message for each failing check, in a fixed order. Greske runs ProvjeriUlaz on
 * the default input after one change and returns the error text, so each case fails only through
 * the fields it touches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/poruke.h"
#include "engine/provjera_ulaza.h"

namespace {

const std::string DimStupa = "Dimenzije stupa moraju biti najmanje 100 mm.";
const std::string PromjerStupa = "Promjer stupa mora biti najmanje 100 mm.";
const std::string Debljina = "Debljina ploče mora biti najmanje 100 mm.";
const std::string Zastitni = "Zaštitni sloj te promjeri i razmaci armature moraju biti veći od 0.";
const std::string Staticka = "Statička visina nije pozitivna: provjerite h, c i promjere šipki.";
const std::string Fck = "fck mora biti u rasponu od 12 do 90 MPa.";
const std::string Fywk = "fywk mora biti u rasponu od 400 do 600 MPa (3.2.2(3)).";
const std::string GamaC = "gama,c mora biti u rasponu od 1,0 do 2,0.";
const std::string Sila = "Sila VEd mora biti veća od 0.";
const std::string FiSw = "Promjer armature za proboj mora biti veći od 0.";
const std::string Beta = "Ručno zadani beta mora biti najmanje 1,0.";
const std::string Prepust = "Prepust ploče ne smije biti negativan.";

// A fresh TRez each time keeps earlier errors out of the result.
std::string Greske(const std::function<void(TUlaz&)>& Izmjena) {
  TUlaz u = ZadaniUlaz();
  Izmjena(u);
  TRez r;
  ProvjeriUlaz(u, r);
  return r.Greske;
}

}  // namespace

// The first message gets no separator; each later one is preceded by CR LF, and nothing follows
// the last.
TEST(DodajPoruku, LinesJoinedByCrLfNoneAtEnd) {
  std::string t;
  DodajPoruku(t, "a");
  EXPECT_EQ(t, "a");
  DodajPoruku(t, "b");
  DodajPoruku(t, "c");
  EXPECT_EQ(t, "a\r\nb\r\nc");
}

TEST(ProvjeriUlaz, DefaultsPass) { EXPECT_EQ(Greske([](TUlaz&) {}), ""); }

// Lower bounds are inclusive, and NaN fails every check it reaches. Checks are grouped: two bad
// column sizes give one message. A NaN thickness or bar size also makes the static depth
// non-positive, so two lines appear. Fields of the other shape, of the other beta method or of an
// interior column's overhangs are ignored.
TEST(ProvjeriUlaz, SingleViolations) {
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  struct Slucaj {
    const char* Opis;
    std::function<void(TUlaz&)> Izmjena;
    std::string Ocekivano;
  };
  const Slucaj slucajevi[] = {
      {"cx cy 100", [](TUlaz& u) { u.cx = 100; u.cy = 100; }, ""},
      {"cx 99.9 and cy low: one message", [](TUlaz& u) { u.cx = 99.9; u.cy = 50; }, DimStupa},
      {"cy NaN", [&](TUlaz& u) { u.cy = NaN; }, DimStupa},
      {"circle ignores cx", [](TUlaz& u) { u.Oblik = obOkrugli; u.cx = 0; u.D = 100; }, ""},
      {"circle D 99", [](TUlaz& u) { u.Oblik = obOkrugli; u.D = 99; }, PromjerStupa},
      {"circle D NaN", [&](TUlaz& u) { u.Oblik = obOkrugli; u.D = NaN; }, PromjerStupa},
      {"rectangle ignores D", [](TUlaz& u) { u.D = 0; }, ""},
      {"h NaN also breaks d", [&](TUlaz& u) { u.h = NaN; }, Debljina + "\r\n" + Staticka},
      {"c 0", [](TUlaz& u) { u.c = 0; }, Zastitni},
      {"sy negative", [](TUlaz& u) { u.sy = -1; }, Zastitni},
      {"fix NaN", [&](TUlaz& u) { u.fix = NaN; }, Zastitni + "\r\n" + Staticka},
      {"d exactly 0", [](TUlaz& u) { u.h = 150; u.c = 118; u.fix = 16; u.fiy = 16; }, Staticka},
      {"fck 12", [](TUlaz& u) { u.fck = 12; }, ""},
      {"fck 90", [](TUlaz& u) { u.fck = 90; }, ""},
      {"fck 90.1", [](TUlaz& u) { u.fck = 90.1; }, Fck},
      {"fck 11.9", [](TUlaz& u) { u.fck = 11.9; }, Fck},
      {"fck NaN", [&](TUlaz& u) { u.fck = NaN; }, Fck},
      {"VEd 0", [](TUlaz& u) { u.VEd = 0; }, Sila},
      {"VEd NaN", [&](TUlaz& u) { u.VEd = NaN; }, Sila},
      {"fiSw negative", [](TUlaz& u) { u.fiSw = -10; }, FiSw},
      {"beta 0.9 approximate", [](TUlaz& u) { u.BetaRucno = 0.9; }, ""},
      {"beta 0.9 by hand", [](TUlaz& u) { u.BetaNacin = bnRucno; u.BetaRucno = 0.9; }, Beta},
      {"beta 1.0 by hand", [](TUlaz& u) { u.BetaNacin = bnRucno; u.BetaRucno = 1.0; }, ""},
      {"beta NaN by hand", [&](TUlaz& u) { u.BetaNacin = bnRucno; u.BetaRucno = NaN; }, Beta},
      {"interior ax negative", [](TUlaz& u) { u.ax = -5; }, ""},
      {"edge ax negative", [](TUlaz& u) { u.Polozaj = poRubni; u.ax = -5; }, Prepust},
      {"edge ay negative", [](TUlaz& u) { u.Polozaj = poRubni; u.ay = -5; }, Prepust},
      {"corner ax NaN", [&](TUlaz& u) { u.Polozaj = poKutni; u.ax = NaN; }, Prepust},
      {"not validated", [&](TUlaz& u) {
         // Prestress, moments, spacings and s0 are not checked here, so even negative or NaN
         // values pass.
         u.sigmaCp = -3;
         u.Mx = NaN; u.My = -1e300; u.sr = -1; u.s0 = NaN; }, ""},
  };
  for (const Slucaj& s : slucajevi) EXPECT_EQ(Greske(s.Izmjena), s.Ocekivano) << s.Opis;
}

// Material values and national parameters: both bounds pass, the next double
// beyond either bound and NaN fail with the field and its range.
TEST(ProvjeriUlaz, RasponiParametara) {
  struct Raspon {
    // A pointer to member lets one loop set any double field of TUlaz.
    double TUlaz::*Polje;
    double Od, Do;
    std::string Poruka;
  };
  const Raspon rasponi[] = {
      {&TUlaz::fywk, 400, 600, Fywk},
      {&TUlaz::gamaC, 1.0, 2.0, GamaC},
      {&TUlaz::gamaS, 1.0, 2.0, "gama,s mora biti u rasponu od 1,0 do 2,0."},
      {&TUlaz::alfaCC, 0.8, 1.0, "alfa,cc mora biti u rasponu od 0,8 do 1,0."},
      {&TUlaz::CRdcKoef, 0.10, 0.25, "Koeficijent CRd,c mora biti u rasponu od 0,10 do 0,25."},
      {&TUlaz::k1, 0, 0.2, "k1 mora biti u rasponu od 0,0 do 0,2."},
      {&TUlaz::vRdMaxKoef, 0.3, 0.6, "Koeficijent u vRd,max mora biti u rasponu od 0,3 do 0,6."},
      {&TUlaz::kMax, 1.0, 2.5, "kmax mora biti u rasponu od 1,0 do 2,5 (6.4.5(1))."},
      {&TUlaz::vMinKoef, 0.02, 0.05, "Koeficijent u vmin mora biti u rasponu od 0,02 do 0,05 (6.3N)."},
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Raspon& r : rasponi) {
    SCOPED_TRACE(r.Poruka);
    for (const double v : {r.Od, r.Do})
      EXPECT_EQ(Greske([&](TUlaz& u) { u.*r.Polje = v; }), "") << v;
    // nextafter yields the adjacent double just outside each bound, so using the wrong one of < or
    // <= in the check makes the test fail.
    for (const double v : {std::nextafter(r.Od, -inf), std::nextafter(r.Do, inf),
                           std::numeric_limits<double>::quiet_NaN()})
      EXPECT_EQ(Greske([&](TUlaz& u) { u.*r.Polje = v; }), r.Poruka) << v;
  }
}

TEST(ProvjeriUlaz, ThinSlabGivesTwoLinesInOrder) {
  EXPECT_EQ(Greske([](TUlaz& u) { u.h = 50; u.c = 60; }), Debljina + "\r\n" + Staticka);
}

// Every check fails at once, which fixes the order: column, thickness, cover, static depth, fck,
// fywk, gama,c, VEd, stud diameter, beta, overhang.
TEST(ProvjeriUlaz, AllChecksRunInTableOrder) {
  const std::string g = Greske([](TUlaz& u) {
    u.cx = 0; u.h = 0; u.c = 0; u.fck = 0; u.fywk = 0; u.gamaC = 0; u.VEd = 0;
    u.fiSw = 0; u.BetaNacin = bnRucno; u.BetaRucno = 0; u.Polozaj = poKutni; u.ay = -1;
  });
  EXPECT_EQ(g, DimStupa + "\r\n" + Debljina + "\r\n" + Zastitni + "\r\n" + Staticka + "\r\n" +
                   Fck + "\r\n" + Fywk + "\r\n" + GamaC + "\r\n" + Sila + "\r\n" + FiSw +
                   "\r\n" + Beta + "\r\n" + Prepust);
}

// Existing text is kept and joined with CR LF. Notes stay empty and Izracunato stays false.
TEST(ProvjeriUlaz, AppendsToExistingTextAndWritesNothingElse) {
  TUlaz u = ZadaniUlaz();
  u.VEd = -1;
  TRez r;
  r.Greske = "prije";
  ProvjeriUlaz(u, r);
  EXPECT_EQ(r.Greske, "prije\r\n" + Sila);
  EXPECT_EQ(r.Napomene, "");
  EXPECT_FALSE(r.Izracunato);
}
