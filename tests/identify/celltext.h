// Reads text back from character cells: each cell's lit pixels are matched
// against the BIOS font, so a test can compare a message with its exact text.
#pragma once

#include <cstdint>
#include <string>

#include "pc/bios/font.h"

namespace celltext {

// `lit(x, y)` tells whether a pixel is not colour 0. A cell that matches no
// glyph reads as '?'; an empty cell as a blank.
template <typename Lit>
std::string read(Lit lit, int col, int row, int count, int cellheight = 16) {
  std::string text;
  for (int c = col; c < col + count; ++c) {
    uint8_t rows[16] = {};
    for (int y = 0; y < cellheight; ++y)
      for (int x = 0; x < 8; ++x)
        if (lit(8 * c + x, cellheight * row + y)) rows[y] |= static_cast<uint8_t>(0x80 >> x);
    char found = '?';
    for (int code = 32; code < 256 && found == '?'; ++code) {
      const auto glyph = pc::bios::glyph(cellheight, static_cast<uint8_t>(code));
      bool same = true;
      for (int y = 0; y < cellheight && same; ++y) same = glyph[static_cast<size_t>(y)] == rows[y];
      if (same) found = static_cast<char>(code);
    }
    text += found;
  }
  return text;
}

}  // namespace celltext
