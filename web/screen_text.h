// The text on the machine's screen, for the page's screen-reader region: in
// a text mode its character bytes; in a graphics mode the character cells
// whose pixels draw a glyph of the BIOS font in one colour on another (the
// menus, prompts and messages the program writes through the BIOS).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/machine.h"

namespace web {

// Row by row, blanks at the ends of rows and empty rows left out; `rgba`
// is the screen as the canvas shows it, four bytes a pixel, row by row.
std::string screen_text(const pc::MachineBlock& machine, const std::vector<uint8_t>& rgba);

}  // namespace web
