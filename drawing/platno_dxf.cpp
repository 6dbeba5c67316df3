#include "drawing/platno_dxf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "codec/datoteka.h"
#include "drawing/crtez.h"
#include "drawing/pogled_presjeka.h"
#include "drawing/slike.h"
#include "drawing/pogled_tlocrta.h"
#include "engine/zajednicko/obris.h"
#include "engine/tekst/utf8.h"

namespace {

// Wide enough that a pixel is a few micrometres of the slab, far below the
// pixel clamps of the drawing primitives.
constexpr int SirinaDxf = 400000;

struct TOpisSloja {
  TSloj Sloj;
  const char* Ime;
  int Boja;  // AutoCAD colour index
  const char* TipLinije;
};

constexpr std::array<TOpisSloja, 34> Slojevi = {{
    {TSloj::Ostalo, "0", 7, "CONTINUOUS"},
    {TSloj::Ploca, "PLOCA", 9, "CONTINUOUS"},
    {TSloj::RubPloce, "RUB_PLOCE", 7, "CONTINUOUS"},
    {TSloj::Stup, "STUP", 7, "CONTINUOUS"},
    {TSloj::Osi, "OSI", 8, "CONTINUOUS"},
    {TSloj::U1, "OPSEG_U1", 1, "CRTKANO"},
    {TSloj::Uout, "OPSEG_UOUT", 5, "CRTA_TOCKA"},
    {TSloj::Krakovi, "KRAKOVI", 8, "CONTINUOUS"},
    {TSloj::Mozdanici, "MOZDANICI", 30, "CONTINUOUS"},
    {TSloj::Vilice, "VILICE", 30, "CONTINUOUS"},
    {TSloj::Kote, "KOTE", 3, "CONTINUOUS"},
    {TSloj::Tekst, "TEKST", 7, "CONTINUOUS"},
    {TSloj::Otvori, "OTVORI", 6, "CONTINUOUS"},
    {TSloj::U1Neucinkovit, "OPSEG_U1_NEUCINKOVIT", 8, "CRTKANO"},
    {TSloj::UoutNeucinkovit, "OPSEG_UOUT_NEUCINKOVIT", 8, "CRTKANO"},
    {TSloj::SektoriOtvora, "SEKTORI_OTVORA", 8, "CRTKANO"},
    {TSloj::LegendaU1, "LEGENDA_U1", 1, "CRTKANO"},
    {TSloj::LegendaUout, "LEGENDA_UOUT", 5, "CRTA_TOCKA"},
    {TSloj::Temelj, "TEMELJ", 7, "CONTINUOUS"},
    {TSloj::KriticniOpseg, "KRITICNI_OPSEG", 1, "CONTINUOUS"},
    {TSloj::Opseg2d, "OPSEG_2D", 1, "CRTKANO"},
    {TSloj::OptereceniDio, "OPTERECENI_DIO", 9, "CONTINUOUS"},
    {TSloj::TlakTla, "TLAK_TLA", 5, "CONTINUOUS"},
    {TSloj::KatObris, "KAT_OBRIS", 7, "CONTINUOUS"},
    {TSloj::KatOtvori, "KAT_OTVORI", 6, "CONTINUOUS"},
    {TSloj::KatStupovi, "KAT_STUPOVI", 7, "CONTINUOUS"},
    {TSloj::KatOpsezi, "KAT_OPSEZI_U1", 1, "CRTKANO"},
    {TSloj::KatArmatura, "KAT_ARMATURA", 30, "CONTINUOUS"},
    {TSloj::KatOznake, "KAT_OZNAKE", 7, "CONTINUOUS"},
    {TSloj::KatKote, "KAT_KOTE", 3, "CONTINUOUS"},
    {TSloj::KatZadovoljava, "KAT_ZADOVOLJAVA", 3, "CONTINUOUS"},
    {TSloj::KatUzArmaturu, "KAT_UZ_ARMATURU", 40, "CONTINUOUS"},
    {TSloj::KatNeZadovoljava, "KAT_NE_ZADOVOLJAVA", 1, "CONTINUOUS"},
    {TSloj::KatGreska, "KAT_GRESKA", 6, "CONTINUOUS"},
}};

// Cap height of Arial, the plan's font, per em.
constexpr double VisinaVelikihSlova = 0.716;

// The section's layers: the plan's names after this prefix.
constexpr const char* PrefiksPresjeka = "PRESJEK_";

// Advance widths of Arial (thousandths of the em), the printable ASCII
// characters from the blank on.
constexpr std::array<short, 95> SirineAscii = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};

