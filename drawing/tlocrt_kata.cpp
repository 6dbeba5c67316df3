/*
 * Draws the plan of a whole floor: its outline, hatched openings, and each column turned by its
 * calculation angle and filled in the colour of its punching outcome, with u1, reinforcement,
 * label and utilisation, then the overall dimensions and a legend. Rasporedi fits the outline's
 * bounding box into the canvas less margins counted in text heights. CrtajTlocrtKata and the hit
 * test StupNaPikseluKata both call it with the same clamped sizes, so a clicked pixel maps back to
 * the millimetres that were drawn there. Column geometry is built in the column's own axes and
 * UKat turns it onto the floor. On a CAD canvas the *Mm calls draw in world millimetres and return
 * true, so the pixel drawing after them is skipped.
 */
#include "drawing/tlocrt_kata.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/crtez.h"
#include "drawing/tlocrt_otvori.h"
#include "engine/tekst/format_broj.h"
#include "engine/zajednicko/obris.h"
#include "engine/provjera.h"

namespace {

// Bounding box of the floor in floor millimetres; the 0..1000 defaults survive when the outline
// has no finite point at all.
struct TGraniceKata {
  double xMin = 0, yMin = 0, xMax = 1000, yMax = 1000;
};

// Only finite outline points count, and the first one replaces the defaults; openings and columns
// are not included.
TGraniceKata Granice(const TKat& Kat) {
  TGraniceKata g;
  bool prva = true;
  for (const TTockaKata& t : Kat.Obris) {
    if (!std::isfinite(t.X) || !std::isfinite(t.Y)) continue;
    if (prva) g = {t.X, t.Y, t.X, t.Y};
    g.xMin = std::min(g.xMin, t.X);
    g.xMax = std::max(g.xMax, t.X);
    g.yMin = std::min(g.yMin, t.Y);
    g.yMax = std::max(g.yMax, t.Y);
    prva = false;
  }
  // a degenerate outline still gets a view
  if (!(g.xMax - g.xMin > 1)) g.xMax = g.xMin + 1000;
  if (!(g.yMax - g.yMin > 1)) g.yMax = g.yMin + 1000;
  return g;
}

// Room around the floor in text heights: the title above, the dimensions to
// the left and below, the legend at the bottom.
constexpr double Lijevo = 6, Desno = 6, Gore = 4, Dolje = 11;

// Pixels per millimetre, the pixel offsets of the floor origin, and the text height every margin
// is measured in.
struct TRaspored {
  double Mjerilo = 1, PomakX = 0, PomakY = 0;
  int T = 11;
};

// Example: W=1000, H=800, T=11 gives room 868 by 635 px; a 20000 by 10000 mm floor takes scale
// min(0.0434, 0.0635) = 0.0434, fills the width and leaves 635 − 434 = 201 px, split equally above
// and below.
TRaspored Rasporedi(int W, int H, const TKat& Kat, int VisinaTeksta) {
  const TGraniceKata g = Granice(Kat);
  TRaspored r;
  r.T = VisinaTeksta > 0 ? VisinaTeksta : VisinaTekstaZa(W);
  const double sirina = std::max(W - (Lijevo + Desno) * r.T, 1.0);
  const double visina = std::max(H - (Gore + Dolje) * r.T, 1.0);
  // The smaller ratio makes the whole box fit; the room is kept at 1 px or more so the scale stays
  // positive on tiny canvases.
  r.Mjerilo = std::min(sirina / (g.xMax - g.xMin), visina / (g.yMax - g.yMin));
  // centred in the room it has
  r.PomakX = Lijevo * r.T + (sirina - (g.xMax - g.xMin) * r.Mjerilo) / 2 - g.xMin * r.Mjerilo;
  // Pixel y grows downwards as PomakY − y·Mjerilo, which is why yMax is added here: the top of the
  // floor lands at the top of the room. StupNaPikseluKata and CrtajLegendu use the same inverse.
  r.PomakY = Gore * r.T + (visina - (g.yMax - g.yMin) * r.Mjerilo) / 2 + g.yMax * r.Mjerilo;
  return r;
}

// Turns a point from the column's local axes by −KutProracuna and moves it to the column's
// position; StupNaPikseluKata undoes it with +KutProracuna.
TTocka UKat(const TStupTlocrtaKata& S, TTocka Lokalna) {
  // the calculation's axes turned by KutProracuna on the floor
  const TTockaKata t = UOsiZakrenute(Lokalna.X, Lokalna.Y, -S.KutProracuna);
  return {S.X + t.X, S.Y + t.Y};
}

TTocke UKat(const TStupTlocrtaKata& S, const TTocke& Lokalne) {
  TTocke r;
  r.reserve(Lokalne.size());
  for (const TTocka& t : Lokalne) r.push_back(UKat(S, t));
  return r;
}

// Copies a floor polygon into the point type the drawing helpers take.
TTocke TockeKata(const TPoligonKata& P) {
  TTocke t;
  for (const TTockaKata& v : P) t.push_back({v.X, v.Y});
  return t;
}

// A closed outline in world millimetres on a CAD canvas; false on a raster one.
bool ObrisMm(const TPogled& P, const TTocke& T) {
  // The modulo closes the outline from the last point back to the first; the first edge the canvas
  // refuses ends the loop with false, so the caller draws in pixels instead.
  for (std::size_t i = 0; i < T.size(); ++i) {
    const TTocka& a = T[i];
    const TTocka& b = T[(i + 1) % T.size()];
    if (!P.Platno.LinijaMm(a.X, a.Y, b.X, b.Y)) return false;
  }
  // An empty outline also counts as not drawn.
  return !T.empty();
}

// A round column is a circle about its centre and needs no turn; a rectangle is cx by cy centred
// on the local origin, then turned onto the floor.
TTocke ObrisStupa(const TStupTlocrtaKata& S) {
  const TUlaz& u = *S.Ulaz;
  if (u.Oblik == obOkrugli) return KrugTocke(S.X, S.Y, u.D / 2);
  return UKat(S, PravokutnikTocke(-u.cx / 2, -u.cy / 2, u.cx / 2, u.cy / 2));
}

// Errors and columns not yet calculated both go to the KatGreska layer.
TSloj SlojIshoda(TIshodKata I) {
  switch (I) {
    case TIshodKata::Zadovoljava: return TSloj::KatZadovoljava;
    case TIshodKata::UzArmaturu: return TSloj::KatUzArmaturu;
    case TIshodKata::NeZadovoljava: return TSloj::KatNeZadovoljava;
    default: return TSloj::KatGreska;
  }
}

const char* TekstIshodaKata(TIshodKata I) {
  switch (I) {
    case TIshodKata::Zadovoljava: return "zadovoljava";
    case TIshodKata::UzArmaturu: return "zadovoljava uz armaturu";
    case TIshodKata::NeZadovoljava: return "NE ZADOVOLJAVA";
    case TIshodKata::Greska: return "greška u podacima";
    default: return "nije proračunato";
  }
}

// A column is drawn or hit only with input data, a finite position and angle, and sizes above zero
// and below 1e7 mm; the result itself may be missing, which CrtajStup handles.
bool Valjan(const TStupTlocrtaKata& S) {
  if (!S.Ulaz || !std::isfinite(S.X) || !std::isfinite(S.Y) || !std::isfinite(S.KutProracuna))
    return false;
  const TUlaz& u = *S.Ulaz;
  auto mjera = [](double v) { return std::isfinite(v) && v > 0 && v < 1e7; };
  return u.Oblik == obOkrugli ? mjera(u.D) : mjera(u.cx) && mjera(u.cy);
}

// u1 as the calculation took it: the kept parts dashed, the parts beside
// openings thin and grey (6.4.2(3)).
void CrtajU1(const TPogled& P, const TStupTlocrtaKata& S) {
  // Reached only through CrtajStup after it has checked that a calculated result exists; without a
  // positive d there is no perimeter at 2d.
  const TRez& r = *S.Rez;
  if (!(r.d > 0)) return;
  P.Platno.Sloj(TSloj::KatOpsezi);
  for (const TDioOpsega& d : DijeloviOpsega(r, 2 * r.d)) {
    const TTocke t = UKat(S, TockeDijela(r, d, 2 * r.d));
    if (d.Ucinkovit) IsprekidanaLinija(P, t, Debljina(P, 2), BojaU1, CrtkanoU1);
    else IsprekidanaLinija(P, t, Debljina(P, 1), BojaNeucinkovito, CrtkanoSektor);
  }
}

// Rails and studs (or stirrup legs), turned with the column.
void CrtajArmaturuKata(const TPogled& P, const TStupTlocrtaKata& S) {
  const TRez& r = *S.Rez;
  // Clamping to the stored perimeters keeps Opsezi[redova − 1] in range below.
  const int n = std::clamp<int>(r.BrojOpsega, 0, static_cast<int>(r.Opsezi.size()));
  if (n == 0 || r.Krakovi.empty()) return;
  const bool vilice = S.Ulaz->VrstaArmature == vaVilice;
  const double rMm = vilice ? S.Ulaz->fiSw / 2 : 1.5 * S.Ulaz->fiSw;
  const int rPx = std::max(1, UCijeli(rMm * P.Mjerilo));
  // A rail whose segment lies beyond the clamped segment count is skipped instead of indexing past
  // the outline.
  const int segmenata = std::clamp<int>(r.BrojSegmenata, 0, MaxSegmenata);
  P.Platno.Sloj(TSloj::KatArmatura);
  for (const TKrak& k : r.Krakovi) {
    if (k.Segment < 0 || k.Segment >= segmenata) continue;
    const TSegment& s = r.Obris[k.Segment];
    // A rail without its own row count uses all n rows; otherwise it is capped, e.g. n=3 and
    // Redova=5 gives 3.
    const int redova = k.Redova > 0 ? std::min(k.Redova, n) : n;
    const TTocka p1 = UKat(S, TockaSegmenta(s, k.Param, r.Opsezi[0]));
    const TTocka p2 = UKat(S, TockaSegmenta(s, k.Param, r.Opsezi[redova - 1]));
    // Stirrup legs get no rail line, only their bars.
    if (!vilice && !P.Platno.LinijaMm(p1.X, p1.Y, p2.X, p2.Y))
      Linija(P, PikselX(P, p1.X), PikselY(P, p1.Y), PikselX(P, p2.X), PikselY(P, p2.Y),
             Debljina(P, 1), BojaKrakaTlocrt);
    for (int j = 0; j < redova; ++j) {
      const TTocka t = UKat(S, TockaSegmenta(s, k.Param, r.Opsezi[j]));
      // A CAD canvas takes every bar; a raster one only those whose circle touches the canvas.
      if (P.Platno.KrugMm(t.X, t.Y, rMm)) continue;
      const int x = PikselX(P, t.X), y = PikselY(P, t.Y);
      if (NaPlatnu(P, x, y, rPx)) Kruzic(P, x, y, rPx, BojaArmature);
    }
  }
}

void CrtajStup(const TPogled& P, const TStupTlocrtaKata& S, bool Odabran) {
  // u1 and the reinforcement go first so the column fill drawn next covers them inside the column.
  const TIshodKata ishod = IshodKata(S.Rez);
  const bool izracunat = S.Rez && S.Rez->Izracunato;
  if (izracunat) {
    CrtajU1(P, S);
    CrtajArmaturuKata(P, S);
  }
  const TTocke obris = ObrisStupa(S);
  const TBoja boja = BojaIshodaKata(ishod);
  // the fill on the outcome's layer (CAD has no fill), the outline on the columns'
  P.Platno.Sloj(SlojIshoda(ishod));
  Poligon(P, obris, boja, boja, 1);
  P.Platno.Sloj(TSloj::KatStupovi);
  // A round column becomes a true circle on a CAD canvas; otherwise the outline in millimetres is
  // tried, and only a raster canvas draws an unfilled pixel outline, with the brush restored
  // afterwards.
  const bool krug = S.Ulaz->Oblik == obOkrugli && P.Platno.KrugMm(S.X, S.Y, S.Ulaz->D / 2);
  if (!krug && !ObrisMm(P, obris)) {
    std::vector<TPiksel> px;
    for (const TTocka& t : obris) px.push_back({PikselX(P, t.X), PikselY(P, t.Y)});
    P.Platno.Olovka = {true, BojaCrna, Debljina(P, 2)};
    P.Platno.Cetka.Puna = false;
    P.Platno.Poligon(px);
    P.Platno.Cetka.Puna = true;
  }

  // the label at the column's upper right, the utilisation under it
  double xMax = -1e300, yMax = -1e300;
  // The upper right of the outline's bounding box places the label a third of a text height to its
  // right.
  for (const TTocka& t : obris) {
    xMax = std::max(xMax, t.X);
    yMax = std::max(yMax, t.Y);
  }
  const int T = P.VisinaTeksta;
  const int x = PikselX(P, xMax) + T / 3, y = PikselY(P, yMax);
  P.Platno.Sloj(TSloj::KatOznake);
  P.Platno.Font.Podebljan = true;
  Natpis(P, x, y, S.Ulaz->Oznaka, paLijevo, BojaCrna, false);
  P.Platno.Font.Podebljan = false;
  // A result that exists but was not calculated reads "greška", a missing result "–", and a
  // calculated one its largest utilisation to two decimals.
  std::string eta = "greška";
  if (izracunat) eta = "η " + FormatBroj(NajvecaIskoristenost(*S.Rez), 2);
  else if (!S.Rez) eta = "–";
  P.Platno.Sloj(SlojIshoda(ishod));
  // A satisfied column's utilisation is in the dimension colour; the others keep the outcome
  // colour as a warning.
  Natpis(P, x, y + UCijeli(1.1 * T), eta,
         paLijevo, ishod == TIshodKata::Zadovoljava ? BojaKote : boja, false);

  if (Odabran) {
    // the selected column: a ring around it, on screen only
    const int cx = PikselX(P, S.X), cy = PikselY(P, S.Y);
    // The ring reaches half a text height beyond the larger of the text height and the larger of
    // cx and D in pixels.
    const int rr = std::max(T, UCijeli(std::max(S.Ulaz->cx, S.Ulaz->D) * P.Mjerilo)) + T / 2;
    P.Platno.Sloj(TSloj::Ostalo);
    P.Platno.Olovka = {true, 0x1060E0, Debljina(P, 3)};
    P.Platno.Cetka.Puna = false;
    P.Platno.Elipsa(cx - rr, cy - rr, cx + rr + 1, cy + rr + 1);
    P.Platno.Cetka.Puna = true;
  }
}

// A round length for the scale bar: 1, 2 or 5 times a power of ten mm, about
// a fifth of the floor's width.
double DuljinaMjerila(double Sirina) {
  // Example: a 23000 mm floor aims at 4600; k = 1000, 5000 is too long, 2000 fits and is returned.
  // Below 5 mm the aim is under 1, nothing fits and 1 is returned.
  const double cilj = Sirina / 5;
  double k = std::pow(10.0, std::floor(std::log10(std::max(cilj, 1.0))));
  for (const double m : {5.0, 2.0, 1.0})
    if (m * k <= cilj) return m * k;
  return k;
}

void CrtajLegendu(const TPogled& P, const TGraniceKata& g, int yLegende,
                  const std::vector<TStupTlocrtaKata>& Stupovi) {
  const int T = P.VisinaTeksta;
  int broj[5] = {};
  // Counts per outcome, indexed by the outcome's integer value.
  for (const TStupTlocrtaKata& s : Stupovi) ++broj[static_cast<int>(IshodKata(s.Rez))];
  P.Platno.Sloj(TSloj::KatOznake);
  int x = UCijeli(Lijevo * T);
  for (const TIshodKata i : {TIshodKata::Zadovoljava, TIshodKata::UzArmaturu,
                             TIshodKata::NeZadovoljava, TIshodKata::Greska, TIshodKata::NijeProracunat}) {
    const int n = broj[static_cast<int>(i)];
    // The satisfied entry is always shown, even at zero; the others only when some column has
    // them.
    if (n == 0 && i != TIshodKata::Zadovoljava) continue;
    P.Platno.Olovka = {true, BojaCrna, 1};
    P.Platno.Cetka = {true, BojaIshodaKata(i)};
    P.Platno.Pravokutnik(x, yLegende - T / 2, x + T, yLegende + T / 2);
    const std::string tekst = std::string(TekstIshodaKata(i)) + " (" + std::to_string(n) + ")";
    Natpis(P, x + UCijeli(1.4 * T), yLegende, tekst, paLijevo, BojaCrna, false);
    // The next entry starts after the swatch, its text and a gap of two text heights.
    x += UCijeli(1.4 * T) + SirinaNatpisa(P, tekst) + 2 * T;
  }
  // u1 and the reinforcement
  const int y2 = yLegende + UCijeli(1.8 * T);
  x = UCijeli(Lijevo * T);
  // The key is placed in pixels, but the dashed line helper takes floor millimetres, so both ends
  // go through the view's inverse mapping.
  const double x1mm = (x - P.PomakX) / P.Mjerilo, x2mm = (x + 3 * T - P.PomakX) / P.Mjerilo;
  const double ymm = (P.PomakY - y2) / P.Mjerilo;
  IsprekidanaLinija(P, {{x1mm, ymm}, {x2mm, ymm}}, Debljina(P, 2), BojaU1, CrtkanoU1);
  Natpis(P, x + UCijeli(3.4 * T), y2, "kontrolni opseg u1 (sivo: neučinkovit uz otvor)", paLijevo,
         BojaCrna, false);
  // the scale bar under the floor's left end
  const double l = DuljinaMjerila(g.xMax - g.xMin);
  const int y3 = y2 + UCijeli(1.8 * T);
  const int xa = UCijeli(Lijevo * T), xb = xa + UCijeli(l * P.Mjerilo);
  P.Platno.Sloj(TSloj::KatKote);
  Linija(P, xa, y3, xb, y3, Debljina(P, 3), BojaCrna);
  Linija(P, xa, y3 - T / 3, xa, y3 + T / 3, Debljina(P, 1), BojaCrna);
  Linija(P, xb, y3 - T / 3, xb, y3 + T / 3, Debljina(P, 1), BojaCrna);
  // Whole metres show no decimal, e.g. 2000 gives "2 m"; other lengths from 1000 up get one
  // decimal, shorter ones whole millimetres.
  const std::string mjerilo = l >= 1000 ? FormatBroj(l / 1000, l >= 1000 && std::fmod(l, 1000) == 0 ? 0 : 1) + " m"
                                        : FormatBroj(l, 0) + " mm";
  Natpis(P, xb + T / 2, y3, mjerilo + ";  mjere u mm, koordinate kata", paLijevo, BojaKote, false);
}

}  // namespace

