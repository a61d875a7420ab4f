// Writing and reading PNG files through libpng's simplified interface.
#include "frontend/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace frontend {

// Flattens the pixels to packed RGB before opening the file, and removes the file again if
// encoding or closing it fails.
bool write_png(const std::string& path, const Frame& frame, std::string& error) {
  std::vector<uint8_t> rgb(frame.pixels.size() * 3);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    // Red sits in bits 16 to 23 and blue in the lowest byte: 0x00AA5500 becomes AA, 55, 00.
    rgb[3 * i] = static_cast<uint8_t>(frame.pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<uint8_t>(frame.pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<uint8_t>(frame.pixels[i]);
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frame.width_px);
  image.height = static_cast<png_uint_32>(frame.height_px);
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 means tightly packed rows, so `pixels` must hold width_px * height_px
  // entries.
  const bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
  if (!written) error = image.message;
  png_image_free(&image);
  // Closing flushes buffered bytes, so a full disk may show only here. Testing `written` second
  // closes the file in every case and keeps libpng's message from being replaced.
  if (std::fclose(file) != 0 && written) {
    error = std::strerror(errno);
    std::remove(path.c_str());
    return false;
  }
  if (!written) std::remove(path.c_str());
  return written;
}

bool read_png(const std::string& path, Frame& frame, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = image.message;
    return false;
  }
  // Must come before PNG_IMAGE_SIZE, which depends on the format: three bytes per pixel here,
  // whatever the file stores.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  // `frame` is touched only after decoding succeeds, so a failed read leaves it as it was.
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
