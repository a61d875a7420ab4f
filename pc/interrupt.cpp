// Software interrupts: the call reaches the BIOS or the mouse driver.
#include "pc/devices.h"

namespace pc {

void interrupt(uint8_t number, Registers& regs) {
  switch (number) {
    case 0x10: bios::video_interrupt(regs); break;
    case 0x16: bios::keyboard_interrupt(regs); break;
    case 0x33: mouse::driver_interrupt(regs); break;
    default: break;  // no handler installed: the call returns at once
  }
}

}  // namespace pc