// No result means not calculated; an uncalculated result with errors is an error; a calculated one
// is satisfied, needs reinforcement, or fails for any other state.
TIshodKata IshodKata(const TRez* Rez) {
  if (!Rez) return TIshodKata::NijeProracunat;
  if (!Rez->Izracunato) return Rez->Greske.empty() ? TIshodKata::NijeProracunat : TIshodKata::Greska;
  switch (Rez->Stanje) {
    case stNijePotrebna: return TIshodKata::Zadovoljava;
    case stPotrebna: return TIshodKata::UzArmaturu;
    default: return TIshodKata::NeZadovoljava;
  }
}

TBoja BojaIshodaKata(TIshodKata Ishod) {
  switch (Ishod) {
    case TIshodKata::Zadovoljava: return 0x2E9E44;
    case TIshodKata::UzArmaturu: return 0xC08000;
    case TIshodKata::NeZadovoljava: return 0xD02020;
    case TIshodKata::Greska: return 0x703090;
    default: return 0x808080;
  }
}

// The height the plan needs at full width, kept between a third and one and a half times W; it
// takes the text height from W alone, as Rasporedi does when no text height is given.
int VisinaTlocrtaKata(int W, const TKat& Kat) {
  const TGraniceKata g = Granice(Kat);
  const double t = VisinaTekstaZa(W);
  const double s = std::max(W - (Lijevo + Desno) * t, 1.0) / (g.xMax - g.xMin);
  const double h = (g.yMax - g.yMin) * s + (Gore + Dolje) * t;
  return std::clamp(UCijeli(h), W / 3, UCijeli(1.5 * W));
}

