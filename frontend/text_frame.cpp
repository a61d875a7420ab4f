// Colour text mode to RGB: each character cell drawn from the BIOS font in
// its attribute's foreground and background colours (no blinking).
#include "frontend/frame.h"
#include "pc/bios/font.h"

namespace frontend {

namespace {
constexpr std::size_t kPageBytes = 4096;  // B800h holds eight pages this far apart
}

void text_to_rgb(const pc::MachineBlock& m, const pc::ModeGeometry& g, std::span<uint32_t> out) {
  const int width_px = g.columns * 8;
  if (out.size() < static_cast<std::size_t>(width_px * g.rows * g.cell_height)) return;
  const std::size_t page = (m.active_page & 7u) * kPageBytes;
  for (int row = 0; row < g.rows; ++row) {
    for (int col = 0; col < g.columns; ++col) {
      const std::size_t cell = (page + static_cast<std::size_t>(row * g.columns + col) * 2) % m.text.size();
      const uint8_t attribute = m.text[cell + 1];
      const uint32_t fg = kEgaPalette[attribute & 15];
      const uint32_t bg = kEgaPalette[(attribute >> 4) & 7];
      const auto glyph = pc::bios::glyph(g.cell_height, m.text[cell]);
      for (int y = 0; y < g.cell_height; ++y) {
        uint32_t* dst = &out[static_cast<std::size_t>((row * g.cell_height + y) * width_px + col * 8)];
        for (int x = 0; x < 8; ++x) dst[x] = ((glyph[y] >> (7 - x)) & 1) ? fg : bg;
      }
    }
  }
}

}  // namespace frontend
