// kosmiran-shot end to end with the shipped data: its pictures are the ones
// headless kosmiran draws from the same settings and keys, byte for byte;
// its GIF frames are its PNG frames; every refusal is one line and status 2
// with nothing written; the user's settings are never touched.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "tests/frontend/run_program.h"
#include "tests/frontend/settings_words.h"
#include "tests/frontend/shots.h"
#include "tests/shot/gif_frames.h"

namespace {

namespace fs = std::filesystem;

// The shipped settings with these values put in; the layers stay as shipped
// unless set here, as kosmiran-shot leaves them unless asked.
std::string shipped_with(const std::map<setting::Field, std::string>& values) {
  return with_values(read_file(KOSMIRAN_SHARE "/kosmini.dat"), values);
}

// The program runs with `dir` as its working folder, so a relative name such as "a.png" after -o
// is looked for at dir + "/a.png" afterwards.
RunResult shot(const std::string& dir, const std::vector<std::string>& args) {
  return run_program(KOSMIRAN_SHOT_PATH, args, dir);
}

// kosmiran headless without a mouse in `dir`, from these settings, past the
// title and the help pages, then `keys` (with "shot NAME" lines) and a quit.
RunResult kosmiran(const std::string& dir, const std::string& settings, const std::string& keys,
                   const std::string& mode = "") {
  // The data files are copied first and the settings written second, so kosmini.dat ends up
  // holding the settings of the case whatever the copy put there.
  copy_data_files(KOSMIRAN_SHARE, dir);
  write_file(dir + "/kosmini.dat", settings);
  std::vector<std::string> args{"--no-mouse"};
  if (!mode.empty()) args.push_back(mode);
  // The scripts are joined without separators: `keys` must be empty or end in a newline, or its
  // last line would run into "key q" and the program would not get its quit.
  return run_headless(dir, "key x\nkey F2\n" + keys + "key q\n", args);
}

// Ends in a newline so that a case can append its own "key" and "shot" lines directly.
std::string find_keys(const std::string& name) { return "key f\ntype " + name + "\nkey Enter\n"; }

// One picture, or a run of pictures, asked for in two ways: by options to kosmiran-shot (`args`),
// and by settings, keys and an argument to kosmiran. The two halves must describe the same sky; a
// new option in `args` needs its counterpart in `settings`, `keys` or `mode`.
struct SameAsKosmiran {
  const char* what;
  // The test appends -o itself, because the output name depends on `frames`.
  std::vector<std::string> args;  // of kosmiran-shot, without -o
  std::map<setting::Field, std::string> settings;
  std::string keys;  // of kosmiran, "shot pN.png" for frame N
  std::string mode;  // or another argument of kosmiran's own
  // Above 1 the test asks kosmiran-shot for the numbered pattern f-%d.png, otherwise for p1.png;
  // `keys` must then take exactly the shots p1.png up to this number.
  int frames;
  bool body_at_centre = false;  // a found planet's symbol lights the map centre of 800 x 600
  // Null runs the program under the real clock, which suits cases that do not ask for the present
  // date or time.
  const char* clock = nullptr;  // the system clock kosmiran-shot runs under, in UT
  // Written without the closing newline, which the test adds; empty means that standard output
  // must stay empty.
  std::string said = "";        // the line kosmiran-shot prints, or none
};

// kosmiran-shot under a clock the test sets: faketime from Debian, in UT;
// the sanitizers' runtime lets the fake clock's library load before it.
RunResult shot_at(const std::string& dir, const char* clock, const std::vector<std::string>& args) {
  // env reads the leading NAME=value words as variables and runs what follows: faketime, which in
  // turn starts kosmiran-shot. A plain date after -f holds the clock still, so "now" gives second
  // 0 however long the start takes.
  std::vector<std::string> words{"TZ=UTC", "ASAN_OPTIONS=verify_asan_link_order=0", "faketime", "-f", clock,
                                 KOSMIRAN_SHOT_PATH};
  // The options go behind the program's path; placed earlier, env or faketime would take them for
  // their own.
  words.insert(words.end(), args.begin(), args.end());
  return run_program("/usr/bin/env", words, dir);
}


// The centre of the 800 x 600 map of the shipped settings.
constexpr int kMapCentreX = 405, kMapCentreY = 295;

// Each case runs both programs in folders of their own and compares the files they leave. A failed
// ASSERT ends the whole test, so the cases after it are not run.
TEST(ShotRun, PicturesAreByteForByteTheOnesKosmiranDrawsFromTheSameKeys) {
  // The expected settings hold local time with its offset. For Sydney the clock stands at 12:00 UT
  // on 1 July and the offset is +10, hence hour 22; for Los Angeles 10:20 at -7 is 17:20 UT, the
  // instant of the 2017 eclipse case. Zoom steps become key presses: "--zoom 2" is "key Z" twice,
  // "--zoom -1" is "key z" once.
  const SameAsKosmiran cases[] = {
      {"the great conjunction found",
       {"--date", "2020-12-21", "--time", "17:30", "--utc-offset", "1", "--lat", "48.2", "--lon", "16.37",
        "--find", "Jupiter"},
       {{setting::year, "2020"}, {setting::month, "12"}, {setting::day, "21"}, {setting::hour, "17"}, {setting::minute, "30"}, {setting::second, "0"},
        {setting::latitude, "48.2"}, {setting::longitude, "16.37"}, {setting::ltminusut, "1"}},
       find_keys("Jupiter") + "shot p1.png\n", "", 1, true},
      {"every layer, zoomed in, in mode 18",
       {"--az", "135", "--el", "40", "--figures", "--labels", "--grid", "--boxes", "--status", "--zoom", "2",
        "--mode", "18"},
       {{setting::azimuth, "135"}, {setting::elevation, "40"}, {setting::condefault, "1"}, {setting::labdefault, "1"}, {setting::griddefault, "1"}, {setting::boxdefault, "1"}, {setting::statdefault, "1"}},
       "key Z\nkey Z\nshot p1.png\n", "18", 1},
      {"a star found before Christ, zoomed out, in mode 16",
       {"--date", "-500-03-21", "--time", "04:00:30", "--find", "Vega", "--zoom", "-1", "--figures", "--mode",
        "16"},
       {{setting::year, "-500"}, {setting::month, "3"}, {setting::day, "21"}, {setting::hour, "4"}, {setting::minute, "0"}, {setting::second, "30"},
        {setting::condefault, "1"}},
       find_keys("Vega") + "key z\nshot p1.png\n", "16", 1},
      {"the eclipse of 2017 from Madras, Oregon, with the precise model",
       {"--date", "2017-08-21", "--time", "17:20", "--utc-offset", "0", "--lat", "44.633", "--lon", "-121.129",
        "--find", "Sun", "--status", "--precise"},
       {{setting::year, "2017"}, {setting::month, "8"}, {setting::day, "21"}, {setting::hour, "17"}, {setting::minute, "20"}, {setting::second, "0"},
        {setting::latitude, "44.633"}, {setting::longitude, "-121.129"}, {setting::ltminusut, "0"}, {setting::statdefault, "1"}},
       find_keys("Sun") + "shot p1.png\n", "--precise", 1},
      {"every layer of the shipped settings off",
       {"--no-figures", "--no-labels", "--no-boxes", "--no-grid", "--no-status"},
       {{setting::condefault, "0"}, {setting::labdefault, "0"}, {setting::boxdefault, "0"}},
       "shot p1.png\n", "", 1},
      {"day steps across the 1582 gap",
       {"--date", "1582-10-03", "--step", "day", "--frames", "3"},
       {{setting::year, "1582"}, {setting::month, "10"}, {setting::day, "3"}},
       "shot p1.png\nkey D\nshot p2.png\nkey D\nshot p3.png\n", "", 3},
      {"centuries back into the gap's far side",
       {"--date", "1682-10-10", "--step", "century", "--back", "--frames", "2", "--grid"},
       {{setting::year, "1682"}, {setting::month, "10"}, {setting::day, "10"}, {setting::griddefault, "1"}},
       "shot p1.png\nkey Alt-Y\nshot p2.png\n", "", 2},
      {"hours past midnight after a find",
       {"--time", "23:00", "--find", "Orion", "--step", "hour", "--frames", "2", "--labels", "--figures"},
       {{setting::hour, "23"}, {setting::minute, "0"}, {setting::second, "0"}, {setting::condefault, "1"}, {setting::labdefault, "1"}},
       find_keys("Orion") + "shot p1.png\nkey H\nshot p2.png\n", "", 2},
      {"Sydney now, in its winter", {"--place", "Sydney", "--now"},
       {{setting::year, "2021"}, {setting::month, "7"}, {setting::day, "1"}, {setting::hour, "22"},
        {setting::minute, "0"}, {setting::second, "0"}, {setting::latitude, "-33.8678"},
        {setting::longitude, "151.2073"}, {setting::ltminusut, "10"}},
       "shot p1.png\n", "", 1, false, "2021-07-01 12:00:00",
       "Sydney, New South Wales, Australia (4,627,345 people, the largest of 2 so named) 33.8678S 151.2073E; "
       "Australia/Sydney; 2021-07-01 22:00:00; LT - UT +10 (AEST)"},
      {"the system's zone (TZ) when none is named, the shipped place kept", {"--date", "today", "--time", "now"},
       {{setting::year, "2021"}, {setting::month, "7"}, {setting::day, "1"}, {setting::hour, "12"},
        {setting::minute, "0"}, {setting::second, "0"}, {setting::ltminusut, "0"}},
       "shot p1.png\n", "", 1, false, "2021-07-01 12:00:00", "UTC; 2021-07-01 12:00:00; LT - UT +0 (UTC)"},
      {"coordinates, a zone and a date of their own",
       {"--place", "44.6335N 121.1295W", "--tz", "America/Los_Angeles", "--date", "2017-08-21", "--time", "10:20"},
       {{setting::year, "2017"}, {setting::month, "8"}, {setting::day, "21"}, {setting::hour, "10"},
        {setting::minute, "20"}, {setting::second, "0"}, {setting::latitude, "44.6335"},
        {setting::longitude, "-121.1295"}, {setting::ltminusut, "-7"}},
       "shot p1.png\n", "", 1, false, "2021-07-01 12:00:00",
       "44.6335N 121.1295W (near Madras, US); America/Los_Angeles; 2017-08-21 10:20:00; LT - UT -7 (PDT)"},
  };
  // Checked before the loop, since the cases with a clock cannot start without faketime and their
  // failure would otherwise look like one of kosmiran-shot.
  ASSERT_TRUE(on_path("faketime"));
  int n = 0;
  for (const SameAsKosmiran& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = test_directory("same_" + std::to_string(n++));
    // Separate folders are needed because with a single frame both programs write a file called
    // p1.png, and one would overwrite the other.
    const std::string theirs = dir + "/kosmiran", ours = dir + "/shot";
    fs::create_directories(theirs);
    fs::create_directories(ours);
    std::vector<std::string> args = c.args;
    // With three frames the pattern gives f-1.png, f-2.png and f-3.png, the numbers starting at 1
    // as in kosmiran's pN.png.
    args.insert(args.end(), {"-o", c.frames > 1 ? "f-%d.png" : "p1.png"});
    const RunResult made = c.clock ? shot_at(ours, c.clock, args) : shot(ours, args);
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.err, "");
    EXPECT_EQ(made.out, c.said.empty() ? "" : c.said + "\n");
    const RunResult drawn = kosmiran(theirs, shipped_with(c.settings), c.keys, c.mode);
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    for (int frame = 1; frame <= c.frames; ++frame) {
      // Frame 2 of several is f-2.png here and p2.png on kosmiran's side; a single frame is p1.png
      // on both.
      const std::string picture = read_file(ours + (c.frames > 1 ? "/f-" : "/p") + std::to_string(frame) + ".png");
      // Two empty strings would compare equal below, so an empty picture has to fail on its own.
      EXPECT_FALSE(picture.empty()) << "frame " << frame;
      // Compared inside EXPECT_TRUE, which keeps a mismatch from printing the PNG bytes of both
      // files.
      EXPECT_TRUE(picture == read_file(theirs + "/p" + std::to_string(frame) + ".png")) << "frame " << frame;
    }
    if (c.body_at_centre) {
      const frontend::Frame f = read_frame(ours + "/p1.png");
      // Pixels lie row after row: 295 * 800 + 405 = 236405. Comparing the two programs cannot show
      // that the find centred the planet, as both could miss alike; this pixel can.
      EXPECT_EQ(f.pixels.at(kMapCentreY * f.width_px + kMapCentreX), 0xFFFFFFu) << "the picture after the find";
    }
  }
}

