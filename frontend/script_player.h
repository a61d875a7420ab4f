// Hands a script's events to the machine, one input at a time, whenever the
// program looks for input and the keyboard buffer is empty. The first look
// after the buffer held a key only finds it empty: that is a program taking
// away type-ahead, and it must not swallow the next scripted key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "frontend/script.h"

namespace frontend {

class ScriptPlayer {
 public:
  explicit ScriptPlayer(Script script) : script_(std::move(script)) {}

  enum class Feed { delivered, waiting, used_up };

  // The program looks for input at machine time `now_us`: when the keyboard
  // buffer is empty, runs the script up to and including its next input event
  // (shots on the way are written, waits hold it back until their time).
  // used_up: nothing is left and the program has gone on looking for input
  // for kUsedUpGraceUs; the caller ends the run.
  Feed feed(uint64_t now_us);

  // Reports the end of the script on standard error and ends the run with
  // status 3, the way every host does when feed() says used_up.
  [[noreturn]] static void end_run_used_up();

 private:
  Script script_;
  std::size_t next_ = 0;
  bool waiting_ = false;  // the wait at next_ has started
  uint64_t wait_until_us_ = 0;
  bool held_key_ = false;  // the buffer held a key at the last look for input
  bool ran_out_ = false;   // nothing was left at the last look for input
  uint64_t ran_out_at_us_ = 0;
};

// How long the program must go on looking for input after the script ran
// out before the run is ended: a single key test (a program throwing away
// type-ahead after its last key) is not yet a wait.
inline constexpr uint64_t kUsedUpGraceUs = 20000;

// Whether the BIOS keyboard buffer holds no key.
bool keyboard_empty();

}  // namespace frontend
