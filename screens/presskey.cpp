// PRESSKEY: the key prompt and the animated solar system behind it, six
// planets on their orbits around a yellow Sun, run backwards in time.
#include <cmath>
#include <cstdlib>

#include "control/modes.h"
#include "control/state.h"
#include "data/arrays.h"
#include "graphics/gc.h"
#include "graphics/primitives.h"
#include "graphics/text.h"
#include "pc/pc.h"
#include "screens/title.h"

namespace {

constexpr int kBodies = 6;
constexpr double kStartDays = -800, kStepDays = 1.5;
constexpr int kSunColour = 14, kPlanetColour = 15;

// Centre column and scales in pixels per AU; the x scale is whole.
struct OrbitScale {
  int x0;
  double xscale, yscale;
};

OrbitScale orbitscale() {
  static constexpr OrbitScale kScales[] = {{319, 25, 18.2}, {319, 26, 26.6}, {359, 33, 33.25}};
  return kScales[screensize(g.videomode)];
}

// One body's orbit from its row of `plan` (inclination, node, semi-major
// axis in AU, eccentricity, mean anomaly at the start, argument of
// perihelion, daily motion; angles in radians), with the equation of the
// centre to second order in e, and the point it was last given.
struct Orbit {
  double e, p, c1, c2, sinnode, cosnode, cosincl, m0, perihelion, motion;
  int lastx, lasty;
  bool haslast;
};

Orbit orbit(const double* elements) {
  const double incl = elements[0], node = elements[1], a = elements[2], e = elements[3];
  return {e,
          a * (1 - e * e),
          e * (2 - e * e / 4),
          1.25 * e * e,
          std::sin(node),
          std::cos(node),
          std::cos(incl),
          elements[4],
          elements[5],
          elements[6],
          0,
          0,
          false};
}

// The outer planets leave the screen for part of their orbits.
bool inside(int x, int y, const OrbitScale& s) { return std::abs(x) <= s.x0 && std::abs(y) < g.mapcy + 2; }

// Every pixel is drawn in exclusive-or: drawing the last point again
// erases it.
void frame(Orbit (&orbits)[kBodies], double t, const OrbitScale& s) {
  const int x0 = s.x0, y0 = g.mapcy + 1;
  for (int j = 0; j < kBodies; ++j) {
    Orbit& o = orbits[j];
    const double m = o.motion * t + o.m0;
    const double v = m + o.c1 * std::sin(m) + o.c2 * std::sin(2 * m);
    const double r = o.p / (1 + o.e * std::cos(v));
    const double u = v + o.perihelion;
    const int x = static_cast<int>((std::cos(u) * o.cosnode - std::sin(u) * o.cosincl * o.sinnode) * s.xscale * r);
    const int y = static_cast<int>((std::sin(u) * o.cosincl * o.cosnode + std::cos(u) * o.sinnode) * r * s.yscale);
    if (j == 0) {
      // The innermost planet paces the whole animation to the display's
      // refresh.
      gfx.putpixelsync(x0 + x, y0 + y, kPlanetColour);
      if (o.haslast) gfx.putpixel(x0 + o.lastx, y0 + o.lasty, kPlanetColour);
    } else {
      if (inside(x, y, s)) gfx.putpixel(x0 + x, y0 + y, kPlanetColour);
      if (o.haslast && inside(o.lastx, o.lasty, s)) gfx.putpixel(x0 + o.lastx, y0 + o.lasty, kPlanetColour);
    }
    o.lastx = x;
    o.lasty = y;
    o.haslast = true;
  }
}

}  // namespace

void PRESSKEY() {
  setcursor(0, g.textrows - 1);
  pc::print("Press ANY KEY to Continue");
  const OrbitScale s = orbitscale();
  const int x0 = s.x0, y0 = g.mapcy;
  gfx.putpixel(x0, y0, kSunColour);
  gfx.putpixel(x0 - 1, y0 + 1, kSunColour);
  gfx.putpixel(x0, y0 + 1, kSunColour);
  gfx.putpixel(x0 + 1, y0 + 1, kSunColour);
  gfx.putpixel(x0, y0 + 2, kSunColour);
  // Left set on return: the switch to the text mode resets the adapter.
  gcset(kGcFunction, kXor);
  Orbit orbits[kBodies];
  for (int j = 0; j < kBodies; ++j) orbits[j] = orbit(plan[j]);
  for (double t = kStartDays; !pc::kbhit();) {
    t -= kStepDays;
    frame(orbits, t, s);
  }
}
