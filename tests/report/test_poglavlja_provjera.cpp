// Chapters 6 to 9 of the report: the two checks, the punching reinforcement
// and the conclusion, for the four outcomes of the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "citac_tijela.h"
#include "engine/proracun.h"
#include "report/poglavlja_provjera.h"
#include "xml_provjera.h"

namespace {

using TRetci = std::vector<std::string>;

// Runs the engine into a fresh result record and returns it, so a case can be computed inside one
// expression.
TRez Izracunaj(const TUlaz& Ulaz) {
  TRez Rez;
  Proracunaj(Ulaz, Rez);
  return Rez;
}

// Renders a single chapter with zvg::Izgradi and turns it into the text lines of zvg::Citaj, the
// form every expected list in this file uses.
TRetci Citaj(void (*Poglavlje)(const TUlaz&, const TRez&), const TUlaz& Ulaz, const TRez& Rez) {
  return zvg::Citaj(zvg::Izgradi([&] { Poglavlje(Ulaz, Rez); }));
}

// Renders chapters 6 to the end in report order. PoglavljeArmatura is always called; when
// reinforcement is not needed it adds nothing, which is why the conclusion is numbered 8 in that
// case and 9 otherwise.
std::string Sve(const TUlaz& Ulaz, const TRez& Rez) {
  return zvg::Izgradi([&] {
    PoglavljeNosivost(Ulaz, Rez);
    PoglavljeArmatura(Ulaz, Rez);
    PoglavljeZakljucak(Ulaz, Rez);
  });
}

// Takes the first list by value so it can be appended to and returned without touching the
// caller's list.
TRetci Spoji(TRetci a, const TRetci& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The worked example: 400 x 400 interior column, d = 204 mm, VEd = 700 kN, beta 1,15.
TUlaz Primjer() { return ZadaniUlaz(); }

// Needs reinforcement and passes the kmax check (vEd,1 1,417 against 2,00·0,872 = 1,743), yet no
// layout satisfies 9.4.3 with Ø4 studs, so the engine gives stNemaRasporeda.
TUlaz NemaRasporeda() {
  TUlaz u = ZadaniUlaz();
  u.fck = 90;
  u.fywk = 400;
  u.fiSw = 4;
  u.h = 300;
  u.VEd = 1500;
  u.kMax = 2.0;
  return u;
}

// VEd is given in kN; the expected lines print it in N, so 300 appears as 300000.
TUlaz SVelikomSilom(double VEd) {
  TUlaz u = ZadaniUlaz();
  u.VEd = VEd;
  return u;
}

// Closes every conclusion, after the notes, in all four outcomes.
const TRetci OsnovaProracuna = {
    "Heading2: Osnova proračuna",
    "Proračun prema HRN EN 1992-1-1, točke 6.4 i 9.4.3. Vrijednosti nacionalno određenih parametara navedene "
    "su u poglavlju 1.",
    "Pretpostavke: armatura za proboj je okomita na ploču (α = 90°), ploča je konstantne debljine, bez otvora "
    "u blizini stupa i bez kapitela; armatura ploče je jednolika u širini oko stupa; temeljne ploče nisu "
    "obuhvaćene."};

// Chapter 6 and the start of chapter 7 of the 400 x 400 column for a force VEd.
TRetci Poglavlja6i7(const std::string& VEdN, const std::string& vEd0, const std::string& Presuda6,
                    const std::string& vEd1, const std::string& Presuda7) {
  // Only the force-dependent values vary; the rest follows from the example's geometry and
  // concrete: u0 = 1600, u1 = 4164, d = 204,0, vRd,c = 0,686. For 700 kN: 1,15·700000/(1600·204) =
  // 2,466 and 1,15·700000/(4164·204) = 0,948.
  return {"Heading1: 6. Provjera uz rub stupa",
          "(6.53) v_{Ed,0}={βV_{Ed}}/{u_{0}d}={1,150·" + VEdN + "}/{1600·204,0}=" + vEd0 + " MPa",
          "(6.6N) ν=0,6(1-{f_{ck}}/{250})=0,528",
          "(6.4.5(3)) v_{Rd,max}=0,40νf_{cd}=0,40·0,528·20,00=4,224 MPa",
          Presuda6,
          "Heading1: 7. Nosivost bez armature za proboj",
          "(6.38) v_{Ed,1}={βV_{Ed}}/{u_{1}d}={1,150·" + VEdN + "}/{4164·204,0}=" + vEd1 + " MPa",
          "(6.4.4(1)) k=min(1+√{{200}/{d}};2,0)=1,990",
          "(NA) C_{Rd,c}={0,18}/{γ_{c}}=0,120",
          "(6.3N) v_{min}=0,035k^{1,5}√{f_{ck}}=0,035·1,990^{1,5}·√{30}=0,538 MPa",
          "(6.47) v_{Rd,c}=max(C_{Rd,c}k(100ρ_{l}f_{ck})^{1/3};v_{min})+k_{1}σ_{cp}",
          "() C_{Rd,c}k(100ρ_{l}f_{ck})^{1/3}=0,120·1,990·(100·0,00789·30)^{1/3}=0,686 MPa",
          "() v_{Rd,c}=max(0,686;0,538)+0,10·0,00=0,686 MPa",
          Presuda7};
}

// A verdict's comparison: both sides and the utilisation.
std::string Usporedba(const std::string& Lijevo, const std::string& vEd, const std::string& Znak,
                      const std::string& Desno, const std::string& vRd, const std::string& Eta) {
  // The reader shows inline math between $ signs; η is the left value over the right, e.g. 2,466 /
  // 4,224 = 0,58.
  return "$" + Lijevo + "=" + vEd + " MPa" + Znak + Desno + "=" + vRd + " MPa (η=" + Eta + ")$";
}
std::string Zadovoljava6(const std::string& vEd0, const std::string& vRdMax, const std::string& Eta) {
  // The passing text after the math is a plain run, so it carries no asterisks.
  return Usporedba("v_{Ed,0}", vEd0, "≤", "v_{Rd,max}", vRdMax, Eta) + " - zadovoljava.";
}
// vRd,max is fixed at 4,224 since it depends only on the example's concrete; the trailing text is
// a bold run, which the reader marks with asterisks.
std::string NeZadovoljava6(const std::string& vEd0, const std::string& Eta) {
  return Usporedba("v_{Ed,0}", vEd0, ">", "v_{Rd,max}", "4,224", Eta) +
         "* - NE ZADOVOLJAVA. Potrebno je povećati debljinu ploče, razred betona ili dimenzije stupa.*";
}
// Opens the reinforcement path: vEd,1 over vRd,c, e.g. 0,948 / 0,686 = 1,38 in the example.
std::string Potrebna7(const std::string& vEd1, const std::string& vRdc, const std::string& Eta) {
  return Usporedba("v_{Ed,1}", vEd1, ">", "v_{Rd,c}", vRdc, Eta) + " - potrebna je armatura za proboj.";
}
// The kmax check of 6.4.5(1) that follows once reinforcement is needed.
TRetci KMax7(const std::string& vEd1, const std::string& Znak, const std::string& kMax,
             const std::string& vRdc, const std::string& Granica, const std::string& Eta) {
  // Only the sign ≤ selects the passing text; any other sign gives the bold failure saying
  // reinforcement cannot carry the stress.
  const std::string Presuda =
      Znak == "≤" ? " - zadovoljava."
                  : "* - NE ZADOVOLJAVA. Armatura za proboj ne može preuzeti ovo naprezanje; potrebno je "
                    "povećati debljinu ploče ili razred betona.*";
  // the limit once, then the comparison
  return {"(6.4.5(1)) k_{max}v_{Rd,c}=" + kMax + "·" + vRdc + "=" + Granica + " MPa",
          Usporedba("v_{Ed,1}", vEd1, Znak, "k_{max}v_{Rd,c}", Granica, Eta) + Presuda};
}
// The passing end of chapter 7, expected for stNijePotrebna.
std::string NijePotrebna7(const std::string& vEd1, const std::string& vRdc, const std::string& Eta) {
  return Usporedba("v_{Ed,1}", vEd1, "≤", "v_{Rd,c}", vRdc, Eta) + " - armatura za proboj nije potrebna.";
}
const std::string NapomenaPriblizno =
    "- Približne vrijednosti beta vrijede samo za pridržane sustave kod kojih se susjedni rasponi ne "
    "razlikuju više od 25 % (6.4.3(6)).";
const std::string ZaglavljeProvjera =
    "TH: *Provjera* | *Djelovanje [MPa]* | *Nosivost [MPa]* | *η* | *Rezultat*";

// One end-to-end outcome: Ime labels failures, Stanje is the state the engine must reach for Ulaz,
// and Retci is the full expected body.
struct TIshod {
  const char* Ime;
  TUlaz Ulaz;
  TStanje Stanje;
  TRetci Retci;  // chapters 6 to the end, as the reader sees them
};

// Four cases, one per engine state. 300 kN needs no reinforcement: 1,057/4,224 = 0,25 and
// 0,406/0,686 = 0,59. At 3000 kN vEd,1 = 4,062 exceeds kmax·vRd,c = 1,50·0,686 = 1,029 (η 3,95) as
// well as vRd,max, so both failures are listed, the vRd,c row reads nije riješeno and there is no
// reinforcement chapter.
std::vector<TIshod> Ishodi() {
  // The example adopts 16 rails × 3 rows of Ø10: rpot = 661 - 1,5·204 = 355, sr = 150 ≤ 0,75·204 =
  // 153, Asw,prov = 16·78,5 = 1257 ≥ 600 mm², 48 studs in all. The last case stops after the
  // required area of 1478 mm² with no layout, and its conclusion keeps the unresolved vRd,c row.
  return {
      {"armatura nije potrebna", SVelikomSilom(300), stNijePotrebna,
       Spoji(Spoji(Poglavlja6i7("300000", "1,057", Zadovoljava6("1,057", "4,224", "0,25"), "0,406",
                                NijePotrebna7("0,406", "0,686", "0,59")),
                   {"Heading1: 8. Zaključak", ZaglavljeProvjera,
                    "T: Rub stupa: vEd,0 / vRd,max | 1,057 | 4,224 | 0,25 | zadovoljava",
                    "T: Opseg u1: vEd,1 / vRd,c | 0,406 | 0,686 | 0,59 | zadovoljava",
                    "Najveća iskorištenost: η = 0,59 (vEd,1 / vRd,c).", "Armatura za proboj nije potrebna.",
                    "Heading2: Napomene", NapomenaPriblizno}),
             OsnovaProracuna)},
      // both fail: kmax·vRd,c at 3,95 governs over vRd,max at 2,50, and both are named
      {"prekoracen vRd,max", SVelikomSilom(3000), stPrekoracenKMax,
       Spoji(Spoji(Spoji(Poglavlja6i7("3000000", "10,570", NeZadovoljava6("10,570", "2,50"), "4,062",
                                      Potrebna7("4,062", "0,686", "5,92")),
                         KMax7("4,062", ">", "1,50", "0,686", "1,029", "3,95")),
                   {"Heading1: 8. Zaključak", ZaglavljeProvjera,
                    "T: Rub stupa: vEd,0 / vRd,max | 10,570 | 4,224 | 2,50 | NE ZADOVOLJAVA",
                    "T: Opseg u1: vEd,1 / kmax · vRd,c | 4,062 | 1,029 | 3,95 | NE ZADOVOLJAVA",
                    "T: Opseg u1: vEd,1 / vRd,c | 4,062 | 0,686 | 5,92 | nije riješeno",
                    "Najveća iskorištenost: η = 3,95 (vEd,1 / kmax · vRd,c).",
                    "*Presjek ne zadovoljava uz rub stupa; armatura za proboj ne može riješiti ovu provjeru.*",
                    "*Presjek ne zadovoljava na kontrolnom opsegu u1: vEd,1 je veće od kmax · vRd,c (6.4.5(1)); "
                    "armatura za proboj ne može riješiti ovu provjeru.*",
                    "Heading2: Napomene", NapomenaPriblizno,
                    "- Prekoračena je najveća nosivost uz rub stupa: povećajte debljinu ploče, razred betona ili "
                    "dimenzije stupa.",
                    "- Naprezanje vEd,1 veće je od kmax · vRd,c (6.4.5(1)): armatura za proboj ne može preuzeti "
                    "toliku silu; povećajte debljinu ploče ili razred betona."}),
             OsnovaProracuna)},
      {"raspored pronaden", Primjer(), stPotrebna,
       Spoji(Spoji(Spoji(Poglavlja6i7("700000", "2,466", Zadovoljava6("2,466", "4,224", "0,58"), "0,948",
                                      Potrebna7("0,948", "0,686", "1,38")),
                         KMax7("0,948", "≤", "1,50", "0,686", "1,029", "0,92")),
                   {"Heading1: 8. Armatura za proboj",
                    "Heading2: 8.1 Vanjski kontrolni opseg",
                    "(6.54) u_{out}={βV_{Ed}}/{v_{Rd,c}d}={1,150·700000}/{0,686·204,0}=5755 mm",
                    "Udaljenost vanjskog opsega od lica stupa (iz geometrije opsega na slici 1): $r_{out}=661 mm$.",
                    "Zadnji red armature smije biti najviše 1,5 d unutar vanjskog opsega (6.4.5(4)):",
                    "(6.4.5(4)) r_{pot}≥r_{out}-1,5d=355 mm",
                    "Heading2: 8.2 Razmaci",
                    "Radijalni razmak i udaljenost prvog reda od lica stupa (9.4.3): ",
                    "(9.4.3(1)) s_{r}=150 mm≤0,75d=153 mm",
                    "(sl. 9.10) 0,3d=61≤s_{0}=100≤0,5d=102 mm",
                    "Heading2: 8.3 Potrebna površina po opsegu",
                    "(6.52) v_{Rd,cs}=0,75v_{Rd,c}+1,5{d}/{s_{r}}A_{sw}f_{ywd,ef}{1}/{u_{1}d}sinα≥v_{Ed,1}",
                    "() A_{sw,pot}={(v_{Ed,1}-0,75v_{Rd,c})s_{r}u_{1}}/{1,5f_{ywd,ef}}="
                    "{(0,948-0,75·0,686)·150·4164}/{1,5·301,0}=600 mm^{2}",
                    "Heading2: 8.4 Odabrani raspored",
                    "TH: *Veličina* | *Vrijednost*",
                    "T: Vrsta armature | moždanici s glavama na krakovima",
                    "T: Promjer šipke / površina jedne šipke | Ø10 / 78,5 mm²",
                    "T: Broj radijalnih krakova | 16",
                    "T: Broj opsega (redova) na svakom kraku | 3",
                    "T: Ukupno šipki | 48 kom",
                    "T: Udaljenost prvog i zadnjeg reda od lica stupa | 100 / 400 mm",
                    "T: Visina šipke (približno h - 2c) | 190 mm",
                    "Provedena površina po opsegu:",
                    "() A_{sw,prov}=16·78,5=1257 mm^{2}≥600 mm^{2}",
                    "(6.52) v_{Rd,cs}=0,75·0,686+1,5{204,0}/{150}1257·301,0{1}/{4164·204,0}=1,423 MPa≥0,948 MPa",
                    "Provjera tangencijalnog razmaka (9.4.3(1)):",
                    "(9.4.3(1)) s_{t,max}=305 mm≤1,5d=306 mm (unutar 2d)",
                    "Najmanja površina jedne šipke:",
                    "(9.11) A_{sw,min}={0,08√{f_{ck}}}/{f_{yk}}{s_{r}s_{t}}/{1,5sinα+cosα}=26,7 mm^{2}≤78,5 mm^{2}",
                    // 48 x 78,54 mm2 x 190 mm x 7850 kg/m3 = 5,62 kg
                    "Heading2: 8.5 Specifikacija armature za proboj",
                    "TH: *Krakova [kom]* | *Moždanika na kraku* | *s0 [mm]* | *sr [mm]* | *Duljina kraka [mm]*",
                    "T: 16 | 3 | 100 | 150 | 405",
                    "TH: *Stavka* | *Količina*",
                    "T: Moždanici, promjer / visina | Ø10 / 190 mm",
                    "T: Ukupno moždanika | 48 kom",
                    "T: Masa (čelik 7850 kg/m³, samo tijelo šipke) | 5,62 kg",
                    "Heading1: 9. Zaključak", ZaglavljeProvjera,
                    "T: Rub stupa: vEd,0 / vRd,max | 2,466 | 4,224 | 0,58 | zadovoljava",
                    "T: Opseg u1: vEd,1 / kmax · vRd,c | 0,948 | 1,029 | 0,92 | zadovoljava",
                    "T: Opseg u1: vEd,1 / vRd,cs | 0,948 | 1,423 | 0,67 | zadovoljava",
                    "Najveća iskorištenost: η = 0,92 (vEd,1 / kmax · vRd,c).",
                    "*Usvojeno: *16 krakova × 3 opsega, Ø10, moždanici s glavama na krakovima, sr = 150 mm, "
                    "s0 = 100 mm.",
                    "Heading2: Napomene", NapomenaPriblizno}),
             OsnovaProracuna)},
      {"nema rasporeda", NemaRasporeda(), stNemaRasporeda,
       Spoji({"Heading1: 6. Provjera uz rub stupa",
              "(6.53) v_{Ed,0}={βV_{Ed}}/{u_{0}d}={1,150·1500000}/{1600·254,0}=4,245 MPa",
              "(6.6N) ν=0,6(1-{f_{ck}}/{250})=0,384",
              "(6.4.5(3)) v_{Rd,max}=0,40νf_{cd}=0,40·0,384·60,00=9,216 MPa",
              Zadovoljava6("4,245", "9,216", "0,46"),
              "Heading1: 7. Nosivost bez armature za proboj",
              "(6.38) v_{Ed,1}={βV_{Ed}}/{u_{1}d}={1,150·1500000}/{4792·254,0}=1,417 MPa",
              "(6.4.4(1)) k=min(1+√{{200}/{d}};2,0)=1,887",
              "(NA) C_{Rd,c}={0,18}/{γ_{c}}=0,120",
              "(6.3N) v_{min}=0,035k^{1,5}√{f_{ck}}=0,035·1,887^{1,5}·√{90}=0,861 MPa",
              "(6.47) v_{Rd,c}=max(C_{Rd,c}k(100ρ_{l}f_{ck})^{1/3};v_{min})+k_{1}σ_{cp}",
              "() C_{Rd,c}k(100ρ_{l}f_{ck})^{1/3}=0,120·1,887·(100·0,00634·90)^{1/3}=0,872 MPa",
              "() v_{Rd,c}=max(0,872;0,861)+0,10·0,00=0,872 MPa",
              Potrebna7("1,417", "0,872", "1,63"),
              KMax7("1,417", "≤", "2,00", "0,872", "1,743", "0,81")[0],
              KMax7("1,417", "≤", "2,00", "0,872", "1,743", "0,81")[1],
              "Heading1: 8. Armatura za proboj",
              "Heading2: 8.1 Vanjski kontrolni opseg",
              "(6.54) u_{out}={βV_{Ed}}/{v_{Rd,c}d}={1,150·1500000}/{0,872·254,0}=7791 mm",
              "Udaljenost vanjskog opsega od lica stupa (iz geometrije opsega na slici 1): $r_{out}=985 mm$.",
              "Zadnji red armature smije biti najviše 1,5 d unutar vanjskog opsega (6.4.5(4)):",
              "(6.4.5(4)) r_{pot}≥r_{out}-1,5d=604 mm",
              "Heading2: 8.2 Razmaci",
              "Radijalni razmak i udaljenost prvog reda od lica stupa (9.4.3): ",
              "(9.4.3(1)) s_{r}=190 mm≤0,75d=191 mm",
              "(sl. 9.10) 0,3d=76≤s_{0}=125≤0,5d=127 mm",
              "Heading2: 8.3 Potrebna površina po opsegu",
              "(6.52) v_{Rd,cs}=0,75v_{Rd,c}+1,5{d}/{s_{r}}A_{sw}f_{ywd,ef}{1}/{u_{1}d}sinα≥v_{Ed,1}",
              "() A_{sw,pot}={(v_{Ed,1}-0,75v_{Rd,c})s_{r}u_{1}}/{1,5f_{ywd,ef}}="
              "{(1,417-0,75·0,872)·190·4792}/{1,5·313,5}=1478 mm^{2}",
              "*Nije pronađen raspored koji zadovoljava uvjete iz 9.4.3. *Povećajte promjer armature ili smanjite "
              "radijalni razmak.",
              "Heading1: 9. Zaključak", ZaglavljeProvjera,
              "T: Rub stupa: vEd,0 / vRd,max | 4,245 | 9,216 | 0,46 | zadovoljava",
              "T: Opseg u1: vEd,1 / kmax · vRd,c | 1,417 | 1,743 | 0,81 | zadovoljava",
              "T: Opseg u1: vEd,1 / vRd,c | 1,417 | 0,872 | 1,63 | nije riješeno",
              "*NE ZADOVOLJAVA: Nije pronađen raspored armature koji zadovoljava 9.4.3.*",
              "Heading2: Napomene", NapomenaPriblizno,
              "- Nije pronađen raspored krakova koji zadovoljava uvjete 9.4.3. Povećajte promjer armature ili "
              "smanjite radijalni razmak."},
             OsnovaProracuna)},
  };
}

// Runs each outcome through the engine and compares the whole rendered body line for line, so any
// added, dropped or reordered line fails.
TEST(PoglavljaProvjera, CetiriIshodaIzProracuna) {
  for (const TIshod& s : Ishodi()) {
    // Names the failing case, since the loop body is shared.
    SCOPED_TRACE(s.Ime);
    const TRez Rez = Izracunaj(s.Ulaz);
    // ASSERT ends the whole test, not just this case, so later cases are skipped once the engine
    // fails or reaches another state; Greske is printed to show why.
    ASSERT_TRUE(Rez.Izracunato) << Rez.Greske;
    ASSERT_EQ(Rez.Stanje, s.Stanje);
    EXPECT_EQ(zvg::Citaj(Sve(s.Ulaz, Rez)), s.Retci);
    // Only these two states have a reinforcement chapter: the found layout and the no-layout case
    // both show the required area.
    EXPECT_EQ(ImaPoglavljeArmatura(Rez), s.Stanje == stPotrebna || s.Stanje == stNemaRasporeda);
  }
}

// Outcomes new to 6.4.5(1) and 9.3.2(1), and the stud clearance note.
TEST(PoglavljaProvjera, KMaxPretankaPlocaIRazmakMozdanika) {
  // Matches whole lines only, so a partial text never counts.
  auto Ima = [](const TRetci& r, const std::string& Redak) {
    return std::find(r.begin(), r.end(), Redak) != r.end();
  };
  TUlaz Ulaz = Primjer();
  // 1,30·0,686 = 0,891 is below vEd,1 = 0,948 (η 1,06), so the section fails at u1 and no
  // reinforcement chapter is written.
  Ulaz.kMax = 1.3;
  TRez Rez = Izracunaj(Ulaz);
  ASSERT_EQ(Rez.Stanje, stPrekoracenKMax);
  TRetci r = zvg::Citaj(Sve(Ulaz, Rez));
  EXPECT_FALSE(Ima(r, "Heading1: 8. Armatura za proboj"));
  // Only the comparison line of KMax7, element 1, is looked for.
  EXPECT_TRUE(Ima(r, KMax7("0,948", ">", "1,30", "0,686", "0,891", "1,06")[1]));
  EXPECT_TRUE(Ima(r, "T: Opseg u1: vEd,1 / kmax · vRd,c | 0,948 | 0,891 | 1,06 | NE ZADOVOLJAVA"));
  EXPECT_TRUE(Ima(r, "*Presjek ne zadovoljava na kontrolnom opsegu u1: vEd,1 je veće od kmax · vRd,c "
                     "(6.4.5(1)); armatura za proboj ne može riješiti ovu provjeru.*"));

  Ulaz = Primjer();
  // A 199 mm slab under 400 kN sets PretankaPloca; chapter 8 then gives the 9.3.2(1) thickness
  // message and the conclusion fails.
  Ulaz.h = 199;
  Ulaz.VEd = 400;
  Rez = Izracunaj(Ulaz);
  ASSERT_TRUE(Rez.PretankaPloca);
  r = zvg::Citaj(Sve(Ulaz, Rez));
  EXPECT_TRUE(Ima(r, "*Ploča s armaturom za proboj mora biti debljine najmanje 200 mm (9.3.2(1)). *"
                     "Povećajte debljinu ploče."));
  EXPECT_TRUE(Ima(r, "*NE ZADOVOLJAVA: Ploča tanja od 200 mm ne smije imati armaturu za proboj "
                     "(9.3.2(1)).*"));
  // No adopted layout table is written for a slab that is too thin.
  EXPECT_FALSE(Ima(r, "Heading2: 8.4 Odabrani raspored"));

  // the vmin factor as entered
  Ulaz = Primjer();
  // The entered factor replaces 0,035: 0,050·1,990^1,5·√30 = 0,050·2,807·5,477 = 0,769.
  Ulaz.vMinKoef = 0.05;
  EXPECT_TRUE(Ima(Citaj(PoglavljeNosivost, Ulaz, Izracunaj(Ulaz)),
                  "(6.3N) v_{min}=0,050k^{1,5}√{f_{ck}}=0,050·1,990^{1,5}·√{30}=0,769 MPa"));

  // Ø20: no layout whose heads clash is adopted; the corner rails start farther
  // out and the conclusion's notes say why
  Ulaz = Primjer();
  // Ø20 heads need 3·20 + 10 = 70 mm clearance, so the four corner rails start farther out; the
  // loop below checks that no line speaks of heads touching.
  Ulaz.fiSw = 20;
  r = zvg::Citaj(Sve(Ulaz, Izracunaj(Ulaz)));
  EXPECT_TRUE(Ima(r, "- Krakovi uz kutove stupa (4 kraka) počinju dalje od stupa (9.4.3): glava njihova "
                     "prvog moždanika bila bi bliže glavi susjednog kraka od 3 Ø + 10 mm = 70 mm."));
  // Each line is checked on its own so the offending line is shown in the message.
  for (const std::string& Redak : r) EXPECT_EQ(Redak.find("glave mogle dodirivati"), std::string::npos) << Redak;
}

// Rows beyond 2d (circular column, rows up to 550 mm) add the second tangential check.
TEST(PoglavljaProvjera, DrugiTangencijalniRedSamoIzvan2d) {
  TUlaz Ulaz = Primjer();
  Ulaz.Oblik = obOkrugli;
  Ulaz.kMax = 2.0;
  const TRez Rez = Izracunaj(Ulaz);
  ASSERT_EQ(Rez.Stanje, stPotrebna);
  ASSERT_GT(Rez.stOut, 0);
  const TRetci r = Citaj(PoglavljeArmatura, Ulaz, Rez);
  const TRetci Ocekivano = {"Provjera tangencijalnog razmaka (9.4.3(1)):",
                            "(9.4.3(1)) s_{t,max}=290 mm≤1,5d=306 mm (unutar 2d)",
                            "(9.4.3(1)) s_{t,max}=362 mm≤2,0d=408 mm (izvan 2d)",
                            "Najmanja površina jedne šipke:"};
  // stOut > 0 guards the precondition for the second tangential row; std::search then requires the
  // four lines to be consecutive and in this order.
  EXPECT_NE(std::search(r.begin(), r.end(), Ocekivano.begin(), Ocekivano.end()), r.end());
}

// Hand-set records around the verdicts: equality passes, anything above fails.
TRez Presude(double vEd0, double vRdMax, double vEd1, double vRdc, double vRdcs, TStanje Stanje) {
  // Fills only the values the verdicts read; kMaxVRdc is set to 1,5·vRdc to match the 1,50 that
  // KMax7 prints.
  TRez Rez;
  Rez.Stanje = Stanje;
  Rez.vEd0 = vEd0;
  Rez.vRdMax = vRdMax;
  Rez.vEd1 = vEd1;
  Rez.vRdc = vRdc;
  Rez.vRdcs = vRdcs;
  Rez.kMaxVRdc = 1.5 * vRdc;
  return Rez;
}

TEST(PoglavljaProvjera, JednakostZadovoljava) {
  const TUlaz Ulaz = Primjer();
  // Equal sides give η 1,00 and pass in both chapter 6 and chapter 7.
  const TRez Jednako = Presude(4.224, 4.224, 0.686, 0.686, 0, stNijePotrebna);
  const TRetci r = Citaj(PoglavljeNosivost, Ulaz, Jednako);
  // Element 4 of chapter 6 is its verdict, after the heading and three formulas.
  EXPECT_EQ(r.at(4), Zadovoljava6("4,224", "4,224", "1,00"));
  EXPECT_EQ(r.back(), NijePotrebna7("0,686", "0,686", "1,00"));
  const TRetci z = Citaj(PoglavljeZakljucak, Ulaz, Jednako);
  // The conclusion's edge row repeats the pass.
  EXPECT_EQ(z.at(2), "T: Rub stupa: vEd,0 / vRd,max | 4,224 | 4,224 | 1,00 | zadovoljava");

  // Differences below the printed decimals still decide.
  const TRez Vise = Presude(4.2240001, 4.224, 0.6860001, 0.686, 0, stPotrebna);
  const TRetci v = Citaj(PoglavljeNosivost, Ulaz, Vise);
  // 4.2240001 prints as 4,224 but still fails, so the comparison uses the unrounded values.
  EXPECT_EQ(v.at(4), NeZadovoljava6("4,224", "1,00"));
  // With stPotrebna the two kmax lines follow, so the chapter 7 verdict is third from the end.
  EXPECT_EQ(v.at(v.size() - 3), Potrebna7("0,686", "0,686", "1,00"));
  EXPECT_EQ(Citaj(PoglavljeZakljucak, Ulaz, Vise).at(2),
            "T: Rub stupa: vEd,0 / vRd,max | 4,224 | 4,224 | 1,00 | NE ZADOVOLJAVA");

  // The vRd,cs row is the fifth conclusion line in stPotrebna; equality passes.
  EXPECT_EQ(Citaj(PoglavljeZakljucak, Ulaz, Presude(1, 2, 1.2, 0.8, 1.2, stPotrebna)).at(4),
            "T: Opseg u1: vEd,1 / vRd,cs | 1,200 | 1,200 | 1,00 | zadovoljava");
  // 1.2000001 against the same vRd,cs fails though both print 1,200.
  EXPECT_EQ(Citaj(PoglavljeZakljucak, Ulaz, Presude(1, 2, 1.2000001, 0.8, 1.2, stPotrebna)).at(4),
            "T: Opseg u1: vEd,1 / vRd,cs | 1,200 | 1,200 | 1,00 | NE ZADOVOLJAVA");

  // vEd,1 equal to kmax vRd,c = 1.5 * 0.8 passes; above it fails
  for (const double vEd1 : {1.2, 1.2000001}) {
    const TRez Rez = Presude(1, 2, vEd1, 0.8, 1.3, stPotrebna);
    // The expected sign is derived with the same > test on the stored product, so it follows
    // whatever 1.5 * 0.8 rounds to rather than assuming it.
    const bool Prolazi = !(vEd1 > Rez.kMaxVRdc);
    const TRetci n = Citaj(PoglavljeNosivost, Ulaz, Rez);
    // Chapter 7 ends with the kmax limit line and its comparison.
    EXPECT_EQ(TRetci(n.end() - 2, n.end()),
              KMax7("1,200", Prolazi ? "≤" : ">", "1,50", "0,800", "1,200", "1,00"));
    EXPECT_EQ(Citaj(PoglavljeZakljucak, Ulaz, Rez).at(3),
              std::string("T: Opseg u1: vEd,1 / kmax · vRd,c | 1,200 | 1,200 | 1,00 | ") +
                  (Prolazi ? "zadovoljava" : "NE ZADOVOLJAVA"));
  }
}

// The verdict paragraphs in full: inline math, then a plain or a bold run.
TEST(PoglavljaProvjera, PresudeZapis) {
  // P is the run in the sty p style, and S builds the v with a subscript in that style, as the
  // report writes vEd and vRd.
  const auto P = [](const std::string& t) {
    return "<m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><m:t xml:space=\"preserve\">" + t + "</m:t></m:r>";
  };
  const auto S = [&](const std::string& i) {
    return "<m:sSub><m:e><m:r><m:t xml:space=\"preserve\">v</m:t></m:r></m:e><m:sub>" + P(i) +
           "</m:sub></m:sSub>";
  };
  const std::string Ch6 = zvg::Izgradi([] {
    // vEd,0 = 4.3 over 4,224 gives η 4.3/4.224 = 1,018, printed 1,02, and a failing verdict;
    // chapter 7 still passes at equality.
    PoglavljeNosivost(Primjer(), Presude(4.3, 4.224, 0.686, 0.686, 0, stPrekoracenVRdMax));
  });
  // both sides and the utilisation in (η = ...)
  const auto Usporedba = [&](const std::string& Lijevo, const std::string& vEd, const std::string& Znak,
                             const std::string& Desno, const std::string& vRd, const std::string& Eta) {
    // The markup behind the reader's $...$ form: each value and sign in its own run, the relation
    // as a character reference, and the utilisation group inside an m:d bracket.
    return S(Lijevo) + P("=") + P(vEd) + P(" MPa") + P(Znak) + S(Desno) + P("=") + P(vRd) + P(" MPa ") +
           "<m:d><m:e><m:r><m:t xml:space=\"preserve\">&#951;</m:t></m:r>" + P("=") + P(Eta) +
           "</m:e></m:d>";
  };
  // A failing verdict's text follows the math as a bold run with w:b; the passing one below is a
  // plain run.
  EXPECT_NE(Ch6.find("<w:p><m:oMath>" + Usporedba("Ed,0", "4,300", "&#62;", "Rd,max", "4,224", "1,02") +
                     "</m:oMath><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\"> - NE ZADOVOLJAVA. "
                     "Potrebno je povećati debljinu ploče, razred betona ili dimenzije stupa.</w:t></w:r></w:p>"),
            std::string::npos);
  EXPECT_NE(Ch6.find("<w:p><m:oMath>" + Usporedba("Ed,1", "0,686", "&#8804;", "Rd,c", "0,686", "1,00") +
                     "</m:oMath><w:r><w:t xml:space=\"preserve\"> - armatura za proboj nije potrebna.</w:t>"
                     "</w:r></w:p>"),
            std::string::npos);
}

TEST(PoglavljaProvjera, RedoviIzPrimjera) {
  TUlaz Ulaz = Primjer();
  TRez Rez;
  Rez.Stanje = stPotrebna;
  Rez.beta = 1.15;
  Rez.VEdN = 450000;
  Rez.u1 = 4542;
  Rez.d = 250;
  // vEd,1 = 1,15·450000/(4542·250) = 517500/1135500 = 0,456; the printed d and u1 come from the
  // result record, not from Ulaz.
  Rez.vEd1 = 1.15 * 450000 / (4542 * 250.0);
  Rez.rOut = 1100.4;
  EXPECT_EQ(Citaj(PoglavljeNosivost, Ulaz, Rez).at(6),
            "(6.38) v_{Ed,1}={βV_{Ed}}/{u_{1}d}={1,150·450000}/{4542·250,0}=0,456 MPa");
  // rpot = rOut - 1,5d = 1100,4 - 375 = 725,4, printed 725.
  EXPECT_EQ(Citaj(PoglavljeArmatura, Ulaz, Rez).at(5), "(6.4.5(4)) r_{pot}≥r_{out}-1,5d=725 mm");
}

// 12 rails with 3 rows, Ø10 headed studs, sr = 180, s0 = 100.
TEST(PoglavljaProvjera, DvanaestKrakovaTriReda) {
  const TUlaz Ulaz = Primjer();
  TRez Rez;
  Rez.Stanje = stPotrebna;
  Rez.BrojKrakova = 12;
  Rez.BrojOpsega = 3;
  Rez.sr = 180;
  Rez.s0 = 100;
  Rez.rZadnji = 460;
  Rez.Asw1 = 78.5398;
  const TRetci a = Citaj(PoglavljeArmatura, Ulaz, Rez);
  // 12 rails × 3 rows gives 36 bars.
  const TRetci Tablica = {"T: Broj radijalnih krakova | 12", "T: Broj opsega (redova) na svakom kraku | 3",
                          "T: Ukupno šipki | 36 kom"};
  EXPECT_NE(std::search(a.begin(), a.end(), Tablica.begin(), Tablica.end()), a.end());
  const TRetci z = Citaj(PoglavljeZakljucak, Ulaz, Rez);
  EXPECT_EQ(z.at(5),
            "*Usvojeno: *12 krakova × 3 opsega, Ø10, moždanici s glavama na krakovima, sr = 180 mm, s0 = 100 mm.");
  // Only the input changes: the diameter and reinforcement type in the adopted sentence come from
  // Ulaz, the counts and spacings from Rez.
  TUlaz Vilice = Ulaz;
  Vilice.VrstaArmature = vaVilice;
  Vilice.fiSw = 12;
  EXPECT_EQ(Citaj(PoglavljeZakljucak, Vilice, Rez).at(5),
            "*Usvojeno: *12 krakova × 3 opsega, Ø12, vertikalne vilice, sr = 180 mm, s0 = 100 mm.");
}

// Each of \r\n, \r or \n ends one line; a single final break adds no empty line, while breaks in a
// row keep the empty line between them. So \n\r counts as two breaks, giving a and one empty line.
TEST(PoglavljaProvjera, RetciNapomena) {
  const struct {
    std::string Tekst;
    TRetci Retci;
  } Slucajevi[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\nb\r", {"a", "", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"a\n\r", {"a", ""}},
  };
  for (const auto& s : Slucajevi) EXPECT_EQ(RazdvojiRetke(s.Tekst), s.Retci) << s.Tekst;
}

TEST(PoglavljaProvjera, NapomeneUZakljucku) {
  const TUlaz Ulaz = Primjer();
  TRez Rez;
  // Each note line is prefixed with - and kept as written, & and < included; the blank line
  // becomes a bare - and the trailing CRLF adds nothing.
  Rez.Napomene = "Prva & <druga>\r\n\r\nTreća\r\n";
  const TRetci z = Citaj(PoglavljeZakljucak, Ulaz, Rez);
  const TRetci Kraj = {"Armatura za proboj nije potrebna.", "Heading2: Napomene", "- Prva & <druga>", "- ",
                       "- Treća"};
  ASSERT_GE(z.size(), Kraj.size() + OsnovaProracuna.size());
  // The notes are the lines just before the basis-of-design block.
  EXPECT_EQ(TRetci(z.end() - static_cast<long>(Kraj.size() + OsnovaProracuna.size()),
                   z.end() - static_cast<long>(OsnovaProracuna.size())),
            Kraj);

  // No notes: the basis of design follows the outcome sentence directly.
  Rez.Napomene.clear();
  // Without notes no Napomene heading is written here at all.
  const TRetci Bez = Citaj(PoglavljeZakljucak, Ulaz, Rez);
  EXPECT_EQ(TRetci(Bez.begin() + 5, Bez.end()),
            Spoji({"Armatura za proboj nije potrebna."}, OsnovaProracuna));
}

// A state outside those the engine gives: the checks the values give, no outcome sentence.
TEST(PoglavljaProvjera, NepoznatoStanje) {
  TRez Rez;
  // 7 is outside the named states; rows still come from the values, where 0 ≤ 0 passes, and no
  // outcome sentence precedes the basis of design at element 5.
  Rez.Stanje = static_cast<TStanje>(7);
  const TRetci z = Citaj(PoglavljeZakljucak, Primjer(), Rez);
  // The conclusion keeps the number 8 for an unknown state.
  EXPECT_EQ(z.at(0), "Heading1: 8. Zaključak");
  EXPECT_EQ(z.at(2), "T: Rub stupa: vEd,0 / vRd,max | 0,000 | 0,000 | 0,00 | zadovoljava");
  EXPECT_EQ(z.at(5), OsnovaProracuna[0]);
}

TEST(PoglavljaProvjera, SviIshodiValjaniPremaShemi) {
  std::string Tijela;
  // All bodies, including the circular column and notes with & and <, are joined into one fragment
  // and checked once.
  for (const TIshod& s : Ishodi()) Tijela += Sve(s.Ulaz, Izracunaj(s.Ulaz));
  TUlaz Okrugli = Primjer();
  Okrugli.Oblik = obOkrugli;
  Tijela += Sve(Okrugli, Izracunaj(Okrugli));
  TRez Napomene = Izracunaj(Primjer());
  Napomene.Napomene = "a & b\r\n\r\nc < d\n";
  Tijela += Sve(Primjer(), Napomene);
  ZV_OCEKUJ_VALJAN_FRAGMENT(Tijela);
}

}  // namespace
