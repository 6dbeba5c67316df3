#include "report/izvjestaj_projekta.h"

#include <utility>

#include "codec/vrijeme.h"
#include "engine/format_broj.h"
#include "engine/kombinacije.h"
#include "engine/poruke.h"
#include "report/izvjestaj_stupa.h"
#include "report/podaci_projekta.h"
#include "report/sazetak.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

bool Izracunat(const TStupIzvjestaja& s) {
  return s.Greska.empty() && s.Rez && s.Rez->Izracunato;
}

std::string Oznaka(const TStupIzvjestaja& s, std::size_t Redni) {
  if (!s.Ulaz->Oznaka.empty()) return s.Ulaz->Oznaka;
  std::string t = "#";  // appended, not operator+: GCC 12 -Wrestrict false positive
  return t += std::to_string(Redni);
}

// "pravokutni 400 x 400, unutarnji", "okrugli D 450, rubni".
std::string OblikIPolozaj(const TUlaz& u) {
  std::string t = OblikTekst(u) + " ";
  t += u.Oblik == obPravokutni ? FormatBroj(u.cx, 0) + " x " + FormatBroj(u.cy, 0)
                               : "D " + FormatBroj(u.D, 0);
  static const char* const Polozaji[] = {"unutarnji", "rubni", "kutni"};
  return t + ", " + (u.Polozaj <= poKutni ? Polozaji[u.Polozaj] : "?");
}

// A heading that starts a new page.
void NaslovNaNovojStranici(const std::string& Tekst, const std::string& Stil) {
  Tijelo += "<w:p><w:pPr><w:pStyle w:val=\"" + Stil + "\"/><w:pageBreakBefore/></w:pPr>" +
            WRun(Tekst) + "</w:p>";
}

void NaslovnaStranica(const TPodaciProjekta& p, const std::vector<TStupIzvjestaja>& Stupovi,
                      const std::optional<std::tm>& Sada) {
  WOdlomak(WRun("Proračun armature za proboj"), "Title");
  WPodaciProjekta(p);
  WOdlomak(WRunB("Datum: ") + WRun(DatumIzvjestaja(Sada)));
  WOdlomak(WRunB("Norma: ") + WRun("HRN EN 1992-1-1, točke 6.4 i 9.4.3"));
  WOdlomak(WRunB("Broj stupova: ") + WRun(std::to_string(Stupovi.size())));

  WNaslov1("Popis stupova");
  TablicaPocetak({900, 2400, 5770});
  TablicaRed({WRunB("Br."), WRunB("Oznaka"), WRunB("Oblik i položaj")}, true);
  for (std::size_t i = 0; i < Stupovi.size(); ++i)
    TablicaRed({WRun(std::to_string(i + 1)), WRun(Oznaka(Stupovi[i], i + 1)),
                WRun(OblikIPolozaj(*Stupovi[i].Ulaz))},
               false);
  TablicaKraj();
}

