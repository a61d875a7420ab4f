// The map geometry of the chosen mode and the settings: centre, half sizes,
// and the checks that keep hand-edited settings inside the arrays and
// drawable.
#include "control/mapgeometry.h"

#include <algorithm>
#include <cmath>

#include "control/state.h"

namespace {

int16_t clamp16(int value, int low, int high) {
  return static_cast<int16_t>(value < low ? low : value > high ? high : value);
}

double finiteor0(double value) { return std::isfinite(value) ? value : 0.0; }

double drawablefield(double value) {
  return std::isfinite(value) ? std::clamp(value, kLeastField, kWidestField) : kWidestField;
}

}  // namespace

void drawablesettings() {
  for (double* value : {&g.year, &g.hour, &g.minute, &g.second, &g.ltminusut, &g.latitude, &g.longitude})
    *value = finiteor0(*value);
  // The turn keys keep the azimuth inside (-360, 360) and the tilt keys the
  // elevation inside 0..90; a hand-edited value far outside would put the
  // bar markers (and their lines) billions of pixels away.
  g.azimuth = std::fmod(finiteor0(g.azimuth), 360.0) + 0.0;
  g.elevation = std::clamp(finiteor0(g.elevation), -90.0, 90.0);
  g.hfield = drawablefield(g.hfield);
  g.vfield = drawablefield(g.vfield);
  g.deffield = drawablefield(g.deffield);
}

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
  drawablesettings();
}
