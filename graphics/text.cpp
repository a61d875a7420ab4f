// Text on the graphics screen by character cells, through the video BIOS
// (cursor, teletype, write character and attribute); bit 7 of the colour
// asks the BIOS for exclusive-or.
#include "graphics/text.h"

#include "graphics/primitives.h"
#include "pc/pc.h"

static constexpr uint8_t kVideoBios = 0x10;

void setcursor(int col, int row) {
  pc::Registers regs;
  regs.ax = 0x0200;
  regs.bx = 0;  // page 0
  regs.dx = static_cast<uint16_t>(((row & 0xFF) << 8) | (col & 0xFF));
  pc::interrupt(kVideoBios, regs);
}

void puttext(int col, int row, const char* text, int colour) {
  setcursor(col, row);
  resetgc();
  for (; *text; ++text) {
    pc::Registers regs;
    regs.ax = static_cast<uint16_t>(0x0E00 | static_cast<uint8_t>(*text));
    regs.bx = static_cast<uint8_t>(colour);
    pc::interrupt(kVideoBios, regs);
  }
}

void putcell(int col, int row, char ch, int attr) {
  setcursor(col, row);
  pc::Registers regs;
  regs.ax = static_cast<uint16_t>(0x0900 | static_cast<uint8_t>(ch));
  regs.bx = static_cast<uint8_t>(attr);
  regs.cx = 1;
  pc::interrupt(kVideoBios, regs);
}