void CrtajTlocrtKata(TPlatno& Platno, int W, int H, const TKat& Kat,
                     const std::vector<TStupTlocrtaKata>& Stupovi, int VisinaTeksta, int Odabran) {
  // The same clamps as in StupNaPikseluKata, so both see the same layout.
  W = std::clamp(W, 16, 1 << 22);
  H = std::clamp(H, 16, 1 << 22);
  OcistiPlatno(Platno, W, H);
  const TRaspored r = Rasporedi(W, H, Kat, VisinaTeksta);
  TPogled P{Platno, r.Mjerilo, r.PomakX, r.PomakY, FaktorLinijeZa(W), r.T, W, H};
  // Gives a CAD canvas the same millimetre to pixel mapping as the view.
  Platno.Preslikavanje(r.Mjerilo, r.PomakX, r.PomakY);
  const TGraniceKata g = Granice(Kat);

  Platno.Sloj(TSloj::KatOznake);
  Platno.Font.Podebljan = true;
  Natpis(P, UCijeli(Lijevo * r.T), UCijeli(1.4 * r.T), "TLOCRT KATA", paLijevo, BojaCrna, false);
  Platno.Font.Podebljan = false;

  Platno.Sloj(TSloj::KatObris);
  // An outline of fewer than three points is not drawn.
  if (Kat.Obris.size() >= 3 && !ObrisMm(P, TockeKata(Kat.Obris)))
    Poligon(P, TockeKata(Kat.Obris), BojaPloceTlocrt, BojaCrna, Debljina(P, 4));
  Platno.Sloj(TSloj::KatOtvori);
  for (const TOtvorKata& o : Kat.Otvori) {
    const TTocke t = o.Vrsta == voOkrugli ? KrugTocke(o.x, o.y, o.D / 2) : TockeKata(o.Obris);
    if (t.size() < 3) continue;
    const bool mm = o.Vrsta == voOkrugli ? Platno.KrugMm(o.x, o.y, o.D / 2) : ObrisMm(P, t);
    if (!mm) Poligon(P, t, BojaBijela, BojaCrna, Debljina(P, 2));
    // Hatching is drawn on every canvas, half a text height apart.
    Srafura(P, t, 0.5 * r.T, Debljina(P, 1), BojaCrna);
  }

  // Invalid columns are left out; an Odabran of −1 selects none.
  for (std::size_t i = 0; i < Stupovi.size(); ++i)
    if (Valjan(Stupovi[i])) CrtajStup(P, Stupovi[i], static_cast<int>(i) == Odabran);

  // overall dimensions: below the floor and to its left
  Platno.Sloj(TSloj::KatKote);
  const int xL = PikselX(P, g.xMin), xD = PikselX(P, g.xMax);
  const int yG = PikselY(P, g.yMax), yD = PikselY(P, g.yMin);
  // The width dimension sits three text heights below the floor, the height dimension two to its
  // left.
  KotaH(P, xL, xD, yD + 3 * r.T, yD + r.T / 2, yD + r.T / 2, BrojZaCrtez(g.xMax - g.xMin));
  KotaV(P, xL - 2 * r.T, yG, yD, BrojZaCrtez(g.yMax - g.yMin), false);

  CrtajLegendu(P, g, yD + UCijeli(5 * r.T), Stupovi);
}

