// Headless runs: time by polls, input from the script, the end as a PNG.
#include "frontend/headless_host.h"

#include <cstdlib>

#include "frontend/png_file.h"

namespace frontend {

void advance_headless_time(pc::Poll why) {
  switch (why) {
    case pc::Poll::clock:
    case pc::Poll::key_test:
    case pc::Poll::mouse_poll: pc::advance_time_us(kHeadlessClockPollUs); break;
    case pc::Poll::retrace: pc::advance_time_us(kHeadlessRetracePollUs); break;
    case pc::Poll::child_wait: break;
  }
}

HeadlessHost::HeadlessHost(std::optional<Script> script, std::string screenshot_path)
    : player_(script ? std::move(*script) : Script{}), screenshot_path_(std::move(screenshot_path)) {}

void HeadlessHost::feed_input() {
  if (player_.feed(pc::machine().time_us) == ScriptPlayer::Feed::used_up)
    ScriptPlayer::end_run_used_up();
}

void HeadlessHost::poll(pc::Poll why) {
  switch (why) {
    case pc::Poll::key_test:
    case pc::Poll::mouse_poll:
      advance_headless_time(why);
      feed_input();
      break;
    case pc::Poll::child_wait:
      // The attached child keeps its own time while it works; when it looks
      // for a key, this side moves time on and feeds it the script.
      if (pc::machine().child_waits_for_key) {
        pc::advance_time_us(kHeadlessClockPollUs);
        feed_input();
      }
      break;
    default:
      advance_headless_time(why);
      break;
  }
}

void HeadlessHost::shutdown(int) {
  if (!screenshot_path_.empty() && !write_screenshot(screenshot_path_)) std::exit(2);
}

}  // namespace frontend
