// The rotation matrices of every redraw, star positions of date, and RA/DEC of date.
#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"
#include "control/state.h"
#include "data/arrays.h"

double precmat[9], horizmatrix[9], viewmat[9], dateviewmat[9];

namespace {

// cos and sin of the obliquity of the J2000.0 ecliptic.
constexpr double kCosEps0 = 0.917482778;
constexpr double kSinEps0 = 0.397775505;

void multiply(const double a[9], const double b[9], double out[9]) {
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) out[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
}

// Given T in Julian centuries since J2000.0; returns in p the precession
// matrix J2000 equator -> mean equator of date, from the equatorial angles
// zeta, z, theta (radians). Valid for |T| < 2.5.
// Source: Lieske et al. 1977 (IAU 1976 precession).
void polynomialprecession(double T, double p[9]) {
  const double z = 0.0111808508845758 * T * (1 + 0.0004747 * T * (1 + 0.01677 * T));
  const double th = 0.009717164886334 * T * (1 - 0.00021284 * T * (1 + 0.09789 * T));
  const double ze = 0.0111808508845758 * T * (1 + 0.00013097 * T * (1 + 0.05959 * T));
  const double cz = std::cos(z), sz = std::sin(z), ct = std::cos(th), st = std::sin(th);
  const double cze = std::cos(ze), sze = std::sin(ze);
  const double m[9] = {ct * cz * cze - sze * sz, -ct * cz * sze - cze * sz, -st * cz,
                       ct * sz * cze + sze * cz, -ct * sz * sze + cze * cz, -st * sz,
                       st * cze, -st * sze, ct};
  for (int i = 0; i < 9; i++) p[i] = m[i];
}

// Given `tcent`; returns in p the precession matrix for any date: the J2000
// ecliptic turned by the general precession about its own pole, then tilted
// to the equator of date by the obliquity of date (the ecliptic itself is
// held fixed). Valid over the range of the long-term series.
// Source: Berger 1978 series (PRECESSION, OBLIQUITY).
void longtermprecession(double p[9]) {
  const double A = PRECESSION();
  const double cA = std::cos(A), sA = std::sin(-A);
  const double eps = OBLIQUITY(g.tcent);
  const double ce = std::cos(eps), se = std::sin(eps);
  const double c0 = kCosEps0, s0 = kSinEps0;
  const double m[9] = {cA, sA * c0, sA * s0,
                       -sA * ce, cA * ce * c0 + se * s0, cA * ce * s0 - se * c0,
                       -sA * se, cA * se * c0 - ce * s0, cA * se * s0 + ce * c0};
  for (int i = 0; i < 9; i++) p[i] = m[i];
}

}  // namespace

void rotate(const double m[9], const double r[3], double out[3]) {
  const double x = r[0], y = r[1], z = r[2];  // r and out may be the same vector
  for (int i = 0; i < 3; i++) out[i] = m[3 * i] * x + m[3 * i + 1] * y + m[3 * i + 2] * z;
}

// Given `tcent` (Julian centuries), `lsthours` (hours), `latitude`, `azimuth`
// (from north through east) and `elevation` (degrees); builds `precmat`,
// `horizmatrix`, `viewmat` and `dateviewmat`. No nutation, aberration or
// refraction. The precession switches form at |tcent| = 2.5 without blending
// (a jump of about 0.035 deg with the shipped series).
// Source: Lieske et al. 1977 within 250 years of J2000.0, Berger 1978 beyond.
void SKYMATRICES() {
  double p[9];
  if (std::fabs(g.tcent) >= 2.5)
    longtermprecession(p);
  else
    polynomialprecession(g.tcent, p);

  skymatrices(p, g.lsthours * angle::hour_to_rad, g.latitude * angle::deg_to_rad, g.azimuth * angle::deg_to_rad,
              g.elevation * angle::deg_to_rad);
}

void skymatrices(const double p[9], double lst, double latitude, double azimuth, double elevation) {
  const double ch = std::cos(lst), sh = std::sin(lst), cp = std::cos(latitude), sp = std::sin(latitude);
  const double horizon[9] = {-sh, ch, 0, -ch * sp, -sh * sp, cp, ch * cp, sh * cp, sp};

  const double cA = std::cos(azimuth), sA = std::sin(azimuth), ce = std::cos(elevation), se = std::sin(elevation);
  const double view[9] = {cA, -sA, 0, sA * se, cA * se, -ce, sA * ce, cA * ce, se};

  for (int i = 0; i < 9; i++) precmat[i] = p[i];
  multiply(horizon, precmat, horizmatrix);
  multiply(view, horizmatrix, viewmat);
  multiply(view, horizon, dateviewmat);
}

