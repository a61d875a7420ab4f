// The menu icon of one size, cut from a picture the planetarium drew: a
// square of the picture brought down to SIZE x SIZE pixels.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frontend/frame.h"
#include "frontend/png_file.h"

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "kosmiran_icon: %s\n", message.c_str());
  return 1;
}

// The mean colour of a block of the picture, brightened by `gain`: a line
// one pixel wide across a block of n x n pixels covers about 1/n of it, so a
// gain of n keeps the figures as bright as drawn while single faint stars fade.
uint32_t block_colour(const frontend::Frame& picture, int x0, int y0, int x1, int y1, double gain) {
  double sum[3] = {0, 0, 0};
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = picture.pixels[static_cast<std::size_t>(y) * picture.width_px + x];
      for (int c = 0; c < 3; ++c) sum[c] += p >> (16 - 8 * c) & 0xFF;
    }
  const double scale = gain / ((x1 - x0) * (y1 - y0));
  uint32_t colour = 0;
  for (int c = 0; c < 3; ++c) colour = colour << 8 | static_cast<uint32_t>(std::min(255.0, sum[c] * scale));
  return colour;
}

bool whole_number(const char* text, int low, int high, int& value) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || n < low || n > high) return false;
  value = static_cast<int>(n);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) return fail("usage: kosmiran_icon PICTURE.png LEFT TOP SIDE SIZE ICON.png");
  frontend::Frame picture;
  std::string error;
  if (!frontend::read_png(argv[1], picture, error)) return fail(error);
  int left = 0, top = 0, side = 0, size = 0;
  if (!whole_number(argv[2], 0, picture.width_px - 1, left) || !whole_number(argv[3], 0, picture.height_px - 1, top) ||
      !whole_number(argv[4], 1, std::min(picture.width_px - left, picture.height_px - top), side) ||
      !whole_number(argv[5], 1, side, size))
    return fail("the square " + std::string(argv[2]) + " " + argv[3] + " " + argv[4] + " at size " + argv[5] +
                " does not fit the picture");

  const double gain = std::max(1.0, 1.0 * side / size);
  frontend::Frame icon;
  icon.width_px = icon.height_px = size;
  icon.pixels.resize(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      icon.pixels[static_cast<std::size_t>(y) * size + x] =
          block_colour(picture, left + x * side / size, top + y * side / size, left + (x + 1) * side / size,
                       top + (y + 1) * side / size, gain);
  if (!frontend::write_png(argv[6], icon, error)) return fail(error);
  return 0;
}
