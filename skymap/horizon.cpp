// The map frame, the horizon curve with horizbrdr, and the marking box.
#include "skymap/horizon.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "control/mouse.h"
#include "control/state.h"
#include "data/arrays.h"
#include "graphics/primitives.h"

void drawframe(int colour) {
  const int left = g.mapleft - 1, top = g.maptop - 1, right = g.mapright + 1;
  gfx.drawline(left, top, right, top, colour, kReplace);
  gfx.drawline(right, g.maptop, right, g.mapbottom, colour, kReplace);
  gfx.drawline(g.mapright, g.mapbottom, left, g.mapbottom, colour, kReplace);
  gfx.drawline(left, g.mapbottom - 1, left, g.maptop, colour, kReplace);
}

namespace {

void horizondot(int x, int y) {
  if (x >= 0 && x < g.scrwidth && y >= 0 && y < g.scrheight) gfx.plotpixel(x, y, 8);
}

}  // namespace

// A horizon point u across the line of sight lies at v = sin(elevation)
// sqrt(1 - u^2); the curve is symmetric about the centre column, so the scan
// runs from the left edge to the centre and mirrors each column.
void drawhorizon() {
  const double k = g.hfield / g.maphalfw;
  const int s = static_cast<int>(g.maphalfh * std::sin(g.elevation * angle::horizon_deg_to_rad) / g.vfield);
  std::fill(horizbrdr, horizbrdr + g.scrwidth, g.mapbottom);
  selectwritemode2();
  for (int i = 0; i <= g.maphalfw; ++i) {
    const int x = g.mapleft + i;
    const int mirror = 2 * g.mapcx - x;
    const double u = (x - g.mapcx) * k;
    // Beyond a field of 90 degrees either side the edge columns see past the
    // horizon's end; they take its end point instead of the root of a negative.
    const int y = static_cast<int>(g.mapcy + s * std::sqrt(std::max(0.0, 1 - u * u)));
    if (y >= g.mapbottom) break;
    horizbrdr[x] = static_cast<int16_t>(y);
    horizbrdr[mirror] = static_cast<int16_t>(y);
    if (i % 5 == 1) {
      horizondot(x, y);
      horizondot(mirror, y);
    }
  }
  resetgc();
}

void markbox(int x, int y, int colour) {
  mousehidecursor();
  const int x1 = x < 4 ? 0 : x - 4;
  const int y1 = y < 4 ? 0 : y - 4;
  const int x2 = x > g.scrwidth - 5 ? g.scrwidth - 1 : x + 4;
  const int y2 = y > g.scrheight - 5 ? g.scrheight - 1 : y + 4;
  gfx.drawline(x1, y1, x2, y1, colour, kXor);
  gfx.drawline(x2, y1, x2, y2, colour, kXor);
  gfx.drawline(x1, y1, x1, y2, colour, kXor);
  gfx.drawline(x1, y2, x2, y2, colour, kXor);
  mouseshowcursor();
}
