// The precise model: the instant of the picture, the frames of date and the
// apparent places of bodies and stars.
#include "astro/precise.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "astro/bodies.h"
#include "astro/deltat.h"
#include "astro/frames.h"
#include "astro/pluto.h"
#include "astro/refraction.h"
#include "astro/vsop87.h"
#include "control/state.h"

namespace {

using namespace body;
constexpr double kEarthRadiusAu = 6378137.0 / ERFA_DAU;
// Light-time iterations: the third changes nothing at the level of a
// millisecond of arc even for Neptune.
constexpr int kLightTimeSteps = 3;

struct Instant {
  // What the instant was prepared from: a turn of the view keeps them.
  int32_t julday;
  double uthours, latitude, longitude;
  double npb[9], lst, phi;  // precession-nutation, local sidereal time, latitude (radians)
  bool inrange;         // the frames and planets cover it
  double year;          // decimal year, terrestrial time
  double ut1, ut2;      // Julian date of universal time, two parts
  double tt1, tt2;      // the same in terrestrial time
  double earthhelio[3];  // AU: the Earth about the Sun
  double earthbary[3], earthvel[3];  // AU, AU/day: about the solar-system barycentre
  double sunbary[3];
  double observer[3];    // the observer about the Earth's centre, AU, GCRS axes
  double velocity_c[3];  // the Earth's barycentric velocity in units of c
  double sundistance, bm1;  // for eraAb
};
Instant now;

// The bodies placed at the instant: a turn of the view redraws them from here.
struct Placed {
  bool valid;
  double dir[3], distance;
};
Placed placed[body::count];

double length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The barycentric position (AU) of body k at terrestrial time tt1 + tt2 -
// back days, for the light-time loop: the planets from their heliocentric
// theories with the Sun's barycentric place of the instant (in the light
// time of Neptune it moves 200 km, a hundredth of a second of arc from
// here), the Moon from its geocentric
// theory with the Earth moved back along its velocity.
void barycentric(int k, double back, double out[3]) {
  const double t1 = now.tt1, t2 = now.tt2 - back;
  double pv[2][3] = {};
  if (k == moon) {
    eraMoon98(t1, t2, pv);
    for (int i = 0; i < 3; i++) out[i] = now.earthbary[i] - now.earthvel[i] * back + pv[0][i];
    return;
  }
  if (k == pluto) {
    double ecliptic[3];
    plutoseries(t1, t2, ecliptic, pv[0]);
  } else if (k != sun) {
    vsop87position(k, t1, t2, pv[0]);
  }
  for (int i = 0; i < 3; i++) out[i] = now.sunbary[i] + pv[0][i];
}

// Body k's apparent direction from the observer and its distance (AU), as
// precisebody gives them.
double placebody(int k, double dir[3]) {
  const double* earth = now.earthbary;
  double seen[3] = {};
  double back = 0;  // light time, days
  for (int step = 0; step < kLightTimeSteps; ++step) {
    double p[3];
    barycentric(k, back, p);
    for (int i = 0; i < 3; i++) seen[i] = p[i] - earth[i] - now.observer[i];
    back = length(seen) / ERFA_DC;
  }
  const double distance = length(seen);
  double natural[3] = {seen[0] / distance, seen[1] / distance, seen[2] / distance};
  eraAb(natural, now.velocity_c, now.sundistance, now.bm1, dir);
  return distance;
}

}  // namespace

