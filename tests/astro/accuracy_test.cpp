// The Sun, Moon and planets against an independent ephemeris (the committed
// fixture ephemeris.txt made by tools/ephemeris), per body and era.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "astro/frames.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "control/state.h"
#include "tests/astro/fixture.h"
#include "tests/astro/tables.h"

namespace {

constexpr int kPlaces = 3;
constexpr int kMoon = 9;
constexpr double kEarthRadiusAu = 6378.137 / 149597870.7;
constexpr double kDegrees = 180 / M_PI;

struct Reference {
  double jd;
  int body;
  double dir[3];
  double distance_au;
  double azel[kPlaces][2];
};
enum Era { past, modern, future };
const char* const kEraName[] = {"-3000..1799", "1800..2200", "2201..5000"};

Era eraof(double jd) {
  const double year = 2000 + (jd - 2451545.0) / 365.25;
  return year < 1800 ? past : year < 2201 ? modern : future;
}

void readfixture(std::vector<Reference>& rows, std::vector<Place>& places) {
  readephemeris(KOSMIRAN_EPHEMERIS, places, [&](const char* line) {
    Reference r;
    const int n = std::sscanf(line, "%lf %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &r.jd, &r.body, &r.dir[0], &r.dir[1],
                              &r.dir[2], &r.distance_au, &r.azel[0][0], &r.azel[0][1], &r.azel[1][0], &r.azel[1][1],
                              &r.azel[2][0], &r.azel[2][1]);
    ASSERT_EQ(n, 12) << line;
    rows.push_back(r);
  });
}

// The program's time values for a Julian date (UT) at a place, as a redraw
// derives them, and its matrices.
void settime(double jd, const Place& place) {
  g.julday = static_cast<int32_t>(std::floor(jd + 0.5));
  g.hour = (jd + 0.5 - g.julday) * 24;
  g.minute = g.second = g.ltminusut = 0;
  g.latitude = place.latitude;
  g.longitude = place.longitude;
  g.azimuth = 0;
  g.elevation = 45;
  picturetime();
  SKYMATRICES();
}

// Largest errors of one body in one era: geocentric direction (deg),
// geocentric distance (relative), and position on the sky of the places (deg).
struct Errors {
  double direction_deg, distance_rel, sky_deg;
};

// The bounds: the largest errors that the program's series and constants
// reach against the fixture, raised by a fifth and rounded up. They are what
// the algorithms give, not what an observer would like: the planets are
// Keplerian ellipses of mean elements (no perturbations, equation of the
// centre to e^3), Pluto one fixed ellipse fitted over 1800..2200, the Moon a
// six-term series without secular terms, and no Delta T anywhere.
// Measured values: share/notes/constants.md.
constexpr Errors kBound[10][3] = {
    // -3000..1799               1800..2200                 2201..5000
    {{0.63, 0.00065, 1.3}, {0.11, 0.00097, 0.11}, {0.32, 0.0016, 0.64}},     // Mercury
    {{0.59, 0.00082, 1.2}, {0.03, 0.00019, 0.034}, {0.27, 0.0005, 0.5}},     // Venus
    {{0.6, 5.9e-05, 1.3}, {0.032, 4.6e-05, 0.031}, {0.16, 5.3e-05, 0.31}},   // Sun
    {{0.79, 0.0019, 1.6}, {0.055, 0.0011, 0.058}, {0.26, 0.00061, 0.54}},    // Mars
    {{1.0, 0.0035, 1.2}, {0.52, 0.0015, 0.52}, {0.51, 0.00086, 0.62}},      // Jupiter
    {{1.9, 0.0058, 2.0}, {1.5, 0.0057, 1.5}, {1.5, 0.0058, 1.5}},            // Saturn
    {{1.3, 0.005, 1.5}, {1.2, 0.0047, 1.2}, {0.92, 0.0044, 1.1}},            // Uranus
    {{0.79, 0.0022, 0.89}, {0.78, 0.0028, 0.78}, {0.78, 0.0025, 0.73}},      // Neptune
    {{44, 0.17, 44}, {0.42, 0.0018, 0.42}, {11, 0.042, 11}},                 // Pluto
    {{6.9, 0.015, 7.8}, {0.35, 0.0018, 0.36}, {2.8, 0.0053, 3.0}},           // Moon
};

TEST(EphemerisAccuracy, EveryBodyStaysWithinItsMeasuredBoundsPerEra) {
  loadshippedconstants();
  std::vector<Reference> rows;
  std::vector<Place> places;
  readfixture(rows, places);
  ASSERT_EQ(places.size(), static_cast<size_t>(kPlaces));
  ASSERT_EQ(rows.size(), 400u);

  Errors worst[10][3] = {};
  for (const Reference& r : rows) {
    Errors& w = worst[r.body][eraof(r.jd)];
    for (int p = 0; p < kPlaces; p++) {
      settime(r.jd, places[p]);
      double dir[3], distance_au;
      if (r.body == kMoon) {
        double v[3];
        const double R = moongeocentric(g.tcent, v);
        for (int i = 0; i < 3; i++) dir[i] = v[i] / R;
        distance_au = R * kEarthRadiusAu;
      } else {
        distance_au = geocentric(r.body, OBLIQUITY(g.tcent), dir);
      }
      w.direction_deg = std::max(w.direction_deg, angle_deg(dir, r.dir));
      w.distance_rel = std::max(w.distance_rel, std::fabs(distance_au / r.distance_au - 1));

      double seen[3], local[3];
      if (r.body == kMoon) moondirection(g.tcent, g.lsthours, g.latitude, seen);
      else std::memcpy(seen, dir, sizeof seen);
      rotate(horizmatrix, seen, local);
      const double az = r.azel[p][0] / kDegrees, el = r.azel[p][1] / kDegrees;
      const double reference[3] = {std::sin(az) * std::cos(el), std::cos(az) * std::cos(el), std::sin(el)};
      w.sky_deg = std::max(w.sky_deg, angle_deg(local, reference));
    }
  }
  for (int body = 0; body < 10; body++)
    for (int era = 0; era < 3; era++) {
      const Errors& w = worst[body][era];
      const Errors& b = kBound[body][era];
      const std::string what = std::string(bodyname[body]) + " " + kEraName[era];
      EXPECT_LE(w.direction_deg, b.direction_deg) << what << " direction, deg";
      EXPECT_LE(w.distance_rel, b.distance_rel) << what << " distance, relative";
      EXPECT_LE(w.sky_deg, b.sky_deg) << what << " azimuth/elevation, deg";
    }
}

}  // namespace
