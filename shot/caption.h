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
// cells `cell_height` pixels high (those of the screen's mode).
std::vector<uint8_t> caption_strip(int width_px, int cell_height, const std::string& place);

}  // namespace shot
