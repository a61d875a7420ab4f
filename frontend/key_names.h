// Key names of scripts and of the window (Enter, F1, Ctrl-A, "q") mapped to the
// 16-bit key words a PC keyboard gives the BIOS.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace frontend {

// The key word of a key name: a single printable character ("q", "?", " "),
// or a name (Enter, Esc, Space, Backspace, Tab, F1..F12, Up, Down, Left,
// Right, Home, End, PgUp, PgDn, Ins, Del) or a letter or digit, with Ctrl-,
// Alt- or Shift- in front. Names and prefixes ignore case. Nothing for a name
// or combination the PC keyboard does not have.
std::optional<uint16_t> key_word_for(std::string_view name);

}  // namespace frontend
