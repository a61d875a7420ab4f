// A child on its parent's machine: time as the parent's front-end has it,
// input only through the shared keyboard buffer and mouse state.
#include "frontend/attached_host.h"

#include <unistd.h>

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
  const bool waits_for_key = (why == pc::Poll::key_test || why == pc::Poll::key_read) && keyboard_empty();
  // Headless, machine time moves with this program's polls while it works;
  // while it waits for a key, the parent moves it on as it feeds the script.
  // With a window, the parent follows the wall clock.
  if (pc::machine().headless && !waits_for_key) pc::advance_time_us(headless_poll_us(why));
  if (waits_for_key) {
    if (static_cast<int>(getppid()) != parent_pid_) {
      std::fprintf(stderr, "%s: the parent program has ended\n", pc::options().program_name.c_str());
      pc::exit_program(3);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}

void AttachedHost::shutdown(int) {
  if (!screenshot_path_.empty() && !write_screenshot(screenshot_path_)) std::exit(2);
}

}  // namespace frontend
