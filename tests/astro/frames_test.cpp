// The sky matrices, obliquity, precession, proper motion and RA/DEC of date.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "astro/frames.h"
#include "control/state.h"
#include "data/arrays.h"
#include "tests/astro/tables.h"

namespace {

constexpr double kRadToDeg = 57.29577951;
constexpr double kDegToRad = 0.017453278;
constexpr double kArcsec = 4.8481368e-06;

void setview(double tcent, double lsthours, double latitude, double azimuth, double elevation) {
  loadshippedconstants();
  g.tcent = tcent;
  g.lsthours = lsthours;
  g.latitude = latitude;
  g.azimuth = azimuth;
  g.elevation = elevation;
  SKYMATRICES();
}

double determinant(const double m[9]) {
  return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

struct ViewCase {
  double tcent, lsthours, latitude, azimuth, elevation;
};
class SkyMatrices : public testing::TestWithParam<ViewCase> {};

// The long-term precession uses cos and sin of the J2000 obliquity as two
// stored numbers whose squares add up to 1 within 2e-9; everything else is exact.
constexpr double kOrthonormalTolerance = 5e-9;

TEST_P(SkyMatrices, AreRotationsOrthonormalWithDeterminantOne) {
  const ViewCase c = GetParam();
  setview(c.tcent, c.lsthours, c.latitude, c.azimuth, c.elevation);
  for (const double* m : {precmat, horizmatrix, viewmat, dateviewmat}) {
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
        EXPECT_NEAR(dot(&m[3 * i], &m[3 * j]), i == j ? 1.0 : 0.0, kOrthonormalTolerance) << i << " " << j;
    EXPECT_NEAR(determinant(m), 1.0, kOrthonormalTolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(PolynomialAndLongTermForms, SkyMatrices,
                         testing::Values(ViewCase{0, 0, 0, 0, 0}, ViewCase{0.25, 6.5, 52, 135, 30},
                                         ViewCase{-2.4, 23.9, -33.9, 300, 89}, ViewCase{2.5, 12, 90, -45, 10},
                                         ViewCase{-50, 3.25, -90, 359, 90}, ViewCase{30, 18, 19.8, 720, 45}));

TEST(SkyMatrices, PrecessionIsTheIdentityAtJ2000) {
  setview(0, 5, 40, 10, 20);
  for (int i = 0; i < 9; i++) EXPECT_EQ(precmat[i], i % 4 == 0 ? 1.0 : 0.0) << i;
}

TEST(SkyMatrices, HorizonPutsThePoleOfDateAtTheObserversLatitude) {
  for (double tcent : {0.5, -3.0})
    for (double latitude : {-60.0, 0.0, 35.0, 90.0}) {
      setview(tcent, 7.3, latitude, 0, 0);
      const double pole[3] = {precmat[6], precmat[7], precmat[8]};  // z of date in J2000 coordinates
      double local[3];
      rotate(horizmatrix, pole, local);
      // Due north at elevation `latitude` (the program's degree factor).
      EXPECT_NEAR(local[0], 0, kOrthonormalTolerance) << tcent << " " << latitude;
      EXPECT_NEAR(local[1], std::cos(latitude * kDegToRad), kOrthonormalTolerance) << tcent << " " << latitude;
      EXPECT_NEAR(local[2], std::sin(latitude * kDegToRad), kOrthonormalTolerance) << tcent << " " << latitude;
    }
}

TEST(SkyMatrices, ViewAtAzimuthZeroLooksNorthWithDownAgainstUp) {
  setview(0.1, 4, 45, 0, 0);
  // dateviewmat = V H; with azimuth 0 and elevation 0, V maps (e, n, u) to (e, -u, n).
  const double h_east[3] = {-std::sin(4 * 0.26179916999999997), std::cos(4 * 0.26179916999999997), 0};
  for (int j = 0; j < 3; j++) {
    EXPECT_NEAR(dateviewmat[j], h_east[j], 1e-15);
    EXPECT_NEAR(viewmat[6 + j], horizmatrix[3 + j], 1e-15) << "depth is north";
    EXPECT_NEAR(viewmat[3 + j], -horizmatrix[6 + j], 1e-15) << "down is minus up";
  }
}

TEST(Obliquity, ShippedSeriesGives23Point43926DegreesAtJ2000) {
  loadshippedconstants();
  EXPECT_NEAR(OBLIQUITY(0) * kRadToDeg, 23.43926, 5e-6);
  // Near the present it falls by about 47 arcseconds per century.
  EXPECT_NEAR((OBLIQUITY(1) - OBLIQUITY(0)) / kArcsec, -47, 3);
  EXPECT_NEAR(shortobliquity(0), 0.409092802, 1e-15);
}

TEST(Precession, ShippedSeriesIsNearZeroAtJ2000AndRunsAt5029ArcsecondsPerCentury) {
  loadshippedconstants();
  g.tcent = 0;
  const double atJ2000 = PRECESSION();
  EXPECT_LT(std::fabs(atJ2000 / kArcsec), 50);
  g.tcent = 10;
  EXPECT_NEAR((PRECESSION() - atJ2000) / kArcsec / 10, 5029, 30);
}

TEST(Precession, WithoutPeriodicTermsIsTheLinearPart) {
  loadshippedconstants();
  double saved[10];
  for (int r = 0; r < 10; r++) saved[r] = pre[r][0], pre[r][0] = 0;
  g.tcent = 3;
  const double A = PRECESSION();
  for (int r = 0; r < 10; r++) pre[r][0] = saved[r];
  EXPECT_DOUBLE_EQ(A, 350 * 0.00024453649 + 0.021956305);
}

// Where |tcent| crosses 2.5 the matrix changes form without blending. The
// long-term form holds the ecliptic fixed, which by then has turned by about
// 47" per century, so a direction jumps by up to 0.035 deg (measured 0.0350
// at -2.5, 0.0344 at +2.5); a wrong unit in either series jumps by degrees.
constexpr double kFormJumpDeg = 0.04;

TEST(Precession, LongTermAndPolynomialFormsMeetAt250Years) {
  for (double side : {2.5, -2.5}) {
    double before[9];
    setview(side * (1 - 1e-9), 0, 0, 0, 0);
    std::copy(precmat, precmat + 9, before);
    setview(side, 0, 0, 0, 0);
    const double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const double* r : axes) {
      double a[3], b[3];
      rotate(before, r, a);
      rotate(precmat, r, b);
      EXPECT_LT(std::acos(std::min(1.0, dot(a, b))) * kRadToDeg, kFormJumpDeg) << side;
    }
  }
}

// Arcturus: proper motion -1093.4 mas/yr in RA (times cos dec), -1999.4 mas/yr in dec.
TEST(StarDirection, MovesAStarByItsProperMotionOverTenCenturies) {
  loadshippedconstants();
  const double ra = 3.7335, dec = 0.3348;  // radians, J2000
  const double p[3] = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
  const double east[3] = {-std::sin(ra), std::cos(ra), 0};
  const double north[3] = {-std::sin(dec) * std::cos(ra), -std::sin(dec) * std::sin(ra), std::cos(dec)};
  const double mua = -1.0934 * 100 * kArcsec, mud = -1.9994 * 100 * kArcsec;  // radians per century
  starxy[0] = {float(p[0]), float(p[1]), float(p[2])};
  for (int i = 0; i < 3; i++) (&starvel[0].x)[i] = float(mua * east[i] + mud * north[i]);
  starxy[1] = starxy[0];
  starvel[1] = {0, 0, 0};

  double start[3] = {starxy[0].x, starxy[0].y, starxy[0].z};
  const double length = std::sqrt(dot(start, start));
  for (double& c : start) c /= length;
  for (double centuries : {10.0, -10.0}) {
    g.tcent = centuries;
    double moved[3], still[3];
    stardirection(0, moved);
    stardirection(1, still);
    EXPECT_NEAR(dot(moved, moved), 1, 1e-15);
    EXPECT_NEAR(dot(still, start), 1, 1e-15) << "no motion, no change";
    const double shift[3] = {moved[0] - start[0], moved[1] - start[1], moved[2] - start[2]};
    // 2274 arcseconds in ten centuries, split as the proper motion says.
    EXPECT_NEAR(dot(shift, east) / kArcsec, -109.34 * centuries, 0.5) << centuries;
    EXPECT_NEAR(dot(shift, north) / kArcsec, -199.94 * centuries, 0.5) << centuries;
  }
}

// starsabove against stardirection and the horizon test one star at a time,
// bit for bit: random stars, stars on and a rounding step off the plane,
// and vectors without a direction or at the ends of the double range.
TEST(StarsAbove, KeepsExactlyTheStarsAndDirectionsOfOneStarAtATime) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const float tiny = std::numeric_limits<float>::denorm_min();
  const Vec3f odd[] = {{0, 0, 0},     {1, 0, 0},     {0, 1, 0},      {0, 0, 1},     {0, 0, -1},   {1, 0, 1e-30f},
                       {1, 0, -1e-30f}, {1, 0, 1e-8f}, {1, 0, -1e-8f}, {nan, 0, 0},   {inf, 0, 0},  {0, 0, -inf},
                       {tiny, 0, -tiny}, {0, tiny, -tiny}, {3e38f, 3e38f, -3e38f}, {-3e38f, 0, 3e38f},
                       // Within a rounding step of the plane of the last up below: the first three below
                       // it before they are scaled and above it after, the last one the other way round.
                       {0x1.3456fcp-1f, -0x1.71862p-1f, -0x1.ccb204p-3f},
                       {0x1.3ac592p-1f, -0x1.0702ep-1f, -0x1.4fd09p-6f},
                       {0x1.887d84p-1f, -0x1.3292b2p-1f, 0x1.bd2708p-7f},
                       {0x1.2a54a8p-1f, -0x1.a6fd1p-1f, -0x1.599b82p-2f}};
  std::mt19937 random(77);
  std::uniform_real_distribution<float> unit(-1, 1);
  std::vector<Vec3f> positions, motions;
  for (const Vec3f& v : odd) {
    positions.push_back(v);
    motions.push_back({0, 0, 0});
  }
  for (int i = 0; i < 3000; ++i) {
    positions.push_back({unit(random), unit(random), unit(random)});
    motions.push_back({unit(random) * 1e-3f, unit(random) * 1e-3f, unit(random) * 1e-3f});
  }
  setview(0.3, 5, 48, 180, 20);  // before the stars: it points them at the shipped tables
  Vec3f* const kept[2] = {starxy, starvel};
  starxy = positions.data();
  starvel = motions.data();
  const auto count = static_cast<int>(positions.size());
  const double shipped_up[3] = {horizmatrix[6], horizmatrix[7], horizmatrix[8]};
  const double ups[][3] = {
      {shipped_up[0], shipped_up[1], shipped_up[2]}, {0, 0, 1}, {0.6, 0, -0.8}, {0.48, 0.6, -0.64}};
  for (const auto& up : ups) {
    for (double tcent : {0.0, -30.0, 1e30}) {
      g.tcent = tcent;
      // From a star other than the first, so that blocks start off the catalogue's start.
      std::vector<int16_t> expected_stars;
      std::vector<double> expected_dirs;
      for (int i = 1; i < count; ++i) {
        double p[3];
        stardirection(i, p);
        if (!(up[0] * p[0] + up[1] * p[1] + up[2] * p[2] > 0)) continue;
        expected_stars.push_back(static_cast<int16_t>(i));
        expected_dirs.insert(expected_dirs.end(), p, p + 3);
      }
      std::vector<int16_t> stars(count);
      std::vector<double> dirs(3 * count);
      const int found = starsabove(up, 1, count - 1, stars.data(), reinterpret_cast<double(*)[3]>(dirs.data()));
      stars.resize(static_cast<std::size_t>(found));
      dirs.resize(3 * static_cast<std::size_t>(found));
      EXPECT_EQ(stars, expected_stars) << "up " << up[0] << " " << up[1] << " " << up[2] << " tcent " << tcent;
      EXPECT_TRUE(dirs.size() == expected_dirs.size() &&
                  std::memcmp(dirs.data(), expected_dirs.data(), dirs.size() * sizeof(double)) == 0)
          << "directions differ in some bit";
    }
  }
  starxy = kept[0];
  starvel = kept[1];
}

TEST(RaDecOfDate, WrapsRightAscensionIntoZeroTo24Hours) {
  setview(0, 0, 0, 0, 0);
  double ra, dec;
  const double west[3] = {-1, 0, 0};
  radecofdate(west, &ra, &dec);
  EXPECT_NEAR(ra, 12, 1e-6);
  EXPECT_NEAR(dec, 0, 1e-12);
  const double oneHourWest[3] = {std::cos(-M_PI / 12), std::sin(-M_PI / 12), 0};
  radecofdate(oneHourWest, &ra, &dec);
  EXPECT_NEAR(ra, 23, 1e-6);
  const double pole[3] = {0, 0, 1};
  radecofdate(pole, &ra, &dec);
  EXPECT_NEAR(dec, 90, 1e-6);
}

}  // namespace
