// Writing and reading PNG files through libpng's simplified interface.
#include "frontend/png_file.h"

#include <png.h>
#include <zlib.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csetjmp>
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

// The frame's rows as indices into the sixteen colours, two pixels a byte
// (the left one in the high half, a row's last half byte unused when its
// width is odd); false when a pixel is none of them.
bool palette_rows(const Frame& frame, std::vector<uint8_t>& rows) {
  const auto width = static_cast<std::size_t>(frame.width_px), row_bytes = (width + 1) / 2;
  rows.assign(row_bytes * static_cast<std::size_t>(frame.height_px), 0);
  uint32_t stray = 0;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    const uint32_t rgb = frame.pixels[i];
    const uint8_t index = kIndexOfKey[colour_key(rgb)];
    stray |= index == kNotOne ? 1u : rgb ^ kEgaPalette[index];
    const std::size_t x = i % width;
    rows[i / width * row_bytes + x / 2] |= static_cast<uint8_t>((index & 0x0F) << (x % 2 == 0 ? 4 : 0));
  }
  return stray == 0;
}

constexpr std::array<png_color, 16> kPalette = [] {
  std::array<png_color, 16> palette{};
  for (std::size_t i = 0; i < kEgaPalette.size(); ++i)
    palette[i] = {static_cast<png_byte>(kEgaPalette[i] >> 16), static_cast<png_byte>(kEgaPalette[i] >> 8),
                  static_cast<png_byte>(kEgaPalette[i])};
  return palette;
}();

// libpng reports a failure by a long jump back into the writer, the reason
// kept in the error text it was given.
extern "C" void png_failed(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}
extern "C" void png_warned(png_structp, png_const_charp) {}

// A 4-bit palette PNG of rows made by palette_rows. Deflated with runs
// alone: the sky is mostly runs of black, which this finds five times as
// fast as the default search, the file a tenth larger.
bool write_palette_png(FILE* file, const Frame& frame, const std::vector<uint8_t>& rows, std::string& error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, png_failed, png_warned);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width_px), static_cast<png_uint_32>(frame.height_px), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, kPalette.data(), static_cast<int>(kPalette.size()));
  png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  const std::size_t row_bytes = (static_cast<std::size_t>(frame.width_px) + 1) / 2;
  for (int y = 0; y < frame.height_px; ++y) png_write_row(png, &rows[static_cast<std::size_t>(y) * row_bytes]);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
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

bool write_rgb_png(FILE* file, const Frame& frame, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frame.width_px);
  image.height = static_cast<png_uint_32>(frame.height_px);
  image.format = PNG_FORMAT_RGB;
  const std::vector<uint8_t> rgb = rgb_bytes(frame);
  const bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
  if (!written) error = image.message;
  png_image_free(&image);
  return written;
}

}  // namespace

bool write_png(const std::string& path, const Frame& frame, std::string& error) {
  std::vector<uint8_t> rows;
  const bool palette = palette_rows(frame, rows);
  OutputFile output;
  const int fd = output.open(path, error);
  if (fd < 0) return false;
  FILE* file = fdopen(fd, "wb");
  if (!file) {
    error = std::strerror(errno);
    close(fd);
    return false;
  }
  bool written = palette ? write_palette_png(file, frame, rows, error) : write_rgb_png(file, frame, error);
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
