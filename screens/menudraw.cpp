// Drawing the menus: the framed box, the labels and values, the highlight
// bar, one value field and one character, all in character cells.
#include <algorithm>
#include <cstring>

#include "control/state.h"
#include "graphics/primitives.h"
#include "graphics/text.h"
#include "pc/pc.h"
#include "screens/menu.h"

int16_t valuecol;
char editbuf[kValueBytes];
int16_t pickcursor = 3;
int16_t editcursor = 2;

namespace {

constexpr int kTitleColour = 14, kSubtitleColour = 11, kLabelColour = 2, kValueColour = 9;
constexpr int kBarColour = 7, kFrameColour = 4;
constexpr char kFullBlock = static_cast<char>(219);

// The widest screen has 100 columns; longer runs are cut there.
constexpr int kMaxRun = 127;
char blanks[kMaxRun + 1];
char fullblocks[kMaxRun + 1];

// A run of `count` copies of one character, as a text for puttext.
const char* run(char (&store)[kMaxRun + 1], char ch, int count) {
  if (count < 0) count = 0;
  if (count > kMaxRun) count = kMaxRun;
  std::memset(store, ch, static_cast<std::size_t>(count));
  store[count] = '\0';
  return store;
}

}  // namespace

void MENUDRAW(const char* const* labels, const ValueText* values, int n, int col, int row, int extra) {
  // The title lines may be wider than the items: only the items set the
  // value column.
  int widest = 0;
  for (int i = 2; i < n; ++i) widest = std::max(widest, static_cast<int>(std::strlen(labels[i])));
  valuecol = static_cast<int16_t>(widest + col + 2);
  MENUBOX(col - 1, row - 1, valuecol + extra, row + n + 1, kFrameColour);
  MENUITEMS(labels, values, col, row, n);
}

void MENUBOX(int x1, int y1, int x2, int y2, int colour) {
  for (int y = y1; y < y2; ++y) puttext(x1, y, run(blanks, ' ', x2 - x1), 0);
  const int px1 = 8 * x1, px2 = 8 * x2, py1 = g.cellheight * y1, py2 = g.cellheight * y2;
  gfx.drawline(px1, py1, px2, py1, colour, kReplace);
  gfx.drawline(px1, py2, px2, py2, colour, kReplace);
  gfx.drawline(px1, py1 + 1, px1, py2 - 1, colour, kReplace);
  gfx.drawline(px2, py1 + 1, px2, py2 - 1, colour, kReplace);
  resetgc();
}

void MENUITEMS(const char* const* labels, const ValueText* values, int col, int row, int n) {
  puttext(col, row, labels[0], kTitleColour);
  puttext(col, row + 1, labels[1], kSubtitleColour);
  for (int i = 2; i < n; ++i) {
    puttext(col, row + i, labels[i], kLabelColour);
    if (values[i - 2][0] != '\0') puttext(valuecol, row + i, values[i - 2], kValueColour);
  }
}

void MENUMARK(int col, int row, const char* text, int colour) {
  puttext(col, row, run(fullblocks, kFullBlock, static_cast<int>(std::strlen(text))), kBarColour);
  puttext(col, row, text, colour);
  resetgc();
}

void MENUVALUE(const ValueText* values, int fieldcol, int row, int i) {
  puttext(fieldcol, row + i, run(blanks, ' ', kFieldCells), 0);
  puttext(fieldcol, row + i, values[i - 2], kValueColour);
}

// Through the teletype, so that character 0 (an empty cell) can be written.
void MENUCHAR(int col, int row, char ch, int colour) {
  resetgc();
  setcursor(col, row);
  pc::Registers regs;
  regs.ax = static_cast<uint16_t>(0x0E00 | static_cast<uint8_t>(ch));
  regs.bx = static_cast<uint8_t>(colour);
  pc::interrupt(0x10, regs);
}
