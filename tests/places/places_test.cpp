// Places and time zones with known answers: the offsets of the zone
// database in both hemispheres, half and quarter hours, before 1970 and
// before any rule; the skipped and the repeated hour; names with and without
// accents, narrowed by country or region; coordinates as people write them;
// the present moment from a clock the test sets.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "places/coordinates.h"
#include "places/fold.h"
#include "places/gazetteer.h"
#include "places/observing.h"
#include "tests/frontend/run_program.h"

namespace {

using places::LocalDate;
using places::LocalTime;

// The gazetteer is a function-local static, so the file is read on the first call and later calls
// share the same object. It lives until the program ends, which keeps the pointer that sources()
// hands out valid in each test.
const places::Gazetteer& shipped() {
  static places::Gazetteer g;
  // A static initialised by a lambda runs its body once. The loader's error text is therefore
  // reported only in the test that happens to call first.
  static const bool loaded = [] {
    std::string error;
    // KOSMIRAN_SHARE has to be defined as a string literal, because it is joined to the file name
    // by literal concatenation.
    const bool ok = g.load(KOSMIRAN_SHARE "/places.txt", error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }();
  // Checked on each call, outside the one-time lambda: after a failed load, later tests that come
  // here fail too instead of working silently on an unloaded gazetteer.
  EXPECT_TRUE(loaded);
  return g;
}

// 2021-07-01 12:00:00 UT.
constexpr std::time_t kSetClock = 1625140800;

// Builds the two callables that settle() draws on, one for the gazetteer and one for the present
// moment. The gazetteer callable leaves its error string untouched, since shipped() reports a
// failed load itself. The fixed clock makes the results independent of the day the tests run.
places::Sources sources() {
  return {[](std::string&) { return &shipped(); }, [] { return kSetClock; }};
}

// The settings the wishes start from: the shipped winter evening in Vienna.
places::Observation vienna_evening() { return {{2026, 1, 15}, {21, 0, 0}, 48.2317, 16.3383, 1}; }

// One wish and what settle() must make of it. The offset and the coordinates are compared as
// numbers, while the message is only searched for a fragment, so a case spells out just the words
// that matter to it.
struct Known {
  const char* what;
  places::Wish wish;
  double hours;          // LT - UT that results
  double latitude_deg;   // the place that results (the starting one when not moved)
  double longitude_deg;
  std::string said;      // a part of the line that says it
};

// Each case starts again from the Vienna evening, so whatever a wish leaves open must come out
// with that observation's value, and no case depends on the one before it.
TEST(Settle, GivesTheOffsetsOfTheZoneDatabaseAndSaysWhatWasTaken) {
  auto at = [](const char* place, LocalDate d, LocalTime t) {
    places::Wish w;
    w.place = place;
    w.date = d;
    w.time = t;
    return w;
  };
  // Sets neither place nor time: the expected result keeps the starting coordinates and the
  // 21:00:00 of the saved evening, and only the date and the offset change.
  places::Wish zone_only;
  zone_only.zone = "America/St_Johns";
  zone_only.date = LocalDate{2021, 7, 1};
  // Carries both a place and an offset. The coordinates must become Kathmandu's, yet the offset
  // must be -3.5 and not the +5:45 of its zone.
  places::Wish fixed = at("Kathmandu", {2021, 7, 1}, {21, 0, 0});
  fixed.utc_offset_h = -3.5;
  // Offsets are written as the sums they come from. Amsterdam's 19 min 32 s is 1172 / 3600 =
  // 0.3256 h. Local mean time is longitude / 15, so Vienna's 16.3721 gives 1.09147 h, which the
  // message shows in whole seconds as +1:05:29.
  const Known cases[] = {
      {"the repeated hour takes the first, summer time", at("Vienna", {2021, 10, 31}, {2, 30, 0}), 2, 48.2085,
       16.3721, "CEST; 02:30:00 comes twice that day: the first is taken"},
      {"the hour after it once", at("Vienna", {2021, 10, 31}, {3, 30, 0}), 1, 48.2085, 16.3721, "(CET)"},
      {"Sydney in January, summer", at("Sydney", {2021, 1, 15}, {21, 0, 0}), 11, -33.8678, 151.2073,
       "Sydney, New South Wales, Australia (4,627,345 people, the largest of 2 so named)"},
      {"Sydney in July, winter", at("Sydney", {2021, 7, 15}, {21, 0, 0}), 10, -33.8678, 151.2073, "(AEST)"},
      {"half an hour", at("Kolkata", {2021, 7, 15}, {21, 0, 0}), 5.5, 22.5626, 88.363, "LT - UT +5:30 (IST)"},
      {"a quarter hour", at("Kathmandu", {2021, 7, 15}, {21, 0, 0}), 5.75, 27.7017, 85.3206, "LT - UT +5:45"},
      {"Amsterdam's own time of 1935", at("Amsterdam", {1935, 1, 15}, {21, 0, 0}), (19 * 60 + 32) / 3600.0, 52.374,
       4.8897, "LT - UT +0:19:32 (AMT)"},
      {"local mean time of the place before the first rule", at("Vienna", {1800, 1, 15}, {21, 0, 0}),
       16.3721 / 15, 48.2085, 16.3721, "LT - UT +1:05:29, local mean time at 16.3721E (before the zone's first rule)"},
      {"before Christ, too", at("Vienna", {-500, 3, 21}, {21, 0, 0}), 16.3721 / 15, 48.2085, 16.3721,
       "-500-03-21 21:00:00"},
      {"Madras in the United States, not Chennai", at("Madras, US", {2017, 8, 21}, {10, 20, 0}), -7, 44.6335,
       -121.1295, "Madras, Oregon, United States (6,662 people)"},
      {"Chennai itself", at("Chennai", {2017, 8, 21}, {10, 20, 0}), 5.5, 13.0878, 80.2785, "Tamil Nadu, India"},
      {"a region narrows", at("springfield, illinois", {2021, 7, 1}, {12, 0, 0}), -5, 39.8017, -89.6437,
       "Springfield, Illinois, United States (116,565 people)"},
      {"the largest of a name wins and says so", at("Springfield", {2021, 7, 1}, {12, 0, 0}), -5, 37.2153, -93.2982,
       "Springfield, Missouri, United States (166,810 people, the largest of "},
      {"a name without its accent", at("Zurich", {2021, 7, 1}, {12, 0, 0}), 2, 47.3667, 8.55, "Zürich, Zurich, Switzerland"},
      {"a country's name narrows", at("Paris, France", {2021, 1, 1}, {12, 0, 0}), 1, 48.8534, 2.3488,
       "Europe/Paris"},
      {"coordinates take the zone of the nearest place", at("33°52'S 151°12'E", {2021, 1, 15}, {21, 0, 0}), 11,
       -(33 + 52 / 60.0), 151.2, "33.8667S 151.2000E (near "},
      {"coordinates far from any place keep the offset and say so", at("0,-150", {2021, 1, 15}, {21, 0, 0}), 1, 0,
       -150, "LT - UT +1 as before (no time zone known there: give --tz or --utc-offset)"},
      {"a zone alone keeps the place", zone_only, -2.5, 48.2317, 16.3383, "America/St_Johns; 2021-07-01 21:00:00"},
      {"a fixed offset wins over the place's zone", fixed, -3.5, 27.7017, 85.3206, "2021-07-01 21:00:00; LT - UT -3:30"},
  };
  for (const Known& c : cases) {
    SCOPED_TRACE(c.what);
    // settle() takes the observation as its starting point and writes the result into the same
    // object, so a new copy is needed for each case.
    places::Observation seen = vienna_evening();
    std::string said, error;
    ASSERT_TRUE(places::settle(c.wish, sources(), seen, said, error)) << error;
    // The tolerance is tight enough to tell an exact offset from a rounded one: Vienna's mean time
    // is 3929.304 s, and cutting it to 3929 s would be off by about 8e-5 h.
    EXPECT_NEAR(seen.utc_offset_h, c.hours, 1e-9);
    // A ten-thousandth of a degree, in keeping with the four decimals the table gives for most
    // places.
    EXPECT_NEAR(seen.latitude_deg, c.latitude_deg, 1e-4);
    EXPECT_NEAR(seen.longitude_deg, c.longitude_deg, 1e-4);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), std::string::npos);
  }
}

