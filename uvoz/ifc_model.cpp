/*
 * Loads and parses an IFC file into TIfcModel. UcitajIfc reads the bytes under a 1 GiB cap.
 * ProcitajIfc then checks the schema, sets the reader's length and angle units, maps containment,
 * aggregation and voids, and reads storeys sorted by elevation, then slabs, columns and grids.
 * Units must come first because the reader's Mm scales every later geometry value. The relation
 * maps and storey names are built before the slabs and columns that use them. StupciPodPlocom
 * matches columns to a slab purely by geometry.
 */
#include "uvoz/ifc_model.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

#include "engine/tekst/format_broj.h"
#include "engine/ulazna_datoteka.h"
#include "uvoz/ifc_citac.h"
#include "uvoz/ifc_elementi.h"
#include "uvoz/ifc_mreza.h"

namespace {

// Larger models are refused before they are read: the index and the text stay in memory.
constexpr std::uintmax_t NajvecaIfcDatoteka = std::uintmax_t{1} << 30;

// The length unit's size in mm, the plane angle unit's in radians.
double SiPredmetak(const std::string& p) {
  // An empty prefix means the base unit itself, and an unknown prefix returns 0, which the caller
  // rejects. For example, MILLI with METRE gives 1000 × 1e-3 = 1 mm.
  if (p.empty()) return 1;
  if (p == "MILLI") return 1e-3;
  if (p == "CENTI") return 1e-2;
  if (p == "DECI") return 1e-1;
  if (p == "KILO") return 1e3;
  return 0;
}

// An IFCSIUNIT or IFCCONVERSIONBASEDUNIT of length in mm, or of plane angle in radians.
double VelicinaJedinice(const TIfcCitac& C, const TInstancaStep& J, bool& Duljina, bool& Kut,
                        std::string& Opis) {
  // Attribute 1 holds the unit type. Units that are neither length nor plane angle return 0 with
  // both flags false.
  const TAtributi a = C.Atr(J, 4);
  const std::string vrsta = a[1].Vrsta == svEnum ? a[1].Tekst : "";
  Duljina = vrsta == "LENGTHUNIT";
  Kut = vrsta == "PLANEANGLEUNIT";
  if (!Duljina && !Kut) return 0;
  if (C.D.Tip(J) == "IFCSIUNIT") {
    const std::string pred = a[2].Vrsta == svEnum ? a[2].Tekst : "";
    const std::string ime = a[3].Vrsta == svEnum ? a[3].Tekst : "";
    const double k = SiPredmetak(pred);
    if (k == 0) C.Greska(J, "predmetak " + pred + " se ne čita.");
    Opis = pred + ime;
    if (Duljina && ime == "METRE") return 1000 * k;
    if (Kut && ime == "RADIAN") return k;
    C.Greska(J, "jedinica " + ime + " se ne čita.");
  }
  // conversion based: a factor times an SI unit
  Opis = TIfcCitac::Tekst(a[2]);
  const TInstancaStep& m = C.Ref(a[3], J, {"IFCMEASUREWITHUNIT"});
  const TAtributi am = C.Atr(m, 2);
  const double f = C.Broj(am[0], m);
  const TInstancaStep& si = C.Ref(am[1], m, {"IFCSIUNIT"});
  bool d = false, k = false;
  std::string o;
  const double osnova = VelicinaJedinice(C, si, d, k, o);
  // The SI unit must be of the same kind. Writing !(f > 0) also rejects NaN.
  if (d != Duljina || k != Kut || !(f > 0)) C.Greska(J, "faktor pretvorbe nije ispravan.");
  return f * osnova;
}

void Jedinice(TIfcCitac& C, TIfcModel& M) {
  const std::uint32_t tp = C.D.BrojTipa("IFCPROJECT");
  const TInstancaStep* projekt = nullptr;
  // If several IfcProject instances exist, the last one is used.
  for (const TInstancaStep& i : C.D.Instance())
    if (i.Tip == tp && tp != 0) projekt = &i;
  if (!projekt) {
    M.Napomene.push_back("model nema IfcProject: duljine su uzete u mm");
    return;
  }
  const TAtributi a = C.Atr(*projekt, 9);
  if (a[8].Vrsta == svPrazno) {
    M.Napomene.push_back("IfcProject ne navodi jedinice: duljine su uzete u mm");
    return;
  }
  const TInstancaStep& ua = C.Ref(a[8], *projekt, {"IFCUNITASSIGNMENT"});
  bool imaDuljinu = false;
  // Units of other kinds, such as derived or monetary units, are skipped. When several length
  // units appear, the last one sets C.Mm.
  for (const TStepVrijednost& v : C.ListaAtr(ua, 0)) {
    const TInstancaStep& j = C.Ref(v, ua, {});
    if (!C.JeTip(j, {"IFCSIUNIT", "IFCCONVERSIONBASEDUNIT"})) continue;
    bool d = false, k = false;
    std::string opis;
    const double vel = VelicinaJedinice(C, j, d, k, opis);
    if (d) {
      C.Mm = vel;
      imaDuljinu = true;
      M.Napomene.push_back("jedinica duljine: " + opis + " (1 = " + FormatBroj(vel, 4) + " mm)");
    }
    if (k) C.Rad = vel;
  }
  if (!imaDuljinu) M.Napomene.push_back("model ne navodi jedinicu duljine: uzeti su metri");
  if (!imaDuljinu) C.Mm = 1000;  // the SI default of IFC
}

// For containment, attribute 4 is the parts list and attribute 5 the container. Aggregation swaps
// the two, and voids relate element 4 to opening 5.
TVeze Veze(const TIfcCitac& C) {
  TVeze v;
  const std::uint32_t sadrzi = C.D.BrojTipa("IFCRELCONTAINEDINSPATIALSTRUCTURE");
  const std::uint32_t sklop = C.D.BrojTipa("IFCRELAGGREGATES");
  const std::uint32_t supljina = C.D.BrojTipa("IFCRELVOIDSELEMENT");
  for (const TInstancaStep& i : C.D.Instance()) {
    // Type numbers that BrojTipa returns as 0 are ruled out so they match nothing.
    if (i.Tip == 0 || (i.Tip != sadrzi && i.Tip != sklop && i.Tip != supljina)) continue;
    const TAtributi a = C.Atr(i, 6);
    if (i.Tip == supljina) {
      if (a[4].Vrsta == svRef && a[5].Vrsta == svRef) v.Otvori[a[4].Ref].push_back(a[5].Ref);
      continue;
    }
    const TStepVrijednost& cjelina = i.Tip == sadrzi ? a[5] : a[4];
    const TStepVrijednost& dijelovi = i.Tip == sadrzi ? a[4] : a[5];
    if (cjelina.Vrsta != svRef || dijelovi.Vrsta != svLista) continue;
    for (const TStepVrijednost& d : dijelovi.Clanovi)
      if (d.Vrsta == svRef) v.Nadredeni.try_emplace(d.Ref, cjelina.Ref);
  }
  return v;
}

}  // namespace

