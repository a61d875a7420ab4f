// Screen tests of the bodies on the map: the Sun's and the Moon's discs, the
// Moon's shading, the planet symbols and the visible-planets line, against
// the committed ephemeris fixture of the astronomy tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/bodies.h"
#include "astro/ephemeris.h"
#include "astro/frames.h"
#include "astro/mapplan.h"
#include "astro/planets.h"
#include "graphics/text.h"
#include "tests/skymap/observe.h"
#include "tests/skymap/sky.h"

namespace {

// Delft at J2000.0 (2000-01-01 12:00 UT), the first place of
// tests/astro/ephemeris.txt; azimuth and elevation of date from its line
// for Julian date 2451545.0.
struct FixtureBody {
  int body;
  double azimuth, elevation;
};
constexpr FixtureBody kSunAtDelft{2, 183.37423, 14.90110};
constexpr FixtureBody kMoonAtDelft{9, 241.36674, 6.64272};
constexpr FixtureBody kMarsAtDelft{3, 134.14673, 13.82703};
constexpr FixtureBody kUranusAtDelft{6, 147.65617, 15.36691};

// How far a body may fall from the map centre when the view is pointed at
// the fixture's direction: the astronomy tests' bounds for 1800..2200 in
// degrees (tests/astro/accuracy_test.cpp), plus a pixel for the truncation.
constexpr double kSunDegrees = 0.03, kMarsDegrees = 0.055, kUranusDegrees = 1.2, kMoonDegrees = 0.36;
double tolerance(double degrees) { return degrees * M_PI / 180 * g.maphalfw / g.hfield + 1; }

void delftatj2000(double azimuth, double elevation, double hfield) {
  sky::observe({2000, 1, 1, 12, 52.0, 4.37, azimuth, elevation, hfield});
}

TEST(MapPlan, SunDiscStandsWhereTheEphemerisPutsTheSun) {
  delftatj2000(kSunAtDelft.azimuth, kSunAtDelft.elevation, 0.64);
  MAPPLAN(0);
  EXPECT_NEAR(planxy[2].x, g.mapcx, tolerance(kSunDegrees));
  EXPECT_NEAR(planxy[2].y, g.mapcy, tolerance(kSunDegrees));
  EXPECT_EQ(sky::colour(planxy[2].x, planxy[2].y), 14);
  // R = 782 / (asin 0.64 x 430) = 2.6 pixels: rows of 7, 5, 5 and 1 pixels
  // from the centre out, 29 in all.
  EXPECT_EQ(sky::pixelsaround(planxy[2].x, planxy[2].y, 5, 14), 29);
}

TEST(MapPlan, MoonDiscIsLitOnTheSideOfTheSun) {
  // Five days before new moon, 58 degrees from the Sun, which stands to the
  // left (south) of the Moon in the west-south-west: a crescent lit on its
  // left, (1 - cos 58)/2 = 23 percent of the disc by the fixture's directions.
  delftatj2000(kMoonAtDelft.azimuth, kMoonAtDelft.elevation, 0.128);
  MAPPLAN(0);
  const int x = planxy[9].x, y = planxy[9].y;
  EXPECT_NEAR(x, g.mapcx, tolerance(kMoonDegrees));
  EXPECT_NEAR(y, g.mapcy, tolerance(kMoonDegrees));
  // R = 782 / (asin 0.128 x 430) = 14.2 pixels.
  EXPECT_EQ(sky::colour(x - 14, y), 15) << "left rim lit";
  EXPECT_EQ(sky::colour(x + 14, y), 8) << "right rim dark";
  EXPECT_EQ(sky::colour(x, y), 8) << "centre dark in a crescent";
  const double lit = sky::pixelsaround(x, y, 15, 15), dark = sky::pixelsaround(x, y, 15, 8);
  EXPECT_NEAR(lit / (lit + dark), 0.23, 0.03);
}

TEST(MapPlan, MoonOnlyModeReturnsTheDirectionAndDrawsNoPlanets) {
  delftatj2000(kMarsAtDelft.azimuth, kMarsAtDelft.elevation, 0.128);
  planxy[3].x = 1234;
  const double* moon = MAPPLAN(kMoonOnly);
  ASSERT_NE(moon, nullptr);
  EXPECT_NEAR(moon[0] * moon[0] + moon[1] * moon[1] + moon[2] * moon[2], 1.0, 1e-12);
  EXPECT_EQ(planxy[3].x, 1234) << "planets untouched";
  EXPECT_EQ(planxy[9].x, 10000) << "the Moon is behind the view";
  EXPECT_EQ(sky::litpixels(), 0) << "only the horizon border, nothing drawn";
}

// The pixels of the text row below the map from column 47 on.
std::vector<uint8_t> listrow() {
  std::vector<uint8_t> pixels;
  const int top = (g.mapbottom / g.cellheight + 1) * g.cellheight;
  for (int y = top; y < top + g.cellheight; ++y)
    for (int x = 47 * 8; x < g.scrwidth; ++x) pixels.push_back(sky::colour(x, y));
  return pixels;
}

TEST(MapPlan, VisiblePlanetsLineNumbersThePlanetsOnTheMap) {
  struct ListCase {
    FixtureBody view;
    double hfield;
    const char* line;
    int onmap;  // the one planet expected in planxy, or -1
    double degrees;
  };
  const ListCase cases[] = {
      {kMarsAtDelft, 0.128, "Visible Planets: 4", 3, kMarsDegrees},
      {kUranusAtDelft, 0.128, "Visible Planets: 7", 6, kUranusDegrees},
      {{0, 0, 90}, 0.128, "Visible Planets: None", -1, 0},  // the winter zenith
  };
  for (const ListCase& c : cases) {
    delftatj2000(c.view.azimuth, c.view.elevation, c.hfield);
    MAPPLAN(0);
    const std::vector<uint8_t> drawn = listrow();
    EXPECT_TRUE(sky::anylit(drawn)) << c.line;
    for (int i = 0; i < 9; ++i) {
      if (i == c.onmap) {
        EXPECT_NEAR(planxy[i].x, g.mapcx, tolerance(c.degrees)) << c.line;
        EXPECT_NEAR(planxy[i].y, g.mapcy, tolerance(c.degrees)) << c.line;
        EXPECT_NE(sky::colour(planxy[i].x, planxy[i].y), 0) << c.line;
      } else {
        EXPECT_EQ(planxy[i].x, 1000) << c.line << ", body " << i;
      }
    }
    sky::fresh(100);
    puttext(47, g.mapbottom / g.cellheight + 1, c.line, 2);
    EXPECT_TRUE(drawn == listrow()) << c.line;
  }
}

TEST(MapPlan, PlanetBelowTheHorizonLineIsNeitherDrawnNorListed) {
  delftatj2000(kMarsAtDelft.azimuth, kMarsAtDelft.elevation, 0.128);
  for (int x = 0; x < g.scrwidth; ++x) horizbrdr[x] = static_cast<int16_t>(g.mapcy - 20);
  MAPPLAN(0);
  EXPECT_EQ(planxy[3].x, 1000);
  const std::vector<uint8_t> drawn = listrow();
  sky::fresh(100);
  puttext(47, g.mapbottom / g.cellheight + 1, "Visible Planets: None", 2);
  EXPECT_TRUE(drawn == listrow());
}

// Each planet's symbol on the map: the colour of its centre and of its four
// arms (0: a single pixel), as the symbol table gives the object types that
// the map draws the planets with.
TEST(MapPlan, EachPlanetIsDrawnWithItsOwnSymbol) {
  struct SymbolCase {
    int body;
    int centre, arms;
  };
  const SymbolCase cases[] = {
      {body::mercury, 15, 7}, {body::venus, 15, 15},  {body::mars, 15, 4},    {body::jupiter, 15, 15},
      {body::saturn, 15, 7},  {body::uranus, 8, 7},   {body::neptune, 7, 0}, {body::pluto, 7, 0},
  };
  for (const SymbolCase& c : cases) {
    SCOPED_TRACE(bodyname[c.body]);
    // The view turned to the planet, from Delft at J2000.0, with the horizon
    // at the foot of the map so that the planet is drawn wherever it stands.
    loadshippedconstants();
    sky::fresh(100);
    g.hfield = 0.128;
    g.vfield = 0.75 * g.hfield;
    sky::instant(2000, 1, 1, 12, 52.0, 4.37);
    double v[3], h[3];
    bodyplace(c.body, OBLIQUITY(g.tcent), v);
    rotate(horizmatrix, v, h);
    g.azimuth = std::atan2(h[0], h[1]) * 180 / M_PI;
    g.elevation = std::asin(h[2]) * 180 / M_PI;
    sky::instant(2000, 1, 1, 12, 52.0, 4.37);
    for (int x = 0; x < g.scrwidth; ++x) horizbrdr[x] = static_cast<int16_t>(g.mapbottom);
    MAPPLAN(0);
    const int x = planxy[c.body].x, y = planxy[c.body].y;
    ASSERT_LT(x, kOffMap);
    EXPECT_EQ(sky::colour(x, y), c.centre);
    EXPECT_EQ(sky::colour(x - 1, y), c.arms);
    EXPECT_EQ(sky::colour(x + 1, y), c.arms);
    EXPECT_EQ(sky::colour(x, y - 1), c.arms);
    EXPECT_EQ(sky::colour(x, y + 1), c.arms);
  }
}

// The disc drawn straight at the map centre with a chosen Sun direction.
struct Disc {
  int lit = 0, dark = 0, other = 0;
};
Disc moondisc(const double sun[3], int squarepixels = 1) {
  sky::fresh(100);
  const double moon[3] = {0, 0, 1};
  SUNMOONDISC(g.mapcx, g.mapcy, moon, sun, 0.128, squarepixels, 1);
  Disc d;
  for (int y = g.mapcy - 20; y <= g.mapcy + 20; ++y)
    for (int x = g.mapcx - 20; x <= g.mapcx + 20; ++x) {
      const int c = sky::colour(x, y);
      d.lit += c == 15;
      d.dark += c == 8;
      d.other += c != 0 && c != 15 && c != 8;
    }
  return d;
}

TEST(SunMoonDisc, MoonFullWithTheSunBehindTheObserverAndNewWithItBehindTheMoon) {
  const double behindobserver[3] = {0, 0, -1}, behindmoon[3] = {0, 0, 1};
  const Disc full = moondisc(behindobserver), fresh = moondisc(behindmoon);
  EXPECT_EQ(full.dark, 0);
  EXPECT_EQ(full.lit, fresh.lit + fresh.dark) << "the same disc";
  EXPECT_GT(full.lit, 600);  // pi 14.2^2
  EXPECT_LT(fresh.lit, fresh.dark / 10) << "only rim pixels with w = 0 stay lit";
  EXPECT_EQ(full.other + fresh.other, 0);
  const double right[3] = {1, 0, 0};
  const Disc half = moondisc(right);
  EXPECT_NEAR(half.lit, half.dark, 2 * 29) << "half lit: the centre column lies between";
  EXPECT_EQ(sky::colour(g.mapcx + 10, g.mapcy), 15);
  EXPECT_EQ(sky::colour(g.mapcx - 10, g.mapcy), 8);
}

// A vector turned by `angle` radians about the unit axis (Rodrigues).
void turn(const double axis[3], double angle, const double v[3], double out[3]) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double along = axis[0] * v[0] + axis[1] * v[1] + axis[2] * v[2];
  const double cross[3] = {axis[1] * v[2] - axis[2] * v[1], axis[2] * v[0] - axis[0] * v[2],
                           axis[0] * v[1] - axis[1] * v[0]};
  for (int i = 0; i < 3; ++i) out[i] = v[i] * c + cross[i] * s + axis[i] * along * (1 - c);
}

