#include "report/izvjestaj.h"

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
#include "report/poglavlja_provjera.h"
#include "report/poglavlja_ulaz.h"
#include "report/stilovi.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"
#include "resources/logo.h"

namespace {

// "dd.mm.yyyy." of the date.
std::string Datum(const std::optional<std::tm>& t) {
  if (!t) return "";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d.", t->tm_mday, t->tm_mon + 1,
                t->tm_year + 1900);
  return buf;
}

// Body of the document in Tijelo: title block, chapters, drawings.
void IzgradiTijelo(const TUlaz& Ulaz, const TRez& Rez, const std::optional<std::tm>& Sada,
                   bool ImaLogo, int LogoSirina, int LogoVisina, int W1, int H1, int W2, int H2) {
  Tijelo.clear();
  if (ImaLogo) {
    // 5.5 cm wide, aspect kept; halves to even as the default rounding mode does.
    const auto cy = static_cast<std::int64_t>(
        std::nearbyint(1980000.0 / LogoSirina * LogoVisina));
    WOdlomak(WSlikaRun("rId12", 3, 1980000, cy, "Zelvarinta"));
  }
  WOdlomak(WRun("Proračun armature za proboj"), "Title");
  if (!Ulaz.Oznaka.empty()) WOdlomak(WRunB("Stup: ") + WRun(Ulaz.Oznaka));
  WOdlomak(WRunB("Datum: ") + WRun(Datum(Sada)));
  WOdlomak(WRunB("Norma: ") + WRun("HRN EN 1992-1-1, točke 6.4 i 9.4.3"));
  WOdlomak(WRunB("Program: ") + WRun(std::string("Zelvarinta ") + VerzijaPrograma));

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
  // Only a placed layout is named in the captions.
  const bool raspored = Rez.Stanje == stPotrebna;
  WSlika("rId10", 1, W1, H1,
         raspored ? "Tlocrt stupa, kontrolni opsezi i raspored armature za proboj (mm)"
                  : "Tlocrt stupa i kontrolni opsezi (mm)");
  WSlika("rId11", 2, W2, H2,
         raspored ? "Presjek po krakovima armature za proboj (mm)" : "Presjek ploče kroz stup (mm)");
}

}  // namespace

void SpremiIzvjestaj(const std::string& Datoteka, const TUlaz& Ulaz, const TRez& Rez,
                     std::time_t Sada, TUcitajBitmapu Logo, TRadnoIzvjestaja* Radno) {
  // Read once: the date in the text and the archive's time stamps agree.
  const std::optional<std::tm> vrijeme = VrijemeZapisa(Sada);
  if (!Logo) Logo = UcitajBitmapu;
  TRadnoIzvjestaja vlastito;
  TRadnoIzvjestaja& radno = Radno ? *Radno : vlastito;

  int W1 = 0, H1 = 0, W2 = 0, H2 = 0;
  std::string& png1 = radno.Tlocrt;
  std::string& png2 = radno.Presjek;
  SlikaPng(true, Ulaz, Rez, W1, H1, png1, radno.Slike);
  SlikaPng(false, Ulaz, Rez, W2, H2, png2, radno.Slike);

  if (radno.LogoIz != Logo) {
    radno.LogoIz = nullptr;
    radno.Logo.clear();
    TRaster logo;
    if (Logo("LOGO", logo) && logo.Sirina > 0 && logo.Visina > 0) {
      BitmapUPng(logo, radno.Logo);
      radno.LogoSirina = logo.Sirina;
      radno.LogoVisina = logo.Visina;
    }
    radno.LogoIz = Logo;
  }
  const std::string& png3 = radno.Logo;
  const int LogoSirina = radno.LogoSirina, LogoVisina = radno.LogoVisina;
  const bool ImaLogo = !png3.empty();

  // the chapters describe the governing combination
  IzgradiTijelo(UlazMjerodavne(Ulaz, Rez), Rez, vrijeme, ImaLogo, LogoSirina, LogoVisina, W1, H1,
                W2, H2);
  const std::string dokument = DokumentXml(Tijelo);
  const std::string naslov = "Proračun armature za proboj" +
                             (Ulaz.Oznaka.empty() ? std::string() : " – " + Ulaz.Oznaka);

  SpremiDatoteku(Datoteka, [&](std::ostream& Izlaz) {
    TZipPisac zip(Izlaz, vrijeme.value_or(std::tm{}));  // no date: stamped 0
    zip.Dodaj("[Content_Types].xml", SadrzajTipovaXml());
    zip.Dodaj("_rels/.rels", PaketVezeXml());
    std::vector<TVezaSlike> slike = {{"rId10", "media/image1.png"}, {"rId11", "media/image2.png"}};
    if (ImaLogo) slike.push_back({"rId12", "media/image3.png"});
    zip.Dodaj("word/_rels/document.xml.rels", DokumentVezeXml(slike));
    zip.Dodaj("word/document.xml", UUtf8(dokument));
    zip.Dodaj("word/styles.xml", UUtf8(StiloviXml()));
    zip.Dodaj("word/footer1.xml", UUtf8(PodnozjeXml()));
    zip.Dodaj("word/settings.xml", UUtf8(PostavkeXml()));
    zip.Dodaj("docProps/core.xml", UUtf8(JezgraSvojstavaXml(naslov, "", VrijemeUtc(Sada))));
    zip.Dodaj("docProps/app.xml", UUtf8(SvojstvaAplikacijeXml()));
    zip.Dodaj("word/media/image1.png", png1);
    zip.Dodaj("word/media/image2.png", png2);
    if (ImaLogo) zip.Dodaj("word/media/image3.png", png3);
    zip.Zavrsi();
  });
  Tijelo.clear();
}
