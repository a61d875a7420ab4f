// Telling a changed screen from the one shown: a compare of the adapter's
// memory costs a few microseconds, making and presenting a frame far more.
#include "frontend/screen_copy.h"

#include <cstring>

namespace frontend {

bool ScreenCopy::take_if_changed(const pc::MachineBlock& m) {
  constexpr std::size_t kPlanesBytes = sizeof m.vram;
  if (bytes_.empty()) bytes_.resize(kPlanesBytes + pc::kTextBytes);
  bool same = valid_ && video_mode_ == m.video_mode && active_page_ == m.active_page;
  same = same && std::memcmp(bytes_.data(), m.vram.data(), kPlanesBytes) == 0;
  same = same && std::memcmp(bytes_.data() + kPlanesBytes, m.text.data(), pc::kTextBytes) == 0;
  if (same) return false;
  std::memcpy(bytes_.data(), m.vram.data(), kPlanesBytes);
  std::memcpy(bytes_.data() + kPlanesBytes, m.text.data(), pc::kTextBytes);
  video_mode_ = m.video_mode;
  active_page_ = m.active_page;
  valid_ = true;
  return true;
}

}  // namespace frontend
