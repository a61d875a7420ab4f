// Heliocentric positions of the planets and the Earth from mean elements of
// date, and the geocentric direction and distance of the Sun and planets.
#pragma once

#include <cstdint>

// Writes `plan` row k (0..7), columns 0..5, with the elements of date.
void MEANELEMENTS(int32_t daynumber, double ut, int k);
// Heliocentric ecliptic (x, y, z) in AU of body k (0..8; 2 is the Earth);
// valid until the next call.
const double* PLANETPOS(int32_t daynumber, double ut, int k);

// Geocentric direction of body k (0..8; 2 the Sun) at `julday`, `uthours`,
// rotated to the equator with obliquity `eps` (radians): a unit vector that
// the program treats as J2000 equatorial. Returns the distance in AU.
double geocentric(int k, double eps, double dir[3]);
// The same with the Earth's heliocentric position (PLANETPOS body 2) already
// at hand, for a caller that places several bodies at one instant.
double geocentric(int k, double eps, const double earthpos[3], double dir[3]);

// "Mercury", "Venus", "Sun", "Mars", "Jupiter", "Saturn", "Uranus",
// "Neptune", "Pluto", "Moon": the body index is the position here.
extern const char bodyname[10][8];
