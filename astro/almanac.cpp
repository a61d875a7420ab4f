// Rise, set, transit and twilight: the day sampled every quarter of an
// hour with the precise model, each crossing of a level found on the cubic
// through the four samples around it.
#include "astro/almanac.h"

#include <algorithm>
#include <cmath>

#include "astro/bodies.h"
#include "astro/frames.h"
#include "astro/precise.h"
#include "astro/refraction.h"
#include "control/state.h"

namespace {

constexpr double kDegree = M_PI / 180;
constexpr double kAuKm = 149597870.7;
constexpr double kSunRadiusKm = 696000, kMoonRadiusKm = 1737.4;
// Samples per day. The cubic through four samples a quarter of an hour
// apart follows a body's sine of elevation to well under a second of time;
// two crossings of one level closer than that (a body grazing it) are not
// told apart.
constexpr int kSamples = 96;
constexpr double kStep = 1.0 / kSamples;
// Crossings are refined to about a tenth of a second.
constexpr double kTolerance = 1e-6 / kStep;
constexpr int kMostSteps = 60;

// The precise instant of Julian date jd (UT) at the place.
void setinstant(double jd, double latitude, double longitude) {
  g.latitude = latitude;
  g.longitude = longitude;
  g.julday = static_cast<int32_t>(std::floor(jd + 0.5));
  g.uthours = (jd - (g.julday - 0.5)) * 24;
  g.tcent = (jd - 2451545.0) / 36525;
  precisesky();
}

// What the day's search needs of a target at one instant: the east and up
// components of its true direction and the sine of the true elevation of
// its upper limb.
struct Sample {
  double east, up, limb;
};

Sample sample(const AlmanacTarget& t) {
  double dir[3];
  double radius = 0;
  if (t.body >= 0) {
    const double distance_km = precisebody(t.body, dir) * kAuKm;
    if (t.body == body::sun) radius = std::asin(kSunRadiusKm / distance_km);
    if (t.body == body::moon) radius = std::asin(kMoonRadiusKm / distance_km);
  } else {
    precisestar(t.star, dir);
  }
  double h[3];
  rotate(horizmatrix, dir, h);
  const double n = std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
  const double horizontal = std::hypot(h[0], h[1]) / n, up = h[2] / n;
  return {h[0] / n, up, up * std::cos(radius) + horizontal * std::sin(radius)};
}

// The true elevation (degrees) whose refraction lifts it onto the horizon.
double horizonlevel() {
  static const double level = [] {
    double e = -0.5;
    for (int i = 0; i < 20; ++i) e = -refraction_deg(e);
    return e;
  }();
  return level;
}

// A curve sampled at start + (i - 1) * kStep, i = 0..kSamples + 2.
using Curve = std::vector<double>;

// The cubic through samples i - 1 .. i + 2 at u (0 at sample i, 1 at i + 1).
double cubic(const Curve& v, int i, double u) {
  const double a = v[i - 1], b = v[i], c = v[i + 1], d = v[i + 2];
  return -a * u * (u - 1) * (u - 2) / 6 + b * (u + 1) * (u - 1) * (u - 2) / 2 - c * (u + 1) * u * (u - 2) / 2 +
         d * (u + 1) * u * (u - 1) / 6;
}

// The u in 0..1 where the cubic of segment i crosses zero (its ends of
// opposite signs): regula falsi, Illinois form.
double root(const Curve& v, int i) {
  double a = 0, fa = v[i], b = 1, fb = v[i + 1];
  int side = 0;
  for (int step = 0; step < kMostSteps && b - a > kTolerance; ++step) {
    const double c = (a * fb - b * fa) / (fb - fa), fc = cubic(v, i, c);
    if (fc == 0) return c;
    if ((fc > 0) == (fb > 0)) {
      b = c;
      fb = fc;
      if (side == -1) fa /= 2;
      side = -1;
    } else {
      a = c;
      fa = fc;
      if (side == 1) fb /= 2;
      side = 1;
    }
  }
  return (a * fb - b * fa) / (fb - fa);
}

// The first upward and first downward crossing of zero over the day.
Crossings crossings(const Curve& v, double start, std::vector<double>* at = nullptr) {
  Crossings c;
  bool above = true, below = true;
  for (int i = 1; i <= kSamples + 1; ++i) {
    above = above && v[i] > 0;
    below = below && v[i] <= 0;
    if (i > kSamples || (v[i] > 0) == (v[i + 1] > 0)) continue;
    const double u = root(v, i);
    const double when = start + (i - 1 + u) * kStep;
    if (v[i + 1] > 0 && !c.rise) {
      c.rise = when;
      if (at) at->assign({static_cast<double>(i), u});
    }
    if (v[i + 1] <= 0 && !c.set) c.set = when;
  }
  c.always_above = above;
  c.always_below = below;
  return c;
}

}  // namespace

