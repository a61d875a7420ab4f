// The precise model: Delta T, refraction and the ranges of its theories, and
// the apparent places of the Sun, Moon and planets against an independent
// ephemeris (the committed fixture ephemeris-precise.txt made by
// tools/ephemeris), per body and era.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "astro/deltat.h"
#include "astro/frames.h"
#include "astro/planets.h"
#include "astro/precise.h"
#include "astro/refraction.h"
#include "control/state.h"
#include "data/arrays.h"
#include "tests/astro/fixture.h"
#include "tests/astro/tables.h"

namespace {

constexpr double kDegrees = 180 / M_PI;
constexpr double kArcmin = 60;  // arcminutes per degree
constexpr int kMoon = 9, kPluto = 8;

// The time values of a Julian date (UT) at a place, as a redraw derives
// them, and the precise frames.
void settime(double jd, double latitude, double longitude) {
  g.julday = static_cast<int32_t>(std::floor(jd + 0.5));
  g.hour = (jd + 0.5 - g.julday) * 24;
  g.minute = g.second = g.ltminusut = 0;
  g.latitude = latitude;
  g.longitude = longitude;
  g.azimuth = 0;
  g.elevation = 45;
  picturetime();
  precisesky();
}

TEST(DeltaT, FollowsThePublishedPolynomialsAtTheirEpochs) {
  // Each value is a constant term of the canon's polynomial at its centre
  // year (1 January of that year, a fraction of a month from the centre).
  constexpr double kTolerance_s = 0.5;
  struct Case {
    int year;
    double deltat_s;
  };
  const Case cases[] = {{1000, 1574.2}, {1700, 8.83}, {1800, 13.72}, {1900, -2.79},
                        {1950, 29.07},  {2000, 63.86}, {-1000, -20 + 32 * 28.2 * 28.2}};
  for (const Case& c : cases) {
    const double jd = 2451545.0 + (c.year - 2000) * 365.25;
    EXPECT_NEAR(deltat_s(jd), c.deltat_s, kTolerance_s) << c.year;
  }
}

TEST(Refraction, FollowsThePublishedTableFromTheHorizonToTheZenith) {
  // Reference: the refraction R at apparent elevation h of Bennett's
  // formula as Meeus gives it, R = cot(h + 7.31 / (h + 4.4)) arcminutes for
  // 1010 hPa and 10 C (published to 0.1': 34.5' at 0, 28.7' at 0.5, 24.3'
  // at 1, 18.2' at 2, 14.3' at 3, 9.9' at 5, 5.4' at 10, 2.7' at 20, 1.0'
  // at 45), good to 0.07' by its author's account. Above 15 degrees the
  // model turns to A tan z + B tan^3 z, which is 0.03' to 0.05' under the
  // formula from 20 to 45 degrees, hence the tolerance there.
  struct Case {
    double apparent_deg, published_arcmin, tolerance_arcmin;
  };
  const Case cases[] = {{0, 34.5, 0.2},  {0.5, 28.7, 0.2}, {1, 24.3, 0.1}, {2, 18.2, 0.1},  {3, 14.3, 0.1},
                        {5, 9.9, 0.05},  {10, 5.4, 0.05},  {15, 3.6, 0.05}, {20, 2.7, 0.05}, {30, 1.7, 0.05},
                        {45, 1.0, 0.05}, {60, 0.6, 0.05},  {80, 0.2, 0.05}};
  for (const auto [h, published, kTolerance_arcmin] : cases) {
    const double bennett = 1 / std::tan((h + 7.31 / (h + 4.4)) / kDegrees);
    EXPECT_NEAR(bennett, published, 0.06) << "the formula gives the published value at " << h;
    // The true elevation the formula puts at h, lifted by the model.
    const double e = (h - bennett / kArcmin) / kDegrees;
    double v[3] = {0, std::cos(e), std::sin(e)};
    refract(v);
    EXPECT_NEAR((std::asin(v[2]) - e) * kDegrees * kArcmin, bennett, kTolerance_arcmin) << h;
    EXPECT_NEAR(refraction_deg(e * kDegrees) * kArcmin, bennett, kTolerance_arcmin) << h;
    EXPECT_NEAR(v[0], 0, 1e-15) << "stays in its vertical plane";
  }
}

TEST(Refraction, StaysSmoothAndOrderedBelowTheHorizonAndAtTheZenith) {
  // The apparent elevation rises with the true one everywhere, with no step
  // where the models meet; under an apparent -1 degree the lift holds.
  double previous = -5 + refraction_deg(-5);
  for (double e = -4.99; e <= 90; e += 0.01) {
    const double apparent = e + refraction_deg(e);
    EXPECT_GT(apparent, previous) << e;
    EXPECT_LT(apparent - previous, 0.02) << e;
    previous = apparent;
  }
  EXPECT_DOUBLE_EQ(refraction_deg(-3), refraction_deg(-4));
  const double at_minus_one = 1 / std::tan((-1 + 7.31 / 3.4) / kDegrees);  // Bennett's R at -1 degree
  EXPECT_NEAR(refraction_deg(-3) * kArcmin, at_minus_one, 1e-6) << "held from apparent -1 degree down";
  double zenith[3] = {0, 0, 2};
  refract(zenith);
  EXPECT_DOUBLE_EQ(zenith[2], 1);
  EXPECT_LT(refraction_deg(90) * kArcmin * 60, 0.01);
}

TEST(PreciseRanges, EachBodyFallsBackOutsideTheYearsOfItsTheory) {
  loadshippedconstants();
  struct Case {
    double jd;
    bool planets, pluto, moon;
  };
  const Case cases[] = {
      {2451545.0, true, true, true},              // 2000
      {2451545.0 - 150 * 365.25, true, false, true},  // 1850: before the Pluto series
      {2451545.0 + 110 * 365.25, true, false, true},  // 2110: after it
      {2451545.0 - 1005 * 365.25, false, false, false},  // 995
      {2451545.0 + 1005 * 365.25, false, false, false},  // 3005
  };
  for (const Case& c : cases) {
    settime(c.jd, 45, 0);
    for (int k = 0; k < 10; ++k) {
      const bool expected = k == kPluto ? c.pluto : k == kMoon ? c.moon : c.planets;
      EXPECT_EQ(precisecovers(k), expected) << bodyname[k] << " at " << preciseyear();
    }
  }
  // Outside the years of the frames the matrices are the simple model's.
  settime(2451545.0 + 1005 * 365.25, 45, 0);
  const std::vector<double> precise(viewmat, viewmat + 9);
  SKYMATRICES();
  EXPECT_EQ(precise, std::vector<double>(viewmat, viewmat + 9));
}

TEST(PreciseObserved, StarsAndRefractionMoveDirectionsByTheirOwnAmountsOnly) {
  loadshippedconstants();
  settime(2451545.0, 52, 4.37);
  // Aberration: a catalogue star moves by at most v/c of the Earth at
  // perihelion (30.3 km/s: 20.8 arcseconds); the date is two days before it.
  constexpr double kLargestAberration_arcsec = 20.9;
  const Vec3f kept[2] = {starxy[0], starxy[1]};
  starxy[0] = {1, 0, 0};
  starxy[1] = {0, 0.6f, 0.8f};
  for (int s = 0; s < 2; ++s) {
    double apparent[3], mean[3];
    precisestar(s, apparent);
    stardirection(s, mean);
    EXPECT_LT(angle_deg(apparent, mean) * 3600, kLargestAberration_arcsec) << s;
    EXPECT_GT(angle_deg(apparent, mean) * 3600, 0.5) << s;
  }
  starxy[0] = kept[0];
  starxy[1] = kept[1];
  // Refraction through the frames: the elevation rises as refract says, the
  // azimuth stays.
  const double el = 10 / kDegrees, az = 123 / kDegrees;
  double local[3] = {std::sin(az) * std::cos(el), std::cos(az) * std::cos(el), std::sin(el)};
  double dir[3];
  for (int i = 0; i < 3; i++) dir[i] = horizmatrix[i] * local[0] + horizmatrix[3 + i] * local[1] + horizmatrix[6 + i] * local[2];
  preciseobserved(dir);
  double seen[3];
  rotate(horizmatrix, dir, seen);
  refract(local);
  for (int i = 0; i < 3; i++) EXPECT_NEAR(seen[i], local[i], 1e-12) << i;
}

struct Reference {
  double jd, deltat_s;
  int body;
  double dir[3];
  double distance_au;
  struct Seen {
    double ra_h, dec_deg, az_deg, el_deg;
  } seen[4];
};
void readfixture(std::vector<Reference>& rows, std::vector<Place>& places,
                 const char* path = KOSMIRAN_PRECISE_EPHEMERIS) {
  readephemeris(path, places, [&](const char* line) {
    Reference r;
    ASSERT_LE(places.size(), std::size(r.seen));
    int used = 0;
    ASSERT_EQ(std::sscanf(line, "%lf %lf %d %lf %lf %lf %lf%n", &r.jd, &r.deltat_s, &r.body, &r.dir[0], &r.dir[1],
                          &r.dir[2], &r.distance_au, &used),
              7)
        << line;
    for (size_t p = 0; p < places.size(); ++p) {
      int more = 0;
      Reference::Seen& s = r.seen[p];
      ASSERT_EQ(std::sscanf(line + used, "%lf %lf %lf %lf%n", &s.ra_h, &s.dec_deg, &s.az_deg, &s.el_deg, &more), 4)
          << line;
      used += more;
    }
    rows.push_back(r);
  });
}

enum Era { early, modern, late };
const char* const kEraName[] = {"1000..1899", "1900..2100", "2101..3000"};
Era eraof(double jd) {
  const double year = 2000 + (jd - 2451545.0) / 365.25;
  return year < 1900 ? early : year <= 2100 ? modern : late;
}

// Largest errors of one body in one era, over the places: apparent right
// ascension and declination of date (angle, arcminutes), azimuth and
// elevation (angle, arcminutes), distance (relative).
struct Errors {
  double radec_arcmin, azel_arcmin, distance_rel;
};

// The promise: a minute of arc in 1900..2100, five elsewhere in the ranges.
double promise_arcmin(int, int era) { return era == modern ? 1 : 5; }

// The bounds: the largest errors measured against the fixture, raised by a
// fifth and rounded up (share/notes/precise.md has the measured table).
// Zeros mark an era that the body's theory does not cover. The fixture's
// own planets are truncated series too: over 1960..2050 they stand 0.15'
// (Mercury) to 0.36' (Saturn) from JPL's DE405, where the model's are
// within 0.06' (the test below), so for the planets these bounds measure
// the fixture as much as the model.
constexpr Errors kBound[10][3] = {
    // 1000..1899               1900..2100                2101..3000
    {{0.97, 0.97, 2.7e-04}, {0.17, 0.17, 7.1e-05}, {0.42, 0.43, 1.1e-04}},  // Mercury
    {{1.1, 1.1, 1.2e-04}, {0.23, 0.22, 1.8e-04}, {0.56, 0.56, 2.8e-04}},  // Venus
    {{0.35, 0.35, 5.7e-05}, {0.027, 0.035, 6.5e-05}, {0.39, 0.39, 6.3e-05}},  // Sun
    {{0.89, 0.89, 1.2e-04}, {0.12, 0.11, 1.2e-04}, {0.8, 0.8, 3.2e-05}},  // Mars
    {{0.45, 0.45, 2.1e-04}, {0.16, 0.16, 4.6e-05}, {0.7, 0.7, 1.8e-04}},  // Jupiter
    {{1.4, 1.4, 1.6e-04}, {0.39, 0.4, 5.2e-05}, {1.2, 1.2, 1.2e-04}},  // Saturn
    {{0.27, 0.28, 9.3e-05}, {0.33, 0.33, 5.2e-05}, {0.37, 0.38, 7.5e-05}},  // Uranus
    {{0.42, 0.42, 1.2e-04}, {0.37, 0.37, 5.3e-05}, {0.42, 0.42, 4.8e-05}},  // Neptune
    {{0, 0, 0}, {0.22, 0.23, 4.7e-05}, {0, 0, 0}},  // Pluto
    {{3.6, 3.6, 6.2e-05}, {0.15, 0.16, 5.1e-05}, {2.7, 2.7, 5.3e-05}},  // Moon
};

TEST(PreciseAccuracy, EveryBodyStaysWithinItsMeasuredBoundsPerEraWhereItsTheoryCovers) {
  loadshippedconstants();
  std::vector<Reference> rows;
  std::vector<Place> places;
  readfixture(rows, places);
  ASSERT_EQ(places.size(), 4u);
  ASSERT_FALSE(rows.empty());

  constexpr double kDeltaTTolerance_s = 1.0;  // the two decimal-year conventions
  Errors worst[10][3] = {};
  int compared[10][3] = {};
  for (const Reference& r : rows) {
    const Era era = eraof(r.jd);
    Errors& w = worst[r.body][era];
    EXPECT_NEAR(deltat_s(r.jd), r.deltat_s, kDeltaTTolerance_s) << r.jd;
    for (size_t p = 0; p < places.size(); ++p) {
      settime(r.jd, places[p].latitude, places[p].longitude);
      if (!precisecovers(r.body)) continue;
      ++compared[r.body][era];
      double dir[3];
      const double distance_au = precisebody(r.body, dir);
      const Reference::Seen& s = r.seen[p];

      double q[3];
      rotate(precmat, dir, q);
      const double ra = s.ra_h * 15 / kDegrees, dec = s.dec_deg / kDegrees;
      const double radec[3] = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
      w.radec_arcmin = std::max(w.radec_arcmin, angle_deg(q, radec) * kArcmin);

      double local[3];
      rotate(horizmatrix, dir, local);
      const double az = s.az_deg / kDegrees, el = s.el_deg / kDegrees;
      const double azel[3] = {std::sin(az) * std::cos(el), std::cos(az) * std::cos(el), std::sin(el)};
      w.azel_arcmin = std::max(w.azel_arcmin, angle_deg(local, azel) * kArcmin);

      const double geocentric_au =
          r.body == kMoon ? precisemoondistance() * 6378.137 / 149597870.7 : distance_au;
      w.distance_rel = std::max(w.distance_rel, std::fabs(geocentric_au / r.distance_au - 1));
    }
  }
  for (int body = 0; body < 10; body++)
    for (int era = 0; era < 3; era++) {
      const Errors& m = worst[body][era];
      const Errors& b = kBound[body][era];
      const std::string what = std::string(bodyname[body]) + " " + kEraName[era];
      EXPECT_LE(m.radec_arcmin, b.radec_arcmin) << what << " RA/DEC of date, arcmin";
      EXPECT_LE(m.azel_arcmin, b.azel_arcmin) << what << " azimuth/elevation, arcmin";
      EXPECT_LE(m.distance_rel, b.distance_rel) << what << " distance, relative";
      EXPECT_LE(b.radec_arcmin, promise_arcmin(body, era)) << what;
      EXPECT_LE(b.azel_arcmin, promise_arcmin(body, era)) << what;
      EXPECT_EQ(compared[body][era] > 0, b.radec_arcmin > 0) << what << " covered";
    }
}

// Against JPL's DE405 (the committed fixture ephemeris-jpl.txt made by
// tools/jpl from Debian's table of it, reduced with skyfield), 1960..2050:
// every body well within a minute of arc, of date and in the observer's sky, and
// where it stands more than a degree up also as seen through the air, the
// reference lifted by Bennett's refraction (as Meeus gives it).
TEST(PreciseAccuracy, EveryBodyIsWithinAMinuteOfTheJplEphemerisFrom1960To2050) {
  loadshippedconstants();
  std::vector<Reference> rows;
  std::vector<Place> places;
  readfixture(rows, places, KOSMIRAN_JPL_EPHEMERIS);
  ASSERT_EQ(places.size(), 4u);
  ASSERT_GT(rows.size(), 1000u);
  // The promise is a minute; the bound holds the measured 0.15' (the Moon,
  // seen through the air) with a little room, so that a lost term shows.
  constexpr double kBound_arcmin = 0.2, kLowest_deg = 1;
  struct Worst {
    double radec, azel, observed;
    int observed_count;
  } worst[10] = {};
  for (const Reference& r : rows) {
    for (size_t p = 0; p < places.size(); ++p) {
      settime(r.jd, places[p].latitude, places[p].longitude);
      ASSERT_TRUE(precisecovers(r.body)) << bodyname[r.body] << " " << r.jd;
      double dir[3], q[3], local[3];
      precisebody(r.body, dir);
      const Reference::Seen& s = r.seen[p];
      rotate(precmat, dir, q);
      const double ra = s.ra_h * 15 / kDegrees, dec = s.dec_deg / kDegrees;
      const double radec[3] = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
      rotate(horizmatrix, dir, local);
      const double az = s.az_deg / kDegrees, el = s.el_deg / kDegrees;
      const double azel[3] = {std::sin(az) * std::cos(el), std::cos(az) * std::cos(el), std::sin(el)};
      Worst& w = worst[r.body];
      w.radec = std::max(w.radec, angle_deg(q, radec) * kArcmin);
      w.azel = std::max(w.azel, angle_deg(local, azel) * kArcmin);
      // Seen through the air: Bennett's refraction from the apparent
      // elevation, found by iterating on the true one.
      double seen_el = s.el_deg;
      for (int i = 0; i < 10; ++i) seen_el = s.el_deg + 1 / std::tan((seen_el + 7.31 / (seen_el + 4.4)) / kDegrees) / kArcmin;
      if (seen_el < kLowest_deg) continue;
      const double se = seen_el / kDegrees;
      const double seen[3] = {std::sin(az) * std::cos(se), std::cos(az) * std::cos(se), std::sin(se)};
      preciseobserved(dir);
      rotate(horizmatrix, dir, local);
      w.observed = std::max(w.observed, angle_deg(local, seen) * kArcmin);
      ++w.observed_count;
    }
  }
  for (int body = 0; body < 10; ++body) {
    const Worst& w = worst[body];
    std::printf("%-8s RA/DEC %.3f'  az/el %.3f'  seen above 1 degree %.3f' (%d)\n", bodyname[body], w.radec, w.azel,
                w.observed, w.observed_count);
    EXPECT_LT(w.radec, kBound_arcmin) << bodyname[body] << " RA/DEC of date";
    EXPECT_LT(w.azel, kBound_arcmin) << bodyname[body] << " azimuth/elevation";
    EXPECT_LT(w.observed, kBound_arcmin) << bodyname[body] << " through the air";
    EXPECT_GT(w.observed_count, 50) << bodyname[body];
  }
}

}  // namespace
