// kosmiran in a real window under a virtual X server: keys typed into the
// window lead through the title and the help pages to the sky, the window
// shows exactly the pictures a headless run of the same keys draws, and the
// quit key writes the settings; a script played in the window ends on the
// sky of its headless run.
#include <gtest/gtest.h>

#include "frontend/frame.h"
#include "tests/frontend/run_program.h"
#include "tests/frontend/shots.h"
#include "tests/frontend/x_display.h"

namespace {

bool window_tools(std::string& missing) {
  for (const char* tool : {"Xvfb", "import", "convert", "compare", "identify", "xdotool"})
    if (!on_path(tool)) {
      missing = std::string(tool) + " not installed (xvfb, imagemagick, xdotool)";
      return false;
    }
  return true;
}

// The display libraries SDL loads (dbus, the X client libraries, unloaded
// again at exit) keep allocations the leak checker cannot place; our own
// leaks are caught by the headless runs.
const std::string kNoLeakCheck = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ";

TEST(SkyWindow, ShowsTheSkyTheHeadlessRunDrawsAndQuitsWritingTheSettings) {
  std::string missing;
  if (!window_tools(missing)) GTEST_SKIP() << missing;

  const std::string headless = data_directory("headless");
  const RunResult reference =
      run_headless(headless, "key Space\nshot help.png\nkey F2\nshot sky.png\nkey D\nshot day.png\nkey q\n");
  ASSERT_EQ(reference.status, 0) << reference.err;

  const std::string dir = data_directory("window");
  const std::string before = read_file(dir + "/kosmini.dat");
  const XDisplay display;
  ASSERT_FALSE(display.name().empty()) << display.error();
  // Each key is typed once the window shows what the headless run showed
  // before that key, so none arrives while the program throws keys away.
  write_file(dir + "/run.sh",
             kNoLeakCheck + "\"$1\" --scale 1 &\n"
             "program=$!\n"
             ". \"$2\"\n"
             "pictures=\"$3\"\n"
             "fail() { kill $program; echo \"$1\" >&2; exit 1; }\n"
             "press() { focus_window '^KOSMIRAN$' || fail 'no window to type into'; xdotool key \"$1\"; }\n"
             "show() { await_picture '^KOSMIRAN$' \"$pictures/$1\" || fail \"the window never showed $1\"; }\n"
             "await_drawing '^KOSMIRAN$' || fail 'the window never showed the title'\n"
             "press space; show help.png\n"
             "press F2; show sky.png\n"
             "press D; show day.png\n"
             "press q\n"
             "wait $program\n");
  const RunResult run = run_program(
      "/usr/bin/env", {"DISPLAY=" + display.name(), "sh", "run.sh", KOSMIRAN_PATH, WINDOW_TOOLS, headless}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Current parameters have been saved as defaults"), std::string::npos) << run.out;
  EXPECT_EQ(read_file(dir + "/kosmini.dat"), read_file(headless + "/kosmini.dat"));
  EXPECT_NE(read_file(dir + "/kosmini.dat"), before) << "the day step reached the program and was saved";
}

TEST(SkyWindow, AScriptPlayedInTheWindowEndsOnTheSkyOfItsHeadlessRun) {
  std::string missing;
  if (!window_tools(missing)) GTEST_SKIP() << missing;
  std::string script = "key x\nkey F2\n";
  for (int day = 0; day < 40; ++day) script += "key d\n";
  script += "shot end.png\nkey q\n";

  const XDisplay display;
  ASSERT_FALSE(display.name().empty()) << display.error();
  const std::string window = data_directory("window");
  write_file(window + "/script.txt", script);
  write_file(window + "/run.sh", kNoLeakCheck + "exec \"$1\" --scale 1 --script script.txt\n");
  const RunResult shown =
      run_program("/usr/bin/env", {"DISPLAY=" + display.name(), "sh", "run.sh", KOSMIRAN_PATH}, window);
  ASSERT_EQ(shown.status, 0) << shown.err;

  // Two headless runs give the same bytes; the window the same picture.
  std::string first_png;
  for (int run = 0; run < 2; ++run) {
    const std::string headless = data_directory("headless" + std::to_string(run));
    const RunResult r = run_headless(headless, script);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_file(headless + "/kosmini.dat"), read_file(window + "/kosmini.dat"));
    if (run == 0) {
      first_png = read_file(headless + "/end.png");
      EXPECT_EQ(read_frame(headless + "/end.png").pixels, read_frame(window + "/end.png").pixels);
    } else {
      EXPECT_EQ(read_file(headless + "/end.png"), first_png) << "the second headless run drew another picture";
    }
  }
}

}  // namespace
