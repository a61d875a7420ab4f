// The single saved screen region: save, restore, a second save putting the
// first back, and the mouse arrow kept out of the saved copy.
#include <gtest/gtest.h>

#include "control/mouse.h"
#include "graphics/savegraph.h"
#include "graphics/videoselect.h"
#include "tests/graphics/screen.h"

class SaveGraph : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::powerup();
    setmodegeometry(selectvideomode(18));
    screen::fillpattern();
    pointer = PointerSprite{};
    g.mousehide = 1;
  }
  void TearDown() override { SAVE_GRAPH(2, 0, 0, 0, 0); }
  static void scribble(int x1, int y1, int x2, int y2) {
    gfx.drawline(x1, y1, x2, y2, 15, kReplace);
    gfx.drawline(x1, y2, x2, y1, 0, kReplace);
  }
};

TEST_F(SaveGraph, SaveAndRestoreWithNothingBetweenLeaveTheScreenUnchanged) {
  const auto before = screen::planes();
  SAVE_GRAPH(1, 13, 10, 100, 50);
  EXPECT_EQ(screen::planes(), before);
  SAVE_GRAPH(2, 0, 0, 0, 0);
  EXPECT_EQ(screen::planes(), before);
  EXPECT_EQ(g.mousehide, 1) << "hide and show are paired";
}

TEST_F(SaveGraph, RestorePutsBackWhatWasDrawnOverEvenWithCornersReversed) {
  const auto before = screen::planes();
  SAVE_GRAPH(1, 100, 50, 13, 10);
  scribble(13, 10, 100, 50);
  SAVE_GRAPH(2, 0, 0, 0, 0);
  EXPECT_EQ(screen::planes(), before);
}

TEST_F(SaveGraph, SecondSavePutsTheFirstBackAndOneRestoreOnlyTheSecond) {
  const auto before = screen::planes();
  SAVE_GRAPH(1, 10, 10, 60, 40);
  scribble(10, 10, 60, 40);
  SAVE_GRAPH(1, 200, 100, 250, 130);
  EXPECT_EQ(screen::planes(), before) << "the first region is back";
  scribble(200, 100, 250, 130);
  scribble(10, 10, 60, 40);
  const auto firstdrawn = screen::planes();
  SAVE_GRAPH(2, 0, 0, 0, 0);
  scribble(10, 10, 60, 40);  // restoring the second region left the first drawing alone
  SAVE_GRAPH(1, 10, 10, 60, 40);
  SAVE_GRAPH(2, 0, 0, 0, 0);
  EXPECT_NE(screen::planes(), before);
  EXPECT_EQ(screen::planes()[10 * 80 + 1], firstdrawn[10 * 80 + 1]);
}

TEST_F(SaveGraph, RestoreWithNothingSavedDoesNothingAtAll) {
  pc::machine().gc.reg[8] = 0x42;
  const auto before = screen::planes();
  SAVE_GRAPH(2, 0, 0, 0, 0);
  SAVE_GRAPH(0, 5, 5, 50, 50);
  EXPECT_EQ(screen::planes(), before);
  EXPECT_EQ(pc::machine().gc.reg[8], 0x42) << "not even the controller is reset";
  EXPECT_EQ(g.mousehide, 1);
}

// The arrow is hidden while the region is copied, so neither the saved copy
// nor the screen after the restore carries an arrow.
TEST_F(SaveGraph, ArrowShownOverTheRegionIsNeverSavedOrLeftBehind) {
  const auto before = screen::planes();
  mousesetpos(30, 20);
  mouseshownow();
  ASSERT_NE(screen::planes(), before);
  SAVE_GRAPH(1, 10, 10, 60, 40);
  mousehidecursor();
  scribble(10, 10, 60, 40);
  mouseshowcursor();
  SAVE_GRAPH(2, 0, 0, 0, 0);
  EXPECT_TRUE(pointer.shown);
  mousehidecursor();
  EXPECT_EQ(screen::planes(), before);
  EXPECT_EQ(g.mousehide, 1);
}
