// Pointing: an Enter at the graphics cursor or a left click at the mouse
// pointer, and what it does where it falls (the message line, the two bars,
// the right edge, the sky).
#pragma once

#include <cstdint>

#include "control/commands.h"

// A left-button release, carried through the command table as a key word
// that no keyboard gives (scan code FFh), so that it can ask for a redraw
// like any command.
inline constexpr uint8_t kMouseClickScan = 0xFF;
inline constexpr uint16_t kMouseClickKey = kMouseClickScan << 8;

enum class Pointer { keyboard, mouse };
// What an Enter at the graphics cursor or a click at the mouse pointer does
// at (x, y).
Then execute(int x, int y, Pointer source);

Then executekey();  // Enter
Then mouseclick();  // a left-button release
