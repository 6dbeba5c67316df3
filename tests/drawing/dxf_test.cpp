#include "drawing/dxf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "drawing/crtez.h"
#include "drawing/platno_dxf.h"
#include "tests/izvrsi.h"
#include "engine/obris.h"
#include "engine/raspored.h"
#include "pomocni.h"

namespace fs = std::filesystem;

namespace {

TEST(DxfBroj, DecimalnaTockaBezSuvisnihNula) {
  const std::pair<double, const char*> Slucajevi[] = {
      {0, "0"},          {-0.0, "0"},        {200, "200"},
      {-12.5, "-12.5"},  {0.1234564, "0.123456"}, {-0.0000001, "0"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"}, {1e300, "1000000000"},
  };
  for (const auto& [v, s] : Slucajevi) EXPECT_EQ(DxfBroj(v), s) << v;
}

TEST(DxfTekst, HrvatskaSlovaUKodnojStranici1250) {
  EXPECT_EQ(DxfTekst("čćđšž ČĆĐŠŽ"), "\xE8\xE6\xF0\x9A\x9E \xC8\xC6\xD0\x8A\x8E");
  EXPECT_EQ(DxfTekst("Ø10 \xE2\x82\xAC"), "\\U+00D810 \\U+20AC");
  EXPECT_EQ(DxfTekst("a\nb\tc"), "a b c");
  EXPECT_EQ(DxfTekst("kraj \xC4"), "kraj ?");  // cut in the middle of a character
}

// A label is written by the point the plan places it by: its left end, centre
// or right end, capitals centred on it, as tall as the plan's capitals.
TEST(PlatnoDxf, NatpisPoravnatKaoNaTlocrtu) {
  const std::pair<TPoravnanje, const char*> Slucajevi[] = {
      {paLijevo, "0"}, {paSredina, "1"}, {paDesno, "2"}};
  for (const auto& [por, kod72] : Slucajevi) {
    SCOPED_TRACE(kod72);
    TPlatnoDxf c(1000);
    c.Preslikavanje(2, 0, 1000);  // (100, 200) px is (50, 400) mm
    TPogled P{c};
    P.Mjerilo = 2;
    P.VisinaTeksta = 20;
    Natpis(P, 100, 200, "u1 (2d)", por, BojaU1, true);
    const std::string d = c.Dokument();
    const std::string e = d.substr(d.find("\nTEXT\n"));
    for (const std::string& k : {std::string(" 72\n") + kod72 + "\n", std::string(" 11\n50\n"),
                                std::string(" 21\n400\n"), std::string(" 73\n2\n"),
                                std::string(" 40\n7.16\n")})
      EXPECT_NE(e.find(k), std::string::npos) << k << e;
  }
}

using zvtest::Izvrsi;

struct TSlucaj {
  const char* Ime;
  TUlaz Ulaz;
  TStanje Stanje;
  const char* Tekst;  // a text the plan must hold
};

TUlaz Okrugli(TPolozaj Polozaj) {
  TUlaz u = ZadaniUlaz();
  u.Oblik = obOkrugli;
  u.D = 400;
  u.Polozaj = Polozaj;
  u.ax = 250;
  u.VEd = 400;
  return u;
}

TUlaz SVilicama() {
  TUlaz u = ZadaniUlaz();
  u.VrstaArmature = vaVilice;
  return u;
}

// A rectangle on the side the cut crosses and a circle on the diagonal.
TUlaz SOtvorima(TVrstaArmature Vrsta) {
  TUlaz u = ZadaniUlaz();
  u.VrstaArmature = Vrsta;
  u.VEd = 550;
  u.Otvori = {{voPravokutni, 650, 0, 200, 300, 0}, {voOkrugli, -450, 450, 0, 0, 200}};
  return u;
}

// The plan read back by a real DXF reader: its audit passes, every stud is a
// circle of 3 fiSw at the engine's position, the lines and arcs of u1
// add up to u1.
TEST(DxfTlocrta, CitacDxfaPotvrdjujeGeometriju) {
  const TSlucaj Slucajevi[] = {
      {"zadani", ZadaniUlaz(), stPotrebna, "TLOCRT"},
      {"kutni", UlazKutni(), stPotrebna, "kontrolni opseg u1"},
      {"okrugli_rubni", Okrugli(poRubni), stPotrebna, "vanjski opseg uout"},
      {"vilice", SVilicama(), stPotrebna, "armatura za proboj"},
      {"otvori", SOtvorima(vaMozdanici), stPotrebna, "neučinkoviti dio opsega"},
      {"otvori_vilice", SOtvorima(vaVilice), stPotrebna, "otvor"},
      {"prekoracen", UlazPrekoracen(), stPrekoracenVRdMax,
       "Prekoračena nosivost vRd,max, nedozvoljeno područje."},
  };
  const fs::path Mapa = fs::temp_directory_path() / ("zv_dxf_" + std::to_string(::getpid()));
  fs::create_directories(Mapa);
  for (const TSlucaj& s : Slucajevi) {
    SCOPED_TRACE(s.Ime);
    const TRez r = Izracunaj(s.Ulaz);
    ASSERT_EQ(r.Stanje, s.Stanje);
    const fs::path Dxf = Mapa / (std::string(s.Ime) + ".dxf");
    const fs::path Ocekivano = Mapa / (std::string(s.Ime) + ".txt");
    SpremiDxf(Dxf.string(), s.Ulaz, r);
    {
      const bool Vilice = s.Ulaz.VrstaArmature == vaVilice;
      std::ofstream f(Ocekivano);
      f.precision(17);
      f << "u1 " << r.u1 << "\n";
      f << "sloj " << (Vilice ? "VILICE" : "MOZDANICI") << "\n";
      f << "r " << (Vilice ? 0.5 : 1.5) * s.Ulaz.fiSw << "\n";
      f << "tekst " << s.Tekst << "\n";
      ZapisiOtvore(f, s.Ulaz);
      if (s.Stanje == stPotrebna)
        for (const TSipka& t : SipkeRasporeda(r)) f << t.T.X << ' ' << t.T.Y << "\n";
    }
    int kod = -1;
    const std::string izlaz = Izvrsi("/usr/bin/python3 " ZV_SOURCE_DIR "/tests/drawing/provjeri_dxf.py '" +
                                         Dxf.string() + "' '" + Ocekivano.string() + "' 2>&1",
                                     &kod);
    EXPECT_EQ(kod, 0) << izlaz;
    EXPECT_EQ(izlaz, "OK\n");
  }
  fs::remove_all(Mapa);
}

TEST(DxfTlocrta, BezRezultataSamoZaglavlje) {
  const std::string d = DxfTlocrta(ZadaniUlaz(), TRez{});
  EXPECT_NE(d.find("AC1009"), std::string::npos);
  EXPECT_EQ(d.find("\nCIRCLE\n"), std::string::npos);
  EXPECT_EQ(d.substr(d.size() - 8), "  0\nEOF\n");
}

}  // namespace
