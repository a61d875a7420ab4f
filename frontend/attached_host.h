// The front-end of a child program that runs on its parent's machine: the
// parent shows the screen and feeds the input; this side only keeps time
// (headless) or waits politely (window) and notices a parent that is gone.
#pragma once

#include <string>

#include "pc/host.h"

namespace frontend {

class AttachedHost final : public pc::Host {
 public:
  explicit AttachedHost(std::string screenshot_path);
  void poll(pc::Poll why) override;
  void shutdown(int status) override;

 private:
  std::string screenshot_path_;
  int parent_pid_;
};

}  // namespace frontend
