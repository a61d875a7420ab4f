// Machine time a poll of the machine costs in a headless run. Every poll
// moves the clock on, so a loop that waits for time or for the retrace
// always ends and a run repeats exactly; the script player measures how long
// a program has waited by the same costs in every host.
#pragma once

#include <cstdint>

#include "pc/host.h"

namespace frontend {

inline constexpr uint64_t kHeadlessClockPollUs = 1000;  // clock, key test and read, mouse buttons
inline constexpr uint64_t kHeadlessRetracePollUs = 50;  // input status register

// A parent's child_look costs what the child's key test or read would have
// (the child's own time stands still while it waits for the answer); its
// child_wait, while the child works and keeps its own time, nothing.
inline uint64_t headless_poll_us(pc::Poll why) {
  switch (why) {
    case pc::Poll::clock:
    case pc::Poll::key_test:
    case pc::Poll::key_read:
    case pc::Poll::mouse_poll:
    case pc::Poll::child_look: return kHeadlessClockPollUs;
    case pc::Poll::retrace: return kHeadlessRetracePollUs;
    case pc::Poll::child_wait: return 0;
  }
  return 0;
}

}  // namespace frontend
