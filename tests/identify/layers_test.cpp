// Screen tests of the switchable sky layers: constellation figures and their
// clipping, labels, and the RA/DEC grid of the date, drawn on the emulated
// planes and removed by drawing them again.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "astro/frames.h"
#include "skymap/figures.h"
#include "skymap/grid.h"
#include "skymap/labels.h"
#include "tests/identify/celltext.h"
#include "tests/skymap/sky.h"

namespace {

std::vector<ConRecord> constellations;

// The sky fixture's 800 x 600 map looking along the J2000 z axis, with
// constellation records of our own and n catalogue stars.
void freshsky(int nstars) {
  sky::fresh(100, nstars);
  sky::axisview();
  constellations.assign(kConstellations, ConRecord{});
  for (ConRecord& con : constellations) con.nfigure = -1;  // no figure
  condata = constellations.data();
  g.ncons = kConstellations;
  g.tcent = 0;
}

// Star i at pixel (x, y) of the axis view, joined to star i - 1 when `joined`.
void placestar(int i, int x, int y, bool joined) {
  starxy[i] = sky::towards(x, y);
  stardata[i].linecode = joined ? 1 : 0;
}

// Constellation c made of stars first .. first + n.
void figure(int c, int first, int n) {
  condata[c].firststar = static_cast<int16_t>(first);
  condata[c].nfigure = static_cast<int16_t>(n);
}

// Right ascension and declination (radians) of the unit vector towards (x, y).
void labelat(int c, int x, int y, const char* abbr) {
  const Vec3f v = sky::towards(x, y);
  condata[c].ra = std::atan2(v.y, v.x);
  condata[c].dec = std::asin(v.z);
  std::snprintf(condata[c].abbr, sizeof condata[c].abbr, "%s", abbr);
}

bool lit(int x, int y) { return sky::colour(x, y) != 0; }

// Lit pixels of column x between rows y1 and y2, or of row y between columns.
int litincolumn(int x, int y1, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) n += lit(x, y);
  return n;
}
int litinrow(int y, int x1, int x2) {
  int n = 0;
  for (int x = x1; x <= x2; ++x) n += lit(x, y);
  return n;
}

TEST(ConstellationFigures, DrawingFiguresAndLabelsTwiceLeavesTheScreenAsItWas) {
  freshsky(8);
  // A zigzag across the map, over a horizon that rises to the right.
  const int points[8][2] = {{60, 60}, {200, 400}, {350, 120}, {500, 560}, {650, 100}, {780, 500}, {300, 300}, {40, 560}};
  for (int i = 0; i < 8; ++i) placestar(i, points[i][0], points[i][1], i != 0 && i != 6);
  for (int x = 0; x < g.scrwidth; ++x) horizbrdr[x] = static_cast<int16_t>(g.mapbottom - x / 3);
  figure(0, 0, 7);
  labelat(0, 400, 200, "Ori");
  labelat(1, 700, 30, "Tau");
  screen::fillpattern();
  const auto before = screen::planes();
  drawfigures(0);
  drawlabels(g.ncons);
  EXPECT_NE(screen::planes(), before);
  screen::expectdefaultgc();
  drawlabels(g.ncons);
  drawfigures(0);
  EXPECT_EQ(screen::planes(), before);
}

TEST(ConstellationFigures, StarBehindTheObserverBreaksTheStroke) {
  freshsky(4);
  placestar(0, 100, 200, false);
  placestar(1, 300, 200, true);
  starxy[1] = {0, 0, -1};  // behind: the line 0-1 and 1-2 are not drawn
  placestar(2, 500, 200, true);
  placestar(3, 700, 200, true);
  figure(0, 0, 3);
  drawfigures(0);
  EXPECT_EQ(litinrow(200, 101, 499), 0) << "no line across the gap";
  EXPECT_GT(litinrow(200, 501, 699), 190) << "the stroke goes on after it";

  freshsky(3);
  for (int i = 0; i < 3; ++i) starxy[i] = {0.1f * i, 0, -1};
  figure(0, 0, 2);
  drawfigures(0);
  EXPECT_EQ(sky::litpixels(), 0) << "all stars behind: nothing";
}

TEST(ConstellationFigures, FiguresOfAllVisibleConstellationsFollowViscon) {
  freshsky(4);
  placestar(0, 100, 100, false);
  placestar(1, 200, 100, true);
  placestar(2, 100, 300, false);
  placestar(3, 200, 300, true);
  figure(5, 0, 1);
  figure(9, 2, 1);
  viscon[0] = 9;  // only constellation 9 has stars in view
  drawfigures(g.ncons);
  EXPECT_EQ(litinrow(100, 101, 199), 0);
  EXPECT_GT(litinrow(300, 101, 199), 90);
}

