// The wait stage: one command from the keyboard, the mouse or the automatic
// mode, with type-ahead thrown away.
#include <cstdint>

#include "control/mainloop.h"
#include "control/mouse.h"
#include "control/pointing.h"
#include "control/state.h"
#include "pc/keys.h"
#include "pc/pc.h"

namespace {

constexpr int kLeftButton = 0, kRightButton = 1;

// The automatic mode hears only ESC, q and Q, which stop it after one more
// step; every other key is thrown away. True when a stop key was read.
bool stopkeyread() {
  while (pc::kbhit()) {
    int code = pc::read_key() & 0xFF;
    if (code == pc::key::esc || code == 'q' || code == 'Q') {
      g.autoon = 0;
      return true;
    }
  }
  return false;
}

void autocycle() {
  if (stopkeyread()) return;
  g.lastkey = g.autokey;
  pause(g.extradelay);
}

}  // namespace

void pause(int32_t ticks) {
  if (ticks <= 0) return;
  // Measured in the clock's own 32 bits, which wrap every 49.7 days: the
  // time passed is the difference, whatever the wrap did to the readings.
  const uint32_t start = pc::clock_ms();
  // The keys are looked at while it lasts: a delay of weeks from the
  // settings file must not make the mode impossible to stop.
  while (static_cast<uint32_t>(pc::clock_ms() - start) < static_cast<uint32_t>(ticks)) {
    if (stopkeyread()) return;
  }
}

void waitcommand() {
  if (g.autoon) {
    autocycle();
    return;
  }
  for (;;) {
    if (g.mousepresent) {
      if (mousereleases(kRightButton).count > 0) {
        mousehidecursor();
        continue;
      }
      if (mousereleases(kLeftButton).count > 0) {
        mouseshownow();
        // Carried out as a command: it may turn the view and ask for a redraw.
        g.lastkey = kMouseClickKey;
        return;
      }
    }
    if (pc::kbhit()) break;
  }
  g.lastkey = pc::read_key();
  // Keys typed during a long redraw would otherwise run on after the user
  // has stopped typing.
  while (pc::kbhit()) pc::read_key();
}
