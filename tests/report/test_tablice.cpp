/*
 * Tests the block builders that append WordprocessingML to the shared Tijelo body: a formula row
 * with its label, data tables whose column widths come from TablicaPocetak, inline pictures with
 * captions, and the fixed texts for choices, titles and cited clauses. Each builder test compares
 * the exact markup, then has xmllint check the fragment against the schemas where it is installed.
 * The TijeloTest fixture empties Tijelo and SirineStupaca around each test, and tests that call a
 * builder more than once clear Tijelo in between because builders append.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/omml.h"
#include "report/tablice.h"
#include "report/xml_tekst.h"
#include "xml_provjera.h"

using zvtest::TijeloTest;

namespace {

// FormulaRed ends with this spacer paragraph, exactly 120 twips high, so the next block does not
// sit directly under the table.
const std::string Razmak =
    "<w:p><w:pPr><w:spacing w:after=\"0\" w:line=\"120\" w:lineRule=\"exact\"/></w:pPr></w:p>";

// Expected FormulaRed output: a fixed two-column table of 7870 + 1200 = 9070 twips whose only row
// cannot split across pages. The wide cell holds the left-aligned math and the narrow one the
// label, right-aligned in grey at size 18.
std::string OcekivaniFormulaRed(const std::string& Mat, const std::string& Oznaka) {
  return "<w:tbl><w:tblPr><w:tblW w:w=\"9070\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/></w:tblPr>"
         "<w:tblGrid><w:gridCol w:w=\"7870\"/><w:gridCol w:w=\"1200\"/></w:tblGrid>"
         "<w:tr><w:trPr><w:cantSplit/></w:trPr>"
         "<w:tc><w:tcPr><w:tcW w:w=\"7870\" w:type=\"dxa\"/><w:vAlign w:val=\"center\"/></w:tcPr>"
         "<w:p><m:oMathPara><m:oMathParaPr><m:jc m:val=\"left\"/></m:oMathParaPr><m:oMath>" +
         Mat +
         "</m:oMath></m:oMathPara></w:p></w:tc>"
         "<w:tc><w:tcPr><w:tcW w:w=\"1200\" w:type=\"dxa\"/><w:vAlign w:val=\"center\"/></w:tcPr>"
         "<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:r><w:rPr><w:color w:val=\"666666\"/><w:sz w:val=\"18\"/>"
         "</w:rPr><w:t>" +
         Oznaka + "</w:t></w:r></w:p></w:tc></w:tr></w:tbl>" + Razmak;
}

}  // namespace

TEST_F(TijeloTest, FormulaRed) {
  // The same math is reused for every call, so only the label's handling changes between the three
  // checks.
  const std::string Mat = MRun("d") + MRunP("=") + MBroj(204, 1);
  FormulaRed(Mat, "6.32");
  EXPECT_EQ(Tijelo, OcekivaniFormulaRed(Mat, "6.32"));
  Tijelo.clear();
  // An empty label still produces the label cell and its run, with nothing inside w:t.
  FormulaRed(Mat, "");
  EXPECT_EQ(Tijelo, OcekivaniFormulaRed(Mat, ""));
  Tijelo.clear();
  // The label is escaped like any text, so "<", ">" and "&" cannot break the table's markup.
  FormulaRed(Mat, "6.4<5>&");
  EXPECT_EQ(Tijelo, OcekivaniFormulaRed(Mat, "6.4&lt;5&gt;&amp;"));
  // Only the last fragment is checked, because Tijelo was cleared before it.
  ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);
}

TEST_F(TijeloTest, PodatkovnaTablica) {
  // The widths stored here are used by each following TablicaRed, one per cell by index; they sum
  // to the 9070 twips of tblW.
  TablicaPocetak({3400, 1135, 3400, 1135});
  EXPECT_EQ(SirineStupaca, (std::vector<int>{3400, 1135, 3400, 1135}));
  // A header row (true) gets tblHeader, so it repeats on each page, and the E7EDF3 fill in each of
  // its cells; ordinary rows get neither.
  TablicaRed({WRunB("Stup"), WRun("")}, true);
  TablicaRed({WRun("a"), WRun("b")}, false);
  // TablicaKraj closes the table and adds a paragraph with 60 twips after it.
  TablicaKraj();
  const std::string Rub = " w:val=\"single\" w:sz=\"4\" w:color=\"999999\"/>";
  const std::string Celija = "<w:p><w:pPr><w:spacing w:before=\"20\" w:after=\"20\"/></w:pPr>";
  const std::string Sjena = "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"E7EDF3\"/>";
  EXPECT_EQ(Tijelo,
            "<w:tbl><w:tblPr><w:tblW w:w=\"9070\" w:type=\"dxa\"/><w:tblBorders><w:top" + Rub + "<w:left" + Rub +
                "<w:bottom" + Rub + "<w:right" + Rub + "<w:insideH" + Rub + "<w:insideV" + Rub +
                "</w:tblBorders><w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left w:w=\"80\" w:type=\"dxa\"/>"
                "<w:right w:w=\"80\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr>"
                "<w:tblGrid><w:gridCol w:w=\"3400\"/><w:gridCol w:w=\"1135\"/><w:gridCol w:w=\"3400\"/>"
                "<w:gridCol w:w=\"1135\"/></w:tblGrid>"
                "<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>"
                "<w:tc><w:tcPr><w:tcW w:w=\"3400\" w:type=\"dxa\"/>" + Sjena + "</w:tcPr>" + Celija +
                WRunB("Stup") + "</w:p></w:tc>"
                "<w:tc><w:tcPr><w:tcW w:w=\"1135\" w:type=\"dxa\"/>" + Sjena + "</w:tcPr>" + Celija + WRun("") +
                "</w:p></w:tc></w:tr>"
                "<w:tr><w:trPr><w:cantSplit/></w:trPr><w:tc><w:tcPr><w:tcW w:w=\"3400\" w:type=\"dxa\"/></w:tcPr>" + Celija + WRun("a") +
                "</w:p></w:tc><w:tc><w:tcPr><w:tcW w:w=\"1135\" w:type=\"dxa\"/></w:tcPr>" + Celija + WRun("b") +
                "</w:p></w:tc></w:tr>"
                "</w:tbl><w:p><w:pPr><w:spacing w:after=\"60\"/></w:pPr></w:p>");
}

// A new table replaces the widths; a row longer than the table gets no stray width.
TEST_F(TijeloTest, SirineNoveTablice) {
  TablicaPocetak({6070, 3000});
  TablicaRed({WRunB("a"), WRunB("b")}, true);
  TablicaRed({WRun("1"), WRun("2")}, false);
  TablicaKraj();
  ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);
  // Only Tijelo is cleared here, not SirineStupaca, so the next TablicaPocetak must replace the
  // two old widths rather than add to them.
  Tijelo.clear();
  TablicaPocetak({100});
  EXPECT_EQ(SirineStupaca, std::vector<int>{100});
  // The second cell has no width of its own, so it gets tcW 0 rather than the 3000 left from the
  // previous table.
  TablicaRed({WRun("x"), WRun("y")}, false);
  EXPECT_NE(Tijelo.find("<w:tcW w:w=\"0\" w:type=\"dxa\"/>"), std::string::npos);
}

TEST_F(TijeloTest, Slika) {
  // The width and height are in pixels; the picture is always 5760000 EMU wide and its height
  // follows the aspect, here 5760000 / 2400 × 1500 = 3600000.
  WSlika("rId10", 1, 2400, 1500, "Tlocrt <A&B>");
  const std::string Run =
      "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
      "<wp:extent cx=\"5760000\" cy=\"3600000\"/>"
      "<wp:docPr id=\"1\" name=\"Slika 1\" descr=\"Tlocrt &lt;A&amp;B&gt;\"/>"
      "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
      "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"1\" name=\"slika1.png\"/><pic:cNvPicPr/></pic:nvPicPr>"
      "<pic:blipFill><a:blip r:embed=\"rId10\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
      "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"5760000\" cy=\"3600000\"/></a:xfrm>"
      "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>"
      "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
  // WSlikaRun takes sizes already in EMU and returns the bare run that WSlika wraps in a centred
  // keepNext paragraph. The description is escaped both in descr and in the caption.
  EXPECT_EQ(WSlikaRun("rId10", 1, 5760000, 3600000, "Tlocrt <A&B>"), Run);
  // The caption uses the Caption style and reads "Slika" with the number, a colon and the
  // description, so the picture and its caption stay together on a page.
  EXPECT_EQ(Tijelo, "<w:p><w:pPr><w:keepNext/><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
                    "<w:jc w:val=\"center\"/></w:pPr>" + Run +
                        "</w:p><w:p><w:pPr><w:pStyle w:val=\"Caption\"/></w:pPr>"
                        "<w:r><w:t xml:space=\"preserve\">Slika 1: Tlocrt &lt;A&amp;B&gt;</w:t></w:r></w:p>");
  ZV_OCEKUJ_VALJAN_FRAGMENT(Tijelo);
}

// Height = 5760000 / width * height in pixels, halves to even; nonsense sizes stay valid.
TEST_F(TijeloTest, VisinaSlike) {
  struct Slucaj {
    int Sirina, Visina;
    std::string Cy;
  };
  // For example, 2048 × 1 gives 2812.5, which becomes 2812, and 2048 × 3 gives 8437.5, which
  // becomes 8438. A zero or negative width or height gives a height of 0.
  for (const Slucaj& s : {Slucaj{2400, 1, "2400"}, Slucaj{2400, 1713, "4111200"}, Slucaj{2048, 1, "2812"},
                          Slucaj{2048, 3, "8438"}, Slucaj{943, 200, "1221633"}, Slucaj{0, 100, "0"},
                          Slucaj{-5, 100, "0"}, Slucaj{2400, -7, "0"}, Slucaj{1, 2147483647, "27273042316900"}}) {
    Tijelo.clear();
    WSlika("rId11", 2, s.Sirina, s.Visina, "Presjek");
    EXPECT_NE(Tijelo.find("<wp:extent cx=\"5760000\" cy=\"" + s.Cy + "\"/>"), std::string::npos)
        << s.Sirina << " x " << s.Visina;
  }
}

TEST(Oznake, TekstoviIzbora) {
  // A default TUlaz gives the first text of each choice, shown in the first three checks.
  TUlaz U;
  EXPECT_EQ(OblikTekst(U), "pravokutni");
  EXPECT_EQ(PolozajTekst(U), "unutarnji (u polju ploče)");
  EXPECT_EQ(VrstaArmatureTekst(U), "moždanici s glavama na krakovima");
  U.Oblik = obOkrugli;
  U.Polozaj = poRubni;
  U.VrstaArmature = vaVilice;
  EXPECT_EQ(OblikTekst(U), "okrugli");
  EXPECT_EQ(PolozajTekst(U), "rubni");
  EXPECT_EQ(VrstaArmatureTekst(U), "vertikalne vilice");
  U.Polozaj = poKutni;
  EXPECT_EQ(PolozajTekst(U), "kutni");
  // A failure is written in capitals so it stands out in the report.
  EXPECT_EQ(OcjenaTekst(true), "zadovoljava");
  EXPECT_EQ(OcjenaTekst(false), "NE ZADOVOLJAVA");
}

// A project's cover cites what its elements were checked to: slabs' columns 6.4 and
// 9.4.3, footings 6.4.2(2), 6.4.4(2) and 6.4.5(3) without reinforcement, or both.
TEST(Oznake, NaslovINormaPoElementima) {
  struct Slucaj {
    bool Ploce, Temelji;
    const char* Naslov;
    const char* Norma;
  };
  const Slucaj slucajevi[] = {
      {true, false, "Proračun armature za proboj", "HRN EN 1992-1-1, točke 6.4 i 9.4.3"},
      {false, true, "Proračun proboja temelja samca",
       "HRN EN 1992-1-1, točke 6.4.2(2), 6.4.4(2) i 6.4.5(3), bez armature za proboj"},
      {true, true, "Proračun armature za proboj",
       "HRN EN 1992-1-1, točke 6.4 i 9.4.3 (ploče); temelji samci 6.4.2(2), 6.4.4(2) i 6.4.5(3), "
       "bez armature za proboj"},
  };
  for (const Slucaj& s : slucajevi) {
    EXPECT_EQ(NaslovProjekta(s.Ploce, s.Temelji), s.Naslov);
    EXPECT_EQ(NormaProjekta(s.Ploce, s.Temelji), s.Norma);
  }
  TUlaz u;
  u.Element = elTemelj;
  // A footing's own clause text must equal the project text for footings only, and a slab's title
  // must equal the title for slabs only. The expected values are taken from the table above rather
  // than repeated.
  EXPECT_EQ(NormaTekst(u), slucajevi[1].Norma);
  u.Element = elPloca;
  EXPECT_EQ(NaslovProracuna(u), slucajevi[0].Naslov);
}
