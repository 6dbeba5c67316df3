/*
 * Appends report blocks to the shared Tijelo string and supplies the printed words for input
 * choices. A data table needs the call order TablicaPocetak, any number of TablicaRed, then
 * TablicaKraj. TablicaPocetak stores the widths in the thread-local SirineStupaca, and each row
 * reads its cell widths from there, so starting another table mid-way changes the widths of later
 * rows. RasporedPocetak only returns the opening of a borderless layout table and touches neither
 * Tijelo nor SirineStupaca.
 */
#include "report/tablice.h"

#include <cmath>
#include <cstddef>

#include "report/xml_tekst.h"

// Each TablicaPocetak overwrites this, so a row always takes the widths of the table started last
// on its thread.
thread_local std::vector<int> SirineStupaca;

namespace {

// Largest extent DrawingML accepts (ST_PositiveCoordinate).
constexpr double NajvecaKoordinata = 27273042316900.0;

// Gives a width attribute in twips (dxa) for tblW, tcW and the cell margins.
std::string Dxa(int Sirina) {
  return "w:w=\"" + std::to_string(Sirina) + "\" w:type=\"dxa\"";
}

// VisinaTablice recognises a bordered table by the w:val="single" written here and adds 10 twips
// per row for it.
std::string TablicaRubovi() {
  std::string Rubovi = "<w:tblBorders>";
  for (const char* Rub : {"top", "left", "bottom", "right", "insideH", "insideV"})
    Rubovi += std::string("<w:") + Rub + " w:val=\"single\" w:sz=\"4\" w:color=\"999999\"/>";
  return Rubovi + "</w:tblBorders>";
}

}  // namespace

// Writes a fixed two-column table 9070 twips wide, 7870 for the math and 1200 for the label, with
// cantSplit keeping the row on one page. Matematika is inserted raw and must be markup valid
// inside m:oMath.
void FormulaRed(const std::string& Matematika, const std::string& Oznaka) {
  Tijelo += "<w:tbl><w:tblPr><w:tblW " + Dxa(9070) +
            "/><w:tblLayout w:type=\"fixed\"/></w:tblPr>"
            "<w:tblGrid><w:gridCol w:w=\"7870\"/><w:gridCol w:w=\"1200\"/></w:tblGrid>"
            "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
  Tijelo += "<w:tc><w:tcPr><w:tcW " + Dxa(7870) +
            "/><w:vAlign w:val=\"center\"/></w:tcPr><w:p><m:oMathPara><m:oMathParaPr>"
            "<m:jc m:val=\"left\"/></m:oMathParaPr><m:oMath>" +
            Matematika + "</m:oMath></m:oMathPara></w:p></w:tc>";
  Tijelo += "<w:tc><w:tcPr><w:tcW " + Dxa(1200) +
            "/><w:vAlign w:val=\"center\"/></w:tcPr><w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr>"
            "<w:r><w:rPr><w:color w:val=\"666666\"/><w:sz w:val=\"18\"/></w:rPr><w:t>" +
            XmlTekst(Oznaka) + "</w:t></w:r></w:p></w:tc>";
  // The spacer paragraph has an exact 120-twip line and no space after, so it keeps successive
  // formula tables apart at little height.
  Tijelo += "</w:tr></w:tbl><w:p><w:pPr><w:spacing w:after=\"0\" w:line=\"120\" w:lineRule=\"exact\"/>"
            "</w:pPr></w:p>";
}

// The widths are summed in long long so that the total cannot overflow int. Nil borders and zero
// left and right cell margins let the placed blocks touch.
std::string RasporedPocetak(const std::vector<int>& Sirine) {
  long long Ukupno = 0;
  for (int s : Sirine) Ukupno += s;
  std::string t = "<w:tbl><w:tblPr><w:tblW w:w=\"" + std::to_string(Ukupno) + "\" w:type=\"dxa\"/><w:tblBorders>";
  for (const char* Rub : {"top", "left", "bottom", "right", "insideH", "insideV"})
    t += std::string("<w:") + Rub + " w:val=\"nil\"/>";
  t += "</w:tblBorders><w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left " + Dxa(0) + "/><w:right " +
       Dxa(0) + "/></w:tblCellMar></w:tblPr><w:tblGrid>";
  for (int s : Sirine) t += "<w:gridCol w:w=\"" + std::to_string(s) + "\"/>";
  return t + "</w:tblGrid>";
}

