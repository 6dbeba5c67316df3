#include "report/izvjestaj.h"

#include <cmath>
#include <cstdio>

#include "codec/datoteka.h"
#include "codec/png.h"
#include "codec/zip_pisac.h"
#include "drawing/slike.h"
#include "report/izvjestaj_stupa.h"
#include "report/paket.h"
#include "report/poglavlja_provjera.h"
#include "report/poglavlja_ulaz.h"
#include "report/stilovi.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"
#include "resources/logo.h"

std::string DatumIzvjestaja(std::time_t Sada) {
  const std::tm* t = std::localtime(&Sada);
  if (!t) return "";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d.", t->tm_mday, t->tm_mon + 1,
                t->tm_year + 1900);
  return buf;
}

void NacrtajSlike(const TUlaz& Ulaz, const TRez& Rez, TSlikeStupa& Slike) {
  SlikaPng(true, Ulaz, Rez, Slike.W1, Slike.H1, Slike.PngTlocrt);
  SlikaPng(false, Ulaz, Rez, Slike.W2, Slike.H2, Slike.PngPresjek);
}

void PoglavljaStupa(const TUlaz& Ulaz, const TRez& Rez, const TSlikeStupa& Slike) {
  PoglavljeUlaz(Ulaz);
  PoglavljeCvrstoce(Ulaz, Rez);
  PoglavljeVisina(Ulaz, Rez);
  PoglavljeOpsezi(Ulaz, Rez);
  PoglavljeBeta(Ulaz, Rez);
  PoglavljeNosivost(Ulaz, Rez);
  PoglavljeArmatura(Ulaz, Rez);
  PoglavljeZakljucak(Ulaz, Rez);

  WNaslov1("Crteži");
  WSlika(Slike.RelTlocrt, 1, Slike.W1, Slike.H1,
         "Tlocrt stupa, kontrolni opsezi i raspored armature za proboj (mm)", Slike.IdTlocrt);
  WSlika(Slike.RelPresjek, 2, Slike.W2, Slike.H2, "Presjek po krakovima armature za proboj (mm)",
         Slike.IdPresjek);
}

TLogoIzvjestaja UcitajLogo(TUcitajBitmapu Logo) {
  if (!Logo) Logo = UcitajBitmapu;
  TLogoIzvjestaja l;
  TRaster slika;
  if (Logo("LOGO", slika) && slika.Sirina > 0 && slika.Visina > 0) {
    BitmapUPng(slika, l.Png);
    l.Sirina = slika.Sirina;
    l.Visina = slika.Visina;
  }
  return l;
}

void WLogo(const TLogoIzvjestaja& Logo, const std::string& RelId, int IdCrteza) {
  // 5.5 cm wide, aspect kept; halves to even as the default rounding mode does.
  const auto cy =
      static_cast<std::int64_t>(std::nearbyint(1980000.0 / Logo.Sirina * Logo.Visina));
  WOdlomak(WSlikaRun(RelId, IdCrteza, 1980000, cy, "Zelvarinta"));
}

void ZapisiPaket(const std::string& Datoteka, std::time_t Sada, const std::vector<TVezaSlike>& Veze,
                 const std::vector<const std::string*>& Slike) {
  const std::string dokument = DokumentXml(Tijelo);
  Tijelo.clear();
  SpremiDatoteku(Datoteka, [&](std::ostream& Izlaz) {
    TZipPisac zip(Izlaz, Sada);
    zip.Dodaj("[Content_Types].xml", SadrzajTipovaXml());
    zip.Dodaj("_rels/.rels", PaketVezeXml());
    zip.Dodaj("word/_rels/document.xml.rels", DokumentVezeXml(Veze));
    zip.Dodaj("word/document.xml", UUtf8(dokument));
    zip.Dodaj("word/styles.xml", UUtf8(StiloviXml()));
    zip.Dodaj("word/footer1.xml", UUtf8(PodnozjeXml()));
    for (std::size_t i = 0; i < Veze.size() && i < Slike.size(); ++i)
      zip.Dodaj("word/" + Veze[i].Cilj, *Slike[i]);
    zip.Zavrsi();
  });
}

void SpremiIzvjestaj(const std::string& Datoteka, const TUlaz& Ulaz, const TRez& Rez,
                     std::time_t Sada, TUcitajBitmapu Logo) {
  if (Sada == 0) Sada = std::time(nullptr);
  TSlikeStupa slike;
  NacrtajSlike(Ulaz, Rez, slike);
  const TLogoIzvjestaja logo = UcitajLogo(Logo);
  const bool ImaLogo = !logo.Png.empty();

  // Body: title block, chapters, drawings.
  Tijelo.clear();
  if (ImaLogo) WLogo(logo, "rId12", 3);
  WOdlomak(WRun("Proračun armature za proboj"), "Title");
  if (!Ulaz.Oznaka.empty()) WOdlomak(WRunB("Stup: ") + WRun(Ulaz.Oznaka));
  WOdlomak(WRunB("Datum: ") + WRun(DatumIzvjestaja(Sada)));
  WOdlomak(WRunB("Norma: ") + WRun("HRN EN 1992-1-1, točke 6.4 i 9.4.3"));
  PoglavljaStupa(Ulaz, Rez, slike);

  std::vector<TVezaSlike> veze{{"rId10", "media/image1.png"}, {"rId11", "media/image2.png"}};
  std::vector<const std::string*> png{&slike.PngTlocrt, &slike.PngPresjek};
  if (ImaLogo) {
    veze.push_back({"rId12", "media/image3.png"});
    png.push_back(&logo.Png);
  }
  ZapisiPaket(Datoteka, Sada, veze, png);
}
