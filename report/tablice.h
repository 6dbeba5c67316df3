// Block builders besides plain paragraphs: formula rows, bordered data tables,
// pictures with captions, and the words printed for choices of the input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/zapisi.h"

// Column widths in twips of the data table most recently started.
extern thread_local std::vector<int> SirineStupaca;

// Appends a formula row: display math left, the equation or clause number
// (may be empty) in grey at the right margin, then a small spacer paragraph.
void FormulaRed(const std::string& Matematika, const std::string& Oznaka);

// Starts a bordered data table with the given column widths (twips).
void TablicaPocetak(const std::vector<int>& Sirine);
// Appends one row; each cell is run markup. A header row repeats on every page
// and is shaded.
void TablicaRed(const std::vector<std::string>& Celije, bool Zaglavlje);
// Closes the table and appends a spacer paragraph.
void TablicaKraj();

// The start of a table that only places blocks side by side: no borders, no cell
// margins, fixed column widths (twips). The caller writes the rows and "</w:tbl>".
std::string RasporedPocetak(const std::vector<int>& Sirine);

// Run holding an inline picture; cx and cy in EMU.
std::string WSlikaRun(const std::string& RelId, int N, std::int64_t cx, std::int64_t cy,
                      const std::string& Opis);
// Figures span at most the text column of the A4 page: 16 cm.
constexpr double SirinaSlikeEmu = 5760000.0;
// The text column's height, 297 mm less the margins of 2 cm, in EMU.
constexpr double VisinaStraniceEmu = 14570.0 * 635.0;

// Appends a centred picture SirinaEmu wide (at most 16 cm; height from the pixel
// aspect ratio) and its caption "Slika N: ..." (with the column, "Slika S1-1").
// IdCrteza: the drawing's id, unique in the document (0: N, as in a report of one
// column). ZadrziSaSljedecim: the caption stays on the page of what follows it.
void WSlika(const std::string& RelId, int N, int SirinaPx, int VisinaPx,
            const std::string& Natpis, int IdCrteza = 0, double SirinaEmu = SirinaSlikeEmu,
            bool ZadrziSaSljedecim = false);

// "pravokutni" / "okrugli"
std::string OblikTekst(const TUlaz& Ulaz);
// "unutarnji (u polju ploče)" / "rubni" / "kutni"
std::string PolozajTekst(const TUlaz& Ulaz);
// "moždanici s glavama na krakovima" / "vertikalne vilice"
std::string VrstaArmatureTekst(const TUlaz& Ulaz);
// The report's title and the clauses it checks: a slab's column "Proračun armature
// za proboj" to 6.4 and 9.4.3, a footing "Proračun proboja temelja samca" to 6.4.2(2),
// 6.4.4(2) and 6.4.5(3), without punching reinforcement.
std::string NaslovProracuna(const TUlaz& Ulaz);
std::string NormaTekst(const TUlaz& Ulaz);
// The same for a project of slabs' columns (Ploce) and footings (Temelji), either or both.
std::string NaslovProjekta(bool Ploce, bool Temelji);
std::string NormaProjekta(bool Ploce, bool Temelji);

// "zadovoljava" / "NE ZADOVOLJAVA"
std::string OcjenaTekst(bool Zadovoljava);