struct ClipCase {
  const char* what;
  int x1, y1, x2, y2;
  int horizonatmiddle;  // horizbrdr at the middle column (elsewhere mapbottom)
  // The edge the line is cut at: its last lit row or column, and the one
  // beyond it that must stay dark. Negative when nothing may be drawn.
  char edge;  // 'r', 'b', 'l', 't', or 0 for nothing drawn
};

TEST(FigureLine, ClipsAtTheMapEdgesAndRejectsLinesBelowTheHorizon) {
  const ClipCase cases[] = {
      {"upper end below the horizon at the middle column", 100, 200, 160, 300, 150, 0},
      {"from far right", 400, 300, 3000, 400, 573, 'r'},
      {"from far below", 400, 300, 500, 3000, 573, 'b'},
      {"from far left", 400, 300, -3000, 400, 573, 'l'},
      {"from far above", 300, -3000, 400, 300, 573, 't'},
      {"both ends left of the map", -300, 100, 10, 400, 573, 0},
  };
  for (const ClipCase& c : cases) {
    freshsky(0);
    horizbrdr[g.scrwidth / 2] = static_cast<int16_t>(c.horizonatmiddle);
    figureline(c.x1, c.y1, c.x2, c.y2, 8);
    screen::expectdefaultgc();
    switch (c.edge) {
      case 0: EXPECT_EQ(sky::litpixels(), 0) << c.what; break;
      case 'r':
        EXPECT_EQ(litincolumn(g.mapright - 1, 0, g.scrheight - 1), 1) << c.what;
        EXPECT_EQ(litincolumn(g.mapright, 0, g.scrheight - 1), 0) << c.what;
        break;
      case 'b':
        EXPECT_GE(litinrow(g.mapbottom - 1, 0, g.scrwidth - 1), 1) << c.what;
        EXPECT_EQ(litinrow(g.mapbottom, 0, g.scrwidth - 1), 0) << c.what;
        break;
      case 'l':
        EXPECT_EQ(litincolumn(g.mapleft, 0, g.scrheight - 1), 1) << c.what;
        EXPECT_EQ(litincolumn(g.mapleft - 1, 0, g.scrheight - 1), 0) << c.what;
        break;
      case 't':
        EXPECT_GE(litinrow(g.maptop, 0, g.scrwidth - 1), 1) << c.what;
        EXPECT_EQ(litinrow(g.maptop - 1, 0, g.scrwidth - 1), 0) << c.what;
        break;
    }
  }
}

TEST(FigureLine, EndBelowTheHorizonWalksBackToTheBorder) {
  freshsky(0);
  for (int x = 0; x < g.scrwidth; ++x) horizbrdr[x] = 300;
  figureline(400, 200, 500, 400, 8);
  int lowest = 0;
  for (int y = 0; y < g.scrheight; ++y)
    if (litinrow(y, 0, g.scrwidth - 1) > 0) lowest = y;
  EXPECT_EQ(lowest, 300) << "the line ends on the lowest row above the horizon";
  EXPECT_TRUE(lit(400, 200));
}

TEST(ConstellationLabels, LabelNearTheMapBottomIsWritten32PixelsAboveIt) {
  freshsky(0);
  labelat(3, 400, g.mapbottom - 10, "Cyg");
  drawlabels(3);
  const int row = (g.mapbottom - 32) / g.cellheight;
  EXPECT_EQ(celltext::read(lit, 400 / 8, row, 3), "Cyg");
  int incells = 0;
  for (int y = row * g.cellheight; y < (row + 1) * g.cellheight; ++y) incells += litinrow(y, 400, 423);
  EXPECT_EQ(sky::litpixels(), incells) << "nothing else is written";
}

TEST(ConstellationLabels, LabelsBelowTheHorizonOrOutsideTheFieldAreSkipped) {
  freshsky(0);
  for (int x = 0; x < g.scrwidth; ++x) horizbrdr[x] = 300;
  labelat(0, 400, 350, "And");  // below the horizon
  labelat(1, 400, 250, "Aql");  // above it
  condata[2].dec = -1.5707f;    // behind the observer
  std::snprintf(condata[2].abbr, sizeof condata[2].abbr, "Boo");
  drawlabels(g.ncons);
  EXPECT_EQ(celltext::read(lit, 50, 250 / 16, 3), "Aql");
  for (int x = 400; x < 424; ++x) EXPECT_EQ(litincolumn(x, 301, g.scrheight - 1), 0) << x;
}

// The observer at latitude 30 with local sidereal time 0: the equinox of the
// date stands on the meridian at elevation 60, azimuth 180.
void equinoxview(double tcent, double elevation) {
  g.tcent = tcent;
  g.lsthours = 0;
  g.latitude = 30;
  g.azimuth = 180;
  g.elevation = elevation;
  SKYMATRICES();
}

