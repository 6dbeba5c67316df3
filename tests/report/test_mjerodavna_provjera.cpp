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
#include "drawing/pogled_tlocrta.h"
#include "engine/tekst/format_broj.h"
#include "engine/provjera.h"
#include "report/izvjestaj.h"
#include "report/rezultati.h"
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

// The engine's outcome, governing check and reason of failure (nullptr: none).
void IzracunajIProvjeri(const TUlaz& Ulaz, TStanje Stanje, TMjerodavnaProvjera Provjera,
                        const char* Razlog, TRez& Rez) {
  Rez = Izracunaj(Ulaz);
  ASSERT_TRUE(Rez.Izracunato) << Rez.Greske;
  ASSERT_EQ(Rez.Stanje, Stanje);
  ASSERT_EQ(Rez.MjerodavnaProvjera, Provjera);
  EXPECT_EQ(RazlogNeuspjeha(Rez), Razlog ? Razlog : "");
}

// One result as every output shows it.
struct TIzlazi {
  TPlatnoSnimac Plan;
  std::string Dxf;
  std::vector<std::string> Redovi;  // the summary's lines
  std::string Sazetak;              // the same, each ending in a line feed
  std::string Izvjestaj;            // what a reader of document.xml sees, a line a paragraph or table row
};

TIzlazi Izlazi(const TUlaz& Ulaz, const TRez& Rez, const fs::path& Docx) {
  TIzlazi iz;
  CrtajTlocrt(iz.Plan, 770, 680, Ulaz, Rez);
  iz.Dxf = DxfTlocrta(Ulaz, Rez);
  iz.Redovi = PrikaziRezultate(Ulaz, Rez);
  for (const std::string& red : iz.Redovi) iz.Sazetak += red + "\n";
  SpremiIzvjestaj(Docx.string(), Ulaz, Rez);
  int kod = -1;
  iz.Izvjestaj = "\n";
  for (const std::string& red :
       zvtest::CitljiviRedovi(zvtest::Izvrsi("unzip -p '" + Docx.string() + "' word/document.xml", &kod)))
    iz.Izvjestaj += red + "\n";
  EXPECT_EQ(kod, 0);
  return iz;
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
      // both fail; vRd,max at 2,09 governs over kmax·vRd,c at 1,97
      {"vRd,max", UlazPrekoracen(), stPrekoracenVRdMax, pvRdMax, RdMax, IzvjestajRdMax},
      // both fail; kmax·vRd,c at 3,29 governs over vRd,max at 2,09
      {"vRd,max i kmax", Debljine(250, 1.5, 2500), stPrekoracenKMax, pvKMax, KMax, IzvjestajKMax},
      {"S7 kmax", Debljine(200, 1.5, 900), stPrekoracenKMax, pvKMax, KMax, IzvjestajKMax},
      {"debljina", Debljine(180, 1.5, 400), stNemaRasporeda, pvDebljina, Debljina,
       "NE ZADOVOLJAVA: Ploča tanja od 200 mm"},
      {"kmax tanka", Debljine(180, 1.5, 550), stPrekoracenKMax, pvKMax, KMax, IzvjestajKMax},
      {"raspored", UlazNemaRasporeda(), stNemaRasporeda, pvRaspored, Raspored,
       "NE ZADOVOLJAVA: Nije pronađen raspored"},
  };
  const fs::path Mapa = fs::temp_directory_path() / ("zv_mjerodavna_" + std::to_string(::getpid()));
  fs::create_directories(Mapa);
  for (const TSlucaj& s : Slucajevi) {
    SCOPED_TRACE(s.Ime);
    TRez r;
    ASSERT_NO_FATAL_FAILURE(IzracunajIProvjeri(s.Ulaz, s.Stanje, s.Provjera, s.Razlog, r));

    const TIzlazi iz = Izlazi(s.Ulaz, r, Mapa / (std::string("r") + std::to_string(&s - Slucajevi) + ".docx"));
    const TPlatnoSnimac& plan = iz.Plan;
    const std::string &dxf = iz.Dxf, &sazetak = iz.Sazetak, &izvjestaj = iz.Izvjestaj;
    const std::vector<std::string>& redovi = iz.Redovi;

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
    // the conclusion names every check that fails, the table judges each as the engine did
    const bool rdMax = r.vEd0 > r.vRdMax, kMax = r.vEd1 > r.vRdc && r.vEd1 > r.kMaxVRdc;
    EXPECT_EQ(izvjestaj.find(IzvjestajRdMax) != std::string::npos, rdMax);
    EXPECT_EQ(izvjestaj.find(IzvjestajKMax) != std::string::npos, kMax);
    EXPECT_EQ(sazetak.find("Ne zadovoljava ni provjera") != std::string::npos, rdMax && kMax) << sazetak;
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

TUlaz Temelj(double h, double VEd) {
  TUlaz u = ZadaniUlaz();
  u.Element = elTemelj;
  u.Bx = u.By = 2900;
  u.h = h;
  u.c = 50;
  u.fix = u.fiy = 18;
  u.sx = u.sy = 80;
  u.fck = 25;
  u.VEd = VEd;
  return u;
}

// A footing: one utilisation, the largest of vRd,max, the critical perimeter
// (named with its distance, a = k d) and one-way shear, from the check that
// gives it, in every output; a failure gives the same reason in the plan and
// the DXF, with the thickness that would pass, and the same outcome in the
// summary and the report.
TEST(MjerodavnaProvjera, TemeljIstaUSvimIzlazima) {
  zvtest::PokreniQt();
  const char* const Opseg = "Prekoračena nosivost temelja: kritični opseg (a = 1,39d).";
  const char* const RubStupa = "Prekoračena nosivost temelja: vRd,max uz rub stupa.";
  struct TSlucaj {
    const char* Ime;
    TUlaz Ulaz;
    TStanje Stanje;
    TMjerodavnaProvjera Provjera;
    const char* Razlog;  // plan and DXF; nullptr for a footing that passes
    const char* Ishod;   // summary and report
    const char* Eta;     // "η = 0,73 (posmik (6.2.2))"
  } const Slucajevi[] = {
      {"prolazi", Temelj(520, 1815), stNijePotrebna, pvPosmik, nullptr,
       "Temelj zadovoljava na proboj i posmik bez armature.", "η = 0,73 (posmik (6.2.2))"},
      {"debljina", Temelj(420, 1815), stPovecatiDebljinu, pvRdc, Opseg,
       "NE ZADOVOLJAVA: povećajte debljinu temelja (prekoračeno: kritični opseg (a = 1,39d)).",
       "η = 1,03 (vRd (a = 1,39d))"},
      {"vRd,max", Temelj(1500, 9000), stPrekoracenVRdMax, pvRdMax, RubStupa,
       "NE ZADOVOLJAVA: povećajte debljinu temelja (prekoračeno: vRd,max uz rub stupa).",
       "η = 1,09 (vRd,max)"},
  };
  const fs::path Mapa = fs::temp_directory_path() / ("zv_mjerodavna_t_" + std::to_string(::getpid()));
  fs::create_directories(Mapa);
  for (const TSlucaj& s : Slucajevi) {
    SCOPED_TRACE(s.Ime);
    TRez r;
    ASSERT_NO_FATAL_FAILURE(IzracunajIProvjeri(s.Ulaz, s.Stanje, s.Provjera, s.Razlog, r));
    EXPECT_EQ(IskoristenostProvjere(r, r.MjerodavnaProvjera), NajvecaIskoristenost(r));
    const TIzlazi iz = Izlazi(s.Ulaz, r, Mapa / (std::string("t") + std::to_string(&s - Slucajevi) + ".docx"));
    for (const char* t : {Opseg, RubStupa, RdMax}) {
      SCOPED_TRACE(t);
      const bool treba = s.Razlog && std::string(t) == s.Razlog;
      EXPECT_EQ(iz.Plan.ImaTekst(t), treba);
      EXPECT_EQ(iz.Dxf.find("\n" + DxfTekst(t) + "\n") != std::string::npos, treba);
    }
    const std::string eta = s.Eta;
    const std::string prolazi = "Temelj zadovoljava, " + eta;
    EXPECT_EQ(iz.Plan.ImaTekst(prolazi), !s.Razlog);
    EXPECT_EQ(iz.Dxf.find("\n" + DxfTekst(prolazi) + "\n") != std::string::npos, !s.Razlog);
    const std::string debljina = "Potrebna debljina h = " + FormatBroj(r.Temelj.hPotrebno, 0) + " mm (" +
                                 eta.substr(0, eta.find(" (")) + ")";
    EXPECT_EQ(iz.Plan.ImaTekst(debljina), s.Razlog != nullptr) << debljina;
    EXPECT_EQ(iz.Dxf.find("\n" + DxfTekst(debljina) + "\n") != std::string::npos, s.Razlog != nullptr);
    EXPECT_NE(iz.Sazetak.find("\n" + std::string(s.Ishod) + "\n"), std::string::npos) << iz.Sazetak;
    EXPECT_NE(iz.Izvjestaj.find("\n" + std::string(s.Ishod) + "\n"), std::string::npos) << iz.Izvjestaj;
    EXPECT_NE(iz.Sazetak.find("\nNajveća iskorištenost " + eta + "\n"), std::string::npos) << iz.Sazetak;
    // the critical perimeter by its distance: "vRd (a = 1,08d)" names it as "(a = 1,08d)"
    const std::string a = "(a = " + FormatBroj(r.Temelj.aKrit / r.d, 2) + "d)";
    if (s.Provjera == pvRdc) {
      EXPECT_EQ(NazivProvjere(r), "vRd " + a);
    }
    EXPECT_TRUE(iz.Plan.ImaTekst("u " + a));
    EXPECT_NE(iz.Dxf.find("\nu " + a + "\n"), std::string::npos);
    EXPECT_NE(iz.Sazetak.find("KRITIČNI OPSEG " + a), std::string::npos);
    // the conclusion's η is the governing check's, as in the summary
    const TProvjera m = MjerodavnaProvjeraRezultata(r);
    const std::string mjerodavna = s.Provjera == pvRdc
                                       ? "Kritični opseg (a = " + FormatBroj(r.Temelj.aKrit, 0) + " mm): vEd / vRd"
                                   : s.Provjera == pvPosmik ? m.Mjesto + ": vEd / vRd,c"
                                                            : "Rub stupa: vEd,0 / vRd,max";
    if (s.Provjera == pvPosmik) {
      EXPECT_EQ(m.Mjesto.rfind("Posmik na d od lica, presjek okomit na ", 0), 0u) << m.Mjesto;
    }
    EXPECT_NE(iz.Izvjestaj.find("\nNajveća iskorištenost: η = " + FormatBroj(NajvecaIskoristenost(r), 2) +
                                " – " + mjerodavna + ".\n"),
              std::string::npos)
        << iz.Izvjestaj;
    EXPECT_NE(iz.Sazetak.find("(η = " + FormatBroj(NajvecaIskoristenost(r), 2) + ") ← mjerodavna\n"),
              std::string::npos)
        << iz.Sazetak;
    EXPECT_EQ(iz.Izvjestaj.find("nedozvoljeno"), std::string::npos);
  }
  fs::remove_all(Mapa);
}

}  // namespace
