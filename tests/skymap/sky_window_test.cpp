// kosmiran in a real window under a virtual X server: keys typed into the
// window lead through the title and the help pages to the sky, the window
// shows exactly the picture a headless run of the same keys draws, and the
// quit key writes the settings.
#include <gtest/gtest.h>


#include "frontend/frame.h"
#include "tests/frontend/run_program.h"
#include "tests/frontend/shots.h"

namespace {

constexpr int kScreenW = 1024, kScreenH = 768, kSkyW = 800, kSkyH = 600;

TEST(SkyWindow, ShowsTheSkyTheHeadlessRunDrawsAndQuitsWritingTheSettings) {
  for (const char* tool : {"xvfb-run", "import", "convert", "compare", "xdotool"})
    if (!on_path(tool)) GTEST_SKIP() << tool << " not installed (xvfb, imagemagick, xdotool)";

  const std::string headless = fresh_directory("sky_window_headless");
  copy_data_files(KOSMIRAN_SHARE, headless);
  write_file(headless + "/script.txt", "key Space\nkey F2\nshot sky.png\nkey q\n");
  const RunResult reference = run_program(KOSMIRAN_PATH, {"--headless", "--script", "script.txt"}, headless);
  ASSERT_EQ(reference.status, 0) << reference.err;
  const frontend::Frame sky = read_frame(headless + "/sky.png");

  const std::string dir = fresh_directory("sky_window");
  copy_data_files(KOSMIRAN_SHARE, dir);
  const std::string before = read_file(dir + "/kosmini.dat");
  // The title animation and the help pages wait for the keys typed below.
  // The screen is looked at until the window shows the sky (a loaded machine
  // may take a while to start), at most twenty times.
  write_file(dir + "/run.sh",
             "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" \"$1\" --scale 1 &\n"
             "program=$!\n"
             "window=$(timeout 20 xdotool search --sync --name '^KOSMIRAN$' | head -n 1)\n"
             "[ -n \"$window\" ] || { kill $program; exit 1; }\n"
             "xdotool windowfocus --sync \"$window\"; sleep 1\n"
             "xdotool key space; sleep 1\n"
             "xdotool key F2\n"
             "for i in $(seq 20); do\n"
             "  sleep 0.5; import -window root root.png\n"
             "  convert root.png -crop 800x600+112+84 +repage window.png\n"
             "  [ \"$(compare -metric AE window.png \"$2\" null: 2>&1)\" = 0 ] && break\n"
             "done\n"
             "xdotool key D; sleep 1\n"
             "xdotool key q\n"
             "wait $program\n");
  const RunResult run = run_program(
      "/bin/sh",
      {"-c", "exec xvfb-run -a -s '-screen 0 1024x768x24' sh run.sh \"$0\" \"$1\"", KOSMIRAN_PATH,
       headless + "/sky.png"},
      dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Current parameters have been saved as defaults"), std::string::npos) << run.out;
  EXPECT_NE(read_file(dir + "/kosmini.dat"), before) << "the day step reached the program and was saved";

  // The window sits in the middle of the X screen at scale 1.
  const frontend::Frame root = read_frame(dir + "/root.png");
  ASSERT_EQ(root.width_px, kScreenW);
  ASSERT_EQ(root.height_px, kScreenH);
  const int left = (kScreenW - kSkyW) / 2, top = (kScreenH - kSkyH) / 2;
  int differing = 0;
  for (int y = 0; y < kSkyH; ++y)
    for (int x = 0; x < kSkyW; ++x)
      differing += root.pixels[(top + y) * kScreenW + left + x] != sky.pixels[y * kSkyW + x];
  EXPECT_EQ(differing, 0) << "pixels where the window differs from the headless picture";
}

}  // namespace
