#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/tekst/format_broj.h"
#include "uvoz/reakcije.h"
#include "projekt/model_projekta.h"
#include "projekt/ulazi.h"

namespace {

TUlaz SaSilom(const std::string& Oznaka, double VEd) {
  TUlaz u = ZadaniUlaz();
  u.Oznaka = Oznaka;
  u.VEd = VEd;
  return u;
}

}  // namespace

TEST(ModelProjekta, ANewProjectHoldsOneDefaultColumnAndNothingUnsaved) {
  TModelProjekta m;
  ASSERT_EQ(m.BrojStupova(), 1u);
  EXPECT_TRUE(IstiUlaz(m.Stup(0).Ulaz, ZadaniUlaz()));
  EXPECT_FALSE(m.Promijenjeno());
  EXPECT_TRUE(m.Datoteka().empty());
  EXPECT_EQ(OpisStupa(m.Stup(0)), "S1");
}

TEST(ModelProjekta, AddDuplicateDeleteKeepLabelsFreeAndTheSelectionSensible) {
  TModelProjekta m;
  m.Dodaj();  // S2
  EXPECT_EQ(m.Odabran(), 1u);
  m.PostaviUlaz(SaSilom("S2", 555));
  m.Odaberi(0);
  m.Udvostruci();  // a copy of S1 right after it, named after it
  ASSERT_EQ(m.BrojStupova(), 3u);
  EXPECT_EQ(m.Odabran(), 1u);
  EXPECT_EQ(m.Stup(1).Ulaz.Oznaka, "S1 (2)");
  EXPECT_EQ(m.Stup(2).Ulaz.VEd, 555);
  m.Udvostruci();  // a copy of the copy counts on: "S1 (3)"
  EXPECT_EQ(m.Stup(2).Ulaz.Oznaka, "S1 (3)");
  m.Obrisi();
  m.Odaberi(2);
  m.Udvostruci();
  EXPECT_EQ(m.Stup(3).Ulaz.Oznaka, "S2 (2)");
  EXPECT_EQ(m.Stup(3).Ulaz.VEd, 555);
  EXPECT_TRUE(m.Obrisi());  // the last: the selection moves to the new last
  EXPECT_EQ(m.Odabran(), 2u);
  m.Odaberi(0);
  EXPECT_TRUE(m.Obrisi());
  EXPECT_TRUE(m.Obrisi());
  EXPECT_FALSE(m.Obrisi());  // the only column stays
  ASSERT_EQ(m.BrojStupova(), 1u);
  EXPECT_EQ(m.Stup(0).Ulaz.Oznaka, "S2");
  // "Dodaj" takes the slab and materials of the selected column, not its loads or size
  TUlaz u = SaSilom("S2", 900);
  u.h = 320;
  u.fck = 35;
  u.cx = 600;
  m.PostaviUlaz(u);
  m.Dodaj();
  EXPECT_EQ(m.Stup(1).Ulaz.h, 320);
  EXPECT_EQ(m.Stup(1).Ulaz.fck, 35);
  EXPECT_EQ(m.Stup(1).Ulaz.cx, ZadaniUlaz().cx);
  EXPECT_EQ(m.Stup(1).Ulaz.VEd, ZadaniUlaz().VEd);
  m.Odaberi(0);
  m.Odaberi(7);  // out of range: ignored
  EXPECT_EQ(m.Odabran(), 0u);
}

// Labels compare without case, also for the Croatian letters; a file's repeated
// labels are made unique and named.
TEST(ModelProjekta, LabelsAreUniqueWithoutRegardToCase) {
  EXPECT_TRUE(IsteOznake("s1", "S1"));
  EXPECT_TRUE(IsteOznake("Č1", "č1"));
  EXPECT_TRUE(IsteOznake("ŽS", "žs"));
  EXPECT_FALSE(IsteOznake("C1", "Č1"));
  TModelProjekta m;
  m.Dodaj();
  EXPECT_EQ(m.NadjiOznaku("s2"), 1);
  EXPECT_EQ(m.NadjiOznaku("s2", 1), -1);
  EXPECT_EQ(m.OznakaKopije("s1"), "s1 (2)");
}

