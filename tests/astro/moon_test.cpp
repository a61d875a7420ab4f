// The Moon's series, distance and topocentric direction.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/frames.h"
#include "astro/moon.h"
#include "data/arrays.h"
#include "tests/astro/tables.h"

namespace {

// Runs `check` with a lunar table whose periodic terms have no amplitude.
template <class Check>
void withbaremoon(double longitude, double rate, double parallax, Check check) {
  loadshippedconstants();
  double bare[46] = {};
  bare[0] = longitude;
  bare[1] = rate;
  bare[32] = parallax;
  for (int first : {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 33, 36, 39, 42}) {
    bare[first + 1] = 1.0;  // phase and rate, but no amplitude
    bare[first + 2] = 1e5;
  }
  double* shipped = mooncof;
  mooncof = bare;
  check();
  mooncof = shipped;
}

TEST(Moon, WithoutPeriodicTermsFollowsTheMeanLongitudeInTheEcliptic) {
  withbaremoon(1.0, 8000.0, 0.0166, [] {
    const double T = 0.3;
    double v[3];
    const double R = moongeocentric(T, v);
    EXPECT_DOUBLE_EQ(R, 1 / std::sin(0.0166));
    EXPECT_DOUBLE_EQ(moondistance(T), R);
    const double lambda = std::fmod(1.0 + 8000.0 * T, 6.2831853), eps = OBLIQUITY(T);
    EXPECT_NEAR(v[0] / R, std::cos(lambda), 1e-12);
    EXPECT_NEAR(v[1] / R, std::sin(lambda) * std::cos(eps), 1e-12);
    EXPECT_NEAR(v[2] / R, std::sin(lambda) * std::sin(eps), 1e-12);
  });
}

TEST(Moon, InTheZenithOfTheEquatorKeepsItsDirection) {
  withbaremoon(0.0, 0.0, 0.0166, [] {
    double dir[3];
    const double R = moondirection(0, 0, 0, dir);  // Moon at RA 0, dec 0; observer under it
    EXPECT_NEAR(R, 60.24, 0.01);
    EXPECT_NEAR(dir[0], 1, 1e-15);
    EXPECT_NEAR(dir[1], 0, 1e-15);
    EXPECT_NEAR(dir[2], 0, 1e-15);
  });
}

// On the horizon the Moon is lifted off its geocentric place by the horizontal
// parallax, about 57 arcminutes: here for an observer at the pole.
TEST(Moon, OnTheHorizonIsDisplacedByTheHorizontalParallax) {
  withbaremoon(0.0, 0.0, 0.0166, [] {
    double dir[3];
    moondirection(0, 0, 90, dir);
    EXPECT_NEAR(std::atan2(-dir[2], dir[0]), 0.0166, 1e-5);
  });
}

TEST(Moon, ShippedSeriesGivesTheMeanDistance) {
  loadshippedconstants();
  double sum = 0;
  for (int day = 0; day < 28; day++) sum += moondistance(day / 36525.0);
  EXPECT_NEAR(sum / 28 * 6378.137, 385000, 2500);  // km
}

}  // namespace
