/*
 * Reads input files and parses JSON for the column reader. A value error from CitajJson, either a
 * repeated key or a number out of range, becomes a TGreskaUlaza. Mjesto words the error's place
 * from the JSON path, OznakaStupa adds the project column's label when the text read so far has
 * it, and SRazlogom joins place and reason.
 */
#include "projekt/ulazni_dokument.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/ulazna_datoteka.h"
#include "projekt/citac_jsona.h"

namespace {

using nlohmann::json;

std::string Navedi(std::string_view Kljuc) {
  // The key is written as a quoted JSON string; bytes that are not valid UTF-8 are replaced
  // instead of throwing.
  return json(std::string(Kljuc)).dump(-1, ' ', false, json::error_handler_t::replace);
}

bool UStupu(const TPutJsona& Put) { return Put.size() > 1 && Put[0].Kljuc == "Stupovi" && Put[1].Niz; }

// The label of the project column the path leads into, when the document has it.
std::optional<std::string> OznakaStupa(const json& Dokument, const TPutJsona& Put) {
  if (!UStupu(Put) || !Dokument.is_object()) return std::nullopt;
  const auto stupovi = Dokument.find("Stupovi");
  // The document may be read only up to the error, so the column or its label may be missing.
  if (stupovi == Dokument.end() || !stupovi->is_array() || Put[1].Element >= stupovi->size())
    return std::nullopt;
  const json& stup = (*stupovi)[Put[1].Element];
  if (!stup.is_object()) return std::nullopt;
  const auto oznaka = stup.find("Oznaka");
  if (oznaka == stup.end() || !oznaka->is_string()) return std::nullopt;
  return oznaka->get<std::string>();
}

// The place of a value in the words of the column reader.
std::string Mjesto(const TPutJsona& Put, const std::optional<std::string>& Oznaka) {
  std::string s;
  std::size_t i = 0;
  // With label "S3", the path Stupovi[2].Otvori[0].X reads as: stup 3 (S3): ključ "Otvori", otvor
  // 1: ključ "X".
  if (!Put.empty() && Put[0].Niz) {
    s = "element " + std::to_string(Put[0].Element + 1) + " niza: ";
    i = 1;
  } else if (UStupu(Put)) {
    s = "stup " + std::to_string(Put[1].Element + 1) + (Oznaka ? " (" + *Oznaka + ")" : "") + ": ";
    i = 2;
  } else if (Put.size() > 1 && Put[0].Kljuc == "Projekt" && !Put[1].Niz) {
    s = "\"Projekt\", ";
    i = 1;
  }
  for (; i < Put.size(); ++i) {
    if (Put[i].Niz) {
      s += "element " + std::to_string(Put[i].Element + 1) + ": ";
      continue;
    }
    s += "ključ " + Navedi(Put[i].Kljuc);
    // An array index right after a key is folded into that key's words, as "otvor" for Otvori and
    // "element" otherwise.
    if (i + 1 < Put.size() && Put[i + 1].Niz) {
      s += std::string(Put[i].Kljuc == "Otvori" ? ", otvor " : ", element ") +
           std::to_string(Put[i + 1].Element + 1) + ": ";
      ++i;
    } else if (i + 1 < Put.size()) {
      s += ", ";
    }
  }
  return s;
}

std::string SRazlogom(const std::string& Mjesto, const std::string& Razlog) {
  // A place that already ends in ": " or is empty takes the reason directly.
  if (Mjesto.empty() || Mjesto.ends_with(": ")) return Mjesto + Razlog;
  return Mjesto + ": " + Razlog;
}

}  // namespace

std::string ProcitajDatoteku(const std::string& Datoteka) {
  try {
    // The name's bytes are taken as UTF-8 for the path.
    return ProcitajUlaznuDatoteku(std::filesystem::path(std::u8string(Datoteka.begin(), Datoteka.end())));
  } catch (const std::bad_alloc&) {
    throw TGreskaUlaza("nema dovoljno memorije za čitanje: " + Datoteka);
  } catch (const std::runtime_error& e) {
    throw TGreskaUlaza(e.what() + (": " + Datoteka));
  }
}

json ParsirajJson(std::string_view Tekst) {
  try {
    return CitajJson(Tekst);
  } catch (const TGreskaVrijednostiJsona& g) {
    // The label comes from what the parser read before it stopped; for an out-of-range number
    // inside a column, the text is read again past the number in case the label follows it.
    std::optional<std::string> oznaka = OznakaStupa(g.Procitano, g.Put);
    // the label may follow the number that stopped the parser
    if (!oznaka && UStupu(g.Put) && g.Vrsta == TGreskaVrijednostiJsona::vjIzvanRaspona)
      oznaka = OznakaStupa(CitajPrekoPreljeva(Tekst, g, 2), g.Put);
    if (g.Vrsta == TGreskaVrijednostiJsona::vjDvaput)
      throw TGreskaUlaza(Mjesto(g.Put, oznaka) + " je naveden dvaput");
    // Every kind other than vjDvaput is reported as a number out of range.
    throw TGreskaUlaza(SRazlogom(Mjesto(g.Put, oznaka), "broj je izvan raspona"));
  }
}
