// Which picture each video mode shows, and the frame made from it.
#include <algorithm>

#include "frontend/frame.h"

namespace frontend {

pc::ModeGeometry shown_geometry(uint16_t video_mode) {
  const pc::ModeGeometry g = pc::mode_geometry(video_mode);
  if (g.kind != pc::ModeKind::none) return g;
  return {pc::ModeKind::none, 640, 400};
}

void render_screen(const pc::MachineBlock& m, Frame& frame) {
  const pc::ModeGeometry g = shown_geometry(m.video_mode);
  frame.width_px = g.width_px;
  frame.height_px = g.height_px;
  frame.pixels.resize(static_cast<std::size_t>(g.width_px) * static_cast<std::size_t>(g.height_px));
  switch (g.kind) {
    case pc::ModeKind::planar: planar_to_rgb(m.vram, g.width_px, g.height_px, frame.pixels); break;
    case pc::ModeKind::text: text_to_rgb(m, g, frame.pixels); break;
    // The 256-colour mode is not emulated beyond its number: shown black.
    case pc::ModeKind::packed:
    case pc::ModeKind::none: std::fill(frame.pixels.begin(), frame.pixels.end(), 0u); break;
  }
}

}  // namespace frontend
