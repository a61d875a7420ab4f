// The mouse pointer sprite: a 9 x 9 arrow drawn in exclusive-or, moved by
// the mouse driver's motion counters. It is also the driver's user routine.
#include <algorithm>

#include "control/state.h"
#include "graphics/gc.h"
#include "graphics/primitives.h"
#include "pc/pc.h"

PointerSprite pointer{};

// Rows top to bottom; bit 8 is the leftmost pixel, the tip at (x, y).
static constexpr uint16_t kArrow[9] = {0x1F0, 0x180, 0x140, 0x120, 0x110, 0x008, 0x004, 0x002, 0x001};
static constexpr int kArrowSize = 9;
static constexpr uint8_t kPointerColour = 14;
static constexpr uint16_t kShow = 4, kHide = 16;

static void writemasked(uint16_t offset, uint8_t mask) {
  if (mask == 0) return;
  gcset(kGcBitMask, mask);
  latchwrite(offset, 0xFF);
}

// XOR through set/reset, so a second draw at the same place erases it.
static void drawarrow() {
  gcset(kGcSetReset, kPointerColour);
  gcset(kGcEnableSetReset, 0x0F);
  gcset(kGcFunction, 0x18);
  // Near the right edge the rightmost columns are dropped, never wrapped.
  const int dropped = std::max(0, pointer.x - (g.scrwidth - kArrowSize));
  const auto keep = static_cast<uint16_t>(0x1FF & ~((1u << dropped) - 1));
  const int shift = pointer.x & 7;
  uint16_t offset = static_cast<uint16_t>(pointer.y * g.rowbytes + (pointer.x >> 3));
  for (int row = 0; row < kArrowSize; ++row, offset = static_cast<uint16_t>(offset + g.rowbytes)) {
    const auto bits = static_cast<uint16_t>(((kArrow[row] & keep) << 7) >> shift);
    writemasked(offset, static_cast<uint8_t>(bits >> 8));
    writemasked(static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(bits));
  }
  gcset(kGcBitMask, 0xFF);
  gcset(kGcFunction, 0);
  gcset(kGcEnableSetReset, 0);
  gcset(kGcSetReset, 0);  // leave the controller at its defaults, as every drawer does
}

void movepointer(uint16_t op) {
  pc::Registers regs;
  regs.ax = 11;  // motion counters since the last call, in mickeys
  pc::interrupt(0x33, regs);
  const auto dx = static_cast<int16_t>(regs.cx), dy = static_cast<int16_t>(regs.dx);
  if (op == kShow && !pointer.shown) {
    pointer.shown = 1;
  } else if (op == kHide) {
    if (pointer.shown) {
      drawarrow();
      pointer.shown = 0;
    }
    return;
  } else if (pointer.shown) {
    drawarrow();
  }
  pointer.y = static_cast<int16_t>(std::max(0, std::min(pointer.y + dy, g.scrheight - 1)));
  pointer.x = static_cast<int16_t>(std::max(0, std::min(pointer.x + dx, g.scrwidth - 1)));
  if (pointer.shown) drawarrow();
}
