#include "report/izvjestaj_projekta.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "codec/vrijeme.h"
#include "engine/tekst/format_broj.h"
#include "engine/kombinacije.h"
#include "engine/poruke.h"
#include "engine/radnici.h"
#include "engine/ploca/iskaz_armature.h"
#include "engine/provjera.h"
#include "report/iskaz_projekta.h"
#include "report/izvjestaj_stupa.h"
#include "report/paket.h"
#include "report/stilovi.h"
#include "report/podaci_projekta.h"
#include "report/sazetak.h"
#include "drawing/slika_kata.h"
#include "report/sirine_stupaca.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

bool Izracunat(const TStupIzvjestaja& s) {
  return s.Greska.empty() && s.Rez && s.Rez->Izracunato;
}

// The project's title and clauses by what it holds: slabs' columns, footings or both.
struct TVrsteElemenata {
  bool Ploce = false, Temelji = false;
};
TVrsteElemenata VrsteElemenata(const std::vector<TStupIzvjestaja>& Stupovi) {
  TVrsteElemenata v;
  for (const TStupIzvjestaja& s : Stupovi) (s.Ulaz->Element == elTemelj ? v.Temelji : v.Ploce) = true;
  if (!v.Temelji) v.Ploce = true;
  return v;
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
void NaslovNaNovojStranici(const std::string& Sadrzaj, const std::string& Stil) {
  Tijelo += "<w:p><w:pPr><w:pStyle w:val=\"" + Stil + "\"/><w:pageBreakBefore/></w:pPr>" + Sadrzaj +
            "</w:p>";
}

// Sadrzaj inside bookmark Ime: the contents cite the page it is on.
std::string Oznacen(const std::string& Ime, int Id, const std::string& Sadrzaj) {
  const std::string id = std::to_string(Id);
  return "<w:bookmarkStart w:id=\"" + id + "\" w:name=\"" + Ime + "\"/>" + Sadrzaj +
         "<w:bookmarkEnd w:id=\"" + id + "\"/>";
}

// The page of bookmark Ime as a PAGEREF field, which Word and LibreOffice fill in.
std::string StranicaOznake(const std::string& Ime) {
  return "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> "
         "PAGEREF " + Ime + " \\h </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/>"
         "</w:r><w:r><w:t>?</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
}

const char* const OznakaSazetka = "_TocSazetak";
const char* const OznakaIskaza = "_TocIskaz";
// The n-th calculated column's chapter (n from 0).
std::string OznakaStupa(int n) { return "_TocStup" + std::to_string(n + 1); }

void NaslovnaStranica(const TPodaciProjekta& p, const std::vector<TStupIzvjestaja>& Stupovi,
                      const std::optional<std::tm>& Sada, bool Sazeti) {
  const TVrsteElemenata v = VrsteElemenata(Stupovi);
  WOdlomak(WRun(NaslovProjekta(v.Ploce, v.Temelji)), "Title");
  if (Sazeti) WOdlomak(WRunB("Sažeti izvještaj projekta"));
  WPodaciProjekta(p);
  WOdlomak(WRunB("Datum: ") + WRun(DatumIzvjestaja(Sada)));
  WOdlomak(WRunB("Norma: ") + WRun(NormaProjekta(v.Ploce, v.Temelji)));
  WOdlomak(WRunB("Broj stupova: ") + WRun(std::to_string(Stupovi.size())));
}

// The contents: the summary, the bill and every column with the page its chapter starts on.
void Sadrzaj(const std::vector<TStupIzvjestaja>& Stupovi, const std::vector<int>& Redni) {
  NaslovNaNovojStranici(WRun("Sadržaj"), "Heading1");
  std::vector<std::vector<std::string>> redovi{
      {WRunB("Br."), WRunB("Oznaka"), WRunB("Oblik i položaj"), WRunB("Str.")},
      {WRun(""), WRun("Sažetak proračuna"), WRun(""), StranicaOznake(OznakaSazetka)},
      {WRun(""), WRun("Iskaz armature"), WRun(""), StranicaOznake(OznakaIskaza)}};
  for (std::size_t i = 0; i < Stupovi.size(); ++i)
    redovi.push_back({WRun(std::to_string(i + 1)), WRun(Oznaka(Stupovi[i], i + 1)),
                      WRun(OblikIPolozaj(*Stupovi[i].Ulaz)),
                      Redni[i] >= 0 ? StranicaOznake(OznakaStupa(Redni[i])) : WRun("-")});
  TablicaPocetak(SirineBezPrelamanjaRijeci({800, 1900, 5370, 1000}, redovi));
  for (std::size_t i = 0; i < redovi.size(); ++i) TablicaRed(redovi[i], i == 0);
  TablicaKraj();
}

void Sazetak(const std::vector<TStupIzvjestaja>& Stupovi) {
  NaslovNaNovojStranici(Oznacen(OznakaSazetka, 1, WRun("Sažetak proračuna")), "Heading1");
  std::vector<std::vector<std::string>> redovi{
      {WRunB("Oznaka"), WRunB("Oblik i položaj"), WRunB("VEd [kN]"), WRunB("&#946;"), WRunB("&#951;"),
       WRunB("Mjerodavno"), WRunB("Ishod"), WRunB("Usvojeno")}};
  for (std::size_t i = 0; i < Stupovi.size(); ++i) {
    const TStupIzvjestaja& s = Stupovi[i];
    const TUlaz& u = *s.Ulaz;
    // VEd of the governing load combination
    const double VEd = Izracunat(s) ? UlazMjerodavne(u, *s.Rez).VEd : u.VEd;
    std::vector<std::string> red{WRun(Oznaka(s, i + 1)), WRun(OblikIPolozaj(u)),
                                 WRun(FormatBroj(VEd, 0))};
    if (Izracunat(s)) {
      const TRez& r = *s.Rez;
      // the governing check and its utilisation; the slab and layout rules have no ratio
      red.push_back(WRun(FormatBroj(r.beta, 3)));
      red.push_back(WRun(EtaTekst(r)));
      red.push_back(WRun(NazivProvjere(r)));
      const bool prolazi = r.Stanje == stNijePotrebna || r.Stanje == stPotrebna;
      red.push_back(prolazi ? WRun(IshodTekst(r)) : WRunB(IshodTekst(r)));
      red.push_back(WRun(UsvojenoTekst(r)));
    } else {
      red.insert(red.end(), {WRun("-"), WRun("-"), WRun("-"),
                             WRunB("greška: ") + WRun(GreskaStupa(s)), WRun("-")});
    }
    redovi.push_back(std::move(red));
  }
  // 9070 twips, the text column; a label's words are not broken (a column's widest
  // word sets its least width)
  TablicaPocetak(SirineBezPrelamanjaRijeci({1000, 1560, 800, 700, 700, 1350, 1560, 1400}, redovi));
  for (std::size_t i = 0; i < redovi.size(); ++i) TablicaRed(redovi[i], i == 0);
  TablicaKraj();
  WTekst("&#951;: najveća iskorištenost, omjer djelovanja i nosivosti provjere koja je "
         "mjerodavna (vRd,max uz rub stupa, na opsegu u1 vRd,c bez armature, vRd,cs i "
         "kmax·vRd,c uz armaturu).");
  // every failing check of a failing column, the governing one first
  for (std::size_t i = 0; i < Stupovi.size(); ++i) {
    if (!Izracunat(Stupovi[i]) || RazlogNeuspjeha(*Stupovi[i].Rez).empty()) continue;
    std::string razlog = RazlogNeuspjeha(*Stupovi[i].Rez);
    for (const std::string& ostali : OstaliNeuspjesi(*Stupovi[i].Rez)) razlog += " " + ostali;
    WTekst(Oznaka(Stupovi[i], i + 1) + ": " + razlog);
  }
}

void Iskaz(const std::vector<TStupIzvjestaja>& Stupovi) {
  std::vector<TSpecifikacija> spec;
  for (const TStupIzvjestaja& s : Stupovi)
    if (Izracunat(s)) spec.push_back(Specifikacija(*s.Ulaz, *s.Rez));
  Tijelo += "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>" +
            Oznacen(OznakaIskaza, 2, WRun("Iskaz armature za proboj")) + "</w:p>";
  TablicaIskazaProjekta(IskazProjekta(spec));
  TablicaKrakovaProjekta(KrakoviProjekta(spec));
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

// One column's part of the document, made on a worker thread: its pictures and
// the XML of its heading and chapters.
struct TDioStupa {
  TSlikeStupa Slike;
  std::string Xml;
};

// The pictures and chapters of column Redni (1-based) with the ids of its place in the
// document: the n-th calculated column (from 0) has relationships rId(20+2n), rId(21+2n)
// and drawings 10+2n, 11+2n, so they are unique whatever thread makes it. The compact
// form has the plan only.
void NapraviDioStupa(const TStupIzvjestaja& Stup, std::size_t Redni, int n, bool Sazeti,
                     TDioStupa& Dio, TRadnoSlike& Radno) {
  TSlikeStupa& s = Dio.Slike;
  s.RelTlocrt = "rId" + std::to_string(20 + 2 * n);
  s.RelPresjek = "rId" + std::to_string(21 + 2 * n);
  s.IdTlocrt = 10 + 2 * n;
  s.IdPresjek = 11 + 2 * n;
  if (Sazeti)
    NacrtajTlocrtSazetog(*Stup.Ulaz, *Stup.Rez, s, Radno);
  else
    NacrtajSlike(*Stup.Ulaz, *Stup.Rez, s, &Radno, TlocrtProjekta, PresjekProjekta);
  // Tijelo is per thread; the calling thread's own body waits aside meanwhile.
  std::string vani = std::move(Tijelo);
  Tijelo.clear();
  const std::string oznaka = Oznaka(Stup, Redni);
  // the section break before it starts the page
  WOdlomak(Oznacen(OznakaStupa(n), 10 + n, WRun("Stup " + oznaka)), "Title");
  OznakaStupaPoglavlja = oznaka;
  try {
    if (Sazeti)
      SazetiStup(*Stup.Ulaz, *Stup.Rez, s);
    else
      PoglavljaStupa(*Stup.Ulaz, *Stup.Rez, s);
  } catch (...) {
    OznakaStupaPoglavlja.clear();
    Tijelo = std::move(vani);
    throw;
  }
  OznakaStupaPoglavlja.clear();
  Dio.Xml = std::move(Tijelo);
  Tijelo = std::move(vani);
}

// The end of a section: an empty paragraph of no height carrying the section's
// properties with its header.
std::string KrajSekcije(int Zaglavlje) {
  return "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"20\" w:lineRule=\"exact\"/>" +
         SektorXml(Zaglavlje) + "</w:pPr></w:p>";
}

// Header 1 heads the front pages, header 2 + n the n-th calculated column.
std::vector<std::string> Zaglavlja(const TPodaciProjekta& Podaci,
                                   const std::vector<TStupIzvjestaja>& Stupovi,
                                   const std::vector<int>& Redni, bool Sazeti) {
  std::string projekt = Podaci.Naziv.empty() ? Podaci.BrojProjekta : Podaci.Naziv;
  const TVrsteElemenata v = VrsteElemenata(Stupovi);
  if (projekt.empty()) projekt = NaslovProjekta(v.Ploce, v.Temelji);
  std::vector<std::string> z{
      ZaglavljeXml(projekt, Sazeti ? "Sažeti izvještaj projekta" : "Izvještaj projekta")};
  for (std::size_t i = 0; i < Stupovi.size(); ++i)
    if (Redni[i] >= 0) z.push_back(ZaglavljeXml(projekt, "Stup " + Oznaka(Stupovi[i], i + 1)));
  return z;
}

// The floor plan after the summary, on a page of its own.
void TlocrtKata(const TKatIzvjestaja& Kat, std::string& Png) {
  int visina = 0;
  SlikaTlocrtaKataPng(*Kat.Kat, Kat.Stupovi, 2400, visina, Png);
  NaslovNaNovojStranici(WRun("Tlocrt kata"), "Heading1");
  WSlika("rId8", 1, 2400, visina,
         "Tlocrt kata: stupovi u boji ishoda s najvećom iskorištenošću η, kontrolni opsezi u1 i "
         "armatura za proboj (mm)", 2,
         std::min(SirinaSlikeEmu, 0.85 * VisinaStraniceEmu * 2400 / std::max(visina, 1)));
}

bool SpremiProjekt(const std::string& Datoteka, const TPodaciProjekta& Podaci,
                   const std::vector<TStupIzvjestaja>& Stupovi, std::time_t Sada,
                   TUcitajBitmapu Logo, const TTijekIzvjestaja& Tijek, bool Sazeti,
                   const TKatIzvjestaja* Kat) {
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
  NaslovnaStranica(Podaci, Stupovi, vrijeme, Sazeti);
  Sadrzaj(Stupovi, redniIzracunatog);
  Sazetak(Stupovi);
  std::string pngKata;
  if (Kat && Kat->Kat) TlocrtKata(*Kat, pngKata);
  Iskaz(Stupovi);
  // the compact form is signed under its summary: each column's page is full
  if (Sazeti) WPotpisi(Podaci, DatumIzvjestaja(vrijeme));

  // Each worker draws on its own surface; finished columns wait in a window of slots
  // until their turn, then their pictures go straight into the archive, so memory
  // stays bounded whatever the number of columns.
  const unsigned radnika = std::max(1u, Tijek.Poslova > 0 ? Tijek.Poslova : BrojJezgri());
  std::vector<TRadnoSlike> radno(radnika);
  std::vector<TDioStupa> dijelovi(
      std::min<std::size_t>(4 * std::size_t{radnika}, std::max<std::size_t>(Stupovi.size(), 1)));
  struct TPrekinuto {};  // not a std::exception: the write is abandoned, no message
  const std::vector<std::string> zaglavlja = Zaglavlja(Podaci, Stupovi, redniIzracunatog, Sazeti);
  const TVrsteElemenata vrste = VrsteElemenata(Stupovi);
  try {
    ZapisiPaketSlikePrvo(
        Datoteka, vrijeme, Sada,
        NaslovProjekta(vrste.Ploce, vrste.Temelji) + (Podaci.Naziv.empty() ? std::string() : " – " + Podaci.Naziv),
        Podaci.Projektant,
        [&](const TDodajSliku& DodajSliku) {
          if (!logo.Png.empty()) DodajSliku({"rId9", "media/logo.png"}, logo.Png);
          if (!pngKata.empty()) DodajSliku({"rId8", "media/tlocrt_kata.png"}, pngKata);
          ParalelnoRedom(
              Stupovi.size(), radnika, dijelovi.size(),
              [&](std::size_t i, unsigned Radnik) {
                if (redniIzracunatog[i] < 0) return;
                try {
                  NapraviDioStupa(Stupovi[i], i + 1, redniIzracunatog[i], Sazeti,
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
                  if (!Sazeti)
                    DodajSliku({d.Slike.RelPresjek, "media/presjek" + k + ".png"},
                               d.Slike.PngPresjek);
                  // the section before this column ends here: header 1 or the previous column's
                  Tijelo += KrajSekcije(n + 1);
                  Tijelo += d.Xml;
                }
                if (Tijek.Napredak) Tijek.Napredak(i + 1, Stupovi.size());
              },
              Tijek.Prekid);
          if (prekinuto()) throw TPrekinuto{};
          // The end of the body: every column's chapters are in Tijelo.
          if (!Sazeti) WPotpisi(Podaci, DatumIzvjestaja(vrijeme));
        },
        zaglavlja);
  } catch (const TPrekinuto&) {
    Tijelo.clear();
    return false;
  } catch (...) {
    Tijelo.clear();
    throw;
  }
  return true;
}

}  // namespace

bool SpremiIzvjestajProjekta(const std::string& Datoteka, const TPodaciProjekta& Podaci,
                             const std::vector<TStupIzvjestaja>& Stupovi, std::time_t Sada,
                             TUcitajBitmapu Logo, const TTijekIzvjestaja& Tijek,
                             const TKatIzvjestaja* Kat) {
  return SpremiProjekt(Datoteka, Podaci, Stupovi, Sada, Logo, Tijek, false, Kat);
}

bool SpremiSazetiIzvjestajProjekta(const std::string& Datoteka, const TPodaciProjekta& Podaci,
                                   const std::vector<TStupIzvjestaja>& Stupovi, std::time_t Sada,
                                   TUcitajBitmapu Logo, const TTijekIzvjestaja& Tijek,
                                   const TKatIzvjestaja* Kat) {
  return SpremiProjekt(Datoteka, Podaci, Stupovi, Sada, Logo, Tijek, true, Kat);
}