namespace {

// Catalogue star `star` moved linearly to `t` (Julian centuries), not yet
// scaled to unit length.
void movedstar(int star, double t, double out[3]) {
  const Vec3f& p = starxy[star];
  const Vec3f& v = starvel[star];
  out[0] = p.x + t * v.x;
  out[1] = p.y + t * v.y;
  out[2] = p.z + t * v.z;
}

// True when (x, y, z) lies so far below the plane normal to `up` that its
// unit vector, scaled with a square root and divisions and rounded at every
// step, cannot come out above it: the dot product is further below zero
// than a millionth of the sum of its terms' sizes, many times what rounding
// can move it, and the vector is neither so small nor so large that
// results below the normal range could count. Zero, infinite and NaN
// vectors are never clearly below.
bool clearlybelow(const double up[3], const double c[3]) {
  const double d = up[0] * c[0] + up[1] * c[1] + up[2] * c[2];
  const double terms = std::fabs(up[0] * c[0]) + std::fabs(up[1] * c[1]) + std::fabs(up[2] * c[2]);
  const double size = std::fabs(c[0]) + std::fabs(c[1]) + std::fabs(c[2]);
  // Without branches: which way a star goes is as good as random.
  return (terms > 1e-100) & (size < 1e100) & (d < -0x1p-20 * terms);
}

}  // namespace

// Given catalogue star `star`: its unit vector and the change of that vector
// per Julian century (J2000 equator); returns the unit direction at `tcent`.
// Linear in time (the catalogue's own form of the proper motion): for bright
// stars good to arcseconds over tens of centuries. False, with no unit
// vector in out, for a star without a direction: zero length (no position
// read) or none that is a finite number.
bool stardirection(int star, double out[3]) {
  double c[3];
  movedstar(star, g.tcent, c);
  const double x = c[0], y = c[1], z = c[2];
  const double length = std::sqrt(x * x + y * y + z * z);
  out[0] = x / length;
  out[1] = y / length;
  out[2] = z / length;
  return length > 0 && std::isfinite(length);
}

// The stars of a block that are not clearly below are gathered first and
// then scaled together, a loop the compiler can do two or four stars a step.
int starsabove(const double up[3], int first, int count, int16_t* stars, double (*dirs)[3]) {
  constexpr int kBlock = 256;
  const double t = g.tcent;
  int found = 0;
  for (int start = first; start < first + count; start += kBlock) {
    const int end = std::min(first + count, start + kBlock);
    double x[kBlock], y[kBlock], z[kBlock];
    int16_t number[kBlock];
    int n = 0;
    for (int i = start; i < end; ++i) {
      double c[3];
      movedstar(i, t, c);
      x[n] = c[0], y[n] = c[1], z[n] = c[2];
      number[n] = static_cast<int16_t>(i);
      n += !clearlybelow(up, c);
    }
    for (int j = 0; j < n; ++j) {
      const double length = std::sqrt(x[j] * x[j] + y[j] * y[j] + z[j] * z[j]);
      x[j] = x[j] / length;
      y[j] = y[j] / length;
      z[j] = z[j] / length;
    }
    for (int j = 0; j < n; ++j) {
      if (!(up[0] * x[j] + up[1] * y[j] + up[2] * z[j] > 0)) continue;
      stars[found] = number[j];
      dirs[found][0] = x[j], dirs[found][1] = y[j], dirs[found][2] = z[j];
      ++found;
    }
  }
  return found;
}

// Given a J2000 equatorial unit vector; returns right ascension (hours,
// 0..24) and declination (degrees) in the mean equator and equinox of date,
// through this redraw's `precmat`. No nutation or aberration.
void radecofdate(const double r[3], double* rahours, double* decdegrees) {
  double q[3];
  rotate(precmat, r, q);
  double ra = std::atan2(q[1], q[0]);
  if (ra < 0) ra += angle::turn;
  *rahours = ra * angle::rad_to_ra_hours;
  *decdegrees = std::asin(std::clamp(q[2], -1.0, 1.0)) * angle::rad_to_dec_deg;
}
