#include <gtest/gtest.h>

#include <string>

#include "report/omml.h"
#include "xml_provjera.h"

namespace {

// PRun is the MRunP form with the sty property and IRun is the bare MRun form; both close with
// KrajRuna.
const std::string PRun = "<m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><m:t xml:space=\"preserve\">";
const std::string IRun = "<m:r><m:t xml:space=\"preserve\">";
const std::string KrajRuna = "</m:t></m:r>";

std::string P(const std::string& t) { return PRun + t + KrajRuna; }
std::string I(const std::string& t) { return IRun + t + KrajRuna; }

}  // namespace

TEST(Omml, Runovi) {
  EXPECT_EQ(MRun("d"), "<m:r><m:t xml:space=\"preserve\">d</m:t></m:r>");
  EXPECT_EQ(MRunP(" MPa"), "<m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><m:t xml:space=\"preserve\"> MPa</m:t></m:r>");
  // A bare < or & is escaped, but a complete character reference passes through as written.
  EXPECT_EQ(MRun("a<b"), I("a&lt;b"));
  EXPECT_EQ(MRun("&#961;"), I("&#961;"));
  EXPECT_EQ(MRunP("R&D"), P("R&amp;D"));
  EXPECT_EQ(MRun(""), I(""));
}

TEST(Omml, Konstrukcije) {
  // The constructs take ready markup and insert it unescaped; an empty argument still yields its
  // element pair.
  EXPECT_EQ(MSub("a", "b"), "<m:sSub><m:e>a</m:e><m:sub>b</m:sub></m:sSub>");
  EXPECT_EQ(MSub(MRun("u"), ""), "<m:sSub><m:e>" + I("u") + "</m:e><m:sub></m:sub></m:sSub>");
  EXPECT_EQ(MSup("a", "b"), "<m:sSup><m:e>a</m:e><m:sup>b</m:sup></m:sSup>");
  EXPECT_EQ(MRazlomak("n", "d"), "<m:f><m:num>n</m:num><m:den>d</m:den></m:f>");
  EXPECT_EQ(MKorijen("x"),
            "<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/><m:e>x</m:e></m:rad>");
  EXPECT_EQ(MZagrade("x"), "<m:d><m:e>x</m:e></m:d>");
  EXPECT_EQ(MZagrade(""), "<m:d><m:e></m:e></m:d>");
  EXPECT_EQ(MOMath("x"), "<m:oMath>x</m:oMath>");
}

TEST(Omml, Slozeni) {
  EXPECT_EQ(MSimbol("f", "cd"), "<m:sSub><m:e>" + I("f") + "</m:e><m:sub>" + P("cd") + "</m:sub></m:sSub>");
  EXPECT_EQ(MSimbol("&#947;", "c"), "<m:sSub><m:e>" + I("&#947;") + "</m:e><m:sub>" + P("c") + "</m:sub></m:sSub>");
  // Rounds to the given decimals with a decimal comma; -0.04 at one decimal prints 0,0 with no
  // minus sign.
  EXPECT_EQ(MBroj(250, 0), P("250"));
  EXPECT_EQ(MBroj(0.25, 2), P("0,25"));
  EXPECT_EQ(MBroj(0.02, 2), P("0,02"));
  EXPECT_EQ(MBroj(-0.04, 1), P("0,0"));
  EXPECT_EQ(MMm2(), "<m:sSup><m:e>" + P(" mm") + "</m:e><m:sup>" + P("2") + "</m:sup></m:sSup>");
  EXPECT_EQ(MU1Zvijezda(), "<m:sSubSup><m:e>" + I("u") + "</m:e><m:sub>" + P("1") + "</m:sub><m:sup>" + P("&#8727;") +
                               "</m:sup></m:sSubSup>");
}

// Every construct, nested and with hostile run texts, as inline math of a paragraph.
TEST(Omml, ValjanPremaShemi) {
  // Nests fractions, roots, sub- and superscripts inside each other and puts markup characters, a
  // character reference and a control byte into one run, so escaping inside nested output is
  // exercised too.
  const std::string Sve = MSimbol("f", "cd") + MRunP("=") +
                          MRazlomak(MSimbol("&#945;", "cc") + MRunP("&#183;") + MSub(MRun("x"), ""),
                                    MKorijen(MSup(MRun("a"), MBroj(2, 0)))) +
                          MZagrade(MRun("<&\"'>&#0;\x01")) + MMm2() + MU1Zvijezda() + MRazlomak("", "") +
                          MZagrade("") + MKorijen("");
  ZV_OCEKUJ_VALJAN_DIO(zvtest::UOdlomakDokument(MOMath(Sve)));
}
