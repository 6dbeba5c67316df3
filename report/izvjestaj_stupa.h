// The pieces the report of one column and the project report share: the
// column's chapters with its two drawings, the logo, the date and the package.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/zapisi.h"
#include "codec/raster.h"
#include "drawing/slike.h"
#include "report/paket.h"

// Loads a named bitmap resource; false when there is none.
using TUcitajBitmapu = bool (*)(const std::string& Ime, TRaster& Slika);

// The two drawings of one column and their ids in the document.
struct TSlikeStupa {
  std::string RelTlocrt = "rId10", RelPresjek = "rId11";
  int IdTlocrt = 0, IdPresjek = 0;  // drawing ids; 0: the figure numbers 1 and 2
  int W1 = 0, H1 = 0, W2 = 0, H2 = 0;
  std::string PngTlocrt, PngPresjek;
};

// Renders the plan and the section of a calculated column.
void NacrtajSlike(const TUlaz& Ulaz, const TRez& Rez, TSlikeStupa& Slike,
                  TRadnoSlike* Radno = nullptr, const TOblikSlike& Tlocrt = {},
                  const TOblikSlike& Presjek = {});

// The pictures of a project report: palette PNGs at the resolution print needs, 300
// dpi at the printed width (the plan at most about 12.5 cm beside the section, the
// section 16 cm), so fifty columns stay a file a word processor opens quickly. The
// report of one column keeps its pictures as they are.
inline constexpr TOblikSlike TlocrtProjekta{1500, true};
inline constexpr TOblikSlike PresjekProjekta{1900, true};
// The compact form's plan, printed up to the text column's 16 cm (300 dpi).
inline constexpr TOblikSlike SlikaSazetog{1900, true};

// Renders the plan of a calculated column for the compact form.
void NacrtajTlocrtSazetog(const TUlaz& Ulaz, const TRez& Rez, TSlikeStupa& Slike,
                          TRadnoSlike& Radno);
// The compact form's page of one column: the input, the key values in one table and
// below or beside them the plan, no derivations; appended to Tijelo, which holds the
// page so far (the column's title). The plan is sized so that the page fits one A4 page.
void SazetiStup(const TUlaz& Ulaz, const TRez& Rez, const TSlikeStupa& Slike);

// The printed widths (EMU) of the plan and the section that put both on one A4 page
// with their captions.
struct TVelicineCrteza {
  double Tlocrt = 0, Presjek = 0;
};
TVelicineCrteza VelicineCrteza(const TSlikeStupa& Slike);

// Chapters 1 to 9 and the chapter of drawings of one column (the governing
// combination's loads), appended to Tijelo.
void PoglavljaStupa(const TUlaz& Ulaz, const TRez& Rez, const TSlikeStupa& Slike);

struct TLogoIzvjestaja {
  std::string Png;  // empty: no logo
  int Sirina = 0, Visina = 0;
};
// Logo nullptr: the program's own resource.
TLogoIzvjestaja UcitajLogo(TUcitajBitmapu Logo);
// The logo paragraph, 5.5 cm wide.
void WLogo(const TLogoIzvjestaja& Logo, const std::string& RelId, int IdCrteza);

// "dd.mm.yyyy." of the date; empty without one.
std::string DatumIzvjestaja(const std::optional<std::tm>& Vrijeme);

// Writes the package atomically: the fixed parts, the document properties (Naslov,
// Autor, the UTC moment of Sada), document.xml around Tijelo (emptied), then Slike[i]
// as the part of Veze[i]. Vrijeme stamps the archive entries.
void ZapisiPaket(const std::string& Datoteka, const std::optional<std::tm>& Vrijeme,
                 std::time_t Sada, const std::string& Naslov, const std::string& Autor,
                 const std::vector<TVezaSlike>& Veze, const std::vector<const std::string*>& Slike);

// Adds one picture to the archive as the part of its relationship.
using TDodajSliku = std::function<void(const TVezaSlike& Veza, std::string_view Png)>;
using TDodajSlike = std::function<void(const TDodajSliku& Dodaj)>;
// As ZapisiPaket, but the pictures go into the archive as Slike makes them, before the
// document, so none has to wait in memory for the rest; Slike may add to Tijelo, which
// becomes document.xml after it. An exception from Slike aborts the write.
// Zaglavlja: the header parts (ZaglavljeXml) 1, 2, ... that the sections of Tijelo name;
// the last one heads the document's last section.
void ZapisiPaketSlikePrvo(const std::string& Datoteka, const std::optional<std::tm>& Vrijeme,
                          std::time_t Sada, const std::string& Naslov, const std::string& Autor,
                          const TDodajSlike& Slike, const std::vector<std::string>& Zaglavlja = {});