int SirinaZnaka(char32_t z) {
  if (z >= 0x20 && z < 0x7F) return SirineAscii[z - 0x20];
  switch (z) {
    case U'č': case U'ć': case U'š': case U'ž': return 500;
    case U'Č': case U'Ć': case U'Đ': return 722;
    case U'Š': return 667;
    case U'Ž': return 611;
    case U'°': return 400;
    case U'×': return 584;
    case U'·': return 278;
    case U'Ø': return 778;
    default: return 556;
  }
}

// Width of a UTF-8 text set in Arial, in ems; "%%c" is the diameter sign.
double SirinaArial(const std::string& Tekst) {
  int tisucinke = 0;
  for (std::size_t i = 0; i < Tekst.size();) {
    if (Tekst.compare(i, 3, "%%c") == 0) {
      tisucinke += SirinaZnaka(U'Ø');
      i += 3;
      continue;
    }
    tisucinke += SirinaZnaka(SljedeciZnakUtf8(Tekst, i));
  }
  return tisucinke / 1000.0;
}

}  // namespace

const std::string& ImeSlojaDxf(TSloj Sloj) {
  static const auto Imena = [] {
    std::array<std::string, Slojevi.size()> r;
    for (std::size_t i = 0; i < Slojevi.size(); ++i) r[i] = Slojevi[i].Ime;
    return r;
  }();
  const auto i = static_cast<std::size_t>(Sloj);
  return Imena[i < Imena.size() ? i : 0];
}

const std::string& TPlatnoDxf::ImeSloja() const {
  if (!Presjek_) return ImeSlojaDxf(Sloj_);
  static const auto Imena = [] {
    std::array<std::string, Slojevi.size()> r;
    for (std::size_t i = 0; i < Slojevi.size(); ++i)
      r[i] = std::string(PrefiksPresjeka) + (i == 0 ? "OSTALO" : Slojevi[i].Ime);
    return r;
  }();
  const auto i = static_cast<std::size_t>(Sloj_);
  return Imena[i < Imena.size() ? i : 0];
}

void TPlatnoDxf::PocniPresjek(double dx, double dy) {
  Presjek_ = true;
  dx_ = dx;
  dy_ = dy;
  Mjerilo_ = 0;
  Sloj_ = TSloj::Ostalo;
}

void TPlatnoDxf::Preslikavanje(double Mjerilo, double PomakX, double PomakY) {
  if (!(Mjerilo > 0) || !std::isfinite(Mjerilo) || !std::isfinite(PomakX) || !std::isfinite(PomakY))
    return;
  Mjerilo_ = Mjerilo;
  PomakX_ = PomakX;
  PomakY_ = PomakY;
}

void TPlatnoDxf::Linija(int x1, int y1, int x2, int y2) {
  if (!Spreman() || !Olovka.Puna) return;
  Pisac_.Linija(ImeSloja(), Xmm(x1), Ymm(y1), Xmm(x2), Ymm(y2));
}

void TPlatnoDxf::Poligon(const std::vector<TPiksel>& Tocke) {
  // An outline in the colour of its fill is a background (the slab's field):
  // CAD has no fill, and its edges would read as the slab's edges.
  if (!Spreman() || (Cetka.Puna && Olovka.Puna && Olovka.Boja == Cetka.Boja)) return;
  std::vector<TDxfVrh> v;
  v.reserve(Tocke.size());
  for (const TPiksel& t : Tocke) v.push_back({Xmm(t.X), Ymm(t.Y)});
  Pisac_.Polilinija(ImeSloja(), v, true);
}

