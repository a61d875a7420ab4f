// INT 33h: the mouse driver, fed by the host, with button release counts,
// motion counters in mickeys (one per pixel) and the user event routine.
#include <algorithm>
#include <utility>

#include "pc/bios/modes.h"
#include "pc/devices.h"
#include "pc/host.h"

namespace pc {
namespace {

constexpr uint16_t kEventMove = 1;
// Indexed by button number: a left release (0) raises bit 4, a right release (1) bit 16.
constexpr uint16_t kEventRelease[2] = {4, 16};

// The routine is code of this process: it is never shared with a child.
MouseRoutine g_routine = nullptr;
// Set while the routine runs: its own function 6 call polls for input, which may lead back into
// delivery.
bool g_delivering = false;
bool g_close_requested = false;
void (*g_close_handler)() = nullptr;

void clamp_position(MouseState& s) {
  s.x = std::clamp(s.x, s.min_x, s.max_x);
  s.y = std::clamp(s.y, s.min_y, s.max_y);
}

// Takes the bounds in either order; low <= high must hold afterwards, because std::clamp requires
// it.
void set_range(int16_t& low, int16_t& high, uint16_t a, uint16_t b) {
  low = static_cast<int16_t>(a);
  high = static_cast<int16_t>(b);
  if (low > high) std::swap(low, high);
}

// Fresh state with the ranges spanning the mode and the position at its centre: 640 by 480 gives
// 0..639, 0..479 and 320, 240. A mode without a pixel size gets the range 0..0 instead of ending
// at -1.
void reset(MouseState& s, const ModeGeometry& g) {
  const bool installed = s.installed;
  s = MouseState{};
  s.installed = installed;
  s.max_x = static_cast<int16_t>(std::max(g.width_px, 1) - 1);
  s.max_y = static_cast<int16_t>(std::max(g.height_px, 1) - 1);
  s.x = static_cast<int16_t>(g.width_px / 2);
  s.y = static_cast<int16_t>(g.height_px / 2);
  g_routine = nullptr;
}

}  // namespace

void mouse_move_to(int x, int y) {
  MouseState& s = machine().mouse;
  if (!s.installed) return;
  const int16_t old_x = s.x, old_y = s.y;
  s.x = static_cast<int16_t>(std::clamp(x, int{s.min_x}, int{s.max_x}));
  s.y = static_cast<int16_t>(std::clamp(y, int{s.min_y}, int{s.max_y}));
  if (s.x == old_x && s.y == old_y) return;
  // Motion is counted after clamping: at x = 630 with max_x 639, a move to 700 adds 9 mickeys, and
  // pushing on against the edge adds none.
  s.mickeys_x = static_cast<int16_t>(s.mickeys_x + (s.x - old_x));
  s.mickeys_y = static_cast<int16_t>(s.mickeys_y + (s.y - old_y));
  s.pending_events |= kEventMove;
}

void mouse_button(int button, bool down) {
  MouseState& s = machine().mouse;
  if (!s.installed || button < 0 || button > 1) return;
  const auto bit = static_cast<uint16_t>(1u << button);
  if (down) {
    s.buttons_down |= bit;
    return;
  }
  if ((s.buttons_down & bit) == 0) return;  // a release without a press
  s.buttons_down &= static_cast<uint16_t>(~bit);
  ++s.releases[button];
  s.release_x[button] = s.x;
  s.release_y[button] = s.y;
  s.pending_events |= kEventRelease[button];
}

void request_close() { g_close_requested = true; }
void set_close_handler(void (*handler)()) { g_close_handler = handler; }

void deliver_pending_events() {
  if (g_delivering) return;  // the routine itself calls the driver
  g_delivering = true;
  MouseState& s = machine().mouse;
  // Events are taken and cleared before the routine runs, so those raised meanwhile wait for the
  // next delivery. Masked-out ones are dropped: pending 5 under mask 4 hands over 4 and forgets
  // the move.
  const uint16_t events = s.pending_events & s.event_mask;
  s.pending_events = 0;
  // The mask lies in the shared block but the routine belongs to this process, so a mask can be
  // set with no routine here.
  if (events && g_routine) g_routine(events);
  g_delivering = false;
  if (g_close_requested) {
    // Cleared first, so a handler that polls again is not re-entered for the same request.
    g_close_requested = false;
    if (g_close_handler) {
      g_close_handler();
    } else {
      exit_program(0);
    }
  }
}

namespace mouse {

void driver_interrupt(Registers& regs) {
  MachineBlock& m = machine();
  MouseState& s = m.mouse;
  if (!s.installed) return;  // no driver: the vector returns at once, AX stays 0
  switch (regs.ax) {
    case 0:
      reset(s, mode_geometry(m.video_mode));
      regs.ax = 0xFFFF;
      regs.bx = 2;
      break;
    case 4:
      s.x = static_cast<int16_t>(regs.cx);
      s.y = static_cast<int16_t>(regs.dx);
      clamp_position(s);
      break;
    case 6: {
      // The program polls the buttons: input may be handed over here.
      look_for_input(Poll::mouse_poll);
      // Read after the poll, so a release handed over just now is counted; any number but 1 means
      // the left button.
      const int b = regs.bx == 1 ? 1 : 0;
      regs.ax = s.buttons_down;
      regs.bx = s.releases[b];
      regs.cx = static_cast<uint16_t>(s.release_x[b]);
      regs.dx = static_cast<uint16_t>(s.release_y[b]);
      s.releases[b] = 0;
      break;
    }
    case 7:
      set_range(s.min_x, s.max_x, regs.cx, regs.dx);
      clamp_position(s);
      break;
    case 8:
      set_range(s.min_y, s.max_y, regs.cx, regs.dx);
      clamp_position(s);
      break;
    case 11:
      regs.cx = static_cast<uint16_t>(s.mickeys_x);
      regs.dx = static_cast<uint16_t>(s.mickeys_y);
      s.mickeys_x = s.mickeys_y = 0;
      break;
    case 20: {
      // Mask and routine are exchanged, so a caller can put the earlier pair back by passing on
      // what it received.
      const uint16_t old_mask = s.event_mask;
      const MouseRoutine old_routine = g_routine;
      s.event_mask = regs.cx;
      g_routine = regs.routine;
      regs.cx = old_mask;
      regs.routine = old_routine;
      break;
    }
    default: break;
  }
}

}  // namespace mouse
}  // namespace pc