TIfcModel ProcitajIfc(std::string Tekst, const std::string& Ime, const TNapredak& Napredak) {
  const TStepDatoteka d(std::move(Tekst), Ime, Napredak);
  TIfcModel m;
  m.Datoteka = Ime;
  if (d.Sheme().empty()) d.Greska(0, "zaglavlje ne navodi shemu (FILE_SCHEMA).");
  m.Shema = d.Sheme()[0];
  // The IFC4 prefix also covers IFC4X3.
  if (!m.Shema.starts_with("IFC2X3") && !m.Shema.starts_with("IFC4"))
    d.Greska(0, "shema " + m.Shema + " nije IFC2X3, IFC4 ni IFC4X3.");
  TIfcCitac c(d);
  try {
    // Unit errors are fatal, unlike element errors, and are rethrown with the file name.
    Jedinice(c, m);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("IFC datoteka \"" + Ime +
                             "\": jedinice se ne mogu pročitati: " + e.what());
  }
  m.MmPoJedinici = c.Mm;
  const TVeze veze = Veze(c);

  std::unordered_map<std::uint64_t, std::string> imeEtaze;
  const std::uint32_t te = d.BrojTipa("IFCBUILDINGSTOREY");
  for (const TInstancaStep& i : d.Instance()) {
    if (i.Tip != te || te == 0) continue;
    try {
      const TAtributi a = c.Atr(i, 10);
      TIfcEtaza e;
      e.Guid = TIfcCitac::Tekst(a[0]);
      e.Ime = TIfcCitac::Tekst(a[2]);
      if (e.Ime.empty()) e.Ime = "#" + std::to_string(i.Broj);
      // Without an Elevation, the z of the placement origin is used. A given Elevation is in model
      // units and is scaled to mm.
      e.Kota = a[9].Vrsta == svPrazno ? c.ObjektnaPostava(a[5], i).O.z : c.Broj(a[9], i) * c.Mm;
      // Only storeys read successfully can name slabs and columns.
      imeEtaze[i.Broj] = e.Ime;
      m.Etaze.push_back(e);
    } catch (const std::runtime_error& e) {
      m.Preskoceno.push_back({OpisElementa(c, i, ""), e.what()});
    }
  }
  // stable_sort keeps the file order for storeys at equal elevation.
  std::stable_sort(m.Etaze.begin(), m.Etaze.end(),
                   [](const TIfcEtaza& a, const TIfcEtaza& b) { return a.Kota < b.Kota; });
  CitajPloce(c, m, veze, imeEtaze);
  CitajStupce(c, m, veze, imeEtaze);
  CitajMreze(c, m);
  return m;
}

