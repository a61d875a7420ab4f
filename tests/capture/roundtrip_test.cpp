// Saving a rectangle and putting it back: the file's layout, every byte of
// every plane at the old or a new place, and nothing written beside it.
#include <gtest/gtest.h>

#include "pc/adapter.h"
#include "screen_fixture.h"

using namespace capture_test;

namespace {

// A rectangle to save, the shift to restore it with, and the size of the file in between: 10
// header bytes plus four planes of byte columns times rows.
struct RoundTrip {
  const char* name;
  int mode;
  int corners[4];    // as given on the command line, in either order
  int dx, dy;        // restore offset
  long file_bytes;
};

// Both ends of a corner pair count. Columns 2 to 12 and rows 3 to 30 make 11 by 28 bytes per
// plane, so that file has 10 + 4 * 308 = 1242 bytes.
const RoundTrip kRoundTrips[] = {
    {"Mode18FullScreen", 18, {0, 0, 79, 479}, 0, 0, 153610},
    {"Mode16FullScreen", 16, {0, 0, 79, 349}, 0, 0, 10 + 4 * 80 * 350},
    {"Mode800FullScreen", 0x6A, {0, 0, 99, 599}, 0, 0, 10 + 4 * 100 * 600},
    {"Mode18CornersReversed", 18, {10, 100, 0, 0}, 0, 0, 10 + 4 * 11 * 101},
    {"Mode18MovedBy5And7", 18, {2, 3, 12, 30}, 5, 7, 10 + 4 * 11 * 28},
    {"Mode800MovedUpAndLeft", 0x6A, {60, 500, 99, 599}, -30, -200, 10 + 4 * 40 * 100},
    {"Mode800RightEdgeMovedIn", 0x6A, {95, 1, 99, 2}, -95, 300, 10 + 4 * 5 * 2},
};

class SaveRestore : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SaveRestore, GivesBackEveryPlaneByteAtTheTargetAndNothingElse) {
  const RoundTrip& c = GetParam();
  const std::string path = std::string("roundtrip_") + c.name;
  showpattern(c.mode);
  const auto before = copyplanes();
  savescreen(path.c_str(), 4, c.corners);

  // Saving leaves the picture as it was: the progress text came and went.
  EXPECT_TRUE(pc::machine().vram == *before);
  // The text is gone but the cursor is not put back: it ends at this place in every mode tested.
  EXPECT_EQ(pc::machine().cursor_row[0], 20);
  EXPECT_EQ(pc::machine().cursor_col[0], 49);

  const auto file = readfile(path);
  ASSERT_EQ(static_cast<long>(file.size()), c.file_bytes);
  // The header holds the corners sorted, whichever order the call gave them in.
  const int x1 = std::min(c.corners[0], c.corners[2]), x2 = std::max(c.corners[0], c.corners[2]);
  const int y1 = std::min(c.corners[1], c.corners[3]), y2 = std::max(c.corners[1], c.corners[3]);
  EXPECT_EQ(headerword(file, 0), x1);
  EXPECT_EQ(headerword(file, 1), y1);
  EXPECT_EQ(headerword(file, 2), x2);
  EXPECT_EQ(headerword(file, 3), y2);
  EXPECT_EQ(headerword(file, 4), c.mode);

  // Nothing here clears the pattern before restoring, so the zeros expected outside the rectangle
  // also require loadcapture to leave the rest of the screen blank.
  ASSERT_EQ(loadcapture(path.c_str(), c.dx, c.dy), c.mode);
  const int rowbytes = rowbytesformode(c.mode);
  const auto& after = pc::machine().vram;
  for (int p = 0; p < 4; ++p) {
    for (int y = 0; y < screenrowsformode(c.mode); ++y) {
      for (int x = 0; x < rowbytes; ++x) {
        // Going back from target to source: with a shift of 5 and 7, screen byte (7, 10) must hold
        // what was at (2, 3), offset 3 * 80 + 2 = 242 in mode 18.
        const int sx = x - c.dx, sy = y - c.dy;
        const bool inside = sx >= x1 && sx <= x2 && sy >= y1 && sy <= y2;
        const uint8_t want = inside ? pc::plane_byte(*before, p, static_cast<uint16_t>(sy * rowbytes + sx)) : 0;
        ASSERT_EQ(pc::plane_byte(after, p, static_cast<uint16_t>(y * rowbytes + x)), want) << "plane " << p << " column " << x << " row " << y;
      }
    }
  }
  // The adapter is left writing all planes, comparing and reading from 0.
  EXPECT_EQ(pc::machine().seq.reg[2], 0x0F);
  EXPECT_EQ(pc::machine().gc.reg[2], 0);
  EXPECT_EQ(pc::machine().gc.reg[4], 0);
}

INSTANTIATE_TEST_SUITE_P(Capture, SaveRestore, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// Corners that reach past the screen, and the header expected once they are cut to it.
struct Clipped {
  const char* name;
  int mode;
  int corners[4];
  CaptureHeader header;
};

// The limits follow the mode: the last row is 349 in mode 16, and the last byte column is 99 in
// the 800-pixel mode.
const Clipped kClipped[] = {
    {"BeyondTheScanLine", 18, {70, 10, 200, 20}, {70, 10, 79, 20, 18}},
    {"BelowTheLastRow", 16, {0, 340, 3, 5000}, {0, 340, 3, 349, 16}},
    {"NegativeCorners", 0x6A, {-5, -9, 2, 3}, {0, 0, 2, 3, 0x6A}},
    {"WholeRangeOf16Bits", 0x6A, {-32768, -32768, 32767, 32767}, {0, 0, 99, 599, 0x6A}},
};

class SaveClipping : public ::testing::TestWithParam<Clipped> {};

TEST_P(SaveClipping, CutsTheRectangleToTheScreen) {
  const Clipped& c = GetParam();
  const std::string path = std::string("clipped_") + c.name;
  showpattern(c.mode);
  savescreen(path.c_str(), 4, c.corners);
  const auto file = readfile(path);
  const CaptureHeader& h = c.header;
  // The size follows the cut rectangle, not the one asked for: columns 70 to 79 and rows 10 to 20
  // give 10 + 4 * 10 * 11 = 450 bytes.
  ASSERT_EQ(static_cast<long>(file.size()), 10 + 4 * capturewidth(h) * captureheight(h));
  const int16_t want[5] = {h.x1, h.y1, h.x2, h.y2, h.mode};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(headerword(file, i), want[i]) << "header word " << i;
  // The first body byte is plane 0 at the cut corner, for example offset 10 * 80 + 70 = 870. A
  // correct header over data read from elsewhere would fail here.
  EXPECT_EQ(file[10], patternbyte(0, h.y1 * rowbytesformode(c.mode) + h.x1));
}

INSTANTIATE_TEST_SUITE_P(Capture, SaveClipping, ::testing::ValuesIn(kClipped),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveClipping, RefusesARectangleWhollyOffTheScreen) {
  showpattern(18);
  // Byte column 80 is the first one past the right edge in mode 18, so no part of the rectangle is
  // left after cutting.
  const int corners[4] = {80, 0, 90, 10};
  // A file left by an earlier run would otherwise look like one written by this save.
  std::filesystem::remove("offscreen");
  savescreen("offscreen", 4, corners);
  EXPECT_FALSE(fileexists("offscreen"));
}

}  // namespace
