// The view keys: turning in azimuth, tilting in elevation, zooming.
#include <algorithm>

#include "control/commands.h"
#include "control/mapgeometry.h"
#include "control/state.h"

namespace {

// Every zoom leaves the vertical field at three quarters of the horizontal.
Then setfield(double hfield) {
  g.hfield = hfield;
  g.vfield = 0.75 * g.hfield;
  return REDRAW;
}

// Far from the target by 0.1 or more: jump to it; nearer: nothing happens.
Then jumpfield(double target) {
  double distance = target - g.hfield;
  if (distance > -0.1 && distance < 0.1) return INPLACE;
  return setfield(target);
}

}  // namespace

// The turn keys keep the azimuth inside (-360, 360) without reducing it to
// [0, 360): 0 turned left is -15.
Then turnright() {
  g.azimuth += 15;
  if (g.azimuth >= 360) g.azimuth -= 360;
  return REDRAW;
}

Then turnleft() {
  g.azimuth -= 15;
  if (g.azimuth <= -360) g.azimuth += 360;
  return REDRAW;
}

Then tiltup() {
  g.elevation += 10;
  if (g.elevation > 90) g.elevation = 90;
  return REDRAW;
}

Then tiltdown() {
  g.elevation -= 10;
  if (g.elevation < 0) g.elevation = 0;
  return REDRAW;
}

// Zooming out stops once the field exceeds the default by more than 0.1,
// zooming in once it is below a fifth of the default. Zooming out never
// passes the widest field the projection can show: from a default near it
// the steps would otherwise reach 1 and beyond, where no angle is left.
Then zoomout() {
  if (g.deffield - g.hfield < -0.1 || g.hfield >= kWidestField) return INPLACE;
  return setfield(std::min(g.hfield * 1.25, kWidestField));
}

Then zoomin() {
  if (0.2 * g.deffield <= g.hfield) return setfield(g.hfield * 0.8);
  return INPLACE;
}

Then zoommaximum() { return jumpfield(0.2 * g.deffield); }

Then zoomdefault() { return jumpfield(g.deffield); }