std::vector<AlmanacDay> almanacdays(const std::vector<AlmanacTarget>& targets, double start, double latitude,
                                    double longitude) {
  const std::size_t n = targets.size();
  std::vector<Curve> east(n, Curve(kSamples + 3)), up(n, Curve(kSamples + 3)), limb(n, Curve(kSamples + 3));
  for (int i = 0; i < kSamples + 3; ++i) {
    setinstant(start + (i - 1) * kStep, latitude, longitude);
    for (std::size_t k = 0; k < n; ++k) {
      const Sample s = sample(targets[k]);
      east[k][i] = -s.east;  // rises through zero where the target goes west through the meridian
      up[k][i] = s.up;
      limb[k][i] = s.limb;
    }
  }
  const double horizon = std::sin(horizonlevel() * kDegree);
  std::vector<AlmanacDay> days(n);
  for (std::size_t k = 0; k < n; ++k) {
    AlmanacDay& day = days[k];
    Curve level = limb[k];
    for (double& v : level) v -= horizon;
    day.horizon = crossings(level, start);
    // Westward through the meridian is the upper culmination; the lower
    // one crosses it eastward, below the pole.
    std::vector<double> at;
    day.transit = crossings(east[k], start, &at).rise;
    if (day.transit) {
      const double e = std::asin(std::clamp(cubic(up[k], static_cast<int>(at[0]), at[1]), -1.0, 1.0)) / kDegree;
      day.transit_altitude_deg = e + refraction_deg(e);
    }
    if (targets[k].body != body::sun) continue;
    for (int t = 0; t < 3; ++t) {
      Curve centre = up[k];
      for (double& v : centre) v -= std::sin(-kTwilightDepressions[t] * kDegree);
      day.twilights[t] = crossings(centre, start);
    }
  }
  return days;
}

AlmanacDay almanacday(const AlmanacTarget& target, double start, double latitude, double longitude) {
  return almanacdays({target}, start, latitude, longitude)[0];
}

MoonPhase moonphase(double jd, double latitude, double longitude) {
  // The phase angle at the Moon between the Sun and the observer, from the
  // two topocentric vectors; waxing while the fraction grows.
  const auto fraction = [&](double when) {
    setinstant(when, latitude, longitude);
    double sun[3], moon[3];
    const double ds = precisebody(body::sun, sun), dm = precisebody(body::moon, moon);
    double tosun[3], toearth[3];
    for (int i = 0; i < 3; ++i) {
      tosun[i] = sun[i] * ds - moon[i] * dm;
      toearth[i] = -moon[i] * dm;
    }
    const double cosine = (tosun[0] * toearth[0] + tosun[1] * toearth[1] + tosun[2] * toearth[2]) /
                          (std::hypot(tosun[0], tosun[1], tosun[2]) * std::hypot(toearth[0], toearth[1], toearth[2]));
    return (1 + cosine) / 2;
  };
  const double now = fraction(jd);
  return {now, fraction(jd + 1.0 / 24) > now};
}