// All expected times follow from the one set moment, 12:00 UT on 1 July 2021: +10 gives 22:00 in
// Sydney, -7 gives 05:00 in Los Angeles, and +5:30 gives 17:30.
TEST(Settle, NowIsTheSetClockOnTheClocksOfThePlaceTheZoneOrTheOffset) {
  struct Now {
    const char* what;
    places::Wish wish;
    LocalDate date;
    LocalTime time;
    double hours;
  };
  // The flags for today and now are separate, so a case can take the date from the clock and the
  // time from elsewhere, or the other way round.
  auto wish = [](const char* place, const char* zone, std::optional<double> offset, bool today, bool now) {
    places::Wish w;
    w.place = place;
    w.zone = zone;
    w.utc_offset_h = offset;
    w.date_today = today;
    w.time_now = now;
    return w;
  };
  // Only the date comes from the clock here; the explicit nine o'clock must stand and not be
  // replaced by Sydney's 22:00.
  places::Wish today_at_nine = wish("Sydney", "", std::nullopt, true, false);
  today_at_nine.time = LocalTime{9, 0, 0};
  // In the last case only the time is taken from the clock: 12:00 UT is 21:00 in Tokyo, while the
  // date stays the saved 15 January 2026.
  const Now cases[] = {
      {"Sydney's clocks", wish("Sydney", "", std::nullopt, true, true), {2021, 7, 1}, {22, 0, 0}, 10},
      {"a zone over the place's", wish("Sydney", "America/Los_Angeles", std::nullopt, true, true), {2021, 7, 1},
       {5, 0, 0}, -7},
      {"a fixed offset", wish("", "", 5.5, true, true), {2021, 7, 1}, {17, 30, 0}, 5.5},
      {"today at a time of its own", today_at_nine, {2021, 7, 1}, {9, 0, 0}, 10},
      {"the time now on the saved date", wish("", "Asia/Tokyo", std::nullopt, false, true), {2026, 1, 15},
       {21, 0, 0}, 9},
  };
  for (const Now& c : cases) {
    SCOPED_TRACE(c.what);
    places::Observation seen = vienna_evening();
    std::string said, error;
    ASSERT_TRUE(places::settle(c.wish, sources(), seen, said, error)) << error;
    EXPECT_EQ(places::date_text(seen.date), places::date_text(c.date));
    // Comparing the three parts as one vector makes a failure print the whole time and not just
    // the part that differs.
    EXPECT_EQ(std::vector<int>({seen.time.hour, seen.time.minute, seen.time.second}),
              std::vector<int>({c.time.hour, c.time.minute, c.time.second}));
    EXPECT_NEAR(seen.utc_offset_h, c.hours, 1e-9);
  }
}

