// PNG files of frames: a screen of the sixteen colours is stored as a 4-bit
// palette image that decodes to exactly the pixels an 8-bit RGB file of it
// holds; any other picture is stored as RGB, also exactly.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "frontend/png_file.h"
#include "tests/frontend/run_program.h"
#include "tests/test_directory.h"

namespace {

using frontend::Frame;

Frame random_frame(int width, int height, unsigned seed, bool only_palette) {
  std::mt19937 random(seed);
  Frame f;
  f.width_px = width;
  f.height_px = height;
  for (int i = 0; i < width * height; ++i)
    f.pixels.push_back(only_palette ? frontend::kEgaPalette[random() % 16] : static_cast<uint32_t>(random() & 0xFFFFFF));
  return f;
}

// The file as every PNG was written before palettes: 8-bit RGB.
void write_rgb_png(const std::string& path, const Frame& f) {
  std::vector<uint8_t> rgb;
  for (uint32_t p : f.pixels) rgb.insert(rgb.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(f.width_px);
  image.height = static_cast<png_uint_32>(f.height_px);
  image.format = PNG_FORMAT_RGB;
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) << image.message;
}

Frame read_back(const std::string& path) {
  Frame f;
  std::string error;
  EXPECT_TRUE(frontend::read_png(path, f, error)) << path << ": " << error;
  return f;
}

// The bit depth and colour type of the file's header, and its palette.
struct Header {
  int bit_depth = 0, colour_type = 0;
  std::string palette;
};
Header header_of(const std::string& bytes) {
  Header h;
  if (bytes.size() < 33) return h;
  h.bit_depth = static_cast<uint8_t>(bytes[24]);
  h.colour_type = static_cast<uint8_t>(bytes[25]);
  const std::size_t plte = bytes.find("PLTE");
  if (plte != std::string::npos) {
    const std::size_t length = static_cast<uint8_t>(bytes[plte - 2]) << 8 | static_cast<uint8_t>(bytes[plte - 1]);
    h.palette = bytes.substr(plte + 4, length);
  }
  return h;
}

std::string sixteen_colours() {
  std::string bytes;
  for (uint32_t c : frontend::kEgaPalette) bytes += {char(c >> 16), char(c >> 8), char(c)};
  return bytes;
}

TEST(PngFile, ScreensAreFourBitPaletteFilesThatDecodeAsTheirRgbFilesDo) {
  struct Case {
    const char* what;
    int width, height;
  };
  const Case cases[] = {
      {"the 800 x 600 map", 800, 600},
      {"the 640 x 350 screen", 640, 350},
      {"an odd width: the last byte of each row half used", 3, 5},
      {"one pixel", 1, 1},
  };
  const std::string dir = test_directory("png_palette");
  unsigned seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Frame frame = random_frame(c.width, c.height, seed++, true);
    std::string error;
    ASSERT_TRUE(frontend::write_png(dir + "/palette.png", frame, error)) << error;
    write_rgb_png(dir + "/rgb.png", frame);
    const Header h = header_of(read_file(dir + "/palette.png"));
    EXPECT_EQ(h.bit_depth, 4);
    EXPECT_EQ(h.colour_type, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(h.palette, sixteen_colours());
    const Frame palette = read_back(dir + "/palette.png"), rgb = read_back(dir + "/rgb.png");
    EXPECT_EQ(palette.width_px, c.width);
    EXPECT_EQ(palette.height_px, c.height);
    EXPECT_TRUE(palette.pixels == frame.pixels);
    EXPECT_TRUE(palette.pixels == rgb.pixels);
  }
}

TEST(PngFile, APictureOfOtherColoursStaysRgbPixelForPixel) {
  const std::string dir = test_directory("png_rgb");
  // One colour a bit off the palette's is enough to leave the palette.
  Frame nearly = random_frame(16, 4, 7, true);
  nearly.pixels[37] ^= 0x000100;
  for (const Frame& frame : {random_frame(48, 48, 9, false), nearly}) {
    std::string error;
    ASSERT_TRUE(frontend::write_png(dir + "/icon.png", frame, error)) << error;
    const Header h = header_of(read_file(dir + "/icon.png"));
    EXPECT_EQ(h.bit_depth, 8);
    EXPECT_EQ(h.colour_type, PNG_COLOR_TYPE_RGB);
    EXPECT_TRUE(read_back(dir + "/icon.png").pixels == frame.pixels);
  }
}

}  // namespace
