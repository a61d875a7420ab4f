// Mean elements of date, heliocentric positions of the planets and the Earth,
// and the geocentric directions of the Sun and planets.
#include <cmath>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/planets.h"
#include "control/state.h"
#include "data/arrays.h"

const char bodyname[body::count][8] = {"Mercury", "Venus", "Sun", "Mars", "Jupiter",
                              "Saturn", "Uranus", "Neptune", "Pluto", "Moon"};

namespace {

using namespace body;

// sum of c[first + j] * P[j] for j = 0..3: an element without its tau^4 term.
double cubic(const double* c, int first, const double P[5]) {
  return c[first] + c[first + 1] * P[1] + c[first + 2] * P[2] + c[first + 3] * P[3];
}

// d/dtau of the element's full quartic at the clamped tau: sum j c[first+j] P[j-1].
double rate(const double* c, int first, const double P[5]) {
  return c[first + 1] + 2 * c[first + 2] * P[1] + 3 * c[first + 3] * P[2] + 4 * c[first + 4] * P[3];
}

double result[3];

}  // namespace

// Given a day number, universal time in hours (any value) and a body k of
// 0..7; writes `plan` row k columns 0..5 (i, node, a, e, M, perihelion
// argument; radians and AU) for the mean ecliptic and equinox J2000.
// `meanplan` rows: a, lambda, k, h, q, p, each c0..c4 in Julian millennia.
// Validity: +-10 millennia; beyond, a, e and i are held at their values for
// +-10 millennia and the angles run on at their rates there.
// Source: Bretagnon 1982 (VSOP82), secular parts of the elliptic variables.
void MEANELEMENTS(int32_t daynumber, double ut, int k) {
  const double tau = ((static_cast<double>(daynumber) - 2451545) + ut * 0.041666666666666664 - 0.5) * 2.737850787132101e-06;
  double P[5] = {1, tau, tau * tau, tau * tau * tau, tau * tau * tau * tau};
  if (std::fabs(tau) >= 10) {
    const double sign = tau < 0 ? -1 : 1;
    P[1] = 10 * sign;
    P[2] = 100.0;
    P[3] = 1000 * sign;
    P[4] = 10000.0;
  }
  const double* c = meanplan[k];
  double a = c[0];
  double lambda = cubic(c, 5, P);
  double kk = cubic(c, 10, P), hh = cubic(c, 15, P), qq = cubic(c, 20, P), pp = cubic(c, 25, P);
  lambda -= angle::turn * std::trunc(lambda * angle::per_turn);

  // VSOP82 keeps the higher terms only where they matter for the body.
  if (k >= mars) a += c[1] * P[1];
  if (k == uranus || k == neptune) a += c[2] * P[2];
  if (k == jupiter || k == saturn || k == uranus) {
    kk += c[14] * P[4];
    hh += c[19] * P[4];
  }
  if (k == saturn) {
    qq += c[24] * P[4];
    pp += c[29] * P[4];
  }

  double* row = plan[k];
  row[2] = a;
  row[3] = std::sqrt(hh * hh + kk * kk);
  row[1] = (pp != 0 && qq != 0) ? std::atan2(pp, qq) : 0;
  if (hh != 0 && kk != 0) {
    const double perihelion = std::atan2(hh, kk);
    row[5] = perihelion - row[1];
    row[4] = lambda - perihelion;
  } else {
    row[5] = 0;
    row[4] = lambda;
  }
  row[0] = 2 * std::asin(std::sqrt(pp * pp + qq * qq));

  if (std::fabs(tau) > 10) {
    const double beyond = tau - P[1];
    const double dperihelion = (rate(c, 15, P) * kk - rate(c, 10, P) * hh) / (hh * hh + kk * kk) * beyond;
    row[4] -= dperihelion;
    row[5] += dperihelion;
    row[4] += rate(c, 5, P) * beyond;
    const double dnode = (rate(c, 25, P) * qq - rate(c, 20, P) * pp) / (pp * pp + qq * qq) * beyond;
    row[1] += dnode;
    row[5] -= dnode;
  }
}

// Given a day number, universal time in hours and a body k of 0..8 (2 the
// Earth); returns its heliocentric position in the J2000 ecliptic, AU. Mercury
// to Neptune from mean elements of date, Pluto from the fixed `plan` row 8
// (mean anomaly at JD 2447201.0). Keplerian ellipses, no perturbations; the
// true anomaly from the equation of the centre to e^3 (errors of order e^4:
// about 0.1 deg for Mercury, more for Pluto's fit to absorb). The Earth is
// moved off the Earth-Moon barycentre, away from the Moon's mean longitude.
// Source: the classical expansion of the equation of the centre in powers of
// e (Brouwer and Clemence 1961); the barycentre offset, 3.12e-5 AU, from the
// Moon's mean distance and the Earth/Moon mass ratio 81.3.
const double* PLANETPOS(int32_t daynumber, double ut, int k) {
  double M;
  if (k < pluto) {
    MEANELEMENTS(daynumber, ut, k);
    M = plan[k][4];
  } else {
    M = (ut * 0.041666666666666664 + daynumber - 2447201.0 - 0.5) * plan[k][6] + plan[k][4];
  }
  M = std::fmod(M, angle::turn);
  const double* row = plan[k];
  const double e = row[3];
  const double nu = M + e * (2 - 0.25 * e * e) * std::sin(M) + 1.0833333333333333 * e * e * e * std::sin(3 * M) +
                    1.25 * e * e * std::sin(2 * M);
  const double r = row[2] * (1 - e * e) / (1 + e * std::cos(nu));
  const double u = nu + row[5];
  const double ci = std::cos(row[0]), si = std::sin(row[0]), cn = std::cos(row[1]), sn = std::sin(row[1]);
  const double cu = std::cos(u), su = std::sin(u);
  result[0] = r * (cu * cn - su * sn * ci);
  result[1] = r * (su * ci * cn + cu * sn);
  result[2] = r * su * si;
  if (k == earth) {
    const double L = (daynumber + ut * 0.041666666666666664 - 2451545.5) * 0.22997155879534564 + 3.80481777;
    result[0] -= 3.12e-05 * std::cos(L);
    result[1] -= 3.12e-05 * std::sin(L);
  }
  return result;
}

// Given body k (0..8, 2 the Sun) at `julday`, `uthours`, the Earth's
// heliocentric position there (AU) and an obliquity eps (radians); returns the
// geocentric distance in AU and in dir the direction, rotated from the J2000
// ecliptic to the equator by eps and used as a J2000 equatorial vector. No
// light time or aberration.
double geocentric(int k, double eps, const double earthpos[3], double dir[3]) {
  double v[3] = {-earthpos[0], -earthpos[1], -earthpos[2]};
  if (k != earth) {
    const double* p = PLANETPOS(g.julday, g.uthours, k);
    for (int i = 0; i < 3; i++) v[i] += p[i];
  }
  const double ce = std::cos(eps), se = std::sin(eps);
  const double X = v[0], Y = v[1] * ce - v[2] * se, Z = v[1] * se + v[2] * ce;
  const double distance = std::sqrt(X * X + Y * Y + Z * Z);
  dir[0] = X / distance;
  dir[1] = Y / distance;
  dir[2] = Z / distance;
  return distance;
}

double geocentric(int k, double eps, double dir[3]) {
  const double* e = PLANETPOS(g.julday, g.uthours, earth);
  const double earthpos[3] = {e[0], e[1], e[2]};
  return geocentric(k, eps, earthpos, dir);
}
