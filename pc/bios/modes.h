// The video modes the BIOS knows: screen size, row width and text grid.
#pragma once

#include <cstdint>

namespace pc {

inline constexpr uint16_t kModeText = 3;
inline constexpr uint16_t kModeEga = 16;
inline constexpr uint16_t kModeVga = 18;
inline constexpr uint16_t kModeMcga = 19;
inline constexpr uint16_t kModeVesa102 = 0x102;
// The BIOS number 0Fh reports for 102h: above 19, so callers that only see
// the BIOS number still treat it as an 800-pixel planar mode.
inline constexpr uint8_t kBiosNumberOf102 = 0x6A;

enum class ModeKind : uint8_t { none, text, planar, packed };

struct ModeGeometry {
  ModeKind kind = ModeKind::none;  // none: the BIOS does not know the mode
  int width_px = 0, height_px = 0;
  int row_bytes = 0;    // bytes per scan line of one plane (text: of one row)
  int columns = 0, rows = 0;  // text grid
  int cell_height = 0;  // character cell height in pixels
};

constexpr ModeGeometry mode_geometry(uint16_t mode) {
  if (mode == kModeText) return {ModeKind::text, 640, 400, 160, 80, 25, 16};
  if (mode == kModeEga) return {ModeKind::planar, 640, 350, 80, 80, 25, 14};
  if (mode == kModeVga) return {ModeKind::planar, 640, 480, 80, 80, 30, 16};
  if (mode == kModeMcga) return {ModeKind::packed, 320, 200, 320, 40, 25, 8};
  if ((mode >= 20 && mode <= 255) || mode == kModeVesa102) return {ModeKind::planar, 800, 600, 100, 100, 37, 16};
  return {};
}

}  // namespace pc
