// kosmiran end to end, headless, with the shipped data: a run that steps the
// time and turns the view writes one PNG per picture; a turned view is the
// picture a run started at that view draws; nothing shows below the horizon.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "tests/frontend/run_program.h"
#include "tests/frontend/shots.h"
#include "tests/identify/frame_text.h"

namespace {

// The shipped settings' map and defaults, with the date, place and view of
// the test: "year month day hour minute lat lon azimuth elevation ltminusut".
std::string settingsline(const std::string& when_where_view, double ltminusut) {
  std::istringstream in(when_where_view);
  std::string year, month, day, hour, minute, lat, lon, az, el;
  in >> year >> month >> day >> hour >> minute >> lat >> lon >> az >> el;
  return "12 17 0.640000 0.480000 " + year + " " + month + " " + day + " " + hour + " " + minute + " 0 " + lat +
         " " + lon + " " + az + " " + el + " 0 1 0 0 0.640000 2507 0 0 1 " + std::to_string(ltminusut) + "\n";
}

// The map rectangle of those settings in the 800 x 600 mode.
constexpr int kMapLeft = 12, kMapRight = 798, kMapBottom = 573, kMapCentreY = (17 + 573) / 2;

struct SkyPictures {
  RunResult result;
  std::vector<frontend::Frame> shots;
  std::string settings;
};

// Runs kosmiran in a fresh folder with the shipped data and these settings;
// `script` holds "shot NAME" lines among its keys, `program` the program's
// own arguments. The folder's kosmini.dat afterwards is in `settings`.
SkyPictures runkosmiran(const std::string& name, const std::string& settings, const std::string& script,
                        const std::vector<std::string>& program = {}) {
  const std::string dir = data_directory(name);
  write_file(dir + "/kosmini.dat", settings);
  SkyPictures run;
  run.result = run_headless(dir, script, program);
  run.shots = script_shots(dir, script);
  run.settings = read_file(dir + "/kosmini.dat");
  return run;
}

// Past the title screen (any key) and the help pages (F2 for the map), then
// keys one at a time, each given time to land after the picture it asks for.
std::string keys(const std::vector<std::string>& steps) {
  std::string script = "key Space\nwait 1\nkey F2\nwait 1\n";
  int n = 0;
  for (const std::string& step : steps) {
    if (!step.empty()) script += "key " + step + "\nwait 1\n";
    script += "shot p" + std::to_string(n++) + ".png\n";
  }
  return script;
}

TEST(SkyRun, EveryStepAndTurnWritesItsOwnPicture) {
  const std::string vienna = settingsline("2026 1 15 21 0 48.2317 16.3383 180 28", 1);
  const SkyPictures run = runkosmiran("steps", vienna, keys({"", "D", "H", "a", "E", "Z", "z", "A"}));
  EXPECT_EQ(run.result.status, 3) << run.result.err;  // the script was used up at the next wait
  ASSERT_EQ(run.shots.size(), 8u);
  for (size_t n = 0; n < run.shots.size(); ++n) {
    EXPECT_EQ(run.shots[n].width_px, 800);
    EXPECT_EQ(run.shots[n].height_px, 600);
    if (n > 0) {
      EXPECT_NE(run.shots[n].pixels, run.shots[n - 1].pixels) << "picture " << n;
    }
  }
  // After D, H and a: 16 January, 22 h, azimuth 165, drawn by a fast pass.
  // A run that starts there draws it with a full pass: the same picture.
  const SkyPictures direct = runkosmiran("direct", settingsline("2026 1 16 22 0 48.2317 16.3383 165 28", 1), keys({""}));
  ASSERT_EQ(direct.shots.size(), 1u);
  EXPECT_EQ(direct.shots[0].pixels, run.shots[3].pixels);
}

TEST(SkyRun, NothingIsDrawnBelowTheHorizon) {
  // Sunset at Vienna, looking along the horizon: the Sun's disc is cut by it.
  const std::string sunset = settingsline("2026 1 15 16 20 48.2317 16.3383 210 0", 1);
  const SkyPictures run = runkosmiran("horizon", sunset, keys({"", "A", "A", "A", "a", "a", "a", "a", "a", "a"}));
  ASSERT_EQ(run.shots.size(), 10u);
  int sunpixels = 0;
  for (size_t n = 0; n < run.shots.size(); ++n) {
    const frontend::Frame& f = run.shots[n];
    int lit = 0;
    for (int y = 0; y < kMapBottom; ++y) {
      for (int x = kMapLeft; x <= kMapRight; ++x) {
        const uint32_t rgb = f.pixels[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
        if (y > kMapCentreY && rgb != 0) {
          ADD_FAILURE() << "picture " << n << " lit below the horizon at " << x << "," << y;
          return;  // one report per run is enough
        }
        lit += y < kMapCentreY && y > 17 && rgb != 0;
        sunpixels += rgb == 0xFFFF55;
      }
    }
    EXPECT_GT(lit, 100) << "stars above the horizon in picture " << n;
  }
  EXPECT_GT(sunpixels, 0) << "the setting Sun shows above the horizon";
}

TEST(SkyRun, ZoomingOutFromAWideDefaultStopsAtAFieldTheStatusPanelCanName) {
  // A default field of 0.9: the zoom-out steps would pass 1, where the field
  // has no angle.
  const std::string wide = "12 17 0.900000 0.675000 2026 1 15 21 0 0 48.2317 16.3383 180 28 0 1 0 0 0.900000 2507 0 0 1 1\n";
  const SkyPictures run = runkosmiran("wide", wide, keys({"", "z", "z", "s"}));
  ASSERT_EQ(run.shots.size(), 4u);
  EXPECT_NE(run.shots[1].pixels, run.shots[0].pixels) << "the first z zooms out";
  EXPECT_EQ(run.shots[2].pixels, run.shots[1].pixels) << "the second finds the field at its widest";
  const frontend::Frame& panel = run.shots[3];
  EXPECT_EQ(text_at(panel, 2, 12, 18), "Horiz FOV = 153.65");  // 107.5 asin 0.99
  EXPECT_EQ(text_at(panel, 2, 11, 16), "Vert FOV = 89.96");    // 107.5 asin 0.7425
}

// Yellow (the Sun's colour) pixels of a picture within `radius` of the map centre.
int yellownearcentre(const frontend::Frame& f, int radius) {
  int n = 0;
  for (int y = kMapCentreY - radius; y <= kMapCentreY + radius; ++y)
    for (int x = 405 - radius; x <= 405 + radius; ++x) n += f.pixels[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)] == 0xFFFF55;
  return n;
}

TEST(PreciseRun, TheOptionBeforeTheModeShowsTheEclipseOf2017TotalAndLeavesTheSettingsAsTheDefaultRunWritesThem) {
  // 2017 August 21, 17:20 UT from Madras, Oregon, at the largest
  // magnification on the Sun; the quit key writes the settings.
  const std::string madras = settingsline("2017 8 21 17 20 44.633 -121.129 119.2158 41.5305", 0);
  const std::string script = keys({"", "Ctrl-Z"}) + "key q\n";
  const SkyPictures precise = runkosmiran("precise", madras, script, {"--precise", "258"});
  const SkyPictures simple = runkosmiran("simple", madras, script, {"258"});
  EXPECT_EQ(precise.result.status, 0) << precise.result.err;
  ASSERT_EQ(precise.shots.size(), 2u);
  ASSERT_EQ(simple.shots.size(), 2u);
  // A rim of a pixel at most (41 pixels) against a crescent of the Sun.
  EXPECT_LE(yellownearcentre(precise.shots[1], 40), 41);
  EXPECT_GT(yellownearcentre(precise.shots[0], 40), 0) << "the Sun is at the centre";
  EXPECT_GE(yellownearcentre(simple.shots[1], 40), 140);
  EXPECT_FALSE(precise.settings.empty());
  EXPECT_EQ(precise.settings, simple.settings) << "the option is not written into kosmini.dat";
}

}  // namespace
