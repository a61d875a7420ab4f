// The map geometry derived at start-up, with hand-edited edges kept on the
// screen.
#include <gtest/gtest.h>

#include "control/mapgeometry.h"
#include "control/state.h"

namespace {

// Checks that mapgeometry first pulls the left and top edges onto the screen and then derives
// centre, half sizes and cursor from the corrected edges. They end between 1 and two pixels short
// of the right or bottom edge, so a half size is at least 1: 3000 becomes 636, giving centre (636
// + 638) / 2 = 637.
TEST(MapGeometry, DerivesCentreAndHalfSizesAndKeepsTheEdgesOnTheScreen) {
  struct {
    const char* what;
    int16_t mapleft, maptop;
    int16_t toleft, totop, cx, cy, halfw, halfh;
  } cases[] = {
      {"usual edges", 10, 20, 10, 20, 324, 240, 314, 220},           // mode 18: 638 x 461
      {"odd sums truncate", 11, 21, 11, 21, 324, 241, 313, 220},
      {"negative edges", -500, -3, 1, 1, 319, 231, 318, 230},
      {"edges beyond the map", 3000, 32000, 636, 459, 637, 460, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g = ProgramState{};
    g.scrwidth = 640, g.scrheight = 480, g.mapright = 638, g.mapbottom = 461;
    g.mapleft = c.mapleft, g.maptop = c.maptop;
    mapgeometry();
    EXPECT_EQ(g.mapleft, c.toleft);
    EXPECT_EQ(g.maptop, c.totop);
    EXPECT_EQ(g.mapcx, c.cx);
    EXPECT_EQ(g.mapcy, c.cy);
    EXPECT_EQ(g.maphalfw, c.halfw);
    EXPECT_EQ(g.maphalfh, c.halfh);
    EXPECT_EQ(g.cursorx, c.cx);
    EXPECT_EQ(g.cursory, c.cy);
  }
}

}  // namespace
