// Mean elements of date and the heliocentric and geocentric positions.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/frames.h"
#include "astro/planets.h"
#include "control/state.h"
#include "data/arrays.h"
#include "tests/astro/tables.h"

namespace {

constexpr int32_t kJ2000 = 2451545;
constexpr int32_t kTenMillennia = 3652500;

TEST(MeanElements, AtJ2000AreTheConstantCoefficients) {
  loadshippedconstants();
  for (int k = 0; k < 8; k++) {
    MEANELEMENTS(kJ2000, 12, k);
    const double* c = meanplan[k];
    const double* row = plan[k];
    EXPECT_EQ(row[2], c[0]) << bodyname[k];
    EXPECT_DOUBLE_EQ(row[3], std::hypot(c[10], c[15])) << bodyname[k];
    EXPECT_DOUBLE_EQ(row[0], 2 * std::asin(std::hypot(c[20], c[25]))) << bodyname[k];
    // The Earth's node is undefined at J2000 (q = p = 0) and taken as 0.
    EXPECT_DOUBLE_EQ(row[1], k == 2 ? 0 : std::atan2(c[25], c[20])) << bodyname[k];
    EXPECT_NEAR(row[1] + row[5] + row[4], c[5], 1e-12) << bodyname[k] << " mean longitude";
  }
}

TEST(MeanElements, BeyondTenMillenniaHoldTheShapeAndRunTheLongitudeOn) {
  loadshippedconstants();
  const int k = 4;  // Jupiter: a, k and h all have higher terms
  MEANELEMENTS(kJ2000 + kTenMillennia, 12, k);
  double at10[7];
  std::copy(plan[k], plan[k] + 7, at10);
  MEANELEMENTS(kJ2000 + kTenMillennia + kTenMillennia / 20, 12, k);
  for (int column : {0, 2, 3}) EXPECT_EQ(plan[k][column], at10[column]) << column;
  const double* c = meanplan[k];
  const double rate = c[6] + 2 * c[7] * 10 + 3 * c[8] * 100 + 4 * c[9] * 1000;  // per millennium at tau = 10
  const double advance = (plan[k][1] + plan[k][5] + plan[k][4]) - (at10[1] + at10[5] + at10[4]);
  EXPECT_NEAR(std::remainder(advance - rate * 0.5, 6.2831853), 0, 1e-9);
}

// Pluto's fixed ellipse, replaced by a circle of radius 2 AU in the ecliptic:
// the mean anomaly is the loaded one at JD 2447201.0 and runs at the daily motion.
TEST(PlanetPos, CircularOrbitRunsAtTheDailyMotionFromItsEpoch) {
  loadshippedconstants();
  double saved[7];
  std::copy(plan[8], plan[8] + 7, saved);
  const double circle[7] = {0, 0, 2, 0, 1.0, 0, 0.01};
  std::copy(circle, circle + 7, plan[8]);
  const double* atEpoch = PLANETPOS(2447201, 12, 8);
  const double x0 = atEpoch[0], y0 = atEpoch[1], z0 = atEpoch[2];
  const double* later = PLANETPOS(2447211, 12, 8);
  const double x1 = later[0], y1 = later[1];
  std::copy(saved, saved + 7, plan[8]);
  EXPECT_NEAR(x0, 2 * std::cos(1.0), 1e-15);
  EXPECT_NEAR(y0, 2 * std::sin(1.0), 1e-15);
  EXPECT_EQ(z0, 0);
  EXPECT_NEAR(std::atan2(y1, x1), 1.1, 1e-12);
}

TEST(Geocentric, SunIsTheNegatedEarthTurnedToTheEquator) {
  loadshippedconstants();
  g.julday = 2460000;
  g.uthours = 7.5;
  const double eps = 0.4;
  double sun[3];
  const double distance = geocentric(2, eps, sun);
  const double* earth = PLANETPOS(g.julday, g.uthours, 2);
  const double expected[3] = {-earth[0], -earth[1] * std::cos(eps) + earth[2] * std::sin(eps),
                              -earth[1] * std::sin(eps) - earth[2] * std::cos(eps)};
  EXPECT_NEAR(distance, std::hypot(earth[0], earth[1], earth[2]), 1e-15);
  for (int i = 0; i < 3; i++) EXPECT_NEAR(sun[i] * distance, expected[i], 1e-15) << i;
}

}  // namespace
