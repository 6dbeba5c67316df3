/*
 * Converts the engine's result record, the schedule of the punching reinforcement and the input
 * record into ordered JSON, so keys keep the order in which they are set. Every enumeration goes
 * through Ime, so a value outside its name table is written as its number instead of indexing past
 * the table. RezUJson writes its fields in one fixed sequence and builds arrays for the outline,
 * the checks, the legs, the openings, the sectors and the combinations; it adds footing keys only
 * when the record holds a footing. UlazUJson writes most numeric input keys from the PoljaUlaza
 * table, the same table UlazIzJsona reads.
 */
#include "json_izlaz.h"

#include <algorithm>
#include <utility>

#include "engine/polja_ulaza.h"
#include "engine/provjera.h"
#include "imena_enuma.h"

namespace {

using nlohmann::ordered_json;

// The name, or the bare value if a record holds something outside the type.
template <std::size_t N>
ordered_json Ime(const std::array<std::string_view, N>& Imena, unsigned Vrijednost) {
  // Only an index below N reads the table. For example, with a table of three names a stored 5 is
  // written as the number 5 rather than as a name.
  if (Vrijednost < N) return std::string(Imena[Vrijednost]);
  return Vrijednost;
}

// One outline segment with all fields under their own names. Luk is written beside both the line
// fields and the arc fields, so a reader gets every field whatever the kind of segment.
ordered_json SegmentUJson(const TSegment& s) {
  ordered_json j;
  j["Luk"] = s.Luk;
  j["X1"] = s.X1;
  j["Y1"] = s.Y1;
  j["X2"] = s.X2;
  j["Y2"] = s.Y2;
  j["Nx"] = s.Nx;
  j["Ny"] = s.Ny;
  j["Xc"] = s.Xc;
  j["Yc"] = s.Yc;
  j["R"] = s.R;
  j["Kut1"] = s.Kut1;
  j["Kut2"] = s.Kut2;
  j["Grupa"] = s.Grupa;
  j["RubniKraj"] = s.RubniKraj;
  return j;
}

}  // namespace

