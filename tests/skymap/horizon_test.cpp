// Screen tests of the frame, the horizon border, the direction bars with the
// date line, and the exclusive-or marking box.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/gc.h"
#include "graphics/text.h"
#include "pc/pc.h"
#include "skymap/horizon.h"
#include "tests/skymap/sky.h"

namespace {

// At elevation 0 the horizon projects to the centre row, so every border entry in the map must
// equal g.mapcy. Both screen widths are run because the map's edges differ between them.
TEST(Horizon, ElevationZeroIsTheStraightCentreRowDottedEveryFifthColumn) {
  for (int rowbytes : {80, 100}) {
    sky::fresh(rowbytes);
    g.elevation = 0;
    drawhorizon();
    int dots = 0;
    for (int x = g.mapleft; x <= g.mapright; ++x) {
      EXPECT_EQ(horizbrdr[x], g.mapcy) << "column " << x;
      // The dot pattern runs inward from both edges and mirrors at the centre, so the distance is
      // taken to the nearer of the left edge and its mirror image. Dots fall at distances 1, 6, 11
      // and so on. A column past the mirrored edge gives a negative distance and counts as
      // undotted.
      const int fromedge = std::min(x - g.mapleft, 2 * g.mapcx - x - g.mapleft);
      const bool dotted = fromedge >= 0 && fromedge % 5 == 1;
      EXPECT_EQ(sky::colour(x, g.mapcy), dotted ? 8 : 0) << "column " << x;
      dots += dotted;
    }
    EXPECT_EQ(sky::litpixels(), dots) << "nothing but the dots is drawn";
    screen::expectdefaultgc();
  }
}

TEST(Horizon, CurveFollowsTheProjectedHorizonSymmetrically) {
  sky::fresh(100);
  g.elevation = 35;
  drawhorizon();
  const double sine = std::sin(35 * M_PI / 180);
  int abovebottom = 0;
  for (int x = g.mapleft; x <= g.mapright; ++x) {
    EXPECT_EQ(horizbrdr[x], horizbrdr[2 * g.mapcx - x]) << x;
    // Columns where the curve has left the map hold the bottom row instead of a projected row, so
    // the formula does not apply to them.
    if (horizbrdr[x] == g.mapbottom) continue;
    ++abovebottom;
    // u is the column's horizontal offset from the view centre in the units of g.hfield, reaching
    // g.hfield at the map's half width.
    const double u = (x - g.mapcx) * g.hfield / g.maphalfw;
    const double exact = g.mapcy + g.maphalfh * sine * std::sqrt(1 - u * u) / g.vfield;
    EXPECT_NEAR(horizbrdr[x], exact, 1.5) << "column " << x;
  }
  // Guards the loop above: without it, a border lying wholly at the bottom would skip every
  // comparison and still pass.
  EXPECT_GT(abovebottom, 100);
  // Looking up, the curve bends down towards the centre, where it leaves the map.
  EXPECT_EQ(horizbrdr[g.mapcx], g.mapbottom);
  EXPECT_LT(horizbrdr[g.mapleft], horizbrdr[g.mapleft + 100]);
}

TEST(Horizon, HighElevationLeavesTheBorderAtTheMapBottomAndDrawsNothing) {
  sky::fresh(80);
  g.elevation = 60;
  drawhorizon();
  // The whole screen width is checked, not just the map's columns, so entries beside the map must
  // hold the bottom row too.
  for (int x = 0; x < g.scrwidth; ++x) ASSERT_EQ(horizbrdr[x], g.mapbottom) << x;
  EXPECT_EQ(sky::litpixels(), 0);
}

// At the edges u is about 1.3, so 1 - u * u is negative and has no real square root. The test asks
// only that the border stay between the centre row and the map bottom there.
TEST(Horizon, FieldWiderThanTheHorizonDoesNotBreakTheCurve) {
  sky::fresh(100);
  g.hfield = 1.3;  // zoomed far out: the edge columns look past u = 1
  g.vfield = 0.975;
  g.elevation = 10;
  drawhorizon();
  for (int x = g.mapleft; x <= g.mapright; ++x) {
    EXPECT_GE(horizbrdr[x], g.mapcy) << x;
    EXPECT_LE(horizbrdr[x], g.mapbottom) << x;
  }
}

TEST(Frame, LiesOnePixelOutsideTheMapAndOnTheBottomRow) {
  sky::fresh(100);
  drawframe(4);
  EXPECT_EQ(sky::colour(g.mapleft - 1, g.maptop - 1), 4);
  EXPECT_EQ(sky::colour(g.mapright + 1, g.maptop - 1), 4);
  EXPECT_EQ(sky::colour(g.mapright + 1, g.mapbottom), 4);
  EXPECT_EQ(sky::colour(g.mapleft - 1, g.mapbottom), 4);
  EXPECT_EQ(sky::colour(g.mapcx, g.mapbottom), 4);
  EXPECT_EQ(sky::colour(g.mapleft, g.maptop), 0);
  EXPECT_EQ(sky::colour(g.mapright, g.mapbottom - 1), 0);
  // The frame is mapright - mapleft + 3 columns wide and mapbottom - maptop + 2 rows high. Two
  // full rows plus two sides without their shared corners give this sum, so a filled interior or a
  // stray pixel would fail the count.
  const int perimeter = 2 * (g.mapright - g.mapleft + 3) + 2 * (g.mapbottom - g.maptop);
  EXPECT_EQ(sky::litpixels(), perimeter);
}

// The elevation test reuses this type: there the angle is an elevation and x holds the expected
// screen row.
struct AzimuthCase {
  int rowbytes;
  double azimuth;
  int x;
};

// The bar starts at column 80 and takes 0.9 pixel a degree on the 80-byte screen, 1 on the
// 100-byte one. Azimuth -10 wraps to 350, so 80 + 315 = 395; 359.6 rounds to the bar's far end
// instead of wrapping to its start.
TEST(DirectionBars, AzimuthMarkerSitsOnItsDegreeOfTheBar) {
  const AzimuthCase cases[] = {
      {80, -10, 395}, {80, 359.6, 404}, {100, 359.6, 440}, {80, 0, 80}, {100, 90, 170}, {100, 0.4, 80},
  };
  for (const AzimuthCase& c : cases) {
    sky::fresh(c.rowbytes);
    azmarker(c.azimuth);
    EXPECT_EQ(sky::colour(c.x, 4), 15) << "tip, azimuth " << c.azimuth;
    EXPECT_EQ(sky::colour(c.x - 1, 4), 0) << "azimuth " << c.azimuth;
    EXPECT_EQ(sky::colour(c.x + 1, 4), 0) << "azimuth " << c.azimuth;
    EXPECT_EQ(sky::colour(c.x - 4, 0), 15) << "azimuth " << c.azimuth;
    EXPECT_EQ(sky::colour(c.x + 4, 0), 15) << "azimuth " << c.azimuth;
    EXPECT_EQ(sky::colour(c.x + 5, 0), 0) << "azimuth " << c.azimuth;
    EXPECT_EQ(sky::colour(c.x, 6), 10) << "bar end, azimuth " << c.azimuth;
    EXPECT_EQ(sky::colour(c.x + 1, 6), 0) << "azimuth " << c.azimuth;
    EXPECT_EQ(sky::colour(80, 6), 10) << "bar start, azimuth " << c.azimuth;
    // The marker is a solid triangle of 9 + 7 + 5 + 3 + 1 = 25 pixels pointing down, and the bar
    // runs from column 80 to the marker inclusive.
    EXPECT_EQ(sky::litpixels(), 25 + c.x - 80 + 1) << "azimuth " << c.azimuth;
    screen::expectdefaultgc();
  }
}

// Rows grow downward, so a higher elevation gives a smaller row: 1 pixel a degree from row 286 on
// the 80-byte screen, 2 from row 390 on the other, which puts 45 degrees at 390 - 90 = 300.
TEST(DirectionBars, ElevationMarkerPutsNinetyDegreesOnTheBarTop) {
  const AzimuthCase cases[] = {{80, 0, 286}, {80, 90, 196}, {100, 90, 210}, {100, 45, 300}, {100, 0, 390}};
  for (const AzimuthCase& c : cases) {
    sky::fresh(c.rowbytes);
    elmarker(c.azimuth);
    const int y = c.x;
    EXPECT_EQ(sky::colour(3, y), 15) << "tip, elevation " << c.azimuth;
    EXPECT_EQ(sky::colour(0, y - 3), 15);
    EXPECT_EQ(sky::colour(0, y + 3), 15);
    EXPECT_EQ(sky::colour(0, y + 4), 0);
    EXPECT_EQ(sky::colour(5, y), 10) << "bar top";
    EXPECT_EQ(sky::colour(5, g.elbarbottom), 10) << "bar bottom";
    // The sideways triangle has 7 + 5 + 3 + 1 = 16 pixels; the bar in column 5 fills from the
    // marker's row down to the bottom, both included.
    EXPECT_EQ(sky::litpixels(), 16 + g.elbarbottom - y + 1);
    screen::expectdefaultgc();
  }
}

TEST(DirectionBars, ScaleTicksMarkEveryTenDegreesAndTheQuarters) {
  for (int rowbytes : {80, 100}) {
    sky::fresh(rowbytes);
    g.videomode = static_cast<int16_t>(rowbytes == 100 ? 258 : 18);
    azscale(2451545);
    const int step = rowbytes == 100 ? 10 : 9;
    for (int i = 0; i <= 36; ++i) {
      const int x = 80 + step * i;
      EXPECT_EQ(sky::colour(x, 6), 10) << "tick " << i;
      // Ticks at multiples of 90 degrees reach down to row 9; the others stop short of it.
      EXPECT_EQ(sky::colour(x, 9), i % 9 == 0 ? 10 : 0) << "tick " << i;
      EXPECT_EQ(sky::colour(x + 1, 6), 0) << "tick " << i;
    }
    EXPECT_EQ(80 + step * 36, g.azbarright);
    elscale();
    const int spacing = rowbytes == 100 ? 20 : 10;
    for (int i = 0; i <= 9; ++i) {
      EXPECT_EQ(sky::colour(5, g.elbartop + i * spacing), 10) << "tick " << i;
      // Tick 0 is the top, 90 degrees; here the longer ticks come every 30 degrees.
      EXPECT_EQ(sky::colour(8, g.elbartop + i * spacing), i % 3 == 0 ? 10 : 0) << "tick " << i;
    }
    EXPECT_EQ(g.elbartop + 9 * spacing, g.elbarbottom);
    screen::expectdefaultgc();
  }
}

// The pixels of text row 0 from column col on.
std::vector<uint8_t> rowpixels(int col) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < g.cellheight; ++y)
    for (int x = col * 8; x < g.scrwidth; ++x) pixels.push_back(sky::colour(x, y));
  return pixels;
}