// Lit share of the Moon's disc and the screen direction (degrees, 0 to the
// right, 90 down) from its centre to the middle of the lit pixels.
struct Phase {
  double share, side_deg;
};
Phase moonphase(const double moon[3], const double sun[3]) {
  sky::fresh(100);
  SUNMOONDISC(g.mapcx, g.mapcy, moon, sun, 0.128, 1, 1);
  int lit = 0, dark = 0;
  double sx = 0, sy = 0;
  for (int y = g.mapcy - 20; y <= g.mapcy + 20; ++y)
    for (int x = g.mapcx - 20; x <= g.mapcx + 20; ++x) {
      const int c = sky::colour(x, y);
      dark += c == 8;
      if (c != 15) continue;
      ++lit;
      sx += x - g.mapcx;
      sy += y - g.mapcy;
    }
  return {static_cast<double>(lit) / (lit + dark), std::atan2(sy, sx) * 180 / M_PI};
}

TEST(SunMoonDisc, MoonKeepsItsPhaseAndLitSideAnywhereInTheField) {
  // The view is turned along the great circle through the centre so that
  // the Moon stands `off` degrees from the centre towards screen direction
  // `towards`; the Sun turns with the sky. Seen from the Moon nothing
  // changed, so its disc must show the lit share and the lit side it shows
  // at the centre. The disc is drawn large (the radius of a 0.128 field) at
  // the map centre so that the share can be counted; the positions span the
  // field of the shipped settings (0.64 x 0.48, 40 x 29 degrees each way).
  struct Sky {
    const char* what;
    double elongation_deg, side_deg;  // of the Sun from the centred Moon
  };
  const Sky phases[] = {{"crescent lit toward the lower left", 58, 135}, {"just past first quarter, lit on the right", 96, 0}};
  struct Place {
    double off_deg, towards_deg;
  };
  const Place places[] = {{23, 180}, {35, 0}, {25, 90}, {25, 270}, {38, 35}, {38, 215}, {30, 145}};
  constexpr double kShareTolerance = 0.01;  // a few rim pixels of about 630
  constexpr double kSideTolerance = 2.0;    // degrees
  constexpr double kDeg = M_PI / 180;
  for (const Sky& p : phases) {
    const double moon0[3] = {0, 0, 1};
    const double e = p.elongation_deg * kDeg, psi = p.side_deg * kDeg;
    const double sun0[3] = {std::sin(e) * std::cos(psi), std::sin(e) * std::sin(psi), std::cos(e)};
    const Phase centred = moonphase(moon0, sun0);
    EXPECT_NEAR(centred.share, (1 - std::cos(e)) / 2, 0.02) << p.what;
    EXPECT_NEAR(centred.side_deg, p.side_deg, kSideTolerance) << p.what;
    for (const Place& at : places) {
      const double t = at.towards_deg * kDeg;
      const double axis[3] = {-std::sin(t), std::cos(t), 0};  // takes (0, 0, 1) towards (cos t, sin t)
      double moon[3], sun[3];
      turn(axis, at.off_deg * kDeg, moon0, moon);
      turn(axis, at.off_deg * kDeg, sun0, sun);
      ASSERT_LT(std::fabs(moon[0]), 0.64);
      ASSERT_LT(std::fabs(moon[1]), 0.48);
      const Phase seen = moonphase(moon, sun);
      EXPECT_NEAR(seen.share, centred.share, kShareTolerance) << p.what << " at " << at.off_deg << " deg towards " << at.towards_deg;
      EXPECT_NEAR(seen.side_deg, centred.side_deg, kSideTolerance) << p.what << " at " << at.off_deg << " deg towards " << at.towards_deg;
    }
  }
}

