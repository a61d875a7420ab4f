// Coordinate frames: obliquity, precession, proper motion, and the rotation
// matrices rebuilt at every redraw (J2000 equator -> equator of date ->
// horizon -> view).
#pragma once

#include <cstdint>

// 3 x 3, row by row, applied as M r.
extern double precmat[9];      // J2000 equatorial -> equatorial of date
extern double horizmatrix[9];  // J2000 equatorial -> horizon (east, north, up)
extern double viewmat[9];      // J2000 equatorial -> view (right, down, depth)
extern double dateviewmat[9];  // equatorial of date -> view

// Obliquity of the ecliptic of date, radians, from the long-term series `obl`.
double OBLIQUITY(double T);
// General precession in longitude since J2000.0, radians, at `tcent`.
double PRECESSION();
// The four matrices from `tcent`, `lsthours`, `latitude`, `azimuth`, `elevation`.
void SKYMATRICES();
// The four matrices from a matrix p (J2000 -> equator of date), the local
// sidereal time, the latitude and the direction of view (all radians).
void skymatrices(const double p[9], double lst, double latitude, double azimuth, double elevation);

// Obliquity of date, radians, short polynomial (the information box's).
double shortobliquity(double T);

// out = m r.
void rotate(const double m[9], const double r[3], double out[3]);

// Unit J2000 direction of catalogue star `star` at `tcent` (proper motion);
// false for a star that has none (no position read, or a wild date).
bool stardirection(int star, double out[3]);

// The catalogue stars first .. first + count - 1 whose stardirection lies
// above the plane normal to `up` (up . direction > 0, a star without a
// direction never): their numbers into `stars` and their unit directions,
// exactly as stardirection gives them, into `dirs`, in catalogue order.
// Returns how many; both arrays need room for `count`.
int starsabove(const double up[3], int first, int count, int16_t* stars, double (*dirs)[3]);

// Right ascension (hours, 0..24) and declination (degrees) of date of a
// J2000 unit vector, through `precmat`.
void radecofdate(const double r[3], double* rahours, double* decdegrees);
