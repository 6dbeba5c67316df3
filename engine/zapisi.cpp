/*
 * Builds the window's default input: a rectangular interior column with studs and approximate beta
 * on a 250 mm slab, with one load case and no openings or combinations.
 */
#include "engine/zapisi.h"

TUlaz ZadaniUlaz() {
  TUlaz u;
  u.Oznaka = "S1";
  u.Oblik = obPravokutni;
  u.Polozaj = poUnutarnji;
  u.BetaNacin = bnPriblizno;
  u.VrstaArmature = vaMozdanici;
  u.cx = 400; u.cy = 400; u.D = 400; u.ax = 0; u.ay = 0;
  u.h = 250; u.c = 30; u.fix = 16; u.sx = 125; u.fiy = 16; u.sy = 125;
  u.fck = 30; u.fywk = 500; u.sigmaCp = 0; u.VEd = 700;
  u.Mx = 0; u.My = 0; u.BetaRucno = 1.15;
  u.fiSw = 10; u.sr = 0; u.s0 = 0;
  u.gamaC = 1.5; u.gamaS = 1.15; u.alfaCC = 1.0;
  u.CRdcKoef = 0.18; u.k1 = 0.10; u.vRdMaxKoef = 0.40;
  u.kMax = 1.5; u.vMinKoef = 0.035;
  return u;
}
