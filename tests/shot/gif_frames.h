// GIF files read back with giflib's decoder: each frame's rectangle and
// delay, and the whole picture after it as RGB, for comparing with PNGs.
#pragma once

#include <string>
#include <vector>

#include "frontend/frame.h"

struct GifFrame {
  int left = 0, top = 0, width = 0, height = 0;  // the rectangle the frame stores
  int delay_cs = 0;
  frontend::Frame picture;  // the screen once the frame is drawn over the ones before
};

struct GifFile {
  bool read = false;
  std::string error;
  int width = 0, height = 0;
  std::vector<uint32_t> palette;  // the global colour table as 0xRRGGBB
  bool loops = false;             // the application block that asks for a loop
  std::vector<GifFrame> frames;
};

GifFile read_gif(const std::string& path);