TEST(SunMoonDisc, EgaDiscIsFlattenedByThePixelAspect) {
  sky::fresh(80);
  g.videomode = 16;
  const double R = (g.mapright - g.mapleft) / (std::asin(0.128) * 430.0);
  const int ry = static_cast<int>(std::floor(R / 1.369 + 0.5));
  const int rx = static_cast<int>(std::floor(R + 0.5));
  for (int x = 0; x < g.scrwidth; ++x) horizbrdr[x] = g.mapbottom;
  SUNMOONDISC(g.mapcx, g.mapcy, nullptr, nullptr, 0.128, 0, 0);
  EXPECT_EQ(sky::colour(g.mapcx, g.mapcy - ry), 14);
  EXPECT_EQ(sky::colour(g.mapcx, g.mapcy - ry - 1), 0);
  EXPECT_EQ(sky::colour(g.mapcx, g.mapcy + ry), 14);
  EXPECT_EQ(sky::colour(g.mapcx, g.mapcy + ry + 1), 0);
  EXPECT_EQ(sky::colour(g.mapcx + rx, g.mapcy), 14);
  EXPECT_EQ(sky::colour(g.mapcx + rx + 1, g.mapcy), 0);
  EXPECT_EQ(sky::colour(g.mapcx - rx, g.mapcy), 14);
  EXPECT_EQ(sky::colour(g.mapcx - rx - 1, g.mapcy), 0);
  screen::expectdefaultgc();
}

