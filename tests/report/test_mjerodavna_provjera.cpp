// Every output names the check the engine found governing: the plan (recording
// canvas), the DXF, the results summary and the text of a written report, for
// each outcome of a slab and each governing check, and no output names another.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/dxf.h"
#include "drawing/platno_dxf.h"
#include "drawing/tlocrt.h"
#include "engine/format_broj.h"
#include "engine/provjera.h"
#include "report/izvjestaj.h"
#include "report/sazetak.h"
#include "pokretanje.h"
#include "xml_provjera.h"
#include "tests/drawing/platno_snimac.h"
#include "tests/drawing/pomocni.h"

namespace fs = std::filesystem;

namespace {

// The label of the summary line with the largest utilisation "(η = x,xx)",
// but for the line Bez (vRd,c where reinforcement is needed: no verdict).
std::string NajveciEtaUSazetku(const std::vector<std::string>& Redovi, const std::string& Bez) {
  std::string oznaka;
  double najveci = -1;
  for (const std::string& red : Redovi) {
    const std::size_t p = red.find("(η = ");
    if (p == std::string::npos || red.substr(0, red.find("  ")) == Bez) continue;
    std::string broj = red.substr(p + std::string("(η = ").size());
    std::replace(broj.begin(), broj.end(), ',', '.');
    const double eta = std::stod(broj);
    if (eta > najveci) {
      najveci = eta;
      oznaka = red.substr(0, red.find("  "));
    }
  }
  return oznaka;
}

// The line of Tekst that starts with Pocetak; empty when there is none.
std::string Redak(const std::string& Tekst, const std::string& Pocetak) {
  std::size_t p = Tekst.find("\n" + Pocetak);
  if (p == std::string::npos) return {};
  ++p;
  return Tekst.substr(p, Tekst.find('\n', p) - p);
}

TUlaz Debljine(double h, double kMax, double VEd) {
  TUlaz u = ZadaniUlaz();
  u.h = h;
  u.kMax = kMax;
  u.VEd = VEd;
  return u;
}

// The failure texts of the plan, the DXF and the summary, and the report's
// conclusions; each output holds exactly the ones of its case.
const char* const RdMax = "Prekoračena nosivost vRd,max, nedozvoljeno područje.";
const char* const KMax = "Prekoračena nosivost kmax·vRd,c, armatura ne može preuzeti silu.";
const char* const Debljina = "Ploča tanja od 200 mm ne smije imati armaturu za proboj (9.3.2(1)).";
const char* const Raspored = "Nije pronađen raspored armature koji zadovoljava 9.4.3.";
const char* const RazloziNeuspjeha[] = {RdMax, KMax, Debljina, Raspored};
const char* const IzvjestajRdMax = "Presjek ne zadovoljava uz rub stupa";
const char* const IzvjestajKMax =
    "Presjek ne zadovoljava na kontrolnom opsegu u1: vEd,1 je veće od kmax · vRd,c";
const char* const ZakljucciIzvjestaja[] = {IzvjestajRdMax, IzvjestajKMax};

TEST(MjerodavnaProvjera, IstaUTlocrtuDxfuSazetkuIIzvjestaju) {
  zvtest::PokreniQt();
  struct TSlucaj {
    const char* Ime;
    TUlaz Ulaz;
    TStanje Stanje;
    TMjerodavnaProvjera Provjera;
    const char* Razlog;     // plan, DXF and summary; nullptr for a design that passes
    const char* Zakljucak;  // the report's conclusion, or the ratio of its largest utilisation
  } const Slucajevi[] = {
      {"nije potrebna", UlazNijePotrebna(), stNijePotrebna, pvRdc, nullptr, "vEd,1 / vRd,c"},
      {"kmax prolazi", ZadaniUlaz(), stPotrebna, pvKMax, nullptr, "vEd,1 / kmax · vRd,c"},
      {"vRd,cs", Debljine(250, 2.0, 550), stPotrebna, pvRdcs, nullptr, "vEd,1 / vRd,cs"},
      {"vRd,max", UlazPrekoracen(), stPrekoracenVRdMax, pvRdMax, RdMax, IzvjestajRdMax},
      {"S7 kmax", Debljine(200, 1.5, 900), stPrekoracenVRdMax, pvKMax, KMax, IzvjestajKMax},
      {"debljina", Debljine(180, 1.5, 400), stNemaRasporeda, pvDebljina, Debljina,
       "NE ZADOVOLJAVA: Ploča tanja od 200 mm"},
      {"kmax tanka", Debljine(180, 1.5, 550), stPrekoracenVRdMax, pvKMax, KMax, IzvjestajKMax},
      {"raspored", UlazNemaRasporeda(), stNemaRasporeda, pvRaspored, Raspored,
       "NE ZADOVOLJAVA: Nije pronađen raspored"},
  };
  const fs::path Mapa = fs::temp_directory_path() / ("zv_mjerodavna_" + std::to_string(::getpid()));
  fs::create_directories(Mapa);
  for (const TSlucaj& s : Slucajevi) {
    SCOPED_TRACE(s.Ime);
    const TRez r = Izracunaj(s.Ulaz);
    ASSERT_TRUE(r.Izracunato) << r.Greske;
    ASSERT_EQ(r.Stanje, s.Stanje);
    ASSERT_EQ(r.MjerodavnaProvjera, s.Provjera);
    EXPECT_EQ(RazlogNeuspjeha(r), s.Razlog ? s.Razlog : "");

    TPlatnoSnimac plan;
    CrtajTlocrt(plan, 770, 680, s.Ulaz, r);
    const std::string dxf = DxfTlocrta(s.Ulaz, r);
    std::string sazetak;
    const std::vector<std::string> redovi = PrikaziRezultate(s.Ulaz, r);
    for (const std::string& red : redovi) sazetak += red + "\n";
    const fs::path docx = Mapa / (std::string("r") + std::to_string(&s - Slucajevi) + ".docx");
    SpremiIzvjestaj(docx.string(), s.Ulaz, r);
    int kod = -1;
    // what a reader of document.xml sees, a line a paragraph or table row
    std::string izvjestaj = "\n";
    for (const std::string& red : zvtest::CitljiviRedovi(
             zvtest::Izvrsi("unzip -p '" + docx.string() + "' word/document.xml", &kod)))
      izvjestaj += red + "\n";
    ASSERT_EQ(kod, 0);

    for (const char* t : RazloziNeuspjeha) {
      SCOPED_TRACE(t);
      const bool treba = s.Razlog && std::string(t) == s.Razlog;
      EXPECT_EQ(plan.ImaTekst(t), treba);
      EXPECT_EQ(dxf.find("\n" + DxfTekst(t) + "\n") != std::string::npos, treba);
      EXPECT_EQ(sazetak.find(std::string("NE ZADOVOLJAVA: ") + t + "\n") != std::string::npos, treba)
          << sazetak;
    }
    // a design that passes: the report's largest utilisation is the governing check's
    const std::string zakljucak =
        s.Razlog ? std::string(s.Zakljucak)
                 : "\nNajveća iskorištenost: η = " +
                       FormatBroj(IskoristenostProvjere(r, s.Provjera), 2) + " (" + s.Zakljucak + ").\n";
    EXPECT_NE(izvjestaj.find(zakljucak), std::string::npos) << zakljucak << izvjestaj;
    for (const char* t : ZakljucciIzvjestaja)
      EXPECT_EQ(izvjestaj.find(t) != std::string::npos, s.Zakljucak == t) << t;
    // the report's table of checks: vRd,max fails only where it governs, and
    // kmax·vRd,c where it governs a failure
    const bool rdMax = s.Razlog == RdMax, kMax = s.Razlog == KMax;
    const std::string rub = Redak(izvjestaj, "Rub stupa: vEd,0 / vRd,max | ");
    EXPECT_TRUE(rub.ends_with(rdMax ? " | NE ZADOVOLJAVA" : " | zadovoljava")) << izvjestaj;
    if (kMax) {
      EXPECT_TRUE(Redak(izvjestaj, "Opseg u1: vEd,1 / kmax · vRd,c | ").ends_with(" | NE ZADOVOLJAVA"))
          << izvjestaj;
    }
    // a design that passes: its largest utilisation in the summary is the governing check's
    if (!s.Razlog) {
      EXPECT_EQ(NajveciEtaUSazetku(redovi, r.Stanje == stPotrebna ? "vRd,c" : ""), NazivProvjere(r))
          << sazetak;
    }
    EXPECT_EQ(plan.ImaTekst("Armatura za proboj nije potrebna."), r.Stanje == stNijePotrebna);
    EXPECT_EQ(sazetak.find("Armatura za proboj nije potrebna.") != std::string::npos,
              r.Stanje == stNijePotrebna);
  }
  fs::remove_all(Mapa);
}

}  // namespace