// The rectangle in which two pictures differ: left, top, width, height.
std::vector<int> changed(const frontend::Frame& a, const frontend::Frame& b) {
  // The bounds start inside out, so the first differing pixel sets all four of them, and a `right`
  // still at -1 means that no pixel differed. The loop runs over the size of `a`, so `b` must be
  // at least as large.
  int left = a.width_px, top = a.height_px, right = -1, bottom = -1;
  for (int y = 0; y < a.height_px; ++y)
    for (int x = 0; x < a.width_px; ++x)
      if (a.pixels[y * a.width_px + x] != b.pixels[y * a.width_px + x]) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // Identical pictures have no rectangle; a single pixel at the top left corner stands for that
  // case.
  if (right < 0) return {0, 0, 1, 1};
  // The bounds are inclusive, hence the 1: columns 10 to 12 make a width of 3.
  return {left, top, right - left + 1, bottom - top + 1};
}

// Runs the same options twice, once into a GIF and once into numbered PNGs, and uses the PNGs to
// work out what each GIF frame should contain.
TEST(ShotRun, AnimationFramesAreTheNumberedPicturesEachStoringWhatChanged) {
  const std::string dir = test_directory();
  const std::vector<std::string> moon{"--date", "2021-01-20", "--time", "18:00", "--find", "Moon", "--zoom", "-2",
                                      "--step", "day", "--frames", "30", "--delay-ms", "70"};
  // Both lists start as the same copy and differ only in the -o added below, so any difference in
  // the pictures comes from the way they are written.
  std::vector<std::string> gif_args = moon, png_args = moon;
  gif_args.insert(gif_args.end(), {"-o", "moon.gif"});
  png_args.insert(png_args.end(), {"-o", "m-%04d.png"});
  const RunResult animated = shot(dir, gif_args), numbered = shot(dir, png_args);
  ASSERT_EQ(animated.status, 0) << animated.err;
  ASSERT_EQ(numbered.status, 0) << numbered.err;
  EXPECT_EQ(animated.err, "") << "no progress bar off a terminal";

  const GifFile gif = read_gif(dir + "/moon.gif");
  ASSERT_TRUE(gif.read) << gif.error;
  // Fatal on a mismatch, because the loop below indexes thirty frames without looking at the size
  // again.
  ASSERT_EQ(gif.frames.size(), 30u);
  EXPECT_TRUE(gif.loops);
  std::vector<frontend::Frame> pictures;
  for (int n = 1; n <= 30; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "/m-%04d.png", n);
    pictures.push_back(read_frame(dir + name));
  }
  // The numbering ends with the thirtieth file; a run that drew one frame too many would leave
  // this one.
  EXPECT_FALSE(fs::exists(dir + "/m-0031.png"));
  for (size_t n = 0; n < 30; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n + 1));
    const GifFrame& f = gif.frames[n];
    // GIF delays count hundredths of a second, so the 70 ms asked for become 7.
    EXPECT_EQ(f.delay_cs, 7);
    // `picture` is compared with a whole PNG even where the frame's own rectangle is smaller: it
    // is the full screen as it stands after that frame.
    EXPECT_TRUE(f.picture.pixels == pictures[n].pixels);
    if (n == 0) {
      // Nothing comes before the first frame, so it has to bring the full 800 x 600 picture.
      EXPECT_EQ(std::vector<int>({f.left, f.top, f.width, f.height}), std::vector<int>({0, 0, 800, 600}));
      continue;
    }
    EXPECT_NE(pictures[n].pixels, pictures[n - 1].pixels) << "each day is a picture of its own";
    EXPECT_EQ(std::vector<int>({f.left, f.top, f.width, f.height}), changed(pictures[n - 1], pictures[n]));
  }
}

