#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "uvoz/step.h"

namespace {

// Shema goes into FILE_SCHEMA, and Sheme() of the parsed file must return it.
std::string Datoteka(const std::string& Podaci, const std::string& Shema = "IFC4") {
  return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [x]'),'2;1');\n"
         "FILE_NAME('a.ifc','2024-01-01T00:00:00',(''),(''),'','','');\n"
         "FILE_SCHEMA(('" +
         Shema + "'));\nENDSEC;\nDATA;\n" + Podaci + "ENDSEC;\nEND-ISO-10303-21;\n";
}

// The message of the error reading Tekst throws, "" when it reads.
std::string Greska(const std::string& Tekst) {
  // Returns the message of the first runtime_error from construction or from any attribute read;
  // any other exception escapes.
  try {
    TStepDatoteka d(Tekst, "t.ifc");
    for (const auto& i : d.Instance()) d.Atributi(i);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(Step, IndeksIVrijednosti) {
  const TStepDatoteka d(Datoteka("#1= IFCCARTESIANPOINT((0.,-1.5E3,+2));\n"
                                 "/* komentar */ #7=IFCWALL('g',$,*,.T.,#1,\n  "
                                 "(#1,#7),\"0FF\",IFCLENGTHMEASURE(2.5),((1,2),(3)));\n"
                                 "#3=(IFCA(1)IFCB(2));\n"),
                        "t.ifc");
  ASSERT_EQ(d.Sheme(), std::vector<std::string>{"IFC4"});
  ASSERT_EQ(d.Instance().size(), 3u);
  // Instance() is sorted by number (1, 3, 7), so [1] is #3 even though #3 comes last in the text.
  EXPECT_EQ(d.Instance()[1].Broj, 3u);  // ordered by number
  const auto* z = d.Nadji(7);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(d.Tip(*z), "IFCWALL");
  EXPECT_EQ(z->Redak, 9u);
  EXPECT_EQ(d.Nadji(2), nullptr);
  // A number far above any instance simply returns nullptr.
  EXPECT_EQ(d.Nadji(99999999999ull), nullptr);

  const auto t = d.Atributi(*d.Nadji(1));
  ASSERT_EQ(t.size(), 1u);
  ASSERT_EQ(t[0].Vrsta, svLista);
  ASSERT_EQ(t[0].Clanovi.size(), 3u);
  // "-1.5E3" reads as the real −1500, and "+2" has no point, so it is an integer.
  EXPECT_EQ(t[0].Clanovi[1].Broj, -1500.0);
  EXPECT_EQ(t[0].Clanovi[1].Vrsta, svRealni);
  EXPECT_EQ(t[0].Clanovi[2].Vrsta, svCijeli);
  EXPECT_EQ(t[0].Clanovi[2].Broj, 2.0);

  // #7 has nine attributes: a string, $, *, the enum .T., the reference #1, a list holding a
  // reference back to #7 itself, a double-quoted binary, a typed value with one member, and a
  // nested list.
  const auto a = d.Atributi(*z);
  ASSERT_EQ(a.size(), 9u);
  EXPECT_EQ(a[0].Tekst, "g");
  EXPECT_EQ(a[1].Vrsta, svPrazno);
  EXPECT_EQ(a[2].Vrsta, svIzvedeno);
  EXPECT_EQ(a[3].Vrsta, svEnum);
  EXPECT_EQ(a[3].Tekst, "T");
  EXPECT_EQ(a[4].Ref, 1u);
  EXPECT_EQ(a[5].Clanovi[1].Ref, 7u);
  EXPECT_EQ(a[6].Vrsta, svBinarni);
  EXPECT_EQ(a[7].Vrsta, svTipizirana);
  EXPECT_EQ(a[7].Tekst, "IFCLENGTHMEASURE");
  EXPECT_EQ(a[7].Clanovi.at(0).Broj, 2.5);
  EXPECT_EQ(a[8].Clanovi.at(1).Clanovi.at(0).Broj, 3.0);
  EXPECT_THROW(d.Atributi(*d.Nadji(3)), std::runtime_error);  // complex instance
}

TEST(Step, NizoviSIzlaznimSlijedovima) {
  const struct {
    const char* Sirovi;
    const char* Utf8;
  } slucajevi[] = {
      {"Stup ''A''", "Stup 'A'"},
      {"C:\\\\X", "C:\\X"},
      {"\\X2\\010D0107\\X0\\", "čć"},
      {"\\X2\\D83DDE00\\X0\\", "\xF0\x9F\x98\x80"},
      {"\\X4\\0001F600\\X0\\!", "\xF0\x9F\x98\x80!"},
      {"\\X\\E9t\\X\\E9", "été"},
      {"\\S\\i", "é"},
      {"\\PB\\\\S\\9\\S\\h", "šč"},
      {"Međukat", "Međukat"},
      {"\xE9t\xE9", "été"},  // Latin-1 bytes
  };
  for (const auto& s : slucajevi) {
    std::string izlaz, greska;
    EXPECT_TRUE(DekodirajStepTekst(s.Sirovi, izlaz, greska)) << s.Sirovi << ": " << greska;
    EXPECT_EQ(izlaz, s.Utf8) << s.Sirovi;
  }
  for (const char* los :
       {"\\X2\\00E\\X0\\", "\\X2\\00E9", "\\Q\\", "\\X\\G1", "\\X2\\DC00\\X0\\",
        "\\X2\\D83D0041\\X0\\", "\\X4\\00110000\\X0\\", "\\S\\", "\\PD\\\\S\\i", "a\\"}) {
    std::string izlaz, greska;
    EXPECT_FALSE(DekodirajStepTekst(los, izlaz, greska)) << los;
    EXPECT_NE(greska.find("izlazni slijed"), std::string::npos) << los;
  }
  // Attributes read from a file are decoded the same way.
  const TStepDatoteka d(Datoteka("#1=IFCX('\\X2\\0160\\X0\\tup');\n"), "t.ifc");
  EXPECT_EQ(d.Atributi(d.Instance()[0])[0].Tekst, "Štup");
}

// Every malformed file ends in an error naming the file and the line where it is.
TEST(Step, NeispravneDatotekeSRetkom) {
  // This file must read cleanly, so each failure below comes from its own defect alone.
  const std::string dobra = Datoteka("#1=IFCX(1);\n#2=IFCY('a',(1,2));\n");
  const struct {
    std::string Tekst;
    const char* Dio;  // part of the message
  } slucajevi[] = {
      {"", "prazna"},
      {"PK\x03\x04", "ISO 10303-21"},
      {dobra.substr(0, dobra.size() / 2), "prekinut"},
      {dobra.substr(0, dobra.find("(1,2)") + 3), "prekinuta"},
      {Datoteka("#1=IFCX(1;\n#2=IFCY(2);\n"), "redak 8: zapis je prekinut"},
      {Datoteka("#1=IFCX('abc);\n"), "redak 8: niz znakova nije zatvoren"},
      {Datoteka("#1=IFCX(1);\n#1=IFCY(2);\n"), "redak 9: instanca #1 navedena je dvaput"},
      {Datoteka("#1=IFCX(1)\n#2=IFCY(2);\n"), "redak 9: očekuje se ';'"},
      {Datoteka("#1=IFCX(1,,2);\n"), "redak 8: zarez bez vrijednosti"},
      {Datoteka("#1=IFCX(1 2);\n"), "nedostaje zarez"},
      {Datoteka("#1=IFCX(1.E);\n"), "eksponent"},
      {Datoteka("#1=IFCX(1.E999);\n"), "nije ispravan"},
      {Datoteka("#1=IFCX(.T);\n"), "nabrajanja"},
      {Datoteka("#1=IFCX(IFCREAL(1,2));\n"), "više vrijednosti"},
      {Datoteka("#1=IFCX(\n\n'a\\Q\\b');\n"), "redak 10: neispravan izlazni slijed"},
      {Datoteka(std::string("#1=IFCX(1);\n#2=IFCY(\0);\n", 24)), "redak 9: neočekivan znak NUL"},
      {Datoteka(std::string("#1=IFCX('a\0b');\n", 16)), "NUL"},
      {Datoteka("#1=IFCX(1);\n/* otvoren\n"), "redak 9: komentar"},
      {Datoteka("#=IFCX(1);\n"), "broj instance"},
      {Datoteka("#1=IFCX 1;\n"), "očekuje se '('"},
      {Datoteka("#1=IFCX(" + std::string(100, '(') + std::string(100, ')') + ");\n"),
       "redak 8: zagrade"},
  };
  // Each message must contain both the expected part and the quoted file name.
  for (const auto& s : slucajevi) {
    const std::string poruka = Greska(s.Tekst);
    EXPECT_NE(poruka.find(s.Dio), std::string::npos)
        << "'" << s.Tekst.substr(0, 200) << "' -> " << poruka;
    EXPECT_NE(poruka.find("\"t.ifc\""), std::string::npos) << poruka;
  }
  EXPECT_EQ(Greska(dobra), "");
}

TEST(Step, DubokoUgnijezdenaDatotekaBezRekurzije) {
  // a million open brackets: stopped at the limit, not by the stack
  const std::string t = Datoteka("#1=IFCX(" + std::string(1'000'000, '(') + ");\n");
  EXPECT_NE(Greska(t).find("dublje od"), std::string::npos);
}

TEST(Step, JedanDugiRedak) {
  // 30 MB on one line with no end: one pass, the line of the instance
  std::string t = Datoteka("");
  t = t.substr(0, t.find("ENDSEC;\nEND")) + "#1=IFCX('" + std::string(30'000'000, 'a');
  EXPECT_NE(Greska(t).find("redak 8: niz znakova nije zatvoren"), std::string::npos);
  std::string u = t.substr(0, t.find("#1=")) + std::string(30'000'000, '#');
  EXPECT_NE(Greska(u).find("broj instance"), std::string::npos);
}

// 200 000 points make the callback fire at least twice. The fractions must not decrease and must
// end at exactly 1.0. A callback that returns false aborts construction with a runtime_error.
TEST(Step, NapredakIPrekid) {
  std::string podaci;
  for (int i = 1; i <= 200000; ++i)
    podaci += "#" + std::to_string(i) + "=IFCCARTESIANPOINT((1.,2.,3.));\n";
  const std::string t = Datoteka(podaci);
  std::vector<double> udjeli;
  TStepDatoteka d(t, "t.ifc", [&](double u) {
    udjeli.push_back(u);
    return true;
  });
  EXPECT_EQ(d.Instance().size(), 200000u);
  ASSERT_GE(udjeli.size(), 2u);
  EXPECT_EQ(udjeli.back(), 1.0);
  EXPECT_TRUE(std::is_sorted(udjeli.begin(), udjeli.end()));
  EXPECT_THROW(TStepDatoteka(t, "t.ifc", [](double) { return false; }), std::runtime_error);
}

}  // namespace
