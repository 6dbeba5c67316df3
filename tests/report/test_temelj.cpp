// A pad footing's report and summary: chapters, the table of a/d, the formulas,
// the conclusion with the thickness that would pass; the package against the schemas.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/kombinacije.h"
#include "report/izvjestaj.h"
#include "report/izvjestaj_stupa.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"
#include "report/rezultati.h"
#include "report/poglavlja_temelja.h"
#include "report/sazetak.h"
#include "pokretanje.h"
#include "xml_provjera.h"

namespace fs = std::filesystem;

namespace {

// 600 x 400 column with both moments on a 3,0 x 2,6 m footing 500 mm thick: fails,
// the thickness that passes is searched; the heavier combination governs.
TUlaz Temelj() {
  TUlaz u = ZadaniUlaz();
  u.Oznaka = "T1";
  u.Element = elTemelj;
  u.cx = 600;
  u.cy = 400;
  u.Bx = 3000;
  u.By = 2600;
  u.h = 500;
  u.c = 50;
  u.sx = u.sy = 100;
  u.Kombinacije = {{"G", 2000, 150, 100}, {"S", 3000, 120, 0}};
  return u;
}

std::string Tekst(const std::vector<std::string>& Redovi) {
  std::string s;
  for (const std::string& r : Redovi) s += r + "\n";
  return s;
}

TEST(TemeljSazetak, KriticniOpsegIshodIPotrebnaDebljina) {
  const TUlaz u = Temelj();
  TRez r;
  ProracunajKombinacije(u, r);
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  ASSERT_EQ(r.Stanje, stPovecatiDebljinu);
  ASSERT_EQ(r.Mjerodavna, 1);
  const std::string s = Tekst(PrikaziRezultate(u, r));
  EXPECT_NE(s.find("* S"), std::string::npos) << s;
  EXPECT_NE(s.find("vEd,1/vRd(a)"), std::string::npos) << s;
  EXPECT_NE(s.find("Temelj samac 3000 × 2600 × 500 mm"), std::string::npos) << s;
  EXPECT_NE(s.find("KRITIČNI OPSEG (a = "), std::string::npos) << s;
  EXPECT_NE(s.find("NE ZADOVOLJAVA: povećajte debljinu temelja"), std::string::npos) << s;
  EXPECT_NE(s.find("h = " + FormatBroj(r.Temelj.hPotrebno, 0) + " mm"), std::string::npos) << s;
  EXPECT_GT(r.Temelj.hPotrebno, 500);
  EXPECT_EQ(s.find("Armatura za proboj"), std::string::npos) << s;
}

TEST(TemeljIzvjestaj, PoglavljaFormuleIShema) {
  zvtest::PokreniQt();
  const fs::path mapa = fs::temp_directory_path() / ("zv_temelj_" + std::to_string(::getpid()));
  fs::remove_all(mapa);
  fs::create_directories(mapa);
  const TUlaz u = Temelj();
  TRez r;
  ProracunajKombinacije(u, r);
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  const fs::path docx = mapa / "t.docx";
  SpremiIzvjestaj(docx.string(), u, r);
  ASSERT_EQ(zvtest::Izvrsi("cd '" + mapa.string() + "' && unzip -o -q t.docx -d r; echo $?"), "0\n");
  const std::string dok = zvtest::Procitaj(mapa / "r/word/document.xml");
  std::size_t pos = 0;
  for (const char* naslov :
       {"1. Ulazni podaci", "Kombinacije opterećenja", "2. Proračunske čvrstoće", "3. Statička visina",
        "4. Neto tlak tla", "5. Kritični kontrolni opseg", "6. Provjera uz rub stupa",
        "7. Posmik temelja na udaljenosti d od lica stupa", "8. Zaključak",
        "Osnova proračuna i pretpostavke", "Crteži"}) {
    const std::size_t p = dok.find(naslov, pos);
    EXPECT_NE(p, std::string::npos) << naslov;
    if (p != std::string::npos) pos = p;
  }
  // the table of a/d with the critical row, and (6.48) to (6.51) with values
  for (const char* t : {">0,25<", ">0,50<", ">1,00<", ">1,50<", ">2,00<", " *<", ">6.48<", ">6.50<",
                        ">6.51<", "NE ZADOVOLJAVA: povećajte debljinu temelja", ">6.2.2<", ">6.47<",
                        "Temelj samac", "u (a = "})
    EXPECT_NE(dok.find(t), std::string::npos) << t;
  EXPECT_NE(dok.find("h = " + FormatBroj(r.Temelj.hPotrebno, 0) + " mm"), std::string::npos);
  EXPECT_EQ(dok.find("Armatura za proboj"), std::string::npos);
  // vRd,c derived with its values (6.47) before (6.50) uses it; no slab's wording
  ASSERT_NE(dok.find(">6.47<"), std::string::npos);
  EXPECT_LT(dok.find(">6.47<"), dok.find(">6.50<"));
  EXPECT_EQ(dok.find("nedozvoljeno"), std::string::npos);
  // the cover names what was checked: no slab's clauses, no punching reinforcement
  EXPECT_NE(dok.find(">Proračun proboja temelja samca<"), std::string::npos);
  EXPECT_NE(dok.find(">HRN EN 1992-1-1, točke 6.4.2(2), 6.4.4(2) i 6.4.5(3), bez armature za proboj<"),
            std::string::npos);
  EXPECT_EQ(dok.find("9.4.3"), std::string::npos);
  EXPECT_EQ(dok.find("Proračun armature za proboj"), std::string::npos);
  ZV_OCEKUJ_VALJAN_DIO(dok);
  fs::remove_all(mapa);
}

}  // namespace

