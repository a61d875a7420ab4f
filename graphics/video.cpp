// Mode switches and adapter queries through the video BIOS and its VESA
// extension.
#include "graphics/video.h"

#include <cstring>

#include "pc/pc.h"

static constexpr uint8_t kVideoBios = 0x10;

int setvideomode(int mode) {
  pc::Registers regs;
  if (mode < 256) {
    regs.ax = static_cast<uint8_t>(mode);
  } else {
    regs.ax = 0x4F02;
    regs.bx = static_cast<uint16_t>(mode);
  }
  pc::interrupt(kVideoBios, regs);  // the BIOS gives no answer worth examining
  return mode;
}

int getvideomode() {
  pc::Registers regs;
  regs.ax = 0x0F00;
  pc::interrupt(kVideoBios, regs);
  return regs.al();
}

int vesainfo(uint8_t* buffer512) {
  pc::Registers regs;
  regs.ax = 0x4F00;
  regs.buffer = std::span<uint8_t>(buffer512, 512);
  pc::interrupt(kVideoBios, regs);
  if (regs.al() != 0x4F) return -1;
  if (std::memcmp(buffer512, "VESA", 4) != 0) return -2;
  return 0x4F;
}

int vesamodeinfo(int mode, uint8_t* buffer256) {
  pc::Registers regs;
  regs.ax = 0x4F01;
  regs.cx = static_cast<uint16_t>(mode);
  regs.buffer = std::span<uint8_t>(buffer256, 256);
  pc::interrupt(kVideoBios, regs);
  return regs.ax;
}

// Only the automatic selection probes the adapter: by setting the VGA and
// then the EGA mode and reading back what the BIOS reports.
int detectadapter() {
  if (getvideomode() == 18) {
    pc::print("Original Mode: 18\n");
    return 18;
  }
  setvideomode(18);
  if (getvideomode() == 18) {
    pc::print("VGA is supported.\n");
    return 18;
  }
  setvideomode(16);
  if (getvideomode() == 16) {
    pc::print("EGA is supported\n");
    return 16;
  }
  pc::print("KOSMIRAN requires either an EGA or a VGA;\n");
  pc::print("neither was detected.  You can attempt to override\n");
  pc::print("the auto-detection scheme by entering 16 (for EGA)\n");
  pc::print("or 18 (for VGA) after the KOSMIRAN command.\n");
  pc::exit_program(0);
}
