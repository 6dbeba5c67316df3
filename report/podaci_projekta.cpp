#include "report/podaci_projekta.h"

#include <utility>

#include "report/tablice.h"
#include "report/xml_tekst.h"

namespace {

// Widths in twips: two blocks with a gap between them, the text column together.
constexpr int SirinaBloka = 4200, Razmak = 670;

std::string Dxa(int Sirina) { return "w:w=\"" + std::to_string(Sirina) + "\" w:type=\"dxa\""; }

// One cell of the signature table. Zadrzi: keep with the next row, so the
// block never splits across pages.
std::string Celija(int Sirina, const std::string& Sadrzaj, bool Crta, bool Zadrzi) {
  std::string c = "<w:tc><w:tcPr><w:tcW " + Dxa(Sirina) + "/>";
  if (Crta) c += "<w:tcBorders><w:bottom w:val=\"single\" w:sz=\"6\" w:color=\"000000\"/></w:tcBorders>";
  c += "<w:vAlign w:val=\"bottom\"/></w:tcPr><w:p><w:pPr>";
  if (Zadrzi) c += "<w:keepNext/>";
  c += "<w:keepLines/><w:spacing w:before=\"0\" w:after=\"40\"/></w:pPr>" + Sadrzaj + "</w:p></w:tc>";
  return c;
}

// A row of the two blocks: the same kind of content left and right.
std::string Red(const std::string& Projektant, const std::string& Kontrolor, bool Crta = false,
                int Visina = 0, bool Zadrzi = true) {
  std::string r = "<w:tr><w:trPr><w:cantSplit/>";
  if (Visina > 0) r += "<w:trHeight w:val=\"" + std::to_string(Visina) + "\" w:hRule=\"atLeast\"/>";
  r += "</w:trPr>";
  r += Celija(SirinaBloka, Projektant, Crta, Zadrzi) + Celija(Razmak, "", false, Zadrzi) +
       Celija(SirinaBloka, Kontrolor, Crta, Zadrzi);
  return r + "</w:tr>";
}

}  // namespace

bool ImaPodatakaProjekta(const TPodaciProjekta& p) {
  for (const std::string* s : {&p.Naziv, &p.Lokacija, &p.Narucitelj, &p.Projektant, &p.Kontrolor,
                               &p.Tvrtka, &p.BrojProjekta, &p.Revizija})
    if (!s->empty()) return true;
  return false;
}

void WPodaciProjekta(const TPodaciProjekta& p) {
  const std::pair<const char*, const std::string*> redovi[] = {
      {"Projekt: ", &p.Naziv},           {"Lokacija: ", &p.Lokacija},
      {"Naručitelj: ", &p.Narucitelj},   {"Broj projekta: ", &p.BrojProjekta},
      {"Revizija: ", &p.Revizija},       {"Projektant: ", &p.Projektant},
      {"Kontrolor: ", &p.Kontrolor},     {"Tvrtka: ", &p.Tvrtka},
  };
  for (const auto& [natpis, vrijednost] : redovi)
    if (!vrijednost->empty()) WOdlomak(WRunB(natpis) + WRun(*vrijednost));
}

void WPotpisi(const TPodaciProjekta& p, const std::string& Datum) {
  // space above the block, kept with it
  Tijelo += "<w:p><w:pPr><w:keepNext/><w:spacing w:before=\"480\" w:after=\"0\"/></w:pPr></w:p>";
  Tijelo += RasporedPocetak({SirinaBloka, Razmak, SirinaBloka});
  Tijelo += Red(WRunB("Projektant"), WRunB("Kontrolor"));
  Tijelo += Red(WRun(p.Projektant), WRun(p.Kontrolor));
  // the checker dates the check by hand
  Tijelo += Red(WRun("Datum: " + Datum), WRun("Datum: "));
  // the line to sign on, then its caption
  Tijelo += Red("", "", true, 900);
  const std::string potpis = "<w:r><w:rPr><w:color w:val=\"666666\"/><w:sz w:val=\"18\"/></w:rPr>"
                             "<w:t>potpis</w:t></w:r>";
  Tijelo += Red(potpis, potpis, false, 0, false);
  Tijelo += "</w:tbl><w:p><w:pPr><w:spacing w:after=\"0\" w:line=\"120\" w:lineRule=\"exact\"/></w:pPr></w:p>";
}
