// The almanac's rise, transit and set: a published worked example, days
// with a known answer (polar day and night, no moonrise, circumpolar
// stars), and astronomy-engine's own searches over a seeded table of
// places and days (the committed fixture almanac.txt made by tools/ephemeris).
#include "astro/almanac.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/ephemeris.h"
#include "astro/frames.h"
#include "control/state.h"
#include "data/arrays.h"
#include "shot/almanac.h"
#include "tests/astro/tables.h"

namespace {

constexpr double kMinute = 1.0 / 1440, kSecond = kMinute / 60;
using namespace body;

// Julian date (UT) of 0h of a date, plus hours.
double julian(int year, int month, int day, double hours = 0) { return DAYNUMBER(year, month, day) - 0.5 + hours / 24; }

struct Place {
  double latitude, longitude;
};
constexpr Place kBoston{42.3333, -71.0833}, kTromso{69.6492, 18.9553}, kSydney{-33.8688, 151.2093};

TEST(Almanac, GivesMeeussRisingTransitAndSettingOfVenusAtBoston) {
  // Meeus, Astronomical Algorithms (2nd ed.), example 15.a: Venus on
  // 1988 March 20 (UT) at Boston, 42 20' N, 71 05' W: rising 12h25m,
  // transit 19h41m, setting 2h55m UT, to the minute.
  loadshippedconstants();
  const double start = julian(1988, 3, 20);
  const AlmanacDay day = almanacday({venus, -1}, start, kBoston.latitude, kBoston.longitude);
  ASSERT_TRUE(day.horizon.rise && day.transit && day.horizon.set);
  EXPECT_NEAR(*day.horizon.rise, start + 12.0 / 24 + 25 * kMinute, kMinute);
  EXPECT_NEAR(*day.transit, start + 19.0 / 24 + 41 * kMinute, kMinute);
  EXPECT_NEAR(*day.horizon.set, start + 2.0 / 24 + 55 * kMinute, kMinute);
}

TEST(Almanac, SaysWhereTheSunOrTheMoonNeitherRisesNorSets) {
  loadshippedconstants();
  struct Case {
    const char* what;
    int body;
    Place place;
    int year, month, day;
    double utc_offset_h;
    bool rises, sets, always_above, always_below;
  };
  const Case cases[] = {
      // Tromso, 69.6 N: the midnight Sun at midsummer, the polar night at midwinter.
      {"polar day", sun, kTromso, 2024, 6, 21, 2, false, false, true, false},
      {"polar night", sun, kTromso, 2024, 12, 21, 1, false, false, false, true},
      // Boston (EST) 2024 February 2: the Moon rose at 23:57 the evening
      // before and rises next at 01:03 on the 3rd (astronomy-engine finds no
      // rise that day either); it still sets.
      {"no moonrise", moon, kBoston, 2024, 2, 2, -5, false, true, false, false},
      {"an ordinary day", sun, kSydney, 2024, 2, 2, 11, true, true, false, false},
  };
  for (const Case& c : cases) {
    const double start = julian(c.year, c.month, c.day, -c.utc_offset_h);
    const AlmanacDay day = almanacday({c.body, -1}, start, c.place.latitude, c.place.longitude);
    EXPECT_EQ(day.horizon.rise.has_value(), c.rises) << c.what;
    EXPECT_EQ(day.horizon.set.has_value(), c.sets) << c.what;
    EXPECT_EQ(day.horizon.always_above, c.always_above) << c.what;
    EXPECT_EQ(day.horizon.always_below, c.always_below) << c.what;
    EXPECT_TRUE(day.transit.has_value()) << c.what << ": the Sun and the Moon cross the meridian every day";
  }
  // The midwinter Sun at Tromso stays under the horizon but climbs out of
  // the civil darkness: 90 - 69.65 - 23.44 = -3.1 degrees at noon.
  const double midwinter = julian(2024, 12, 21, -1);
  const AlmanacDay noon = almanacday({sun, -1}, midwinter, kTromso.latitude, kTromso.longitude);
  const Crossings& civil = noon.twilights[0];
  EXPECT_TRUE(civil.rise && civil.set && *civil.rise < *civil.set);
  // Refraction lifts it by the 50' it is held at below an apparent -1 degree.
  EXPECT_NEAR(noon.transit_altitude_deg, 90 - 69.6492 - 23.4367 + 50 / 60.0, 0.05);
  // At midsummer even the astronomical twilight never ends.
  EXPECT_TRUE(almanacday({sun, -1}, julian(2024, 6, 21, -2), kTromso.latitude, kTromso.longitude)
                  .twilights[2]
                  .always_above);
}

TEST(Almanac, KeepsACircumpolarStarUpAndAStarOfTheOtherPoleDown) {
  // Polaris (J2000 2h31m49s, +89 15' 51") never sets at Tromso and never
  // rises at Sydney; at its upper transit at Tromso it stands at the
  // latitude plus its distance from the pole, lifted by refraction.
  loadshippedconstants();
  const Vec3f kept = starxy[0], keptmotion = starvel[0];
  const double ra = (2 + 31 / 60.0 + 49 / 3600.0) * 15 * M_PI / 180, dec = (89 + 15 / 60.0 + 51 / 3600.0) * M_PI / 180;
  starxy[0] = {static_cast<float>(std::cos(dec) * std::cos(ra)), static_cast<float>(std::cos(dec) * std::sin(ra)),
               static_cast<float>(std::sin(dec))};
  starvel[0] = {0, 0, 0};
  const double start = julian(2024, 3, 1);
  const AlmanacDay north = almanacday({-1, 0}, start, kTromso.latitude, kTromso.longitude);
  const AlmanacDay south = almanacday({-1, 0}, start, kSydney.latitude, kSydney.longitude);
  starxy[0] = kept;
  starvel[0] = keptmotion;
  EXPECT_TRUE(north.horizon.always_above && !north.horizon.rise && !north.horizon.set);
  EXPECT_TRUE(south.horizon.always_below && !south.horizon.rise && !south.horizon.set);
  ASSERT_TRUE(north.transit);
  // Precession since 2000 has moved it about 0.1 degree closer to the pole.
  EXPECT_NEAR(north.transit_altitude_deg, 69.6492 + 90 - 89.2642, 0.15);
}

// The fixture's days, each event compared: within 30 seconds of
// astronomy-engine's time, and none where it finds none.
TEST(Almanac, AgreesWithAnIndependentSearchOverASeededTableOfPlacesAndDays) {
  loadshippedconstants();
  constexpr double kTolerance = 30 * kSecond;
  FILE* f = std::fopen(KOSMIRAN_ALMANAC_FIXTURE, "r");
  ASSERT_NE(f, nullptr) << KOSMIRAN_ALMANAC_FIXTURE;
  char line[256];
  double start = 0, latitude = 0, longitude = 0, worst = 0;
  int compared = 0;
  std::vector<AlmanacDay> days;
  while (std::fgets(line, sizeof line, f)) {
    if (line[0] == '#') continue;
    if (std::sscanf(line, "day %lf %lf %lf", &start, &latitude, &longitude) == 3) {
      std::vector<AlmanacTarget> bodies;
      for (int k = 0; k < count; ++k) bodies.push_back({k, -1});
      days = almanacdays(bodies, start, latitude, longitude);
      continue;
    }
    int n = 0;
    char kind[16], value[32];
    ASSERT_EQ(std::sscanf(line, "%d %15s %31s", &n, kind, value), 3) << line;
    ASSERT_TRUE(n >= 0 && n < count && !days.empty()) << line;
    const AlmanacDay& day = days[n];
    const Crossings* twilights = days[sun].twilights;
    const std::string k(kind);
    std::optional<double> ours;
    if (k == "rise") ours = day.horizon.rise;
    else if (k == "set") ours = day.horizon.set;
    else if (k == "transit") ours = day.transit;
    else if (k.rfind("dawn", 0) == 0) ours = twilights[std::stoi(k.substr(4)) / 6 - 1].rise;
    else if (k.rfind("dusk", 0) == 0) ours = twilights[std::stoi(k.substr(4)) / 6 - 1].set;
    else FAIL() << line;
    const std::string where = std::to_string(start) + " " + std::to_string(latitude) + " body " + std::to_string(n) + " " + k;
    if (std::strcmp(value, "none") == 0) {
      EXPECT_FALSE(ours) << where;
      continue;
    }
    ASSERT_TRUE(ours) << where;
    const double difference = std::fabs(*ours - std::atof(value));
    EXPECT_LT(difference, kTolerance) << where << ": " << difference / kSecond << " s";
    worst = std::max(worst, difference);
    ++compared;
  }
  std::fclose(f);
  EXPECT_GT(compared, 1000) << "the fixture was read";
  std::printf("largest difference: %.1f s over %d events\n", worst / kSecond, compared);
}

TEST(Almanac, LeavesTheProgramsInstantPlaceAndFramesAsTheyWere) {
  // The page asks for the almanac of the sky on its screen while the
  // program runs: nothing it draws next may move.
  loadshippedconstants();
  g.year = 2024;
  g.month = 3;
  g.day = 20;
  g.hour = 21;
  g.minute = 30;
  g.second = 0;
  g.ltminusut = 1;
  g.latitude = 48.2;
  g.longitude = 16.37;
  g.azimuth = 250;
  g.elevation = 20;
  g.julday = DAYNUMBER(g.year, g.month, g.day);
  for (const int16_t precise : {0, 1}) {
    g.precise = precise;
    picturetime();
    skyframes();
    const double julday = g.julday, uthours = g.uthours, tcent = g.tcent, lst = g.lsthours;
    const std::vector<double> frames[] = {{viewmat, viewmat + 9}, {horizmatrix, horizmatrix + 9}, {precmat, precmat + 9}};
    std::string text, error;
    ASSERT_TRUE(shot::almanac_text("", true, text, error)) << error;
    EXPECT_NE(text.find("\"name\": \"Saturn\""), std::string::npos) << text;
    EXPECT_EQ(g.julday, julday);
    EXPECT_EQ(g.uthours, uthours);
    EXPECT_EQ(g.tcent, tcent);
    EXPECT_EQ(g.lsthours, lst);
    EXPECT_EQ(g.latitude, 48.2);
    EXPECT_EQ(frames[0], std::vector<double>(viewmat, viewmat + 9)) << "precise " << precise;
    EXPECT_EQ(frames[1], std::vector<double>(horizmatrix, horizmatrix + 9)) << "precise " << precise;
    EXPECT_EQ(frames[2], std::vector<double>(precmat, precmat + 9)) << "precise " << precise;
  }
  g.precise = 0;
}

}  // namespace
