// The planar primitives drawn on the emulated adapter and read back from
// its four planes, at both row widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "tests/graphics/screen.h"

using Pixel = std::pair<int, int>;

// Runs each test once per row width in bytes: 80 for a 640 pixel row, 100 for 800. The set-up
// gives a fresh screen, and tests that loop over cases ask for another one where earlier drawing
// would disturb the check.
class Primitives : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { screen::fresh(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(RowWidths, Primitives, ::testing::Values(80, 100));

// --- pixels ------------------------------------------------------------------

struct PixelCase {
  int x, y, colour;
};
// Covers the first and last bit of a byte (x = 0, 7, 8), each plane alone (colours 1, 2, 4, 8),
// the last pixel of a 640x480 screen, and colour 0, which must clear bits rather than leave them.
static const PixelCase kPixels[] = {{0, 0, 1}, {7, 3, 2}, {8, 4, 4}, {13, 5, 8}, {319, 200, 5}, {639, 479, 10}, {600, 7, 15}, {42, 9, 0}};

// Each of the three pixel entries must change exactly its own pixel, whatever
// the other pixels of the byte hold.
static void expectonlypixelchanged(const PixelCase& p, const std::vector<uint8_t>& before) {
  // These are the planes after the write; before holds those ahead of it.
  const auto saved = screen::planes();
  EXPECT_EQ(screen::colour(p.x, p.y), p.colour) << p.x << "," << p.y;
  for (int dy = -1; dy <= 1; ++dy) {
    // Eight pixels to either side take in the whole byte of the pixel and at least one bit of both
    // neighbouring bytes.
    for (int dx = -8; dx <= 8; ++dx) {
      const int x = p.x + dx, y = p.y + dy;
      if ((dx == 0 && dy == 0) || x < 0 || y < 0 || x >= g.scrwidth || y >= g.scrheight) continue;
      // The leftmost pixel of a byte is its highest bit: x = 13 lies in byte 1 of the row, at bit
      // 7 - 5 = 2.
      const int offset = y * g.rowbytes + (x >> 3), bit = 7 - (x & 7);
      for (int plane = 0; plane < 4; ++plane) {
        ASSERT_EQ((saved[plane * pc::kPlaneBytes + offset] >> bit) & 1,
                  (before[plane * pc::kPlaneBytes + offset] >> bit) & 1)
            << "neighbour " << x << "," << y << " of " << p.x << "," << p.y;
      }
    }
  }
}

TEST_P(Primitives, PixelEntriesSetOneColourInAllFourPlanes) {
  using Entry = void (*)(const PixelCase&);
  const Entry entries[] = {
      [](const PixelCase& p) { gfx.putpixel(p.x, p.y, p.colour); },
      [](const PixelCase& p) { gfx.putpixelsync(p.x, p.y, p.colour); },
      [](const PixelCase& p) {
        // plotpixel sets no write mode itself, so the caller selects it before a batch and resets
        // the controller afterwards.
        selectwritemode2();
        gfx.plotpixel(p.x, p.y, p.colour);
        resetgc();
      },
  };
  for (const Entry entry : entries) {
    screen::fillpattern();
    for (const PixelCase& p : kPixels) {
      // Taken anew for each pixel, because the earlier ones stay on the screen.
      const auto before = screen::planes();
      entry(p);
      expectonlypixelchanged(p, before);
      screen::expectdefaultgc();
    }
  }
}

TEST_P(Primitives, PlotPixelBatchNeedsItsOwnWriteModeAfterSyncedPixel) {
  gfx.putpixelsync(10, 10, 12);
  EXPECT_EQ(pc::machine().gc.reg[5], 0) << "synced pixel leaves write mode 0";
  // The synced pixel has put the controller back to write mode 0, so the batch must select its own
  // mode again.
  selectwritemode2();
  gfx.plotpixel(11, 10, 12);
  gfx.plotpixel(12, 10, 3);
  resetgc();
  EXPECT_EQ(screen::colour(10, 10), 12);
  EXPECT_EQ(screen::colour(11, 10), 12);
  EXPECT_EQ(screen::colour(12, 10), 3);
}

// --- lines -------------------------------------------------------------------

// The pixels of a line by the closed form of the stepping rule: with the end
// points ordered left to right, pixel i of the major axis sits at minor
// offset round-half-up(i * b / a).
static std::set<Pixel> referenceline(int x1, int y1, int x2, int y2) {
  std::set<Pixel> pixels;
  // Handles single points too, so the divisor 2 * a below is never zero.
  if (x1 == x2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) pixels.insert({x1, y});
    return pixels;
  }
  // Ordering the ends first makes ties round the same way whichever end the line is drawn from.
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = x2 - x1, dy = std::abs(y2 - y1), sy = y2 < y1 ? -1 : 1;
  const bool xmajor = dx >= dy;
  const int a = xmajor ? dx : dy, b = xmajor ? dy : dx;
  for (int i = 0; i <= a; ++i) {
    // Integer form of floor(i * b / a + 1/2). For 40,30 to 44,32, a = 4 and b = 2: i = 1 gives (4
    // + 4) / 8 = 1 and i = 2 gives (8 + 4) / 8 = 1, so the rows are 30, 31, 31, 32, 32.
    const int minor = (2 * i * b + a) / (2 * a);
    pixels.insert(xmajor ? Pixel{x1 + i, y1 + sy * minor} : Pixel{x1 + minor, y1 + sy * i});
  }
  return pixels;
}

struct LineCase {
  int x1, y1, x2, y2;
};
// Mixes a single point, horizontal runs within one byte, on byte borders and across them,
// verticals in both directions, flat and steep slopes, and lines touching column 639.
static const LineCase kLines[] = {
    {5, 5, 5, 5},       {3, 7, 5, 7},      {0, 2, 15, 2},     {6, 3, 30, 3},      {16, 4, 23, 4},
    {12, 40, 12, 10},   {7, 1, 7, 9},      {0, 0, 10, 10},    {10, 10, 0, 0},     {2, 20, 40, 8},
    {3, 3, 50, 20},     {30, 2, 25, 40},   {100, 50, 103, 90}, {9, 60, 70, 61},   {620, 1, 639, 5},
    {639, 100, 630, 130}, {40, 30, 44, 32},   {50, 10, 51, 12},
};

TEST_P(Primitives, LinePixelsMatchTheSteppingRule) {
  constexpr int kColour = 9;  // planes 0 and 3: a swapped plane shows
  for (const LineCase& l : kLines) {
    screen::fresh(GetParam());
    gfx.drawline(l.x1, l.y1, l.x2, l.y2, kColour, kReplace);
    screen::expectdefaultgc();
    const auto want = referenceline(l.x1, l.y1, l.x2, l.y2);
    // Checks the reference itself: both end points must belong to it.
    EXPECT_TRUE(want.count({l.x1, l.y1}) && want.count({l.x2, l.y2}));
    // The margin of two rows and nine columns catches pixels drawn past an end or in a
    // neighbouring byte. The lower side needs no clipping, as no line goes below row 130.
    for (int y = std::max(0, std::min(l.y1, l.y2) - 2); y <= std::max(l.y1, l.y2) + 2; ++y) {
      for (int x = std::max(0, std::min(l.x1, l.x2) - 9); x <= std::min(639, std::max(l.x1, l.x2) + 9); ++x) {
        ASSERT_EQ(screen::colour(x, y), want.count({x, y}) ? kColour : 0)
            << "pixel " << x << "," << y << " of line " << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
      }
    }
  }
}

TEST_P(Primitives, LineDrawnBackwardsCoversTheSamePixels) {
  gfx.drawline(10, 10, 0, 0, 7, kReplace);
  const auto backwards = screen::planes();
  screen::fresh(GetParam());
  gfx.drawline(0, 0, 10, 10, 7, kReplace);
  EXPECT_EQ(screen::planes(), backwards);
}

TEST_P(Primitives, XorLinesDrawnTwiceRestoreTheScreenByteForByte) {
  screen::fillpattern();
  const auto before = screen::planes();
  for (const LineCase& l : kLines) {
    // The second drawing must undo the first in every plane; which pixels a line covers is left to
    // the stepping rule test.
    gfx.drawline(l.x1, l.y1, l.x2, l.y2, 13, kXor);
    gfx.drawline(l.x1, l.y1, l.x2, l.y2, 13, kXor);
  }
  EXPECT_EQ(screen::planes(), before);
}

TEST_P(Primitives, XorBoxLeavesItsSharedCornersUnchanged) {
  screen::fillpattern();
  const uint8_t corner = screen::colour(20, 30), edge = screen::colour(25, 30);
  // Each side includes both of its end points, so a corner is XORed twice, c ^ 6 ^ 6 = c, while a
  // pixel inside a side is XORed once.
  gfx.drawline(20, 30, 60, 30, 6, kXor);
  gfx.drawline(60, 30, 60, 50, 6, kXor);
  gfx.drawline(60, 50, 20, 50, 6, kXor);
  gfx.drawline(20, 50, 20, 30, 6, kXor);
  EXPECT_EQ(screen::colour(20, 30), corner);
  EXPECT_EQ(screen::colour(25, 30), edge ^ 6);
}

TEST_P(Primitives, HorizontalLineInsideOneByteWritesMask1Ch) {
  screen::fillpattern();
  const auto before = screen::planes();
  gfx.drawline(3, 7, 5, 7, 15, kReplace);
  const auto after = screen::planes();
  const int offset = 7 * g.rowbytes;
  for (int plane = 0; plane < 4; ++plane) {
    const int at = plane * pc::kPlaneBytes + offset;
    // Pixels 3 to 5 are bits 4, 3 and 2: 0x10 + 0x08 + 0x04 = 0x1C. Colour 15 sets them in all
    // four planes, and the other bits of the byte must keep their pattern.
    EXPECT_EQ(after[at], (before[at] & ~0x1C) | 0x1C);
    EXPECT_EQ(after[at + 1], before[at + 1]);
  }
}

// --- images ------------------------------------------------------------------

struct ImageCase {
  // A rectangle with the stored row length and last-byte mask it must yield. Both follow from the
  // width alone, not from x1: 17 to 46 is 30 pixels, hence 4 bytes with 6 bits used in the last,
  // 0xFC.
  int x1, y1, x2, y2;
  int rowbytes;
  uint8_t lastmask;
};
static const ImageCase kImages[] = {
    {8, 10, 23, 19, 2, 0xFF},  {4, 10, 19, 109, 2, 0xFF}, {13, 3, 13, 12, 1, 0x80},
    {3, 5, 27, 9, 4, 0x80},    {5, 0, 7, 2, 1, 0xE0},     {600, 400, 639, 479, 5, 0xFF},
    {0, 0, 0, 0, 1, 0x80},     {17, 40, 46, 41, 4, 0xFC},
};

// The image buffer's header and byte count, then a restore at the place it
// was taken from onto a different background: inside the rectangle the old
// pixels come back, around it the new background stays.
TEST_P(Primitives, ImageTakenAndPutBackRestoresTheRectangleOnly) {
  for (const ImageCase& c : kImages) {
    screen::fresh(GetParam());
    screen::fillpattern(1);
    const auto original = screen::planes();
    // Five header bytes, then the rows of four planes: 16 x 10 pixels take 5 + 4 * 2 * 10 = 85
    // bytes. The 0xAA filler makes a byte that was never written, or bits left uncleared, show up.
    std::vector<uint8_t> buffer(5 + 4 * c.rowbytes * (c.y2 - c.y1 + 1), 0xAA);
    const uint16_t bytes = gfx.getimage(c.x1, c.y1, c.x2, c.y2, buffer.data());
    EXPECT_EQ(bytes, buffer.size());
    // The height and the row length are stored low byte first.
    EXPECT_EQ(buffer[0] | buffer[1] << 8, c.y2 - c.y1 + 1);
    EXPECT_EQ(buffer[2] | buffer[3] << 8, c.rowbytes);
    EXPECT_EQ(buffer[4], c.lastmask);
    EXPECT_EQ(screen::planes(), original) << "taking an image changes nothing";
    // Steps from the last byte of one stored row to the next, through all four planes.
    for (size_t last = 5 + c.rowbytes - 1; last < buffer.size(); last += c.rowbytes) {
      ASSERT_EQ(buffer[last] & ~c.lastmask, 0) << "bits beyond the width are cleared";
    }

    screen::fillpattern(2);
    const auto background = screen::planes();
    resetgc();
    gfx.putimage(buffer.data(), c.x1, c.y1, kReplace);
    screen::expectdefaultgc();
    const auto put = screen::planes();
    for (int y = std::max(0, c.y1 - 1); y <= std::min(479, c.y2 + 1); ++y) {
      for (int x = std::max(0, c.x1 - 9); x <= std::min(639, c.x2 + 9); ++x) {
        const bool inside = x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
        // The border around the rectangle is compared as well, so bits spilled by the shift into
        // partly covered bytes are noticed.
        const auto& expected = inside ? original : background;
        const int offset = y * g.rowbytes + (x >> 3), bit = 7 - (x & 7);
        for (int plane = 0; plane < 4; ++plane) {
          const int at = plane * pc::kPlaneBytes + offset;
          ASSERT_EQ((put[at] >> bit) & 1, (expected[at] >> bit) & 1)
              << "pixel " << x << "," << y << " plane " << plane << " of " << c.x1 << "," << c.y1;
        }
      }
    }
  }
}

TEST_P(Primitives, ImagePutElsewhereKeepsItsPixelsAndXorTwiceRestores) {
  screen::fillpattern(3);
  constexpr int kX1 = 5, kY1 = 7, kX2 = 30, kY2 = 12, kToX = 211, kToY = 100;
  // 26 pixels need 4 bytes a row, times 6 rows and 4 planes. The target x = 211 starts at bit
  // offset 3 and the source at 5, so the image has to be shifted differently.
  std::vector<uint8_t> buffer(5 + 4 * 4 * 6);
  gfx.getimage(kX1, kY1, kX2, kY2, buffer.data());
  // Collected row by row, the same order in which next walks through it below.
  std::vector<uint8_t> source;
  for (int y = kY1; y <= kY2; ++y)
    for (int x = kX1; x <= kX2; ++x) source.push_back(screen::colour(x, y));

  const auto before = screen::planes();
  gfx.putimage(buffer.data(), kToX, kToY, kXor);
  gfx.putimage(buffer.data(), kToX, kToY, kXor);
  EXPECT_EQ(screen::planes(), before);

  gfx.putimage(buffer.data(), kToX, kToY, kReplace);
  auto next = source.begin();
  for (int y = kToY; y <= kToY + kY2 - kY1; ++y)
    for (int x = kToX; x <= kToX + kX2 - kX1; ++x) ASSERT_EQ(screen::colour(x, y), *next++) << x << "," << y;
}

// --- clear and pointer ---------------------------------------------------------

TEST(ClearScreen, ClearsTheModesByteCountInAllPlanes) {
  // The counts are row bytes times height: 80 * 350, 80 * 480 and 100 * 600.
  const std::pair<int, int> cases[] = {{16, 28000}, {18, 38400}, {258, 60000}, {20, 60000}};
  for (const auto& [mode, count] : cases) {
    screen::fresh(mode == 16 || mode == 18 ? 80 : 100);
    screen::fillpattern();
    const auto before = screen::planes();
    clearscreen(mode);
    screen::expectdefaultgc();
    const auto after = screen::planes();
    for (int plane = 0; plane < 4; ++plane) {
      const int base = plane * pc::kPlaneBytes;
      EXPECT_TRUE(std::all_of(after.begin() + base, after.begin() + base + count, [](uint8_t b) { return b == 0; }))
          << "mode " << mode << " plane " << plane;
      // The first byte beyond the visible screen must survive, which catches a clear that runs too
      // far.
      EXPECT_EQ(after[base + count], before[base + count]) << "mode " << mode;
    }
  }
}

// Nine bits a row with bit 8 as the left column: 0x1F0 lights the first five pixels, 0x001 only
// the ninth.
static const uint16_t kArrowRows[9] = {0x1F0, 0x180, 0x140, 0x120, 0x110, 0x008, 0x004, 0x002, 0x001};

// The arrow on a black screen, every pixel of its 9 x 9 box and the first
// byte of the following rows, with `columns` of its columns visible.
static void expectarrow(int x, int y, int columns) {
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9 && x + col < g.scrwidth; ++col) {
      const bool on = col < columns && ((kArrowRows[row] >> (8 - col)) & 1);
      ASSERT_EQ(screen::colour(x + col, y + row), on ? 14 : 0) << "arrow pixel " << col << "," << row;
    }
    // Columns pushed past the right edge would land in the first byte of the next row. The arrow
    // itself must therefore start at x = 8 or further right.
    for (int col = 0; col < 8; ++col) ASSERT_EQ(screen::colour(col, y + row + 1), 0) << "wrapped to the next row";
  }
}