TEST(DirectionBars, DateLineNamesTheWeekdayAndTheLocalTime) {
  struct DateCase {
    int rowbytes;
    int32_t julday;
    double year;
    int month, day;
    double hour, minute;
    const char* line;
  };
  // The weekday agrees with the day number: 2451545 leaves 5 when divided by 7, a Saturday if
  // Monday is 0. Minute 5.9 is cut to 05, not rounded, and the year is printed without padding.
  const DateCase cases[] = {
      {100, 2451545, 2000, 1, 1, 12, 0, "Sat 1/1/2000 1200 LT"},
      {80, 2451546, 2000, 1, 2, 9, 5.9, "Sun 1/2/2000 0905 LT"},
      {100, 1721424, 1, 1, 1, 23, 59, "Sat 1/1/1 2359 LT"},
  };
  for (const DateCase& c : cases) {
    sky::fresh(c.rowbytes);
    g.videomode = static_cast<int16_t>(c.rowbytes == 100 ? 258 : 18);
    g.year = c.year;
    g.month = static_cast<int16_t>(c.month);
    g.day = static_cast<int16_t>(c.day);
    g.hour = c.hour;
    g.minute = c.minute;
    azscale(c.julday);
    // Text column 72 begins at pixel 576 and column 56 at 448, right of the bar's ends at 440 and
    // 404, so the ticks stay out of the comparison.
    const int col = c.rowbytes == 100 ? 72 : 56;
    const std::vector<uint8_t> drawn = rowpixels(col);
    EXPECT_TRUE(sky::anylit(drawn)) << c.line;
    screen::expectdefaultgc();

    // The expected picture is made by printing the line on a new screen in the same mode, so the
    // comparison covers position and colour as well as the letters.
    sky::fresh(c.rowbytes);
    g.videomode = static_cast<int16_t>(c.rowbytes == 100 ? 258 : 18);
    gcset(kGcSetReset, 13);  // the console colour comes from the BIOS, as under azscale
    gcset(kGcEnableSetReset, 0);
    setcursor(col, 0);
    pc::print("%s", c.line);
    resetgc();
    EXPECT_TRUE(drawn == rowpixels(col)) << c.line;
  }
}

