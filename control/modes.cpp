// The screen and the layout of the map and the bars in each screen size.
#include "control/modes.h"

#include "control/state.h"

namespace {

struct Layout {
  int16_t scrwidth, scrheight, rowbytes, textrows, cellheight;
  int16_t mapbottom, azbarleft, azbarright, elbartop, elbarbottom;
};

// Rows follow the ScreenSize order, because the enum value is the index. The bars span 324 by 90
// pixels in the first two rows and 360 by 180 in the last; execute() relies on these spans to turn
// a click into degrees, as 324 * 1.111 = 360.
constexpr Layout kLayouts[] = {
    {640, 350, 80, 25, 14, 333, 80, 404, 120, 210},
    {640, 480, 80, 30, 16, 461, 80, 404, 196, 286},
    {800, 600, 100, 37, 16, 573, 80, 440, 210, 390},
};

}  // namespace

// Any unlisted number falls through to 800 x 600, so the result is a valid index into kLayouts.
ScreenSize screensize(int videomode) {
  if (videomode == 16) return kScreen640x350;
  if (videomode == 18) return kScreen640x480;
  return kScreen800x600;
}

VideoGeometry videogeometry(int videomode) {
  const Layout& l = kLayouts[screensize(videomode)];
  return {static_cast<int16_t>(videomode), l.scrwidth, l.scrheight, l.rowbytes, l.textrows, l.cellheight};
}

void setmodegeometry(const VideoGeometry& chosen) {
  const Layout& l = kLayouts[screensize(chosen.videomode)];
  g.videomode = chosen.videomode;
  g.scrwidth = chosen.scrwidth;
  g.scrheight = chosen.scrheight;
  g.rowbytes = chosen.rowbytes;
  g.textrows = chosen.textrows;
  g.cellheight = chosen.cellheight;
  // Keeps the last column for the frame: at width 800 the map ends at 798.
  g.mapright = static_cast<int16_t>(chosen.scrwidth - 2);
  g.mapbottom = l.mapbottom;
  g.azbarleft = l.azbarleft;
  g.azbarright = l.azbarright;
  g.elbartop = l.elbartop;
  g.elbarbottom = l.elbarbottom;
}
