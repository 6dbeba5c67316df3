/*
 * Builds the pad-footing chapters of the calculation report by appending headings, tables, text
 * and formula rows to the shared body through the report helpers. PoglavljaTemelja calls the
 * chapters in printed order: input, combinations, strengths, height, net soil pressure, critical
 * perimeter, column face, one-way shear, conclusion, then the two drawings. The chapters format
 * values already stored in TUlaz and TRez. The few values derived here, such as the eccentricity
 * sum or B/2, are only printed. Chapter numbers are literal heading text, so reordering the calls
 * does not renumber them.
 */
#include "report/poglavlja_temelja.h"

#include <string>
#include <utility>

#include "engine/tekst/format_broj.h"
#include "engine/provjera.h"
#include "report/izvjestaj_stupa.h"
#include "report/kombinacije.h"
#include "report/omml.h"
#include "report/poglavlja_provjera.h"
#include "report/poglavlja_ulaz.h"
#include "report/redovi_sazetka.h"
#include "report/sazetak.h"
#include "report/sazetak_temelja.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"
#include "drawing/temelj_tlocrt.h"
#include "engine/provjera.h"

namespace {

const char* const Puta = "&#183;";
const char* const Promjer = "&#216;";

// Short local names keep the long formula expressions readable. Broj fixes how many decimals each
// printed value gets.
std::string P(const std::string& Tekst) { return MRunP(Tekst); }
std::string Broj(double Vrijednost, int Decimala) { return FormatBroj(Vrijednost, Decimala); }

// One plain (non-header) row of four text cells: label and value for the column on the left, label
// and value for the footing on the right. Header rows pass true instead.
void Red(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
  TablicaRed({WRun(a), WRun(b), WRun(c), WRun(d)}, false);
}

}  // namespace

void PoglavljeUlazTemelja(const TUlaz& U) {
  WNaslov1("1. Ulazni podaci");
  // Formats a bar layout as the diameter sign, then diameter and spacing in whole mm. For example,
  // Fi 12 and s 150 give 12/150 after the sign.
  const auto sipke = [](double Fi, double s) { return std::string(Promjer) + Broj(Fi, 0) + "/" + Broj(s, 0); };
  // The four widths sum to 9070 twips, the same total as the conclusion table.
  TablicaPocetak({2735, 1800, 2735, 1800});
  TablicaRed({WRunB("Stup"), WRun(""), WRunB("Temelj samac"), WRun("")}, true);
  // Only rectangular columns list cx and cy. Every other shape shows D, with an empty left pair,
  // so both branches give three rows.
  if (U.Oblik == obPravokutni) {
    Red("Oblik presjeka", OblikTekst(U), "Bx × By [mm]", Broj(U.Bx, 0) + " × " + Broj(U.By, 0));
    Red("cx [mm]", Broj(U.cx, 0), "Debljina h [mm]", Broj(U.h, 0));
    Red("cy [mm]", Broj(U.cy, 0), "Zaštitni sloj c [mm]", Broj(U.c, 0));
  } else {
    Red("Oblik presjeka", OblikTekst(U), "Bx × By [mm]", Broj(U.Bx, 0) + " × " + Broj(U.By, 0));
    Red("Promjer D [mm]", Broj(U.D, 0), "Debljina h [mm]", Broj(U.h, 0));
    Red("", "", "Zaštitni sloj c [mm]", Broj(U.c, 0));
  }
  // The position is fixed text; the assumptions in the conclusion also state a centric column.
  Red("Položaj", "centrično na temelju", "Donja armatura x (donji sloj)", sipke(U.fix, U.sx));
  Red("", "", "Donja armatura y", sipke(U.fiy, U.sy));
  TablicaKraj();

  TablicaPocetak({2735, 1800, 2735, 1800});
  TablicaRed({WRunB("Materijali i koeficijenti"), WRun(""), WRunB("Opterećenje"), WRun("")}, true);
  Red("fck [MPa]", Broj(U.fck, 0), "VEd [kN]", Broj(U.VEd, 1));
  // The moment labels tie Mx to the eccentricity in x, matching ex = Mx/VEd printed in chapter 4.
  Red("&#947;c / &#945;cc", Broj(U.gamaC, 2) + " / " + Broj(U.alfaCC, 2), "Mx [kNm] (ekscentricitet u smjeru x)",
      Broj(U.Mx, 1));
  Red("CRd,c = koef. / &#947;c", Broj(U.CRdcKoef, 2) + " / &#947;c", "My [kNm] (ekscentricitet u smjeru y)",
      Broj(U.My, 1));
  Red("koef. vRd,max / koef. vmin", Broj(U.vRdMaxKoef, 2) + " / " + Broj(U.vMinKoef, 3), "", "");
  TablicaKraj();
}