ordered_json RezUJson(const TRez& r) {
  ordered_json j;
  j["Izracunato"] = r.Izracunato;
  // Message lists become arrays of text lines, one element per line.
  j["Greske"] = RedoviPoruka(r.Greske);
  j["Napomene"] = RedoviPoruka(r.Napomene);
  j["Stanje"] = Ime(ImenaStanje, r.Stanje);
  j["MjerodavnaProvjera"] = Ime(ImenaMjerodavnaProvjera, r.MjerodavnaProvjera);
  j["Iskoristenost"] = r.Iskoristenost;
  // every check that applies with its verdict: a failing design names them all
  ordered_json provjere = ordered_json::array();
  // A record that was not calculated still gets the key "Provjere", holding an empty array, so the
  // key set is the same for every record.
  if (r.Izracunato)
    for (const TProvjera& p : ProvjereRezultata(r))
      provjere.push_back(ordered_json{{"Provjera", Ime(ImenaMjerodavnaProvjera, p.Vrsta)},
                                      {"Naziv", p.Naziv},
                                      {"vEd", p.vEd},
                                      {"vRd", p.vRd},
                                      {"Iskoristenost", EtaProvjere(p)},
                                      {"Zadovoljava", p.Zadovoljava}});
  j["Provjere"] = std::move(provjere);
  j["PolaX"] = r.PolaX;
  j["PolaY"] = r.PolaY;
  j["dx"] = r.dx;
  j["dy"] = r.dy;
  j["d"] = r.d;
  j["rhoLx"] = r.rhoLx;
  j["rhoLy"] = r.rhoLy;
  j["rhoL"] = r.rhoL;
  j["asx"] = r.asx;
  j["asy"] = r.asy;
  ordered_json obris = ordered_json::array();
  // Clamping keeps a negative or oversized count from reading outside Obris. For example, -1
  // writes no segments. The raw count still goes out under "BrojSegmenata" below, so a reader can
  // see when the two differ.
  const int segmenata = std::clamp(r.BrojSegmenata, 0, MaxSegmenata);
  for (int i = 0; i < segmenata; ++i) obris.push_back(SegmentUJson(r.Obris[i]));
  j["Obris"] = std::move(obris);
  j["BrojSegmenata"] = r.BrojSegmenata;
  j["Zatvoren"] = r.Zatvoren;
  j["bEkv"] = r.bEkv;
  j["u0"] = r.u0;
  j["u1"] = r.u1;
  j["uoutEf"] = r.uoutEf;
  j["rOut"] = r.rOut;
  j["fcd"] = r.fcd;
  j["fywd"] = r.fywd;
  j["fywdEf"] = r.fywdEf;
  j["ni"] = r.ni;
  j["BetaSlucaj"] = Ime(ImenaBetaSlucaj, r.BetaSlucaj);
  j["beta"] = r.beta;
  j["ex"] = r.ex;
  j["ey"] = r.ey;
  j["eBeta"] = r.eBeta;
  j["kBeta"] = r.kBeta;
  j["kBeta2"] = r.kBeta2;
  j["W1"] = r.W1;
  j["W1y"] = r.W1y;
  j["u1Beta"] = r.u1Beta;
  j["u1Red"] = r.u1Red;
  j["c1"] = r.c1;
  j["c2"] = r.c2;
  j["xT"] = r.xT;
  j["yT"] = r.yT;
  j["exT"] = r.exT;
  j["eyT"] = r.eyT;
  j["lRedX"] = r.lRedX;
  j["lRedY"] = r.lRedY;
  j["VEdN"] = r.VEdN;
  j["vEd0"] = r.vEd0;
  j["vEd1"] = r.vEd1;
  j["vRdMax"] = r.vRdMax;
  j["k"] = r.k;
  j["CRdc"] = r.CRdc;
  j["vMin"] = r.vMin;
  j["vRdcRho"] = r.vRdcRho;
  j["vRdc"] = r.vRdc;
  j["kMaxVRdc"] = r.kMaxVRdc;
  j["sr"] = r.sr;
  j["s0"] = r.s0;
  j["BrojOpsega"] = r.BrojOpsega;
  j["BrojKrakova"] = r.BrojKrakova;
  j["BrojKrakova0"] = r.BrojKrakova0;
  j["BrojKrakova1"] = r.BrojKrakova1;
  j["BrojKrakova2"] = r.BrojKrakova2;
  j["Opsezi"] = r.Opsezi;
  ordered_json krakovi = ordered_json::array();
  // Each leg becomes an object with the same four fields in a fixed order.
  for (const TKrak& k : r.Krakovi)
    krakovi.push_back(
        ordered_json{{"Segment", k.Segment}, {"Param", k.Param}, {"Redova", k.Redova}, {"Od", k.Od}});
  j["Krakovi"] = std::move(krakovi);
  j["Asw1"] = r.Asw1;
  j["AswPot"] = r.AswPot;
  j["AswMin"] = r.AswMin;
  j["AswUsv"] = r.AswUsv;
  j["vRdcs"] = r.vRdcs;
  j["stIn"] = r.stIn;
  j["stOut"] = r.stOut;
  j["stInMax"] = r.stInMax;
  j["stOutMax"] = r.stOutMax;
  j["stMin"] = r.stMin;
  j["sMozdanika"] = r.sMozdanika;
  j["rZadnji"] = r.rZadnji;
  j["rZadnjiMin"] = r.rZadnjiMin;
  j["aRub"] = r.aRub;
  j["PretankaPloca"] = r.PretankaPloca;
  j["VisinaSipke"] = r.VisinaSipke;
  ordered_json otvori = ordered_json::array();
  // Every opening's result is written, with the flag Uzet telling whether it was taken into
  // account.
  for (const TRezOtvora& o : r.Otvori)
    otvori.push_back(ordered_json{{"Uzet", o.Uzet},   {"Udaljenost", o.Udaljenost},
                                  {"l1", o.l1},       {"l2", o.l2},
                                  {"Sirina", o.Sirina}, {"Kut1", o.Kut1},
                                  {"Kut2", o.Kut2},   {"du0", o.du0},
                                  {"du1", o.du1},     {"duOut", o.duOut}});
  j["Otvori"] = std::move(otvori);
  ordered_json sektori = ordered_json::array();
  // Each sector is written only as its pair of angles.
  for (const TSektor& s : r.Sektori) sektori.push_back(ordered_json{{"Kut1", s.Kut1}, {"Kut2", s.Kut2}});
  j["Sektori"] = std::move(sektori);
  j["u0Puni"] = r.u0Puni;
  j["u1Puni"] = r.u1Puni;
  j["uOutPuni"] = r.uOutPuni;
  j["u1BetaPuni"] = r.u1BetaPuni;
  j["BetaBezOtvora"] = r.BetaBezOtvora;
  ordered_json kombinacije = ordered_json::array();
  for (const TRezKombinacije& k : r.Kombinacije)
    kombinacije.push_back(ordered_json{{"Naziv", k.Naziv},
                                       {"VEd", k.VEd},
                                       {"Mx", k.Mx},
                                       {"My", k.My},
                                       {"beta", k.beta},
                                       {"BetaVEd", k.BetaVEd},
                                       {"vEd0", k.vEd0},
                                       {"vEd1", k.vEd1},
                                       {"Iskoristenost0", k.Iskoristenost0},
                                       {"Iskoristenost1", k.Iskoristenost1},
                                       {"Iskoristenost", k.Iskoristenost}});
  j["Kombinacije"] = std::move(kombinacije);
  j["Mjerodavna"] = r.Mjerodavna;
  // a footing's own keys; a slab's output stays as it was
  if (r.Temelj.Postoji) {
    const TRezTemelja& t = r.Temelj;
    j["aKrit"] = t.aKrit;
    j["uKrit"] = t.uKrit;
    j["AKrit"] = t.AKrit;
    j["VEdRed"] = t.VEdRed;
    j["betaKrit"] = t.betaKrit;
    j["vEdKrit"] = t.vEdKrit;
    j["vRdKrit"] = t.vRdKrit;
    j["EtaKrit"] = t.EtaKrit;
    j["aMax"] = t.aMax;
    j["sigmaTla"] = t.sigmaTla;
    j["hPotrebno"] = t.hPotrebno;
    j["betaIzracunati"] = t.betaIzracunati;
    j["Odrezan"] = t.Odrezan;
    // The loop pairs each key with a pointer to its sub-record, so both directions write the same
    // six fields without copying the sub-records.
    for (const auto& [ime, p] : {std::pair{"PosmikX", &t.PosmikX}, std::pair{"PosmikY", &t.PosmikY}})
      j[ime] = ordered_json{{"l", p->l},     {"b", p->b},     {"sigma", p->sigma},
                            {"VEd", p->VEd}, {"vEd", p->vEd}, {"Eta", p->Eta}};
    j["Eta"] = t.Eta;
  }
  return j;
}

