// The map geometry of the chosen mode and the settings: centre, half sizes,
// and the checks that keep hand-edited settings inside the arrays.
#include "control/mapgeometry.h"

#include "control/state.h"

namespace {

int16_t clamp16(int value, int low, int high) {
  return static_cast<int16_t>(value < low ? low : value > high ? high : value);
}

}  // namespace

void mapgeometry() {
  // A hand-edited kosmini.dat may hold anything: the map, and the frame one
  // pixel outside it, must lie on the screen.
  g.mapleft = clamp16(g.mapleft, 1, g.mapright - 2);
  g.maptop = clamp16(g.maptop, 1, g.mapbottom - 2);
  g.mapcx = static_cast<int16_t>((g.mapleft + g.mapright) / 2);
  g.mapcy = static_cast<int16_t>((g.maptop + g.mapbottom) / 2);
  g.maphalfw = static_cast<int16_t>((g.mapright - g.mapleft) / 2);
  g.maphalfh = static_cast<int16_t>((g.mapbottom - g.maptop) / 2);
  g.cursorx = g.mapcx;
  g.cursory = g.mapcy;
}
