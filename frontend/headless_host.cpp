// Headless runs: time by polls, input from the script, the end as a PNG.
#include "frontend/headless_host.h"

#include <cstdlib>

#include "frontend/png_file.h"
#include "frontend/poll_time.h"

namespace frontend {

HeadlessHost::HeadlessHost(std::optional<Script> script, std::string screenshot_path, ShotWriter write_shot)
    : player_(script ? std::move(*script) : Script{}, std::move(write_shot)),
      screenshot_path_(std::move(screenshot_path)) {}

void HeadlessHost::poll(pc::Poll why) {
  // The attached child keeps its own time while it works; while it looks for
  // a key, this side moves time on and feeds it the script.
  pc::advance_time_us(headless_poll_us(why));
  if (player_.poll(why, pc::machine().time_us) == ScriptPlayer::Feed::used_up)
    ScriptPlayer::end_run_used_up();
}

void HeadlessHost::shutdown(int) {
  if (!screenshot_path_.empty() && !write_screenshot(screenshot_path_)) std::exit(2);
}

}  // namespace frontend
