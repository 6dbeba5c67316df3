// Design records of the punching check: the input the user typed (TUlaz)
// and every value the engine derives from it (TRez).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum TOblik : std::uint8_t { obPravokutni = 0, obOkrugli = 1 };
enum TPolozaj : std::uint8_t { poUnutarnji = 0, poRubni = 1, poKutni = 2 };
enum TBetaNacin : std::uint8_t { bnPriblizno = 0, bnIzMomenata = 1, bnRucno = 2 };
enum TVrstaArmature : std::uint8_t { vaMozdanici = 0, vaVilice = 1 };
// The element the column punches: a flat slab or a pad footing under it.
enum TElement : std::uint8_t { elPloca = 0, elTemelj = 1 };
enum TStanje : std::uint8_t {
  stNijePotrebna = 0,
  stPotrebna = 1,
  stPrekoracenVRdMax = 2,
  stNemaRasporeda = 3,
  stPovecatiDebljinu = 4,  // a footing without punching reinforcement: make it thicker
  stPrekoracenKMax = 5     // vEd,1 above kmax·vRd,c: no punching reinforcement can carry it
};
// The check that governs a result: the one with the largest utilisation of
// the checks that apply (a rule without a ratio, 9.3.2(1) or the layout of
// 9.4.3, governs when it fails).
enum TMjerodavnaProvjera : std::uint8_t {
  pvRdMax = 0,     // vEd,0 <= vRd,max (6.4.5(3))
  pvKMax = 1,      // vEd,1 <= kmax · vRd,c (6.4.5(1))
  pvRdc = 2,       // vEd,1 <= vRd,c, no reinforcement needed (6.4.4)
  pvRdcs = 3,      // vEd,1 <= vRd,cs (6.4.5)
  pvDebljina = 4,  // slab of at least 200 mm with shear reinforcement (9.3.2(1))
  pvRaspored = 5,  // no layout of 9.4.3 found
  pvPosmik = 6     // a footing's one-way shear at d from the column face (6.2.2)
};

// One check of a result with its verdict: an action over a resistance (MPa),
// or a rule without a ratio (vEd = vRd = 0).
struct TProvjera {
  TMjerodavnaProvjera Vrsta = pvRdMax;
  std::string Naziv;   // the resistance as tables name it: "vRd,max", "vRd (a = 1,08d)"
  std::string Mjesto;  // where it is checked: "Rub stupa", "Opseg u1"
  std::string Omjer;   // "vEd,0 / vRd,max"; for a rule the rule itself
  double vEd = 0, vRd = 0;
  double Eta = 0;  // vEd / vRd
  bool Zadovoljava = true;
};
enum TBetaSlucaj : std::uint8_t {
  bsPriblizno = 0,
  bsRucno = 1,
  bsBezMomenta = 2,
  bsJednoosni = 3,
  bsDvoosni = 4,
  bsOkrugli = 5,
  bsRubniPrema = 6,
  bsRubniVan = 7,
  bsKutniPrema = 8,
  bsKutniVan = 9
};

enum TVrstaOtvora : std::uint8_t { voPravokutni = 0, voOkrugli = 1 };

// An opening in the slab: an axis-aligned rectangle a x b or a circle of diameter D,
// centred at (x, y) from the column centre (mm, the plan's axes).
struct TOtvor {
  TVrstaOtvora Vrsta = voPravokutni;
  double x = 0, y = 0, a = 0, b = 0, D = 0;
};

constexpr int MaxOtvora = 8;

// One load combination of a column: the reactions of one analysis case.
struct TKombinacija {
  std::string Naziv;
  double VEd = 0, Mx = 0, My = 0;
};

