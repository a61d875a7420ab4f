// Screen tests of the information box: the Moon's right ascension and
// declination in the frame of the date, as every other object's.
#include <gtest/gtest.h>

#include <string>

#include "astro/calendar.h"
#include "astro/frames.h"
#include "astro/moon.h"
#include "control/pointing.h"
#include "tests/astro/tables.h"
#include "tests/identify/celltext.h"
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
    g.year = year;
    g.month = 3;
    g.day = 10;
    g.hour = 22;
    g.minute = g.second = 0;
    g.ltminusut = 0;
    g.latitude = 48.2;
    g.longitude = 16.4;
    g.julday = DAYNUMBER(g.year, g.month, g.day);
    picturetime();
    SKYMATRICES();
    double moon[3];
    moondirection(g.tcent, g.lsthours, g.latitude, moon);
    // A star of the catalogue (J2000, no motion) exactly where the Moon is.
    const Vec3f at = {static_cast<float>(moon[0]), static_cast<float>(moon[1]), static_cast<float>(moon[2])};
    const std::string star = boxradec(0, at);
    ASSERT_EQ(star.substr(0, 5), "RA = ") << star;
    EXPECT_EQ(boxradec(kMoonObject, at), star);
  }
}

}  // namespace
