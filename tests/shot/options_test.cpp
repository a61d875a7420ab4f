// The command line of kosmiran-shot read in process: what each option puts
// into the request, the one line of every refusal, the names of the frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shot/options.h"

namespace {

using shot::OutputKind;
using shot::ParseResult;
using shot::ShotRequest;
using shot::TimeStep;

// Feeds word lists to the command line parsers of kosmiran-shot and kosmiran-settings and compares
// the filled request, or the exact error text, with what is expected. No program is started and no
// picture made. The helper puts the program's name in front, as main would receive it, and hands
// over the result, the request and the error. Nearly all cases use a fresh ShotRequest, so that a
// value left by an earlier parse can't hide a missing one. Accepted and refused values are chosen
// in pairs on either side of a limit, so a changed limit shows up in one table or the other.
ParseResult parse(std::vector<std::string> words, ShotRequest& request, std::string& error) {
  words.insert(words.begin(), "kosmiran-shot");
  std::vector<const char*> argv;
  // The pointers lead into the strings of `words`, which is a copy of its own and is not changed
  // after this point.
  for (const std::string& w : words) argv.push_back(w.c_str());
  return shot::parse_command_line(static_cast<int>(argv.size()), argv.data(), request, error);
}

TEST(ShotOptions, EveryOptionReachesItsPartOfTheRequest) {
  ShotRequest r;
  std::string error;
  // Mixes the forms on purpose: --lat=-33.9 is joined by an equals sign, the others are separate
  // words. Values such as -15 and -500-03-21 begin with a minus and must still be read as values,
  // not as options. The ending .GIF in capitals must count as a GIF.
  ASSERT_EQ(parse({"--date", "-500-03-21", "--time", "5:07:09", "--utc-offset", "-5.5", "--lat=-33.9",
                   "--lon", "18.4", "--az", "-15", "--el", "90", "--find", "Ursa Major", "--zoom", "-3",
                   "--figures", "--labels", "--grid", "--boxes", "--status", "--precise", "--mode", "18", "--data", "d",
                   "--step", "millennium", "--back", "--frames", "12", "--delay-ms", "250", "--output", "a.GIF"},
                  r, error),
            ParseResult::run)
      << error;
  EXPECT_EQ(r.date->year, -500);
  EXPECT_EQ(r.date->month, 3);
  EXPECT_EQ(r.date->day, 21);
  EXPECT_EQ(r.time->hour, 5);
  EXPECT_EQ(r.time->minute, 7);
  EXPECT_EQ(r.time->second, 9);
  EXPECT_EQ(*r.utc_offset_h, -5.5);
  // Compared exactly: the text must give the very same double as the literal in the source.
  EXPECT_EQ(*r.latitude_deg, -33.9);
  EXPECT_EQ(*r.longitude_deg, 18.4);
  EXPECT_EQ(*r.azimuth_deg, -15);
  EXPECT_EQ(*r.elevation_deg, 90);
  EXPECT_EQ(r.find, "Ursa Major");
  EXPECT_EQ(r.zoom_steps, -3);
  EXPECT_TRUE(*r.figures && *r.labels && *r.grid && *r.boxes && *r.status && r.back && r.precise);
  EXPECT_EQ(r.video_mode, 18);
  EXPECT_EQ(r.data_dir, "d");
  EXPECT_EQ(r.step, TimeStep::millennium);
  EXPECT_EQ(r.frames, 12);
  EXPECT_EQ(r.delay_ms, 250);
  EXPECT_EQ(r.output_kind, OutputKind::gif);
}

TEST(ShotOptions, LeftOutOptionsLeaveTheShippedSettingsAndTheirLayers) {
  ShotRequest r;
  std::string error;
  ASSERT_EQ(parse({"-o", "sky.png"}, r, error), ParseResult::run) << error;
  // These test whether a value is there at all, so a latitude of 0 put in by default would fail as
  // well.
  EXPECT_FALSE(r.date || r.time || r.utc_offset_h || r.latitude_deg || r.longitude_deg || r.azimuth_deg ||
               r.elevation_deg);
  // For the layers too, "left out" differs from "switched off": only a layer that was named may
  // override the shipped setting.
  EXPECT_FALSE(r.figures || r.labels || r.grid || r.boxes || r.status || r.precise || r.caption);
  EXPECT_EQ(r.track, "");
  // 0 is none of the accepted modes 16, 18 and 258, so it can stand for "not given".
  EXPECT_EQ(r.video_mode, 0);
  EXPECT_EQ(r.frames, 1);
  EXPECT_EQ(r.output_kind, OutputKind::png);
}

TEST(ShotOptions, LayersGoOnAndOffTheLastWordWinning) {
  ShotRequest r;
  std::string error;
  // figures goes off and then on, grid and status on and then off, so both directions are covered.
  // labels and boxes are named once.
  ASSERT_EQ(parse({"--no-figures", "--no-labels", "--no-boxes", "--grid", "--no-grid", "--status", "--no-status",
                   "--figures", "-o", "a.png"},
                  r, error),
            ParseResult::run)
      << error;
  EXPECT_EQ(r.figures, true);
  // Comparing with false is stricter than testing for "not true": a layer that was never set would
  // not equal false.
  EXPECT_EQ(r.labels, false);
  EXPECT_EQ(r.boxes, false);
  EXPECT_EQ(r.grid, false);
  EXPECT_EQ(r.status, false);
}

TEST(ShotOptions, StepsInMinutesTrackingAndTheNameList) {
  // `minutes` stays 0 for the named steps and counts only with TimeStep::minutes: "2min" gives
  // that step and 2. 1439 is the largest, one less than the 1440 minutes of a day. The value of
  // --list-names may be left out: "ursa" after it is taken as the value, while --date after it is
  // the next option. Listing needs no -o.
  const struct {
    std::vector<std::string> words;
    TimeStep step;
    int minutes;
    std::string track;
    bool list_names;
    std::string names_with;
  } cases[] = {
      {{"--step", "2min", "--frames", "30", "-o", "e.gif"}, TimeStep::minutes, 2, "", false, ""},
      {{"--step=1439min", "-o", "e.gif"}, TimeStep::minutes, 1439, "", false, ""},
      {{"--track", "Moon", "--step", "day", "-o", "m.gif"}, TimeStep::day, 0, "Moon", false, ""},
      {{"--list-names"}, TimeStep::none, 0, "", true, ""},
      {{"--list-names", "ursa"}, TimeStep::none, 0, "", true, "ursa"},
      {{"--list-names=Big Dipper"}, TimeStep::none, 0, "", true, "Big Dipper"},
      {{"--list-names", "--date", "2000-01-01"}, TimeStep::none, 0, "", true, ""},
  };
  for (const auto& c : cases) {
    // The first word names the case when a check fails, as the checks themselves don't print it.
    SCOPED_TRACE(c.words.front());
    ShotRequest r;
    std::string error;
    ASSERT_EQ(parse(c.words, r, error), ParseResult::run) << error;
    EXPECT_EQ(r.step, c.step);
    EXPECT_EQ(r.step_minutes, c.minutes);
    EXPECT_EQ(r.track, c.track);
    EXPECT_EQ(r.list_names, c.list_names);
    EXPECT_EQ(r.names_with, c.names_with);
  }
}

TEST(ShotOptions, HelpListsEveryOptionOfTheTable) {
  ShotRequest r;
  std::string error;
  // --help wins although no output is given, which alone would be refused.
  EXPECT_EQ(parse({"--zoom", "2", "--help"}, r, error), ParseResult::help);
  EXPECT_EQ(parse({"-h"}, r, error), ParseResult::help);
  const std::string help = shot::usage_text();
  // Goes by the parser's own table, so an option added there without a line in the help text fails
  // here.
  for (const shot::OptionSpec& o : shot::option_table())
    EXPECT_NE(help.find(std::string("--") + o.name), std::string::npos) << o.name;
}

// A command line and the whole error text it must give, used by both refusal tests. The text has
// no "kosmiran-shot: " in front; that appears only in the output of the program itself.
struct Refusal {
  std::vector<std::string> words;
  std::string line;
};

// The dates test both ends of the gap of 1582, the missing year 0, and the century rule: 1800,
// 1900 and 2200 divide by 100 but not by 400, so they have no 29 February. 5800001 is one year
// past the range. Names are tried with 1 and with 51 characters, just outside 2 to 50. The delay
// of 125 fails for not being a multiple of ten: GIF counts in hundredths of a second in 16 bits,
// which also gives the upper limit, 65535 x 10 = 655350 ms.
TEST(ShotOptions, BadInputIsRefusedWithOneLineNamingIt) {
  // Some cases are well-formed words that don't go together: --find with --track, --frames or
  // --back without --step, several frames under one PNG name, --list-names with an output. The
  // empty list is a command with no words at all. The number cases hold forms that C's own
  // conversion would take, such as 0x5A, nan and inf, or that shrink to nothing in a double, such
  // as 1e-400.
  const Refusal cases[] = {
      {{"--colour", "-o", "a.png"}, "unknown option --colour (--help lists them)"},
      {{"-x"}, "unknown option -x (--help lists them)"},
      {{"--lat"}, "--lat needs DEG (latitude, north positive)"},
      {{"--grid=1", "-o", "a.png"}, "--grid takes no value"},
      {{}, "no output: give -o OUT.png, -o OUT-%04d.png or -o OUT.gif"},
      {{"--date", "1582-10-05", "-o", "a.png"}, "--date 1582-10-05: 5 to 14 October 1582 do not exist (the calendar reform)"},
      {{"--date", "1582-10-14", "-o", "a.png"}, "--date 1582-10-14: 5 to 14 October 1582 do not exist (the calendar reform)"},
      {{"--date", "0-06-01", "-o", "a.png"}, "--date 0-06-01: there is no year 0 (1 BC is -1)"},
      {{"--date", "2021-04-31", "-o", "a.png"}, "--date 2021-04-31: no such day in that month"},
      {{"--date", "1900-02-29", "-o", "a.png"}, "--date 1900-02-29: no such day in that month"},
      {{"--date", "1800-02-29", "-o", "a.png"}, "--date 1800-02-29: no such day in that month"},
      {{"--date", "2200-02-29", "-o", "a.png"}, "--date 2200-02-29: no such day in that month"},
      {{"--date", "2020-13-01", "-o", "a.png"}, "--date 2020-13-01: no such month"},
      {{"--date", "5800001-01-01", "-o", "a.png"}, "--date 5800001-01-01: the years go from -5800000 to 5800000"},
      {{"--date", "2020/12/21", "-o", "a.png"}, "--date 2020/12/21: a date as YYYY-MM-DD (before 1 AD: -500-03-21)"},
      {{"--date", "2020-12-21x", "-o", "a.png"}, "--date 2020-12-21x: a date as YYYY-MM-DD (before 1 AD: -500-03-21)"},
      {{"--time", "24:00", "-o", "a.png"}, "--time 24:00: a time as HH:MM or HH:MM:SS, 00:00 to 23:59:59"},
      {{"--time", "12:60", "-o", "a.png"}, "--time 12:60: a time as HH:MM or HH:MM:SS, 00:00 to 23:59:59"},
      {{"--time", "12", "-o", "a.png"}, "--time 12: a time as HH:MM or HH:MM:SS, 00:00 to 23:59:59"},
      {{"--utc-offset", "24", "-o", "a.png"}, "--utc-offset 24: hours between -24 and 24"},
      {{"--lat", "90.5", "-o", "a.png"}, "--lat 90.5: a latitude from -90 to 90"},
      {{"--lat", "-91", "-o", "a.png"}, "--lat -91: a latitude from -90 to 90"},
      {{"--lat", "north", "-o", "a.png"}, "--lat north: a latitude from -90 to 90"},
      {{"--lat", "nan", "-o", "a.png"}, "--lat nan: a latitude from -90 to 90"},
      {{"--lon", "360", "-o", "a.png"}, "--lon 360: a longitude between -360 and 360"},
      {{"--el", "-1", "-o", "a.png"}, "--el -1: an elevation from 0 to 90"},
      {{"--find", "x", "-o", "a.png"}, "--find x: a name of 2 to 50 characters"},
      {{"--find", "tab\there", "-o", "a.png"}, "--find tab\\x09here: no value holds control characters"},
      {{"--find", "\xc3\xa9toile", "-o", "a.png"}, "--find \xc3\xa9toile: a name of plain letters, digits and signs"},
      // Control characters, which would break the line or end the value
      // early where it is passed on, are refused and shown escaped.
      {{"-o", "two\nlines.png"}, "-o two\\x0alines.png: no value holds control characters"},
      {{"--data", "share\r", "-o", "a.png"}, "--data share\\x0d: no value holds control characters"},
      {{"--lat", "45\x7f", "-o", "a.png"}, "--lat 45\\x7f: no value holds control characters"},
      {{"--bad\x1b[2J", "-o", "a.png"}, "unknown option --bad\\x1b[2J (--help lists them)"},
      // Decimal numbers only, none too small for the machine's numbers.
      {{"--lat", "0x5A", "-o", "a.png"}, "--lat 0x5A: a latitude from -90 to 90"},
      {{"--utc-offset", "0x10", "-o", "a.png"}, "--utc-offset 0x10: hours between -24 and 24"},
      {{"--lon", "1e-400", "-o", "a.png"}, "--lon 1e-400: a longitude between -360 and 360"},
      {{"--az", "inf", "-o", "a.png"}, "--az inf: an azimuth between -360 and 360"},
      {{"--el", "1e", "-o", "a.png"}, "--el 1e: an elevation from 0 to 90"},
      {{"--el", ".", "-o", "a.png"}, "--el .: an elevation from 0 to 90"},
      {{"--el", "+-1", "-o", "a.png"}, "--el +-1: an elevation from 0 to 90"},
      {{"--find", std::string(51, 'a'), "-o", "a.png"}, "--find " + std::string(51, 'a') + ": a name of 2 to 50 characters"},
      {{"--zoom", "1.5", "-o", "a.png"}, "--zoom 1.5: a whole number of steps from -100 to 100"},
      {{"--mode", "17", "-o", "a.png"}, "--mode 17: video mode 16 (640 x 350), 18 (640 x 480) or 258 (800 x 600)"},
      {{"--step", "week", "-o", "a.gif"},
       "--step week: hour, day, month, year, century, millennium or minutes as 1min to 1439min"},
      {{"--step", "0min", "-o", "a.gif"},
       "--step 0min: hour, day, month, year, century, millennium or minutes as 1min to 1439min"},
      {{"--step", "1440min", "-o", "a.gif"},
       "--step 1440min: hour, day, month, year, century, millennium or minutes as 1min to 1439min"},
      {{"--step", "2mins", "-o", "a.gif"},
       "--step 2mins: hour, day, month, year, century, millennium or minutes as 1min to 1439min"},
      {{"--find", "Moon", "--track", "Moon", "-o", "a.png"}, "--find and --track both aim the view: give one"},
      {{"--track", "x", "-o", "a.png"}, "--track x: a name of 2 to 50 characters"},
      {{"--list-names", "-o", "a.png"}, "--list-names prints the names alone: no -o, no --almanac"},
      {{"--no-grid=1", "-o", "a.png"}, "--no-grid takes no value"},
      {{"--frames", "0", "-o", "a.gif"}, "--frames 0: a number of frames from 1 to 100000"},
      {{"--delay-ms", "125", "-o", "a.gif"}, "--delay-ms 125: milliseconds in tens, from 10 to 655350"},
      {{"--frames", "3", "-o", "a.gif"}, "--frames 3 needs --step"},
      {{"--back", "-o", "a.gif"}, "--back needs --step"},
      {{"--step", "day", "--frames", "3", "-o", "a.png"},
       "-o a.png holds one picture: for 3 frames name it like a-%04d.png, or use .gif"},
      {{"-o", "a.jpg"}, "-o a.jpg: the output is a .png or a .gif file"},
      {{"-o", "a-%s.png"}, "-o a-%s.png: a numbered name holds one %d or %04d (%% for a percent sign)"},
      {{"-o", "a-%d-%d.png"}, "-o a-%d-%d.png: a numbered name holds one %d or %04d (%% for a percent sign)"},
  };
  for (const Refusal& c : cases) {
    ShotRequest r;
    std::string error;
    EXPECT_EQ(parse(c.words, r, error), ParseResult::error) << c.line;
    // The whole text is compared, not a part of it, so any change of wording in the parser has to
    // be made in the table too.
    EXPECT_EQ(error, c.line);
  }
}

TEST(ShotOptions, DecimalNumbersAreTakenInTheirUsualForms) {
  // The accepted counterparts of the refused numbers above. A point may end or begin the digits,
  // as in "45." and ".5", though "." alone is refused. 450E-1 is 450 / 10 = 45. 1e-300 still fits
  // a double, unlike 1e-400.
  const std::pair<const char*, double> cases[] = {
      {"45", 45}, {"+45", 45}, {"-45", -45}, {"45.", 45}, {".5", 0.5}, {"-0.25", -0.25},
      {"4.5e1", 45}, {"450E-1", 45}, {"4.5e+1", 45}, {"1e-300", 1e-300}, {"0", 0}, {"-0.0", 0},
      {"90", 90}, {"-90", -90},  // the poles themselves
  };
  for (const auto& [text, degrees] : cases) {
    ShotRequest r;
    std::string error;
    ASSERT_EQ(parse({"--lat", text, "-o", "a.png"}, r, error), ParseResult::run) << text << ": " << error;
    // An exact comparison, which "-0.0" passes as well, since negative and positive zero compare
    // equal.
    EXPECT_EQ(*r.latitude_deg, degrees) << text;
  }
}

TEST(ShotOptions, TheCalendarsEdgesAreAccepted) {
  // 4 and 15 October 1582 are the days on either side of the gap. 1600 and 2000 divide by 400 and
  // so keep their 29 February. -1-12-31 and 1-01-01 are neighbours, with no year 0 between them,
  // and -5800000 is the first year allowed.
  for (const char* date : {"1582-10-04", "1582-10-15", "1600-02-29", "2000-02-29", "-1-12-31", "1-01-01",
                           "-4-02-29", "-5800000-01-01"}) {
    ShotRequest r;
    std::string error;
    EXPECT_EQ(parse({"--date", date, "-o", "a.png"}, r, error), ParseResult::run) << date << ": " << error;
  }
}

// The width in the field is a minimum: 7 in %04d gives 0007, while 123 in %02d keeps its three
// digits. In PNG names %% becomes one percent sign, even where there is no number field. A GIF
// name is taken literally, so its %% stays doubled.
TEST(ShotOptions, FrameNamesPutTheNumberInPlaceOfItsField) {
  struct Case {
    const char* output;
    OutputKind kind;
    int number;
    const char* name;
  } cases[] = {
      {"f-%04d.png", OutputKind::numbered_png, 7, "f-0007.png"},
      {"f-%d.png", OutputKind::numbered_png, 12345, "f-12345.png"},
      {"f-%02d.png", OutputKind::numbered_png, 123, "f-123.png"},
      {"100%%-%03d.png", OutputKind::numbered_png, 5, "100%-005.png"},
      {"100%%.png", OutputKind::png, 1, "100%.png"},
      {"sky.png", OutputKind::png, 1, "sky.png"},
      {"a%%b.gif", OutputKind::gif, 3, "a%%b.gif"},
  };
  for (const Case& c : cases) EXPECT_EQ(shot::frame_name(c.output, c.kind, c.number), c.name) << c.output;
}

}  // namespace

