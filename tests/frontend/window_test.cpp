// The real window under a virtual X server: the test picture opens in a
// window, a screenshot of the whole X screen shows it, and keys typed into
// the window reach the program as PC key words.
#include <gtest/gtest.h>

#include <set>

#include "frontend/frame.h"
#include "frontend/png_file.h"
#include "tests/frontend/run_program.h"

namespace {

TEST(Window, OpensUnderXvfbShowsTheTestPictureAndTakesTheKeyboard) {
  for (const char* tool : {"xvfb-run", "import", "xdotool"})
    if (!on_path(tool)) GTEST_SKIP() << tool << " not installed (xvfb, imagemagick, xdotool)";
  const std::string dir = fresh_directory("window");
  // The script only ends a run whose keys never arrive; the keys come from
  // the X server, typed into the window once it shows.
  write_file(dir + "/s.txt", "wait 20000\nkey Esc\n");
  // The display libraries SDL loads (dbus, the X client libraries, unloaded
  // again at exit) keep allocations the leak checker cannot place; our own
  // leaks are caught by the headless runs.
  write_file(dir + "/run.sh",
             "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" \"$1\" --scale 1 --script s.txt &\n"
             "program=$!\n"
             "window=$(timeout 20 xdotool search --sync --name '^MACHINE_TEST_PICTURE$' | head -n 1)\n"
             "sleep 1\n"
             "import -window root root.png\n"
             "[ -n \"$window\" ] && xdotool windowfocus --sync \"$window\" key a shift+a ctrl+a F1 Up Escape\n"
             "wait $program\n");
  RunResult run = run_program("/bin/sh", {"-c", "exec xvfb-run -a -s '-screen 0 1024x768x24' sh run.sh \"$0\"",
                                          TEST_PICTURE_PROGRAM},
                              dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("key 1E61\nkey 1E41\nkey 1E01\nkey 3B00\nkey 4800\nkey 011B\n"), std::string::npos)
      << run.out;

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
