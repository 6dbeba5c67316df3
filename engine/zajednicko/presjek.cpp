/*
 * Computes the effective depths and reinforcement ratios, then the concrete strengths and punching
 * resistances. IzracunajNosivostBetona reads Rez.d and Rez.rhoL, so IzracunajStatickuVisinu must
 * run first.
 */
#include "engine/zajednicko/presjek.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void IzracunajStatickuVisinu(const TUlaz& Ulaz, TRez& Rez) {
  constexpr double pi = std::numbers::pi;
  Rez.dx = Ulaz.h - Ulaz.c - Ulaz.fix / 2;
  // The y bars lie above the x bars, so dy loses a full fix: h=250, c=30, fix=fiy=12 give dx=214,
  // dy=202, d=208.
  Rez.dy = Ulaz.h - Ulaz.c - Ulaz.fix - Ulaz.fiy / 2;
  Rez.d = (Rez.dx + Rez.dy) / 2;

  // Bar area times 1000/spacing gives the steel area per metre of width.
  Rez.asx = Ulaz.fix * Ulaz.fix * pi / 4 * 1000 / Ulaz.sx;
  Rez.asy = Ulaz.fiy * Ulaz.fiy * pi / 4 * 1000 / Ulaz.sy;
  Rez.rhoLx = Rez.asx / (1000 * Rez.dx);
  Rez.rhoLy = Rez.asy / (1000 * Rez.dy);
  // 6.4.4(1): rho_l = sqrt(rho_ly * rho_lz) <= 0.02
  Rez.rhoL = std::min(std::sqrt(Rez.rhoLx * Rez.rhoLy), 0.02);
}

void IzracunajNosivostBetona(const TUlaz& Ulaz, TRez& Rez) {
  Rez.fcd = Ulaz.alfaCC * Ulaz.fck / Ulaz.gamaC;
  // 6.6N
  Rez.ni = 0.6 * (1 - Ulaz.fck / 250);
  Rez.vRdMax = Ulaz.vRdMaxKoef * Rez.ni * Rez.fcd;
  // With d=208, 1+sqrt(200/208) is about 1.98, under the cap of 2.
  Rez.k = std::min(1 + std::sqrt(200 / Rez.d), 2.0);
  Rez.CRdc = Ulaz.CRdcKoef / Ulaz.gamaC;
  Rez.vMin = Ulaz.vMinKoef * std::pow(Rez.k, 1.5) * std::sqrt(Ulaz.fck);
  Rez.vRdcRho = std::pow(100 * Rez.rhoL * Ulaz.fck, 1.0 / 3) * Rez.CRdc * Rez.k;
  Rez.vRdc = std::max(Rez.vMin, Rez.vRdcRho) + Ulaz.k1 * Ulaz.sigmaCp;
}
