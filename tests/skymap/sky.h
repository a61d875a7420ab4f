// A fresh sky map for the screen tests: the emulated screen of a 640- or
// 800-pixel mode, the map geometry of a typical settings file, and star
// arrays of a small synthetic catalogue owned by the fixture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/frames.h"
#include "control/state.h"
#include "data/arrays.h"
#include "graphics/video.h"
#include "tests/graphics/screen.h"

namespace sky {

struct Storage {
  std::vector<int16_t> horizbrdr;
  std::vector<StarRecord> stardata;
  std::vector<Vec3f> starxy, starvel;
  std::vector<int16_t> starintmag, viscon, stararr;
  std::vector<VisStar> vistar;
  std::vector<Vec3f> tempstar;  // exactly 1400, so a write past it shows under ASan
};
inline Storage& storage() {
  static Storage s;
  return s;
}

// The screen geometry of the mode with this row width, with the map of a
// settings file whose left and top edges are 16 and 24.
inline void geometry(int rowbytes) {
  const bool wide = rowbytes == 100;
  // The BIOS must be in the graphics mode for its text to land on the planes.
  static int biosmode = 0;
  if (biosmode != (wide ? 258 : 18)) {
    screen::powerup();
    biosmode = setvideomode(wide ? 258 : 18);
  }
  screen::fresh(rowbytes);
  g.cellheight = 16;
  g.textrows = wide ? 37 : 30;
  g.mapleft = 16;
  g.maptop = 24;
  g.mapright = static_cast<int16_t>(g.scrwidth - 2);
  g.mapbottom = wide ? 573 : 461;
  g.azbarleft = 80;
  g.azbarright = wide ? 440 : 404;
  g.elbartop = wide ? 210 : 196;
  g.elbarbottom = wide ? 390 : 286;
  g.mapcx = static_cast<int16_t>((g.mapleft + g.mapright) / 2);
  g.mapcy = static_cast<int16_t>((g.maptop + g.mapbottom) / 2);
  g.maphalfw = static_cast<int16_t>((g.mapright - g.mapleft) / 2);
  g.maphalfh = static_cast<int16_t>((g.mapbottom - g.maptop) / 2);
  g.hfield = 0.64;
  g.vfield = 0.48;
}

// A catalogue of n stars, all at the zenith's opposite (below the horizon of
// a zero matrix test) until the test places them.
inline void catalogue(int n) {
  Storage& s = storage();
  g.nstars = static_cast<uint16_t>(n);
  s.stardata.assign(static_cast<size_t>(n), StarRecord{});
  s.starxy.assign(static_cast<size_t>(n), Vec3f{0, 0, 1});
  s.starvel.assign(static_cast<size_t>(n), Vec3f{0, 0, 0});
  s.starintmag.assign(static_cast<size_t>(n), 0);
  s.vistar.assign(static_cast<size_t>(n), VisStar{});
  s.stararr.assign(static_cast<size_t>(n) + 1, 0);
  s.viscon.assign(kConstellations, -1);
  s.tempstar.assign(kTempStars, Vec3f{});
  stardata = s.stardata.data();
  starxy = s.starxy.data();
  starvel = s.starvel.data();
  starintmag = s.starintmag.data();
  vistar = s.vistar.data();
  stararr = s.stararr.data();
  viscon = s.viscon.data();
  tempstar = s.tempstar.data();
}

// Screen, map and an empty catalogue; the horizon below the whole map.
inline void fresh(int rowbytes = 100, int nstars = 0) {
  geometry(rowbytes);
  Storage& s = storage();
  s.horizbrdr.assign(static_cast<size_t>(g.scrwidth), g.mapbottom);
  horizbrdr = s.horizbrdr.data();
  catalogue(nstars);
  g.datechanged = 1;
  g.tcent = 0;
  g.mousehide = 1;  // as at start-up: the pointer stays off until shown
}

// Looking straight along the J2000 z axis with x to the right and y down,
// and the horizon plane z = 0 (everything with z > 0 is up).
inline void axisview() {
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::copy(identity, identity + 9, viewmat);
  std::copy(identity, identity + 9, horizmatrix);
}

// Unit vector that the axis view projects to pixel (x, y) + (0.5, 0.5).
inline Vec3f towards(int x, int y) {
  const double u = (x + 0.5 - g.mapcx) * g.hfield / g.maphalfw;
  const double v = (y + 0.5 - g.mapcy) * g.vfield / g.maphalfh;
  const double w = std::sqrt(1 - u * u - v * v);
  return {static_cast<float>(u), static_cast<float>(v), static_cast<float>(w)};
}

inline uint8_t colour(int x, int y) { return screen::colour(x, y); }

// True when some pixel of a captured region is lit (a text comparison of
// two empty regions proves nothing).
inline bool anylit(const std::vector<uint8_t>& pixels) {
  return std::any_of(pixels.begin(), pixels.end(), [](uint8_t c) { return c != 0; });
}

// Number of pixels of the screen that are not colour 0.
inline int litpixels() {
  int n = 0;
  for (int y = 0; y < g.scrheight; ++y)
    for (int x = 0; x < g.scrwidth; ++x) n += colour(x, y) != 0;
  return n;
}

// Number of pixels of `colour` in the square of half side `radius` around
// (x0, y0).
inline int pixelsaround(int x0, int y0, int radius, int colour) {
  int n = 0;
  for (int y = y0 - radius; y <= y0 + radius; ++y)
    for (int x = x0 - radius; x <= x0 + radius; ++x) n += sky::colour(x, y) == colour;
  return n;
}

}  // namespace sky
