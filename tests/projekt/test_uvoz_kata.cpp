#include <gtest/gtest.h>

#include "engine/tekst/oznake.h"
#include "projekt/model_projekta.h"
#include "projekt/uvoz_kata.h"

namespace {

TKat Pravokutnik(double a, double b) {
  TKat k;
  k.Obris = {{0, 0}, {a, 0}, {a, b}, {0, b}};
  k.h = 250;
  return k;
}

TUlaz Stup(const std::string& Oznaka, double cx, double cy) {
  TUlaz u = ZadaniUlaz();
  u.Oznaka = Oznaka;
  u.cx = cx;
  u.cy = cy;
  u.VEd = 0;
  return u;
}

TMjestoStupa Mjesto(double X, double Y, double Kut = 0) {
  TMjestoStupa m;
  m.NaKatu = true;
  m.X = X;
  m.Y = Y;
  m.Kut = Kut;
  return m;
}

// A column the model has by label keeps its loads, materials and reinforcement and
// takes the model's geometry; a new label is added; a column the model lacks stays.
TEST(UvozKata, SpajanjePoOznaci) {
  TStanjeKata p;
  p.Kat = Pravokutnik(10000, 8000);
  TUlaz s1 = Stup("S1", 300, 300);
  s1.VEd = 812;
  s1.fck = 40;
  s1.fix = 20;
  s1.Kombinacije = {{"ULS1", 812, 10, 0}, {"ULS2", 640, 0, 0}};
  TMjestoStupa m1 = Mjesto(1000, 1000);
  m1.ZadanPolozaj = true;  // given for the old geometry: the model's geometry derives it anew
  p.Ulazi = {s1, Stup("S9", 400, 400)};
  p.Mjesta = {m1, Mjesto(9000, 7000)};

  const std::vector<TUlaz> uvoz{Stup("s1", 450, 350), Stup("S2", 500, 500)};
  const std::vector<TMjestoStupa> mjesta{Mjesto(4000, 3000, 30), Mjesto(7000, 3000)};
  const TIshodUvozaKata r = SpojiUvozKata(p, Pravokutnik(12000, 9000), uvoz, mjesta);

  ASSERT_TRUE(r.Stanje.Kat);
  EXPECT_EQ(r.Stanje.Kat->Obris[1].X, 12000);
  ASSERT_EQ(r.Stanje.Ulazi.size(), 3u);
  ASSERT_EQ(r.Stanje.Mjesta.size(), 3u);
  const TUlaz& a = r.Stanje.Ulazi[0];
  EXPECT_EQ(a.Oznaka, "S1");
  EXPECT_EQ(a.cx, 450);
  EXPECT_EQ(a.cy, 350);
  EXPECT_EQ(a.VEd, 812);
  EXPECT_EQ(a.fck, 40);
  EXPECT_EQ(a.fix, 20);
  EXPECT_EQ(a.Kombinacije.size(), 2u);
  EXPECT_EQ(r.Stanje.Mjesta[0].X, 4000);
  EXPECT_EQ(r.Stanje.Mjesta[0].Kut, 30);
  EXPECT_FALSE(r.Stanje.Mjesta[0].ZadanPolozaj);
  EXPECT_EQ(r.Stanje.Ulazi[1].Oznaka, "S9");
  EXPECT_EQ(r.Stanje.Mjesta[1].X, 9000);
  EXPECT_EQ(r.Stanje.Ulazi[2].Oznaka, "S2");
  EXPECT_EQ(r.Stanje.Mjesta[2].X, 7000);
  EXPECT_EQ(r.Azurirani, std::vector<std::string>{"S1"});
  EXPECT_EQ(r.Novi, std::vector<std::string>{"S2"});
  EXPECT_EQ(r.Ostali, std::vector<std::string>{"S9"});
}

// The model takes the import whole and gives back the state before it: columns
// that did not change keep their results, the others are calculated again.
TEST(UvozKata, StanjeModelaNaprijedINatrag) {
  TModelProjekta m;
  TUlaz s1 = Stup("S1", 400, 400);
  s1.VEd = 600;
  m.PostaviUlaz(s1);
  m.ProracunajSve();
  ASSERT_TRUE(m.Stup(0).ImaRezultat);
  const TStanjeKata prije = m.StanjeKata();

  const TIshodUvozaKata r =
      SpojiUvozKata(prije, Pravokutnik(10000, 8000), {Stup("S1", 500, 500), Stup("S2", 400, 400)},
                    {Mjesto(5000, 4000), Mjesto(2000, 4000)});
  m.PostaviStanjeKata(r.Stanje);
  ASSERT_EQ(m.BrojStupova(), 2u);
  ASSERT_TRUE(m.Kat());
  EXPECT_TRUE(m.Stup(0).ImaRezultat);  // calculated again, at its new size
  EXPECT_EQ(m.Stup(0).UlazProracuna.cx, 500);
  EXPECT_EQ(m.Stup(0).Ulaz.VEd, 600);
  EXPECT_FALSE(m.Stup(1).ImaRezultat);  // no load yet
  EXPECT_NE(m.Stup(1).Greska.find("VEd"), std::string::npos) << m.Stup(1).Greska;

  m.PostaviStanjeKata(prije);
  ASSERT_EQ(m.BrojStupova(), 1u);
  EXPECT_FALSE(m.Kat());
  EXPECT_EQ(m.Stup(0).Ulaz.cx, 400);
  EXPECT_TRUE(m.Stup(0).ImaRezultat);
  EXPECT_FALSE(m.Stup(0).Mjesto.NaKatu);
}

}  // namespace