TEST(Settle, RefusesInOneLineNamingWhatWasWrongAndChangesNothing) {
  // The line is the beginning of the expected message, not always all of it: the one for "Madras,
  // FR" stops after the first suggestion.
  struct Refused {
    places::Wish wish;
    std::string line;
  };
  auto wish = [](const char* place, const char* zone, std::optional<LocalDate> date, std::optional<LocalTime> time) {
    places::Wish w;
    w.place = place;
    w.zone = zone;
    w.date = date;
    w.time = time;
    return w;
  };
  // The first two cases fall into the hour skipped in spring, once in each hemisphere. In Vienna
  // the clocks go from 02:00 at +1 straight to 03:00 at +2, so 02:30 has no UT moment to stand
  // for. The others name places, coordinates or zones that cannot be resolved.
  const Refused cases[] = {
      {wish("Vienna", "", LocalDate{2021, 3, 28}, LocalTime{2, 30, 0}),
       "2021-03-28 02:30:00 does not exist in Europe/Vienna: the clocks go from LT - UT +1 to +2 and skip it"},
      {wish("", "Australia/Sydney", LocalDate{2021, 10, 3}, LocalTime{2, 15, 0}),
       "2021-10-03 02:15:00 does not exist in Australia/Sydney: the clocks go from LT - UT +10 to +11 and skip it"},
      {wish("Viena", "", std::nullopt, std::nullopt),
       "no place \"Viena\" (nearest: Vienna, AT; Viana, BR; Siena, IT; Vienna, US; Varna, BG)"},
      {wish("Madras, FR", "", std::nullopt, std::nullopt), "no place \"Madras, FR\" (nearest: Madras, US; "},
      {wish("91N 10E", "", std::nullopt, std::nullopt),
       "\"91N 10E\" is no place: coordinates are written 48.2,16.37 or 48.2N 16.37E or 33°52'S 151°12'E"},
      {wish("", "Europe/Viena", std::nullopt, std::nullopt), "no time zone \"Europe/Viena\" (did you mean Europe/Vienna?)"},
      {wish("", "../../etc/passwd", std::nullopt, std::nullopt), "no time zone \"../../etc/passwd\""},
      {wish("", "Nowhere", std::nullopt, std::nullopt), "no time zone \"Nowhere\""},
  };
  for (const Refused& c : cases) {
    places::Observation seen = vienna_evening();
    std::string said, error;
    EXPECT_FALSE(places::settle(c.wish, sources(), seen, said, error)) << c.line;
    // substr() clips at the end of the string, so a message shorter than the expected line gives a
    // plain mismatch and no exception.
    EXPECT_EQ(error.substr(0, c.line.size()), c.line);
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

// An empty optional marks a text that must be refused; otherwise it holds the position in signed
// degrees, north and east positive.
TEST(Coordinates, ReadTheFormsPeopleWriteAndRefuseTheRest) {
  struct Case {
    const char* text;
    std::optional<places::Coordinates> at;
  };
  // Letters decide both sign and order, so "16.37E 48.2N" reads the same as latitude first.
  // Minutes and seconds are added as fractions: 33° 52′ 30″ S is -(33 + 52.5 / 60) = -33.875.
  // Refused are one number alone, two latitudes, a letter on just one number, a minus sign
  // together with a letter, 60 minutes, and values beyond 90 or 180 degrees.
  const Case cases[] = {
      {"48.2,16.37", places::Coordinates{48.2, 16.37}},
      {"-33.87, 151.21", places::Coordinates{-33.87, 151.21}},
      {"48.2 16.37", places::Coordinates{48.2, 16.37}},
      {"48.2N 16.37E", places::Coordinates{48.2, 16.37}},
      {"48.2n,16.37w", places::Coordinates{48.2, -16.37}},
      {"16.37E 48.2N", places::Coordinates{48.2, 16.37}},
      {"33°52'S 151°12'E", places::Coordinates{-(33 + 52 / 60.0), 151.2}},
      {"33° 52′ 30″ S, 151d12'E", places::Coordinates{-(33 + 52.5 / 60.0), 151.2}},
      {"40°26'46\"N 79°58'56\"W", places::Coordinates{40 + 26 / 60.0 + 46 / 3600.0, -(79 + 58 / 60.0 + 56 / 3600.0)}},
      {"48.2", std::nullopt},
      {"48.216.37", std::nullopt},
      {"48.2N 16.37N", std::nullopt},
      {"48.2N 16.37", std::nullopt},
      {"-48.2S 16.37E", std::nullopt},
      {"91,0", std::nullopt},
      {"0,181", std::nullopt},
      {"33°60'S 151°E", std::nullopt},
      {"48.2,16.37,5", std::nullopt},
      {"Vienna", std::nullopt},
  };
  for (const Case& c : cases) {
    places::Coordinates at{};
    EXPECT_EQ(places::parse_coordinates(c.text, at), c.at.has_value()) << c.text;
    // A refused text has no position to compare, and reading the empty optional below would be
    // undefined.
    if (!c.at) continue;
    EXPECT_NEAR(at.latitude_deg, c.at->latitude_deg, 1e-9) << c.text;
    EXPECT_NEAR(at.longitude_deg, c.at->longitude_deg, 1e-9) << c.text;
  }
}

TEST(FoldName, ComparesWithoutCaseAccentsAndMarksKeepingOtherScripts) {
  // The literal with the broken byte is split in two because b is a hex digit: written as one, the
  // escape would swallow it and no longer fit in a char.
  const std::pair<const char*, const char*> cases[] = {
      {"Zürich", "zurich"},
      {"  São   Paulo ", "sao paulo"},
      {"Straße", "strasse"},
      {"Łódź", "lodz"},
      {"Ærøskøbing", "aeroskobing"},
      {"İstanbul", "istanbul"},
      {"Thành phố Hồ Chí Minh", "thanh pho ho chi minh"},
      {"Ra’s al Khaymah", "ra's al khaymah"},
      {"Zu\xCC\x88rich", "zurich"},  // u and a combining diaeresis
      {"Москва", "Москва"},
      {"a\xFF" "b", "a\xFF" "b"},  // a broken byte stays itself
  };
  for (const auto& [text, folded] : cases) EXPECT_EQ(places::fold_name(text), folded) << text;
}

// Each bad file is written over the last under the same name, and the full message is compared,
// path included, so the line number has to be exact.
TEST(Gazetteer, NamesTheLineOfAFileItCannotRead) {
  const std::string dir = test_directory();
  struct Bad {
    const char* text;
    std::string error;
  };
  // Lines count from 1, and section headings and comments count as well. The last file has no
  // faulty line of its own: that it lists no places shows only at its end, so its last line, 3, is
  // named.
  const Bad cases[] = {
      {"Vienna\tAT\t09\t48.2\t16.3\t0\t1\n", "line 1: a line before the first section"},
      {"%zones\nEurope/Vienna\n%places\nVienna\tAT\t09\t48.2\t16.3\t1\t5\n", "line 4: not a place"},
      {"%zones\nEurope/Vienna\n%places\nVienna\tAT\t09\tnorth\t16.3\t0\t5\n", "line 4: not a place"},
      {"%zones\nEurope/Vienna\n%countries\nAT\n", "line 4: not a line of section countries"},
      {"#only comments\n%zones\nUTC\n", "line 3: no places"},
  };
  for (const Bad& c : cases) {
    write_file(dir + "/places.txt", c.text);
    // A new gazetteer for each file, so that nothing read from an earlier one can affect the
    // result.
    places::Gazetteer g;
    std::string error;
    EXPECT_FALSE(g.load(dir + "/places.txt", error)) << c.text;
    EXPECT_EQ(error, dir + "/places.txt " + c.error);
  }
  // A file that cannot be opened has no line to name, so its message takes another form, with the
  // path at the end.
  places::Gazetteer g;
  std::string error;
  EXPECT_FALSE(g.load(dir + "/missing.txt", error));
  EXPECT_EQ(error, "cannot read the places file " + dir + "/missing.txt");
}

}  // namespace
