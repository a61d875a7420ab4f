// The GIF writer on small frames, read back with giflib: the first frame
// whole, then only the rectangle that changed, one pixel for no change.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "frontend/frame.h"
#include "shot/gif_writer.h"
#include "tests/frontend/run_program.h"
#include "tests/shot/gif_frames.h"

namespace {

// Sixty-four pixels, so that a pattern repeating after 16 fills whole rows and a column's number
// is its colour in the first frame.
constexpr int kWidth = 16, kHeight = 4;

// The writer is fed palette indices and the reader returns RGB; this puts the expected indices
// through the palette so that the two can be compared.
std::vector<uint32_t> as_rgb(const std::vector<uint8_t>& indices) {
  std::vector<uint32_t> rgb;
  for (uint8_t i : indices) rgb.push_back(frontend::kEgaPalette[i]);
  return rgb;
}

TEST(GifWriter, FramesAfterTheFirstStoreOnlyTheRectangleThatChanged) {
  const std::string dir = test_directory();
  std::vector<uint8_t> first(kWidth * kHeight);
  for (size_t i = 0; i < first.size(); ++i) first[i] = static_cast<uint8_t>(i % 16);
  std::vector<uint8_t> two_pixels = first;
  // The pattern has 5 and 9 in these places, so both pixels really change. They span columns 5 to
  // 9 and rows 1 to 2, hence the rectangle 5, 1, 5, 2 below.
  two_pixels[2 * kWidth + 5] = 15;
  two_pixels[1 * kWidth + 9] = 0;
  std::vector<uint8_t> other(kWidth * kHeight, 0);
  // Column 0 is 0 in the frame before, so without this pixel the change would begin at column 1
  // and not cover the whole screen.
  other[0] = 1;
  other.back() = 14;

  struct Step {
    const std::vector<uint8_t>* indices;
    int left, top, width, height;
  } steps[] = {
      {&first, 0, 0, kWidth, kHeight},
      {&two_pixels, 5, 1, 5, 2},
      {&two_pixels, 0, 0, 1, 1},  // unchanged
      {&other, 0, 0, kWidth, kHeight},
  };
  shot::GifWriter writer;
  std::string error;
  ASSERT_TRUE(writer.open(dir + "/a.gif", kWidth, kHeight, 7, error)) << error;
  for (const Step& s : steps) ASSERT_TRUE(writer.add_frame(*s.indices, error)) << error;
  ASSERT_TRUE(writer.close(error)) << error;

  const GifFile gif = read_gif(dir + "/a.gif");
  ASSERT_TRUE(gif.read) << gif.error;
  EXPECT_EQ(gif.width, kWidth);
  EXPECT_EQ(gif.height, kHeight);
  EXPECT_EQ(gif.palette, std::vector<uint32_t>(frontend::kEgaPalette.begin(), frontend::kEgaPalette.end()));
  EXPECT_TRUE(gif.loops);
  // Fatal when it differs, since the loop indexes both lists; the unchanged step counts as a frame
  // too.
  ASSERT_EQ(gif.frames.size(), std::size(steps));
  for (size_t n = 0; n < std::size(steps); ++n) {
    const GifFrame& f = gif.frames[n];
    EXPECT_EQ(f.left, steps[n].left) << "frame " << n;
    EXPECT_EQ(f.top, steps[n].top) << "frame " << n;
    EXPECT_EQ(f.width, steps[n].width) << "frame " << n;
    EXPECT_EQ(f.height, steps[n].height) << "frame " << n;
    EXPECT_EQ(f.delay_cs, 7);
    EXPECT_EQ(f.picture.pixels, as_rgb(*steps[n].indices)) << "frame " << n;
  }
}

TEST(GifWriter, AFileThatCannotBeMadeOrIsLeftUnfinishedIsNotLeftBehind) {
  const std::string dir = test_directory();
  std::string error;
  shot::GifWriter nowhere;
  EXPECT_FALSE(nowhere.open(dir + "/missing/a.gif", kWidth, kHeight, 10, error));
  EXPECT_EQ(error, "No such file or directory");
  {
    // The scope ends without a close, so the writer's destructor has to remove the file before the
    // folder is looked at.
    shot::GifWriter unfinished;
    ASSERT_TRUE(unfinished.open(dir + "/b.gif", kWidth, kHeight, 10, error)) << error;
    ASSERT_TRUE(unfinished.add_frame(std::vector<uint8_t>(kWidth * kHeight, 3), error)) << error;
    // One row of 16 indices where 64 are due.
    EXPECT_FALSE(unfinished.add_frame(std::vector<uint8_t>(kWidth, 3), error));
    EXPECT_EQ(error, "a frame of another size");
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST(GifWriter, AnEarlierFileIsReplacedOnlyByAFinishedAnimationAndThroughItsLink) {
  namespace fs = std::filesystem;
  const std::string dir = test_directory();
  const std::vector<uint8_t> frame(kWidth * kHeight, 5);
  std::string error;
  write_file(dir + "/sky.gif", "an earlier animation");
  // The target is relative, so it is resolved in the link's own folder.
  fs::create_symlink("sky.gif", dir + "/link.gif");
  {
    shot::GifWriter unfinished;
    ASSERT_TRUE(unfinished.open(dir + "/sky.gif", kWidth, kHeight, 10, error)) << error;
    ASSERT_TRUE(unfinished.add_frame(frame, error)) << error;
  }
  EXPECT_EQ(read_file(dir + "/sky.gif"), "an earlier animation");

  shot::GifWriter finished;
  ASSERT_TRUE(finished.open(dir + "/link.gif", kWidth, kHeight, 10, error)) << error;
  ASSERT_TRUE(finished.add_frame(frame, error)) << error;
  EXPECT_EQ(read_file(dir + "/sky.gif"), "an earlier animation") << "until the close";
  ASSERT_TRUE(finished.close(error)) << error;
  // Putting the finished file in the link's place would leave a plain file here and the old text
  // in sky.gif.
  EXPECT_TRUE(fs::is_symlink(dir + "/link.gif"));
  const GifFile gif = read_gif(dir + "/sky.gif");
  ASSERT_TRUE(gif.read) << gif.error;
  ASSERT_EQ(gif.frames.size(), 1u);
  EXPECT_EQ(gif.frames[0].picture.pixels, as_rgb(frame));
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++files;
  // The link is an entry of its own, so sky.gif and link.gif make two.
  EXPECT_EQ(files, 2) << "the animation and its link, nothing unfinished";
}

}  // namespace
