// Writing and reading PNG files through libpng's simplified interface.
#include "frontend/png_file.h"

#include <png.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "frontend/output_file.h"

namespace frontend {

namespace {

// The place of each of the sixteen colours by the top two bits of its red,
// green and blue (00, 55, AA and FF differ there), kNotOne for the others.
constexpr uint8_t kNotOne = 0xFF;
constexpr int colour_key(uint32_t rgb) { return static_cast<int>((rgb >> 18 & 0x30) | (rgb >> 12 & 0x0C) | (rgb >> 6 & 0x03)); }
constexpr std::array<uint8_t, 64> kIndexOfKey = [] {
  std::array<uint8_t, 64> index{};
  index.fill(kNotOne);
  for (std::size_t i = 0; i < kEgaPalette.size(); ++i) index[colour_key(kEgaPalette[i])] = static_cast<uint8_t>(i);
  return index;
}();

// The frame as indices into the sixteen colours; false when a pixel is none
// of them.
bool palette_indices(const Frame& frame, std::vector<uint8_t>& indices) {
  indices.resize(frame.pixels.size());
  uint32_t stray = 0;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    const uint32_t rgb = frame.pixels[i];
    const uint8_t index = kIndexOfKey[colour_key(rgb)];
    indices[i] = index;
    stray |= index == kNotOne ? 1u : rgb ^ kEgaPalette[index];
  }
  return stray == 0;
}

std::vector<uint8_t> rgb_bytes(const Frame& frame) {
  std::vector<uint8_t> rgb(frame.pixels.size() * 3);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    rgb[3 * i] = static_cast<uint8_t>(frame.pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<uint8_t>(frame.pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<uint8_t>(frame.pixels[i]);
  }
  return rgb;
}

constexpr std::array<uint8_t, 48> kPaletteBytes = [] {
  std::array<uint8_t, 48> bytes{};
  for (std::size_t i = 0; i < kEgaPalette.size(); ++i)
    for (std::size_t c = 0; c < 3; ++c) bytes[3 * i + c] = static_cast<uint8_t>(kEgaPalette[i] >> (16 - 8 * c));
  return bytes;
}();

}  // namespace

bool write_png(const std::string& path, const Frame& frame, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frame.width_px);
  image.height = static_cast<png_uint_32>(frame.height_px);
  std::vector<uint8_t> bytes;
  const void* colour_map = nullptr;
  if (palette_indices(frame, bytes)) {
    // With sixteen entries libpng stores four bits a pixel.
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = kEgaPalette.size();
    colour_map = kPaletteBytes.data();
  } else {
    image.format = PNG_FORMAT_RGB;
    bytes = rgb_bytes(frame);
  }
  OutputFile output;
  const int fd = output.open(path, error);
  if (fd < 0) return false;
  FILE* file = fdopen(fd, "wb");
  if (!file) {
    error = std::strerror(errno);
    close(fd);
    return false;
  }
  bool written = png_image_write_to_stdio(&image, file, 0, bytes.data(), 0, colour_map) != 0;
  if (!written) error = image.message;
  png_image_free(&image);
  if (std::fclose(file) != 0 && written) {
    error = std::strerror(errno);
    written = false;
  }
  return written && output.commit(error);
}

bool read_png(const std::string& path, Frame& frame, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = image.message;
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  frame.width_px = static_cast<int>(image.width);
  frame.height_px = static_cast<int>(image.height);
  frame.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i)
    frame.pixels[i] = static_cast<uint32_t>(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]);
  return true;
}

bool write_screenshot(const std::string& path) {
  Frame frame;
  render_screen(pc::machine(), frame);
  std::string error;
  if (write_png(path, frame, error)) return true;
  std::fprintf(stderr, "%s: cannot write the screenshot: %s\n", path.c_str(), error.c_str());
  return false;
}

}  // namespace frontend
