// The front-end without a window: machine time advances as fast as the
// program polls it, input comes from the script, the screen ends as a PNG.
#pragma once

#include <optional>
#include <string>

#include "frontend/script_player.h"
#include "pc/host.h"

namespace frontend {

// Machine time a poll costs in a headless run. Every poll moves the clock on,
// so a loop that waits for time or for the retrace always ends, and a run
// repeats exactly.
inline constexpr uint64_t kHeadlessClockPollUs = 1000;    // clock and key test
inline constexpr uint64_t kHeadlessRetracePollUs = 50;    // input status register
void advance_headless_time(pc::Poll why);

class HeadlessHost final : public pc::Host {
 public:
  // Without a script, the run ends as soon as the program waits for input.
  HeadlessHost(std::optional<Script> script, std::string screenshot_path);
  void poll(pc::Poll why) override;
  void shutdown(int status) override;

 private:
  void feed_input();
  ScriptPlayer player_;
  std::string screenshot_path_;
};

}  // namespace frontend