TEST(SunMoonDisc, SunOnTheHorizonIsDrawnOnlyAboveIt) {
  sky::fresh(100);
  for (int x = 0; x < g.scrwidth; ++x) horizbrdr[x] = g.mapcy;
  SUNMOONDISC(g.mapcx, g.mapcy, nullptr, nullptr, 0.128, 1, 0);
  for (int x = g.mapcx - 20; x <= g.mapcx + 20; ++x) {
    EXPECT_EQ(sky::colour(x, g.mapcy), 0) << "the horizon row itself is below " << x;
    EXPECT_EQ(sky::colour(x, g.mapcy + 5), 0);
  }
  EXPECT_EQ(sky::colour(g.mapcx, g.mapcy - 1), 14);
  EXPECT_EQ(sky::colour(g.mapcx, g.mapcy - 14), 14);
  screen::expectdefaultgc();
}

TEST(SunMoonDisc, DiscAtTheScreenEdgeStaysOnTheScreen) {
  sky::fresh(100);
  screen::fillpattern();
  const std::vector<uint8_t> before = screen::planes();
  // Zoomed far in, the Sun's disc is wider than the distance to the edge.
  SUNMOONDISC(3, 3, nullptr, nullptr, 0.02, 1, 0);
  const std::vector<uint8_t> after = screen::planes();
  // Nothing changed outside the top-left corner's rows (no wrap to the last rows).
  const size_t planebytes = 65536, lastrow = 599 * 100;
  for (size_t p = 0; p < 4; ++p)
    for (size_t offset = lastrow; offset < planebytes; ++offset)
      ASSERT_EQ(before[p * planebytes + offset], after[p * planebytes + offset]) << offset;
  EXPECT_EQ(sky::colour(0, 0), 14);
}

}  // namespace
