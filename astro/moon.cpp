// The Moon's distance and topocentric direction from the lunar series.
#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"
#include "astro/moon.h"
#include "data/arrays.h"

namespace {

// sum of the terms A f(phase + fmod(rate T, 2 pi)) whose triples (A, phase,
// rate) start at mooncof[first]; only the rate part is reduced.
double series(int first, int count, double T, double (*f)(double)) {
  double s = 0;
  for (int k = first; k < first + 3 * count; k += 3)
    s += mooncof[k] * f(mooncof[k + 1] + std::fmod(mooncof[k + 2] * T, angle::turn));
  return s;
}

double sine(double x) { return std::sin(x); }
double cosine(double x) { return std::cos(x); }

}  // namespace

// Given T in Julian centuries since J2000.0; returns the Moon's distance from
// the Earth's centre in Earth radii, 1 / sin of the horizontal parallax.
// `mooncof`[32] and the four terms at 33..44 (radians, radians per century).
// Validity: about 1% near the present.
// Source: The Astronomical Almanac, low-precision lunar formulae.
double moondistance(double T) { return 1 / std::sin(mooncof[32] + series(33, 4, T, cosine)); }

// Given T in Julian centuries since J2000.0; returns in v the geocentric
// equatorial position in Earth radii (treated as J2000 like every body) and
// its length. Longitude and latitude in the ecliptic, from the mean longitude
// (J2000 equinox) and six and four periodic terms, turned to the equator by
// the obliquity of date. Validity: about 0.3 deg in longitude and 0.2 deg in
// latitude for centuries around J2000.0, worse further out (no secular
// terms beyond T). Source: The Astronomical Almanac, low-precision lunar formulae.
double moongeocentric(double T, double v[3]) {
  double lambda = mooncof[0] + mooncof[1] * T + series(2, 6, T, sine);
  double beta = series(20, 4, T, sine);
  lambda = std::fmod(lambda, angle::turn);
  beta = std::fmod(beta, angle::turn);
  const double R = moondistance(T);
  const double eps = OBLIQUITY(T);
  const double cb = std::cos(beta), sb = std::sin(beta), cl = std::cos(lambda), sl = std::sin(lambda);
  const double ce = std::cos(eps), se = std::sin(eps);
  v[0] = R * cb * cl;
  v[1] = R * (cb * sl * ce - sb * se);
  v[2] = R * (cb * sl * se + sb * ce);
  return R;
}

// Given T, local sidereal time (hours) and the observer's latitude (degrees);
// returns in dir the topocentric unit direction, equatorial, and the
// geocentric distance in Earth radii. The observer sits on a sphere of one
// Earth radius (no flattening, no height).
double moondirection(double T, double lsthours, double latitude, double dir[3]) {
  double v[3];
  const double R = moongeocentric(T, v);
  const double theta = lsthours * angle::hour_to_rad, phi = latitude * angle::deg_to_rad;
  const double cp = std::cos(phi);
  v[0] -= cp * std::cos(theta);
  v[1] -= cp * std::sin(theta);
  v[2] -= std::sin(phi);
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  for (int i = 0; i < 3; i++) dir[i] = v[i] / length;
  return R;
}
