// The graphics cursor: the cross drawn in exclusive-or, and the keys that
// switch it and move it, kept on the screen.
#include "control/cursor.h"

#include <algorithm>

#include "control/mouse.h"
#include "control/state.h"
#include "graphics/primitives.h"

namespace {

constexpr int kCrossColour = 9;
constexpr int kArm = 6;

// Removes the cross, moves it, and draws it at the new place, kept on the screen.
Then movecross(int x, int y) {
  togglecross(g.cursorx, g.cursory);
  g.cursorx = static_cast<int16_t>(std::clamp(x, 0, g.scrwidth - 1));
  g.cursory = static_cast<int16_t>(std::clamp(y, 0, g.scrheight - 1));
  togglecross(g.cursorx, g.cursory);
  return INPLACE;
}

}  // namespace

void flipcross() {
  if (g.cursoron) togglecross(g.cursorx, g.cursory);
}

void togglecross(int x, int y) {
  const int left = std::min(x, kArm);
  const int right = x < g.scrwidth - kArm ? kArm : g.scrwidth - 1 - x;
  const int up = std::min(y, kArm);
  const int down = y <= g.scrheight - 7 ? kArm : g.scrheight - 1 - y;
  mousehidecursor();
  gfx.drawline(x - left, y, x + right, y, kCrossColour, kXor);
  gfx.drawline(x, y - up, x, y + down, kCrossColour, kXor);
  mouseshowcursor();
}

Then cursortoggle() {
  g.cursoron = !g.cursoron;
  togglecross(g.cursorx, g.cursory);
  return INPLACE;
}

Then cursorleft() { return movecross(g.cursorx - 1, g.cursory); }
Then cursorright() { return movecross(g.cursorx + 1, g.cursory); }
Then cursorup() { return movecross(g.cursorx, g.cursory - 1); }
Then cursordown() { return movecross(g.cursorx, g.cursory + 1); }
Then cursorcellleft() { return movecross(g.cursorx - g.cellheight, g.cursory); }
Then cursorcellright() { return movecross(g.cursorx + g.cellheight, g.cursory); }
Then cursorcellup() { return movecross(g.cursorx, g.cursory - g.cellheight); }
Then cursorcelldown() { return movecross(g.cursorx, g.cursory + g.cellheight); }
Then cursorcorner() { return movecross(7, g.scrheight - 8); }
Then cursorcentre() { return movecross(g.mapcx, g.mapcy); }
Then cursortop() { return movecross(g.cursorx, 7); }
Then cursorbottom() { return movecross(g.cursorx, g.scrheight - 8); }