bool TPlatnoDxf::OtvorenaLinija(const std::vector<TPiksel>& Tocke) {
  if (!Spreman() || Tocke.empty()) return true;
  std::vector<TDxfVrh> v;
  v.reserve(Tocke.size());
  for (const TPiksel& t : Tocke) v.push_back({Xmm(t.X), Ymm(t.Y)});
  Pisac_.Polilinija(ImeSloja(), v, false);
  return true;
}

void TPlatnoDxf::Elipsa(int x1, int y1, int x2, int y2) {
  if (!Spreman()) return;
  // The box's right and bottom edges are exclusive.
  const double r = std::max(x2 - x1 - 1, 0) / 2.0 / Mjerilo_;
  Pisac_.Krug(ImeSloja(), Xmm((x1 + x2 - 1) / 2.0), Ymm((y1 + y2 - 1) / 2.0), r);
}

void TPlatnoDxf::Pravokutnik(int x1, int y1, int x2, int y2) {
  // Without an outline it is a background or the box behind a label: CAD has none.
  if (!Spreman() || !Olovka.Puna) return;
  Pisac_.Polilinija(ImeSloja(),
                    {{Xmm(x1), Ymm(y1)}, {Xmm(x2 - 1), Ymm(y1)}, {Xmm(x2 - 1), Ymm(y2 - 1)}, {Xmm(x1), Ymm(y2 - 1)}},
                    true);
}

void TPlatnoDxf::Tekst(int x, int y, const std::string& Tekst) {
  // (x, y) is the top left of the text's box, VisinaTeksta tall.
  TekstUzTocku(x, y + VisinaTeksta(Tekst) / 2, 0, Tekst);
}

bool TPlatnoDxf::TekstUzTocku(int x, int y, int Poravnanje, const std::string& Tekst) {
  if (!Spreman()) return true;
  // A CAD text's height is that of its capitals: those of the plan's font at
  // Font.Visina pixels to the em, or the fixed height of the view's text size.
  const double h = TekstPx_ > 0 && TekstMm_ > 0 ? TekstMm_ * Font.Visina / TekstPx_
                                                : VisinaVelikihSlova * Font.Visina / Mjerilo_;
  const int vodoravno = std::clamp(Poravnanje, 0, 2);
  const double w = SirinaArial(Tekst) * h / VisinaVelikihSlova;
  // the diameter sign as a character of its own, not "%%c", which not every reader knows
  std::string t = Tekst;
  for (std::size_t i = t.find("%%c"); i != std::string::npos; i = t.find("%%c", i + 2))
    t.replace(i, 3, "Ø");
  Pisac_.TekstPoravnat(ImeSloja(), Xmm(x), Ymm(y), vodoravno, 2, Xmm(x) - w * vodoravno / 2,
                       Ymm(y) - h / 2, h, t, w);
  return true;
}

// The style's font is Arial: a label is laid out by the widths a CAD program sets it in.
int TPlatnoDxf::SirinaTeksta(const std::string& Tekst) {
  return UCijeli(SirinaArial(Tekst) * Font.Visina);
}

int TPlatnoDxf::VisinaTeksta(const std::string&) { return UCijeli(1.2 * Font.Visina); }

bool TPlatnoDxf::KrugMm(double x, double y, double r) {
  Pisac_.Krug(ImeSloja(), x + dx_, y + dy_, r);
  return true;
}

