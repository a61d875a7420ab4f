// Hands a script's events to the machine the way a person at the keyboard
// would: each one once the program has finished with the last and waits for
// the next, so that a program throwing away type-ahead never takes one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "frontend/png_file.h"
#include "frontend/poll_time.h"
#include "frontend/script.h"
#include "pc/host.h"

namespace frontend {

// A key read that finds the buffer empty waits for certain. A key test may
// also be a program throwing away keys typed ahead, one test before it works
// on; a program waits for input once it has gone on polling (for keys, the
// mouse buttons, the clock or the retrace) with the buffer empty for this
// long, a person's reaction, counted at the cost of each poll in a headless
// run (work between polls counts nothing, in a window too).
inline constexpr uint64_t kReactionUs = 50000;

// How long the program has gone on polling since it last looked for input
// and found the keyboard buffer empty after having held a key (or since an
// event went in), counted at the headless cost of each poll.
class EmptyLooks {
 public:
  // Every poll counts its cost.
  void count(pc::Poll why) { polled_us_ += headless_poll_us(why); }
  // A look found the buffer empty: the polled time since the first such look.
  uint64_t found_empty() {
    if (!looked_) {
      looked_ = true;
      first_look_us_ = polled_us_;
    }
    return polled_us_ - first_look_us_;
  }
  // The program holds a key, or an event went in: the wait starts again.
  void restart() { looked_ = false; }

 private:
  uint64_t polled_us_ = 0;
  bool looked_ = false;
  uint64_t first_look_us_ = 0;
};

// Takes the picture of a "shot" line: the screen as shown now, to `path`
// (write_screenshot, unless the host keeps its pictures its own way). False
// when it could not be written, the reason already printed.
using ShotWriter = std::function<bool(const std::string& path)>;

class ScriptPlayer {
 public:
  explicit ScriptPlayer(Script script, ShotWriter write_shot = write_screenshot)
      : script_(std::move(script)), write_shot_(std::move(write_shot)) {}

  enum class Feed { delivered, waiting, used_up };

  // The program polls the machine (`why`) at machine time `now_us`; hosts
  // call this on every poll. Once the program waits for input with the
  // keyboard buffer empty, runs the script up to and including its next
  // input event (shots on the way are written, waits hold it back for their
  // machine time). used_up: nothing is left and the program waits; the
  // caller ends the run.
  Feed poll(pc::Poll why, uint64_t now_us);

  // Reports the end of the script on standard error and ends the run with
  // status 3, the way every host does when poll() says used_up.
  [[noreturn]] static void end_run_used_up();

 private:
  enum class Look : uint8_t { none, test, read };
  static Look look_of(pc::Poll why);
  // The script's next events in place of the used ones; false at its end.
  bool refill();

  Script script_;
  ShotWriter write_shot_;
  std::size_t next_ = 0;
  bool waiting_ = false;  // the wait at next_ has started
  uint64_t wait_until_us_ = 0;
  EmptyLooks looks_;
};

// Whether the BIOS keyboard buffer holds no key.
bool keyboard_empty();

}  // namespace frontend
