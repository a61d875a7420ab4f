// Screen tests of the information box: the Moon's right ascension and
// declination in the frame of the date, as every other object's.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "astro/moon.h"
#include "control/infobox.h"
#include "tests/astro/tables.h"
#include "tests/identify/celltext.h"
#include "tests/skymap/observe.h"
#include "tests/skymap/sky.h"

namespace {

constexpr int kMoonObject = -10;

// The RA and DEC lines of the box drawn for `object` on a clear screen,
// with catalogue star 0 at `star`.
std::string boxradec(int object, const Vec3f& star) {
  sky::geometry(100);
  starxy[0] = star;
  infobox(object);
  auto lit = [](int x, int y) { return sky::colour(x, y) != 0; };
  return celltext::read(lit, 2, g.textrows - 7, 19) + " / " + celltext::read(lit, 2, g.textrows - 6, 17);
}

TEST(InfoBox, MoonReadsTheRaAndDecOfTheStarsItStandsAmong) {
  // Far from 2000 the equinox has moved many degrees, so a Moon box in the
  // catalogue's frame would read far from a star at the Moon's own place.
  loadshippedconstants();
  for (const int year : {1000, 2026, 3500}) {
    SCOPED_TRACE(year);
    sky::fresh(100, 1);
    sky::instant(year, 3, 10, 22, 48.2, 16.4);
    double moon[3];
    moondirection(g.tcent, g.lsthours, g.latitude, moon);
    // A star of the catalogue (J2000, no motion) exactly where the Moon is.
    const Vec3f at = {static_cast<float>(moon[0]), static_cast<float>(moon[1]), static_cast<float>(moon[2])};
    const std::string star = boxradec(0, at);
    ASSERT_EQ(star.substr(0, 5), "RA = ") << star;
    EXPECT_EQ(boxradec(kMoonObject, at), star);
  }
}

TEST(InfoBox, WithThePreciseModelReadsTheApparentPlaceOfDateOfTheFixture) {
  // 2017 August 21, 17:20 UT, Madras (Oregon), at totality: the topocentric
  // apparent RA and DEC of date of tests/astro/ephemeris-precise.txt, and
  // the Moon's geocentric distance there (0.0024862 AU).
  struct Case {
    int object;
    double ra_h, dec_deg;
    const char* third;
  };
  const Case cases[] = {{-3, 10.0650356, 11.875823, "DIST =  1.01 AU"}, {kMoonObject, 10.0647966, 11.878151, "DIST =   58.3 ER"}};
  // What the precise model may be off (the fixture test's bounds for
  // 1900..2100, 0.16 arcminutes) plus the box's last digit.
  constexpr double kRaTolerance_s = 0.7, kDecTolerance_arcsec = 10.5;
  loadshippedconstants();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.third);
    sky::fresh(100, 1);
    g.precise = 1;
    sky::instant(2017, 8, 21, 17 + 20 / 60.0, 44.633, -121.129);
    infobox(c.object);
    auto lit = [](int x, int y) { return sky::colour(x, y) != 0; };
    const std::string ra = celltext::read(lit, 2, g.textrows - 7, 19);
    const std::string dec = celltext::read(lit, 2, g.textrows - 6, 17);
    EXPECT_EQ(celltext::read(lit, 2, g.textrows - 5, static_cast<int>(std::strlen(c.third))), c.third);
    int h = 0, m = 0, d = 0, dm = 0, ds = 0;
    double s = 0;
    ASSERT_EQ(std::sscanf(ra.c_str(), "RA = %dh %dm %lfs", &h, &m, &s), 3) << ra;
    EXPECT_NEAR(h * 3600 + m * 60 + s, c.ra_h * 3600, kRaTolerance_s) << ra;
    ASSERT_EQ(std::sscanf(dec.c_str(), "DEC = %d%*c %d' %d", &d, &dm, &ds), 3) << dec;
    EXPECT_NEAR(d * 3600 + dm * 60 + ds, c.dec_deg * 3600, kDecTolerance_arcsec) << dec;
  }
  g.precise = 0;
}

}  // namespace
