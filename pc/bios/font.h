// The BIOS's character fonts: code page 437, 8 pixels wide, 14 and 16 rows.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace pc::bios {

extern const std::array<uint8_t, 256 * 14> kFont8x14;
extern const std::array<uint8_t, 256 * 16> kFont8x16;

// The rows of `code` in the font of that cell height (14, else 16), top row
// first, leftmost pixel in bit 7.
inline std::span<const uint8_t> glyph(int cell_height, uint8_t code) {
  if (cell_height == 14) return std::span(kFont8x14).subspan(code * 14u, 14);
  return std::span(kFont8x16).subspan(code * 16u, 16);
}

}  // namespace pc::bios
