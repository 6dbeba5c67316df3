#include "report/izvjestaj.h"

#include "report/izvjestaj_stupa.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "codec/datoteka.h"
#include "codec/png.h"
#include "codec/vrijeme.h"
#include "codec/zip_pisac.h"
#include "drawing/slike.h"
#include "engine/verzija.h"
#include "engine/kombinacije.h"
#include "report/paket.h"
#include "report/kombinacije.h"
#include "report/podaci_projekta.h"
#include "report/poglavlja_provjera.h"
#include "report/poglavlja_temelja.h"
#include "report/poglavlja_ulaz.h"
#include "report/stilovi.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"
#include "resources/logo.h"

void PoglavljaStupa(const TUlaz& UlazStupa, const TRez& Rez, const TSlikeStupa& Slike) {
  // the chapters describe the governing combination
  const TUlaz Ulaz = UlazMjerodavne(UlazStupa, Rez);
  if (Rez.Temelj.Postoji) return PoglavljaTemelja(Ulaz, Rez, Slike);
  PoglavljeUlaz(Ulaz);
  TablicaKombinacija(Rez);
  PoglavljeCvrstoce(Ulaz, Rez);
  PoglavljeVisina(Ulaz, Rez);
  PoglavljeOpsezi(Ulaz, Rez);
  PoglavljeBeta(Ulaz, Rez);
  PoglavljeNosivost(Ulaz, Rez);
  PoglavljeArmatura(Ulaz, Rez);
  PoglavljeZakljucak(Ulaz, Rez);

  WNaslov1("Crteži");
  // The drawings follow the text: the plan fills the last page of text where it fits
  // there, else plan and section share the next page (the plan's printed size gives
  // way, its pixels stay); each figure stays with its caption, nothing else is held
  // together, so no page before them is left mostly empty.
  const TVelicineCrteza v = VelicineCrteza(Slike);
  // Only a placed layout is named in the captions.
  const bool raspored = Rez.Stanje == stPotrebna;
  WSlika(Slike.RelTlocrt, 1, Slike.W1, Slike.H1,
         raspored ? "Tlocrt stupa, kontrolni opsezi i raspored armature za proboj (mm)"
                  : "Tlocrt stupa i kontrolni opsezi (mm)",
         Slike.IdTlocrt, v.Tlocrt);
  WSlika(Slike.RelPresjek, 2, Slike.W2, Slike.H2,
         raspored ? "Presjek po krakovima armature za proboj (mm)" : "Presjek ploče kroz stup (mm)",
         Slike.IdPresjek, v.Presjek);
}

void SpremiIzvjestaj(const std::string& Datoteka, const TUlaz& Ulaz, const TRez& Rez,
                     std::time_t Sada, TUcitajBitmapu Logo, TRadnoIzvjestaja* Radno,
                     const TPodaciProjekta* Podaci) {
  // Read once: the date in the text and the archive's time stamps agree.
  const std::optional<std::tm> vrijeme = VrijemeZapisa(Sada);
  if (!Logo) Logo = UcitajBitmapu;
  TRadnoIzvjestaja vlastito;
  TRadnoIzvjestaja& radno = Radno ? *Radno : vlastito;

  TSlikeStupa slike;
  slike.PngTlocrt = std::move(radno.Tlocrt);
  slike.PngPresjek = std::move(radno.Presjek);
  NacrtajSlike(Ulaz, Rez, slike, &radno.Slike);

  if (radno.LogoIz != Logo) {
    radno.LogoIz = nullptr;
    const TLogoIzvjestaja l = UcitajLogo(Logo);
    radno.Logo = l.Png;
    radno.LogoSirina = l.Sirina;
    radno.LogoVisina = l.Visina;
    radno.LogoIz = Logo;
  }
  const TLogoIzvjestaja logo{radno.Logo, radno.LogoSirina, radno.LogoVisina};
  const bool ImaLogo = !logo.Png.empty();

  Tijelo.clear();
  if (ImaLogo) WLogo(logo, "rId12", 3);  // first in the body, but picture number 3
  const bool projekt = Podaci && ImaPodatakaProjekta(*Podaci);
  WOdlomak(WRun(NaslovProracuna(Ulaz)), "Title");
  if (projekt) WPodaciProjekta(*Podaci);
  if (!Ulaz.Oznaka.empty()) WOdlomak(WRunB("Stup: ") + WRun(Ulaz.Oznaka));
  WOdlomak(WRunB("Datum: ") + WRun(DatumIzvjestaja(vrijeme)));
  WOdlomak(WRunB("Norma: ") + WRun(NormaTekst(Ulaz)));
  WOdlomak(WRunB("Program: ") + WRun(std::string("Zelvarinta ") + VerzijaPrograma));
  PoglavljaStupa(Ulaz, Rez, slike);
  if (projekt) WPotpisi(*Podaci, DatumIzvjestaja(vrijeme));

  std::vector<TVezaSlike> veze = {{"rId10", "media/image1.png"}, {"rId11", "media/image2.png"}};
  std::vector<const std::string*> png = {&slike.PngTlocrt, &slike.PngPresjek};
  if (ImaLogo) {
    veze.push_back({"rId12", "media/image3.png"});
    png.push_back(&logo.Png);
  }
  try {
    ZapisiPaket(Datoteka, vrijeme, Sada,
                NaslovProracuna(Ulaz) +
                    (Ulaz.Oznaka.empty() ? std::string() : " – " + Ulaz.Oznaka),
                projekt ? Podaci->Projektant : std::string(), veze, png);
  } catch (...) {
    radno.Tlocrt = std::move(slike.PngTlocrt);
    radno.Presjek = std::move(slike.PngPresjek);
    throw;
  }
  // the picture buffers go back for the next report
  radno.Tlocrt = std::move(slike.PngTlocrt);
  radno.Presjek = std::move(slike.PngPresjek);
}
