// The mouse interface on the emulated driver: the hide count, the arrow
// following the motion counters, and button releases reaching the poll.
#include <gtest/gtest.h>

#include "control/mouse.h"
#include "graphics/videoselect.h"
#include "pc/host.h"
#include "tests/graphics/screen.h"

// Starts each test in 640x480 with the driver running and the arrow hidden. The planes kept in
// blank are the reference for a screen without any trace of the arrow.
class Mouse : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::powerup();
    setmodegeometry(selectvideomode(18));
    // The hide count must be 1 before the driver starts; an arrow already on the screen would
    // become part of blank.
    g.mousehide = 1;
    mouseinit();
    blank = screen::planes();
  }
  std::vector<uint8_t> blank;
};

TEST_F(Mouse, ArrowStaysHiddenAfterStartUntilTheFirstLeftRelease) {
  EXPECT_EQ(g.mousepresent, 1);
  // The start position is the centre of the 640x480 screen.
  EXPECT_EQ(pointer.x, 320);
  EXPECT_EQ(pointer.y, 240);
  EXPECT_FALSE(pointer.shown);
  EXPECT_EQ(mousereleases(0).count, 0);
  EXPECT_EQ(screen::planes(), blank);

  pc::mouse_button(0, true);
  pc::mouse_button(0, false);
  const MouseStatus left = mousereleases(0);
  EXPECT_EQ(left.count, 1);
  EXPECT_EQ(left.x, 320);
  EXPECT_TRUE(pointer.shown) << "the driver's left-release event shows the arrow";
  // The arrow's top left pixel lies at the pointer position and is lit, so this one pixel tells
  // whether it is drawn.
  EXPECT_EQ(screen::colour(320, 240), 14);
}

TEST_F(Mouse, HideCountNestsAndShowNeverGoesBelowZero) {
  mouseshownow();
  EXPECT_TRUE(pointer.shown);
  // Two hides raise the count to 2; the first show leaves 1 and the arrow hidden, the second
  // reaches 0 and draws it.
  mousehidecursor();
  mousehidecursor();
  mouseshowcursor();
  EXPECT_FALSE(pointer.shown);
  EXPECT_EQ(screen::planes(), blank);
  mouseshowcursor();
  EXPECT_TRUE(pointer.shown);
  // A count of -1 here would make the next hide only return to 0, leaving the arrow visible.
  mouseshowcursor();
  EXPECT_EQ(g.mousehide, 0);
  mousehidecursor();
  EXPECT_FALSE(pointer.shown) << "one hide after too many shows hides again";
  EXPECT_EQ(screen::planes(), blank);
}

TEST_F(Mouse, MovementMovesTheArrowAndARightReleaseHidesIt) {
  mouseshownow();
  pc::mouse_move_to(100, 470);
  mousereleases(1);  // the poll hands the movement to the event routine
  EXPECT_EQ(pointer.x, 100);
  EXPECT_EQ(pointer.y, 470);
  EXPECT_EQ(screen::colour(320, 240), 0) << "erased at the old place";
  EXPECT_EQ(screen::colour(100, 470), 14);

  pc::mouse_button(1, true);
  pc::mouse_button(1, false);
  EXPECT_EQ(mousereleases(1).count, 1);
  // The release alone hides the arrow, without a call to mousehidecursor.
  EXPECT_FALSE(pointer.shown);
  EXPECT_EQ(screen::planes(), blank);
}

TEST_F(Mouse, PositioningAShownArrowLeavesNoCopyBehind) {
  mouseshownow();
  mousesetpos(10, 10);
  EXPECT_EQ(screen::colour(320, 240), 0);
  EXPECT_EQ(screen::colour(10, 10), 14);
  mousehidecursor();
  // Comparing all planes finds leftovers anywhere, not just at the two positions.
  EXPECT_EQ(screen::planes(), blank);
}
