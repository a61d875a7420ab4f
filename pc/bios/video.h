// BIOS video services shared between INT 10h's parts.
#pragma once

#include <cstdint>

#include "pc/pc.h"

namespace pc::bios {

// Sets a mode by BIOS number (or 102h): clears the screen, resets the
// adapter's registers and the cursors. False when this adapter lacks the mode.
bool set_mode(MachineBlock& m, uint16_t mode);

// The VESA functions (AH = 4Fh).
void vesa_call(MachineBlock& m, Registers& regs);

}  // namespace pc::bios
