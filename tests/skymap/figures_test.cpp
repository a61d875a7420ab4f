// Screen tests of the constellation figures through stars that the data
// files left without a position.
#include <gtest/gtest.h>

#include "skymap/figures.h"
#include "tests/skymap/sky.h"

namespace {

ConRecord cons[kConstellations];

// One figure over stars 0..2, a stroke from 0 through 1 to 2, with the
// middle star placed or left at the zero vector.
int litbyfigure(bool middleplaced) {
  sky::fresh(100, 3);
  sky::axisview();
  condata = cons;
  cons[0] = ConRecord{};
  cons[0].firststar = 0;
  cons[0].nfigure = 2;
  stardata[0].linecode = 0;
  stardata[1].linecode = 1;
  stardata[2].linecode = 1;
  starxy[0] = sky::towards(300, 300);
  starxy[1] = middleplaced ? sky::towards(330, 280) : Vec3f{0, 0, 0};
  starxy[2] = sky::towards(360, 330);
  drawfigure(0);
  return sky::litpixels();
}

TEST(Figures, StrokeBreaksAtAStarWithoutAPosition) {
  EXPECT_GT(litbyfigure(true), 40) << "the stroke through a placed star";
  EXPECT_EQ(litbyfigure(false), 0) << "no line to or from the star without a direction";
}

}  // namespace
