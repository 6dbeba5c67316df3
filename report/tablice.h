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

// Run holding an inline picture; cx and cy in EMU.
std::string WSlikaRun(const std::string& RelId, int N, std::int64_t cx, std::int64_t cy,
                      const std::string& Opis);
// Appends a centred picture 16 cm wide (height from the pixel aspect ratio)
// and its caption "Slika N: ...". IdCrteza: the drawing's id, unique in the
// document (0: N, as in a report of one column).
void WSlika(const std::string& RelId, int N, int SirinaPx, int VisinaPx,
            const std::string& Natpis, int IdCrteza = 0);

// "pravokutni" / "okrugli"
std::string OblikTekst(const TUlaz& Ulaz);
// "unutarnji (u polju ploče)" / "rubni" / "kutni"
std::string PolozajTekst(const TUlaz& Ulaz);
// "moždanici s glavama na krakovima" / "vertikalne vilice"
std::string VrstaArmatureTekst(const TUlaz& Ulaz);
// "zadovoljava" / "NE ZADOVOLJAVA"
std::string OcjenaTekst(bool Zadovoljava);