// Input of one column. Forces in kN, moments in kNm, lengths in mm, stresses in MPa.
struct TUlaz {
  std::string Oznaka;
  TOblik Oblik = obPravokutni;
  TPolozaj Polozaj = poUnutarnji;
  TBetaNacin BetaNacin = bnPriblizno;
  TVrstaArmature VrstaArmature = vaMozdanici;
  TElement Element = elPloca;
  double cx = 0, cy = 0, D = 0, ax = 0, ay = 0;
  double h = 0, c = 0, fix = 0, sx = 0, fiy = 0, sy = 0;
  double fck = 0, fywk = 0, gamaC = 0, gamaS = 0, alfaCC = 0;
  double CRdcKoef = 0, k1 = 0, vRdMaxKoef = 0, sigmaCp = 0;
  double kMax = 0;      // vEd,1 <= kMax · vRd,c with punching reinforcement (6.4.5(1))
  double vMinKoef = 0;  // factor of vmin, 6.3N
  double VEd = 0, Mx = 0, My = 0, BetaRucno = 0;
  double fiSw = 0, sr = 0, s0 = 0;
  double Bx = 0, By = 0;  // plan of a footing; the column stands at its centre
  std::vector<TOtvor> Otvori;  // 6.4.2(3)
  // Load combinations; empty: VEd, Mx, My above are the only one.
  std::vector<TKombinacija> Kombinacije;
};

// One segment of the column outline: a straight line or a circular arc.
// Rectangle corners are arcs of radius 0.
struct TSegment {
  bool Luk = false;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Nx = 0, Ny = 0;
  double Xc = 0, Yc = 0, R = 0;
  double Kut1 = 0, Kut2 = 0;  // radians, counter-clockwise from +x
  std::int32_t Grupa = 0;      // 0, 1: straight segment groups; 2: arcs
  std::int32_t RubniKraj = 0;  // 1: start on a free edge, 2: end on a free edge
};

struct TTocka {
  double X = 0, Y = 0;
};
using TTocke = std::vector<TTocka>;

struct TKrak {
  std::int32_t Segment = 0;
  double Param = 0;
  // Rows from the first that carry a stud: a rail beside an opening ends
  // before the stud whose head would come closer than c to the opening's
  // face; 0: every row.
  std::int32_t Redova = 0;
  // First row that carries a stud: where rails converge at a column's corner
  // a rail may start farther out, so that its first head keeps clear of the
  // heads of its neighbours.
  std::int32_t Od = 0;
};
using TKrakovi = std::vector<TKrak>;
using TDoubles = std::vector<double>;

constexpr int MaxSegmenata = 8;

// Directions counter-clockwise from Kut1 to Kut2 (radians from +x): an
// ineffective part of every control perimeter, 6.4.2(3).
struct TSektor {
  double Kut1 = 0, Kut2 = 0;
};

// One opening as the calculation took it. Kut1, Kut2 in (-pi, pi]; du* are the
// lengths removed by this opening's own sector.
struct TRezOtvora {
  bool Uzet = false;         // not further than 6d from the column face (6.4.2(3))
  double Udaljenost = 0;     // from the column face to the nearest point
  double l1 = 0, l2 = 0, Sirina = 0;
  double Kut1 = 0, Kut2 = 0;
  double du0 = 0, du1 = 0, duOut = 0;
};
using TObris = std::array<TSegment, MaxSegmenata>;

// One combination calculated as a single column (beta, vEd,0, vEd,1 of its own
// run) with its utilisations under the governing combination's layout.
struct TRezKombinacije {
  std::string Naziv;
  double VEd = 0, Mx = 0, My = 0;
  double beta = 0, BetaVEd = 0, vEd0 = 0, vEd1 = 0;
  double Iskoristenost0 = 0;  // vEd,0 / vRd,max
  double Iskoristenost1 = 0;  // vEd,1 / vRd,c, or / vRd,cs where reinforcement is needed
  double Iskoristenost = 0;   // η: the largest of the checks that apply to it
};

// A footing's one-way shear (6.2.2) on the section at d from the column face
// across the whole width b, loaded by the net soil pressure over the length l
// beyond it (mean sigma, kPa), on the side towards the eccentricity.
// l = 0: the section lies outside the footing, nothing to check.
struct TPosmikTemelja {
  double l = 0, b = 0, sigma = 0;
  double VEd = 0, vEd = 0, Eta = 0;  // kN, MPa, vEd / vRd,c
};

