// The floor in the project file and in the model the window edits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "projekt/datoteka_projekta.h"
#include "projekt/json_ulaz.h"
#include "projekt/model_projekta.h"
#include "projekt/ulazni_dokument.h"

namespace {

// Builds a project with a floor and three columns. A1 is at the origin with nothing given by hand,
// and B2 is at (6000, 3000), turned by 30, with Polozaj and ax given by hand. R has an empty place
// entry, so it is off the floor. The values -300.1 / 3, 9000.0 / 7 and 0.1 + 0.2 have no short
// decimal form, so a round trip has to keep every bit.
TProjekt ProjektSKatom() {
  TProjekt p;
  p.Podaci.Naziv = "Zgrada";
  TKat k;
  k.Obris = {{-300, -300}, {12300, -300}, {12300, 6300}, {-300.1 / 3, 6300}};
  // A rectangular opening given by its four corners leaves the three trailing numbers zero; the
  // circular one below leaves the vertex list empty and fills them instead.
  k.Otvori.push_back({voPravokutni, {{3000, 2000}, {3700, 2000}, {3700, 2500}, {3000, 2500}}, 0, 0, 0});
  k.Otvori.push_back({voOkrugli, {}, 9000.0 / 7, 1000, 250});
  k.h = 260;
  p.Kat = k;
  TUlaz a = ZadaniUlaz();
  a.Oznaka = "A1";
  TUlaz b = ZadaniUlaz();
  b.Oznaka = "B2";
  b.Polozaj = poRubni;  // given by hand: kept
  b.ax = 120;
  TUlaz r = ZadaniUlaz();
  r.Oznaka = "R";  // entered by hand, off the floor
  p.Stupovi = {a, b, r};
  TMjestoStupa ma;
  ma.NaKatu = true;
  ma.X = 0;
  ma.Y = 0.1 + 0.2;
  TMjestoStupa mb = ma;
  mb.X = 6000;
  mb.Y = 3000;
  mb.Kut = 30;
  mb.ZadanPolozaj = mb.ZadanAx = true;
  // Mjesta matches Stupovi by index, and R's default-built entry is not on the floor.
  p.Mjesta = {ma, mb, {}};
  return p;
}

}  // namespace

TEST(KatProjekta, KrugSpremanjaIUcitavanjaJeTocanDoBita) {
  const TProjekt p = ProjektSKatom();
  const std::string tekst = ProjektUTekst(p);
  const TProjekt q = ProjektIzJsona(ParsirajJson(tekst));
  EXPECT_TRUE(IstiProjekt(p, q));
  // Writing the reloaded project again gives the same text, byte for byte.
  EXPECT_EQ(ProjektUTekst(q), tekst);
  // only the keys a column on the floor gives itself are written
  const auto j = nlohmann::ordered_json::parse(tekst);
  const auto& a = j["Stupovi"][0];
  EXPECT_FALSE(a.contains("Polozaj") || a.contains("ax") || a.contains("ay") ||
               a.contains("Otvori") || a.contains("h"));
  std::vector<std::string> kljucevi;
  for (const auto& [kljuc, v] : a.items()) kljucevi.push_back(kljuc);
  // The first four keys of A1 must be Oznaka, X, Y and Kut, in that order.
  EXPECT_EQ(std::vector<std::string>(kljucevi.begin(), kljucevi.begin() + 4),
            (std::vector<std::string>{"Oznaka", "X", "Y", "Kut"}));
  EXPECT_EQ(j["Stupovi"][1]["Polozaj"], "poRubni");
  // R, which is off the floor, still writes Polozaj like a plain column, but it has no X.
  EXPECT_TRUE(j["Stupovi"][2].contains("Polozaj"));
  EXPECT_FALSE(j["Stupovi"][2].contains("X"));
  std::vector<std::string> vrh;
  for (const auto& [kljuc, v] : j.items()) vrh.push_back(kljuc);
  EXPECT_EQ(vrh, (std::vector<std::string>{"Format", "Verzija", "Projekt", "Kat", "Stupovi"}));
}

// Without a floor and places, neither a Kat key nor any X is written, and reading the text back
// gives neither.
TEST(KatProjekta, ProjektBezKataJeKaoPrije) {
  TProjekt p = ProjektSKatom();
  p.Kat.reset();
  p.Mjesta.clear();
  const std::string tekst = ProjektUTekst(p);
  EXPECT_EQ(tekst.find("\"Kat\""), std::string::npos);
  EXPECT_EQ(tekst.find("\"X\""), std::string::npos);
  const TProjekt q = ProjektIzJsona(ParsirajJson(tekst));
  EXPECT_FALSE(q.Kat.has_value());
  EXPECT_TRUE(q.Mjesta.empty());
}

