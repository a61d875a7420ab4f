// The front-end end to end: the test-picture program run headless with
// machine options and scripts, its exit status, messages and screenshots.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "frontend/frame.h"
#include "tests/frontend/run_program.h"
#include "tests/frontend/shots.h"
#include "tests/frontend/test_picture.h"

namespace {

// Runs the test-picture program as a process of its own and judges it by its exit status, its two
// output streams and the PNG files it leaves. Most tests make a directory, write a small script
// there and start the program in it, so relative names in options and scripts resolve against that
// directory. Status 0 means the program read Esc and finished, 3 that it waited with no input
// left, and 2 that the machine refused an option or could not do what was asked.
const std::string kProgram = TEST_PICTURE_PROGRAM;

// The picture as the planes hold it after the program has drawn it.
frontend::Frame expected_picture() {
  // Draws into this test process's own machine, overwriting its planes; the program under test has
  // a separate one, and only its PNG is compared with this frame.
  draw_test_picture();
  frontend::Frame frame;
  frontend::render_screen(pc::machine(), frame);
  return frame;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(HeadlessRun, EndsWithStatus3WhenTheProgramWaitsAndNoScriptIsLeft) {
  const std::string dir = test_directory();
  RunResult without = run_program(kProgram, {"--headless"}, dir);
  EXPECT_EQ(without.status, 3);
  EXPECT_TRUE(contains(without.err, "script used up: the program waits for input")) << without.err;
  EXPECT_TRUE(contains(without.out, "drawing the test picture")) << without.out;

  // A shot supplies no key, so the program's first read still finds the script used up; mid.png
  // shows that the commands before that point were carried out.
  write_file(dir + "/s.txt", "# only a shot\nshot mid.png\n");
  RunResult used = run_program(kProgram, {"--headless", "--script", "s.txt"}, dir);
  EXPECT_EQ(used.status, 3);
  EXPECT_TRUE(contains(used.err, "script used up")) << used.err;
  EXPECT_TRUE(std::filesystem::exists(dir + "/mid.png"));
}

TEST(HeadlessRun, ScreenshotShowsThePictureExactlyAsThePlanesHoldIt) {
  const std::string dir = test_directory();
  // The program draws before its first read, so the shot falls while it waits with the picture up.
  // Esc then ends its key loop, and it switches to text mode before it exits, which is why the two
  // screenshots differ.
  write_file(dir + "/s.txt", "wait 500\nshot during.png\nkey Esc\n");
  RunResult run = run_program(kProgram, {"--headless", "--script", "s.txt", "--screenshot", "end.png"}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(run.out, "key 011B")) << run.out;

  const frontend::Frame expected = expected_picture();
  const frontend::Frame during = read_frame(dir + "/during.png");
  ASSERT_EQ(during.width_px, 640);
  ASSERT_EQ(during.height_px, 480);
  EXPECT_TRUE(during.pixels == expected.pixels);

  // At the end the program is back in text mode.
  const frontend::Frame end = read_frame(dir + "/end.png");
  // Text mode 3 is 80 columns of 8 pixels by 25 rows of 16, giving 640 x 400.
  EXPECT_EQ(end.width_px, 640);
  EXPECT_EQ(end.height_px, 400);
}

TEST(HeadlessRun, ScreenshotIsWrittenWhateverTheStatus) {
  const std::string dir = test_directory();
  // Without a script the run ends inside the first key read, before the switch to text mode, so
  // the final screenshot must still hold the drawn picture.
  RunResult run = run_program(kProgram, {"--headless", "--screenshot", "end.png"}, dir);
  EXPECT_EQ(run.status, 3);
  const frontend::Frame end = read_frame(dir + "/end.png");
  EXPECT_TRUE(end.pixels == expected_picture().pixels);
}

TEST(HeadlessRun, WaitsCostMachineTimeNotRealTime) {
  const std::string dir = test_directory();
  // The wait is in milliseconds: 120000 is 120 seconds. A host that really slept would overrun the
  // 30-second limit below fourfold, while a slow test machine still has ample room.
  write_file(dir + "/s.txt", "wait 120000\nkey Esc\n");  // two minutes of machine time
  const auto start = std::chrono::steady_clock::now();
  RunResult run = run_program(kProgram, {"--headless", "--script", "s.txt"}, dir);
  const auto real = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_LT(real, std::chrono::seconds(30));
}

TEST(HeadlessRun, ArgumentsAfterTheMachineOptionsGoToTheProgram) {
  const std::string dir = test_directory();
  // The plain word 18 ends the machine options, so --adapter, which would otherwise demand a
  // value, arrives as an argument. With no script these runs end waiting for a key, so only their
  // output is checked; the arguments are printed before that.
  RunResult plain = run_program(kProgram, {"--headless", "18", "--adapter"}, dir);
  EXPECT_TRUE(contains(plain.out, "argument 18\nargument --adapter\n")) << plain.out;
  RunResult dashed = run_program(kProgram, {"--headless", "--", "--scale"}, dir);
  EXPECT_TRUE(contains(dashed.out, "argument --scale\n")) << dashed.out;
  // The program's own options go to it in any order with the machine's, and
  // before its arguments; a plain word still ends the machine options.
  RunResult own = run_program(kProgram, {"--headless", "--mark", "18", "--adapter"}, dir);
  EXPECT_TRUE(contains(own.out, "argument --mark\nargument 18\nargument --adapter\n")) << own.out;
  write_file(dir + "/s.txt", "key Esc\n");
  RunResult first = run_program(kProgram, {"--mark", "--headless", "--script", "s.txt", "--mark", "x"}, dir);
  EXPECT_EQ(first.status, 0) << first.err;
  // The expected text runs straight from the last argument into "drawing", so --headless, --script
  // or s.txt leaking through to the program would break the match.
  EXPECT_TRUE(contains(first.out, "argument --mark\nargument --mark\nargument x\ndrawing")) << first.out;
}

TEST(MachineOptions, ChdirKeepsTheScriptScreenshotAndShotsInTheFolderItWasStartedIn) {
  const std::string dir = test_directory();
  std::filesystem::create_directory(dir + "/program");
  write_file(dir + "/s.txt", "shot mid.png\nshot sub/../deep.png\nkey Esc\n");
  // The path sub/../deep.png resolves only where sub exists. It is made in the starting folder and
  // not in program, so a shot resolved after the change of folder would fail.
  std::filesystem::create_directory(dir + "/sub");
  RunResult run = run_program(kProgram, {"--headless", "--chdir", "program", "--script", "s.txt",
                                         "--screenshot", "end.png"}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* name : {"mid.png", "deep.png", "end.png"}) {
    EXPECT_TRUE(std::filesystem::exists(dir + "/" + name)) << name;
    EXPECT_FALSE(std::filesystem::exists(dir + "/program/" + name)) << name;
  }
}

TEST(MachineOptions, PicturesRelativeToARemovedFolderAreOneLineAndStatus2) {
  const std::string dir = test_directory();
  std::filesystem::create_directory(dir + "/program");
  write_file(dir + "/end.txt", "key Esc\n");
  write_file(dir + "/shot.txt", "shot a.png\nkey Esc\n");
  struct Case {
    std::vector<std::string> args;
    std::string line;  // empty: the run works
  };
  // The scripts are given by absolute path, so that only the picture's name depends on the removed
  // folder. The last case makes that absolute too and must work.
  const Case cases[] = {
      {{"--script", dir + "/end.txt", "--screenshot", "end.png"},
       "end.png: the folder this command was started in is gone"},
      {{"--script", dir + "/shot.txt"}, "a.png: the folder this command was started in is gone"},
      {{"--script", dir + "/end.txt", "--screenshot", dir + "/end.png"}, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--headless", "--chdir", dir + "/program"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult run = run_in_removed_folder(kProgram, args, dir);
    if (c.line.empty()) {
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_TRUE(std::filesystem::exists(dir + "/end.png"));
      continue;
    }
    EXPECT_EQ(run.status, 2) << c.line;
    const std::string program = std::filesystem::path(kProgram).filename().string();
    // Searching backwards from position 0 can match only there, so this tests for a prefix; the
    // text after the opening bracket is left free.
    EXPECT_EQ(run.err.rfind(program + ": " + c.line + " (", 0), 0u) << run.err;
    // The first line end must be the last character. An empty message would pass this, as both
    // sides wrap to the same value, but the prefix check above catches it.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
}

TEST(MachineOptions, BadInputIsRefusedWithStatus2BeforeAnythingRuns) {
  const std::string dir = test_directory();
  write_file(dir + "/bad_line.txt", "key Enter\n\nfrobnicate 3\n");
  write_file(dir + "/bad_key.txt", "# keys\nkeys a F13\n");
  write_file(dir + "/vertical_tab.txt", "key x\n\v\nkey Esc\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--adapter", "cga"}, "unknown adapter 'cga'"},
      {{"--adapter"}, "option --adapter needs an argument"},
      {{"--script", "missing.txt"}, "missing.txt: cannot read the script"},
      {{"--script", "bad_line.txt"}, "bad_line.txt:3: unknown command 'frobnicate'"},
      {{"--script", "bad_key.txt"}, "bad_key.txt:2: unknown key name 'F13'"},
      {{"--script", "vertical_tab.txt"}, "vertical_tab.txt:2: unknown command '\\x0b'"},
      {{"--script", "/dev/zero"}, "/dev/zero: larger than 4 MiB, not a script"},
      {{"--script", "."}, ".: cannot read the script"},
      {{"--scale", "0"}, "option --scale: '0' is not a number from 1 to 16"},
      {{"--heap-bytes", "lots"}, "option --heap-bytes: 'lots' is not a number"},
      {{"--attach", "-1"}, "option --attach: '-1' is not a number"},
      {{"--chdir", "no/such/folder"}, "no/such/folder: No such file or directory"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--headless"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult run = run_program(kProgram, args, dir);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_TRUE(contains(run.err, c.message)) << "expected: " << c.message << "\ngot: " << run.err;
    EXPECT_FALSE(contains(run.out, "drawing")) << c.message;
  }
}

TEST(MachineOptions, UnwritableScreenshotEndsWithStatus2WhenItIsWritten) {
  const std::string dir = test_directory();
  // This run also ends with the script used up, which alone gives status 3; the failed write must
  // turn that into 2. The program has drawn by then, since the path is tried only at the end.
  RunResult end = run_program(kProgram, {"--headless", "--screenshot", "no/such/dir/end.png"}, dir);
  EXPECT_EQ(end.status, 2);
  EXPECT_TRUE(contains(end.err, "no/such/dir/end.png: cannot write the screenshot")) << end.err;
  EXPECT_TRUE(contains(end.out, "drawing the test picture"));

  write_file(dir + "/s.txt", "shot no/such/dir/mid.png\nkey Esc\n");
  RunResult mid = run_program(kProgram, {"--headless", "--script", "s.txt"}, dir);
  EXPECT_EQ(mid.status, 2);
  EXPECT_TRUE(contains(mid.err, "s.txt:1: the shot failed")) << mid.err;
}

TEST(MachineOptions, WindowWithoutADisplayIsRefusedInsteadOfWaitingForEver) {
  // Clears both display variables and any chosen SDL driver, since a driver such as SDL's dummy
  // one could open a window without a display. There is no --headless here, so the program has to
  // try for a window.
  RunResult run = run_program("/usr/bin/env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                               kProgram, "--scale", "1"},
                              test_directory());
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(contains(run.err, "cannot open a window")) << run.err;
  EXPECT_FALSE(contains(run.err, "kosmiran-window")) << "the window module beside the program loads: " << run.err;
  EXPECT_FALSE(contains(run.out, "drawing"));
}

TEST(MachineOptions, HelpListsEveryOptionOnOneScreen) {
  RunResult run = run_program(kProgram, {"--help"}, test_directory());
  EXPECT_EQ(run.status, 0);
  // The list mixes the machine's options and adapter names with --mark and the example, which the
  // program supplies itself, so both sources must reach the text.
  for (const char* option : {"--headless", "--script", "--screenshot", "--adapter", "vesa-no-102",
                             "vesa-102-unsupported", "vga-mode18", "ega", "--no-mouse", "--heap-bytes",
                             "--scale", "--fullscreen", "--mute", "--chdir", "--attach", "--help", "--mark",
                             "Example: machine_test_picture --headless"})
    EXPECT_TRUE(contains(run.out, option)) << option;
  EXPECT_FALSE(contains(run.out, "drawing"));
}

}  // namespace
