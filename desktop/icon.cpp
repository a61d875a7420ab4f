// The menu icon of one size, in the planetarium's sixteen colours: from 64
// pixels up a square of a picture the planetarium drew, its lines thickened
// so that they stay lines when brought down; below, where a piece of the sky
// is a smudge, a drawn mark: a star over the horizon.
#include <algorithm>
#include <cmath>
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

constexpr uint32_t kSky = frontend::kEgaPalette[1], kGround = frontend::kEgaPalette[2],
                   kHorizon = frontend::kEgaPalette[10], kStar = frontend::kEgaPalette[14],
                   kFaint = frontend::kEgaPalette[15];

int brightness(uint32_t p) { return (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF); }

// The mark, SIZE pixels square: a night sky, the ground under a gently
// curved horizon, a four-pointed star above it and, where there is room,
// two faint ones. Each pixel takes the colour of what covers its centre, so
// the mark stays in the palette and crisp at 16 pixels.
frontend::Frame drawn_mark(int size) {
  frontend::Frame icon;
  icon.width_px = icon.height_px = size;
  icon.pixels.assign(static_cast<std::size_t>(size) * size, kSky);
  const double s = size, line = std::max(1.0, s / 24);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double px = (x + 0.5) / s, py = (y + 0.5) / s;
      const double u = 2 * px - 1, horizon = 0.74 + 0.08 * u * u;
      uint32_t& p = icon.pixels[static_cast<std::size_t>(y) * size + x];
      if (py > horizon + line / s) {
        p = kGround;
      } else if (py > horizon) {
        p = kHorizon;
      }
      // The star: |dx|^k + |dy|^k <= r^k with k below 1 gives four points.
      const double dx = std::abs(px - 0.5), dy = std::abs(py - 0.38), r = 0.3;
      if (std::pow(dx / r, 0.55) + std::pow(dy / r, 0.55) <= 1) p = kStar;
    }
  }
  if (size >= 32) {
    for (const auto& [fx, fy] : {std::pair{0.16, 0.18}, std::pair{0.82, 0.12}, std::pair{0.86, 0.5}}) {
      const int x = static_cast<int>(fx * s), y = static_cast<int>(fy * s);
      icon.pixels[static_cast<std::size_t>(y) * size + x] = kFaint;
    }
  }
  return icon;
}

// A square of `picture` at `left`, `top`, `side` pixels, brought down to
// SIZE: each of its lines first drawn `width` pixels wide (every pixel takes
// the brightest colour of the `width` x `width` pixels at and above left of
// it), then each block of the square becomes its brightest colour.
frontend::Frame sky_crop(const frontend::Frame& picture, int left, int top, int side, int size, int width) {
  auto at = [&](int x, int y) { return picture.pixels[static_cast<std::size_t>(y) * picture.width_px + x]; };
  auto thick = [&](int x, int y) {
    uint32_t best = 0;
    for (int dy = 0; dy < width; ++dy)
      for (int dx = 0; dx < width; ++dx) {
        const uint32_t p = at(std::max(left, x - dx), std::max(top, y - dy));
        if (brightness(p) > brightness(best)) best = p;
      }
    return best;
  };
  frontend::Frame icon;
  icon.width_px = icon.height_px = size;
  icon.pixels.resize(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint32_t best = 0;
      for (int sy = top + y * side / size; sy < top + (y + 1) * side / size; ++sy)
        for (int sx = left + x * side / size; sx < left + (x + 1) * side / size; ++sx)
          if (const uint32_t p = thick(sx, sy); brightness(p) > brightness(best)) best = p;
      icon.pixels[static_cast<std::size_t>(y) * size + x] = best;
    }
  return icon;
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
  const std::string usage =
      "usage: kosmiran_icon mark SIZE ICON.png | kosmiran_icon PICTURE.png LEFT TOP SIDE SIZE ICON.png";
  frontend::Frame icon;
  std::string error;
  int size = 0;
  if (argc == 4 && std::string(argv[1]) == "mark") {
    if (!whole_number(argv[2], 1, 4096, size)) return fail(usage);
    icon = drawn_mark(size);
  } else if (argc == 7) {
    frontend::Frame picture;
    if (!frontend::read_png(argv[1], picture, error)) return fail(error);
    int left = 0, top = 0, side = 0;
    if (!whole_number(argv[2], 0, picture.width_px - 1, left) ||
        !whole_number(argv[3], 0, picture.height_px - 1, top) ||
        !whole_number(argv[4], 1, std::min(picture.width_px - left, picture.height_px - top), side) ||
        !whole_number(argv[5], 1, side, size))
      return fail("the square " + std::string(argv[2]) + " " + argv[3] + " " + argv[4] + " at size " + argv[5] +
                  " does not fit the picture");
    // Lines about a 64th of the icon wide, and never thinner than drawn.
    icon = sky_crop(picture, left, top, side, size, std::max(1, side / 64));
  } else {
    return fail(usage);
  }
  if (!frontend::write_png(argv[argc - 1], icon, error)) return fail(error);
  return 0;
}