TEST_P(Primitives, PointerShowsItsArrowAndHidingRestoresTheScreen) {
  // One place inside a byte, one on a byte border in the top row, and one where the ninth column
  // is the last of the screen.
  const std::pair<int, int> places[] = {{101, 50}, {96, 0}, {g.scrwidth - 9, 20}};
  for (const auto& [x, y] : places) {
    screen::fresh(GetParam());
    pointer.x = static_cast<int16_t>(x);
    pointer.y = static_cast<int16_t>(y);
    // The argument 4 shows the arrow and 16 hides it again, as the checks after each call require.
    movepointer(4);
    EXPECT_TRUE(pointer.shown);
    expectarrow(x, y, 9);
    screen::expectdefaultgc();
    movepointer(16);
    EXPECT_FALSE(pointer.shown);
    EXPECT_EQ(screen::planes(), std::vector<uint8_t>(4 * pc::kPlaneBytes, 0));
  }
}

TEST_P(Primitives, PointerAtTheRightEdgeShowsOnlyThreeColumns) {
  // Only columns 0 to 2 fit, 637 to 639 on a 640 pixel row; the other six must be cut off, not
  // wrapped.
  pointer.x = static_cast<int16_t>(g.scrwidth - 3);
  pointer.y = 30;
  movepointer(4);
  expectarrow(g.scrwidth - 3, 30, 3);
  movepointer(16);
  EXPECT_EQ(screen::planes(), std::vector<uint8_t>(4 * pc::kPlaneBytes, 0));
}

TEST_P(Primitives, HiddenPointerNeitherDrawsNorTouchesTheController) {
  screen::fillpattern();
  pc::machine().gc.reg[8] = 0x3C;  // a drawing in progress
  const auto before = screen::planes();
  // With the arrow hidden, neither call may reset the bit mask, or the drawing it interrupts would
  // go on with the wrong pixels.
  movepointer(1);
  movepointer(16);
  EXPECT_EQ(screen::planes(), before);
  EXPECT_EQ(pc::machine().gc.reg[8], 0x3C);
}
