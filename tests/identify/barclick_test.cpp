// A click on the azimuth or the elevation bar, in process: the value under
// the pointer at the scale the bar is drawn with in each screen size.
#include <gtest/gtest.h>

#include "control/modes.h"
#include "control/pointing.h"
#include "tests/skymap/sky.h"

namespace {

TEST(BarClick, ReadsTheBarAtTheScaleItIsDrawnWithInEveryMode) {
  struct Case {
    int mode, x, y;
    double azimuth, elevation;
  };
  constexpr double kAzimuth = 123, kElevation = 45;
  const Case cases[] = {
      {258, 80 + 200, 5, 200, kElevation},  // one degree of azimuth per pixel
      {258, 3, 390 - 40, kAzimuth, 20},     // half a degree of elevation per pixel
      {20, 80 + 200, 5, 200, kElevation},   // a non-standard mode has the 800-pixel bars
      {20, 3, 390 - 40, kAzimuth, 20},
      {18, 80 + 162, 5, 180, kElevation},  // 1.11 degrees per pixel
      {18, 3, 286 - 45, kAzimuth, 45},
      {16, 3, 210 - 30, kAzimuth, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const VideoGeometry screen = videogeometry(c.mode);
    sky::fresh(screen.rowbytes);
    setmodegeometry(screen);
    g.azimuth = kAzimuth;
    g.elevation = kElevation;
    EXPECT_EQ(execute(c.x, c.y, Pointer::keyboard), REDRAW);
    EXPECT_NEAR(g.azimuth, c.azimuth, 1e-9);
    EXPECT_NEAR(g.elevation, c.elevation, 1e-9);
  }
}

}  // namespace
