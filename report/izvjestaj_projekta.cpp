#include "report/izvjestaj_projekta.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "codec/vrijeme.h"
#include "engine/format_broj.h"
#include "engine/kombinacije.h"
#include "engine/poruke.h"
#include "engine/radnici.h"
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

// "pravokutni 400 x 400, unutarnji", "okrugli D 450, rubni";
// a footing "temelj 2900 x 2900, stup pravokutni 400 x 400".
std::string OblikIPolozaj(const TUlaz& u) {
  std::string t = OblikTekst(u) + " ";
  if (u.Element == elTemelj)
    t = "temelj " + FormatBroj(u.Bx, 0) + " x " + FormatBroj(u.By, 0) + ", stup " + t;
  t += u.Oblik == obPravokutni ? FormatBroj(u.cx, 0) + " x " + FormatBroj(u.cy, 0)
                               : "D " + FormatBroj(u.D, 0);
  static const char* const Polozaji[] = {"unutarnji", "rubni", "kutni"};
  if (u.Element == elTemelj) return t;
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

namespace {

// One column's part of the document, made on a worker thread: its two pictures and
// the XML of its heading and chapters.
struct TDioStupa {
  TSlikeStupa Slike;
  std::string Xml;
};

// The pictures and chapters of column Redni (1-based) with the ids of its place in the
// document: the n-th calculated column (from 0) has relationships rId(20+2n), rId(21+2n)
// and drawings 10+2n, 11+2n, so they are unique whatever thread makes it.
void NapraviDioStupa(const TStupIzvjestaja& Stup, std::size_t Redni, int n, TDioStupa& Dio,
                     TRadnoSlike& Radno) {
  TSlikeStupa& s = Dio.Slike;
  NacrtajSlike(*Stup.Ulaz, *Stup.Rez, s, &Radno);
  s.RelTlocrt = "rId" + std::to_string(20 + 2 * n);
  s.RelPresjek = "rId" + std::to_string(21 + 2 * n);
  s.IdTlocrt = 10 + 2 * n;
  s.IdPresjek = 11 + 2 * n;
  // Tijelo is per thread; the calling thread's own body waits aside meanwhile.
  std::string vani = std::move(Tijelo);
  Tijelo.clear();
  NaslovNaNovojStranici("Stup " + Oznaka(Stup, Redni), "Title");
  PoglavljaStupa(*Stup.Ulaz, *Stup.Rez, s);
  Dio.Xml = std::move(Tijelo);
  Tijelo = std::move(vani);
}

}  // namespace

bool SpremiIzvjestajProjekta(const std::string& Datoteka, const TPodaciProjekta& Podaci,
                             const std::vector<TStupIzvjestaja>& Stupovi, std::time_t Sada,
                             TUcitajBitmapu Logo, const TTijekIzvjestaja& Tijek) {
  const auto prekinuto = [&] { return Tijek.Prekid && Tijek.Prekid->load(); };
  if (prekinuto()) return false;
  const std::optional<std::tm> vrijeme = VrijemeZapisa(Sada);
  const TLogoIzvjestaja logo = UcitajLogo(Logo);

  // Relationship and drawing ids are unique in the whole document: the logo
  // first, then two per calculated column, numbered in column order.
  std::vector<int> redniIzracunatog(Stupovi.size(), -1);
  for (std::size_t i = 0, n = 0; i < Stupovi.size(); ++i)
    if (Izracunat(Stupovi[i])) redniIzracunatog[i] = static_cast<int>(n++);

  Tijelo.clear();
  if (!logo.Png.empty()) WLogo(logo, "rId9", 1);
  NaslovnaStranica(Podaci, Stupovi, vrijeme);
  Sazetak(Stupovi);

  // Each worker draws on its own surface; finished columns wait in a window of slots
  // until their turn, then their pictures go straight into the archive, so memory
  // stays bounded whatever the number of columns.
  const unsigned radnika = std::max(1u, Tijek.Poslova > 0 ? Tijek.Poslova : BrojJezgri());
  std::vector<TRadnoSlike> radno(radnika);
  std::vector<TDioStupa> dijelovi(
      std::min<std::size_t>(4 * std::size_t{radnika}, std::max<std::size_t>(Stupovi.size(), 1)));
  struct TPrekinuto {};  // not a std::exception: the write is abandoned, no message
  try {
    ZapisiPaketSlikePrvo(
        Datoteka, vrijeme, Sada,
        "Proračun armature za proboj" + (Podaci.Naziv.empty() ? std::string() : " – " + Podaci.Naziv),
        Podaci.Projektant, [&](const TDodajSliku& DodajSliku) {
          if (!logo.Png.empty()) DodajSliku({"rId9", "media/logo.png"}, logo.Png);
          ParalelnoRedom(
              Stupovi.size(), radnika, dijelovi.size(),
              [&](std::size_t i, unsigned Radnik) {
                if (redniIzracunatog[i] < 0) return;
                try {
                  NapraviDioStupa(Stupovi[i], i + 1, redniIzracunatog[i],
                                  dijelovi[i % dijelovi.size()], radno[Radnik]);
                } catch (const std::exception& e) {
                  throw std::runtime_error("izvještaj stupa " + Oznaka(Stupovi[i], i + 1) +
                                           " nije moguće napraviti: " + e.what());
                }
              },
              [&](std::size_t i) {
                if (const int n = redniIzracunatog[i]; n >= 0) {
                  const TDioStupa& d = dijelovi[i % dijelovi.size()];
                  const std::string k = std::to_string(n + 1);
                  DodajSliku({d.Slike.RelTlocrt, "media/tlocrt" + k + ".png"}, d.Slike.PngTlocrt);
                  DodajSliku({d.Slike.RelPresjek, "media/presjek" + k + ".png"}, d.Slike.PngPresjek);
                  Tijelo += d.Xml;
                }
                if (Tijek.Napredak) Tijek.Napredak(i + 1, Stupovi.size());
              },
              Tijek.Prekid);
          if (prekinuto()) throw TPrekinuto{};
          // The end of the body: every column's chapters are in Tijelo.
          WPotpisi(Podaci, DatumIzvjestaja(vrijeme));
        });
  } catch (const TPrekinuto&) {
    Tijelo.clear();
    return false;
  } catch (...) {
    Tijelo.clear();
    throw;
  }
  return true;
}