int StupNaPikseluKata(int W, int H, const TKat& Kat, const std::vector<TStupTlocrtaKata>& Stupovi,
                      int x, int y, int VisinaTeksta) {
  const TRaspored r = Rasporedi(std::clamp(W, 16, 1 << 22), std::clamp(H, 16, 1 << 22), Kat, VisinaTeksta);
  // Inverse of the layout mapping, from pixel to floor millimetres.
  const double xm = (x - r.PomakX) / r.Mjerilo, ym = (r.PomakY - y) / r.Mjerilo;
  // a few pixels of slack, so that a column drawn small can still be hit
  const double slack = 4 / r.Mjerilo;
  int najblizi = -1;
  double min = 1e300;
  for (std::size_t i = 0; i < Stupovi.size(); ++i) {
    const TStupTlocrtaKata& s = Stupovi[i];
    if (!Valjan(s)) continue;
    // Turns the point into the column's local axes, undoing UKat.
    const TTockaKata l = UOsiZakrenute(xm - s.X, ym - s.Y, s.KutProracuna);
    const TUlaz& u = *s.Ulaz;
    const double dx = std::fabs(l.X) - (u.Oblik == obOkrugli ? u.D / 2 : u.cx / 2);
    const double dy = std::fabs(l.Y) - (u.Oblik == obOkrugli ? u.D / 2 : u.cy / 2);
    // Negative inside, positive outside. Example: a 400 by 400 column and local point (250, 100)
    // give dx = 50, dy = −100, so d = 50 mm, a hit when the scale is 0.05 and the slack is 80 mm.
    const double d = u.Oblik == obOkrugli ? std::hypot(l.X, l.Y) - u.D / 2 : std::max(dx, dy);
    // The smallest d wins, so among overlapping columns the one the point lies deepest in is
    // chosen.
    if (d <= slack && d < min) {
      min = d;
      najblizi = static_cast<int>(i);
    }
  }
  // −1 when no valid column is within the slack.
  return najblizi;
}