// Labels are one in Unicode NFC: "Č1" composed (U+010C) and decomposed (C + U+030C)
// are one label, when typed, opened from a file or read by the headless command; one
// row of reactions then loads one column.
TEST(ModelProjekta, LabelsAreOneInNfc) {
  const std::string slozeno = "\u010C1", rastavljeno = "C\u030C1", malo = "c\u030C1";
  EXPECT_TRUE(IsteOznake(slozeno, rastavljeno));
  EXPECT_TRUE(IsteOznake(slozeno, malo));
  EXPECT_TRUE(IsteOznake("\u03A31", "\u03C31"));  // Σ1, σ1
  EXPECT_FALSE(IsteOznake("C1", rastavljeno));
  TModelProjekta m;
  TUlaz u = m.Stup(0).Ulaz;
  u.Oznaka = slozeno;
  m.PostaviUlaz(u);
  EXPECT_EQ(m.NadjiOznaku(rastavljeno), 0);
  EXPECT_EQ(m.OznakaKopije(rastavljeno), rastavljeno + " (2)");

  TProjekt p;
  for (const std::string& o : {slozeno, rastavljeno, std::string("S1"), malo + " (2)"}) {
    p.Stupovi.push_back(ZadaniUlaz());
    p.Stupovi.back().Oznaka = o;
  }
  const std::filesystem::path datoteka =
      std::filesystem::path(testing::TempDir()) / ("zv_nfc_" + std::to_string(getpid()) + ".zelvarinta");
  SpremiProjekt(datoteka.string(), p);
  m.Otvori(datoteka.string());
  ASSERT_EQ(m.BrojStupova(), 4u);
  EXPECT_EQ(m.Stup(1).Ulaz.Oznaka, rastavljeno + " (3)");
  EXPECT_EQ(m.PreimenovaneOznake(), std::vector<std::string>{rastavljeno + " -> " + rastavljeno + " (3)"});
  const TUlazi ulazi = UcitajUlaze(ProjektUTekst(p));
  ASSERT_EQ(ulazi.Stupci.size(), 4u);
  EXPECT_EQ(ulazi.Stupci[1].Oznaka, rastavljeno + " (3)");
  EXPECT_EQ(ulazi.Preimenovane, m.PreimenovaneOznake());

  TReakcije r = ProcitajReakcije("Stup;Kombinacija;VEd\n" + rastavljeno + ";ULS1;812\n", "r.csv");
  EXPECT_EQ(m.UveziReakcije(r), 0);
  EXPECT_EQ(m.Stup(0).Ulaz.VEd, 812);
  EXPECT_EQ(m.Stup(1).Ulaz.VEd, ZadaniUlaz().VEd);
  std::filesystem::remove(datoteka);
}

// One truth for the loads: a single "K1" is the column's VEd; any other list keeps
// every name, and VEd repeats its first row.
TEST(ModelProjekta, LoadsAreOneListOfCombinations) {
  TUlaz u = ZadaniUlaz();
  u.Kombinacije = {{"K1", 640, 1, 2}};
  UskladiOpterecenje(u);
  EXPECT_TRUE(u.Kombinacije.empty());
  EXPECT_EQ(u.VEd, 640);
  EXPECT_EQ(u.My, 2);
  u.Kombinacije = {{"ULS-A", 500, 0, 0}};
  UskladiOpterecenje(u);
  ASSERT_EQ(u.Kombinacije.size(), 1u);
  EXPECT_EQ(u.VEd, 500);
  EXPECT_EQ(RedoviOpterecenja(u)[0].Naziv, "ULS-A");
  // an import that leaves an old single VEd beside the list: the list is the truth
  TModelProjekta m;
  TReakcije r;
  TReakcijeStupa s1;
  s1.Stup = "S1";
  s1.Kombinacije = {{"A", 810, 0, 0}, {"B", 700, 0, 0}};
  r.Stupci.push_back(s1);
  m.UveziReakcije(r);
  EXPECT_EQ(m.Stup(0).Ulaz.VEd, 810);
}

TEST(ModelProjekta, CalculateAllMarksEachOutcomeAndAFailureStopsNoOther) {
  TModelProjekta m;
  m.PostaviUlaz(SaSilom("S1", 150));
  m.Dodaj();
  m.PostaviUlaz(SaSilom("S7", 700));
  m.Dodaj();
  m.PostaviUlaz(SaSilom("S9", 4000));
  m.Dodaj();
  TUlaz los = SaSilom("S12", 700);
  los.h = 0;  // the engine rejects it
  m.PostaviUlaz(los);
  m.Dodaj();
  m.PostaviUlaz(SaSilom("S13", 700));
  m.OznaciGreskuUlaza("Neispravan broj u polju VEd");  // the window could not read it
  m.ProracunajSve();

  EXPECT_EQ(IshodStupa(m.Stup(0)), TIshodStupa::Zadovoljava);
  EXPECT_EQ(IshodStupa(m.Stup(1)), TIshodStupa::PotrebnaArmatura);
  EXPECT_EQ(IshodStupa(m.Stup(2)), TIshodStupa::NeZadovoljava);
  EXPECT_EQ(IshodStupa(m.Stup(3)), TIshodStupa::Greska);
  EXPECT_EQ(IshodStupa(m.Stup(4)), TIshodStupa::Greska);
  EXPECT_FALSE(m.Stup(3).Greska.empty());
  EXPECT_EQ(m.Stup(4).Greska, "Neispravan broj u polju VEd");

  const TRez& r = m.Stup(0).Rez;
  const double iskoristenost = std::max(r.vEd0 / r.vRdMax, r.vEd1 / r.vRdc);
  EXPECT_DOUBLE_EQ(Iskoristenost(r), iskoristenost);
  EXPECT_EQ(OpisStupa(m.Stup(0)), "S1  zadovoljava  " + FormatBroj(iskoristenost, 2));
  EXPECT_EQ(OpisStupa(m.Stup(1)), "S7  zadovoljava uz armaturu");
  EXPECT_EQ(OpisStupa(m.Stup(2)), "S9  NE ZADOVOLJAVA");
  EXPECT_EQ(OpisStupa(m.Stup(3)), "S12  greška u podacima");

  // A changed input drops the old result; the same input keeps it.
  m.Odaberi(0);
  m.PostaviUlaz(m.Stup(0).Ulaz);
  EXPECT_TRUE(m.Stup(0).ImaRezultat);
  m.PostaviUlaz(SaSilom("S1", 151));
  EXPECT_FALSE(m.Stup(0).ImaRezultat);
}

