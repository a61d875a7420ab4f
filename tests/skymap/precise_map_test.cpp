// Screen tests of the precise model on the map: the total eclipse of 2017,
// the great conjunction of 2020 and Neptune beside Saturn in 2026 as the
// map draws them, beside the simple model's pictures of the same
// instants, and find turned to the Sun.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/mapplan.h"
#include "astro/refraction.h"
#include "control/findsearch.h"
#include "data/arrays.h"
#include "tests/skymap/observe.h"
#include "tests/skymap/sky.h"

namespace {

constexpr int kSun = 2, kJupiter = 4, kSaturn = 5, kNeptune = 7, kMoon = 9;
constexpr int kYellow = 14;
constexpr double kMaximumZoom = 0.128;  // the field of Ctrl-Z with the shipped settings

// A picture at the largest magnification, universal time, looking at
// azimuth/elevation (degrees), with the model chosen by `precise`.
void picture(int year, int month, int day, double hour, double latitude, double longitude, double azimuth,
             double elevation, int precise) {
  g.precise = static_cast<int16_t>(precise);
  sky::observe({year, month, day, hour, latitude, longitude, azimuth, elevation, kMaximumZoom});
  MAPPLAN(0);
}

// Every test leaves the simple model on for the tests after it.
class PreciseMap : public testing::Test {
 protected:
  void TearDown() override {
    g.precise = 0;
    nm = nullptr;
  }
};

double pixelsperdegree() { return g.maphalfw / g.hfield * M_PI / 180; }

TEST_F(PreciseMap, TheEclipseOf2017IsTotalFromMadrasOregonWhereTheSimpleModelShowsItPartial) {
  // 2017 August 21, 17:20 UT, in the middle of the two minutes of totality
  // there; the view on the Sun (azimuth 119.2, elevation 41.5).
  struct Case {
    int precise;
    int most_yellow, least_yellow;
  };
  // The discs are 14 pixels in radius (about 630 pixels). Totality may
  // leave a rim where the two centres fall into neighbouring pixels (41
  // pixels for a diagonal step); the simple model's Moon, 0.1 degree too
  // high, leaves a crescent of more than a fifth of the disc.
  for (const Case c : {Case{1, 41, 0}, Case{0, 1000, 140}}) {
    picture(2017, 8, 21, 17 + 20 / 60.0, 44.633, -121.129, 119.2158, 41.5305, c.precise);
    const int sx = planxy[kSun].x, sy = planxy[kSun].y;
    ASSERT_LT(sx, 1000) << "the Sun is on the map";
    ASSERT_LT(planxy[kMoon].x, 1000) << "the Moon is on the map";
    const int yellow = sky::pixelsaround(sx, sy, 16, kYellow);
    EXPECT_LE(yellow, c.most_yellow) << "precise " << c.precise;
    EXPECT_GE(yellow, c.least_yellow) << "precise " << c.precise;
    if (c.precise) {
      EXPECT_LE(std::abs(planxy[kMoon].x - sx), 1);
      EXPECT_LE(std::abs(planxy[kMoon].y - sy), 1);
    }
  }
}

TEST_F(PreciseMap, JupiterAndSaturnStandATenthOfADegreeApartAtTheConjunctionOf2020) {
  // 2020 December 21, 17:00 UT, from Vienna, 3.6 degrees above the horizon
  // in the south-west (azimuth 233.6), where the view is pointed. The
  // published closest approach that evening: 6.1 arcminutes (0.102 degree).
  constexpr double kPublishedSeparation_deg = 0.102;
  constexpr double kSeparationTolerance_deg = 0.003;
  picture(2020, 12, 21, 17, 48.2, 16.37, 233.6, 3.6, 1);
  double jupiter[3], saturn[3];
  bodyplace(kJupiter, 0, jupiter);
  bodyplace(kSaturn, 0, saturn);
  const double cosine = jupiter[0] * saturn[0] + jupiter[1] * saturn[1] + jupiter[2] * saturn[2];
  EXPECT_NEAR(std::acos(cosine) * 180 / M_PI, kPublishedSeparation_deg, kSeparationTolerance_deg);

  ASSERT_LT(planxy[kJupiter].x, 1000) << "Jupiter is on the map";
  ASSERT_LT(planxy[kSaturn].x, 1000) << "Saturn is on the map";
  const double dx = planxy[kSaturn].x - planxy[kJupiter].x, dy = planxy[kSaturn].y - planxy[kJupiter].y;
  // Each position is truncated to its pixel: a pixel and a half either way.
  EXPECT_NEAR(std::hypot(dx, dy), kPublishedSeparation_deg * pixelsperdegree(), 1.5);
  EXPECT_LT(dy, 0) << "Saturn above Jupiter, to its upper right";
  EXPECT_GT(dx, 0) << "Saturn above Jupiter, to its upper right";
  EXPECT_NEAR(planxy[kJupiter].x, g.mapcx, 10) << "the view was pointed at the pair";
  EXPECT_NEAR(planxy[kJupiter].y, g.mapcy, 10) << "the view was pointed at the pair";
}

TEST_F(PreciseMap, NeptuneStandsUpAndToTheRightOfSaturnIn2026WhereTheSimpleModelPutsItDueRight) {
  // 2026 February 19, 19:00 UT, from Delft, low in the west: in the fixture
  // Neptune is 0.69 degree to the right of Saturn and 0.48 above it, 35
  // degrees up from the horizontal. The simple model's Neptune, 0.65
  // degree off, lands level with Saturn.
  struct Case {
    int precise;
    double least_deg, most_deg;  // the angle of Neptune from Saturn above the horizontal
  };
  // About 40 pixels apart: a pixel of truncation at each end moves the
  // angle by up to three degrees.
  for (const Case c : {Case{1, 28, 40}, Case{0, -10, 10}}) {
    picture(2026, 2, 19, 19, 52.0, 4.37, 259.5, 6.4, c.precise);
    ASSERT_LT(planxy[kSaturn].x, 1000) << "Saturn is on the map";
    ASSERT_LT(planxy[kNeptune].x, 1000) << "Neptune is on the map";
    const double right = planxy[kNeptune].x - planxy[kSaturn].x, up = planxy[kSaturn].y - planxy[kNeptune].y;
    EXPECT_GT(right, 0) << "precise " << c.precise;
    const double angle = std::atan2(up, right) * 180 / M_PI;
    EXPECT_GE(angle, c.least_deg) << "precise " << c.precise;
    EXPECT_LE(angle, c.most_deg) << "precise " << c.precise;
  }
}

TEST_F(PreciseMap, FindTurnsToWhereTheRefractedSunIsSeen) {
  // The eclipse instant again: the Sun of the fixture (azimuth 119.215764,
  // elevation 41.530526, no refraction), lifted by the refraction there.
  constexpr double kFixtureAzimuth = 119.215764, kFixtureElevation = 41.530526;
  constexpr double kTolerance_deg = 0.16 / 60;  // the fixture test's bound for the Sun, 1900..2100
  picture(2017, 8, 21, 17 + 20 / 60.0, 44.633, -121.129, 0, 10, 1);
  const double az = kFixtureAzimuth * M_PI / 180, el = kFixtureElevation * M_PI / 180;
  double seen[3] = {std::sin(az) * std::cos(el), std::cos(az) * std::cos(el), std::sin(el)};
  refract(seen);
  char name[kNameChars + 1] = "Sun";
  nm = name;
  searchname(3);
  EXPECT_NEAR(g.azimuth, std::atan2(seen[0], seen[1]) * 180 / M_PI, kTolerance_deg);
  EXPECT_NEAR(g.elevation, std::asin(seen[2]) * 180 / M_PI, kTolerance_deg);
  EXPECT_GT(g.elevation, kFixtureElevation + 0.015) << "a minute of refraction at 41.5 degrees";
}

}  // namespace
