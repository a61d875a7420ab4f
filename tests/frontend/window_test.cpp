// The real window under a virtual X server: the test picture opens in a
// window that shows exactly the headless picture, and keys typed into the
// window reach the program as PC key words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "tests/frontend/run_program.h"
#include "tests/frontend/x_display.h"

namespace {

// Runs a shell script on `display` in `dir` that starts the test picture with
// the words `start` in the background as $program, sources the window tools
// and goes on with `rest`. The display libraries SDL loads (dbus, the X
// client libraries, unloaded again at exit) keep allocations the leak
// checker cannot place; our own leaks are caught by the headless runs.
RunResult run_in_window(const XDisplay& display, const std::string& dir, const std::string& start,
                        const std::string& rest) {
  write_file(dir + "/run.sh", "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" \"$1\" " + start +
                                  " &\nprogram=$!\n. \"$2\"\n" + rest);
  return run_program("/usr/bin/env", {"DISPLAY=" + display.name(), "sh", "run.sh", TEST_PICTURE_PROGRAM, WINDOW_TOOLS},
                     dir);
}

TEST(Window, OpensUnderXvfbShowsTheTestPictureAndTakesTheKeyboard) {
  for (const char* tool : {"Xvfb", "import", "convert", "compare", "identify", "xdotool"})
    if (!on_path(tool)) GTEST_SKIP() << tool << " not installed (xvfb, imagemagick, xdotool)";
  const std::string dir = test_directory();
  write_file(dir + "/picture.txt", "shot picture.png\nkey Esc\n");
  ASSERT_EQ(run_program(TEST_PICTURE_PROGRAM, {"--headless", "--script", "picture.txt"}, dir).status, 0);

  const XDisplay display;
  ASSERT_FALSE(display.name().empty()) << display.error();
  // The script only ends a run whose keys never arrive; the keys come from
  // the X server, typed into the window once it shows the picture.
  write_file(dir + "/s.txt", "wait 60000\nkey Esc\n");
  const RunResult run =
      run_in_window(display, dir, "--scale 1 --script s.txt",
                    "name='^MACHINE_TEST_PICTURE$'\n"
                    "await_picture \"$name\" picture.png ||\n"
                    "  { kill $program; echo not the headless picture >&2; exit 1; }\n"
                    "focus_window \"$name\" || { kill $program; echo no focus >&2; exit 1; }\n"
                    "xdotool key a shift+a ctrl+a F1 Up Escape\n"
                    "wait $program\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("key 1E61\nkey 1E41\nkey 1E01\nkey 3B00\nkey 4800\nkey 011B\n"), std::string::npos)
      << run.out;
}

// The window the test picture opens with the machine option `scale` (empty
// for none) on an X screen of `screen`: its size, and what the run said on
// standard error. A status other than 0 comes back as a width of 0.
struct OpenedWindow {
  int width = 0, height = 0;
  std::string err;
};
OpenedWindow window_opened(const std::string& screen, const std::string& scale) {
  const std::string dir = test_directory(screen);
  const XDisplay display(screen);
  if (display.name().empty()) return {0, 0, display.error()};
  write_file(dir + "/s.txt", "wait 60000\nkey Esc\n");
  const RunResult run = run_in_window(display, dir, "--mute " + scale + " --script s.txt",
                                      "name='^MACHINE_TEST_PICTURE$'\n"
                                      "focus_window \"$name\" || { kill $program; echo no window >&2; exit 1; }\n"
                                      "eval \"$(xdotool getwindowgeometry --shell \"$(window_id \"$name\")\")\"\n"
                                      "echo \"window $WIDTH x $HEIGHT\"\n"
                                      "xdotool key Escape\n"
                                      "wait $program\n");
  OpenedWindow opened{0, 0, run.err};
  const std::size_t at = run.out.find("window ");
  if (run.status != 0 || at == std::string::npos ||
      std::sscanf(run.out.c_str() + at, "window %d x %d", &opened.width, &opened.height) != 2)
    opened.width = 0;
  return opened;
}

TEST(Window, AScaleTooLargeForTheScreenIsCappedAtWhatFitsInOneLine) {
  for (const char* tool : {"Xvfb", "xdotool"})
    if (!on_path(tool)) GTEST_SKIP() << tool << " not installed (xvfb, xdotool)";
  const OpenedWindow opened = window_opened("1024x768x24", "--scale 16");
  ASSERT_GT(opened.width, 0) << opened.err;
  EXPECT_LE(opened.width, 1024);
  EXPECT_LE(opened.height, 768);
  const std::string said =
      "machine_test_picture: --scale 16 does not fit the screen (1024 x 768): the window is at scale ";
  EXPECT_EQ(opened.err.rfind(said, 0), 0u) << opened.err;
  EXPECT_EQ(opened.err.find('\n'), opened.err.size() - 1) << "one line: " << opened.err;
}

TEST(Window, OpensAtTheLargestScaleWhoseWindowAndFrameFitTheScreen) {
  for (const char* tool : {"Xvfb", "xdotool"})
    if (!on_path(tool)) GTEST_SKIP() << tool << " not installed (xvfb, xdotool)";
  // The test picture is 640 x 480; room is kept for a title bar and borders.
  struct Case {
    const char* screen;
    int width, height;
  };
  const Case cases[] = {{"1024x768x24", 640, 480}, {"1400x1050x24", 1280, 960}, {"2000x1500x24", 1920, 1440}};
  for (const Case& c : cases) {
    const OpenedWindow opened = window_opened(c.screen, "");
    EXPECT_EQ(opened.width, c.width) << c.screen << ": " << opened.err;
    EXPECT_EQ(opened.height, c.height) << c.screen;
    EXPECT_EQ(opened.err, "") << c.screen;
  }
}

TEST(Window, EndsWhenItsDisplayGoesAway) {
  for (const char* tool : {"Xvfb", "xdotool"})
    if (!on_path(tool)) GTEST_SKIP() << tool << " not installed (xvfb, xdotool)";
  const std::string dir = test_directory();
  write_file(dir + "/s.txt", "wait 600000\nkey Esc\n");
  pid_t program = 0;
  {
    const XDisplay display;
    ASSERT_FALSE(display.name().empty()) << display.error();
    // The window shown, the script leaves the program running and says its
    // process; the display then stops under it.
    const RunResult run =
        run_in_window(display, dir, "--mute --script s.txt >program.out 2>&1",
                      "focus_window '^MACHINE_TEST_PICTURE$' || { kill $program; echo no window >&2; exit 1; }\n"
                      "echo $program\n");
    ASSERT_EQ(run.status, 0) << run.err;
    program = static_cast<pid_t>(std::stol(run.out));
  }
  // Its parent gone, the program is the init process's: ended is gone, or a
  // zombie where that process does not reap.
  const std::string stat = "/proc/" + std::to_string(program) + "/stat";
  const auto gone = [&] {
    const std::string fields = read_file(stat);
    const std::size_t state = fields.rfind(") ");
    return fields.empty() || (state != std::string::npos && fields.compare(state + 2, 1, "Z") == 0);
  };
  bool ended = false;
  for (int tenth = 0; tenth < 100 && !(ended = gone()); ++tenth) usleep(100000);
  if (!ended) kill(program, SIGKILL);
  EXPECT_TRUE(ended) << "the program went on without its display: " << read_file(dir + "/program.out");
}

// The samples SDL's disk audio driver wrote: 16-bit mono at 44.1 kHz, as
// the window asks for them.
std::vector<int16_t> samples(const std::string& path) {
  const std::string bytes = read_file(path);
  std::vector<int16_t> out(bytes.size() / 2);
  if (!out.empty()) std::memcpy(out.data(), bytes.data(), 2 * out.size());
  return out;
}

TEST(Window, BellSoundsTheSpeakerThroughTheAudioDeviceUnlessMuted) {
  if (!on_path("Xvfb")) GTEST_SKIP() << "Xvfb not installed (xvfb)";
  const XDisplay display;
  ASSERT_FALSE(display.name().empty()) << display.error();
  // The bell's quarter second of machine time is the machine's own test.
  // Here machine time follows the wall clock and the audio device hears
  // the speaker as the host saw it at its last poll, in buffers of 12 ms,
  // so on a loaded machine the tone comes out some buffers short or long.
  // The bounds tell that apart from a tone cut off at once (a buffer or
  // two) or one that sounds on through the second the script waits after.
  constexpr double kRateHz = 44100, kBellHz = 1193182.0 / 1331, kShortestSeconds = 0.125, kLongestSeconds = 0.75;
  // The audio device opens when the bell first sounds: a run without one
  // leaves no file of the disk driver. Without a device the run says so in
  // one line, whatever the audio libraries would print.
  struct Case {
    const char* what;
    const char* driver;  // SDL_AUDIODRIVER
    const char* option;  // a machine option, or an empty one
    const char* key;     // the key before Esc, and the key word the program reads
    const char* read;
    bool heard, opened;
    const char* err;  // all of standard error
  };
  const char* const kNoSound = "machine_test_picture: no sound (";
  const Case cases[] = {{"sound on", "disk", "--scale", "Ctrl-G", "key 2207", true, true, ""},
                        {"no bell", "disk", "--scale", "a", "key 1E61", false, false, ""},
                        {"muted", "disk", "--mute", "Ctrl-G", "key 2207", false, false, ""},
                        {"no audio device", "no-such-driver", "--scale", "Ctrl-G", "key 2207", false, false, kNoSound},
                        {"no ALSA device", "alsa", "--scale", "Ctrl-G", "key 2207", false, false, kNoSound},
                        {"headless", "disk", "--headless", "Ctrl-G", "key 2207", false, false, ""}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = test_directory(std::to_string(n++));
    write_file(dir + "/s.txt", std::string("key ") + c.key + "\nwait 1000\nkey Esc\n");
    const std::string scale = std::string(c.option) == "--scale" ? " 1" : "";
    const RunResult run = run_program(
        "/bin/sh",
        {"-c",
         "DISPLAY=" + display.name() + " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" SDL_AUDIODRIVER=" +
             c.driver + " SDL_DISKAUDIOFILE=audio.raw exec \"$0\" " + c.option + scale + " --script s.txt",
         TEST_PICTURE_PROGRAM},
        dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(std::string(c.read) + "\nkey 011B\n"), std::string::npos) << run.out;
    // The display's and the audio libraries' own messages stay off.
    EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), *c.err ? 1 : 0) << run.err;
    EXPECT_EQ(std::filesystem::exists(dir + "/audio.raw"), c.opened);
    const std::vector<int16_t> wave = samples(dir + "/audio.raw");
    // The tone: the samples that are not silence, and how often they change sign.
    int sounding = 0, flips = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
      if (wave[i] == 0) continue;
      ++sounding;
      flips += i > 0 && (wave[i] > 0) != (wave[i - 1] > 0) && wave[i - 1] != 0;
    }
    if (!c.heard) {
      EXPECT_EQ(sounding, 0);
      continue;
    }
    ASSERT_GT(sounding, 0) << wave.size() << " samples, all silent";
    EXPECT_GE(sounding / kRateHz, kShortestSeconds) << "seconds of tone";
    EXPECT_LE(sounding / kRateHz, kLongestSeconds) << "seconds of tone";
    EXPECT_NEAR(flips / 2.0 / (sounding / kRateHz), kBellHz, 0.02 * kBellHz) << "hertz";
  }
}

}  // namespace
