// What the window last showed (video mode, display page, planes and text
// screen), so that a frame is made and presented only when the screen changed.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/machine.h"

namespace frontend {

class ScreenCopy {
 public:
  // True when the screen of `m` differs from the copy, or there is none yet;
  // the copy then takes the screen as it is now.
  bool take_if_changed(const pc::MachineBlock& m);
  // The next comparison reports a change (the window must be drawn anew).
  void forget() { valid_ = false; }

 private:
  bool valid_ = false;
  uint16_t video_mode_ = 0;
  uint8_t active_page_ = 0;
  std::vector<uint8_t> bytes_;  // the adapter's memory, then the text screen
};

}  // namespace frontend
