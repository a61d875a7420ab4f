// Character cells of the BIOS screen: glyphs in the planar modes, character
// and attribute bytes in text mode, and scrolling by one text row.
#pragma once

#include <cstdint>
#include <optional>

#include "pc/machine.h"

namespace pc::bios {

// Puts `code` into cell (col, row) of the current mode. Text mode: the
// character byte, and the attribute byte when one is given (page `page`).
// Planar modes: the glyph repaints its cell in colour (low 4 bits) on 0, or
// with bit 7 of the colour is XORed into the cell. Outside the grid: nothing.
void write_cell(MachineBlock& m, uint8_t page, int col, int row, uint8_t code, std::optional<uint8_t> attribute);

// The text attribute of a cell (text mode; 07h in other modes).
uint8_t cell_attribute(const MachineBlock& m, uint8_t page, int col, int row);

// Moves the whole screen up one text row; the freed bottom row gets
// background 0 (planar) or spaces in `fill_attribute` (text).
void scroll_up(MachineBlock& m, uint8_t page, uint8_t fill_attribute);

}  // namespace pc::bios
