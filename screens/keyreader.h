// The key reader of the menus and the help pages.
#pragma once

#include <cstdint>

// Waits until a key is in the keyboard buffer and reads it; the key word is
// also left in `lastkey`.
uint16_t waitkey();