namespace {

// Reuses the slab's formula helpers. FormuleKVMin prints the base resistance before the 2d/a
// increase, which chapter 5 applies.
void PoglavljeCvrstoceTemelja(const TUlaz& U, const TRez& R) {
  WNaslov1("2. Proračunske čvrstoće i nosivost betona");
  FormulaFcd(U, R);
  FormuleVRdMax(U, R);
  WTekst("Nosivost betona bez armature za proboj (osnovna vrijednost, prije povećanja 2d/a):");
  FormuleKVMin(U, R);
}

void PoglavljeTlak(const TUlaz& U, const TRez& R) {
  WNaslov1("4. Neto tlak tla");
  WTekst("Vlastita težina temelja i tla iznad njega preuzima se vlastitim tlakom tla, pa se za proboj uzima "
         "samo tlak od proračunskih djelovanja stupa.");
  // sigma = VEd/(Bx·By), with the mm dimensions divided by 1000. For example, 1000 kN on 2000 ×
  // 2500 mm gives 1000/(2.000·2.500) = 200.0 kPa. The result shown is the stored
  // R.Temelj.sigmaTla.
  FormulaRed(MRun("&#963;") + P("=") + MRazlomak(MSimbol("V", "Ed"), MSimbol("B", "x") + MSimbol("B", "y")) +
                 P("=") + MRazlomak(MBroj(U.VEd, 1) + P(" kN"), MBroj(U.Bx / 1000, 3) + P(Puta) +
                                                                      MBroj(U.By / 1000, 3) + P(" m²")) +
                 P("=") + MBroj(R.Temelj.sigmaTla, 1) + P(" kPa"),
             "");
  // Absolute values are taken by sign test. For example, ex = 200 mm on Bx = 2000 with ey = 0
  // gives 0.100, which is printed against the fixed 1/6.
  const double jezgra = (R.ex < 0 ? -R.ex : R.ex) / U.Bx + (R.ey < 0 ? -R.ey : R.ey) / U.By;
  FormulaRed(MSimbol("e", "x") + P("=") + MRazlomak(MSimbol("M", "x"), MSimbol("V", "Ed")) + P("=") +
                 MBroj(R.ex, 0) + P(" mm,   ") + MSimbol("e", "y") + P("=") +
                 MRazlomak(MSimbol("M", "y"), MSimbol("V", "Ed")) + P("=") + MBroj(R.ey, 0) + P(" mm"),
             "");
  FormulaRed(MRazlomak(P("&#8739;") + MSimbol("e", "x") + P("&#8739;"), MSimbol("B", "x")) + P("+") +
                 MRazlomak(P("&#8739;") + MSimbol("e", "y") + P("&#8739;"), MSimbol("B", "y")) + P("=") + MBroj(jezgra, 3) +
                 P("&#8804;") + MRazlomak(MBroj(1, 0), MBroj(6, 0)),
             "");
  WTekst("Rezultanta je u jezgri presjeka: temelj je cijelom površinom u kontaktu s tlom. Linearni dio tlaka "
         "od momenata ne mijenja silu unutar opsega simetričnog oko stupa.");
}

// vEd,0 = beta·VEd/(u0·d), with VEd in N. All values shown come from R.
void PoglavljeRubStupaTemelja(const TUlaz& U, const TRez& R) {
  WNaslov1("6. Provjera uz rub stupa");
  WTekst("Sila VEd se ne reducira; " + std::string("&#946;") + " je onaj kritičnog opsega.");
  FormulaU0(U, R);
  FormulaRed(MSimbol("v", "Ed,0") + P("=") +
                 MRazlomak(MRun("&#946;") + MSimbol("V", "Ed"), MSimbol("u", "0") + MRun("d")) + P("=") +
                 MRazlomak(MBroj(R.beta, 3) + P(Puta) + MBroj(R.VEdN, 0), MBroj(R.u0, 0) + P(Puta) + MBroj(R.d, 1)) +
                 P("=") + MBroj(R.vEd0, 3) + P(" MPa"),
             "6.53");
  const std::string presuda = MOMath(Usporedba(MSimbol("v", "Ed,0"), R.vEd0, MSimbol("v", "Rd,max"), R.vRdMax));
  // The wording follows R.vEd0 > R.vRdMax, so equality reads as satisfied. The verdict text joins
  // the inline equation in one paragraph.
  WOdlomak(presuda + (R.vEd0 > R.vRdMax ? WRunB(" - NE ZADOVOLJAVA.") : WRun(" - zadovoljava.")), "");
}

// 7. One-way shear of the footing on the sections at d from the column faces.
void PoglavljePosmik(const TUlaz& U, const TRez& R) {
  const TRezTemelja& t = R.Temelj;
  WNaslov1("7. Posmik temelja na udaljenosti d od lica stupa");
  WTekst("Temelj se provjerava i kao konzola: presjek na udaljenosti d od lica stupa preko cijele širine "
         "temelja nosi neto tlak tla izvan njega (6.2.2), na strani na koju momenti povećavaju tlak. "
         "Nosivost vRd,c i vmin jednake su kao za proboj (poglavlje 5), bez povećanja za opterećenje blizu "
         "ležaja.");
  // A circular column has width D in both directions (see the two calls at the end).
  const bool okrugli = U.Oblik == obOkrugli;
  // Writes one direction. os is the axis normal to the section and drugaOs names the width across
  // it. B is the footing length along os, c the column size along it, and e the eccentricity in
  // that direction.
  const auto smjer = [&](const TPosmikTemelja& p, const char* os, const char* drugaOs, double B, double c,
                         double e) {
    const std::string Bs = MSimbol("B", os), bs = MSimbol("B", drugaOs);
    WNaslov2(std::string("Presjek okomit na os ") + os);
    // The negated test also catches NaN. l ≤ 0 means the section lies outside the footing. For
    // example, B = 1200, c = 400, d = 450 gives 600 − 200 − 450 = −50, so nothing is checked.
    if (!(p.l > 0)) {
      WTekst(std::string("Presjek na udaljenosti d od lica stupa leži izvan temelja (") + os +
             "): nema posmika za provjeru.");
      return;
    }
    const std::string cs = okrugli ? MRun("D") : MSimbol("c", os);
    // Example: Bx = 2000, cx = 400, d = 450 gives 1000 − 200 − 450 = 350 mm.
    FormulaRed(MRun("l") + P("=") + MRazlomak(Bs, MBroj(2, 0)) + P("-") + MRazlomak(cs, MBroj(2, 0)) + P("-") +
                   MRun("d") + P("=") + MBroj(B / 2, 1) + P("-") + MBroj(c / 2, 1) + P("-") + MBroj(R.d, 1) +
                   P("=") + MBroj(p.l, 1) + P(" mm"),
               "");
    // Written only with eccentricity. It gives the linear pressure at the strip's centroid, B/2 −
    // l/2 from the centre. For example, sigma 200, e 200, B 2000, l 350: 12·200·825/2000² = 0.495,
    // so 200·1.495 = 299.0 kPa. The final value shown is p.sigma.
    if (e != 0)
      FormulaRed(MSimbol("&#963;", "sr") + P("=") + MRun("&#963;") +
                     MZagrade(MBroj(1, 0) + P("+") + MBroj(12, 0) +
                              MRazlomak(P("&#8739;") + MSimbol("e", os) + P("&#8739;") +
                                            MZagrade(MRazlomak(Bs, MBroj(2, 0)) + P("-") +
                                                     MRazlomak(MRun("l"), MBroj(2, 0))),
                                        MSup(Bs, MBroj(2, 0)))) +
                     P("=") + MBroj(t.sigmaTla, 1) + P(Puta) +
                     MZagrade(MBroj(1, 0) + P("+") + MBroj(12, 0) + P(Puta) +
                              MRazlomak(MBroj(e < 0 ? -e : e, 0) + P(Puta) + MBroj(B / 2 - p.l / 2, 1),
                                        MSup(MBroj(B, 0), MBroj(2, 0)))) +
                     P("=") + MBroj(p.sigma, 1) + P(" kPa"),
                 "");
    // Picks the symbol that matches whether the previous line was written.
    const std::string sigma = e != 0 ? MSimbol("&#963;", "sr") : MRun("&#963;");
    // kPa·m² gives kN. For example, 299.0 · 2.500 · 0.350 = 261.6 kN, where p.b is the width
    // across the section.
    FormulaRed(MSimbol("V", "Ed") + P("=") + sigma + bs + MRun("l") + P("=") + MBroj(p.sigma, 1) + P(" kPa") +
                   P(Puta) + MBroj(p.b / 1000, 3) + P(Puta) + MBroj(p.l / 1000, 3) + P(" m²") + P("=") +
                   MBroj(p.VEd, 1) + P(" kN"),
               "");
    // VEd times 1000 gives N, and N/mm² gives MPa. For example, 261625/(2500·450) = 0.233 MPa.
    FormulaRed(MSimbol("v", "Ed") + P("=") + MRazlomak(MSimbol("V", "Ed"), bs + MRun("d")) + P("=") +
                   MRazlomak(MBroj(p.VEd * 1000, 0), MBroj(p.b, 0) + P(Puta) + MBroj(R.d, 1)) + P("=") +
                   MBroj(p.vEd, 3) + P(" MPa"),
               "6.2.2");
    // Compares against R.vRdc, the base value without the 2d/a increase. The wording follows the
    // stored p.Eta rather than the two printed numbers.
    const std::string presuda = MOMath(Usporedba(MSimbol("v", "Ed"), p.vEd, MSimbol("v", "Rd,c"), R.vRdc));
    WOdlomak(presuda + (p.Eta > 1 ? WRunB(" - NE ZADOVOLJAVA.") : WRun(" - zadovoljava.")), "");
  };
  // x first, then y, each with its own stored result and eccentricity.
  smjer(t.PosmikX, "x", "y", U.Bx, okrugli ? U.D : U.cx, R.ex);
  smjer(t.PosmikY, "y", "x", U.By, okrugli ? U.D : U.cy, R.ey);
}

void PoglavljeZakljucakTemelja(const TRez& R) {
  WNaslov1("8. Zaključak");
  // Five columns summing to 9070 twips, as in the input tables.
  TablicaPocetak({3200, 1500, 1450, 700, 2220});
  TablicaRed({WRunB("Provjera"), WRunB("Djelovanje [MPa]"), WRunB("Nosivost [MPa]"), WRunB("&#951;"),
              WRunB("Rezultat")},
             true);
  // every check the footing's result carries, as the engine judged it
  for (const TProvjera& p : ProvjereRezultata(R))
    TablicaRed({WRun(p.Mjesto + ": " + p.Omjer), WRun(Broj(p.vEd, 3)), WRun(Broj(p.vRd, 3)),
                WRun(EtaTekst(EtaProvjere(p))), WRun(OcjenaTekst(p.Zadovoljava))},
               false);
  TablicaKraj();
  // The governing check's eta goes through the same EtaTekst as the table rows, so both show
  // identical text.
  const TProvjera m = MjerodavnaProvjeraRezultata(R);
  WTekst("Najveća iskorištenost: &#951; = " + EtaTekst(EtaProvjere(m)) + " – " + m.Mjesto + ": " + m.Omjer +
         ".");
  WOdlomak(WRunB(IshodTemelja(R)), "");
  for (const std::string& red : OstaliNeuspjesi(R)) WTekst(red);
  // The thickness that would satisfy is written only when R.Stanje differs from stNijePotrebna.
  if (R.Stanje != stNijePotrebna) WOdlomak(WRunB(PotrebnaDebljinaTekst(R) + "."), "");
  // The heading appears only with notes. Each line of the engine's notes becomes its own dash
  // paragraph.
  if (!R.Napomene.empty()) {
    WNaslov2("Napomene");
    for (const std::string& Redak : RazdvojiRetke(R.Napomene)) WTekst("- " + Redak);
  }
  WNaslov2("Osnova proračuna i pretpostavke");
  WTekst("Proračun proboja temelja samca prema HRN EN 1992-1-1, točke 6.4.2(2), 6.4.4(2) i 6.4.5(3), i "
         "posmika temelja prema točki 6.2.2. Vrijednosti nacionalno određenih parametara navedene su u "
         "poglavlju 1.");
  WTekst("Provjera obuhvaća: kontrolne opsege na udaljenosti a od lica stupa do 2d (odrezane rubovima "
         "temelja gdje izlaze izvan njega), redukciju sile za neto tlak tla unutar opsega, utjecaj momenata "
         "prema (6.51) bez redukcije momenta (za odrezani opseg moment tlaka tla izvan njega), provjeru uz "
         "rub stupa i posmik na udaljenosti d od lica stupa. Temelj se računa bez armature za proboj i "
         "posmik; ako ne zadovoljava, navodi se debljina s kojom zadovoljava uz istu armaturu i zaštitni "
         "sloj.");
  WTekst("Pretpostavke: stup je centričan, temelj je konstantne debljine i cijelom površinom u kontaktu s "
         "tlom, tlak tla je linearan, donja armatura je jednolika po cijeloj širini temelja.");
  WTekst("Proračun ne obuhvaća: savijanje temelja, sidrenje armature, nosivost i slijeganje tla te proboj "
         "ploče iznad stupa.");
}

}  // namespace

