/*
 * Builds Office Math markup as strings: each function wraps its arguments in one element and
 * returns it, so a formula is composed by nesting calls. Only MRun and MRunP pass text through
 * XmlTekst; the structural builders insert their arguments as given, so those must already be
 * fragments.
 */
#include "report/omml.h"

#include "engine/tekst/format_broj.h"
#include "report/xml_tekst.h"

std::string MRun(const std::string& Tekst) {
  // xml:space preserve keeps leading spaces, such as the one in MMm2's " mm".
  return "<m:r><m:t xml:space=\"preserve\">" + XmlTekst(Tekst) + "</m:t></m:r>";
}

std::string MRunP(const std::string& Tekst) {
  // The sty p property makes the run upright instead of italic.
  return "<m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><m:t xml:space=\"preserve\">" + XmlTekst(Tekst) +
         "</m:t></m:r>";
}

std::string MSub(const std::string& Baza, const std::string& Indeks) {
  return "<m:sSub><m:e>" + Baza + "</m:e><m:sub>" + Indeks + "</m:sub></m:sSub>";
}

std::string MSup(const std::string& Baza, const std::string& Eksponent) {
  return "<m:sSup><m:e>" + Baza + "</m:e><m:sup>" + Eksponent + "</m:sup></m:sSup>";
}

std::string MRazlomak(const std::string& Brojnik, const std::string& Nazivnik) {
  return "<m:f><m:num>" + Brojnik + "</m:num><m:den>" + Nazivnik + "</m:den></m:f>";
}

std::string MKorijen(const std::string& Radikand) {
  // Hiding the degree gives a plain square root.
  return "<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/><m:e>" + Radikand +
         "</m:e></m:rad>";
}

std::string MZagrade(const std::string& Sadrzaj) { return "<m:d><m:e>" + Sadrzaj + "</m:e></m:d>"; }

std::string MOMath(const std::string& Sadrzaj) { return "<m:oMath>" + Sadrzaj + "</m:oMath>"; }

std::string MSimbol(const std::string& Baza, const std::string& Indeks) {
  return MSub(MRun(Baza), MRunP(Indeks));
}

std::string MBroj(double Vrijednost, int Decimala) { return MRunP(FormatBroj(Vrijednost, Decimala)); }

std::string MMm2() { return MSup(MRunP(" mm"), MRunP("2")); }

std::string MU1Zvijezda() {
  // sSubSup stacks index and star on one base.
  return "<m:sSubSup><m:e>" + MRun("u") + "</m:e><m:sub>" + MRunP("1") + "</m:sub><m:sup>" + MRunP("&#8727;") +
         "</m:sup></m:sSubSup>";
}