// Cells get margins of 80 twips on each side; SirineBezPrelamanjaRijeci reserves these 160 twips
// when it widens columns.
void TablicaPocetak(const std::vector<int>& Sirine) {
  SirineStupaca = Sirine;
  long long Ukupno = 0;
  for (int s : Sirine) Ukupno += s;
  Tijelo += "<w:tbl><w:tblPr><w:tblW w:w=\"" + std::to_string(Ukupno) + "\" w:type=\"dxa\"/>" +
            TablicaRubovi() +
            "<w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left " + Dxa(80) + "/><w:right " + Dxa(80) +
            "/></w:tblCellMar></w:tblPr><w:tblGrid>";
  for (int s : Sirine) Tijelo += "<w:gridCol w:w=\"" + std::to_string(s) + "\"/>";
  Tijelo += "</w:tblGrid>";
}

void TablicaRed(const std::vector<std::string>& Celije, bool Zaglavlje) {
  // A row never splits across pages; the header row repeats on each.
  Tijelo += Zaglavlje ? "<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>"
                      : "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
  for (std::size_t i = 0; i < Celije.size(); ++i) {
    // A row with more cells than the table has columns is the caller's fault;
    // such a cell gets no width rather than a stray read.
    const int Sirina = i < SirineStupaca.size() ? SirineStupaca[i] : 0;
    Tijelo += "<w:tc><w:tcPr><w:tcW " + Dxa(Sirina) + "/>";
    if (Zaglavlje) Tijelo += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"E7EDF3\"/>";
    // Each cell is one paragraph with 20 twips before and after. Celije[i] is placed inside w:p,
    // so it must be run markup only.
    Tijelo += "</w:tcPr><w:p><w:pPr><w:spacing w:before=\"20\" w:after=\"20\"/></w:pPr>" + Celije[i] +
              "</w:p></w:tc>";
  }
  Tijelo += "</w:tr>";
}

void TablicaKraj() { Tijelo += "</w:tbl><w:p><w:pPr><w:spacing w:after=\"60\"/></w:pPr></w:p>"; }

// N gives both drawing ids and the picture's name. Opis is escaped into descr, while RelId names
// the embedded image relationship.
std::string WSlikaRun(const std::string& RelId, int N, std::int64_t cx, std::int64_t cy,
                      const std::string& Opis) {
  const std::string Broj = std::to_string(N);
  const std::string Cx = std::to_string(cx);
  const std::string Cy = std::to_string(cy);
  return "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
         "<wp:extent cx=\"" + Cx + "\" cy=\"" + Cy + "\"/>"
         "<wp:docPr id=\"" + Broj + "\" name=\"Slika " + Broj + "\" descr=\"" + XmlTekst(Opis) + "\"/>"
         "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
         "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"" + Broj + "\" name=\"slika" + Broj + ".png\"/>"
         "<pic:cNvPicPr/></pic:nvPicPr>"
         "<pic:blipFill><a:blip r:embed=\"" + XmlTekst(RelId) + "\"/><a:stretch><a:fillRect/></a:stretch>"
         "</pic:blipFill>"
         "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + Cx + "\" cy=\"" + Cy + "\"/></a:xfrm>"
         "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>"
         "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
}

