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
#include "report/paket.h"
#include "report/stilovi.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"
#include "resources/logo.h"

std::string DatumIzvjestaja(const std::optional<std::tm>& t) {
  if (!t) return "";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d.", t->tm_mday, t->tm_mon + 1,
                t->tm_year + 1900);
  return buf;
}

void NacrtajSlike(const TUlaz& Ulaz, const TRez& Rez, TSlikeStupa& Slike, TRadnoSlike* Radno,
                  const TOblikSlike& Tlocrt, const TOblikSlike& Presjek) {
  TRadnoSlike vlastito;
  TRadnoSlike& radno = Radno ? *Radno : vlastito;
  SlikaPng(true, Ulaz, Rez, Slike.W1, Slike.H1, Slike.PngTlocrt, radno, Tlocrt);
  SlikaPng(false, Ulaz, Rez, Slike.W2, Slike.H2, Slike.PngPresjek, radno, Presjek);
}

TVelicineCrteza VelicineCrteza(const TSlikeStupa& Slike) {
  // The page less the heading, two captions and their spacing (twips, generous).
  constexpr double Prostor = VisinaStraniceEmu - 2700.0 * 635.0;
  const auto omjer = [](int W, int H) { return W > 0 && H > 0 ? double(H) / W : 0.0; };
  const double o1 = omjer(Slike.W1, Slike.H1), o2 = omjer(Slike.W2, Slike.H2);
  TVelicineCrteza v;
  // a tall section takes at most 45 % of the room
  v.Presjek = o2 > 0 ? std::min(SirinaSlikeEmu, 0.45 * Prostor / o2) : SirinaSlikeEmu;
  // the plan at most 12 cm tall, so that it still fits under the text where that
  // ends a little above the middle of its page
  constexpr double NajvisiTlocrt = 4320000.0;
  v.Tlocrt = o1 > 0 ? std::min({SirinaSlikeEmu, (Prostor - v.Presjek * o2) / o1, NajvisiTlocrt / o1})
                    : SirinaSlikeEmu;
  return v;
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

namespace {

// The document's relationships and body, then the fixed parts and the headers after them.
void DodajDokument(TZipPisac& Zip, const std::vector<TVezaSlike>& Veze, const std::string& Dokument,
                   std::time_t Sada, const std::string& Naslov, const std::string& Autor,
                   const std::vector<std::string>& Zaglavlja) {
  const int brojZaglavlja = static_cast<int>(Zaglavlja.size());
  Zip.Dodaj("word/_rels/document.xml.rels", DokumentVezeXml(Veze, brojZaglavlja));
  Zip.DodajSazeto("word/document.xml", UUtf8(Dokument));  // the one large text part
  Zip.Dodaj("word/styles.xml", UUtf8(StiloviXml()));
  Zip.Dodaj("word/footer1.xml", UUtf8(PodnozjeXml()));
  for (int k = 1; k <= brojZaglavlja; ++k)
    Zip.Dodaj("word/" + DioZaglavlja(k), UUtf8(Zaglavlja[static_cast<std::size_t>(k - 1)]));
  // a document with headers is a project report whose contents are page fields
  Zip.Dodaj("word/settings.xml", UUtf8(PostavkeXml(brojZaglavlja > 0)));
  Zip.Dodaj("docProps/core.xml", UUtf8(JezgraSvojstavaXml(Naslov, Autor, VrijemeUtc(Sada))));
  Zip.Dodaj("docProps/app.xml", UUtf8(SvojstvaAplikacijeXml()));
}

}  // namespace

void ZapisiPaket(const std::string& Datoteka, const std::optional<std::tm>& Vrijeme,
                 std::time_t Sada, const std::string& Naslov, const std::string& Autor,
                 const std::vector<TVezaSlike>& Veze, const std::vector<const std::string*>& Slike) {
  const std::string dokument = DokumentXml(Tijelo);
  Tijelo.clear();
  SpremiDatoteku(Datoteka, [&](std::ostream& Izlaz) {
    TZipPisac zip(Izlaz, Vrijeme.value_or(std::tm{}));  // no date: stamped 0
    zip.Dodaj("[Content_Types].xml", SadrzajTipovaXml());
    zip.Dodaj("_rels/.rels", PaketVezeXml());
    DodajDokument(zip, Veze, dokument, Sada, Naslov, Autor, {});
    for (std::size_t i = 0; i < Veze.size() && i < Slike.size(); ++i)
      zip.Dodaj("word/" + Veze[i].Cilj, *Slike[i]);
    zip.Zavrsi();
  });
}

void ZapisiPaketSlikePrvo(const std::string& Datoteka, const std::optional<std::tm>& Vrijeme,
                          std::time_t Sada, const std::string& Naslov, const std::string& Autor,
                          const TDodajSlike& Slike, const std::vector<std::string>& Zaglavlja) {
  SpremiDatoteku(Datoteka, [&](std::ostream& Izlaz) {
    TZipPisac zip(Izlaz, Vrijeme.value_or(std::tm{}));  // no date: stamped 0
    zip.Dodaj("[Content_Types].xml", SadrzajTipovaXml(static_cast<int>(Zaglavlja.size())));
    zip.Dodaj("_rels/.rels", PaketVezeXml());
    std::vector<TVezaSlike> veze;
    Slike([&](const TVezaSlike& Veza, std::string_view Png) {
      zip.Dodaj("word/" + Veza.Cilj, Png);
      veze.push_back(Veza);
    });
    const std::string dokument = DokumentXml(Tijelo, static_cast<int>(Zaglavlja.size()));
    std::string().swap(Tijelo);  // a long body's memory back before the copies of writing
    DodajDokument(zip, veze, dokument, Sada, Naslov, Autor, Zaglavlja);
    zip.Zavrsi();
  });
}
