// The test picture: colour bars in write mode 2 whose last two pixels the bit
// mask keeps black, a set/reset diagonal, a map-mask rectangle, BIOS text in
// colour and in exclusive-or.
#include "tests/frontend/test_picture.h"

#include <cstdint>

#include "pc/adapter.h"
#include "pc/pc.h"

namespace {

constexpr int kRowBytes = 80;  // 640 pixels of one plane

void gc(uint8_t index, uint8_t value) { pc::outw(pc::kPortGcIndex, static_cast<uint16_t>(value << 8 | index)); }
void map_mask(uint8_t planes) { pc::outw(pc::kPortSequencerIndex, static_cast<uint16_t>(planes << 8 | 2)); }

// A latch load and a write, as every read-modify-write of the programs does.
void touch(int x_byte, int y, uint8_t data) {
  const auto offset = static_cast<uint16_t>(y * kRowBytes + x_byte);
  pc::vram_read(offset);
  pc::vram_write(offset, data);
}

void bios_text(int col, int row, const char* text, uint8_t colour) {
  for (; *text; ++text, ++col) {
    pc::Registers cursor;
    cursor.ax = 0x0200;
    cursor.dx = static_cast<uint16_t>(row << 8 | col);
    pc::interrupt(0x10, cursor);
    pc::Registers write;
    write.ax = static_cast<uint16_t>(0x0900 | static_cast<uint8_t>(*text));
    write.bx = colour;
    write.cx = 1;
    pc::interrupt(0x10, write);
  }
}

}  // namespace

void draw_test_picture() {
  pc::Registers mode;
  mode.ax = 0x0012;
  pc::interrupt(0x10, mode);

  // Sixteen bars of 40 pixels in rows 0..239; the bit mask leaves the last
  // two pixels of each bar black.
  gc(5, 2);
  for (int bar = 0; bar < 16; ++bar) {
    for (int y = 0; y < 240; ++y) {
      for (int b = 0; b < 5; ++b) {
        gc(8, b == 4 ? 0xFC : 0xFF);
        touch(bar * 5 + b, y, static_cast<uint8_t>(bar));
      }
    }
  }

  // A yellow diagonal through Set/Reset, one pixel per row from (0, 260).
  gc(5, 0);
  gc(0, 14);
  gc(1, 0x0F);
  for (int i = 0; i < 200; ++i) {
    gc(8, static_cast<uint8_t>(0x80 >> (i & 7)));
    touch(i >> 3, 260 + i, 0);
  }

  // A light blue rectangle written through the map mask (planes 0 and 3).
  gc(1, 0);
  gc(8, 0xFF);
  map_mask(0x09);
  for (int y = 300; y < 380; ++y)
    for (int b = 50; b < 70; ++b) touch(b, y, 0xFF);
  map_mask(0x0F);

  bios_text(2, 25, "KOSMIRAN MACHINE TEST", 15);
  bios_text(2, 27, "0123456789 abcdefghij", 12);
  // Bit 7: the glyph is XORed over the bars.
  bios_text(10, 5, "XOR", 0x8F);
}
