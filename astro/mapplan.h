// The Sun, the Moon and the planets on the map: their screen positions, the
// discs of Sun and Moon, the planet symbols and the list of visible planets.
#pragma once

#include <cstdint>

#include "astro/bodies.h"

// Screen position of each body of bodyname as last drawn; x from kOffMap up
// means the body is not on the map.
inline constexpr int16_t kOffMap = 1000;       // a planet or the Sun
inline constexpr int16_t kMoonOffMap = 10000;  // the Moon
struct PlanXY {
  int16_t x, y;
};
extern PlanXY planxy[body::count];

inline constexpr int kMoonOnly = body::moon;

// Mode kMoonOnly: the Moon only; returns its topocentric equatorial unit vector,
// valid until the next call. Any other mode: every body, returns nullptr.
const double* MAPPLAN(int mode);

// The disc of the Sun (shaded 0, solid yellow) or of the Moon (shaded 1, lit
// where its surface faces the Sun, in the Moon's own frame: as it would look
// at the centre of the view) centred on pixel (x, y). moon and sun are
// view-frame vectors (right, down, depth); the Sun's disc needs neither.
void SUNMOONDISC(int x, int y, const double* moon, const double* sun, double hfield,
                 int squarepixels, int shaded);
