#include <gtest/gtest.h>

#include <string>

#include <algorithm>

#include "engine/format_broj.h"
#include "projekt/model_projekta.h"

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
  m.Udvostruci();  // a copy of S1 right after it, with the next free label
  ASSERT_EQ(m.BrojStupova(), 3u);
  EXPECT_EQ(m.Odabran(), 1u);
  EXPECT_EQ(m.Stup(1).Ulaz.Oznaka, "S3");
  EXPECT_EQ(m.Stup(2).Ulaz.VEd, 555);
  m.Odaberi(2);
  m.Udvostruci();
  EXPECT_EQ(m.Stup(3).Ulaz.Oznaka, "S4");
  EXPECT_EQ(m.Stup(3).Ulaz.VEd, 555);
  EXPECT_TRUE(m.Obrisi());  // the last: the selection moves to the new last
  EXPECT_EQ(m.Odabran(), 2u);
  m.Odaberi(0);
  EXPECT_TRUE(m.Obrisi());
  EXPECT_TRUE(m.Obrisi());
  EXPECT_FALSE(m.Obrisi());  // the only column stays
  ASSERT_EQ(m.BrojStupova(), 1u);
  EXPECT_EQ(m.Stup(0).Ulaz.Oznaka, "S2");
  m.Odaberi(7);  // out of range: ignored
  EXPECT_EQ(m.Odabran(), 0u);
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
  EXPECT_EQ(OpisStupa(m.Stup(1)), "S7  potrebna armatura");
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