// A command line that must be turned down, with the complete message expected for it, less the
// program's name in front and the newline at the end.
struct Refused {
  std::vector<std::string> args;
  std::string line;  // after "kosmiran-shot: "
};

// The cases share one folder, and what is left in it is examined once after the last of them; a
// stray file therefore shows up by name, not by case.
TEST(ShotRun, EveryRefusalIsOneLineAndStatusTwoWithNothingWritten) {
  const std::string dir = test_directory();
  // A folder under the name of the output file: a picture cannot be put in its place, which
  // provokes the refusal for "-o taken.png".
  fs::create_directories(dir + "/taken.png");
  fs::create_directories(dir + "/short");
  // The data folder "short" holds this one file, so the refusal must name bsx2000.dat as the file
  // that is not there.
  write_file(dir + "/short/bs2000.dat", "");
  const Refused cases[] = {
      {{"--planet", "Mars", "-o", "a.png"}, "unknown option --planet (--help lists them)"},
      {{"--date", "1582-10-09", "-o", "a.png"}, "--date 1582-10-09: 5 to 14 October 1582 do not exist (the calendar reform)"},
      {{"--lat", "91", "-o", "a.png"}, "--lat 91: a latitude from -90 to 90"},
      {{"--find", "Xyzzy", "-o", "a.png"}, "Xyzzy is not recognized (--list-names shows them all)"},
      {{"--find", "Siruis", "-o", "a.png"}, "Siruis is not recognized (near: Sirius; --list-names shows them all)"},
      {{"--find", "Ursa Majr", "-o", "a.png"},
       "UrsaMajr is not recognized (near: Ursa Major, Ursa Minor; --list-names shows them all)"},
      {{"--track", "Pleiads", "--step", "hour", "--frames", "2", "-o", "a.gif"},
       "Pleiads is not recognized (near: Pleiades; --list-names shows them all)"},
      {{"--list-names", "zzq"}, "--list-names zzq: no name the find knows holds it"},
      {{"--date", "2020-06-01", "--time", "12:00", "--find", "Saturn", "-o", "a.gif", "--step", "day", "--frames",
        "3"},
       "Saturn cannot be seen now"},
      {{"--find", "sat", "--date", "2020-06-01", "--time", "12:00", "-o", "a.png"}, "Saturn cannot be seen now"},
      {{"--find", "Canopus", "-o", "a.png"}, "Canopus cannot be seen now"},
      {{"--find", "+a", "-o", "a.png"}, "More than one character is needed"},
      {{"-o", "missing/a.png"}, "-o missing/a.png: no folder missing"},
      // A folder where not even root can make files: the writes themselves fail.
      {{"-o", "/proc/a.png"}, "cannot write /proc/a.png: No such file or directory"},
      {{"--step", "day", "--frames", "2", "-o", "/proc/a-%d.png"}, "cannot write /proc/a-1.png: No such file or directory"},
      {{"--step", "day", "--frames", "2", "-o", "/proc/a.gif"}, "cannot write /proc/a.gif: No such file or directory"},
      {{"-o", "taken.png"}, "-o taken.png: cannot write taken.png"},
      {{"--data", "short", "-o", "a.png"}, "--data short: cannot read bsx2000.dat: No such file or directory"},
      {{"--almanac", "-o", "a.png"}, "--almanac prints its table: no -o"},
      {{"--json", "-o", "a.png"}, "--json needs --almanac"},
      {{"--almanac", "--date", "0999-12-31"}, "--almanac: the precise model covers the years 1000 to 2999"},
      {{"--almanac", "--find", "Xyzzy"}, "--find Xyzzy: no such body or star in the find list"},
      {{"--almanac", "--find", "Pluto", "--date", "1800-01-01"}, "--find Pluto: its theory does not cover the date"},
  };
  for (const Refused& c : cases) {
    const RunResult r = shot(dir, c.args);
    EXPECT_EQ(r.status, 2) << c.line;
    // The whole text is compared, so a second line or a missing newline fails as much as a wrong
    // word.
    EXPECT_EQ(r.err, "kosmiran-shot: " + c.line + "\n");
    EXPECT_EQ(r.out, "");
  }
  // Names with a leading dot are let through because the test's own captures, such as .run_stderr,
  // lie in this folder, and folders because "taken.png" and "short" were made above. The search
  // does not descend into those two.
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_TRUE(entry.path().filename().string()[0] == '.' || entry.is_directory()) << entry.path();
}

