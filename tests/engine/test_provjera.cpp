// η and the governing check read from the checks of a result: a footing's as
// its result carries them, so a check added there governs where it is the largest.
#include <gtest/gtest.h>

#include <limits>

#include "engine/proracun.h"
#include "engine/provjera.h"

namespace {

TUlaz Temelj(double VEd) {
  TUlaz u = ZadaniUlaz();
  u.Element = elTemelj;
  u.Bx = u.By = 2900;
  u.h = 520;
  u.c = 50;
  u.fix = u.fiy = 18;
  u.sx = u.sy = 80;
  u.fck = 25;
  u.VEd = VEd;
  return u;
}

}  // namespace

TEST(Provjera, TemeljCitaSvojeProvjere) {
  TRez r;
  Proracunaj(Temelj(1815), r);
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  // vRd,max, the critical perimeter, one-way shear across x and across y
  ASSERT_EQ(r.Temelj.Provjere.size(), 4u);
  EXPECT_EQ(r.MjerodavnaProvjera, pvPosmik);
  EXPECT_NEAR(r.Iskoristenost, 0.73309, 5e-5);

  // a further check of the footing, failing at 1,20: it governs, the outcome
  // fails, and the others stay as they were
  TProvjera dodatna;
  dodatna.Vrsta = pvRdcs;
  dodatna.Naziv = "vRd,c (6.2)";
  dodatna.Mjesto = "Presjek na d od lica stupa";
  dodatna.Omjer = "vEd / vRd,c";
  dodatna.vEd = 0.6;
  dodatna.vRd = 0.5;
  dodatna.Eta = 1.2;
  dodatna.Zadovoljava = false;
  r.Temelj.Provjere.push_back(dodatna);
  OdrediMjerodavnuProvjeru(r);
  EXPECT_EQ(NazivProvjere(r), "vRd,c (6.2)");
  EXPECT_DOUBLE_EQ(NajvecaIskoristenost(r), 1.2);
  EXPECT_EQ(EtaTekst(r), "1,20");
  EXPECT_EQ(r.MjerodavnaProvjera, pvRdcs);
  EXPECT_EQ(r.Stanje, stPovecatiDebljinu);
  EXPECT_EQ(RazlogNeuspjeha(r), "Prekoračena nosivost temelja: vRd,c (6.2).");
  EXPECT_TRUE(OstaliNeuspjesi(r).empty());
}

// A slab's checks in the order of the calculation, with the engine's verdicts;
// η is the largest, a failing rule without a ratio has none.
TEST(Provjera, PlocaRedoslijedIPresude) {
  struct Slucaj {
    const char* Ime;
    double h, VEd;
    std::vector<TMjerodavnaProvjera> Provjere;
    std::vector<bool> Zadovoljava;
  } const slucajevi[] = {
      {"bez armature", 250, 300, {pvRdMax, pvRdc}, {true, true}},
      {"uz armaturu", 250, 700, {pvRdMax, pvKMax, pvRdcs}, {true, true, true}},
      {"oboje", 250, 2000, {pvRdMax, pvKMax}, {false, false}},
      {"9.3.2(1)", 180, 400, {pvRdMax, pvKMax, pvDebljina}, {true, true, false}},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.Ime);
    TUlaz u = ZadaniUlaz();
    u.h = s.h;
    u.VEd = s.VEd;
    TRez r;
    Proracunaj(u, r);
    ASSERT_TRUE(r.Izracunato) << r.Greske;
    const std::vector<TProvjera> p = ProvjereRezultata(r);
    ASSERT_EQ(p.size(), s.Provjere.size());
    double najveca = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
      EXPECT_EQ(p[i].Vrsta, s.Provjere[i]);
      EXPECT_EQ(p[i].Zadovoljava, s.Zadovoljava[i]) << p[i].Naziv;
      najveca = std::max(najveca, EtaProvjere(p[i]));
    }
    EXPECT_EQ(NajvecaIskoristenost(r), najveca);
    EXPECT_EQ(r.Iskoristenost, najveca);
  }
  TUlaz u = ZadaniUlaz();
  u.h = 180;
  u.VEd = 400;
  TRez r;
  Proracunaj(u, r);
  EXPECT_EQ(NajvecaIskoristenost(r), std::numeric_limits<double>::infinity());
  EXPECT_EQ(EtaTekst(r), "-");
}