TEST(ModelProjekta, EveryEditSetsTheUnsavedFlagAndSavingClearsIt) {
  TModelProjekta m;
  m.PostaviUlaz(m.Stup(0).Ulaz);
  TPodaciProjekta p;
  m.PostaviPodatke(p);
  EXPECT_FALSE(m.Promijenjeno());  // nothing really changed
  p.Naziv = "Zgrada";
  m.PostaviPodatke(p);
  EXPECT_TRUE(m.Promijenjeno());
  m.Novi();
  EXPECT_FALSE(m.Promijenjeno());
  m.PostaviUlaz(SaSilom("S1", 1));
  EXPECT_TRUE(m.Promijenjeno());
  m.Novi();
  m.Dodaj();
  EXPECT_TRUE(m.Promijenjeno());
}

#include <random>

#include "engine/kombinacije.h"
#include "projekt/json_izlaz.h"

// Enough columns for "Proračunaj sve" to run on every core: each result is exactly
// the one calculation of that column alone gives, whatever thread made it.
TEST(ModelProjekta, CalculateAllOnEveryCoreGivesTheSerialResults) {
  std::mt19937 g(15);
  auto izmedu = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  TModelProjekta m;
  std::vector<TUlaz> ulazi;
  for (int i = 0; i < 600; ++i) {
    TUlaz u = SaSilom("S" + std::to_string(i + 1), izmedu(50, 2500));
    u.Polozaj = static_cast<TPolozaj>(i % 3);
    if (i % 5 == 1) u.Oblik = obOkrugli, u.D = izmedu(250, 800);
    u.cx = izmedu(250, 800);
    u.cy = izmedu(250, 800);
    u.h = i % 17 == 3 ? 60 : izmedu(180, 400);  // some the engine rejects
    u.Mx = izmedu(-150, 150);
    u.My = izmedu(-150, 150);
    u.BetaNacin = i % 4 == 0 ? bnIzMomenata : bnPriblizno;
    if (i % 7 == 2) u.Kombinacije = {{"K1", izmedu(100, 1500), 20, -10}, {"K2", izmedu(100, 1500), -30, 5}};
    if (i > 0) m.Dodaj();
    m.PostaviUlaz(u);
    ulazi.push_back(u);
  }
  m.Odaberi(9);
  m.OznaciGreskuUlaza("Neispravan broj u polju VEd");
  m.ProracunajSve();

  int izracunatih = 0;
  for (std::size_t i = 0; i < ulazi.size(); ++i) {
    const TStupProjekta& s = m.Stup(i);
    if (i == 9) {
      EXPECT_FALSE(s.ImaRezultat);
      EXPECT_EQ(s.Greska, "Neispravan broj u polju VEd");
      continue;
    }
    TRez r;
    ProracunajKombinacije(ulazi[i], r);
    ASSERT_EQ(RezUJson(s.Rez).dump(), RezUJson(r).dump()) << "column " << i + 1;
    EXPECT_EQ(s.ImaRezultat, r.Izracunato);
    izracunatih += s.ImaRezultat;
  }
  // the table reaches every outcome
  EXPECT_GT(izracunatih, 400);
  EXPECT_LT(izracunatih, 590);
}

TEST(ModelProjekta, OpisElementaNaziveTemelj) {
  TUlaz u = ZadaniUlaz();
  EXPECT_EQ(OpisElementa(u), "unutarnji, pravokutni 400×400");
  u.Element = elTemelj;
  u.Bx = 2900;
  u.By = 2600;
  EXPECT_EQ(OpisElementa(u), "temelj 2900×2600, pravokutni 400×400");
}