namespace {

TEST(ShotOptions, PlaceZoneAndClockOptionsReachTheRequestAndOffsetsTakeHoursAndMinutes) {
  struct Offset {
    const char* text;
    double hours;
  };
  // The sign covers hours and minutes together: -03:30 is -(3 + 30/60) = -3.5, not -2.5. "+0:45"
  // gives 0.75, and "5.75" shows that plain decimal hours still work. The last case divides by
  // 60.0 because 59 / 60 in whole numbers would be 0.
  for (const Offset& o : {Offset{"+5:30", 5.5}, Offset{"-03:30", -3.5}, Offset{"9:30", 9.5}, Offset{"+0:45", 0.75}, Offset{"5.75", 5.75},
                          Offset{"-7", -7}, Offset{"+23:59", 23 + 59 / 60.0}}) {
    ShotRequest r;
    std::string error;
    ASSERT_EQ(parse({"--utc-offset", o.text, "-o", "a.png"}, r, error), ParseResult::run) << o.text << ": " << error;
    // Allows for rounding in the last digits, since minutes divided by 60 are not always exact in
    // a double.
    EXPECT_DOUBLE_EQ(*r.utc_offset_h, o.hours) << o.text;
  }
  ShotRequest r;
  std::string error;
  ASSERT_EQ(parse({"--place", "Madras, US", "--tz", "America/Boise", "--date", "today", "--time", "now", "-o", "a.png"},
                  r, error),
            ParseResult::run)
      << error;
  EXPECT_EQ(r.place, "Madras, US");
  EXPECT_EQ(r.zone, "America/Boise");
  EXPECT_TRUE(r.date_today && r.time_now);
  // "today" and "now" set flags of their own and leave the date and time empty, so code that reads
  // the request has to look at both.
  EXPECT_FALSE(r.date || r.time);
  ShotRequest now;
  ASSERT_EQ(parse({"--now", "-o", "a.png"}, now, error), ParseResult::run) << error;
  // --now has to mean the same as --date today with --time now.
  EXPECT_TRUE(now.date_today && now.time_now);
  ShotRequest list;
  // Like --list-names, this runs without an output.
  ASSERT_EQ(parse({"--list-places", "Springfield"}, list, error), ParseResult::run) << error;
  EXPECT_EQ(list.list_places, "Springfield");
}

TEST(ShotOptions, PlaceZoneAndClockOptionsThatContradictAreRefused) {
  // An offset with minutes needs its hours and exactly two minute digits below 60, so ":30",
  // "+5:3" and "+5:60" fail, and "+24:00" is just past the range. Two options for the same thing
  // are refused even when they agree, as UTC and 0 do, and --lat alone is enough to clash with
  // --place. --now by itself contradicts nothing and fails only for want of an output.
  const Refusal cases[] = {
      {{"--utc-offset", ":30", "-o", "a.png"}, "--utc-offset :30: hours between -24 and 24"},
      {{"--utc-offset", "+5:3", "-o", "a.png"}, "--utc-offset +5:3: hours between -24 and 24"},
      {{"--utc-offset", "+24:00", "-o", "a.png"}, "--utc-offset +24:00: hours between -24 and 24"},
      {{"--utc-offset", "+5:60", "-o", "a.png"}, "--utc-offset +5:60: hours between -24 and 24"},
      {{"--utc-offset", "Europe/Vienna", "-o", "a.png"}, "--utc-offset Europe/Vienna: hours between -24 and 24"},
      {{"--place", "Paris", "--lat", "48", "-o", "a.png"}, "--place and --lat/--lon both give the place: give one of them"},
      {{"--tz", "UTC", "--utc-offset", "0", "-o", "a.png"}, "--tz and --utc-offset both give LT - UT: give one of them"},
      {{"--now", "--date", "2020-01-01", "-o", "a.png"},
       "--now and --date/--time both give the date or time: give one of them"},
      {{"--place", "", "-o", "a.png"}, "--place : a place"},
      {{"--now"}, "no output: give -o OUT.png, -o OUT-%04d.png or -o OUT.gif"},
  };
  for (const Refusal& c : cases) {
    ShotRequest r;
    std::string error;
    EXPECT_EQ(parse(c.words, r, error), ParseResult::error) << c.line;
    EXPECT_EQ(error, c.line);
  }
}

TEST(ShotOptions, TheSettingsToolTakesOnlyTheOptionsOfDateTimeAndPlace) {
  // The same preparation as parse above, but for the entry point of the settings tool, under that
  // tool's name.
  auto observation = [](std::vector<std::string> words, ShotRequest& r, std::string& error) {
    words.insert(words.begin(), "kosmiran-settings");
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    return shot::parse_observation(static_cast<int>(argv.size()), argv.data(), r, error);
  };
  ShotRequest r;
  std::string error;
  // No output is asked for here, although kosmiran-shot would refuse these words without one.
  EXPECT_EQ(observation({"--place", "Sydney", "--now"}, r, error), ParseResult::run) << error;
  EXPECT_EQ(observation({"--figures"}, r, error), ParseResult::error);
  // `error` is shared by all the calls in this test, so it has to be read before the next one.
  EXPECT_EQ(error, "unknown option --figures (--help lists them)");
  // -o is known to kosmiran-shot but not to this tool.
  EXPECT_EQ(observation({"-o", "a.png"}, r, error), ParseResult::error);
  const std::string usage = shot::observation_usage();
  for (const char* name : {"--now", "--place", "--tz", "--date", "--time", "--utc-offset", "--lat", "--lon"})
    EXPECT_NE(usage.find(name), std::string::npos) << name;
  // The usage text must not offer a layer option that the parser above refuses.
  EXPECT_EQ(usage.find("--figures"), std::string::npos);
}

}  // namespace
