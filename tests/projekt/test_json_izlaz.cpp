/*
 * Tests RezUJson, which turns a calculation record TRez into JSON. The checks cover the exact key
 * order, bit-exact round trips of every double and integer through text, null for values that are
 * not finite, enumerators written by name, and counts kept within the record. DoubleRez and
 * CijeliRez list the fields by member pointer, apart from the writer, and ProvjeriPovratak walks
 * those lists together with the outline segments, perimeters and rails. Records come either from
 * Proracunaj on ZadaniUlaz or another input, or are filled by hand with awkward values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "projekt/json_izlaz.h"
#include "projekt/json_ulaz.h"
#include "engine/proracun.h"

using nlohmann::json;

namespace {

// The TRez doubles, written out here independently of the writer.
const std::pair<const char*, double TRez::*> DoubleRez[] = {
    {"PolaX", &TRez::PolaX},     {"PolaY", &TRez::PolaY},   {"dx", &TRez::dx},
    {"dy", &TRez::dy},           {"d", &TRez::d},           {"rhoLx", &TRez::rhoLx},
    {"rhoLy", &TRez::rhoLy},     {"rhoL", &TRez::rhoL},     {"asx", &TRez::asx},
    {"asy", &TRez::asy},         {"bEkv", &TRez::bEkv},     {"u0", &TRez::u0},
    {"u1", &TRez::u1},           {"uoutEf", &TRez::uoutEf}, {"rOut", &TRez::rOut},
    {"fcd", &TRez::fcd},         {"fywd", &TRez::fywd},     {"fywdEf", &TRez::fywdEf},
    {"ni", &TRez::ni},           {"beta", &TRez::beta},     {"ex", &TRez::ex},
    {"ey", &TRez::ey},           {"eBeta", &TRez::eBeta},   {"kBeta", &TRez::kBeta},
    {"kBeta2", &TRez::kBeta2},   {"W1", &TRez::W1},         {"W1y", &TRez::W1y},
    {"u1Beta", &TRez::u1Beta},   {"u1Red", &TRez::u1Red},   {"c1", &TRez::c1},
    {"c2", &TRez::c2},           {"xT", &TRez::xT},         {"yT", &TRez::yT},
    {"exT", &TRez::exT},         {"eyT", &TRez::eyT},       {"lRedX", &TRez::lRedX},
    {"lRedY", &TRez::lRedY},     {"VEdN", &TRez::VEdN},     {"vEd0", &TRez::vEd0},
    {"vEd1", &TRez::vEd1},       {"vRdMax", &TRez::vRdMax}, {"k", &TRez::k},
    {"CRdc", &TRez::CRdc},       {"vMin", &TRez::vMin},     {"vRdcRho", &TRez::vRdcRho},
    {"vRdc", &TRez::vRdc},       {"kMaxVRdc", &TRez::kMaxVRdc},
    {"sr", &TRez::sr},           {"s0", &TRez::s0},
    {"Asw1", &TRez::Asw1},       {"AswPot", &TRez::AswPot}, {"AswMin", &TRez::AswMin},
    {"AswUsv", &TRez::AswUsv},   {"vRdcs", &TRez::vRdcs},   {"stIn", &TRez::stIn},
    {"stOut", &TRez::stOut},     {"stInMax", &TRez::stInMax}, {"stOutMax", &TRez::stOutMax},
    {"stMin", &TRez::stMin},     {"sMozdanika", &TRez::sMozdanika}, {"rZadnji", &TRez::rZadnji}, {"rZadnjiMin", &TRez::rZadnjiMin},
    {"aRub", &TRez::aRub},       {"VisinaSipke", &TRez::VisinaSipke},
};

// The integer counts must come back exactly as int32.
const std::pair<const char*, std::int32_t TRez::*> CijeliRez[] = {
    {"BrojSegmenata", &TRez::BrojSegmenata}, {"BrojOpsega", &TRez::BrojOpsega},
    {"BrojKrakova", &TRez::BrojKrakova},     {"BrojKrakova0", &TRez::BrojKrakova0},
    {"BrojKrakova1", &TRez::BrojKrakova1},   {"BrojKrakova2", &TRez::BrojKrakova2},
};

// Same bits, or both not finite (written as null).
void IstiBroj(const json& j, double x, const std::string& ime) {
  // NaN and ±infinity have no JSON number form, so they are written as null; the sign of an
  // infinity is not checked.
  if (!std::isfinite(x)) {
    EXPECT_TRUE(j.is_null()) << ime;
    return;
  }
  ASSERT_TRUE(j.is_number()) << ime;
  const double procitano = j.get<double>();
  // Exact equality, so 0.1 + 0.2 must come back with all its bits; the sign check then separates
  // -0.0 from 0.0.
  EXPECT_EQ(procitano, x) << ime;
  EXPECT_EQ(std::signbit(procitano), std::signbit(x)) << ime;
}

// Splits on CRLF as the writer splits Greske and Napomene. "Prva greška.\r\nDruga greška." gives
// two entries, an empty text gives none, and "a\r\n" gives "a" and "".
std::vector<std::string> Redovi(const std::string& t) {
  std::vector<std::string> r;
  std::size_t p = 0;
  for (std::size_t k; !t.empty() && (k = t.find("\r\n", p)) != std::string::npos; p = k + 2)
    r.push_back(t.substr(p, k - p));
  if (!t.empty()) r.push_back(t.substr(p));
  return r;
}

// Parses the writer's text back and compares it with the record field by field.
void ProvjeriPovratak(const TRez& r) {
  // Going through dump() and parse() tests the printed number text, not only the in-memory values.
  const json j = json::parse(RezUJson(r).dump());
  EXPECT_EQ(j.at("Izracunato").get<bool>(), r.Izracunato);
  EXPECT_EQ(j.at("Greske").get<std::vector<std::string>>(), Redovi(r.Greske));
  EXPECT_EQ(j.at("Napomene").get<std::vector<std::string>>(), Redovi(r.Napomene));
  EXPECT_EQ(j.at("Zatvoren").get<bool>(), r.Zatvoren);
  EXPECT_EQ(j.at("PretankaPloca").get<bool>(), r.PretankaPloca);
  for (const auto& [ime, polje] : DoubleRez) IstiBroj(j.at(ime), r.*polje, ime);
  for (const auto& [ime, polje] : CijeliRez) EXPECT_EQ(j.at(ime).get<std::int32_t>(), r.*polje);

  const json& obris = j.at("Obris");
  // Only the first BrojSegmenata outline entries are written.
  ASSERT_EQ(obris.size(), static_cast<std::size_t>(r.BrojSegmenata));
  for (int i = 0; i < r.BrojSegmenata; ++i) {
    const TSegment& s = r.Obris[i];
    const json& js = obris[i];
    // 14 keys: Luk, the 11 doubles below, Grupa and RubniKraj.
    EXPECT_EQ(js.size(), 14u);
    EXPECT_EQ(js.at("Luk").get<bool>(), s.Luk);
    const std::pair<const char*, double> vrijednosti[] = {
        {"X1", s.X1}, {"Y1", s.Y1}, {"X2", s.X2}, {"Y2", s.Y2},     {"Nx", s.Nx},
        {"Ny", s.Ny}, {"Xc", s.Xc}, {"Yc", s.Yc}, {"R", s.R},       {"Kut1", s.Kut1},
        {"Kut2", s.Kut2}};
    for (const auto& [ime, x] : vrijednosti) IstiBroj(js.at(ime), x, ime);
    EXPECT_EQ(js.at("Grupa").get<int>(), s.Grupa);
    EXPECT_EQ(js.at("RubniKraj").get<int>(), s.RubniKraj);
  }
  ASSERT_EQ(j.at("Opsezi").size(), r.Opsezi.size());
  for (std::size_t i = 0; i < r.Opsezi.size(); ++i) IstiBroj(j["Opsezi"][i], r.Opsezi[i], "Opsezi");
  ASSERT_EQ(j.at("Krakovi").size(), r.Krakovi.size());
  for (std::size_t i = 0; i < r.Krakovi.size(); ++i) {
    // Each rail has exactly the four keys checked below.
    EXPECT_EQ(j["Krakovi"][i].size(), 4u);
    EXPECT_EQ(j["Krakovi"][i].at("Segment").get<int>(), r.Krakovi[i].Segment);
    EXPECT_EQ(j["Krakovi"][i].at("Redova").get<int>(), r.Krakovi[i].Redova);
    EXPECT_EQ(j["Krakovi"][i].at("Od").get<int>(), r.Krakovi[i].Od);
    IstiBroj(j["Krakovi"][i].at("Param"), r.Krakovi[i].Param, "Param");
  }
}

}  // namespace

TEST(JsonIzlaz, EveryFieldInRecordOrder) {
  TRez rez;
  Proracunaj(ZadaniUlaz(), rez);
  const std::vector<std::string> ocekivano{
      "Izracunato", "Greske",     "Napomene",     "Stanje",       "MjerodavnaProvjera",
      "Iskoristenost", "Provjere", "PolaX",      "PolaY",
      "dx",         "dy",         "d",            "rhoLx",        "rhoLy",        "rhoL",
      "asx",        "asy",        "Obris",        "BrojSegmenata", "Zatvoren",    "bEkv",
      "u0",         "u1",         "uoutEf",       "rOut",         "fcd",          "fywd",
      "fywdEf",     "ni",         "BetaSlucaj",   "beta",         "ex",           "ey",
      "eBeta",      "kBeta",      "kBeta2",       "W1",           "W1y",          "u1Beta",
      "u1Red",      "c1",         "c2",           "xT",           "yT",           "exT",
      "eyT",        "lRedX",      "lRedY",        "VEdN",         "vEd0",         "vEd1",
      "vRdMax",     "k",          "CRdc",         "vMin",         "vRdcRho",      "vRdc",
      "kMaxVRdc",   "sr",         "s0",         "BrojOpsega",   "BrojKrakova",  "BrojKrakova0", "BrojKrakova1",
      "BrojKrakova2", "Opsezi",   "Krakovi",      "Asw1",         "AswPot",       "AswMin",
      "AswUsv",     "vRdcs",      "stIn",         "stOut",        "stInMax",      "stOutMax",
      "stMin",      "sMozdanika", "rZadnji",      "rZadnjiMin",   "aRub",         "PretankaPloca",
      "VisinaSipke", "Otvori",    "Sektori",      "u0Puni",       "u1Puni",       "uOutPuni",
      "u1BetaPuni", "BetaBezOtvora", "Kombinacije", "Mjerodavna"};
  const auto j = RezUJson(rez);
  std::vector<std::string> kljucevi;
  for (const auto& [kljuc, v] : j.items()) kljucevi.push_back(kljuc);
  // items() yields keys in the object's stored order, so this pins the whole sequence, not just
  // the set of keys.
  EXPECT_EQ(kljucevi, ocekivano);
}

TEST(JsonIzlaz, WorkedExampleRoundTripsExactly) {
  TRez rez;
  Proracunaj(ZadaniUlaz(), rez);
  // The default input needs reinforcement, so Krakovi is filled and the rail checks in
  // ProvjeriPovratak actually run.
  ASSERT_EQ(rez.Stanje, stPotrebna);
  ASSERT_FALSE(rez.Krakovi.empty());
  ProvjeriPovratak(rez);
  const json j = json::parse(RezUJson(rez).dump());
  EXPECT_EQ(j["Stanje"], "stPotrebna");
  EXPECT_EQ(j["BetaSlucaj"], "bsPriblizno");
  // The default column's outline has 8 segments.
  EXPECT_EQ(j["Obris"].size(), 8u);
}

TEST(JsonIzlaz, AwkwardValuesRoundTrip) {
  TRez r;
  r.Izracunato = false;
  r.Greske = "Prva greška.\r\nDruga greška.";
  r.Stanje = stNemaRasporeda;
  r.BetaSlucaj = bsKutniVan;
  r.d = 0.1 + 0.2;
  r.rhoL = 5e-324;  // smallest denormal
  r.u1 = std::numeric_limits<double>::max();
  r.beta = -0.0;
  // NaN and negative infinity must both be written as null.
  r.vEd0 = std::numeric_limits<double>::quiet_NaN();
  r.vEd1 = -std::numeric_limits<double>::infinity();
  // 1e22 is the largest power of ten a double holds exactly; it must come back with the same bits.
  r.VEdN = 1e22;
  r.BrojSegmenata = 3;
  r.Obris[0].Luk = true;
  r.Obris[0].Kut2 = 2 * 3.141592653589793;
  r.Obris[2].RubniKraj = 2;
  r.Obris[2].Nx = -1.0 / 3;
  r.Obris[3].X1 = 99;  // beyond BrojSegmenata: not written
  // An infinite perimeter inside the list must also become null.
  r.Opsezi = {100.5, std::numeric_limits<double>::infinity()};
  r.Krakovi = {{0, 0.25}, {2, 1.0 / 7}};
  ProvjeriPovratak(r);
  const json j = json::parse(RezUJson(r).dump());
  EXPECT_EQ(j["Stanje"], "stNemaRasporeda");
  EXPECT_EQ(j["BetaSlucaj"], "bsKutniVan");
}

TEST(JsonIzlaz, BadCountsAndEnumerationsStayWithinTheRecord) {
  TRez r;
  // The count is far above the outline's capacity, and 9 lies outside the TStanje enumerators.
  r.BrojSegmenata = 1000;
  r.Stanje = static_cast<TStanje>(9);
  const json j = RezUJson(r);
  // The outline is capped at 8 entries, while the count and the unknown state are still written as
  // the raw numbers 1000 and 9.
  EXPECT_EQ(j["Obris"].size(), 8u);
  EXPECT_EQ(j["BrojSegmenata"], 1000);
  EXPECT_EQ(j["Stanje"], 9);
  // A negative count writes an empty outline rather than reading before the array.
  r.BrojSegmenata = -5;
  EXPECT_TRUE(RezUJson(r)["Obris"].empty());
}

// The example of the command's description: one opening counted, one beyond 6d.
TEST(JsonIzlaz, OpeningsAndEffectiveLengths) {
  TUlaz u = ZadaniUlaz();
  // The rectangle at x = 600 is counted; the circle at x = -1900 lies beyond 6d and is listed with
  // Uzet false.
  u.Otvori = {{voPravokutni, 600, 0, 300, 300, 0}, {voOkrugli, -1900, 400, 0, 0, 200}};
  TRez rez;
  Proracunaj(u, rez);
  ASSERT_TRUE(rez.Izracunato) << rez.Greske;
  const json j = json::parse(RezUJson(rez).dump());
  ASSERT_EQ(j.at("Otvori").size(), 2u);
  const json& o = j["Otvori"][0];
  EXPECT_EQ(o.at("Uzet"), true);
  EXPECT_EQ(j["Otvori"][1].at("Uzet"), false);
  EXPECT_EQ(o.size(), 10u);
  for (const char* ime : {"l1", "l2", "Sirina", "Kut1", "Kut2", "du0", "du1", "duOut"})
    EXPECT_TRUE(o.at(ime).is_number()) << ime;
  EXPECT_NEAR(o["du1"].get<double>(), 405.3, 0.05);
  EXPECT_NEAR(o["du0"].get<double>(), 133.33, 0.005);
  IstiBroj(j.at("u1"), rez.u1, "u1");
  IstiBroj(j.at("u1Puni"), rez.u1Puni, "u1Puni");
  // With only one opening counted, u1Puni − u1 must equal that opening's du1.
  EXPECT_NEAR(j["u1Puni"].get<double>() - j["u1"].get<double>(), o["du1"].get<double>(), 1e-9);
  ASSERT_EQ(j.at("Sektori").size(), 1u);
}

// A footing: the slab's keys, then its own; read as the headless command gets it.
TEST(JsonIzlaz, FootingAddsItsOwnKeysAtTheEnd) {
  // Read through UlazIzJsona, as the headless command gets it.
  const TUlaz u = UlazIzJsona(json::parse(
      R"({"Element": "elTemelj", "Bx": 2900, "By": 2900, "h": 520, "c": 50, "fix": 18,
          "fiy": 18, "sx": 80, "sy": 80, "fck": 25, "VEd": 1815})"));
  ASSERT_EQ(u.Element, elTemelj);
  TRez rez;
  Proracunaj(u, rez);
  ASSERT_TRUE(rez.Izracunato) << rez.Greske;
  const auto j = RezUJson(rez);
  std::vector<std::string> kljucevi;
  for (const auto& [kljuc, v] : j.items()) kljucevi.push_back(kljuc);
  const std::vector<std::string> vlastiti{"aKrit",   "uKrit",   "AKrit",   "VEdRed",
                                          "betaKrit", "vEdKrit", "vRdKrit", "EtaKrit",
                                          "aMax",    "sigmaTla", "hPotrebno", "betaIzracunati",
                                          "Odrezan", "PosmikX",  "PosmikY",   "Eta"};
  TRez ploca;
  Proracunaj(ZadaniUlaz(), ploca);
  // The footing writes every slab key and then its 16 own keys, last and in the listed order.
  ASSERT_EQ(kljucevi.size(), RezUJson(ploca).size() + vlastiti.size());
  EXPECT_EQ(std::vector<std::string>(kljucevi.end() - vlastiti.size(), kljucevi.end()), vlastiti);
  EXPECT_EQ(j["Stanje"], "stNijePotrebna");
  EXPECT_NEAR(j["EtaKrit"].get<double>(), 0.7143, 5e-5);
  EXPECT_EQ(j["hPotrebno"], 520.0);
  EXPECT_NEAR(j["sigmaTla"].get<double>(), 215.81, 0.005);  // kPa
  EXPECT_NEAR(j["VEdRed"].get<double>(), 1448.29, 0.05);     // kN
  // d is a whole 452 mm, written as the exact double.
  EXPECT_EQ(j["d"], 452.0);
  // one-way shear governs: its utilisation is the footing's
  EXPECT_EQ(j["MjerodavnaProvjera"], "pvPosmik");
  EXPECT_NEAR(j["Eta"].get<double>(), 0.73309, 5e-5);
  EXPECT_NEAR(j["PosmikX"]["VEd"].get<double>(), 499.44, 0.005);
  // One-way shear in x governs, so its Eta is the footing's Eta.
  EXPECT_EQ(j["PosmikX"]["Eta"], j["Eta"]);
  // a failing footing's outcome by its name
  TUlaz tanji = u;
  // At 420 mm the footing is thinner than the 520 mm found required above, so the outcome asks for
  // a thicker footing.
  tanji.h = 420;
  Proracunaj(tanji, rez);
  EXPECT_EQ(RezUJson(rez)["Stanje"], "stPovecatiDebljinu");
}
