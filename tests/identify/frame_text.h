// Text read back from the character cells of a picture that a program wrote.
#pragma once

#include <cstddef>
#include <string>

#include "frontend/frame.h"
#include "tests/identify/celltext.h"

// The `count` cells from column `col` of text row `row` of `f` (16 pixel
// rows to a cell); a cell is lit where a pixel is not black.
inline std::string text_at(const frontend::Frame& f, int col, int row, int count) {
  auto lit = [&](int x, int y) { return f.pixels[static_cast<std::size_t>(y) * f.width_px + x] != 0; };
  return celltext::read(lit, col, row, count);
}