TIfcModel UcitajIfc(const std::string& Datoteka, const TNapredak& Napredak) {
  // Building the path from a u8string treats the name's bytes as UTF-8.
  const std::filesystem::path put(std::u8string(Datoteka.begin(), Datoteka.end()));
  const auto greska = [&](const std::string& p) {
    throw std::runtime_error("IFC datoteka \"" + Datoteka + "\": " + p);
  };
  std::error_code ec;
  // If the size cannot be found, ec stays set and the file is read only by the append below.
  const auto velicina = std::filesystem::file_size(put, ec);
  if (!ec && velicina > NajvecaIfcDatoteka)
    greska("datoteka ima " + MegabajtaTekst(velicina) + " MB, a čita se najviše " +
           MegabajtaTekst(NajvecaIfcDatoteka) + " MB.");
  std::ifstream ulaz(put, std::ios::binary);
  if (!ulaz) greska("datoteka se ne može otvoriti.");
  std::string tekst;
  try {
    if (!ec) {
      // one read into a buffer of the file's size, then whatever follows if it grew
      tekst.resize(static_cast<std::size_t>(velicina));
      ulaz.read(tekst.data(), static_cast<std::streamsize>(tekst.size()));
      // gcount shrinks the buffer when the file turned out shorter.
      tekst.resize(static_cast<std::size_t>(ulaz.gcount()));
      // Clearing eof and fail after a short read keeps a normal end of file from being taken as a
      // read error.
      if (ulaz.eof()) ulaz.clear(ulaz.rdstate() & ~(std::ios::eofbit | std::ios::failbit));
    }
    if (ulaz.good())
      tekst.append(std::istreambuf_iterator<char>(ulaz), std::istreambuf_iterator<char>());
  } catch (const std::length_error&) {
    greska("datoteka je prevelika.");
  } catch (const std::bad_alloc&) {
    greska("za datoteku nema dovoljno memorije.");
  } catch (const std::exception&) {
    ulaz.setstate(std::ios::badbit);
  }
  if (ulaz.bad()) greska("datoteka se ne može pročitati.");
  // Checked again because the size may have been unknown, or the file may have grown while being
  // read.
  if (tekst.size() > NajvecaIfcDatoteka) greska("datoteka je veća od 1024 MB.");
  return ProcitajIfc(std::move(tekst), Datoteka, Napredak);
}

// With the slab at 3000..3250 and Ispod 100, a column top from 2900 up to 3251 is accepted,
// provided its centre lies inside the outline.
std::vector<std::size_t> StupciPodPlocom(const TIfcModel& M, const TIfcPloca& P, double Ispod) {
  std::vector<std::size_t> r;
  for (std::size_t i = 0; i < M.Stupci.size(); ++i) {
    const TIfcStup& s = M.Stupci[i];
    if (s.Vrh > P.Vrh + 1 || s.Vrh < P.Dno - Ispod) continue;
    if (!UPoligonu(s.Polozaj, P.Obris)) continue;
    r.push_back(i);
  }
  return r;
}