// Pixel of a direction given in the equatorial frame of the date.
void dateprojection(const double p[3], int& x, int& y) {
  double v[3];
  rotate(dateviewmat, p, v);
  x = static_cast<int>((g.maphalfw / g.hfield) * v[0] + 0.5) + g.mapcx;
  y = static_cast<int>((g.maphalfh / g.vfield) * v[1] + 0.5) + g.mapcy;
}

TEST(Grid, HourCirclesOfAFieldAcrossZeroHoursPassThroughTheEquinoxOfTheDate) {
  freshsky(0);
  equinoxview(-2, 52);  // 1800: the equinox has moved 2.8 degrees since 2000
  GRID();
  screen::expectdefaultgc();
  // Samples every 2 degrees of declination along the 0 h circle of the date.
  for (int d = -6; d <= 6; d += 2) {
    const double r = d * 0.017453278;
    const double p[3] = {std::cos(r), 0, std::sin(r)};
    int x, y;
    dateprojection(p, x, y);
    EXPECT_TRUE(lit(x, y)) << "0 h at declination " << d << " (" << x << "," << y << ")";
  }
  // The field straddles 0 h: the circles on both sides of it are drawn too.
  for (int hours : {-1, 1}) {
    int samples = 0;
    for (int d = -4; d <= 4; d += 2) {
      const double r = d * 0.017453278, a = hours * 15 * 0.017453278;
      const double p[3] = {std::cos(r) * std::cos(a), std::cos(r) * std::sin(a), std::sin(r)};
      int x, y;
      dateprojection(p, x, y);
      samples += lit(x, y);
    }
    EXPECT_GE(samples, 4) << "hour circle " << hours;
  }
  // The equinox of 2000 is well off that circle.
  double j2000[3] = {1, 0, 0}, ofdate[3];
  rotate(precmat, j2000, ofdate);
  int x0, y0, x1, y1;
  dateprojection(ofdate, x1, y1);
  const double equinox[3] = {1, 0, 0};
  dateprojection(equinox, x0, y0);
  EXPECT_GT(std::abs(x1 - x0), 10);
}

struct GridView {
  const char* what;
  double tcent, lsthours, latitude, azimuth, elevation, hfield;
};

TEST(Grid, DrawingTheGridTwiceRestoresTheScreen) {
  const GridView views[] = {
      {"south, wide", 0.26, 3, 48, 180, 28, 0.64},
      {"east, narrow", 0.26, 3, 48, 90, 40, 0.2},
      {"celestial pole in the field", 0.26, 3, 48, 0, 48, 0.64},
      {"south pole, across 0 h", -0.3, 23.9, -34, 180, 10, 0.64},
  };
  for (const GridView& v : views) {
    freshsky(0);
    for (int x = 0; x < g.scrwidth; ++x) horizbrdr[x] = static_cast<int16_t>(g.mapbottom - (x % 200) / 4);
    g.hfield = v.hfield;
    g.vfield = 0.75 * v.hfield;
    g.tcent = v.tcent, g.lsthours = v.lsthours, g.latitude = v.latitude;
    g.azimuth = v.azimuth, g.elevation = v.elevation;
    SKYMATRICES();
    screen::fillpattern();
    const auto before = screen::planes();
    GRID();
    EXPECT_NE(screen::planes(), before) << v.what;
    screen::expectdefaultgc();
    GRID();
    EXPECT_EQ(screen::planes(), before) << v.what;
  }
}

TEST(Grid, PoleInTheFieldGetsItsDotAndLabelsAllHourCircles) {
  freshsky(0);
  g.tcent = 0, g.lsthours = 0, g.latitude = 60, g.azimuth = 0, g.elevation = 60;
  SKYMATRICES();
  GRID();
  double pole[3] = {0, 0, 1};
  int x, y;
  dateprojection(pole, x, y);
  EXPECT_EQ(sky::colour(x, y), 10) << "the dot at the pole";
  // Hour labels of every circle whose label sample falls on the map.
  int hours = 0;
  for (int row = 0; row < g.textrows; ++row) {
    const std::string line = celltext::read(lit, 0, row, g.rowbytes);
    for (size_t at = line.find('h'); at != std::string::npos; at = line.find('h', at + 1)) hours += at > 0 && std::isdigit(line[at - 1]);
  }
  EXPECT_GE(hours, 12);
}

TEST(Grid, NarrowFieldLabelsHoursAndMinutes) {
  freshsky(0);
  g.hfield = 0.2;
  g.vfield = 0.15;
  equinoxview(0, 55);
  GRID();
  bool minutes = false;
  for (int row = 0; row < g.textrows; ++row) {
    const std::string line = celltext::read(lit, 0, row, g.rowbytes);
    minutes = minutes || line.find("0h20m") != std::string::npos || line.find("23h40m") != std::string::npos;
  }
  EXPECT_TRUE(minutes) << "20-minute hour circles next to 0 h";
}

}  // namespace
