// Delivering script events into the machine: keys into the BIOS buffer,
// mouse moves and clicks to the driver, waits in machine time, shots to PNG.
#include "frontend/script_player.h"

#include <cstdio>

#include "frontend/png_file.h"
#include "frontend/poll_time.h"
#include "pc/pc.h"

namespace frontend {

bool keyboard_empty() {
  const pc::MachineBlock& m = pc::machine();
  return m.key_head == m.key_tail;
}

// A child_look is the look of the attached child program at the shared
// keyboard: the parent's host feeds the script to it.
ScriptPlayer::Look ScriptPlayer::look_of(pc::Poll why) {
  switch (why) {
    case pc::Poll::key_test:
    case pc::Poll::mouse_poll: return Look::test;
    case pc::Poll::key_read: return Look::read;
    case pc::Poll::child_look: return pc::machine().child_reads ? Look::read : Look::test;
    default: return Look::none;
  }
}

ScriptPlayer::Feed ScriptPlayer::poll(pc::Poll why, uint64_t now_us) {
  looks_.count(why);
  const Look look = look_of(why);
  if (look == Look::none) return Feed::waiting;
  if (!keyboard_empty()) {
    looks_.restart();
    return Feed::waiting;
  }
  if (looks_.found_empty() < kReactionUs && look != Look::read) return Feed::waiting;

  while (next_ < script_.events.size() || refill()) {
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
        if (!write_shot_(e.path)) {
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
    looks_.restart();  // the next event waits until the program has dealt with this one
    return Feed::delivered;
  }
  return Feed::used_up;
}

bool ScriptPlayer::refill() {
  script_.events.clear();
  next_ = 0;
  if (script_.more && script_.more(script_.events) && !script_.events.empty()) return true;
  script_.more = nullptr;
  return false;
}

void ScriptPlayer::end_run_used_up() {
  std::fprintf(stderr, "%s: script used up: the program waits for input\n",
               pc::options().program_name.c_str());
  pc::exit_program(3);
}

}  // namespace frontend