bool TPlatnoDxf::LinijaMm(double x1, double y1, double x2, double y2) {
  Pisac_.Linija(ImeSloja(), x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
  return true;
}

// A straight part is a LINE, an arc an ARC (a full turn a CIRCLE), so every
// CAD program shows the perimeter's arcs as arcs.
bool TPlatnoDxf::DioOpsegaMm(const TSegment& s, double t0, double t1, double a) {
  if (!(t1 > t0)) return true;
  if (!s.Luk) {
    const TTocka p = TockaSegmenta(s, t0, a), q = TockaSegmenta(s, t1, a);
    Pisac_.Linija(ImeSloja(), p.X + dx_, p.Y + dy_, q.X + dx_, q.Y + dy_);
    return true;
  }
  const double R = s.R + a;
  const double k1 = s.Kut1 + t0 * (s.Kut2 - s.Kut1), k2 = s.Kut1 + t1 * (s.Kut2 - s.Kut1);
  const double kut = k2 - k1;
  if (!(R > 1e-9) || !std::isfinite(kut) || std::fabs(kut) < 1e-12) return true;
  if (std::fabs(kut) >= 2 * std::numbers::pi - 1e-9) {
    Pisac_.Krug(ImeSloja(), s.Xc + dx_, s.Yc + dy_, R);
    return true;
  }
  // DXF arcs run counter-clockwise.
  const double od = std::min(k1, k2), doo = std::max(k1, k2);
  Pisac_.Luk(ImeSloja(), s.Xc + dx_, s.Yc + dy_, R, od * 180 / std::numbers::pi,
             doo * 180 / std::numbers::pi);
  return true;
}

std::string TPlatnoDxf::Dokument() const {
  // The dash patterns of the screen (in FaktorLinije pixels), in millimetres:
  // in the screen's proportion to the text, so with texts of a fixed height
  // every file has the same line types.
  const double mm = TekstPx_ > 0 && TekstMm_ > 0
                        ? FaktorLinijeZa(Sirina_) / VisinaTekstaZa(Sirina_) * TekstMm_ / VisinaVelikihSlova
                    : Mjerilo_ > 0 ? FaktorLinijeZa(Sirina_) / Mjerilo_
                                   : 1;
  auto uzorak = [&](TUzorak u) {
    std::vector<double> r;
    bool crta = true;
    for (double d : u) {
      r.push_back(crta ? d * mm : -d * mm);
      crta = !crta;
    }
    return r;
  };
  std::vector<TDxfSloj> s;
  // a column's plan and the floor's plan each declare their own layers
  for (const TOpisSloja& o : Slojevi)
    if (o.Sloj != TSloj::Ostalo && (o.Sloj >= TSloj::KatObris) == Kat_)
      s.push_back({o.Ime, o.Boja, o.TipLinije});
  if (Presjek_)
    for (const TOpisSloja& o : Slojevi) {
      if (o.Sloj >= TSloj::KatObris) continue;
      // in the section the slab's outline is a main line, not a background
      s.push_back({std::string(PrefiksPresjeka) + (o.Sloj == TSloj::Ostalo ? "OSTALO" : o.Ime),
                   o.Sloj == TSloj::Ploca ? 7 : o.Boja, o.TipLinije});
    }
  s.push_back({"NASLOV", 7, "CONTINUOUS"});
  return Pisac_.Dokument({{"CRTKANO", "Crtkano __ __ __", uzorak(CrtkanoU1)},
                          {"CRTA_TOCKA", "Crta-tocka __ . __ .", uzorak(CrtaTockaUout)}},
                         s);
}

namespace {

// The text size in pixels at which a view's capitals are VisinaNatpisaDxf
// millimetres tall. A view fits its scale to its text margins, so the scale
// follows the text size (piecewise linearly); the size is found by secant
// steps on trial layouts. Crtaj(Platno, T) draws the view with texts of T px.
template <class TCrtaj>
int VisinaTekstaPogleda(const TCrtaj& Crtaj) {
  const double em = VisinaNatpisaDxf / VisinaVelikihSlova;
  const double najvise = SirinaDxf / 8.0;  // PocniPogled's bound
  const auto razlika = [&](double T) {
    TPlatnoDxf proba(SirinaDxf);
    Crtaj(proba, UCijeli(T));
    return T - em * proba.Mjerilo();
  };
  double t0 = SirinaDxf / 58.0, t1 = t0 / 2;
  double f0 = razlika(t0), f1 = razlika(t1);
  for (int i = 0; i < 8 && std::fabs(t1 - t0) >= 0.5 && f1 != f0; ++i) {
    const double t2 = std::clamp(t1 - f1 * (t1 - t0) / (f1 - f0), 6.0, najvise);
    t0 = t1;
    f0 = f1;
    t1 = t2;
    f1 = razlika(t1);
  }
  // a multiple of 4, so a notice's 1.25 times is whole
  return std::max(8, 4 * UCijeli(t1 / 4));
}

}  // namespace

std::string DxfTlocrta(const TUlaz& Ulaz, const TRez& Rez, const std::string& Projekt) {
  TPlatnoDxf Platno(SirinaDxf);
  const auto tlocrt = [&](TPlatnoDxf& C, int T) {
    CrtajTlocrt(C, SirinaDxf, VisinaSlikeTlocrta(SirinaDxf, Ulaz, Rez, T), Ulaz, Rez, T);
  };
  const auto presjek = [&](TPlatnoDxf& C, int T) {
    CrtajPresjek(C, SirinaDxf, VisinaSlikePresjeka(SirinaDxf, Ulaz, Rez, T), Ulaz, Rez, T);
  };
  if (!Rez.Izracunato) return Platno.Dokument();
  const int T = VisinaTekstaPogleda(tlocrt);
  Platno.VelicinaTeksta(T, VisinaNatpisaDxf);
  tlocrt(Platno, T);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (Platno.Granice(x1, y1, x2, y2)) {
    // The title above the plan, one TEXT a line, 1:1 in millimetres.
    const double v = VisinaNaslovaDxf;
    std::vector<std::string> naslov;
    std::string prvi = Projekt;
    if (!Ulaz.Oznaka.empty()) prvi += (prvi.empty() ? "Stup " : ", stup ") + Ulaz.Oznaka;
    if (!prvi.empty()) naslov.push_back(prvi);
    naslov.push_back(Rez.Temelj.Postoji ? "Proboj temelja samca, EN 1992-1-1 6.4.2(2) i 6.4.4(2), posmik 6.2.2"
                                        : "Proboj ploče, EN 1992-1-1 6.4 i 9.4.3");
    naslov.push_back("Mjere u mm, crtež 1:1; tekst za ispis u mjerilu 1:" +
                     std::to_string(static_cast<int>(MjeriloIspisaDxf)));
    // the extents hold the plan's texts whole; the title a line's gap above them
    double y = y2 + 2.5 * v;
    for (auto i = naslov.rbegin(); i != naslov.rend(); ++i, y += 1.8 * v)
      Platno.Pisac().TekstPoravnat("NASLOV", x1, y, 0, 0, x1, y, v, *i,
                                   SirinaArial(*i) * v / VisinaVelikihSlova);
    // The section below the plan, its column under the plan's where the cut
    // is along x; a first pass finds its height.
    const int Tp = VisinaTekstaPogleda(presjek);
    TPlatnoDxf Proba(SirinaDxf);
    Proba.PocniPresjek(0, 0);
    Proba.VelicinaTeksta(Tp, VisinaNatpisaDxf);
    presjek(Proba, Tp);
    double sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    if (Proba.Granice(sx1, sy1, sx2, sy2)) {
      Platno.PocniPresjek(0, y1 - 3 * v - sy2);
      Platno.VelicinaTeksta(Tp, VisinaNatpisaDxf);
      presjek(Platno, Tp);
    }
  }
  return Platno.Dokument();
}

void SpremiDxf(const std::string& Datoteka, const TUlaz& Ulaz, const TRez& Rez,
               const std::string& Projekt) {
  SpremiDatoteku(Datoteka, DxfTlocrta(Ulaz, Rez, Projekt));
}