// Looks for pieces of the output rather than the full table, so lines that a case does not name
// may change without breaking it.
TEST(ShotRun, TheAlmanacPrintsTheLocalDayOfEachBodyAsTextOrJson) {
  const std::string dir = test_directory();
  // The offset of -5 turns the UT times of the example into the local ones expected below: 12:25
  // becomes 07:25 and 19:41 becomes 14:41.
  const std::vector<std::string> boston{"--date", "1988-03-20", "--lat", "42.3333", "--lon", "-71.0833",
                                        "--utc-offset", "-5"};
  struct Case {
    const char* what;
    std::vector<std::string> more;  // after --almanac and, unless it names a place, Boston's
    // A leading newline ties a piece to the start of a line. Pieces that stop inside a number,
    // such as "05:4", leave the last digit of the minutes open.
    std::vector<std::string> lines;  // each found in the output
    // Shows that asking for one body leaves the others and their sections out of the output.
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      // Venus rises at 12:25 UT and transits at 19:41 UT (Meeus's example).
      {"every body at Boston",
       {},
       {"local time = UT - 5:00\n", "Precise model", "\nVenus        07:25   14:41     66.4    21:57\n",
        "\nSun          05:4", "\ncivil        05:1", "waxing crescent, 10% lit"},
       {}},
      {"one body as JSON",
       {"--find", "venus", "--json"},
       {"{\"date\": \"1988-03-20\", ", "\"model\": \"precise\"",
        "{\"name\": \"Venus\", \"rise\": \"07:25\", \"transit\": \"14:41\", \"transit_altitude_deg\": 66.4"},
       {"Sun", "twilight", "moon"}},
      {"a star that never rises there",
       {"--find", "Polaris", "--lat", "-33.87", "--lon", "151.21", "--utc-offset", "10"},
       {"\nPolaris      does not rise\n"},
       {"Venus", "twilight"}},
      // A place of the gazetteer brings its zone: summer time there.
      {"a place by name",
       {"--place", "Tromso", "--date", "2024-06-21", "--find", "Sun"},
       {"local time = UT + 2:00\n", "\nSun          does not set, transit 12:46 at 43.8\n",
        "\nastronomical the Sun stays above -18 degrees\n"},
       {"Moon at"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--almanac"};
    // Boston's words carry date, coordinates and offset together, so a case with --place goes
    // without them and has to give a date of its own.
    if (std::find(c.more.begin(), c.more.end(), "--place") == c.more.end())
      args.insert(args.end(), boston.begin(), boston.end());
    // These follow Boston's words, and the last value of a repeated option counts: the Polaris
    // case gives --lat, --lon and --utc-offset a second time and expects the sky of 33.87 south,
    // where Polaris stays below the horizon.
    args.insert(args.end(), c.more.begin(), c.more.end());
    const RunResult r = shot(dir, args);
    EXPECT_EQ(r.status, 0) << c.what << r.err;
    for (const std::string& line : c.lines) EXPECT_NE(r.out.find(line), std::string::npos) << c.what << ": " << line << "\n" << r.out;
    for (const std::string& word : c.absent) EXPECT_EQ(r.out.find(word), std::string::npos) << c.what << ": " << word;
  }
}

// Draws once in a folder without settings and once among settings of the user, then expects equal
// pictures and untouched files.
TEST(ShotRun, TheUsersOwnSettingsAreNeitherReadNorWritten) {
  const std::string dir = test_directory();
  const std::string clean = dir + "/clean", own = dir + "/own";
  fs::create_directories(clean);
  fs::create_directories(own + "/data");
  copy_data_files(KOSMIRAN_SHARE, own + "/data");
  const std::string theirs = "12 17 0.64 0.48 1900 6 1 3 0 0 -10 100 0 80 0 1 1 1 0.64 100 0 1 1 5\n";
  // The user's settings are put in both places where they might be picked up, the working folder
  // and the folder given with --data.
  write_file(own + "/kosmini.dat", theirs);
  write_file(own + "/data/kosmini.dat", theirs);
  // Taken before the run and compared after it, since writing the same bytes back would leave the
  // contents equal and show only in the time.
  const auto stamp = fs::last_write_time(own + "/kosmini.dat");
  ASSERT_EQ(shot(clean, {"-o", "sky.png"}).status, 0);
  const RunResult r = shot(own, {"--data", "data", "-o", "sky.png"});
  ASSERT_EQ(r.status, 0) << r.err;
  // With no settings in "clean", its picture is the reference; any value taken from the user's
  // files that affects the drawing would make the two differ.
  EXPECT_TRUE(read_file(own + "/sky.png") == read_file(clean + "/sky.png")) << "drawn from the shipped settings";
  EXPECT_EQ(read_file(own + "/kosmini.dat"), theirs);
  EXPECT_EQ(read_file(own + "/data/kosmini.dat"), theirs);
  EXPECT_EQ(fs::last_write_time(own + "/kosmini.dat"), stamp);
  // Nor may a run leave a settings file of its own where there was none.
  EXPECT_FALSE(fs::exists(clean + "/kosmini.dat"));
}

// Starts kosmiran-shot in `dir` with its temporary folder in `temporary`.
pid_t start_shot(const std::string& dir, const std::string& temporary, std::vector<std::string> args) {
  // Put in front of the options in this order: the variable for env, then the program env is to
  // run.
  args.insert(args.begin(), {"TMPDIR=" + temporary, KOSMIRAN_SHOT_PATH});
  // env replaces itself with kosmiran-shot and keeps the process number, so the returned pid
  // serves both to signal the program and to predict the name of its unfinished file.
  return start_program("/usr/bin/env", args, dir);
}

// Goes through success, a refusal, an unusable folder and an interruption. The temporary folder is
// looked at after exit_status has returned, when the run is over and can no longer be tidying up.
TEST(ShotRun, ThePrivateFolderIsGoneAfterEveryEnd) {
  const std::string dir = test_directory(), temporary = dir + "/tmp";
  fs::create_directories(temporary);
  EXPECT_EQ(exit_status(start_shot(dir, temporary, {"--step", "day", "--frames", "2", "-o", "a.gif"})), 0);
  EXPECT_TRUE(fs::is_empty(temporary)) << "after the last frame";
  EXPECT_EQ(exit_status(start_shot(dir, temporary, {"--find", "Xyzzy", "-o", "b.gif"})), 2);
  EXPECT_TRUE(fs::is_empty(temporary)) << "after a refusal";
  // A temporary folder that is not there is named with the reason.
  EXPECT_EQ(exit_status(start_shot(dir, temporary + "/missing", {"-o", "c.png"})), 2);
  EXPECT_FALSE(fs::exists(dir + "/c.png"));
  // start_shot gives back a pid and no captured text, so the message is read from the file that
  // holds the run's standard error.
  EXPECT_EQ(read_file(dir + "/.run_stderr"),
            "kosmiran-shot: cannot use the temporary folder " + temporary + "/missing (TMPDIR): " +
                std::make_error_code(std::errc::no_such_file_or_directory).message() + "\n");

  // Interrupted in the middle of a long animation: the unfinished one goes,
  // and the animation made before under its name stays.
  write_file(dir + "/long.gif", "the animation of an earlier run");
  // So many frames that the run is still drawing when the signal arrives.
  const pid_t pid = start_shot(dir, temporary, {"--step", "hour", "--frames", "100000", "-o", "long.gif"});
  // For process 4321 this is .long.gif.4321; its appearance is the sign that the animation has
  // been started.
  const std::string unfinished = dir + "/.long.gif." + std::to_string(pid);
  // Looked for until it shows or the run ends, however slow the machine is
  // to draw the first frame; a run that does neither meets the test's time
  // limit.
  int status = 0;
  while (!fs::exists(unfinished) && waitpid(pid, &status, WNOHANG) == 0) usleep(10000);
  // Has to be fatal: if the loop ended because waitpid saw the run end, the process has already
  // been collected and must not be signalled or waited for again.
  ASSERT_TRUE(fs::exists(unfinished)) << "the run ended first, status " << status;
  kill(pid, SIGINT);
  // SIGINT is 2, so the status is 130, the value shells use for a program stopped by that signal.
  EXPECT_EQ(exit_status(pid), 128 + SIGINT);
  // A process simply killed by the signal prints nothing, so this line shows that the program
  // caught it and ended in its own way.
  EXPECT_EQ(read_file(dir + "/.run_stderr"), "kosmiran-shot: interrupted\n");
  EXPECT_FALSE(fs::exists(unfinished));
  EXPECT_EQ(read_file(dir + "/long.gif"), "the animation of an earlier run");
  EXPECT_TRUE(fs::is_empty(temporary)) << "after an interruption";
}

// A data file that exists but makes no sense gets past the start and stops the planetarium itself;
// kosmiran-shot must pass on the reason and still end with status 2, although the planetarium's
// own status was 0.
TEST(ShotRun, APlanetariumThatStopsIsReportedInItsOwnWords) {
  const std::string dir = test_directory();
  fs::create_directories(dir + "/garbled");
  copy_data_files(KOSMIRAN_SHARE, dir + "/garbled");
  // Written after the copy, so it replaces the good file and leaves the rest of the folder usable.
  write_file(dir + "/garbled/kosmcons.dat", "no constants here\n");
  const RunResult r = shot(dir, {"--data", "garbled", "-o", "a.png"});
  EXPECT_EQ(r.status, 2);
  // rfind with position 0 can match at the very beginning only, so this asks whether the text
  // starts with the prefix.
  EXPECT_EQ(r.err.rfind("kosmiran-shot: the planetarium stopped before frame 1 (status 0): ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("kosmcons.dat"), std::string::npos) << r.err;
  // The first newline must also be the last character. For an empty text both sides would be npos
  // and agree, but the prefix check above has failed by then.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line";
  EXPECT_FALSE(fs::exists(dir + "/a.png"));
}

// Runs kosmiran-shot with a terminal as standard error, `columns` wide when
// given; what the terminal got.
std::string on_terminal(const std::string& dir, const std::vector<std::string>& args, int columns = 0) {
  struct winsize size {};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = 24;
  int terminal = -1;
  // forkpty returns twice, with 0 in the child, whose standard input, output and error are all the
  // new terminal; whatever the program prints on standard output is therefore seen here too. A
  // null size leaves the terminal as the system makes it.
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, columns > 0 ? &size : nullptr);
  // The child must turn into the program here and not come back, or it would carry on as a second
  // copy of the test.
  if (pid == 0) become_program(KOSMIRAN_SHOT_PATH, args, dir);
  std::string seen;
  char buffer[4096];
  // Read to the end before waiting, because a child that fills the terminal's buffer would block
  // while the test waited for it. On Linux the read fails once the child has closed its side, and
  // that ends the loop like a 0 does.
  for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;) seen.append(buffer, static_cast<size_t>(got));
  close(terminal);
  EXPECT_EQ(exit_status(pid), 0) << seen;
  return seen;
}

TEST(ShotRun, ATerminalSeesAProgressBarForMoreThanOneFrame) {
  const std::string dir = test_directory();
  const std::string bar = on_terminal(dir, {"--step", "day", "--frames", "4", "-o", "p.gif"});
  // One frame of four fills a quarter of the bar, and the leading return redraws it over the one
  // before.
  EXPECT_NE(bar.find("\r[##########                              ] 1/4"), std::string::npos) << bar;
  EXPECT_NE(bar.find("\r[########################################] 4/4"), std::string::npos) << bar;
  // A single picture leaves the terminal empty, with neither a bar nor a newline.
  EXPECT_EQ(on_terminal(dir, {"-o", "p.png"}), "");
  // One percent of 200 frames is two, so the bar moves at 2/200 and not at 3/200. The bracket in
  // the searched text keeps 3/200 from being found inside 13/200.
  const std::string long_run = on_terminal(dir, {"--step", "hour", "--frames", "200", "-o", "long.gif"});
  EXPECT_NE(long_run.find("] 2/200"), std::string::npos) << "a percent";
  EXPECT_EQ(long_run.find("] 3/200"), std::string::npos) << "not every frame";
  // The program ends the bar with a newline, which the terminal passes on as "\r\n".
  EXPECT_NE(long_run.find("] 200/200\r\n"), std::string::npos);
}

TEST(ShotRun, ListPlacesPrintsEveryMatchLargestFirstAndRefusesAMissWithTheNearest) {
  const std::string dir = test_directory();
  const RunResult listed = shot(dir, {"--list-places", "Sydney"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  // The complete output is compared, which fixes the order as well: 4,627,345 people before
  // 105,968.
  EXPECT_EQ(listed.out,
            "Sydney, New South Wales, Australia: 33.8678S 151.2073E, Australia/Sydney, 4,627,345 people\n"
            "Sydney, Nova Scotia, Canada: 46.1351N 60.1831W, America/Glace_Bay, 105,968 people\n");
  // No place of that name: those whose names begin so, the first twenty.
  const RunResult begun = shot(dir, {"--list-places", "sao jose d, br"});
  ASSERT_EQ(begun.status, 0) << begun.err;
  // Typed without accents and with the country after a comma, the beginning of the name still
  // finds the accented entry; just the first line is compared.
  EXPECT_EQ(begun.out.substr(0, begun.out.find('\n')),
            "São José dos Campos, São Paulo, Brazil: 23.1794S 45.8869W, America/Sao_Paulo, 613,764 people");
  const RunResult many = shot(dir, {"--list-places", "Sant"});
  ASSERT_EQ(many.status, 0) << many.err;
  // Twenty places and one closing line that counts the rest.
  EXPECT_EQ(std::count(many.out.begin(), many.out.end(), '\n'), 21);
  // The search backwards starts before the final newline and so finds the one that precedes the
  // last line; the eight characters after it are the beginning of that line.
  EXPECT_EQ(many.out.substr(many.out.rfind('\n', many.out.size() - 2) + 1, 8), "... and ");
  const RunResult missed = shot(dir, {"--list-places", "Sidnei"});
  EXPECT_EQ(missed.status, 2);
  EXPECT_EQ(missed.out, "");
  // 43 is the length of the expected beginning; the names suggested after it are left open.
  EXPECT_EQ(missed.err.substr(0, 43), "kosmiran-shot: no place \"Sidnei\" (nearest: ");
  // On this night Vienna's clocks jump from 02:00 to 03:00, so 02:30 is a time that never was and
  // no picture can be drawn for it.
  const RunResult skipped = shot(dir, {"--place", "Vienna", "--date", "2021-03-28", "--time", "02:30", "-o", "a.png"});
  EXPECT_EQ(skipped.status, 2);
  EXPECT_EQ(skipped.err, "kosmiran-shot: 2021-03-28 02:30:00 does not exist in Europe/Vienna: the clocks go from "
                         "LT - UT +1 to +2 and skip it\n");
  EXPECT_FALSE(fs::exists(dir + "/a.png"));
}

// What a terminal `columns` wide shows of a run, piece by piece between the
// returns that redraw the bar.
std::vector<std::string> pieces_on_terminal(const std::string& dir, int columns, const std::vector<std::string>& args) {
  // The last element is the piece being filled, so the list is never empty inside the loop.
  std::vector<std::string> pieces{""};
  for (char c : on_terminal(dir, args, columns)) {
    if (c == '\r' || c == '\n') {
      // A new piece is begun only when the current one holds text, so "\r\n" or a doubled return
      // adds no empty pieces.
      if (!pieces.back().empty()) pieces.push_back("");
    } else {
      pieces.back() += c;
    }
  }
  // Drops the piece still open at the end, which is empty after the closing newline; text that no
  // return or newline followed would be dropped with it. A run that showed nothing gives an empty
  // list.
  pieces.pop_back();
  return pieces;
}

TEST(ShotRun, TheProgressBarFitsANarrowTerminal) {
  const std::string dir = test_directory();
  // From a width with room for a bar down to one that barely holds the count: "12/12" is five
  // characters and the limit at 6 columns is five.
  for (int columns : {30, 12, 6}) {
    SCOPED_TRACE(columns);
    const std::vector<std::string> shown =
        pieces_on_terminal(dir, columns, {"--step", "day", "--frames", "12", "-o", "p.gif"});
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(shown.empty());
    // Nothing may follow the count in the last piece, whatever of the bar is shown before it.
    EXPECT_EQ(shown.back().substr(shown.back().find("12/12")), "12/12");
    // Strictly less than the width: a piece that filled the last column could wrap, and the next
    // return would then redraw on the wrong row.
    for (const std::string& piece : shown) EXPECT_LT(static_cast<int>(piece.size()), columns) << piece;
  }
  const std::vector<std::string> wide = pieces_on_terminal(dir, 30, {"--step", "day", "--frames", "2", "-o", "p.gif"});
  // With the shorter count "2/2" the final bar is full and still fits within the 30 columns
  // together with its brackets and the count.
  EXPECT_EQ(wide.back(), "[######################] 2/2");
}

}  // namespace
