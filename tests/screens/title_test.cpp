// The title screen: where the name and the version stand, and the
// animation behind the key prompt with its exclusive-or points.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "data/arrays.h"
#include "screens/title.h"
#include "tests/screens/keyfeed.h"

namespace {

using namespace keyfeed;

constexpr int kGreen = 2, kRed = 4, kYellow = 14, kWhite = 15;

struct ModeCase {
  int mode;
  int shift;       // of the name, in pixels
  int versioncol;  // text column of the version
  int sunx;
};

// In mode 258 the parts do not move by one common offset: the name goes 36 pixels right, the
// version five columns (40 pixels) and the sun 40 pixels.
const ModeCase kModes[] = {{16, 0, 33, 319}, {18, 0, 33, 319}, {258, 36, 38, 359}};

// The mode must be set first because it fills `g`; the centre row is then worked out again from
// the changed top.
void titlemode(int mode) {
  graphicsmode(mode);
  g.maptop = 17;
  g.mapcy = static_cast<int16_t>((g.maptop + g.mapbottom) / 2);
}

// Both corners belong to the rectangle. The row length comes from `g`, so a mode must have been
// set.
int count(int colour, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += pc::pixel_colour(x, y, g.rowbytes) == colour;
  return n;
}

class Title : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Title, NameStandsBetweenRows20And76FromItsColumnAndTheVersionInItsCell) {
  const ModeCase& c = GetParam();
  titlemode(c.mode);
  TITLE();
  const int w = g.scrwidth - 1, h = g.scrheight - 1;
  EXPECT_GT(count(kGreen, 0, 20, w, 76), 1000);
  EXPECT_EQ(count(kGreen, 0, 0, w, 19) + count(kGreen, 0, 77, w, h), 0);
  // Together with the next check this fixes the left edge exactly: with a shift of 36, columns 0
  // to 47 hold no green and column 48 holds some.
  EXPECT_EQ(count(kGreen, 0, 20, 11 + c.shift, 76), 0);
  EXPECT_GT(count(kGreen, 12 + c.shift, 20, 12 + c.shift, 76), 0);
  const int vx = 8 * c.versioncol, vy = g.cellheight * 7;
  EXPECT_GT(count(kRed, vx, vy, vx + 8 * 11 - 1, vy + g.cellheight - 1), 50);
  // Equal counts for the whole screen and for the cell mean that no red lies outside it.
  EXPECT_EQ(count(kRed, 0, 0, w, h), count(kRed, vx, vy, vx + 8 * 11 - 1, vy + g.cellheight - 1));
}

// Six made-up orbits: a inner to outer, small eccentricities and
// inclinations, periods from 88 days to 30 years.
double kElements[9][7];
void orbits() {
  const double a[6] = {0.39, 0.72, 1.0, 1.52, 5.2, 9.54};
  for (int j = 0; j < 6; ++j) {
    // Kepler's third law: a = 1.0 gives 365.25 days, and so a daily motion of about 0.0172 radians
    // in the last column.
    const double days = 365.25 * std::pow(a[j], 1.5);
    const double row[7] = {0.02 * j, 0.3 * j, a[j], 0.05 + 0.02 * j, 1.0 * j, 0.5 * j, 2 * M_PI / days};
    std::copy(std::begin(row), std::end(row), kElements[j]);
  }
  plan = kElements;
}

TEST_P(Title, AKeyPressedDuringTheTitleEndsTheAnimationBeforeItsFirstFrame) {
  const ModeCase& c = GetParam();
  titlemode(c.mode);
  orbits();
  start({});
  // Pushed after start(), which empties the keyboard buffer and would throw the key away.
  pc::push_key('x');
  PRESSKEY();
  EXPECT_EQ(count(kWhite, 0, g.cellheight * 8, g.scrwidth - 1, (g.textrows - 1) * g.cellheight - 1), 0);
  const int y0 = g.mapcy;
  for (auto [x, y] : std::array<std::pair<int, int>, 5>{{{0, 0}, {-1, 1}, {0, 1}, {1, 1}, {0, 2}}})
    EXPECT_EQ(pc::pixel_colour(c.sunx + x, y0 + y, g.rowbytes), kYellow) << x << "," << y;
  EXPECT_EQ(pc::read_key(), 'x') << "the key is left for the help pages";
}

TEST_P(Title, EachPlanetShowsOnePointAtATimeAsTheAnimationRuns) {
  const ModeCase& c = GetParam();
  titlemode(c.mode);
  orbits();
  KeyFeed& host = start({{'x'}});
  // Set after start(), whose reset puts the hold back to 0.
  host.holduntil_us = pc::machine().time_us + 2'000'000;  // some 140 frames
  PRESSKEY();
  const int top = g.cellheight * 8, bottom = (g.textrows - 1) * g.cellheight - 1;  // above the prompt
  const int white = count(kWhite, 0, top, g.scrwidth - 1, bottom);
  // Six planets give at most six points; points on the same pixel cancel under exclusive-or, hence
  // the lower bound. Points not erased between frames would push the count past six.
  EXPECT_GE(white, 3);
  EXPECT_LE(white, 6);
  EXPECT_EQ(pc::machine().gc.reg[3], 0x18) << "exclusive-or is left set";
  EXPECT_EQ(pc::read_key(), 'x');
}

INSTANTIATE_TEST_SUITE_P(Modes, Title, ::testing::ValuesIn(kModes));

}  // namespace
