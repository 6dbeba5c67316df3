// Results of the engine for the cases the drawing tests look at.
#pragma once

#include <ostream>
#include <string>

#include "engine/proracun.h"
#include "tests/izvrsi.h"

inline TRez Izracunaj(const TUlaz& Ulaz) {
  TRez r;
  Proracunaj(Ulaz, r);
  return r;
}

// The worked example with a smaller or larger force, and the fck 90 case in
// which no rail layout satisfies 9.4.3.
inline TUlaz UlazNijePotrebna() {
  TUlaz u = ZadaniUlaz();
  u.VEd = 250;
  return u;
}
// vRd,max governs: vEd,0/vRd,max 2,09 over vEd,1/(kmax·vRd,c) 1,97 with kmax 2,5.
inline TUlaz UlazPrekoracen() {
  TUlaz u = ZadaniUlaz();
  u.VEd = 2500;
  u.kMax = 2.5;
  return u;
}
inline TUlaz UlazNemaRasporeda() {
  TUlaz u = ZadaniUlaz();
  u.fck = 90;
  u.fywk = 400;
  u.fiSw = 4;
  u.h = 300;
  u.VEd = 1500;
  u.kMax = 2.0;
  return u;
}
inline TUlaz UlazRubni(double ax) {
  TUlaz u = ZadaniUlaz();
  u.Polozaj = poRubni;
  u.ax = ax;
  u.VEd = 400;
  return u;
}
inline TUlaz UlazKutni() {
  TUlaz u = ZadaniUlaz();
  u.Polozaj = poKutni;
  u.ax = 100;
  u.ay = 150;
  u.VEd = 350;
  u.kMax = 2.5;  // vEd,1 = 2.22 vRd,c
  return u;
}

// The openings as provjeri_dxf.py reads them: "otvor x y a b" or "otvor x y D".
inline void ZapisiOtvore(std::ostream& f, const TUlaz& Ulaz) {
  for (const TOtvor& o : Ulaz.Otvori)
    if (o.Vrsta == voOkrugli)
      f << "otvor " << o.x << ' ' << o.y << ' ' << o.D << "\n";
    else
      f << "otvor " << o.x << ' ' << o.y << ' ' << o.a << ' ' << o.b << "\n";
}

// provjeri_dxf.py on a written DXF and its expectations: "OK\n" or the differences.
inline std::string ProvjeriDxf(const std::string& Dxf, const std::string& Ocekivano) {
  int kod = -1;
  const std::string izlaz = zvtest::Izvrsi("/usr/bin/python3 " ZV_SOURCE_DIR "/tests/drawing/provjeri_dxf.py '" +
                                               Dxf + "' '" + Ocekivano + "' 2>&1",
                                           &kod);
  return kod == 0 ? izlaz : "izlaz " + std::to_string(kod) + ": " + izlaz;
}
