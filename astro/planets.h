// Heliocentric positions of the planets and the Earth from mean elements of
// date, and the geocentric direction and distance of the Sun and planets.
#pragma once

#include <cstdint>

#include "astro/bodies.h"

// Writes `plan` row k (0..7), columns 0..5, with the elements of date.
void MEANELEMENTS(int32_t daynumber, double ut, int k);
// Heliocentric ecliptic (x, y, z) in AU of body k (below body::heliocentric,
// body::earth in the Sun's place);
// valid until the next call.
const double* PLANETPOS(int32_t daynumber, double ut, int k);

// Geocentric direction of body k (below body::heliocentric) at `julday`, `uthours`,
// rotated to the equator with obliquity `eps` (radians): a unit vector that
// the program treats as J2000 equatorial. Returns the distance in AU.
double geocentric(int k, double eps, double dir[3]);
// The same with the Earth's heliocentric position (PLANETPOS of body::earth) already
// at hand, for a caller that places several bodies at one instant.
double geocentric(int k, double eps, const double earthpos[3], double dir[3]);

// "Mercury", "Venus", "Sun", "Mars", "Jupiter", "Saturn", "Uranus",
// "Neptune", "Pluto", "Moon", in the order of body::Number.
extern const char bodyname[body::count][8];