// Reuses the shared wording of the critical perimeter, then names the 2d perimeter.
std::string NatpisTlocrtaTemelja(const TRez& Rez) {
  return "Tlocrt temelja, kritični kontrolni opseg " + NatpisKriticnogOpsega(Rez) + " i opseg na 2d (mm)";
}

// The order of calls is the order of the report. The drawings always follow the conclusion.
void PoglavljaTemelja(const TUlaz& Ulaz, const TRez& Rez, const TSlikeStupa& Slike) {
  PoglavljeUlazTemelja(Ulaz);
  TablicaKombinacija(Rez);
  PoglavljeCvrstoceTemelja(Ulaz, Rez);
  PoglavljeVisina(Ulaz, Rez);
  PoglavljeTlak(Ulaz, Rez);
  PoglavljeKriticniOpseg(Ulaz, Rez);
  PoglavljeRubStupaTemelja(Ulaz, Rez);
  PoglavljePosmik(Ulaz, Rez);
  PoglavljeZakljucakTemelja(Rez);

  WNaslov1("Crteži");
  // plan and section on one page with their captions
  const TVelicineCrteza v = VelicineCrteza(Slike);
  WSlika(Slike.RelTlocrt, 1, Slike.W1, Slike.H1, NatpisTlocrtaTemelja(Rez), Slike.IdTlocrt, v.Tlocrt, true);
  WSlika(Slike.RelPresjek, 2, Slike.W2, Slike.H2, NatpisPresjekaTemelja(Ulaz), Slike.IdPresjek, v.Presjek);
}

// Either nonzero moment switches the wording. For example, Mx = 0 and My = 15 add "i momenata".
std::string NatpisPresjekaTemelja(const TUlaz& Ulaz) {
  const bool momenti = Ulaz.Mx != 0 || Ulaz.My != 0;
  return std::string("Presjek A-A temelja kroz stup i neto tlak tla") +
         (momenti ? " od VEd i momenata" : " od VEd") + " (mm)";
}
