// TITLE: the program's name in letters of straight strokes and the version
// line beneath it.
#include "screens/title.h"

#include <iterator>

#include "control/modes.h"
#include "control/state.h"
#include "graphics/primitives.h"
#include "graphics/text.h"

namespace {

// A stroke of a letter inside its 50 x 56 pixel box: a horizontal bar
// (three rows, from y down), an upright or slanted single line, or a
// slanted line doubled one pixel to the right.
enum Kind : uint8_t { BAR, LINE, DOUBLE };
struct Stroke {
  Kind kind;
  int8_t x1, y1, x2, y2;
};
struct Letter {
  int count;
  Stroke strokes[5];
};

constexpr Letter K{3, {{LINE, 0, 0, 0, 56}, {DOUBLE, 2, 28, 48, 0}, {DOUBLE, 2, 28, 48, 56}}};
constexpr Letter O{4, {{BAR, 0, 0, 50, 0}, {BAR, 0, 54, 50, 54}, {LINE, 0, 0, 0, 56}, {LINE, 50, 0, 50, 56}}};
constexpr Letter S{5, {{BAR, 0, 0, 50, 0}, {BAR, 0, 27, 50, 27}, {BAR, 0, 54, 50, 54},
                       {LINE, 0, 0, 0, 29}, {LINE, 50, 27, 50, 56}}};
constexpr Letter M{4, {{LINE, 0, 0, 0, 56}, {LINE, 50, 0, 50, 56}, {DOUBLE, 0, 0, 25, 36},
                       {DOUBLE, 24, 36, 49, 0}}};
constexpr Letter I{3, {{BAR, 10, 0, 40, 0}, {BAR, 10, 54, 40, 54}, {LINE, 25, 0, 25, 56}}};
constexpr Letter R{5, {{LINE, 0, 0, 0, 56}, {BAR, 0, 0, 50, 0}, {BAR, 0, 27, 50, 27},
                       {LINE, 50, 0, 50, 29}, {DOUBLE, 20, 30, 49, 56}}};
constexpr Letter A{3, {{DOUBLE, 0, 56, 25, 0}, {DOUBLE, 24, 0, 49, 56}, {BAR, 12, 32, 38, 32}}};
constexpr Letter N{3, {{LINE, 0, 0, 0, 56}, {LINE, 50, 0, 50, 56}, {DOUBLE, 0, 0, 49, 56}}};

constexpr const Letter* kName[] = {&K, &O, &S, &M, &I, &R, &A, &N};

constexpr int kNameTop = 20;  // the letters stand between rows 20 and 76
constexpr int kNameLeft = 12;
constexpr int kLetterPitch = 76;
constexpr int kNameColour = 2, kVersionColour = 4;

void line(int x1, int y1, int x2, int y2) { gfx.drawline(x1, y1, x2, y2, kNameColour, kReplace); }

void drawletter(const Letter& letter, int left) {
  for (int s = 0; s < letter.count; ++s) {
    const Stroke& k = letter.strokes[s];
    const int x1 = left + k.x1, y1 = kNameTop + k.y1, x2 = left + k.x2, y2 = kNameTop + k.y2;
    line(x1, y1, x2, y2);
    if (k.kind == BAR) {
      line(x1, y1 + 1, x2, y2 + 1);
      line(x1, y1 + 2, x2, y2 + 2);
    } else if (k.kind == DOUBLE) {
      line(x1 + 1, y1, x2 + 1, y2);
    }
  }
}

}  // namespace

void TITLE() {
  // The 800-pixel modes centre the name and the version on the wider screen.
  const bool wide = screensize(g.videomode) == kScreen800x600;
  const int shift = wide ? 36 : 0;
  for (int i = 0; i < static_cast<int>(std::size(kName)); ++i)
    drawletter(*kName[i], shift + kNameLeft + i * kLetterPitch);
  resetgc();
  puttext(wide ? 38 : 33, 7, "Version 3.2", kVersionColour);
}
