// The frame the display shows: the planes pixel for pixel in the EGA palette,
// text cells from the BIOS font, and the size of each mode's picture.
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <vector>

#include "frontend/frame.h"
#include "frontend/screen_copy.h"
#include "pc/adapter.h"
#include "pc/bios/font.h"
#include "tests/frontend/test_picture.h"

namespace {

using frontend::Frame;
using frontend::kEgaPalette;

uint32_t at(const Frame& f, int x, int y) { return f.pixels[static_cast<std::size_t>(y * f.width_px + x)]; }

TEST(Frame, PlanarPictureShowsEveryPixelInItsPaletteColour) {
  draw_test_picture();
  Frame frame;
  frontend::render_screen(pc::machine(), frame);
  ASSERT_EQ(frame.width_px, 640);
  ASSERT_EQ(frame.height_px, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(at(frame, x, y), kEgaPalette[pc::pixel_colour(x, y, 80)]) << x << "," << y;

  // The picture itself, so that a renderer and adapter wrong together show.
  EXPECT_EQ(at(frame, 45, 100), kEgaPalette[1]);
  EXPECT_EQ(at(frame, 77, 100), kEgaPalette[1]);
  EXPECT_EQ(at(frame, 78, 100), kEgaPalette[0]);  // bit mask kept it
  EXPECT_EQ(at(frame, 637, 239), kEgaPalette[15]);
  EXPECT_EQ(at(frame, 637, 240), kEgaPalette[0]);
  EXPECT_EQ(at(frame, 13, 273), kEgaPalette[14]);  // diagonal
  EXPECT_EQ(at(frame, 14, 273), kEgaPalette[0]);
  EXPECT_EQ(at(frame, 400, 300), kEgaPalette[9]);  // map-mask rectangle
  EXPECT_EQ(at(frame, 559, 379), kEgaPalette[9]);
  EXPECT_EQ(at(frame, 560, 379), kEgaPalette[0]);
}

TEST(Frame, EightHundredPixelModesReachTheLastPixel) {
  pc::MachineBlock& m = pc::machine();
  m.video_mode = 0x102;
  m.vram.fill(0);
  pc::set_plane_byte(m.vram, 2, 599 * 100 + 99, 0x01);  // pixel (799, 599): red
  pc::set_plane_byte(m.vram, 0, 0, 0x80);               // pixel (0, 0): blue
  Frame frame;
  frontend::render_screen(m, frame);
  ASSERT_EQ(frame.width_px, 800);
  ASSERT_EQ(frame.height_px, 600);
  EXPECT_EQ(at(frame, 799, 599), kEgaPalette[4]);
  EXPECT_EQ(at(frame, 798, 599), kEgaPalette[0]);
  EXPECT_EQ(at(frame, 0, 0), kEgaPalette[1]);
  EXPECT_EQ(at(frame, 1, 0), kEgaPalette[0]);
}

// The sixteen colours of the adapter's default palette as published, so that
// the frame is held to them and not to the table it is made from.
struct PublishedColour {
  int index;
  uint32_t rgb;
  const char* name;
};
constexpr PublishedColour kPublishedColours[] = {
    {0, 0x000000, "black"},      {1, 0x0000AA, "blue"},          {2, 0x00AA00, "green"},
    {3, 0x00AAAA, "cyan"},       {4, 0xAA0000, "red"},           {5, 0xAA00AA, "magenta"},
    {6, 0xAA5500, "brown"},      {7, 0xAAAAAA, "light grey"},    {8, 0x555555, "dark grey"},
    {9, 0x5555FF, "light blue"}, {10, 0x55FF55, "light green"},  {11, 0x55FFFF, "light cyan"},
    {12, 0xFF5555, "light red"}, {13, 0xFF55FF, "light magenta"}, {14, 0xFFFF55, "yellow"},
    {15, 0xFFFFFF, "white"},
};

TEST(Frame, EveryColourIsThePublishedOne) {
  pc::MachineBlock& m = pc::machine();
  m.video_mode = 0x12;
  m.vram.fill(0);
  // Byte i of the first row: eight pixels of colour i.
  for (const PublishedColour& c : kPublishedColours)
    for (int plane = 0; plane < 4; ++plane)
      if ((c.index >> plane) & 1) pc::set_plane_byte(m.vram, plane, static_cast<uint16_t>(c.index), 0xFF);
  Frame frame;
  frontend::render_screen(m, frame);
  for (const PublishedColour& c : kPublishedColours) {
    EXPECT_EQ(at(frame, 8 * c.index + 3, 0), c.rgb) << c.name;
  }
}

TEST(Frame, FastConversionGivesTheTablesPictureOnRandomScreens) {
  struct Screen {
    int width_px, height_px;
    unsigned seed;
  };
  // Both screen sizes, a frame shorter than the planes, and a byte count that
  // is no multiple of the fast path's step, so its tail shows too.
  const Screen screens[] = {{800, 600, 1}, {640, 480, 2}, {640, 350, 3}, {8, 13, 4}, {800, 600, 5}};
  std::vector<uint32_t> fast, reference;
  pc::MachineBlock& m = pc::machine();
  for (const Screen& s : screens) {
    std::mt19937 random(s.seed);
    for (auto& word : m.vram) word = static_cast<uint32_t>(random());
    const auto size = static_cast<std::size_t>(s.width_px) * static_cast<std::size_t>(s.height_px);
    fast.assign(size + 8, 0xDEADBEEF);  // the word past the frame stays untouched
    reference = fast;
    frontend::planar_to_rgb(m.vram, s.width_px, s.height_px, std::span(fast).first(size));
    frontend::planar_to_rgb_by_tables(m.vram, s.width_px, s.height_px, std::span(reference).first(size));
    EXPECT_EQ(fast, reference) << s.width_px << " x " << s.height_px;
    EXPECT_EQ(fast[size], 0xDEADBEEFu);
    // Both against the colour of each pixel read from its four planes.
    for (std::size_t i = 0; i < size; ++i) {
      const int x = static_cast<int>(i % static_cast<std::size_t>(s.width_px));
      const int y = static_cast<int>(i / static_cast<std::size_t>(s.width_px));
      ASSERT_EQ(reference[i], kEgaPalette[pc::pixel_colour(x, y, s.width_px / 8)]) << "pixel " << x << ", " << y;
    }
  }
}

TEST(ScreenCopy, ReportsEveryChangeOfTheShownScreenAndOnlyThose) {
  struct Change {
    const char* what;
    void (*make)(pc::MachineBlock&, frontend::ScreenCopy&);
  };
  const Change changes[] = {
      {"a byte of plane 0", [](pc::MachineBlock& m, frontend::ScreenCopy&) { m.vram[0] ^= 1; }},
      {"the last byte of plane 3", [](pc::MachineBlock& m, frontend::ScreenCopy&) { m.vram[65535] ^= 0x80u << 24; }},
      {"a text cell", [](pc::MachineBlock& m, frontend::ScreenCopy&) { m.text[4097] ^= 0x10; }},
      {"the video mode", [](pc::MachineBlock& m, frontend::ScreenCopy&) { m.video_mode = m.video_mode == 18 ? 3 : 18; }},
      {"the display page", [](pc::MachineBlock& m, frontend::ScreenCopy&) { m.active_page ^= 1; }},
      {"a window drawn anew", [](pc::MachineBlock&, frontend::ScreenCopy& copy) { copy.forget(); }},
  };
  pc::MachineBlock& m = pc::machine();
  frontend::ScreenCopy copy;
  EXPECT_TRUE(copy.take_if_changed(m)) << "nothing shown yet";
  EXPECT_FALSE(copy.take_if_changed(m));
  // Machine time, keys and the mouse are not the screen.
  m.time_us += 5000;
  m.mouse.x += 3;
  EXPECT_FALSE(copy.take_if_changed(m));
  for (const Change& c : changes) {
    c.make(m, copy);
    EXPECT_TRUE(copy.take_if_changed(m)) << c.what;
    EXPECT_FALSE(copy.take_if_changed(m)) << "after " << c.what;
  }
}

TEST(Frame, EachModeShowsAPictureOfItsSize) {
  struct ModeSize {
    uint16_t mode;
    int width_px, height_px;
  };
  for (const ModeSize& c : {ModeSize{3, 640, 400}, ModeSize{16, 640, 350}, ModeSize{18, 640, 480},
                            ModeSize{19, 320, 200}, ModeSize{20, 800, 600}, ModeSize{0x6A, 800, 600},
                            ModeSize{255, 800, 600}, ModeSize{0x102, 800, 600}}) {
    pc::MachineBlock& m = pc::machine();
    m.video_mode = c.mode;
    m.vram.fill(~0u);
    Frame frame;
    frontend::render_screen(m, frame);
    EXPECT_EQ(frame.width_px, c.width_px) << c.mode;
    EXPECT_EQ(frame.height_px, c.height_px) << c.mode;
    EXPECT_EQ(frame.pixels.size(), static_cast<std::size_t>(c.width_px * c.height_px)) << c.mode;
    if (c.mode == 19) {
      EXPECT_EQ(at(frame, 100, 100), 0u) << "mode 19 shows black";
    }
  }
}

TEST(Frame, TextCellsShowTheFontInTheAttributeColours) {
  pc::MachineBlock& m = pc::machine();
  m.video_mode = 3;
  m.active_page = 1;
  const std::size_t cell = 4096 + (2 * 80 + 3) * 2;  // page 1, column 3, row 2
  m.text[cell] = 'A';
  m.text[cell + 1] = 0x9E;  // yellow on blue; the blink bit is not shown
  Frame frame;
  frontend::render_screen(m, frame);
  ASSERT_EQ(frame.width_px, 640);
  const auto glyph = pc::bios::glyph(16, 'A');
  int lit = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool on = (glyph[y] >> (7 - x)) & 1;
      lit += on;
      EXPECT_EQ(at(frame, 24 + x, 32 + y), on ? kEgaPalette[14] : kEgaPalette[1]) << x << "," << y;
    }
  }
  EXPECT_GT(lit, 10);
  m.active_page = 0;
}

}  // namespace
