// The caption strip under a kosmiran-shot picture: the date, time, place and
// model of the sky above it and the planets on its map, named, in the
// planetarium's own font and colours, read from its state after a redraw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shot {

// A piece of a caption line in one colour of the sixteen.
struct CaptionPiece {
  std::string text;
  uint8_t colour;
};
using CaptionLine = std::vector<CaptionPiece>;

// The caption's two lines for the picture now drawn; `place` is the name of
// the place as the command line gave it (--place), or empty.
std::vector<CaptionLine> caption_lines(const std::string& place);

// The strip of those lines as palette indices, `width_px` wide, in text
// cells `cell_height` pixels high (those of the screen's mode), and its
// number of rows. A line too long for the width goes on in the next row.
// `rows` fixes the number of rows (a time-lapse keeps those of its first
// frame, so that every frame has one size, leaving out what does not fit);
// 0 takes as many as the lines need.
struct CaptionStrip {
  std::vector<uint8_t> pixels;
  int rows = 0;
};
CaptionStrip caption_strip(int width_px, int cell_height, const std::string& place, int rows = 0);

}  // namespace shot