// A schedule that does not exist becomes JSON null instead of an object of default values.
ordered_json SpecifikacijaUJson(const TSpecifikacija& s) {
  if (!s.Postoji) return nullptr;
  ordered_json j;
  j["Vrsta"] = Ime(ImenaVrstaArmature, s.Vrsta);
  j["Promjer"] = s.Promjer;
  j["Visina"] = s.Visina;
  ordered_json tipovi = ordered_json::array();
  for (const TTipKraka& t : s.Tipovi)
    tipovi.push_back(ordered_json{{"Sipki", t.Sipki},
                                  {"s0", t.s0},
                                  {"sr", t.sr},
                                  {"Duljina", t.Duljina},
                                  {"Komada", t.Komada}});
  j["Tipovi"] = std::move(tipovi);
  j["KrakovaURedu"] = s.KrakovaURedu;
  j["Redova"] = s.Redova;
  j["Ukupno"] = s.Ukupno;
  j["Masa"] = s.Masa;
  return j;
}

ordered_json UlazUJson(const TUlaz& u) {
  ordered_json j;
  j["Oznaka"] = u.Oznaka;
  j["Oblik"] = Ime(ImenaOblik, u.Oblik);
  j["Polozaj"] = Ime(ImenaPolozaj, u.Polozaj);
  j["BetaNacin"] = Ime(ImenaBetaNacin, u.BetaNacin);
  j["VrstaArmature"] = Ime(ImenaVrstaArmature, u.VrstaArmature);
  // a footing's keys only for a footing: a slab's file reads back as it was
  const bool temelj = u.Element != elPloca;
  if (temelj) j["Element"] = Ime(ImenaElement, u.Element);
  // Fields marked Temelj are written only for a footing. All others are always written, each read
  // through its member pointer.
  for (const TPoljeUlaza& p : PoljaUlaza)
    if (temelj || !p.Temelj) j[std::string(p.Ime)] = u.*(p.Clan);
  // The lists only when there are any: a column without them reads back the same.
  if (!u.Kombinacije.empty()) {
    ordered_json k = ordered_json::array();
    for (const TKombinacija& c : u.Kombinacije)
      k.push_back(ordered_json{{"Naziv", c.Naziv}, {"VEd", c.VEd}, {"Mx", c.Mx}, {"My", c.My}});
    j["Kombinacije"] = std::move(k);
  }
  if (!u.Otvori.empty()) {
    ordered_json o = ordered_json::array();
    for (const TOtvor& t : u.Otvori) {
      ordered_json x{{"x", t.x}, {"y", t.y}};
      // A round opening writes only D, and every other kind writes a and b. OtvoriIzJsona rejects
      // D given together with a or b, so this output reads back.
      if (t.Vrsta == voOkrugli) {
        x["D"] = t.D;
      } else {
        x["a"] = t.a;
        x["b"] = t.b;
      }
      o.push_back(std::move(x));
    }
    j["Otvori"] = std::move(o);
  }
  return j;
}
