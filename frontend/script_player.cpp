// Delivering script events into the machine: keys into the BIOS buffer,
// mouse moves and clicks to the driver, waits in machine time, shots to PNG.
#include "frontend/script_player.h"

#include <cstdio>

#include "frontend/png_file.h"
#include "pc/host.h"
#include "pc/pc.h"

namespace frontend {

bool keyboard_empty() {
  const pc::MachineBlock& m = pc::machine();
  return m.key_head == m.key_tail;
}

ScriptPlayer::Feed ScriptPlayer::feed(uint64_t now_us) {
  if (!keyboard_empty()) {
    held_key_ = true;
    return Feed::waiting;
  }
  if (held_key_) {
    held_key_ = false;
    return Feed::waiting;
  }
  while (next_ < script_.events.size()) {
    const ScriptEvent& e = script_.events[next_];
    switch (e.kind) {
      case ScriptEvent::Kind::wait:
        if (!waiting_) {
          waiting_ = true;
          wait_until_us_ = now_us + e.wait_ms * 1000;
        }
        if (now_us < wait_until_us_) return Feed::waiting;
        waiting_ = false;
        ++next_;
        continue;
      case ScriptEvent::Kind::shot:
        ++next_;
        if (!write_screenshot(e.path)) {
          std::fprintf(stderr, "%s:%d: the shot failed\n", script_.path.c_str(), e.line);
          pc::exit_program(2);
        }
        continue;
      case ScriptEvent::Kind::keys:
        for (uint16_t key : e.keys) pc::push_key(key);
        break;
      case ScriptEvent::Kind::mouse:
        pc::mouse_move_to(e.x, e.y);
        break;
      case ScriptEvent::Kind::click:
        pc::mouse_button(e.button, true);
        pc::mouse_button(e.button, false);
        break;
    }
    ++next_;
    return Feed::delivered;
  }
  if (!ran_out_) {
    ran_out_ = true;
    ran_out_at_us_ = now_us;
  }
  return now_us - ran_out_at_us_ < kUsedUpGraceUs ? Feed::waiting : Feed::used_up;
}

void ScriptPlayer::end_run_used_up() {
  std::fprintf(stderr, "%s: script used up: the program waits for input\n",
               pc::options().program_name.c_str());
  pc::exit_program(3);
}

}  // namespace frontend
