// The mouse through the INT 33h driver: detection, the pointer's nesting
// hide count, button-release polling and the driver's ranges. The arrow is
// the pointer sprite, installed as the driver's event routine.
#include "control/mouse.h"

#include "control/state.h"
#include "graphics/primitives.h"
#include "pc/pc.h"

static constexpr uint8_t kMouseDriver = 0x33;
// Movement, left-button release, right-button release.
static constexpr uint16_t kEventMask = 21;
static constexpr uint16_t kShow = 4, kHide = 16;

MouseStatus ms{};     // the last button query
MouseStatus mTrue{};  // the driver's answer to the reset

static bool mouseinitialised = false;

static pc::Registers mousecall(uint16_t function, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  pc::Registers regs;
  regs.ax = function;
  regs.bx = bx;
  regs.cx = cx;
  regs.dx = dx;
  pc::interrupt(kMouseDriver, regs);
  return regs;
}

MouseStatus mousereset() {
  const pc::Registers regs = mousecall(0);
  return MouseStatus{static_cast<int16_t>(regs.ax), static_cast<int16_t>(regs.bx), 0, 0};
}

// The arrow is taken down before the jump and put up again after it, so no
// stale copy is left behind for the next exclusive-or to double.
void mousesetpos(int x, int y) {
  const bool shown = pointer.shown;
  if (shown) movepointer(kHide);
  mousecall(4, 0, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
  pointer.x = static_cast<int16_t>(x);
  pointer.y = static_cast<int16_t>(y);
  if (shown) movepointer(kShow);
}

void mouseinit() {
  if (!mouseinitialised) {
    mTrue = mousereset();
    if (mTrue.status == 0) {
      pc::print("Mouse Driver Not Found\nMouse Support Is Not Available\n");
      return;
    }
    g.mousepresent = 1;
    mouseinitialised = true;
  }
  // A mode has just been set: whatever the flag says, no arrow is on screen.
  pointer.shown = 0;
  mousesetpos(0, 0);
  mousecall(8, 0, 0, static_cast<uint16_t>(g.scrheight - 1));
  mousecall(7, 0, 0, static_cast<uint16_t>(g.scrwidth - 1));

  pc::Registers regs;
  regs.ax = 20;
  regs.cx = kEventMask;
  regs.routine = movepointer;
  pc::interrupt(kMouseDriver, regs);

  resetgc();
  mousesetpos(g.scrwidth / 2, g.scrheight / 2);
}

MouseStatus mousereleases(int button) {
  const pc::Registers regs = mousecall(6, static_cast<uint16_t>(button));
  ms = MouseStatus{static_cast<int16_t>(regs.ax), static_cast<int16_t>(regs.bx), pointer.x, pointer.y};
  return ms;
}

void mousehidecursor() {
  movepointer(kHide);
  ++g.mousehide;
}

void mouseshowcursor() {
  if (g.mousehide > 0) --g.mousehide;
  if (g.mousehide == 0) movepointer(kShow);
}

void mouseshownow() {
  g.mousehide = 0;
  movepointer(kShow);
}
