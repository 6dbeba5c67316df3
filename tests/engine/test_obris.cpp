/*
 * Tests the outline that punching perimeters are measured on, and the checks built on it. Pripremi
 * fills a TRez with d, bEkv for circular columns, the outline segments and u1 at 2d. Each test
 * then calls the function under test on that TRez: length at an offset, its inverse, u0, the
 * overhang and edge-distance checks, or the polyline sampler. Stup varies only the shape, position
 * and overhangs of the default input, so every expected number follows from those values and d =
 * 204.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/zajednicko/obris.h"

namespace {

constexpr double Pi = std::numbers::pi;
// Effective depth used by every expected value; u1 is measured at the offset 2d = 408.
constexpr double d = 204;

// These messages are compared whole, so any change to the wording or diacritics must be made here
// too.
const std::string PorukaZatvoren =
    "Prepust ploče je toliko velik da je zatvoreni opseg kraći od otvorenog (6.4.2(4)). "
    "Odaberite unutarnji stup.";
const std::string PorukaY =
    "Prepust ploče u smjeru y je velik: opseg rubnog stupa je kraći od opsega kutnog. "
    "Odaberite rubni stup.";
const std::string PorukaX =
    "Prepust ploče u smjeru x je velik: opseg rubnog stupa je kraći od opsega kutnog. "
    "Odaberite rubni stup.";
const std::string NapomenaRub =
    "Stup je na udaljenosti manjoj od d od slobodnog ruba: potrebna je posebna rubna armatura "
    "prema 9.3.1.4 (6.4.2(5)).";

// Rez as the engine has it when the outline checks run: outline, d, bEkv, u1.
TRez Pripremi(const TUlaz& u) {
  TRez r;
  r.d = d;
  // Only circular columns get bEkv; for D = 400 it is pi * 400 / 4 = 314.2.
  if (u.Oblik == obOkrugli) r.bEkv = Pi * u.D / 4;
  int broj = 0;
  // IzgradiObris returns the segment count through broj and whether the chain closes; only the
  // first broj entries of Obris are valid.
  IzgradiObris(u.Oblik, u.Polozaj, u.cx, u.cy, u.D, u.ax, u.ay, r.Obris, broj, r.Zatvoren);
  r.BrojSegmenata = broj;
  // u1 is the outline length with every segment offset outward by 2d.
  r.u1 = DuljinaOpsega(r.Obris.data(), broj, 2 * d);
  return r;
}

// Overhangs default to 0, so edge and corner columns sit with no slab beyond their faces.
TUlaz Stup(TOblik Oblik, TPolozaj Polozaj, double ax = 0, double ay = 0) {
  TUlaz u = ZadaniUlaz();
  u.Oblik = Oblik;
  u.Polozaj = Polozaj;
  u.ax = ax;
  u.ay = ay;
  return u;
}

}  // namespace

// The expected values are closed forms. A rectangular interior column has 8 segments (4 sides, 4
// corner arcs): u1 = 1600 + 4 pi 204 = 4163.5. An edge column with ax = 0 gives 2 * 400 + 400 + 2
// pi 204 = 2481.8.
TEST(Obris, PerimetersOfAllShapesAndPositions) {
  struct Slucaj {
    TOblik Oblik;
    TPolozaj Polozaj;
    int Broj;
    bool Zatvoren;
    double u1, L0, u0;
  };
  const Slucaj slucajevi[] = {
      {obPravokutni, poUnutarnji, 8, true, 4163.5, 1600, 1600},
      {obPravokutni, poRubni, 5, false, 2481.8, 1200, 1012},
      {obPravokutni, poKutni, 3, false, 1440.9, 800, 612},
      {obOkrugli, poUnutarnji, 1, true, 3820.2, 1256.6, 1256.6},
      {obOkrugli, poRubni, 3, false, 2310.1, 1028.3, 926.2},
      {obOkrugli, poKutni, 3, false, 1355.0, 714.2, 612},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << "shape " << int(s.Oblik) << " position " << int(s.Polozaj));
    const TUlaz u = Stup(s.Oblik, s.Polozaj);
    TRez r = Pripremi(u);
    EXPECT_EQ(r.BrojSegmenata, s.Broj);
    EXPECT_EQ(r.Zatvoren, s.Zatvoren);
    EXPECT_NEAR(r.u1, s.u1, 0.05);
    // Offset 0 gives the length along the column face itself, L0.
    EXPECT_NEAR(DuljinaOpsega(r.Obris.data(), r.BrojSegmenata, 0), s.L0, 0.05);
    // IzracunajU0 reads the outline that Pripremi built, so it must run after it.
    IzracunajU0(u, r);
    EXPECT_NEAR(r.u0, s.u0, 0.05);
  }
}

// The closed forms of u1 with overhangs, and a chain that stays connected when offset.
TEST(Obris, ClosedFormsAndConnectedChain) {
  // Rc is both the circle radius and half of the default 400 mm rectangular side, so the free
  // edges lie at -(Rc + ax) and -(Rc + ay) for both shapes.
  const double ax = 300, ay = 150, Rc = 200;
  struct Slucaj {
    TOblik Oblik;
    TPolozaj Polozaj;
    double u1;
  };
  const Slucaj slucajevi[] = {
      {obPravokutni, poUnutarnji, 2 * (400 + 400) + 4 * Pi * d},
      {obPravokutni, poRubni, 2 * (ax + 400) + 400 + 2 * Pi * d},
      {obPravokutni, poKutni, (ax + 400) + (ay + 400) + Pi * d},
      {obOkrugli, poUnutarnji, 2 * Pi * (Rc + 2 * d)},
      {obOkrugli, poRubni, 2 * (Rc + ax) + Pi * (Rc + 2 * d)},
      {obOkrugli, poKutni, (Rc + ax) + (Rc + ay) + Pi / 2 * (Rc + 2 * d)},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << "shape " << int(s.Oblik) << " position " << int(s.Polozaj));
    const TRez r = Pripremi(Stup(s.Oblik, s.Polozaj, ax, ay));
    EXPECT_NEAR(r.u1, s.u1, 1e-9);
    const int n = r.BrojSegmenata;
    // Joins are checked both on the face and at 2d: offsetting each segment must not open gaps
    // between neighbours.
    for (double a : {0.0, 2 * d}) {
      for (int i = 0; i + 1 < n; ++i) {
        // The second argument picks the end (1) or start (0) of the segment; the third is the
        // outward offset.
        const TTocka kraj = TockaSegmenta(r.Obris[i], 1, a);
        const TTocka pocetak = TockaSegmenta(r.Obris[i + 1], 0, a);
        EXPECT_NEAR(kraj.X, pocetak.X, 1e-9) << "join " << i << " at a " << a;
        EXPECT_NEAR(kraj.Y, pocetak.Y, 1e-9) << "join " << i << " at a " << a;
      }
      const TTocka prvi = TockaSegmenta(r.Obris[0], 0, a);
      const TTocka zadnji = TockaSegmenta(r.Obris[n - 1], 1, a);
      if (r.Zatvoren) {
        EXPECT_NEAR(prvi.X, zadnji.X, 1e-9);
        EXPECT_NEAR(prvi.Y, zadnji.Y, 1e-9);
      } else {
        // The last segment always ends on the x edge; an edge column also starts on it,
        // a corner column starts on the y edge.
        EXPECT_NEAR(zadnji.X, -(Rc + ax), 1e-9);
        EXPECT_EQ(r.Obris[n - 1].RubniKraj, 2);
        EXPECT_EQ(r.Obris[0].RubniKraj, 1);
        if (s.Polozaj == poRubni)
          EXPECT_NEAR(prvi.X, -(Rc + ax), 1e-9);
        else
          EXPECT_NEAR(prvi.Y, -(Rc + ay), 1e-9);
      }
    }
  }
}

// With ay = 50, the first side runs along x = 200 from the y edge at -(200 + 50) up to the corner.
// The corner arc has radius 0 because a rectangular corner only becomes an arc once offset.
TEST(Obris, SegmentFieldsOfRectangularCorner) {
  const TRez r = Pripremi(Stup(obPravokutni, poKutni, 100, 50));
  const TSegment& l0 = r.Obris[0];
  EXPECT_FALSE(l0.Luk);
  EXPECT_EQ(l0.X1, 200); EXPECT_EQ(l0.Y1, -250); EXPECT_EQ(l0.X2, 200); EXPECT_EQ(l0.Y2, 200);
  EXPECT_EQ(l0.Nx, 1); EXPECT_EQ(l0.Ny, 0);
  EXPECT_EQ(l0.Grupa, 0); EXPECT_EQ(l0.RubniKraj, 1);
  EXPECT_EQ(l0.R, 0); EXPECT_EQ(l0.Kut2, 0);
  const TSegment& luk = r.Obris[1];
  EXPECT_TRUE(luk.Luk);
  EXPECT_EQ(luk.Xc, 200); EXPECT_EQ(luk.Yc, 200); EXPECT_EQ(luk.R, 0);
  // EXPECT_EQ on doubles needs exact equality, so the angle must equal 90 * Pi / 180 bit for bit.
  EXPECT_EQ(luk.Kut1, 0); EXPECT_EQ(luk.Kut2, 90 * Pi / 180);
  EXPECT_EQ(luk.Grupa, 2); EXPECT_EQ(luk.RubniKraj, 0);
  EXPECT_EQ(luk.X1, 0); EXPECT_EQ(luk.Nx, 0);
  EXPECT_EQ(r.Obris[2].Grupa, 1);
  EXPECT_EQ(r.Obris[2].RubniKraj, 2);
}

// A circular interior column is one arc of the column radius 200 sweeping 0 to 2 pi.
TEST(Obris, CircularInteriorIsOneFullArc) {
  const TRez r = Pripremi(Stup(obOkrugli, poUnutarnji));
  ASSERT_EQ(r.BrojSegmenata, 1);
  EXPECT_TRUE(r.Obris[0].Luk);
  EXPECT_EQ(r.Obris[0].R, 200);
  EXPECT_EQ(r.Obris[0].Kut1, 0);
  EXPECT_EQ(r.Obris[0].Kut2, 360 * Pi / 180);
}

// For the rectangular interior column, L(a) = 1600 + 2 pi a. So 5754.6 gives (5754.6 - 1600) / (2
// pi) = 661.2, and 1000 gives a negative distance that is returned as is. The loop checks the
// round trip for all six cases; an empty TRez returns 0.
TEST(UdaljenostZaDuljinu, InvertsThePerimeterLength) {
  TRez r = Pripremi(Stup(obPravokutni, poUnutarnji));
  EXPECT_NEAR(UdaljenostZaDuljinu(r, 5754.6), 661.2, 0.05);
  EXPECT_NEAR(UdaljenostZaDuljinu(r, 1000), (1000 - 1600) / (2 * Pi), 1e-9);  // not clamped
  for (TOblik o : {obPravokutni, obOkrugli})
    for (TPolozaj p : {poUnutarnji, poRubni, poKutni}) {
      const TRez s = Pripremi(Stup(o, p, 120, 80));
      const double a = UdaljenostZaDuljinu(s, 3000);
      EXPECT_NEAR(DuljinaOpsega(s.Obris.data(), s.BrojSegmenata, a), 3000, 1e-9);
    }
  EXPECT_EQ(UdaljenostZaDuljinu(TRez{}, 3000), 0);  // no outline
}

// With cy = 400: (400 + 1281.8) / 2 = 840.9, so 840.8 passes and 840.9 fails.
TEST(ProvjeriPrepust, EdgeColumnThresholdOfClosedPerimeter) {
  // (cy + 2 pi d) / 2 = 840.9 mm
  TUlaz u = Stup(obPravokutni, poRubni, 840.8);
  TRez r = Pripremi(u);
  ProvjeriPrepust(u, r);
  EXPECT_EQ(r.Greske, "");

  u.ax = 840.9;
  r = Pripremi(u);
  ProvjeriPrepust(u, r);
  EXPECT_EQ(r.Greske, PorukaZatvoren);

  r.Greske.clear();
  // u1 set exactly to the closed perimeter 1600 + 4 pi d shows that the check still fires at
  // equality.
  r.u1 = 2 * (u.cx + u.cy) + 4 * Pi * d;  // equal counts as longer
  ProvjeriPrepust(u, r);
  EXPECT_EQ(r.Greske, PorukaZatvoren);
}

// With cx = 400: pi * 204 + 0 + 400 = 1040.9. The rows show the order of the messages: the
// closed-perimeter message first, then y, then x, joined by CR LF.
TEST(ProvjeriPrepust, CornerColumnThresholdsAndWording) {
  // pi d + ax + cx = 1040.9 mm
  struct Slucaj {
    double ax, ay;
    std::string Greske;
  };
  const Slucaj slucajevi[] = {
      {0, 1040.8, ""},
      {0, 1040.9, PorukaY},
      {1040.9, 0, PorukaX},
      {2000, 2000, PorukaZatvoren},
      {0, 3000, PorukaZatvoren + "\r\n" + PorukaY},
  };
  for (const Slucaj& s : slucajevi) {
    const TUlaz u = Stup(obPravokutni, poKutni, s.ax, s.ay);
    TRez r = Pripremi(u);
    ProvjeriPrepust(u, r);
    EXPECT_EQ(r.Greske, s.Greske) << s.ax << " " << s.ay;
  }

  const TUlaz u = Stup(obPravokutni, poKutni);
  TRez r = Pripremi(u);
  // On the square default column this u1 equals both edge perimeters, so both messages appear, y
  // before x.
  r.u1 = 2 * Pi * d + u.cy + 2 * (u.cx + u.ax);  // equal to Ux, and to Uy on a square
  ProvjeriPrepust(u, r);
  EXPECT_EQ(r.Greske, PorukaY + "\r\n" + PorukaX);
}

// With D = 400, the threshold is ay = pi (204 + 100) = 955.0. One above it gives the y message;
// after subtracting 2 it is one below and passes.
TEST(ProvjeriPrepust, CircularAndInteriorColumns) {
  // Circular corner: Ux = D + (2d + D/2) pi + 2 ax, reached from ay = pi (d + D/4) + ax.
  TUlaz u = Stup(obOkrugli, poKutni, 0, Pi * (d + 100) + 1);
  TRez r = Pripremi(u);
  ProvjeriPrepust(u, r);
  EXPECT_EQ(r.Greske, PorukaY);
  u.ay -= 2;
  r = Pripremi(u);
  ProvjeriPrepust(u, r);
  EXPECT_EQ(r.Greske, "");

  // An interior column gets no overhang message, whatever its overhangs or u1.
  u = Stup(obPravokutni, poUnutarnji, 5000, 5000);
  r = Pripremi(u);
  r.u1 = 1e9;
  ProvjeriPrepust(u, r);
  EXPECT_EQ(r.Greske, "");
}

// The note is added only when an overhang is strictly less than d: 204 gives no note, and a corner
// needs only one short overhang. No error is ever added.
TEST(ProvjeriRubnuUdaljenost, NoteBelowDistanceD) {
  struct Slucaj {
    TPolozaj Polozaj;
    double ax, ay;
    bool Napomena;
  };
  const Slucaj slucajevi[] = {
      {poRubni, 150, 0, true},   {poRubni, 204, 0, false}, {poKutni, 300, 150, true},
      {poKutni, 100, 100, true}, {poKutni, 204, 204, false}, {poUnutarnji, 0, 0, false},
  };
  for (const Slucaj& s : slucajevi) {
    const TUlaz u = Stup(obPravokutni, s.Polozaj, s.ax, s.ay);
    TRez r = Pripremi(u);
    ProvjeriRubnuUdaljenost(u, r);
    EXPECT_EQ(r.Napomene, s.Napomena ? NapomenaRub : "") << int(s.Polozaj) << " " << s.ax;
    EXPECT_EQ(r.Greske, "");
  }
}

// Points come out as 2 per side and 31 per corner arc, with the first point repeated at the end: 8
// + 124 = 132. The result has exactly this size although t held 5 points before, so earlier
// contents are replaced.
TEST(TockeOpsega, PolylineOfRectangularInterior) {
  const TRez r = Pripremi(Stup(obPravokutni, poUnutarnji));
  TTocke t(5);
  TockeOpsega(r.Obris.data(), r.BrojSegmenata, t, 2 * d);
  ASSERT_EQ(t.size(), 4u * 2 + 4u * 31);
  EXPECT_NEAR(t.front().X, t.back().X, 1e-9);
  EXPECT_NEAR(t.front().Y, t.back().Y, 1e-9);
  EXPECT_NEAR(t.front().X, 200 + 2 * d, 1e-9);
  EXPECT_NEAR(t.front().Y, -200, 1e-9);
  // corner arc points lie at 2d from the column corner
  for (int i = 2; i < 33; ++i)
    EXPECT_NEAR(std::hypot(t[i].X - 200, t[i].Y - 200), 2 * d, 1e-9);

  // Offset 0 samples the bare circle of the column.
  const TRez k = Pripremi(Stup(obOkrugli, poUnutarnji));
  TockeOpsega(k.Obris.data(), k.BrojSegmenata, t, 0);
  EXPECT_EQ(t.size(), 85u);  // full circle: 72 + 12 intervals
}

// Angles of 1e300, infinity and NaN all give the same capped point count instead of running away
// or failing.
TEST(TockeOpsega, HugeOrNonFiniteAnglesAreCapped) {
  TSegment s;
  s.Luk = true;
  s.R = 1;
  TTocke t;
  for (double kut : {1e300, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
    s.Kut2 = kut;
    TockeOpsega(&s, 1, t, 0);
    EXPECT_EQ(t.size(), 100000u + 12 + 1);
  }
}