TEST(KatProjekta, ObrisUSmjeruKazaljkeSeOkreceILoseSeImenuje) {
  const TProjekt p = ProjektIzJsona(ParsirajJson(R"({"Format": "zelvarinta-projekt", "Verzija": 1,
      "Kat": {"Obris": [[0, 0], [0, 5000], [5000, 5000], [5000, 0]], "h": 220},
      "Stupovi": [{"Oznaka": "S1", "X": 2500, "Y": 2500, "h": 250}]})"));
  ASSERT_TRUE(p.Kat);
  // counter-clockwise: the same vertices in the other order
  EXPECT_EQ(p.Kat->Obris[0].X, 5000);
  EXPECT_EQ(p.Kat->Obris[0].Y, 0);
  EXPECT_EQ(p.Kat->Obris[1].X, 5000);
  EXPECT_EQ(p.Kat->Obris[1].Y, 5000);
  // An h given in the column marks ZadanH, while Polozaj, not given, is left to the floor.
  EXPECT_TRUE(p.Mjesta[0].ZadanH);
  EXPECT_FALSE(p.Mjesta[0].ZadanPolozaj);

  struct TSlucaj {
    const char* Json;
    const char* Poruka;
  } slucajevi[] = {
      {R"("Stupovi": [{"Oznaka": "S1", "X": 1, "Y": 2}])", "stup 1 (S1): stup s položajem X, Y traži tlocrt kata"},
      {R"("Kat": {"Obris": [[0, 0], [1, 0], [1, 1]]}, "Stupovi": [{"Oznaka": "S2", "X": 1}])", "stup 1 (S2): stup na tlocrtu kata traži oba ključa"},
      {R"("Kat": {"Obris": [[0, 0], [1, 0], [1]]})", "ključ \"Kat\": ključ \"Obris\", vrh 3: očekuje se par brojeva"},
      {R"("Kat": {"Obris": [[0, 0], [1, 0], [1, 1]], "Otvori": [{"Vrsta": "voOkrugli", "x": 1}]})", "otvor 1: okrugli otvor traži x, y i D"},
      {R"("Kat": {"Obris": [[0, 0], [1, 0], [1, 1]], "Otvori": [{"a": 1}]})", "otvor 1: nepoznat ključ \"a\""},
      {R"("Kat": {"h": 200})", "nedostaje obris ploče"},
      {R"("Kat": {"Obris": [[0, 0], [1, 0], [1, "x"]]})", "vrh 3: ključ \"y\": očekuje se broj"},
  };
  for (const TSlucaj& s : slucajevi) {
    // Each fragment is wrapped in a document that already has Format and Verzija, so only the
    // floor or column part can be at fault.
    const std::string dok = std::string(R"({"Format": "zelvarinta-projekt", "Verzija": 1, )") + s.Json + "}";
    try {
      ProjektIzJsona(ParsirajJson(dok));
      ADD_FAILURE() << "pročitano: " << s.Json;
    } catch (const TGreskaUlaza& e) {
      EXPECT_NE(std::string(e.what()).find(s.Poruka), std::string::npos) << e.what();
    }
  }
}

TEST(KatProjekta, ModelRacunaStupoveKrozTlocrt) {
  TModelProjekta m;
  const std::string dat = testing::TempDir() + "zv_kat_model.zelvarinta";
  // The project goes through a real file that is removed right after Otvori, so everything
  // calculated afterwards comes from the model alone.
  SpremiProjekt(dat, ProjektSKatom());
  m.Otvori(dat);
  std::remove(dat.c_str());
  m.ProracunajSve();
  ASSERT_EQ(m.BrojStupova(), 3u);
  // A1 stands in the slab's corner: a corner column with h from the floor
  const TStupProjekta& a = m.Stup(0);
  ASSERT_TRUE(a.ImaRezultat) << a.Greska;
  EXPECT_EQ(a.UlazProracuna.Polozaj, poKutni);
  EXPECT_EQ(a.UlazProracuna.h, 260);
  // This fits the slab edge at y = -300 and the 400 wide default column: 300.3 from the edge to
  // the centre, less half the width (200), gives 100.3.
  EXPECT_NEAR(a.UlazProracuna.ay, 100.3, 1e-9);
  // B2 keeps the position and ax it gives, and says what the floor had
  const TStupProjekta& b = m.Stup(1);
  ASSERT_TRUE(b.ImaRezultat) << b.Greska;
  EXPECT_EQ(b.UlazProracuna.Polozaj, poRubni);
  EXPECT_EQ(b.UlazProracuna.ax, 120);
  EXPECT_NE(b.Rez.Napomene.find("Položaj stupa zadan ručno (rubni); iz tlocrta: unutarnji."),
            std::string::npos) << b.Rez.Napomene;
  // R is off the floor, so it is calculated with exactly the input it was given.
  EXPECT_TRUE(IstiUlaz(m.Stup(2).UlazProracuna, m.Stup(2).Ulaz));
  // Calculating leaves the stored project unchanged.
  EXPECT_TRUE(IstiProjekt(m.Projekt(), ProjektSKatom()));

  // moving A1 onto B2 rejects both, naming them; the hand-entered column stays
  TMjestoStupa na = m.Stup(1).Mjesto;
  na.X += 100;
  na.ZadanPolozaj = na.ZadanAx = false;
  m.PostaviMjesto(0, na);
  EXPECT_NE(m.Stup(0).Greska.find("Stup A1 preklapa se sa stupom B2."), std::string::npos) << m.Stup(0).Greska;
  EXPECT_NE(m.Stup(1).Greska.find("Stup B2 preklapa se sa stupom A1."), std::string::npos);
  EXPECT_TRUE(m.Stup(2).ImaRezultat);
  // Moving a column counts as an unsaved change.
  EXPECT_TRUE(m.Promijenjeno());
}