// A pad footing's punching check (6.4.2(2), 6.4.4(2)) at its critical control
// perimeter, at distance aKrit from the column face. Postoji only for a footing.
struct TRezTemelja {
  bool Postoji = false;
  double sigmaTla = 0;  // kPa, VEd / (Bx By)
  double aMax = 0;      // largest a searched: 2d
  double aKrit = 0, uKrit = 0, AKrit = 0, VEdRed = 0, betaKrit = 0;
  double vEdKrit = 0, vRdKrit = 0, EtaKrit = 0;
  double kx = 0, ky = 0, Wx = 0, Wy = 0;  // 6.51 at the critical perimeter
  double betaIzracunati = 0;  // beta of 6.51 before a larger typed one replaces it
  bool Odrezan = false;       // the critical perimeter is cut at the footing's edges
  TPosmikTemelja PosmikX, PosmikY;  // sections across x (width By) and across y (width Bx)
  // The largest utilisation of vRd,max, the critical perimeter and one-way
  // shear, and the check that gives it.
  double Eta = 0;
  TMjerodavnaProvjera Mjerodavna = pvRdMax;
  double hPotrebno = 0;  // smallest thickness that passes; 0: none up to 3000 mm
  // Every check of the footing with its verdict, in the order of the calculation;
  // the governing check and η are read from them.
  std::vector<TProvjera> Provjere;
};

// Result of one calculation. Value-initialised (all zero) at the start of
// every calculation, so nothing of an earlier result survives.
struct TRez {
  bool Izracunato = false;
  std::string Greske;    // lines separated by CR LF
  std::string Napomene;  // lines separated by CR LF
  TStanje Stanje = stNijePotrebna;
  TMjerodavnaProvjera MjerodavnaProvjera = pvRdMax;
  double Iskoristenost = 0;  // η of the governing check; infinite for a rule that fails
  double PolaX = 0, PolaY = 0;
  double dx = 0, dy = 0, d = 0;
  double rhoLx = 0, rhoLy = 0, rhoL = 0;
  double asx = 0, asy = 0;
  TObris Obris{};
  std::int32_t BrojSegmenata = 0;
  bool Zatvoren = false;
  double bEkv = 0;
  double u0 = 0, u1 = 0, uoutEf = 0, rOut = 0;
  double fcd = 0, fywd = 0, fywdEf = 0, ni = 0;
  TBetaSlucaj BetaSlucaj = bsPriblizno;
  double beta = 0;
  double ex = 0, ey = 0, eBeta = 0;
  double kBeta = 0, kBeta2 = 0;
  double W1 = 0, W1y = 0;
  double u1Beta = 0, u1Red = 0;
  double c1 = 0, c2 = 0;
  double xT = 0, yT = 0, exT = 0, eyT = 0;
  double lRedX = 0, lRedY = 0;
  double VEdN = 0;
  double vEd0 = 0, vEd1 = 0, vRdMax = 0;
  double k = 0, CRdc = 0, vMin = 0, vRdcRho = 0, vRdc = 0;
  double kMaxVRdc = 0;  // kmax · vRd,c, the limit of vEd,1 with punching reinforcement
  double sr = 0, s0 = 0;
  std::int32_t BrojOpsega = 0;
  std::int32_t BrojKrakova = 0;
  std::int32_t BrojKrakova0 = 0, BrojKrakova1 = 0, BrojKrakova2 = 0;
  TDoubles Opsezi;
  TKrakovi Krakovi;
  double Asw1 = 0, AswPot = 0, AswMin = 0, AswUsv = 0;
  double vRdcs = 0;
  double stIn = 0, stOut = 0, stInMax = 0, stOutMax = 0, stMin = 0;
  double sMozdanika = 0;  // smallest centre distance between studs of different rails
  double rZadnji = 0, rZadnjiMin = 0;
  double aRub = 0;
  bool PretankaPloca = false;  // reinforcement needed in a slab thinner than 200 mm (9.3.2(1))
  double VisinaSipke = 0;
  std::vector<TRezOtvora> Otvori;  // one per input opening
  std::vector<TSektor> Sektori;     // merged sectors of the counted openings
  double u0Puni = 0, u1Puni = 0, uOutPuni = 0;  // lengths without openings
  double u1BetaPuni = 0;  // u1 of beta without openings (the ratio u1/u1* keeps it)
  TRezTemelja Temelj;
  bool BetaBezOtvora = false;  // the openings would lower beta: that without them is taken
  // Filled by ProracunajKombinacije: every combination, and the index of the
  // governing one whose values are all of the above (-1 when rejected).
  std::vector<TRezKombinacije> Kombinacije;
  std::int32_t Mjerodavna = -1;
};

// The window's defaults: the worked example of a 400 x 400 interior column.
TUlaz ZadaniUlaz();
