// View record and drawing primitives shared by the plan and the section.
// World coordinates are millimetres, x to the right and y upwards; TPogled
// maps them to the pixels of a canvas.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "drawing/platno.h"
#include "engine/zapisi.h"

struct TPogled {
  TPlatno& Platno;
  double Mjerilo = 1;       // pixels per millimetre
  double PomakX = 0;        // pixel x of world x = 0
  double PomakY = 0;        // pixel y of world y = 0
  double FaktorLinije = 1;  // line weights and dashes scale with the canvas width
  int VisinaTeksta = 11;    // text size, also the unit of the layout distances
  // Canvas size in pixels; work is clipped to it (0: unknown, nothing clipped).
  int Sirina = 0, Visina = 0;
};

// Palette.
constexpr TBoja BojaBijela = 0xFFFFFF;
constexpr TBoja BojaCrna = 0x000000;
constexpr TBoja BojaPloceTlocrt = 0xF4F4F4;
constexpr TBoja BojaPlocePresjek = 0xE6E6E6;
constexpr TBoja BojaStupa = 0xB8B8B8;
constexpr TBoja BojaKote = 0x404040;
constexpr TBoja BojaKrakaTlocrt = 0x808080;
constexpr TBoja BojaArmature = 0x904810;
constexpr TBoja BojaU1 = 0xC80000;
constexpr TBoja BojaUout = 0x0060A0;
constexpr TBoja BojaNijePotrebna = 0x007A00;
constexpr TBoja BojaPrekoracena = 0xD80000;
constexpr TBoja BojaNeucinkovito = 0xA0A0A0;  // parts of a perimeter an opening removes

// Dash patterns in units of FaktorLinije pixels: drawn, skipped, drawn, ...
constexpr double CrtkanoU1[] = {14, 8};
constexpr double CrtaTockaUout[] = {20, 6, 3, 6};
constexpr double CrtkanoSektor[] = {8, 6};
using TUzorak = std::span<const double>;

// Text size and line factor for a canvas W pixels wide.
int VisinaTekstaZa(int W);
double FaktorLinijeZa(int W);

// Nearest whole number, halves to even, clamped to a range that no pixel
// arithmetic can overflow; not-a-number gives 0.
int UCijeli(double v);

int PikselX(const TPogled& P, double x);
int PikselY(const TPogled& P, double y);
int Debljina(const TPogled& P, double Tezina);

void Linija(const TPogled& P, int x1, int y1, int x2, int y2, int Sirina, TBoja Boja);
// Whether a dot of radius r at the pixel (x, y) touches the canvas.
bool NaPlatnu(const TPogled& P, int x, int y, int r);

// Open polyline; the dash pattern runs on across vertices. Only the dashes on
// the canvas are drawn, so the work is bounded by the picture. A CAD canvas
// gets the straight pieces whole (LinijaMm), dashed by its layer's line type.
void IsprekidanaLinija(const TPogled& P, const TTocke& Tocke, int Sirina, TBoja Boja,
                       TUzorak Uzorak);
void Poligon(const TPogled& P, const TTocke& Tocke, TBoja Ispuna, TBoja Obrub, int Sirina);
// Hatch at 45 degrees inside a convex outline (world, in order), its lines
// Razmak pixels apart along x. A CAD canvas gets it as one polyline that runs
// along the outline from one line to the next.
void Srafura(const TPogled& P, const TTocke& Obris, double Razmak, int Sirina, TBoja Boja);
// A comb of ticks (a hatch along a face): each tick from Korijeni[i] to
// Vrhovi[i]; a CAD canvas gets it as one polyline along the roots, there and
// back along each tick.
void Cesalj(const TPogled& P, const std::vector<TPiksel>& Korijeni,
            const std::vector<TPiksel>& Vrhovi, int Sirina, TBoja Boja);
TTocke PravokutnikTocke(double x1, double y1, double x2, double y2);
TTocke KrugTocke(double cx, double cy, double r);
void Kruzic(const TPogled& P, int x, int y, int r, TBoja Boja);

// "@" in a label stands for the diameter sign, which is drawn, not printed.
int SirinaNatpisa(const TPogled& P, const std::string& Tekst);
enum TPoravnanje { paLijevo = 0, paSredina = 1, paDesno = 2 };
// Label vertically centred on y; the font style (bold or not) is the caller's.
void Natpis(const TPogled& P, int x, int y, const std::string& Tekst, int Poravnanje,
            TBoja Boja, bool Uokviren);

// The white box a boxed label covers (right and bottom edges exclusive).
struct TOkvir {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
TOkvir OkvirNatpisa(const TPogled& P, int x, int y, const std::string& Tekst, int Poravnanje);

// What a label must keep off, in pixels: lines with their half width, dots
// with their radius, and boxes (the column, labels already placed).
struct TPrepreke {
  struct TCrta {
    int X1, Y1, X2, Y2, Pola;
  };
  struct TKrug {
    int X, Y, R;
  };
  std::vector<TCrta> Crte;
  std::vector<TKrug> Krugovi;
  std::vector<TOkvir> Okviri;

  void DodajPoligon(const TPogled& P, const TTocke& Tocke, int Sirina);
  bool Slobodno(const TOkvir& O) const;
  // Whether the line from (x1, y1) to (x2, y2) misses every dot.
  bool LinijaMimoKrugova(int x1, int y1, int x2, int y2) const;
};

// Horizontal dimension from xA to xB (xA < xB) on the line y; the extension
// lines start at yA and yB. A text wider than the gap goes to the right of xB,
// or to the left of xA where another dimension continues the line to the right.
void KotaH(const TPogled& P, int xA, int xB, int y, int yA, int yB, const std::string& Tekst,
           bool LijevoAkoNeStane = false);
// Uokviren: the text on a white box, where it stands over a hatch.
void KotaV(const TPogled& P, int x, int yA, int yB, const std::string& Tekst, bool TekstDesno,
           bool Uokviren = false);

// White background and the drawing font.
void OcistiPlatno(TPlatno& Platno, int Sirina, int Visina);

// Start of a view: clamps the canvas size, clears it to white and sets the text
// size (VisinaTeksta pixels, or from the width when 0) and the line factor for
// its width. False when there is no result to draw.
bool PocniPogled(TPogled& P, int& W, int& H, const TRez& Rez, int VisinaTeksta = 0);
// Scale and origin of a section from xL to xR whose world height is 3.8 h, from
// -1.4 h to 2.4 h, with room around it for the dimensions and the title; also set
// on the canvas. False when nothing can be drawn at that size.
bool SmjestiPresjek(TPogled& P, int W, int H, double xL, double xR, double h);

// Number in a drawing: whole, or with one decimal and a decimal comma.
std::string BrojZaCrtez(double Vrijednost);

// A label made of a prefix and a number: "cx=400", "@10".
std::string NatpisBroja(const char* Prefiks, double Vrijednost);
// The dimension of the rows: "n × sr = n sr", n the number of spaces between rows.
std::string TekstRedova(int BrojOpsega, double sr);

// The title of the layout: "22 kraka × 3 opsega, @10", or with bars left out
// "17 krakova × 4 opsega − 3 uz otvor = 65 kom, @10".
std::string NaslovArmature(const TUlaz& Ulaz, const TRez& Rez);

bool PrikaziArmaturu(const TRez& Rez);
bool ImaVanjskiOpseg(const TRez& Rez);
