/*
 * Tests the reading of column input from JSON. UlazIzJsona turns one parsed object into a TUlaz,
 * and UcitajUlaze takes raw text to a TUlazi holding one or more columns. CitajJson and
 * ProcitajDatoteku bound the nesting depth and the file size. Every refusal is expected as a
 * TGreskaUlaza whose single-line Croatian message names the offending key, array element or line
 * and column, and carries no English from the parser. Missing keys are compared against ZadaniUlaz
 * rather than fixed numbers, except kMax and vMinKoef, which are pinned.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>
#include <utility>

#include "projekt/citac_jsona.h"
#include "projekt/json_ulaz.h"
#include "projekt/ulazi.h"
#include "projekt/ulazni_dokument.h"

using nlohmann::json;

// Only VEd and Oznaka are given, so every other checked field must equal its ZadaniUlaz value, and
// kMax and vMinKoef must equal the literal defaults 1.5 and 0.035.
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
  EXPECT_EQ(u.kMax, 1.5);
  EXPECT_EQ(u.vMinKoef, 0.035);
  EXPECT_EQ(u.Oblik, ocekivano.Oblik);
}

TEST(JsonUlaz, EveryNumberKeyReachesItsOwnField) {
  // Pairs each JSON key with a pointer to the double member it must fill; s0 stands last, and the
  // checking loop below relies on that.
  const std::pair<const char*, double TUlaz::*> polja[] = {
      {"cx", &TUlaz::cx},         {"cy", &TUlaz::cy},       {"D", &TUlaz::D},
      {"ax", &TUlaz::ax},         {"ay", &TUlaz::ay},       {"h", &TUlaz::h},
      {"c", &TUlaz::c},           {"fix", &TUlaz::fix},     {"sx", &TUlaz::sx},
      {"fiy", &TUlaz::fiy},       {"sy", &TUlaz::sy},       {"fck", &TUlaz::fck},
      {"fywk", &TUlaz::fywk},     {"gamaC", &TUlaz::gamaC}, {"gamaS", &TUlaz::gamaS},
      {"alfaCC", &TUlaz::alfaCC}, {"CRdcKoef", &TUlaz::CRdcKoef}, {"k1", &TUlaz::k1},
      {"vRdMaxKoef", &TUlaz::vRdMaxKoef}, {"sigmaCp", &TUlaz::sigmaCp},
      {"kMax", &TUlaz::kMax},     {"vMinKoef", &TUlaz::vMinKoef},
      {"VEd", &TUlaz::VEd},       {"Mx", &TUlaz::Mx},       {"My", &TUlaz::My},
      {"BetaRucno", &TUlaz::BetaRucno}, {"fiSw", &TUlaz::fiSw}, {"sr", &TUlaz::sr},
      {"s0", &TUlaz::s0},
  };
  json j;
  // Each key gets a distinct value 1000.25 + i, so a key stored in the wrong field shows up as a
  // mismatch: cx gets 1000.25, cy 1001.25, D 1002.25, and so on.
  for (std::size_t i = 0; i < std::size(polja); ++i) j[polja[i].first] = 1000.25 + i;
  // This overwrites the value the loop gave the last entry, which is why that entry is checked on
  // its own.
  j["s0"] = -7;  // an integer is a number too
  const TUlaz u = UlazIzJsona(j);
  // The condition i + 1 < size stops before the final pair, s0, which is checked separately
  // against -7.
  for (std::size_t i = 0; i + 1 < std::size(polja); ++i)
    EXPECT_EQ(u.*(polja[i].second), 1000.25 + i) << polja[i].first;
  EXPECT_EQ(u.s0, -7);
}

TEST(JsonUlaz, EnumerationsByNameOrValue) {
  const TUlaz poImenu = UlazIzJsona(json::parse(
      R"({"Oblik": "obOkrugli", "Polozaj": "poKutni", "BetaNacin": "bnRucno",
          "VrstaArmature": "vaVilice"})"));
  // The same enumerators given by number; Polozaj 2.0 is accepted as well, so a whole-valued
  // double counts like an integer.
  const TUlaz poBroju = UlazIzJsona(json::parse(
      R"({"Oblik": 1, "Polozaj": 2.0, "BetaNacin": 2, "VrstaArmature": 1})"));
  // Both documents must land on the same enumerators, so names and numbers are interchangeable.
  for (const TUlaz& u : {poImenu, poBroju}) {
    EXPECT_EQ(u.Oblik, obOkrugli);
    EXPECT_EQ(u.Polozaj, poKutni);
    EXPECT_EQ(u.BetaNacin, bnRucno);
    EXPECT_EQ(u.VrstaArmature, vaVilice);
  }
  // BetaNacin 1 maps to bnIzMomenata, the one enumerator the loop above does not reach.
  EXPECT_EQ(UlazIzJsona(json::parse(R"({"Polozaj": "poRubni", "BetaNacin": 1})")).BetaNacin,
            bnIzMomenata);
}

// The parser would stop at a NUL and take what came before it.
TEST(JsonUlaz, TextAfterNulIsAnError) {
  using namespace std::string_literals;
  // The NUL comes after a valid object, after a valid array and its newline, and as the only byte;
  // the s suffix keeps the NUL and what follows it inside the std::string.
  for (const std::string& tekst : {"{\"VEd\": 700}\0{\"garbage"s, "[{}]\n\0"s, "\0"s}) {
    try {
      UcitajUlaze(tekst);
      ADD_FAILURE() << "accepted";
    } catch (const TGreskaUlaza& e) {
      EXPECT_NE(std::string(e.what()).find("znak NUL"), std::string::npos) << e.what();
    }
  }
  try {
    // With nothing after the NUL the text is still refused, and the position points at the NUL
    // itself: the object {"VEd": 700} is 12 characters, so the NUL is at column 13.
    UcitajUlaze("{\"VEd\": 700}\0"s);
    ADD_FAILURE() << "accepted";
  } catch (const TGreskaUlaza& e) {
    EXPECT_NE(std::string(e.what()).find("retku 1, stupcu 13"), std::string::npos) << e.what();
  }
}

// Each bad input names the key (or the position) on a single line.
TEST(JsonUlaz, BadInputIsNamed) {
  // Each case pairs an input with a fragment its message must contain. The cases cover unknown and
  // case-mismatched keys, a wrong JSON type per key, enum values that are out of range or not
  // whole, numbers beyond a double (also nested in arrays), syntax positions, duplicate keys, and
  // the Otvori and Kombinacije sub-arrays. Array positions are counted from 1.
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
      // beyond a double, named like any other bad value
      {R"({"cx": 1e400})", "ključ \"cx\": broj je izvan raspona"},
      {R"([{}, {"h": 250, "VEd": -1e400}])", "element 2 niza: ključ \"VEd\": broj je izvan raspona"},
      {R"([{"Oznaka": "A", "Mx": [1, {"a": 2e999}]}])", "element 1 niza: ključ \"Mx\""},
      {R"([1e400])", "element 1 niza: broj je izvan raspona"},
      {R"({"a\nb": 1})", R"("a\nb")"},
      {"{\n  \"cx\": 400,\n  \"cy\": }", "retku 3, stupcu 9"},
      {R"({"cx": 400,})", "retku 1, stupcu 12"},
      {"", "retku 1, stupcu 1"},
      {"{} {}", "retku 1, stupcu 4"},
      {"42", "objekt ili niz objekata"},
      {R"([{"h": 250}, {"bogus": 1}])", "element 2 niza: nepoznat ključ \"bogus\""},
      {R"([{}, 3])", "element 2 niza: očekuje se JSON objekt, zadan je broj"},
      {R"({"Otvori": {}})", "ključ \"Otvori\": očekuje se niz, zadan je objekt"},
      {R"({"Otvori": [{"x": 1, "y": 2, "D": 9}, 5]})", "ključ \"Otvori\", otvor 2: očekuje se objekt"},
      {R"({"Otvori": [{"x": 1, "y": 2, "a": "9", "b": 1}]})", "otvor 1: ključ \"a\": očekuje se broj"},
      {R"({"Otvori": [{"x": 1, "y": 2, "a": 9}]})", "otvor 1: nedostaju dimenzije a i b ili promjer D"},
      {R"({"Otvori": [{"x": 1, "y": 2, "a": 9, "b": 9, "D": 9}]})", "otvor 1: zadaje se promjer D"},
      {R"({"Otvori": [{"x": 1, "D": 9}]})", "otvor 1: nedostaje položaj x, y"},
      {R"({"Otvori": [{"x": 1, "y": 1, "D": 9, "R": 1}]})", "otvor 1: nepoznat ključ \"R\""},
      {R"({"Kombinacije": {}})", "ključ \"Kombinacije\": očekuje se niz, zadan je objekt"},
      {R"({"Kombinacije": [{"Naziv": "A", "VEd": 1}, 5]})",
       "ključ \"Kombinacije\", element 2: očekuje se JSON objekt"},
      {R"({"Kombinacije": [{"VEd": 700}]})", "element 1: nedostaje ključ \"Naziv\""},
      {R"({"Kombinacije": [{"Naziv": "A"}]})", "element 1: nedostaje ključ \"VEd\""},
      {R"({"Kombinacije": [{"Naziv": "A", "VEd": "7"}]})",
       "element 1: ključ \"VEd\": očekuje se broj, zadan je tekst"},
      {R"({"Kombinacije": [{"Naziv": 1, "VEd": 7}]})", "element 1: ključ \"Naziv\""},
      {R"({"Kombinacije": [{"Naziv": "A", "VEd": 7, "Mz": 0}]})",
       "element 1: nepoznat ključ \"Mz\""},
      {R"([{}, {"Kombinacije": [{"Naziv": "A", "VEd": 7, "My": null}]}])",
       "element 2 niza: ključ \"Kombinacije\", element 1: ključ \"My\""},
      {R"({"VEd": 5000, "VEd": 100})", "ključ \"VEd\" je naveden dvaput"},
      {R"([{}, {"Kombinacije": [{"Naziv": "A", "VEd": 1, "VEd": 2}]}])",
       "element 2 niza: ključ \"Kombinacije\", element 1: ključ \"VEd\" je naveden dvaput"},
      {R"({"Otvori": [{"x": 1, "y": 1e400, "D": 9}]})", "ključ \"Otvori\", otvor 1: ključ \"y\": broj je izvan"},
      // a project file without its "Format" is told as the window tells it
      {R"({"Verzija": 1, "Projekt": {}, "Stupovi": []})", "nije datoteka projekta"},
  };
  // A case that loads without throwing fails the test but does not stop it, so every case is
  // reported.
  for (const auto& [tekst, dio] : slucajevi) {
    try {
      UcitajUlaze(tekst);
      ADD_FAILURE() << "accepted: " << tekst;
    } catch (const TGreskaUlaza& e) {
      const std::string poruka = e.what();
      EXPECT_NE(poruka.find(dio), std::string::npos) << poruka;
      // The message must be a single line even for the key "a\nb", which has to appear escaped
      // rather than as a real newline.
      EXPECT_EQ(poruka.find('\n'), std::string::npos) << poruka;
    }
  }
}

// The top-level VEd 1 stays as given beside the list. Each combination row keeps its own VEd, and
// a row without Mx reads it as 0.
TEST(JsonUlaz, Kombinacije) {
  const TUlaz u = UlazIzJsona(json::parse(
      R"({"VEd": 1, "Kombinacije": [{"My": -4.5, "Naziv": "ULS1", "VEd": 700, "Mx": 12},
                                     {"Naziv": "ULS2", "VEd": 650.25}]})"));
  ASSERT_EQ(u.Kombinacije.size(), 2u);
  EXPECT_EQ(u.Kombinacije[0].Naziv, "ULS1");
  EXPECT_EQ(u.Kombinacije[0].VEd, 700);
  EXPECT_EQ(u.Kombinacije[0].Mx, 12);
  EXPECT_EQ(u.Kombinacije[0].My, -4.5);
  EXPECT_EQ(u.Kombinacije[1].VEd, 650.25);
  EXPECT_EQ(u.Kombinacije[1].Mx, 0);
  EXPECT_EQ(u.VEd, 1);
  // An empty list is accepted and leaves no combinations.
  EXPECT_TRUE(UlazIzJsona(json::parse(R"({"Kombinacije": []})")).Kombinacije.empty());
}

// Niz records whether the top level was an array, even when the array has one element, so [{}] and
// {} are told apart; an empty array gives no columns at all.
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

// An opening given by a and b is rectangular and one given by D is circular; x may be negative.
TEST(JsonUlaz, OpeningsRectangleOrCircle) {
  const TUlaz u = UlazIzJsona(json::parse(
      R"({"Otvori": [{"x": 600, "y": 0, "a": 300, "b": 300}, {"x": -500, "y": 400, "D": 200}]})"));
  ASSERT_EQ(u.Otvori.size(), 2u);
  EXPECT_EQ(u.Otvori[0].Vrsta, voPravokutni);
  EXPECT_EQ(u.Otvori[0].x, 600);
  EXPECT_EQ(u.Otvori[0].a, 300);
  EXPECT_EQ(u.Otvori[0].b, 300);
  EXPECT_EQ(u.Otvori[1].Vrsta, voOkrugli);
  EXPECT_EQ(u.Otvori[1].y, 400);
  EXPECT_EQ(u.Otvori[1].D, 200);
  EXPECT_TRUE(UlazIzJsona(json::parse(R"({"Otvori": []})")).Otvori.empty());
}

namespace {

// The message with which the input is refused; empty when it is read.
std::string Odbijen(const std::string& Tekst) {
  // Returns what() of the TGreskaUlaza; an empty string means the text was accepted. Exceptions of
  // any other type are not caught.
  try {
    UcitajUlaze(Tekst);
  } catch (const TGreskaUlaza& e) {
    return e.what();
  }
  return "";
}

}  // namespace

// Every fault of the text is told in Croatian, with its line and column; nothing of
// the parser's English reaches the user.
TEST(JsonUlaz, ParserFaultsInCroatian) {
  // Each case pairs a faulty text with the Croatian fragment its message must contain, often with
  // the line and column.
  const std::pair<std::string, const char*> slucajevi[] = {
      {"", "retku 1, stupcu 1: neočekivan kraj teksta, očekuje se vrijednost"},
      {"{\"h\": tru}", "retku 1, stupcu 10: nepoznata riječ (dopuštene su true, false i null)"},
      {"{\"h\" 250}", "neočekivan broj, očekuje se znak ':'"},
      {"{\"h\": 250,}", "neočekivan znak '}', očekuje se tekst u navodnicima"},
      {"[1 2]", "neočekivan broj, očekuje se znak ']'"},
      {"{\"Oznaka\": \"S1}", "tekstu nedostaju zatvarajući navodnici"},
      {"{\"Oznaka\": \"S\n1\"}", "upravljački znak U+000A u tekstu piše se kao \\u000A"},
      {"{\"Oznaka\": \"\\x\"}", "nedopušten znak iza obrnute kose crte"},
      {"{\"Oznaka\": \"\\u12\"}", "četiri heksadekadske znamenke"},
      {"{\"Oznaka\": \"\\uD800\"}", "iza \\uD800 do \\uDBFF mora slijediti"},
      {"{\"Oznaka\": \"\xC3\x28\"}", "tekst nije ispravan UTF-8"},
      {"{\"h\": -}", "iza '-' u broju mora slijediti znamenka"},
      {"{\"h\": 1.}", "iza decimalne točke mora slijediti znamenka"},
      {"{\"h\": 1e}", "iza eksponenta mora slijediti"},
      {"{\"h\": 1e+}", "iza predznaka eksponenta mora slijediti znamenka"},
      {"{} x", "retku 1, stupcu 4"},
      {"// komentar\n{}", "neispravan JSON u retku 1, stupcu 1"},
      {"]", "neočekivan znak ']', očekuje se vrijednost"},
  };
  for (const auto& [tekst, dio] : slucajevi) {
    const std::string poruka = Odbijen(tekst);
    EXPECT_NE(poruka.find(dio), std::string::npos) << tekst << ": " << poruka;
    // None of these English words may appear in any message, checked for every case.
    for (const char* engleski : {"syntax", "parse", "unexpected", "expected", "invalid", "last read",
                                 "literal", "input", "while"})
      EXPECT_EQ(poruka.find(engleski), std::string::npos) << poruka;
  }
}

// Nesting is bounded: a small file cannot ask for gigabytes. The deepest level read
// is far beyond any record, and the fault names where the text goes deeper.
TEST(JsonUlaz, NestingIsBounded) {
  // One outer bracket plus NajvecaDubinaJsona - 1 inner ones makes exactly NajvecaDubinaJsona
  // levels, closed by as many brackets: the deepest nesting that is still read.
  const std::string dozvoljeno = "[" + std::string(NajvecaDubinaJsona - 1, '[') +
                                 std::string(NajvecaDubinaJsona, ']');
  EXPECT_NO_THROW(CitajJson(dozvoljeno));
  // A million unclosed brackets must be refused at the limit, without reading further into the
  // text.
  for (const std::string& tekst :
       {std::string(1000000, '['), "{\"a\": \"[[[\",\n \"b\": " + std::string(200, '[')}) {
    // In the first text the 65th '[' is at column 65. In the second, the brackets inside the
    // string "[[[" do not count, and the enclosing object is the first level. The line ' "b": '
    // takes 6 columns, so the 64th '[' is at column 70 and opens level 65.
    const std::string mjesto = tekst[0] == '[' ? "retku 1, stupcu 65" : "retku 2, stupcu 70";
    EXPECT_EQ(Odbijen(tekst), "JSON je u " + mjesto + " ugniježđen dublje od 64 razine, koliko se najviše čita");
  }
}

// The size limit holds for whatever the input file is: a device or a pipe is read up
// to it and no further.
TEST(JsonUlaz, LimitHoldsForDevicesAndPipes) {
  // /dev/zero never ends, so only the size limit stops the read; the message gives the limit with
  // a decimal comma and ends with the path.
  try {
    ProcitajDatoteku("/dev/zero");
    ADD_FAILURE() << "read /dev/zero";
  } catch (const TGreskaUlaza& e) {
    EXPECT_EQ(std::string(e.what()), "datoteka ima više od 256,0 MB, koliko se najviše čita: /dev/zero");
  }
  // The pid in the name keeps two concurrent runs from sharing one FIFO.
  const std::string cijev = testing::TempDir() + "zv_cijev_" + std::to_string(getpid());
  ASSERT_EQ(mkfifo(cijev.c_str(), 0600), 0);
  // The writer fills the FIFO with 1 MiB blocks until a write fails. Ignoring SIGPIPE turns the
  // reader's close into a failed write, instead of a signal that ends the process.
  std::thread pisac([&] {
    std::signal(SIGPIPE, SIG_IGN);
    // Opening a FIFO for writing blocks until ProcitajDatoteku opens it for reading.
    const int fd = open(cijev.c_str(), O_WRONLY);
    const std::string blok(1 << 20, ' ');
    while (fd >= 0 && write(fd, blok.data(), blok.size()) > 0) {
    }
    if (fd >= 0) close(fd);
  });
  // The reader must give up at the limit and close the FIFO; that ends the writer's loop, so the
  // join below returns.
  EXPECT_THROW(ProcitajDatoteku(cijev), TGreskaUlaza);
  pisac.join();
  unlink(cijev.c_str());
}
