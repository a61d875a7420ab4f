// A child on its parent's machine: time as the parent's front-end has it,
// input only through the shared keyboard buffer and mouse state.
#include "frontend/attached_host.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "frontend/png_file.h"
#include "frontend/poll_time.h"
#include "frontend/script_player.h"
#include "pc/pc.h"

namespace frontend {

AttachedHost::AttachedHost(std::string screenshot_path)
    : screenshot_path_(std::move(screenshot_path)), parent_pid_(static_cast<int>(getppid())) {}

void AttachedHost::poll(pc::Poll why) {
  pc::MachineBlock& m = pc::machine();
  // Headless, machine time moves with this program's polls while it works.
  // A look for input that finds no key goes to the parent, which charges it
  // as it answers, feeding the script; this program waits for the answer.
  // With a window, the parent follows the wall clock.
  const bool looks_for_input = why == pc::Poll::key_test || why == pc::Poll::key_read || why == pc::Poll::mouse_poll;
  if (!looks_for_input || !keyboard_empty()) {
    if (m.headless) pc::advance_time_us(headless_poll_us(why));
    return;
  }
  m.child_reads = why == pc::Poll::key_read;
  const uint32_t look = std::atomic_ref(m.child_looks).fetch_add(1, std::memory_order_release) + 1;
  while (std::atomic_ref(m.child_looks_answered).load(std::memory_order_acquire) != look) {
    if (static_cast<int>(getppid()) != parent_pid_) {
      std::fprintf(stderr, "%s: the parent program has ended\n", pc::options().program_name.c_str());
      pc::exit_program(3);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

void AttachedHost::shutdown(int) {
  if (!screenshot_path_.empty() && !write_screenshot(screenshot_path_)) std::exit(2);
}

}  // namespace frontend
