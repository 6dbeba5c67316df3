#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "projekt/json_ulaz.h"

using nlohmann::json;

TEST(JsonUlaz, MissingKeysKeepTheWindowDefaults) {
  const TUlaz u = UlazIzJsona(json::parse(R"({"VEd": 900, "Oznaka": "S7"})"));
  TUlaz ocekivano = ZadaniUlaz();
  ocekivano.VEd = 900;
  ocekivano.Oznaka = "S7";
  EXPECT_EQ(json(u.Oznaka), json(ocekivano.Oznaka));
  EXPECT_EQ(u.VEd, 900);
  EXPECT_EQ(u.cx, ocekivano.cx);
  EXPECT_EQ(u.h, ocekivano.h);
  EXPECT_EQ(u.BetaRucno, ocekivano.BetaRucno);
  EXPECT_EQ(u.Oblik, ocekivano.Oblik);
}

TEST(JsonUlaz, EveryNumberKeyReachesItsOwnField) {
  const std::pair<const char*, double TUlaz::*> polja[] = {
      {"cx", &TUlaz::cx},         {"cy", &TUlaz::cy},       {"D", &TUlaz::D},
      {"ax", &TUlaz::ax},         {"ay", &TUlaz::ay},       {"h", &TUlaz::h},
      {"c", &TUlaz::c},           {"fix", &TUlaz::fix},     {"sx", &TUlaz::sx},
      {"fiy", &TUlaz::fiy},       {"sy", &TUlaz::sy},       {"fck", &TUlaz::fck},
      {"fywk", &TUlaz::fywk},     {"gamaC", &TUlaz::gamaC}, {"gamaS", &TUlaz::gamaS},
      {"alfaCC", &TUlaz::alfaCC}, {"CRdcKoef", &TUlaz::CRdcKoef}, {"k1", &TUlaz::k1},
      {"vRdMaxKoef", &TUlaz::vRdMaxKoef}, {"sigmaCp", &TUlaz::sigmaCp},
      {"VEd", &TUlaz::VEd},       {"Mx", &TUlaz::Mx},       {"My", &TUlaz::My},
      {"BetaRucno", &TUlaz::BetaRucno}, {"fiSw", &TUlaz::fiSw}, {"sr", &TUlaz::sr},
      {"s0", &TUlaz::s0},
  };
  json j;
  for (std::size_t i = 0; i < std::size(polja); ++i) j[polja[i].first] = 1000.25 + i;
  j["s0"] = -7;  // an integer is a number too
  const TUlaz u = UlazIzJsona(j);
  for (std::size_t i = 0; i + 1 < std::size(polja); ++i)
    EXPECT_EQ(u.*(polja[i].second), 1000.25 + i) << polja[i].first;
  EXPECT_EQ(u.s0, -7);
}

TEST(JsonUlaz, EnumerationsByNameOrValue) {
  const TUlaz poImenu = UlazIzJsona(json::parse(
      R"({"Oblik": "obOkrugli", "Polozaj": "poKutni", "BetaNacin": "bnRucno",
          "VrstaArmature": "vaVilice"})"));
  const TUlaz poBroju = UlazIzJsona(json::parse(
      R"({"Oblik": 1, "Polozaj": 2.0, "BetaNacin": 2, "VrstaArmature": 1})"));
  for (const TUlaz& u : {poImenu, poBroju}) {
    EXPECT_EQ(u.Oblik, obOkrugli);
    EXPECT_EQ(u.Polozaj, poKutni);
    EXPECT_EQ(u.BetaNacin, bnRucno);
    EXPECT_EQ(u.VrstaArmature, vaVilice);
  }
  EXPECT_EQ(UlazIzJsona(json::parse(R"({"Polozaj": "poRubni", "BetaNacin": 1})")).BetaNacin,
            bnIzMomenata);
}

// Each bad input names the key (or the position) on a single line.
TEST(JsonUlaz, BadInputIsNamed) {
  const std::pair<const char*, const char*> slucajevi[] = {
      {R"({"cx": 400, "foo": 1})", "nepoznat ključ \"foo\""},
      {R"({"CX": 400})", "\"CX\""},  // keys are case-sensitive
      {R"({"cx": "400"})", "ključ \"cx\": očekuje se broj, zadan je tekst"},
      {R"({"h": true})", "ključ \"h\""},
      {R"({"h": null})", "ključ \"h\""},
      {R"({"h": [250]})", "ključ \"h\""},
      {R"({"Oznaka": 5})", "ključ \"Oznaka\": očekuje se tekst"},
      {R"({"Oblik": 2})", "ključ \"Oblik\""},
      {R"({"Oblik": -1})", "ključ \"Oblik\""},
      {R"({"Polozaj": 0.5})", "ključ \"Polozaj\""},
      {R"({"BetaNacin": 1e300})", "ključ \"BetaNacin\""},
      {R"({"VrstaArmature": "obOkrugli"})", "nepoznato ime \"obOkrugli\""},
      {R"({"Oblik": {}})", "ključ \"Oblik\""},
      {R"({"cx": 1e400})", "1e400"},  // beyond a double
      {R"({"a\nb": 1})", R"("a\nb")"},
      {"{\n  \"cx\": 400,\n  \"cy\": }", "retku 3, stupcu 9"},
      {R"({"cx": 400,})", "retku 1, stupcu 12"},
      {"", "retku 1, stupcu 1"},
      {"{} {}", "retku 1, stupcu 4"},
      {"42", "objekt ili niz objekata"},
      {R"([{"h": 250}, {"bogus": 1}])", "element 2 niza: nepoznat ključ \"bogus\""},
      {R"([{}, 3])", "element 2 niza: očekuje se JSON objekt, zadan je broj"},
  };
  for (const auto& [tekst, dio] : slucajevi) {
    try {
      UcitajUlaze(tekst);
      ADD_FAILURE() << "accepted: " << tekst;
    } catch (const TGreskaUlaza& e) {
      const std::string poruka = e.what();
      EXPECT_NE(poruka.find(dio), std::string::npos) << poruka;
      EXPECT_EQ(poruka.find('\n'), std::string::npos) << poruka;
    }
  }
}

TEST(JsonUlaz, ArrayKeepsOrderAndShape) {
  const TUlazi niz = UcitajUlaze(R"([{"Oznaka": "A"}, {"Oznaka": "B", "VEd": 100}])");
  ASSERT_EQ(niz.Stupci.size(), 2u);
  EXPECT_TRUE(niz.Niz);
  EXPECT_EQ(niz.Stupci[0].Oznaka, "A");
  EXPECT_EQ(niz.Stupci[1].VEd, 100);
  EXPECT_TRUE(UcitajUlaze(R"([{}])").Niz);
  EXPECT_FALSE(UcitajUlaze(R"({})").Niz);
  EXPECT_TRUE(UcitajUlaze("[]").Stupci.empty());
}