TEST(MarkBox, DrawnTwiceLeavesTheScreenAsItWas) {
  for (int rowbytes : {80, 100}) {
    const int w = rowbytes * 8, h = rowbytes == 100 ? 600 : 480;
    // Apart from the centre point, these lie close enough to an edge or corner for the box to be
    // clipped there.
    const int points[][2] = {{2, 2}, {400, 300}, {w - 1, h - 1}, {w - 3, 5}, {0, h - 2}};
    for (const auto& p : points) {
      sky::fresh(rowbytes);
      screen::fillpattern();
      const std::vector<uint8_t> before = screen::planes();
      markbox(p[0], p[1], 10);
      // Without this check a markbox that drew nothing would pass the restore test below.
      EXPECT_FALSE(before == screen::planes()) << p[0] << "," << p[1];
      markbox(p[0], p[1], 10);
      EXPECT_TRUE(before == screen::planes()) << p[0] << "," << p[1];
      screen::expectdefaultgc();
    }
  }
}

// The box reaches 4 pixels right of and below its centre, to 6, and is cut at 0 on the other
// sides. Each side is 7 pixels long, but a corner belongs to two sides and the second exclusive-or
// undoes the first, leaving 5 lit pixels a side.
TEST(MarkBox, IsClippedToTheTopLeftCornerWithItsCornersUnchanged) {
  sky::fresh(100);
  markbox(2, 2, 10);
  EXPECT_EQ(sky::colour(0, 0), 0) << "corner drawn twice";
  EXPECT_EQ(sky::colour(6, 6), 0) << "corner drawn twice";
  EXPECT_EQ(sky::colour(3, 0), 10);
  EXPECT_EQ(sky::colour(0, 3), 10);
  EXPECT_EQ(sky::colour(6, 3), 10);
  EXPECT_EQ(sky::colour(3, 6), 10);
  EXPECT_EQ(sky::colour(7, 3), 0);
  EXPECT_EQ(sky::litpixels(), 4 * 5);
}

}  // namespace