void WSlika(const std::string& RelId, int N, int SirinaPx, int VisinaPx, const std::string& Natpis,
            int IdCrteza, double SirinaEmu, bool ZadrziSaSljedecim) {
  // A width that is zero, negative, NaN or over 16 cm becomes 16 cm; NaN fails the > 0 test.
  if (!(SirinaEmu > 0) || SirinaEmu > SirinaSlikeEmu) SirinaEmu = SirinaSlikeEmu;
  SirinaEmu = std::nearbyint(SirinaEmu);
  // Keep the aspect ratio: width first divided, then multiplied, rounded half to even.
  double Visina = SirinaPx > 0 ? SirinaEmu / SirinaPx * VisinaPx : 0.0;
  // Zero or negative pixel sizes, and NaN, give a height of 0.
  if (!(Visina > 0)) Visina = 0;
  // The height is clamped to the largest DrawingML extent, which also keeps the cast to int64 in
  // range.
  if (Visina > NajvecaKoordinata) Visina = NajvecaKoordinata;
  // For example, 800 × 600 px at 16 cm gives 5760000 / 800 × 600 = 4320000 EMU, which is 12 cm.
  const auto cy = static_cast<std::int64_t>(std::nearbyint(Visina));
  // Single line spacing: the picture's line is not made 1.1 times its height.
  Tijelo += "<w:p><w:pPr><w:keepNext/><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
            "<w:jc w:val=\"center\"/></w:pPr>" +
            WSlikaRun(RelId, IdCrteza > 0 ? IdCrteza : N, static_cast<std::int64_t>(SirinaEmu), cy,
                      Natpis) + "</w:p>";
  // The picture paragraph's keepNext ties it to this caption, and ZadrziSaSljedecim ties the
  // caption to the next block. Natpis serves both as descr and as the caption text.
  Tijelo += std::string("<w:p><w:pPr><w:pStyle w:val=\"Caption\"/>") +
            (ZadrziSaSljedecim ? "<w:keepNext/>" : "") + "</w:pPr>" +
            WRun("Slika " + BrojSlike(N) + ": " + Natpis) + "</w:p>";
}

// Any shape other than obPravokutni prints as okrugli.
std::string OblikTekst(const TUlaz& Ulaz) { return Ulaz.Oblik == obPravokutni ? "pravokutni" : "okrugli"; }

// Any position other than the two tested prints as kutni.
std::string PolozajTekst(const TUlaz& Ulaz) {
  if (Ulaz.Polozaj == poUnutarnji) return "unutarnji (u polju ploče)";
  if (Ulaz.Polozaj == poRubni) return "rubni";
  return "kutni";
}

std::string VrstaArmatureTekst(const TUlaz& Ulaz) {
  return Ulaz.VrstaArmature == vaMozdanici ? "moždanici s glavama na krakovima" : "vertikalne vilice";
}

namespace {

const char* const NormaPloce = "6.4 i 9.4.3";
const char* const NormaTemelja = "6.4.2(2), 6.4.4(2) i 6.4.5(3), bez armature za proboj";

}  // namespace

// A footing counts as Temelji alone; any other element counts as Ploce alone.
std::string NaslovProracuna(const TUlaz& Ulaz) {
  return NaslovProjekta(Ulaz.Element != elTemelj, Ulaz.Element == elTemelj);
}

std::string NormaTekst(const TUlaz& Ulaz) {
  return NormaProjekta(Ulaz.Element != elTemelj, Ulaz.Element == elTemelj);
}

// Only footings alone get the footing title; slabs, both, or neither get the general one.
std::string NaslovProjekta(bool Ploce, bool Temelji) {
  if (Temelji && !Ploce) return "Proračun proboja temelja samca";
  return "Proračun armature za proboj";
}

// With neither flag set, !Temelji holds, so the slab clauses are printed.
std::string NormaProjekta(bool Ploce, bool Temelji) {
  const std::string norma = "HRN EN 1992-1-1, točke ";
  if (Temelji && !Ploce) return norma + NormaTemelja;
  if (!Temelji) return norma + NormaPloce;
  return norma + NormaPloce + " (ploče); temelji samci " + NormaTemelja;
}

std::string OcjenaTekst(bool Zadovoljava) { return Zadovoljava ? "zadovoljava" : "NE ZADOVOLJAVA"; }
