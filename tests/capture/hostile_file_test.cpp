// Capture files from outside: whatever their header says, restoring never
// reads or writes beyond the file, the buffer or the screen's planes.
#include <gtest/gtest.h>

#include "screen_fixture.h"

using namespace capture_test;

namespace {

struct Refused {
  const char* name;
  std::vector<uint8_t> bytes;
};

const CaptureHeader kTenByTen{0, 0, 9, 9, 18};

std::vector<Refused> refusedfiles() {
  return {
      {"Empty", {}},
      {"ShorterThanAHeader", {0, 0, 0, 0, 9}},
      {"HeaderOnly", capturefile(kTenByTen, 0)},
      {"OneByteShort", capturefile(kTenByTen, 4 * 100 - 1)},
      {"OneByteTooMany", capturefile(kTenByTen, 4 * 100 + 1)},
      {"HugeDimensions", capturefile({0, 0, 32767, 32767, 18}, 16)},
      {"BlockBeyondASegment", capturefile({0, 0, 255, 255, 18}, 4 * 256 * 256)},
      {"WidestSpanOf16Bits", capturefile({-32768, 0, 32767, 0, 18}, 4 * 65536)},
      {"CornersOutOfOrder", capturefile({9, 0, 0, 0, 18}, 4 * 10)},
      {"TextMode", capturefile({0, 0, 9, 9, 3}, 4 * 100)},
      {"Mode19", capturefile({0, 0, 9, 9, 19}, 4 * 100)},
      {"NegativeMode", capturefile({0, 0, 9, 9, -18}, 4 * 100)},
      {"UnknownVesaMode", capturefile({0, 0, 9, 9, 0x101}, 4 * 100)},
  };
}

class HostileFile : public ::testing::TestWithParam<Refused> {};

TEST_P(HostileFile, IsRefusedWithTheScreenAndModeUntouched) {
  const std::string path = std::string("hostile_") + GetParam().name;
  writefile(path, GetParam().bytes);
  showpattern(18);
  const auto before = copyplanes();
  EXPECT_EQ(loadcapture(path.c_str(), 0, 0), -1);
  EXPECT_EQ(getmode(), 18);
  // The refusal takes the top three text rows (16 pixels each); the rest of
  // the picture is as it was.
  constexpr int kMessageBytes = 3 * 16 * 80;
  const auto& after = pc::machine().vram;
  EXPECT_TRUE(std::equal(after.begin() + kMessageBytes, after.end(), before->begin() + kMessageBytes));
  EXPECT_EQ(pc::machine().cursor_row[0], 2) << "a refusal of three lines";
}

INSTANTIATE_TEST_SUITE_P(Capture, HostileFile, ::testing::ValuesIn(refusedfiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostileFile, MissingFileIsRefused) {
  std::filesystem::remove("no_such_capture");
  showpattern(18);
  EXPECT_EQ(loadcapture("no_such_capture", 0, 0), -1);
  EXPECT_EQ(getmode(), 18);
}

struct Clip {
  const char* name;
  CaptureHeader header;
  int dx, dy;
  int left, top, right, bottom;  // the part expected on the screen, or right < left
};

// Mode 18: 80-byte rows, 480 rows. A byte past column 79 would land at the
// start of the next row, so the whole plane is checked, not only the target.
const Clip kClips[] = {
    {"NegativeCorners", {-5, -3, 4, 6, 18}, 0, 0, 0, 0, 4, 6},
    {"PastTheRightAndBottom", {70, 470, 79, 479, 18}, 5, 5, 75, 475, 79, 479},
    {"NegativeOffset", {0, 0, 9, 9, 18}, -8, -9, 0, 0, 1, 0},
    {"HugeOffset", {0, 0, 9, 9, 18}, 32767, 32767, 1, 0, 0, 0},
    {"MostNegativeOffset", {-32768, -32768, -32759, -32759, 18}, -32768, -32768, 1, 0, 0, 0},
};

class ClippedRestore : public ::testing::TestWithParam<Clip> {};

TEST_P(ClippedRestore, PutsOnlyTheOnScreenPart) {
  const Clip& c = GetParam();
  const long width = capturewidth(c.header), height = captureheight(c.header);
  const std::string path = std::string("clip_") + c.name;
  writefile(path, capturefile(c.header, 4 * width * height));
  showpattern(18);
  ASSERT_EQ(loadcapture(path.c_str(), c.dx, c.dy), 18);
  const long left = c.header.x1 + c.dx, top = c.header.y1 + c.dy;
  const auto& planes = pc::machine().vram;
  for (int p = 0; p < 4; ++p) {
    for (int offset = 0; offset < pc::kPlaneBytes; ++offset) {
      const int x = offset % 80, y = offset / 80;
      const bool shown = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
      // capturefile() counts the body up from 1 across the four blocks.
      const long index = p * width * height + (y - top) * width + (x - left);
      const uint8_t want = shown ? static_cast<uint8_t>(1 + index) : 0;
      ASSERT_EQ(pc::plane_byte(planes, p, static_cast<uint16_t>(offset)), want) << "plane " << p << " column " << x << " row " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Capture, ClippedRestore, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
