#include "drawing/dxf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "drawing/crtez.h"
#include "drawing/platno_dxf.h"
#include "tests/izvrsi.h"
#include "engine/zajednicko/obris.h"
#include "engine/ploca/raspored.h"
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

// Every character beyond ASCII as \U+XXXX, which every reader decodes, whatever
// code page it assumes: LibreOffice reads code page 1250 as 437 ("ploΦe").
TEST(DxfTekst, SveIzvanAsciijaKaoUnicode) {
  const std::pair<const char*, const char*> Slucajevi[] = {
      {"čćđšž", "\\U+010D\\U+0107\\U+0111\\U+0161\\U+017E"},
      {"ČĆĐŠŽ", "\\U+010C\\U+0106\\U+0110\\U+0160\\U+017D"},
      {"3 × 22, 45°, Ø10 · σ", "3 \\U+00D7 22, 45\\U+00B0, \\U+00D810 \\U+00B7 \\U+03C3"},
      {"\xE2\x82\xAC \xF0\x9F\x98\x80", "\\U+20AC ?"},  // beyond four hex digits: "?"
      {"a\\U+0041", "a\\U+005CU+0041"},  // a backslash typed is no escape
      {"a\nb\tc", "a b c"},
      {"kraj \xC4", "kraj ?"},  // cut in the middle of a character
  };
  for (const auto& [utf8, dxf] : Slucajevi) EXPECT_EQ(DxfTekst(utf8), dxf) << utf8;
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

TUlaz Mali() {
  TUlaz u = ZadaniUlaz();
  u.cx = u.cy = 250;
  u.VEd = 120;
  return u;
}

TUlaz VelikiTemelj() {
  TUlaz u = ZadaniUlaz();
  u.Element = elTemelj;
  u.Bx = u.By = 4500;  // 0,9 m thick under 2500 kN
  u.h = 900, u.VEd = 2500;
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
      // a small plan and a large one: the texts as tall as in every other
      {"mali", Mali(), stNijePotrebna, "Armatura za proboj nije potrebna."},
      {"temelj", VelikiTemelj(), stNijePotrebna, "TLOCRT TEMELJA"},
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
      if (!r.Temelj.Postoji) f << "u1 " << r.u1 << "\n";  // a footing has its own perimeters
      f << "sloj " << (Vilice ? "VILICE" : "MOZDANICI") << "\n";
      f << "r " << (Vilice ? 0.5 : 1.5) * s.Ulaz.fiSw << "\n";
      f << "tekst " << s.Tekst << "\n";
      f << "visine " << VisinaNatpisaDxf << ' ' << VisinaNaslovaDxf << "\n";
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

// LibreOffice Draw ignores the code page: the Croatian letters, × and Ø of the
// title and the labels reach its page as they were typed.
TEST(DxfTlocrta, LibreOfficeDrawCitaHrvatskaSlova) {
  if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1 && "
                  "ls /usr/lib/libreoffice/share/registry/draw.xcd >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no LibreOffice Draw or pdftotext";
  TUlaz u = ZadaniUlaz();
  u.Oznaka = "Č-đ1";
  const TRez r = Izracunaj(u);
  ASSERT_EQ(r.Stanje, stPotrebna);
  const fs::path Mapa = fs::temp_directory_path() / ("zv_dxf_lo_" + std::to_string(::getpid()));
  fs::remove_all(Mapa);
  fs::create_directories(Mapa);
  SpremiDxf((Mapa / "plan.dxf").string(), u, r, "Garaža Šoić");
  int kod = -1;
  const std::string log = Izvrsi("cd '" + Mapa.string() + "' && HOME='" + Mapa.string() +
                                     "' timeout 300 soffice --headless --convert-to pdf plan.dxf 2>&1",
                                 &kod);
  ASSERT_EQ(kod, 0) << log;
  const std::string tekst = Izvrsi("pdftotext '" + (Mapa / "plan.pdf").string() + "' -");
  std::string naslov = NaslovArmature(u, r);
  naslov.replace(naslov.find('@'), 1, "Ø");
  for (const std::string& t : {std::string("Garaža Šoić, stup Č-đ1"), std::string("Proboj ploče"),
                               std::string("Mjere u mm, crtež 1:1"), naslov})
    EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;
  fs::remove_all(Mapa);
}

TEST(DxfTlocrta, BezRezultataSamoZaglavlje) {
  const std::string d = DxfTlocrta(ZadaniUlaz(), TRez{});
  EXPECT_NE(d.find("AC1009"), std::string::npos);
  EXPECT_EQ(d.find("\nCIRCLE\n"), std::string::npos);
  EXPECT_EQ(d.substr(d.size() - 8), "  0\nEOF\n");
}

}  // namespace