void Sazetak(const std::vector<TStupIzvjestaja>& Stupovi) {
  NaslovNaNovojStranici("Sažetak proračuna", "Heading1");
  // Wide enough that no number or heading word breaks (9070 twips, the text column).
  TablicaPocetak({1000, 1400, 750, 800, 1150, 1050, 1520, 1400});
  TablicaRed({WRunB("Oznaka"), WRunB("Oblik i položaj"), WRunB("VEd [kN]"), WRunB("β"),
              WRunB("vEd,0 / vRd,max"), WRunB("vEd,1 / vRd,c (cs)"), WRunB("Ishod"),
              WRunB("Usvojeno")},
             true);
  for (std::size_t i = 0; i < Stupovi.size(); ++i) {
    const TStupIzvjestaja& s = Stupovi[i];
    const TUlaz& u = *s.Ulaz;
    // VEd of the governing load combination
    const double VEd = Izracunat(s) ? UlazMjerodavne(u, *s.Rez).VEd : u.VEd;
    std::vector<std::string> red{WRun(Oznaka(s, i + 1)), WRun(OblikIPolozaj(u)),
                                 WRun(FormatBroj(VEd, 0))};
    if (Izracunat(s)) {
      const TRez& r = *s.Rez;
      const double rub = r.vRdMax > 0 ? r.vEd0 / r.vRdMax : 0.0;
      red.push_back(WRun(FormatBroj(r.beta, 3)));
      red.push_back(WRun(FormatBroj(rub, 2)));
      red.push_back(WRun(FormatBroj(IskoristenostU1(r), 2)));
      const std::string ishod = IshodTekst(r);
      red.push_back(r.Stanje == stNijePotrebna || r.Stanje == stPotrebna ? WRun(ishod)
                                                                         : WRunB(ishod));
      red.push_back(WRun(UsvojenoTekst(r)));
    } else {
      red.insert(red.end(), {WRun("-"), WRun("-"), WRun("-"),
                             WRunB("greška: ") + WRun(GreskaStupa(s)), WRun("-")});
    }
    TablicaRed(red, false);
  }
  TablicaKraj();
  WTekst("vEd,1 / vRd,c (cs): uz armaturu za proboj omjer prema vRd,cs, inače prema vRd,c.");
}

}  // namespace

std::string GreskaStupa(const TStupIzvjestaja& Stup) {
  if (!Stup.Greska.empty()) return Stup.Greska;
  std::string t;
  if (Stup.Rez)
    for (const std::string& red : RedoviPoruka(Stup.Rez->Greske)) t += (t.empty() ? "" : " ") + red;
  return t.empty() ? "proračun nije završen" : t;
}

void SpremiIzvjestajProjekta(const std::string& Datoteka, const TPodaciProjekta& Podaci,
                             const std::vector<TStupIzvjestaja>& Stupovi, std::time_t Sada,
                             TUcitajBitmapu Logo) {
  const std::optional<std::tm> vrijeme = VrijemeZapisa(Sada);
  const TLogoIzvjestaja logo = UcitajLogo(Logo);

  // Relationship and drawing ids are unique in the whole document: the logo
  // first, then two per calculated column.
  std::vector<TVezaSlike> veze;
  std::vector<const std::string*> png;
  std::vector<TSlikeStupa> slike(Stupovi.size());

  Tijelo.clear();
  if (!logo.Png.empty()) {
    WLogo(logo, "rId9", 1);
    veze.push_back({"rId9", "media/logo.png"});
    png.push_back(&logo.Png);
  }
  NaslovnaStranica(Podaci, Stupovi, vrijeme);
  Sazetak(Stupovi);

  int n = 0;
  for (std::size_t i = 0; i < Stupovi.size(); ++i) {
    if (!Izracunat(Stupovi[i])) continue;
    const TUlaz& u = *Stupovi[i].Ulaz;
    const TRez& r = *Stupovi[i].Rez;
    TSlikeStupa& s = slike[i];
    NacrtajSlike(u, r, s);
    const std::string k = std::to_string(n + 1);
    s.RelTlocrt = "rId" + std::to_string(20 + 2 * n);
    s.RelPresjek = "rId" + std::to_string(21 + 2 * n);
    s.IdTlocrt = 10 + 2 * n;
    s.IdPresjek = 11 + 2 * n;
    veze.push_back({s.RelTlocrt, "media/tlocrt" + k + ".png"});
    veze.push_back({s.RelPresjek, "media/presjek" + k + ".png"});
    png.push_back(&s.PngTlocrt);
    png.push_back(&s.PngPresjek);
    ++n;

    NaslovNaNovojStranici("Stup " + Oznaka(Stupovi[i], i + 1), "Title");
    PoglavljaStupa(u, r, s);
  }

  WPotpisi(Podaci, DatumIzvjestaja(vrijeme));
  ZapisiPaket(Datoteka, vrijeme, Sada,
              "Proračun armature za proboj" +
                  (Podaci.Naziv.empty() ? std::string() : " – " + Podaci.Naziv),
              Podaci.Projektant, veze, png);
}
