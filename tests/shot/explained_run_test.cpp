// kosmiran-shot end to end with the shipped data, for pictures that explain
// themselves: each frame of a time-lapse that steps minutes or tracks a body
// is the picture of its own instant made alone; the caption strip names what
// the picture above it shows and leaves that picture as it was; common names
// find what they name; the names the find knows are listed.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "tests/frontend/run_program.h"
#include "tests/frontend/shots.h"
#include "tests/identify/celltext.h"

namespace {

RunResult shot(const std::string& dir, const std::vector<std::string>& args) {
  return run_program(KOSMIRAN_SHOT_PATH, args, dir);
}

std::vector<std::string> with(std::vector<std::string> words, const std::vector<std::string>& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

const std::vector<std::string> kVienna = {"--utc-offset", "1", "--lat", "48.2", "--lon", "16.37"};

struct LapseCase {
  const char* what;
  std::vector<std::string> lapse;                // without -o
  std::vector<std::vector<std::string>> alone;  // one picture per frame, without -o
};

TEST(ShotLapse, EachFrameIsThePictureOfItsInstantMadeAlone) {
  const LapseCase cases[] = {
      {"minutes across midnight and the year's end",
       {"--date", "2021-12-31", "--time", "23:58", "--step", "1min", "--frames", "3"},
       {{"--date", "2021-12-31", "--time", "23:58"},
        {"--date", "2021-12-31", "--time", "23:59"},
        {"--date", "2022-01-01", "--time", "00:00"}}},
      {"minutes back across midnight",
       {"--date", "2022-01-01", "--time", "00:01", "--step", "2min", "--back", "--frames", "2"},
       {{"--date", "2022-01-01", "--time", "00:01"}, {"--date", "2021-12-31", "--time", "23:59"}}},
      {"ninety minutes a frame, the seconds kept",
       {"--date", "2026-01-15", "--time", "21:00:30", "--step", "90min", "--frames", "3"},
       {{"--date", "2026-01-15", "--time", "21:00:30"},
        {"--date", "2026-01-15", "--time", "22:30:30"},
        {"--date", "2026-01-16", "--time", "00:00:30"}}},
      {"the Moon tracked night by night",
       with(kVienna, {"--date", "2021-01-15", "--time", "17:30", "--track", "Moon", "--step", "day", "--frames", "3"}),
       {with(kVienna, {"--date", "2021-01-15", "--time", "17:30", "--find", "Moon"}),
        with(kVienna, {"--date", "2021-01-16", "--time", "17:30", "--find", "Moon"}),
        with(kVienna, {"--date", "2021-01-17", "--time", "17:30", "--find", "Moon"})}},
      {"Jupiter tracked by the minute, zoomed in",
       with(kVienna,
            {"--date", "2020-12-21", "--time", "17:30", "--track", "Jupiter", "--zoom", "8", "--step", "10min",
             "--frames", "2"}),
       {with(kVienna, {"--date", "2020-12-21", "--time", "17:30", "--find", "Jupiter", "--zoom", "8"}),
        with(kVienna, {"--date", "2020-12-21", "--time", "17:40", "--find", "Jupiter", "--zoom", "8"})}},
      {"a common name tracked",
       {"--track", "Orion's Belt", "--step", "hour", "--frames", "2"},
       {{"--find", "Alnilam"}, {"--find", "Alnilam", "--time", "22:00"}}},
  };
  int n = 0;
  for (const LapseCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = test_directory("lapse" + std::to_string(n++));
    const RunResult lapse = shot(dir, with(c.lapse, {"-o", "f-%d.png"}));
    ASSERT_EQ(lapse.status, 0) << lapse.err;
    for (std::size_t k = 0; k < c.alone.size(); ++k) {
      const std::string alone = "alone-" + std::to_string(k + 1) + ".png";
      const RunResult made = shot(dir, with(c.alone[k], {"-o", alone}));
      ASSERT_EQ(made.status, 0) << made.err;
      const std::string frame = read_file(dir + "/f-" + std::to_string(k + 1) + ".png");
      EXPECT_FALSE(frame.empty());
      EXPECT_TRUE(frame == read_file(dir + "/" + alone)) << "frame " << k + 1;
    }
  }
}

TEST(ShotLapse, ATrackedBodyThatSetsLeavesTheViewOfTheFrameBefore) {
  // The Moon sets over Vienna between 18:30 and 19:30 on 15 January 2021:
  // frame 3 of the tracked lapse is then frame 2 of a lapse found at 18:30.
  const std::string dir = test_directory();
  const std::vector<std::string> evening = with(kVienna, {"--date", "2021-01-15"});
  const RunResult tracked =
      shot(dir, with(evening, {"--time", "17:30", "--track", "Moon", "--step", "hour", "--frames", "3", "-o", "t-%d.png"}));
  ASSERT_EQ(tracked.status, 0) << tracked.err;
  const RunResult found =
      shot(dir, with(evening, {"--time", "18:30", "--find", "Moon", "--step", "hour", "--frames", "2", "-o", "f-%d.png"}));
  ASSERT_EQ(found.status, 0) << found.err;
  EXPECT_FALSE(read_file(dir + "/t-3.png").empty());
  EXPECT_TRUE(read_file(dir + "/t-3.png") == read_file(dir + "/f-2.png"));
}

// The text of `count` cells from column `col` of line `line` of the strip
// that begins at row `top` of `f`, in cells `cell` pixels high.
std::string strip_text(const frontend::Frame& f, int top, int cell, int line, int col, int count) {
  auto lit = [&](int x, int y) { return f.pixels[static_cast<std::size_t>(top + y) * f.width_px + x] != 0; };
  return celltext::read(lit, col, line, count, cell);
}

TEST(ShotCaption, TheStripNamesWhatThePictureAboveItShowsAndLeavesItAsItWas) {
  const std::string dir = test_directory();
  const std::vector<std::string> evening =
      with(kVienna, {"--date", "2021-01-15", "--time", "17:30", "--az", "205", "--el", "22"});
  ASSERT_EQ(shot(dir, with(evening, {"-o", "plain.png"})).status, 0);
  ASSERT_EQ(shot(dir, with(evening, {"--caption", "-o", "captioned.png"})).status, 0);
  ASSERT_EQ(shot(dir, with(evening, {"--caption", "--precise", "-o", "precise.png"})).status, 0);
  const RunResult west = shot(dir, {"--date", "-500-03-21", "--time", "04:00:30", "--utc-offset", "-5.5", "--lat",
                                    "-33.9", "--lon", "-70.6", "--caption", "--mode", "16", "-o", "west.png"});
  ASSERT_EQ(west.status, 0) << west.err;
  ASSERT_EQ(shot(dir, {"--place", "Paris", "--date", "2026-01-15", "--caption", "-o", "paris.png"}).status, 0);
  ASSERT_EQ(shot(dir, with(evening, {"--caption", "--step", "day", "--frames", "2", "-o", "lapse.gif"})).status, 0);
  // Lines too long for 640 pixels: a long place name, and seven planets and
  // the Moon at dawn, whose Moon has set an hour later.
  ASSERT_EQ(shot(dir, {"--place", "Thiruvananthapuram", "--mode", "16", "--caption", "-o", "long.png"}).status, 0);
  const std::vector<std::string> parade = {"--date", "2022-06-24", "--time", "04:15", "--utc-offset", "2", "--az",
                                           "115", "--el", "25", "--zoom", "-8", "--mode", "16", "--caption"};
  ASSERT_EQ(shot(dir, with(parade, {"--step", "hour", "--frames", "2", "-o", "parade-%d.png"})).status, 0);
  ASSERT_EQ(shot(dir, with(parade, {"--time", "05:15", "-o", "later.png"})).status, 0);

  const frontend::Frame plain = read_frame(dir + "/plain.png"), captioned = read_frame(dir + "/captioned.png");
  ASSERT_EQ(captioned.width_px, 800);
  ASSERT_EQ(captioned.height_px, 600 + 2 * 16 + 8);
  EXPECT_TRUE(std::equal(plain.pixels.begin(), plain.pixels.end(), captioned.pixels.begin()))
      << "the screen above the strip is the picture without it";
  const struct {
    std::string file;
    int top, cell, line;
    std::string text;
  } lines[] = {
      {"captioned.png", 604, 16, 0, "Fri 2021-01-15 17:30 LT = UT+1   48.20N 16.37E   simple model"},
      {"captioned.png", 604, 16, 1, "Planets: 1 Mercury, 8 Neptune   Moon"},
      {"precise.png", 604, 16, 0, "Fri 2021-01-15 17:30 LT = UT+1   48.20N 16.37E   precise model"},
      {"west.png", 354, 14, 0, "Sat -500-03-21 04:00:30 LT = UT-5.5   33.90S 70.60W   simple model"},
      {"paris.png", 604, 16, 0, "Thu 2026-01-15 21:00 LT = UT+1   Paris 48.85N 2.35E   simple model"},
      {"long.png", 354, 14, 0, "Thu 2026-01-15 21:00 LT = UT+5.5   Thiruvananthapuram 8.49N 76.95E"},
      {"long.png", 354, 14, 1, "simple model"},
      {"long.png", 354, 14, 2, "Planets: none on the map"},
      {"parade-1.png", 354, 14, 1, "Planets: 1 Mercury, 2 Venus, 4 Mars, 5 Jupiter, 6 Saturn, 7 Uranus, 8 Neptune"},
      {"parade-1.png", 354, 14, 2, "Moon"},
      {"parade-2.png", 354, 14, 2, ""},
  };
  for (const auto& l : lines) {
    SCOPED_TRACE(l.text);
    const frontend::Frame f = read_frame(dir + "/" + l.file);
    const int columns = f.width_px / 8;
    EXPECT_EQ(strip_text(f, l.top, l.cell, l.line, 1, columns - 2), l.text + std::string(columns - 2 - l.text.size(), ' '));
  }
  // A picture alone has the rows its lines need; each frame of a time-lapse
  // those of the first, so that all have one size.
  EXPECT_EQ(read_frame(dir + "/long.png").height_px, 350 + 3 * 14 + 8);
  EXPECT_EQ(read_frame(dir + "/later.png").height_px, 350 + 2 * 14 + 8);
  EXPECT_EQ(read_frame(dir + "/parade-2.png").height_px, 350 + 3 * 14 + 8);
  const std::string gif = read_file(dir + "/lapse.gif");
  ASSERT_GE(gif.size(), 10u);
  EXPECT_EQ(static_cast<unsigned char>(gif[8]) | static_cast<unsigned char>(gif[9]) << 8, 640)
      << "each frame of a GIF has its strip";
}

TEST(ShotNames, CommonNamesFindWhatTheyName) {
  // The northern ones on the shipped January evening in Vienna, the
  // southern ones on a July night in Cape Town.
  const std::vector<std::string> vienna, capetown = {"--date", "2026-07-15", "--time", "22:00", "--lat", "-33.9",
                                                     "--lon", "18.4"};
  const struct {
    const char* common;
    const char* entry;
    const std::vector<std::string>& sky;
  } cases[] = {
      {"Ursa Major", "UMa", vienna},          {"southern cross", "Crux", capetown}, {"Big Dipper", "Megrez", vienna},
      {"Pleiades", "Alcyone", vienna},        {"Corona Australis", "CrA", capetown}, {"Canis Minor", "CMi", vienna},
  };
  const std::string dir = test_directory();
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.common);
    const std::string common = "common" + std::to_string(n) + ".png", entry = "entry" + std::to_string(n++) + ".png";
    const std::vector<std::string>& sky = c.sky;
    const RunResult a = shot(dir, with(sky, {"--find", c.common, "-o", common}));
    const RunResult b = shot(dir, with(sky, {"--find", c.entry, "-o", entry}));
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_TRUE(read_file(dir + "/" + common) == read_file(dir + "/" + entry));
  }
}

TEST(ShotNames, EveryNameTheFindKnowsIsListedOnce) {
  const std::string dir = test_directory();
  const RunResult all = shot(dir, {"--list-names"});
  ASSERT_EQ(all.status, 0) << all.err;
  std::vector<std::string> names;
  for (std::size_t start = 0, end; (end = all.out.find('\n', start)) != std::string::npos; start = end + 1)
    names.push_back(all.out.substr(start, all.out.find("  ", start) - start));
  // The ten bodies, the 88 constellations, the find list's 415 stars and
  // the common names that are not a constellation's own.
  EXPECT_EQ(names.size(), 10u + 88 + 415 + 11);
  for (const char* name : {"Moon", "Ursa Major", "Sirius", "Southern Cross", "Big Dipper", "Pleiades"})
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
  const RunResult ursa = shot(dir, {"--list-names", "URSA"});
  ASSERT_EQ(ursa.status, 0) << ursa.err;
  EXPECT_EQ(ursa.out,
            "Ursa Major            constellation UMa\n"
            "Ursa Minor            constellation UMi\n"
            "Cursa                 star in Eridanus\n");
}

}  // namespace
