// The orthographic projection through viewmat and the map clip test.
#include "skymap/projection.h"

#include <cmath>

#include "astro/frames.h"
#include "control/state.h"
#include "data/arrays.h"

// A component equal to hfield or vfield lands maphalfw or maphalfh pixels from the centre, so both
// fields must be nonzero.
ViewScale viewscale() { return {g.maphalfw / g.hfield, g.maphalfh / g.vfield}; }

bool infield(const double view[3]) {
  // A NaN component fails these comparisons and counts as outside.
  return view[2] > 0 && std::fabs(view[1]) < g.vfield && std::fabs(view[0]) < g.hfield;
}

// With mapcx 100, offsets of -0.5 and 0.5 give 99 and 100.
int16_t mapx(double right, ViewScale k) { return static_cast<int16_t>(g.mapcx + k.xscale * right); }
int16_t mapy(double down, ViewScale k) { return static_cast<int16_t>(g.mapcy + k.yscale * down); }

bool projectview(const double s[3], double view[3], int16_t& x, int16_t& y) {
  rotate(viewmat, s, view);
  // On false, view is already filled but x and y stay untouched.
  if (!infield(view)) return false;
  const ViewScale k = viewscale();
  x = mapx(view[0], k);
  y = mapy(view[1], k);
  return true;
}

bool onmap(int x, int y) {
  // The column test comes first, so horizbrdr is read only at map columns; a point on the border
  // passes.
  return x >= g.mapleft && x <= g.mapright && y >= g.maptop && y <= g.mapbottom &&
         y <= horizbrdr[x];
}