void precisesky() {
  // A turn or a zoom changes only the view: the instant stands.
  if (now.inrange && g.julday == now.julday && g.uthours == now.uthours && g.latitude == now.latitude &&
      g.longitude == now.longitude) {
    skymatrices(now.npb, now.lst, now.phi, g.azimuth * ERFA_DD2R, g.elevation * ERFA_DD2R);
    return;
  }
  for (Placed& p : placed) p.valid = false;
  now.julday = g.julday;
  now.uthours = g.uthours;
  now.latitude = g.latitude;
  now.longitude = g.longitude;
  const double jd_ut = g.julday - 0.5 + g.uthours / 24;
  now.ut1 = g.julday - 0.5;
  now.ut2 = g.uthours / 24;
  now.tt1 = now.ut1;
  now.tt2 = now.ut2 + deltat_s(jd_ut) / ERFA_DAYSEC;
  now.year = 2000 + ((now.tt1 - ERFA_DJ00) + now.tt2) / ERFA_DJY;
  now.inrange = now.year >= kPreciseFirstYear && now.year <= kPreciseEndYear;
  if (!now.inrange) {
    SKYMATRICES();
    return;
  }

  double helio[2][3], bary[2][3];
  eraEpv00(now.tt1, now.tt2, helio, bary);
  for (int i = 0; i < 3; i++) {
    now.earthhelio[i] = helio[0][i];
    now.earthbary[i] = bary[0][i];
    now.earthvel[i] = bary[1][i];
    now.sunbary[i] = bary[0][i] - helio[0][i];
  }

  double npb[3][3];
  eraPnm06a(now.tt1, now.tt2, npb);
  const double gast = eraGst06a(now.ut1, now.ut2, now.tt1, now.tt2);
  const double phi = g.latitude * ERFA_DD2R;
  std::memcpy(now.npb, npb, sizeof now.npb);
  now.lst = gast + g.longitude * ERFA_DD2R;
  now.phi = phi;

  // The observer on the WGS84 ellipsoid at sea level, turned by the
  // sidereal time onto the true equator of date and from there onto the
  // GCRS axes (the transpose of the precession-nutation matrix).
  double itrs[3];
  eraGd2gc(ERFA_WGS84, g.longitude * ERFA_DD2R, phi, 0, itrs);
  const double cg = std::cos(gast), sg = std::sin(gast);
  const double tod[3] = {(itrs[0] * cg - itrs[1] * sg) / ERFA_DAU, (itrs[0] * sg + itrs[1] * cg) / ERFA_DAU,
                         itrs[2] / ERFA_DAU};
  for (int i = 0; i < 3; i++) now.observer[i] = npb[0][i] * tod[0] + npb[1][i] * tod[1] + npb[2][i] * tod[2];

  // Aberration by the Earth's orbital velocity (the observer's daily
  // rotation adds a third of a second of arc at most and is left out).
  double v2 = 0;
  for (int i = 0; i < 3; i++) {
    now.velocity_c[i] = now.earthvel[i] / ERFA_DC;
    v2 += now.velocity_c[i] * now.velocity_c[i];
  }
  now.bm1 = std::sqrt(1 - v2);
  now.sundistance = length(now.earthhelio);

  skymatrices(now.npb, now.lst, now.phi, g.azimuth * ERFA_DD2R, g.elevation * ERFA_DD2R);
}

double preciseyear() { return now.year; }

bool precisecovers(int k) {
  if (!now.inrange) return false;
  if (k == pluto) return now.year >= kPlutoSeriesFirstYear && now.year < kPlutoSeriesEndYear;
  return k >= mercury && k <= moon;
}

double precisebody(int k, double dir[3]) {
  Placed& p = placed[k];
  if (!p.valid) {
    p.distance = placebody(k, p.dir);
    p.valid = true;
  }
  std::memcpy(dir, p.dir, sizeof p.dir);
  return p.distance;
}

double precisemoondistance() {
  double pv[2][3];
  eraMoon98(now.tt1, now.tt2, pv);
  return length(pv[0]) / kEarthRadiusAu;
}

bool precisestar(int s, double dir[3]) {
  if (!now.inrange) return stardirection(s, dir);
  double mean[3];
  const bool found = stardirection(s, mean);
  eraAb(mean, now.velocity_c, now.sundistance, now.bm1, dir);
  return found;
}

void preciseobserved(double dir[3]) {
  if (!now.inrange) return;
  double h[3];
  rotate(horizmatrix, dir, h);
  refract(h);
  // horizmatrix is a rotation: its transpose takes the horizon frame back.
  for (int i = 0; i < 3; i++) dir[i] = horizmatrix[i] * h[0] + horizmatrix[3 + i] * h[1] + horizmatrix[6 + i] * h[2];
}
