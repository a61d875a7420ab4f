// The real window under a virtual X server: the test picture opens in a
// window, a screenshot of the whole X screen shows it, and keys typed into
// the window reach the program as PC key words.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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

// The samples SDL's disk audio driver wrote: 16-bit mono at 44.1 kHz, as
// the window asks for them.
std::vector<int16_t> samples(const std::string& path) {
  const std::string bytes = read_file(path);
  std::vector<int16_t> out(bytes.size() / 2);
  if (!out.empty()) std::memcpy(out.data(), bytes.data(), 2 * out.size());
  return out;
}

TEST(Window, BellSoundsTheSpeakerThroughTheAudioDeviceUnlessMuted) {
  if (!on_path("xvfb-run")) GTEST_SKIP() << "xvfb-run not installed (xvfb)";
  constexpr double kRateHz = 44100, kBellHz = 1193182.0 / 1331, kBellSeconds = 0.25;
  struct Case {
    const char* what;
    const char* driver;  // SDL_AUDIODRIVER
    const char* option;  // a machine option, or an empty one
    bool heard;
  };
  const Case cases[] = {{"sound on", "disk", "--scale", true},
                        {"muted", "disk", "--mute", false},
                        {"no audio device", "no-such-driver", "--scale", false},
                        {"headless", "disk", "--headless", false}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = fresh_directory("bell" + std::to_string(n++));
    write_file(dir + "/s.txt", "key Ctrl-G\nwait 500\nkey Esc\n");
    const std::string scale = std::string(c.option) == "--scale" ? " 1" : "";
    const RunResult run = run_program(
        "/bin/sh",
        {"-c",
         std::string("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" SDL_AUDIODRIVER=") + c.driver +
             " SDL_DISKAUDIOFILE=audio.raw exec xvfb-run -a -s '-screen 0 1024x768x24' \"$0\" " + c.option + scale +
             " --script s.txt",
         TEST_PICTURE_PROGRAM},
        dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("key 2207\nkey 011B\n"), std::string::npos) << run.out;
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
    EXPECT_NEAR(sounding / kRateHz, kBellSeconds, 0.05) << "seconds of tone";
    EXPECT_NEAR(flips / 2.0 / (sounding / kRateHz), kBellHz, 0.02 * kBellHz) << "hertz";
  }
}

}  // namespace