namespace {

// The compact form's page of a footing: the footing's input (no slab, no punching
// reinforcement), its critical perimeter and the plan's caption that names it.
TEST(TemeljSazetiIzvjestaj, UlazIKriticniOpsegTemelja) {
  const TUlaz u = Temelj();
  TRez r;
  ProracunajKombinacije(u, r);
  ASSERT_TRUE(r.Izracunato) << r.Greske;
  TSlikeStupa slike;
  slike.W1 = 100;
  slike.H1 = 90;
  Tijelo.clear();
  SazetiStup(u, r, slike);
  const std::string t = Tekst(zvtest::CitljiviRedovi(Tijelo));
  Tijelo.clear();
  for (const char* s : {"Stup |  | Temelj samac | ", "Bx × By [mm] | 3000 × 2600", "Opsezi u0 / u (a = ",
                        "Slika 1: Tlocrt temelja, kritični kontrolni opseg"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  for (const char* s : {"Ploča", "moždanici", "Promjer armature za proboj", "Tlocrt stupa"})
    EXPECT_EQ(t.find(s), std::string::npos) << s << "\n" << t;
  // it fails: the thickness that would pass, and one-way shear among the values
  EXPECT_NE(t.find("Potrebna debljinaPotrebna debljina temelja (ista armatura i zaštitni sloj): h = " +
                   FormatBroj(r.Temelj.hPotrebno, 0) + " mm"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("Posmik na d od lica: vEd / vRd,c0,719 / 0,484 MPa (η\u00a0=\u00a01,48)"), std::string::npos) << t;
}

// The section's caption names the moments only when there are any.
TEST(TemeljIzvjestaj, NatpisPresjeka) {
  TUlaz u = Temelj();
  u.Mx = 150;
  EXPECT_EQ(NatpisPresjekaTemelja(u), "Presjek A-A temelja kroz stup i neto tlak tla od VEd i momenata (mm)");
  u.Mx = u.My = 0;
  EXPECT_EQ(NatpisPresjekaTemelja(u), "Presjek A-A temelja kroz stup i neto tlak tla od VEd (mm)");
}

}  // namespace
