// The real window under a virtual X server: the test picture opens in a
// window, and a screenshot of the whole X screen shows it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "frontend/frame.h"
#include "frontend/png_file.h"
#include "tests/frontend/run_program.h"

namespace {

bool on_path(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(Window, OpensUnderXvfbAndShowsTheTestPicture) {
  if (!on_path("xvfb-run") || !on_path("import")) GTEST_SKIP() << "xvfb-run or import (imagemagick) not installed";
  const std::string dir = fresh_directory("window");
  // The script holds the program at its key wait for six seconds of wall
  // clock, then ends it; the X screen is taken three seconds in, while the picture
  // shows.
  write_file(dir + "/s.txt", "wait 6000\nkey Esc\n");
  // The display libraries SDL loads (dbus, the X client libraries, unloaded
  // again at exit) keep allocations the leak checker cannot place; our own
  // leaks are caught by the headless runs.
  write_file(dir + "/run.sh",
             "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" \"$1\" --scale 1 --script s.txt &\n"
             "program=$!\n"
             "sleep 3\n"
             "import -window root root.png\n"
             "wait $program\n");
  RunResult run = run_program("/bin/sh", {"-c", "exec xvfb-run -a -s '-screen 0 1024x768x24' sh run.sh \"$0\"",
                                          TEST_PICTURE_PROGRAM},
                              dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("key 011B"), std::string::npos) << run.out;

  frontend::Frame root;
  std::string error;
  ASSERT_TRUE(frontend::read_png(dir + "/root.png", root, error)) << error;
  EXPECT_EQ(root.width_px, 1024);
  // Not blank: the sixteen bars of the picture are on the screen.
  std::set<uint32_t> colours(root.pixels.begin(), root.pixels.end());
  int palette_colours = 0;
  for (uint32_t c : frontend::kEgaPalette) palette_colours += colours.count(c) ? 1 : 0;
  EXPECT_EQ(palette_colours, 16);
}

}  // namespace
