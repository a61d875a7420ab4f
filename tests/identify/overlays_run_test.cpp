// kosmiran end to end, headless, with the shipped data: keys that change the
// picture in place under the status panel, an information box or the
// cross, then a redraw of the same state, and the two pictures compared; the
// date line of long years; a mode the adapter lacks; the sky across the
// year where a narrow century count used to wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "tests/frontend/run_program.h"
#include "tests/frontend/settings_words.h"
#include "tests/frontend/shots.h"
#include "tests/identify/frame_text.h"

namespace {

const std::string kToMap = "key Space\nwait 1\nkey F2\nwait 1\n";

// One script line per key: each goes in once the program waits again.
std::string keylines(const std::vector<std::string>& keys) {
  std::string lines;
  for (const std::string& key : keys) lines += "key " + key + "\n";
  return lines;
}

struct KosmiranRun {
  RunResult result;
  std::vector<frontend::Frame> shots;
};

// kosmiran from the shipped settings with `values` put in, past the title
// and the help pages to the map, then `script`, then q.
KosmiranRun runkosmiran(const std::string& name, const std::map<setting::Field, std::string>& values,
                const std::string& script, const std::vector<std::string>& args = {"--no-mouse"}) {
  const std::string dir = data_directory(name);
  write_file(dir + "/kosmini.dat", with_values(read_file(KOSMIRAN_SHARE "/kosmini.dat"), values));
  const std::string full = kToMap + script + "key q\n";
  KosmiranRun run;
  run.result = run_headless(dir, full, args);
  run.shots = script_shots(dir, full);
  return run;
}

// The cross moved from the map centre to (103, 104):
// End and PgUp put it at (7, 7), each F7 and F6 moves it a cell right or down.
const std::vector<std::string> kCrossTo103And104 = {"G",  "End", "PgUp", "F7", "F7", "F7", "F7", "F7", "F7",
                                                    "F6", "F6",  "F6",   "F6", "F6", "F6", "Down"};

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

struct InPlaceCase {
  const char* what;
  std::map<setting::Field, std::string> settings;
  std::vector<std::string> keys;
  const char* mode = "258";
};

TEST(InPlaceKeys, LeaveThePictureARedrawOfTheSameStateDraws) {
  // Sirius found and named at the cross, then its information box opened.
  const std::vector<std::string> siriusbox = {"f", "S", "i", "r", "i", "u", "s", "Enter",
                                              "G", "Home", "Enter", "End", "Enter"};
  const InPlaceCase cases[] = {
      {"the grid toggled under the status panel", {}, {"s", "r", "s", "r"}},
      {"the grid toggled under the status panel it keeps", {{setting::statdefault, "1"}}, {"r", "s", "s", "r"}},
      {"the cross switched off under the status panel", {}, joined(kCrossTo103And104, {"s", "G", "s"})},
      {"the cross switched on under the status panel", {}, joined(kCrossTo103And104, {"G", "s", "G", "s"})},
      {"the cross moved under the status panel", {}, joined(kCrossTo103And104, {"s", "Up", "F8", "s"})},
      {"the labels switched with the status panel shown", {{setting::statdefault, "1"}}, {"L"}},
      {"the figures switched with the status panel shown", {{setting::statdefault, "1"}}, {"C", "c", "c"}},
      {"the planet boxes switched with the status panel shown", {{setting::statdefault, "1"}}, {"B", "b", "b"}},
      {"a failed find with the status panel shown",
       {{setting::statdefault, "1"}},
       {"f", "x", "y", "z", "z", "y", "Enter", "Enter"}},
      {"a failed find with the status panel and the cross shown",
       {{setting::statdefault, "1"}},
       joined(kCrossTo103And104, {"End", "f", "x", "y", "Enter", "Enter"})},
      // The last Enter, on empty sky at the top left, clears the name line.
      {"the grid toggled over an information box, Enter on the name between",
       {},
       joined(siriusbox, {"r", "Enter", "r", "PgUp", "Enter"}),
       "18"},
      {"the cross moved over an information box, then Enter",
       {},
       joined(siriusbox, {"F7", "F8", "F8", "F8", "F8", "Enter"})},
  };
  int n = 0;
  for (const InPlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    // a and A turn the view away and back: a new picture of the same state.
    const std::string script = keylines(c.keys) + "wait 1\nshot after.png\nkey a\nkey A\nwait 1\nshot fresh.png\n";
    const KosmiranRun run = runkosmiran("inplace" + std::to_string(n++), c.settings, script, {"--no-mouse", c.mode});
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    ASSERT_EQ(run.shots.size(), 2u);
    const frontend::Frame &after = run.shots[0], &fresh = run.shots[1];
    ASSERT_EQ(after.pixels.size(), fresh.pixels.size());
    int differ = 0, firstx = -1, firsty = -1;
    for (std::size_t i = 0; i < after.pixels.size(); ++i) {
      if (after.pixels[i] == fresh.pixels[i]) continue;
      if (differ++ == 0) firstx = static_cast<int>(i) % after.width_px, firsty = static_cast<int>(i) / after.width_px;
    }
    EXPECT_EQ(differ, 0) << "pixels unlike the redraw, the first at (" << firstx << ", " << firsty << ")";
  }
}

struct DateLineCase {
  const char* what;
  std::string mode, year;
  int column;
  std::string line;
};

TEST(DateLine, EndsOnTheTopRowRightOfTheAzimuthCaption) {
  const DateLineCase cases[] = {
      {"a year of four characters", "18", "2026", 56, "Thu 12/31/2026 2359 LT"},
      {"a year of seven characters", "18", "1000000", 55, "Sun 12/31/1000000 2359 LT"},
      {"a year of eight characters", "18", "-5800000", 55, "Thu 12/31/-5800000 2359LT"},
      {"a year of eight characters at 800 x 600", "258", "-5800000", 72, "Thu 12/31/-5800000 2359 LT"},
  };
  int n = 0;
  for (const DateLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    const KosmiranRun run = runkosmiran("dateline" + std::to_string(n++),
                                {{setting::year, c.year}, {setting::month, "12"}, {setting::day, "31"}, {setting::hour, "23"}, {setting::minute, "59"}},
                                "shot map.png\n", {"--no-mouse", c.mode});
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    ASSERT_EQ(run.shots.size(), 1u);
    const frontend::Frame& map = run.shots[0];
    const int columns = map.width_px / 8;
    EXPECT_EQ(text_at(map, c.column, 0, columns - c.column),
              c.line + std::string(static_cast<std::size_t>(columns - c.column) - c.line.size(), ' '));
    EXPECT_EQ(text_at(map, 0, 1, 1), " ") << "nothing runs on into row 1";
  }
}

TEST(VideoMode, EighteenOnAnEgaIsRefusedAndTheMapDrawnInSixteen) {
  const std::string script = "shot map.png\n";
  const KosmiranRun asked18 = runkosmiran("ega18", {}, script, {"--no-mouse", "--adapter", "ega", "18"});
  const KosmiranRun asked16 = runkosmiran("ega16", {}, script, {"--no-mouse", "--adapter", "ega", "16"});
  ASSERT_EQ(asked18.result.status, 0) << asked18.result.err;
  ASSERT_EQ(asked16.result.status, 0) << asked16.result.err;
  EXPECT_NE(asked18.result.out.find("Mode 18 is not supported by this adapter;"), std::string::npos)
      << asked18.result.out;
  ASSERT_EQ(asked18.shots.size(), 1u);
  ASSERT_EQ(asked16.shots.size(), 1u);
  EXPECT_EQ(asked18.shots[0].width_px, 640);
  EXPECT_EQ(asked18.shots[0].height_px, 350);
  EXPECT_TRUE(asked18.shots[0].pixels == asked16.shots[0].pixels);
}

// The same instant named two ways: local midnight of 1 March at UT, and
// 23:00 of 29 February one hour west (the century count of the day number
// counts from March); the stars, the bodies and the horizon alone. The map (all but the date line on row 0) must be the same but for
// a body a pixel apart: so far from 2000 the sidereal time's day-to-day
// polynomial and its rate within a day part by a fraction of a second,
// while a day number 135 years off would move the whole sky.
TEST(FarYears, TheSkyOfAnInstantIsTheSameWhicheverDateNamesIt) {
  const struct {
    std::string year;
    int apart;  // pixels that may differ: a body's symbol or disc moved by one
  } years[] = {{"3276800", 60}, {"2000", 0}};
  const std::map<setting::Field, std::string> bare = {{setting::condefault, "0"}, {setting::boxdefault, "0"}, {setting::ltminusut, "0"}};
  for (const auto& [year, apart] : years) {
    SCOPED_TRACE(year);
    auto march = bare, february = bare;
    march.insert({{setting::year, year}, {setting::month, "3"}, {setting::day, "1"}, {setting::hour, "0"}});
    february.insert({{setting::year, year}, {setting::month, "2"}, {setting::day, "29"}, {setting::hour, "23"}});
    february[setting::ltminusut] = "-1";
    const KosmiranRun a = runkosmiran("march" + year, march, "shot map.png\n");
    const KosmiranRun b = runkosmiran("february" + year, february, "shot map.png\n");
    ASSERT_EQ(a.shots.size(), 1u);
    ASSERT_EQ(b.shots.size(), 1u);
    const std::vector<uint32_t> &pa = a.shots[0].pixels, &pb = b.shots[0].pixels;
    ASSERT_EQ(pa.size(), pb.size());
    int differ = 0, lit = 0;
    for (std::size_t i = static_cast<std::size_t>(16 * a.shots[0].width_px); i < pa.size(); ++i) {
      differ += pa[i] != pb[i];
      lit += pa[i] != 0;
    }
    EXPECT_LE(differ, apart) << "of " << lit << " lit pixels";
  }
}

}  // namespace
