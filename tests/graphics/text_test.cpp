// Text by character cells through the video BIOS, in the three graphics
// modes' grids.
#include <gtest/gtest.h>

#include "graphics/text.h"
#include "graphics/videoselect.h"
#include "tests/graphics/screen.h"

static constexpr char kFullBlock = '\xDB';  // every pixel of the cell set

// Every pixel of cell (col, row) has `colour`, and the rows just above and
// below the cell do not.
static void expectfilledcell(int col, int row, int colour) {
  const int top = row * g.cellheight;
  for (int y = top; y < top + g.cellheight; ++y)
    for (int x = 8 * col; x < 8 * col + 8; ++x) ASSERT_EQ(screen::colour(x, y), colour) << x << "," << y;
  if (top > 0) {
    EXPECT_EQ(screen::colour(8 * col, top - 1), 0);
  }
  EXPECT_EQ(screen::colour(8 * col, top + g.cellheight), 0);
}

TEST(GraphicsText, LastTextRowCoversTheBottomCellOfEachMode) {
  struct Case {
    int mode, lastrow, toppixel;
  };
  for (const Case c : {Case{16, 24, 336}, Case{18, 29, 464}, Case{258, 36, 576}}) {
    screen::powerup();
    setmodegeometry(selectvideomode(c.mode));
    EXPECT_EQ(g.textrows - 1, c.lastrow);
    EXPECT_EQ(c.lastrow * g.cellheight, c.toppixel);
    putcell(g.rowbytes - 1, c.lastrow, kFullBlock, 5);
    expectfilledcell(g.rowbytes - 1, c.lastrow, 5);
  }
}

TEST(GraphicsText, PutTextWritesFromItsCellAndWrapsToTheNextRow) {
  screen::powerup();
  setmodegeometry(selectvideomode(18));
  pc::machine().gc.reg[1] = 0x0F;  // left over by a drawing: the text resets it
  const char text[] = {kFullBlock, kFullBlock, kFullBlock, 0};
  puttext(78, 3, text, 6);
  screen::expectdefaultgc();
  expectfilledcell(78, 3, 6);
  expectfilledcell(79, 3, 6);
  expectfilledcell(0, 4, 6);
  EXPECT_EQ(screen::colour(8, 4 * 16), 0);
}

TEST(GraphicsText, XorTextTwiceLeavesTheScreenUnchanged) {
  screen::powerup();
  setmodegeometry(selectvideomode(258));
  screen::fillpattern();
  const auto before = screen::planes();
  putcell(10, 5, 'A', 0x82);
  EXPECT_NE(screen::planes(), before);
  putcell(10, 5, 'A', 0x82);
  puttext(40, 20, "Orion", 0x89);
  puttext(40, 20, "Orion", 0x89);
  EXPECT_EQ(screen::planes(), before);
}

TEST(GraphicsText, PutCellLeavesTheCursorAndPutTextAdvancesIt) {
  screen::powerup();
  setmodegeometry(selectvideomode(16));
  putcell(7, 2, 'x', 3);
  EXPECT_EQ(pc::machine().cursor_col[0], 7);
  EXPECT_EQ(pc::machine().cursor_row[0], 2);
  puttext(7, 2, "abc", 3);
  EXPECT_EQ(pc::machine().cursor_col[0], 10);
  puttext(1, 1, "", 3);
  EXPECT_EQ(pc::machine().cursor_col[0], 1) << "an empty text only moves the cursor";
}
