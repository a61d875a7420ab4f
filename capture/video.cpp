// The video BIOS calls of pixvault: get and set the mode, and the progress
// text written character by character at the cursor.
#include "capture/pixvault.h"

#include "pc/pc.h"

namespace {

pc::Registers int10(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  pc::Registers regs;
  regs.ax = ax;
  regs.bx = bx;
  regs.cx = cx;
  regs.dx = dx;
  pc::interrupt(0x10, regs);
  return regs;
}

constexpr int kProgressRow = 20;
constexpr int kProgressColumn = 40;

}  // namespace

int getmode() { return int10(0x0F00).al(); }

bool setmode(int mode) {
  if (mode < 256) {
    int10(static_cast<uint16_t>(mode));
    return true;
  }
  return int10(0x4F02, static_cast<uint16_t>(mode)).ax == 0x004F;
}

void drawprogress(int colour) {
  static constexpr char kText[] = "WORKING...";
  for (int i = 0; kText[i] != '\0'; ++i) {
    int10(0x0200, 0, 0, static_cast<uint16_t>((kProgressRow << 8) | (kProgressColumn + i)));
    int10(static_cast<uint16_t>(0x0900 | static_cast<uint8_t>(kText[i])),
          static_cast<uint16_t>(colour), 1);
  }
}
