// The built programs end to end, headless: pixvault's messages on standard
// output, and captures made with the key p in kosmiran.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/frame.h"
#include "frontend/png_file.h"
#include "pc/adapter.h"
#include "screen_fixture.h"
#include "tests/frontend/run_program.h"

using namespace capture_test;

namespace {

// Standard output is compared whole, so line breaks count: this text ends without a newline, while
// the refusal below ends with one.
const std::string kUsage =
    "Calling Sequence: pixvault 1 filename x1 y1 x2 y2 for saving\n"
    "   pixvault 2 filename [x1 y1] for restoring\n"
    "x1, x2 in BYTES; y1, y2 in PIXELS.  For restoring, the optional\n"
    " x1 and y1 represent the (new) upper left corner of the image.";

std::string refusal(int mode) {
  return "The <pixvault> function can save only GRAPHICS screens;\n"
         "   with mode numbers greater than 15 (decimal) and using\n"
         "   a 4-plane architecture. The  current mode is " +
         std::to_string(mode) +
         " (decimal),\n"
         "   which is not recognized as being a graphics mode.\n";
}

// One call of the built pixvault and the complete text it must print. `name` becomes part of both
// the test's name and its directory, so it has to be unique and made of letters and digits.
struct Printed {
  const char* name;
  std::vector<std::string> args;  // after --headless
  std::string output;
};

// The two refusal rows fix the order of the checks: in text mode 3 a save with too few numbers
// gets the mode refusal, not the usage text. A lone argument or an unknown operation gets the
// usage text even there.
const Printed kPrinted[] = {
    {"NoArguments", {}, kUsage},
    {"OneArgument", {"1"}, kUsage},
    {"SaveFromTextMode", {"1", "shot", "0", "0", "79", "479"}, refusal(3)},
    {"TooFewNumbersFromTextMode", {"1", "shot"}, refusal(3)},
    {"OperationThree", {"3", "shot", "0", "0", "1", "1"}, kUsage},
    {"RestoreMissingFile", {"2", "no_such_file"}, "Unable to open no_such_file\nReturning to Caller"},
};

class PixvaultPrints : public ::testing::TestWithParam<Printed> {};

TEST_P(PixvaultPrints, ItsTextOnStandardOutputAndEndsWithStatus0) {
  std::vector<std::string> args = {"--headless"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const std::string dir = test_directory(std::string("pixvault_prints_") + GetParam().name);
  const RunResult r = run_program(PIXVAULT_PATH, args, dir);
  // Refusals and a missing file end with status 0 as well, so only the printed text tells the
  // cases apart.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Capture, PixvaultPrints, ::testing::ValuesIn(kPrinted),
                         [](const auto& info) { return std::string(info.param.name); });

// The PNG holds the colours of the screen from `left` byte column and `top`
// row of the planes now in the machine.
void expectpngmatchesscreen(const std::string& png, int left, int top, int width_px, int height_px,
                            int rowbytes) {
  frontend::Frame frame;
  std::string error;
  ASSERT_TRUE(frontend::read_png(png, frame, error)) << error;
  // The sizes are settled before the loop because it indexes `pixels` by `width_px`. A fatal
  // failure returns from this helper only; the calling test carries on.
  ASSERT_EQ(frame.width_px, width_px);
  ASSERT_EQ(frame.height_px, height_px);
  // `left` counts bytes of eight pixels: with left 3 and top 7, picture pixel (0, 0) is compared
  // with screen pixel (24, 7).
  for (int y = 0; y < height_px; ++y)
    for (int x = 0; x < width_px; ++x)
      ASSERT_EQ(frame.pixels[y * width_px + x],
                frontend::kEgaPalette[pc::pixel_colour(left * 8 + x, top + y, rowbytes)])
          << "pixel " << x << ", " << y;
}

// A capture of the pattern in the 800-pixel mode, saved in-process.
void savepattern(const char* path, const int (&corners)[4]) {
  // The pattern stays in this process's machine after the save, and the tests below use it as the
  // expected picture for what the child programs write.
  showpattern(0x6A);
  savescreen(path, 4, corners);
}

TEST(PixvaultOnItsOwn, RestoresACaptureAndShowsItUntilAKey) {
  const std::string dir = test_directory();
  // Columns are in bytes and rows in pixels, both ends included: 0 to 99 is 100 bytes or 800
  // pixels, and 0 to 599 is 600 rows.
  const int corners[4] = {0, 0, 99, 599};
  savepattern((dir + "/whole").c_str(), corners);
  // The shot has to come before the key, since the key ends the wait during which the restored
  // picture is on the screen.
  write_file(dir + "/restore_script", "shot restored.png\nkey Space\n");
  const RunResult r = run_program(PIXVAULT_PATH, {"--headless", "--script", "restore_script", "2", "whole"}, dir);
  EXPECT_EQ(r.status, 0);
  expectpngmatchesscreen(dir + "/restored.png", 0, 0, 800, 600, 100);
}

TEST(Capture2png, ThePictureMatchesTheScreenRegionItCameFrom) {
  const std::string dir = test_directory();
  // The corners are given in reverse, so the picture must start at byte column 3, row 7. Its size
  // is 97 - 3 + 1 = 95 bytes, or 760 pixels, by 590 - 7 + 1 = 584 rows.
  const int corners[4] = {97, 590, 3, 7};
  savepattern((dir + "/region").c_str(), corners);
  const RunResult r = run_program(CAPTURE2PNG_PATH, {"region", "region.png"}, dir);
  ASSERT_EQ(r.status, 0);
  expectpngmatchesscreen(dir + "/region.png", 3, 7, 95 * 8, 584, 100);
}

TEST(Capture2png, RefusesAFileWhoseHeaderDoesNotMatch) {
  const std::string dir = test_directory();
  // Ten byte columns by ten rows in four planes need 400 body bytes; 399 is one short of what the
  // header announces.
  writefile(dir + "/cut", capturefile({0, 0, 9, 9, 18}, 399));
  EXPECT_NE(run_program(CAPTURE2PNG_PATH, {"cut", "cut.png"}, dir).status, 0);
  EXPECT_FALSE(fileexists(dir + "/cut.png"));
}

// Past the title and the help pages onto the map, then `keys`, then quit.
RunResult runkosmiran(const std::filesystem::path& dir, const std::string& program, const char* mode_arg,
                      const std::string& keys) {
  // `keys` must end with a newline, because the quit key is appended directly to it.
  write_file(dir / "script", "key Space\nwait 10\nkey F2\nwait 10\n" + keys + "key q\nwait 10\n");
  return run_program(program, {"--headless", "--script", "script", mode_arg}, dir);
}

// A start mode and the header its captures must carry. `last_column` is a byte column, so 79
// stands for 640 pixels; `mode` is the number the header holds, which for the 800-pixel row
// differs from the argument.
struct MapCapture {
  const char* name;
  const char* mode_arg;
  int16_t last_column, last_row, mode;
};

// The 800 x 600 mode reports 6Ah through INT 10h 0Fh.
const MapCapture kMapCaptures[] = {
    {"Mode18", "18", 79, 479, 18},
    {"Mode16", "16", 79, 349, 16},
    {"Vesa800", "258", 99, 599, 0x6A},
};

class KeyP : public ::testing::TestWithParam<MapCapture> {};

TEST_P(KeyP, TwoPressesWriteMap1AndMap2OfTheWholeScreenAsShown) {
  const MapCapture& c = GetParam();
  const std::filesystem::path dir = data_directory(std::string("keyp_") + c.name);
  // The shot follows the second capture, so anything that saving left behind on the screen would
  // be in after.png.
  const RunResult r = runkosmiran(dir, KOSMIRAN_PATH, c.mode_arg, "key p\nwait 10\nkey p\nwait 10\nshot after.png\n");
  EXPECT_EQ(r.status, 0) << r.out;
  // Ten header bytes, then four planes of the whole screen: in mode 18 that is 10 + 4 * 80 * 480 =
  // 153610.
  const long expected = 10 + 4L * (c.last_column + 1) * (c.last_row + 1);
  const int16_t header[5] = {0, 0, c.last_column, c.last_row, c.mode};
  for (const char* name : {"map1", "map2"}) {
    const auto file = readfile((dir / name).string());
    ASSERT_EQ(static_cast<long>(file.size()), expected) << name;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(headerword(file, i), header[i]) << name << " header word " << i;
  }
  // Two presses must give two files, each under the next free number and no more.
  EXPECT_FALSE(fileexists((dir / "map3").string()));
  // The capture is the screen, and the screen stays as it was captured.
  ASSERT_EQ(loadcapture((dir / "map2").c_str(), 0, 0), getmode());
  // loadcapture has just filled this process's planes from map2, so this compares the file's
  // contents with the picture the child program showed.
  expectpngmatchesscreen((dir / "after.png").string(), 0, 0, (c.last_column + 1) * 8, c.last_row + 1,
                         c.last_column + 1);
}

INSTANTIATE_TEST_SUITE_P(Capture, KeyP, ::testing::ValuesIn(kMapCaptures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyP, AHeadlessRunAndItsAttachedCaptureLoadNoWindowLibrary) {
  const std::filesystem::path dir = data_directory("keyp_no_window_library");
  // The capture is part of the script so that the loader's report covers pixvault's start too.
  write_file(dir / "script", "key Space\nwait 10\nkey F2\nwait 10\nkey p\nwait 10\nkey q\nwait 10\n");
  // The dynamic loader names every file it loads, in pixvault too.
  const RunResult r = run_program("/usr/bin/env", {"LD_DEBUG=files", KOSMIRAN_PATH, "--headless", "--script", "script", "18"},
                                  dir.string());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fileexists((dir / "map1").string())) << "pixvault ran attached";
  // Without this check the searches below would also succeed on an empty report, and the test
  // would prove nothing.
  EXPECT_NE(r.err.find("file=libc.so"), std::string::npos) << "the loader's report is there";
  for (const char* library : {"libSDL2", "kosmiran-window", "libX11", "libasound"})
    EXPECT_EQ(r.err.find(library), std::string::npos) << library;
}

TEST(KeyP, WithoutPixvaultBesideKosmiranSaysSoOnTheMessageLineAndGoesOn) {
  const std::filesystem::path dir = data_directory("keyp_alone");
  // The copy runs from a folder that holds no pixvault, which makes the start of the capture
  // program fail.
  std::filesystem::copy_file(KOSMIRAN_PATH, dir / "kosmiran");
  const RunResult r = runkosmiran(dir, (dir / "kosmiran").string(), "18",
                                "shot before.png\nkey p\nwait 10\nshot after.png\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_FALSE(fileexists((dir / "map1").string()));
  frontend::Frame before, after;
  std::string error;
  ASSERT_TRUE(frontend::read_png((dir / "before.png").string(), before, error)) << error;
  ASSERT_TRUE(frontend::read_png((dir / "after.png").string(), after, error)) << error;
  // Mode 18: 30 text rows of 16 pixels; the message line is the last.
  constexpr std::size_t kMessageLineStart = 29 * 16 * 640;
  // Equal, known sizes come first, as the comparisons below step through both pictures with fixed
  // offsets.
  ASSERT_EQ(before.pixels.size(), 640u * 480);
  ASSERT_EQ(after.pixels.size(), before.pixels.size());
  // The first 29 text rows, 296960 pixels, must be identical, and the last 10240 must differ
  // somewhere. That shows a message appeared there, but not its wording.
  EXPECT_TRUE(std::equal(before.pixels.begin(), before.pixels.begin() + kMessageLineStart, after.pixels.begin()));
  EXPECT_FALSE(std::equal(before.pixels.begin() + kMessageLineStart, before.pixels.end(),
                          after.pixels.begin() + kMessageLineStart));
}

}  // namespace
