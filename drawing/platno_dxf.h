// The canvas that writes a drawing as DXF in millimetres of the slab: pixel
// calls are mapped back to the world through the view's mapping, exact world
// geometry (studs, rails, perimeters with their arcs, a round column) comes
// through the canvas's world calls. Each part of the drawing on its own layer.
#pragma once

#include <string>

#include "drawing/dxf.h"
#include "drawing/platno.h"
#include "engine/zapisi.h"

// Heights of the DXF's texts in millimetres of the drawing (the capitals, DXF
// code 40), the same for every plan and section whatever its size: plotted at
// 1:MjeriloIspisaDxf the labels and dimensions are 2,5 mm, the title 3,5 mm.
constexpr double MjeriloIspisaDxf = 20;
constexpr double VisinaNatpisaDxf = 2.5 * MjeriloIspisaDxf;
constexpr double VisinaNaslovaDxf = 3.5 * MjeriloIspisaDxf;

class TPlatnoDxf : public TPlatno {
 public:
  // Sirina: the pixel width the view is drawn at; dashes scale with it as on screen.
  explicit TPlatnoDxf(int Sirina) : Sirina_(Sirina) {}

  void Linija(int x1, int y1, int x2, int y2) override;
  void Poligon(const std::vector<TPiksel>& Tocke) override;
  bool OtvorenaLinija(const std::vector<TPiksel>& Tocke) override;
  void Elipsa(int x1, int y1, int x2, int y2) override;
  void Pravokutnik(int x1, int y1, int x2, int y2) override;
  void Tekst(int x, int y, const std::string& Tekst) override;
  bool TekstUzTocku(int x, int y, int Poravnanje, const std::string& Tekst) override;
  int SirinaTeksta(const std::string& Tekst) override;
  int VisinaTeksta(const std::string& Tekst) override;

  void Sloj(TSloj Sloj) override { Sloj_ = Sloj; }
  void Preslikavanje(double Mjerilo, double PomakX, double PomakY) override;
  bool KrugMm(double x, double y, double r) override;
  bool LinijaMm(double x1, double y1, double x2, double y2) override;
  bool DioOpsegaMm(const TSegment& S, double t0, double t1, double a) override;
  bool PiseZnakPromjera() const override { return true; }

  // Texts of VisinaTeksta pixels, the view's text size, are written VisinaMm
  // tall and others in proportion (a notice of 1.25 times); unset, a text is
  // as tall as the view's mapping makes its pixels.
  void VelicinaTeksta(int VisinaTeksta, double VisinaMm) {
    TekstPx_ = VisinaTeksta;
    TekstMm_ = VisinaMm;
  }
  // Pixels per millimetre of the view drawn last (0: none yet).
  double Mjerilo() const { return Mjerilo_; }

  // What follows is the section: its layers take the prefix "PRESJEK_" and
  // its world is moved by (dx, dy) mm, below the plan.
  void PocniPresjek(double dx, double dy);
  // Extents of what was written so far (mm); false when nothing was.
  bool Granice(double& xMin, double& yMin, double& xMax, double& yMax) const {
    return Pisac_.Granice(xMin, yMin, xMax, yMax);
  }
  TDxfPisac& Pisac() { return Pisac_; }

  // The DXF file of everything drawn so far.
  std::string Dokument() const;

 private:
  bool Spreman() const { return Mjerilo_ > 0; }
  double Xmm(double px) const { return (px - PomakX_) / Mjerilo_ + dx_; }
  double Ymm(double py) const { return (PomakY_ - py) / Mjerilo_ + dy_; }
  const std::string& ImeSloja() const;

  TDxfPisac Pisac_;
  TSloj Sloj_ = TSloj::Ostalo;
  int Sirina_ = 0;
  double Mjerilo_ = 0, PomakX_ = 0, PomakY_ = 0;
  int TekstPx_ = 0;
  double TekstMm_ = 0;
  bool Presjek_ = false;
  double dx_ = 0, dy_ = 0;
};

// Layer names of the plan, in TSloj order ("0" for Ostalo).
const std::string& ImeSlojaDxf(TSloj Sloj);

// The plan of one result with section A-A below it as a DXF file, world
// millimetres 1:1, under a title with the project's name (when given) and
// the column's label; texts of the heights above.
std::string DxfTlocrta(const TUlaz& Ulaz, const TRez& Rez, const std::string& Projekt = {});
// The same written to Datoteka through SpremiDatoteku (throws std::runtime_error).
void SpremiDxf(const std::string& Datoteka, const TUlaz& Ulaz, const TRez& Rez,
               const std::string& Projekt = {});
